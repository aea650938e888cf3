#pragma once
// Reads a workbook back the way another program would (python3-openpyxl): the first sheet's
// names, its cells row by row as [type, value] (dates as ISO text) and its column widths.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace CitanjeXlsx {

inline QJsonObject Pročitaj(const QString &datoteka)
{
    static const char *skripta = R"(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
def cell(c):
    v = c.value
    if v is None: return ["none", None]
    if isinstance(v, bool): return ["bool", v]
    if isinstance(v, (int, float)): return ["number", v]
    if isinstance(v, datetime.datetime): return ["date", v.isoformat()]
    return ["text", str(v)]
rows = [[cell(c) for c in r] for r in ws.iter_rows()]
widths = {k: d.width for k, d in ws.column_dimensions.items()}
print(json.dumps({"sheets": wb.sheetnames, "rows": rows, "widths": widths, "max_row": ws.max_row}))
)";
    QProcess p;
    // Debian's own Python, which has the package (a user's Python earlier on PATH may not).
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skripta), datoteka});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {{QStringLiteral("greska"), QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace CitanjeXlsx
