// The export of 100,000 rows against the same output written plainly: the .xlsx workbook beside
// a loop of libxlsxwriter calls alone, and the CSV file beside a plain loop writing the same
// bytes. Prints each time and the ratio export / plain. Both sides write from rows already in
// memory, so the engine the rows came from makes no difference: measured on the embedded engine
// only.
#include "LokalPrograma.h"
#include "OkolinaMjerenja.h"
#include "RadSaBazom.h"
#include "export/RadnaKnjiga.h"
#include "export/ZapisCSV.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <cstdio>
#include <functional>

namespace {

// Sets how many rows Napravi inserts; the exports take what the query returns, while the printed
// labels quote this number.
const int Redova = Mjerenje::Veličina(100000);

// Builds the SQLite file that the program's own connection reads later. RedniBroj is left out of
// the INSERT, so SQLite numbers the rows from 1 in insertion order.
void Napravi(const QString &mapa)
{
    {
        // Connection and query live in an inner block because both must be gone before
        // removeDatabase, which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-izvoz");
        db.setDatabaseName(mapa + "/izvoz.db");
        db.open();
        QSqlQuery q(db);
        q.exec("CREATE TABLE STAVKE (RedniBroj INTEGER PRIMARY KEY, Naziv VARCHAR(35), JedMjere VARCHAR(5), "
               "Kolicina NUMERIC(19,4), JedCijena NUMERIC(19,4), Datum DATE)");
        // Without one surrounding transaction SQLite would commit after every insert, and filling
        // would take far longer.
        q.exec("BEGIN");
        q.prepare("INSERT INTO STAVKE (Naziv, JedMjere, Kolicina, JedCijena, Datum) VALUES (?, 'kom', ?, ?, ?)");
        for (int i = 0; i < Redova; ++i) {
            // Quotes in the names make both CSV writers do the doubling: Artikl "8" has to come
            // out as "Artikl ""8""".
            q.addBindValue(QString("Artikl \"%1\"").arg(i));
            q.addBindValue(1.0 + i % 7);
            q.addBindValue(10.25 + i % 100);
            // Stored as ISO text, such as 2024-01-09 for i = 8; both plain writers parse it back
            // with the same format.
            q.addBindValue(QDate(2024, 1, 1).addDays(i % 365).toString(Qt::ISODate));
            q.exec();
        }
        q.exec("COMMIT");
    }
    QSqlDatabase::removeDatabase("bench-izvoz");
}

// Runs the work once and returns whole milliseconds, so very small row counts can come out as 0.
qint64 Vrijeme(const std::function<void()> &posao)
{
    QElapsedTimer t;
    t.start();
    posao();
    return t.elapsed();
}

// The same cells written straight from the recordset with the library's own calls.
void ObičnaKnjiga(Recordset &rs, const QString &datoteka)
{
    const QByteArray put = QFile::encodeName(datoteka);
    lxw_workbook_options o{};
    // In this mode libxlsxwriter keeps only the current row in memory and flushes it when a later
    // one begins, so cells must be written row by row, as the loop does.
    o.constant_memory = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(put.constData(), &o);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    lxw_format *datum = workbook_add_format(wb);
    format_set_num_format(datum, "dd.mm.yyyy");
    for (int k = 0; k < rs.BrojPolja(); ++k)
        worksheet_write_string(ws, 0, lxw_col_t(k), rs.ImePolja(k).toUtf8().constData(), nullptr);
    // Row 0 holds the column names.
    lxw_row_t red = 1;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++red) {
        // Columns are addressed by position, in the order of CREATE TABLE, because the query is
        // SELECT *. Reordering the table means changing these calls and ObičanCSV.
        worksheet_write_number(ws, red, 0, rs.Polje(0).toDouble(), nullptr);
        worksheet_write_string(ws, red, 1, rs.Polje(1).toString().toUtf8().constData(), nullptr);
        worksheet_write_string(ws, red, 2, rs.Polje(2).toString().toUtf8().constData(), nullptr);
        worksheet_write_number(ws, red, 3, rs.Polje(3).toDouble(), nullptr);
        worksheet_write_number(ws, red, 4, rs.Polje(4).toDouble(), nullptr);
        const QDate d = QDate::fromString(rs.Polje(5).toString(), Qt::ISODate);
        // The library stores a date as a serial number, 45292 for 1 January 2024, and only the
        // datum format makes it show as a date.
        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
        worksheet_write_datetime(ws, red, 5, &dt, datum);
    }
    // Closing assembles and writes the .xlsx and frees the workbook with its sheets and formats,
    // so it belongs inside the timed work and nothing may use them afterwards.
    workbook_close(wb);
}

