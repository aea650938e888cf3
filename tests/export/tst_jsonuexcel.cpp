/*
 * Tests a JSON export by reading the workbook it writes with an independent reader. An Izvoz
 * object does one run: it puts its own handler in place of the desktop's launcher, runs the
 * export, turns the opened file into JSON through Python and deletes it. The data rows hold the
 * expected cells as JSON too, so a test compares the arrays directly. The launch handler is shared
 * by the process, so Izvoz takes it out again before it reads the workbook. Refused input is
 * judged by the recorded messages and the list of opened files.
 */
#include "export/modJSONUExcel.h"
#include "Pokretac.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Every sheet of a workbook as another program reads it (python3-openpyxl): the names in order
// and each sheet's cells row by row (numbers as numbers, empty cells as null).
QJsonObject ProcitajListove(const QString &datoteka)
{
    // With -c the file name arrives as sys.argv[1]. openpyxl gives the rows of a sheet the same
    // width, so a cell that was left out comes back as None and then as null.
    static const char *skripta =
        "import json, sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "print(json.dumps({'sheets': wb.sheetnames, 'cells': {ws.title: [[c.value for c in r] for r in ws.iter_rows()]\n"
        "                                                     for ws in wb.worksheets}}))\n";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(skripta), datoteka});
    // Python gets two minutes. A timeout or a failed exit gives an object with just "greska",
    // holding what Python wrote to stderr; stablo() compares that first, so a failure shows its
    // cause.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {{QStringLiteral("greska"), QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Runs the export with the desktop's program replaced; the workbook it would have opened.
struct Izvoz {
    QStringList otvorene;
    QJsonObject knjiga;

    // The order matters: the handler is set before the export so that no real program starts, and
    // the workbook is read before the loop deletes it. The handler holds this, so it is taken out
    // within the constructor and can't outlive the object.
    explicit Izvoz(const QString &json)
    {
        Pokretač::PostaviObrađivač([this](const QString &, const QStringList &argumenti) {
            otvorene += argumenti;
            return true;
        });
        modJSONUExcel::JSONUExcel(json);
        Pokretač::PostaviObrađivač(nullptr);
        // With no file or more than one, knjiga stays empty, and Listovi() then gives an empty
        // list rather than an error.
        if (otvorene.size() == 1)
            knjiga = ProcitajListove(otvorene.first());
        for (const QString &f : otvorene)
            QFile::remove(f);
    }
    QStringList Listovi() const
    {
        QStringList imena;
        for (const auto &v : knjiga.value(QStringLiteral("sheets")).toArray())
            imena << v.toString();
        return imena;
    }
    QJsonArray Celije(const QString &list) const { return knjiga.value(QStringLiteral("cells")).toObject().value(list).toArray(); }
};

QJsonArray Red(std::initializer_list<QJsonValue> v) { return QJsonArray(v); }
const QJsonValue N = QJsonValue::Null;

} // namespace

class TestJSONUExcel : public TestPrograma {
    Q_OBJECT
private slots:
    void imeLista_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("ime");
        // Eight characters, the dot among them, each become one underscore, so the length stays
        // the same.
        QTest::newRow("znakovi") << "a:b\\c/d?e*f[g]h.i" << "a_b_c_d_e_f_g_h_i";
        QTest::newRow("prazno") << "" << "Sheet";
        QTest::newRow("31 znak") << QString(40, u'x') << QString(31, u'x');
    }
    void imeLista()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, ime);
        QCOMPARE(modJSONUExcel::ImeLista(tekst), ime);
    }

    // The tree's cases: sheet names and order, headers in member order, ids as numbers and
    // every other value as the text it had.
    void stablo_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("listovi");
        QTest::addColumn<QJsonArray>("celije"); // per sheet, in the order of listovi
        // Ids run on through the sheets: the root row is 1 and the two numbers in d are 2 and 3,
        // both with parent 1. The object b gets no sheet but the columns b.c and b.d, while the
        // array does, its path b.d turned into root_b_d.
        QTest::newRow("ugniježđeni objekt i niz")
            << R"({"a": 1, "b": {"c": 2, "d": [1, 2]}})" << QStringList{"root", "root_b_d"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "a", "b.c", "b.d"}), Red({1, 0, N, "1", "2", "[array]"})},
                          QJsonArray{Red({"__id", "__parentId", "__path", "value"}), Red({2, 1, "b.d", "1"}), Red({3, 1, "b.d", "2"})}};
        // Columns follow first appearance: x comes from the first element, y is added by the
        // second, and the first row is empty there.
        QTest::newRow("niz objekata")
            << R"({"items": [{"x": 1}, {"y": "q", "x": 2}]})" << QStringList{"root", "root_items"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "items"}), Red({1, 0, N, "[array]"})},
                          QJsonArray{Red({"__id", "__parentId", "__path", "x", "y"}), Red({2, 1, "items", "1", N}),
                                     Red({3, 1, "items", "2", "q"})}};
        // The inner arrays use up no id and leave no row: the numbers 1, 2 and 3 become rows 2, 3
        // and 4 of one sheet.
        QTest::newRow("niz nizova")
            << R"({"m": [[1, 2], [3]]})" << QStringList{"root", "root_m_items"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "m"}), Red({1, 0, N, "[array]"})},
                          QJsonArray{Red({"__id", "__parentId", "__path", "value"}), Red({2, 1, "m", "1"}), Red({3, 1, "m", "2"}),
                                     Red({4, 1, "m", "3"})}};
        // Text that parses as an object, spaces around it ignored, is taken apart like a real one;
        // text that merely starts like JSON stays as it was.
        QTest::newRow("JSON u tekstu")
            << "{\"s\": \" {\\\"k\\\": 5} \", \"t\": \"[nije json\"}" << QStringList{"root", "root_s"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "s", "t"}), Red({1, 0, N, "[json object]", "[nije json"})},
                          QJsonArray{Red({"__id", "__parentId", "__path", "k"}), Red({2, 1, "s", "5"})}};
        QTest::newRow("JSON niz u tekstu")
            << "{\"s\": \"[1, {\\\"a\\\": 2}]\"}" << QStringList{"root", "root_s"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "s"}), Red({1, 0, N, "[json array]"})},
                          QJsonArray{Red({"__id", "__parentId", "__path", "value", "a"}), Red({2, 1, "s", "1", N}),
                                     Red({3, 1, "s", N, "2"})}};
        QTest::newRow("prazan objekt") << "{}" << QStringList{"root"}
                                       << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path"}), Red({1, 0, N})}};
        // 1.50 and 1e5 would lose their form if they were read as doubles. A member called __id
        // replaces the generated id and gets no column of its own.
        QTest::newRow("tekst brojeva, redoslijed i __id")
            << R"({"z": 1.50, "e": 1e5, "t": true, "n": null, "__id": "moj"})" << QStringList{"root"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "z", "e", "t", "n"}),
                                     Red({"moj", 0, N, "1.50", "1e5", "true", N})}};
        // Names that differ only in letter case are one sheet to a spreadsheet program.
        QTest::newRow("ista imena listova")
            << R"({"Ab": [1], "aB": [2]})" << QStringList{"root", "root_Ab"}
            << QJsonArray{QJsonArray{Red({"__id", "__parentId", "__path", "Ab", "aB"}), Red({1, 0, N, "[array]", "[array]"})},
                          QJsonArray{Red({"__id", "__parentId", "__path", "value"}), Red({2, 1, "Ab", "1"}), Red({3, 1, "aB", "2"})}};
    }
    void stablo()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, listovi);
        QFETCH(QJsonArray, celije);
        SkriptiranePoruke poruke;
        const Izvoz izvoz(json);
        QCOMPARE(izvoz.knjiga.value(QStringLiteral("greska")).toString(), QString());
        QCOMPARE(izvoz.Listovi(), listovi);
        for (int i = 0; i < listovi.size(); ++i)
            QCOMPARE(izvoz.Celije(listovi.at(i)), celije.at(i).toArray());
        QVERIFY(poruke.Tekstovi().isEmpty());
    }

    // A sheet name past 31 characters is cut; two paths that give the same name share it.
    void dugaImenaListova()
    {
        const QString dugo(40, u'k');
        const QString json = QString::fromUtf8(R"({"%1": [1], "%1x": [2]})").arg(dugo);
        const Izvoz izvoz(json);
        // 5 characters of the prefix and 26 of the key make 31.
        const QString ime = QStringLiteral("root_") + QString(26, u'k');
        QCOMPARE(izvoz.Listovi(), (QStringList{"root", ime}));
        QCOMPARE(izvoz.Celije(ime).size(), 3);
        // Column 2 is __path, which keeps the whole 41 characters and so still tells the two
        // arrays apart.
        QCOMPARE(izvoz.Celije(ime).at(2).toArray().at(2).toString(), dugo + u'x');
    }

    // A text longer than a cell holds is cut and marked.
    void predugaCelija()
    {
        const QString dugo(40000, u'ž');
        const Izvoz izvoz(QString::fromUtf8(R"({"d": "%1"})").arg(dugo));
        const QString ćelija = izvoz.Celije(QStringLiteral("root")).at(1).toArray().at(3).toString();
        // The mark counts towards the limit: it has 11 characters, so 32756 of the text are left.
        // Each ž is two bytes in UTF-8, which shows that the limit counts characters.
        QCOMPARE(ćelija.size(), 32767);
        QVERIFY(ćelija.startsWith(QString(100, u'ž')));
        QVERIFY(ćelija.endsWith(QStringLiteral("…[skraćeno]")));
    }

    void neispravanJSON_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("sintaksa") << "{\"a\": }";
        QTest::newRow("nije objekt") << "[1, 2]";
        QTest::newRow("prazno") << "";
        QTest::newRow("300 razina") << QString(300, u'[') + QString(300, u']');
        // The arrays above could be refused just for not being an object; here the root is one, so
        // the depth alone is the reason.
        QTest::newRow("300 razina objekata") << QStringLiteral("{\"a\":").repeated(300) + u'1' + QString(300, u'}');
    }
    // Nothing is written; the message names the fault.
    void neispravanJSON()
    {
        QFETCH(QString, json);
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        const Izvoz izvoz(json);
        QVERIFY(izvoz.otvorene.isEmpty());
        QCOMPARE(poruke.Prikazane().size(), 1);
        QVERIFY2(poruke.Tekstovi().at(0).startsWith(QStringLiteral("JSON nije ispravan:\n")), qPrintable(poruke.Tekstovi().at(0)));
        // The fixed first line is 20 characters with its line break, so anything longer carries a
        // reason.
        QVERIFY(poruke.Tekstovi().at(0).size() > 20);
        QCOMPARE(poruke.Prikazane().at(0).ikona, Poruke::Ikona::Upozorenje);
    }

    // A sheet name the workbook refuses stops the export with the message; the sheets made
    // before it are still opened.
    void odbijenoImeLista()
    {
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        // The name made from b' ends in an apostrophe, which spreadsheet programs don't allow.
        // Neither root_c nor root itself is in the workbook that is left.
        const Izvoz izvoz(QString::fromUtf8("{\"a\": [1], \"b'\": [2], \"c\": [3]}"));
        QCOMPARE(poruke.Prikazane().size(), 1);
        QVERIFY(poruke.Tekstovi().at(0).startsWith(
            QStringLiteral("Desila se greška:  u parsiranju JSON objekta. Vjerojatno nije u pravom formatu.\n")));
        QCOMPARE(izvoz.Listovi(), QStringList{"root_a"});
    }
};

QTEST_MAIN(TestJSONUExcel)
#include "tst_jsonuexcel.moc"