// The same bytes written in one plain loop.
void ObičanCSV(Recordset &rs, const QString &datoteka)
{
    QFile f(datoteka);
    f.open(QIODevice::WriteOnly);
    QStringEncoder u16(QStringConverter::Utf16LE);
    // The encoder adds no byte order mark by default, so the UTF-16LE one is written by hand,
    // once, ahead of the heading.
    f.write("\xFF\xFE", 2);
    f.write(u16.encode(QStringLiteral("\"RedniBroj\";\"Naziv\";\"JedMjere\";\"Kolicina\";\"JedCijena\";\"Datum\"\r\n")));
    QString tekst;
    int n = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QString naziv = rs.Polje(1).toString();
        naziv.replace(u'"', QStringLiteral("\"\""));
        // Text is quoted, numbers are not and take a decimal comma. The first row begins 1;"Artikl
        // ""0""";"kom";1;10,25; and ends with the date.
        tekst += rs.Polje(0).toString() + u';' + u'"' + naziv + u'"' + u';' + u'"' + rs.Polje(2).toString() + u'"' + u';'
               + QString::number(rs.Polje(3).toDouble(), 'g', 15).replace(u'.', u',') + u';'
               + QString::number(rs.Polje(4).toDouble(), 'g', 15).replace(u'.', u',') + u';'
               + LokalPrograma::Datum(QDate::fromString(rs.Polje(5).toString(), Qt::ISODate)) + QStringLiteral("\r\n");
        // Encoding and writing go in blocks of 2,000 rows, the same figure main passes to
        // ZapisCSV::Zapiši.
        if (++n == 2000) {
            f.write(u16.encode(tekst));
            tekst.clear();
            n = 0;
        }
    }
    // Writes the rows left after the last full block, nothing when the count divides by 2,000. The
    // file is closed on return, still within the timed call and before main reads it back.
    f.write(u16.encode(tekst));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir mapa;
    Napravi(mapa.path());
    // Must be set before the program's database class is used: the catalogue izvoz in the
    // connection string is the izvoz.db that Napravi put in this folder.
    qputenv("ORVEDAL_DATA_DIR", mapa.path().toLocal8Bit());
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=izvoz;User ID=sa;Password=",
                           "SELECT * FROM STAVKE ORDER BY RedniBroj", rs)) {
        std::fprintf(stderr, "%s\n", qPrintable(b.OpisGreške()));
        return 1;
    }
    RadnaKnjiga::Ishod ishod;
    // All four runs share one recordset, so the plain writers rewind it themselves before reading.
    const qint64 knjiga = Vrijeme([&] { RadnaKnjiga::Zapiši(rs, mapa.filePath("a.xlsx"), {}, ishod); });
    const qint64 običnaKnjiga = Vrijeme([&] { ObičnaKnjiga(rs, mapa.filePath("b.xlsx")); });
    ZapisCSV::Ishod csvIshod;
    const qint64 csv = Vrijeme([&] { ZapisCSV::Zapiši(rs, mapa.filePath("a.csv"), {}, 2000, [](qsizetype) { return true; }, csvIshod); });
    const qint64 običanCsv = Vrijeme([&] { ObičanCSV(rs, mapa.filePath("b.csv")); });
    QFile izvoz(mapa.filePath("a.csv")), obični(mapa.filePath("b.csv"));
    // Compared byte by byte, outside the timing. A file that can't be opened also counts as a
    // difference, which prints the notice below but leaves the exit code at 0.
    const bool isti = izvoz.open(QIODevice::ReadOnly) && obični.open(QIODevice::ReadOnly) && izvoz.readAll() == obični.readAll();
    const QString pogon = QStringLiteral("SQLite");
    Mjerenje::Ispiši(QStringLiteral("%1 rows to .xlsx vs plain libxlsxwriter").arg(Redova), pogon, knjiga, običnaKnjiga, 0);
    Mjerenje::Ispiši(QStringLiteral("%1 rows to CSV vs a plain loop").arg(Redova), pogon, csv, običanCsv, 0);
    std::printf("(exports are written from rows in memory: measured on the embedded engine only)\n");
    if (!isti)
        std::printf("the two CSV files differ: the figures compare different work\n");
    return 0;
}
