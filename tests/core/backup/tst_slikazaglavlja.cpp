/*
 * Tests the code that takes a firm's header picture out of the database and writes it to a file in
 * the data folder. The block sizes are checked first as plain numbers, then the whole command runs
 * against a fresh database with its messages scripted, and at the end the copying routine is
 * called directly on an open recordset. The command reads its connection and firm number from the
 * shared DefVarijabli values, so a test sets those before calling it.
 */
#include "core/backup/SlikaZaglavlja.h"
#include "core/pokretanje/DefVarijabli.h"
#include "RadSaBazom.h"
#include "Recordset.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestOkolina.h"
#include "TestPrograma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Uspjeh = QStringLiteral("Slika uspješno spremljena na lokalni disk u datoteku ");
const QString NeuspjehSpremanja = QStringLiteral("Desila se greška u spremanju slike,te je moguće da se neće dobro prikazati!");

// The i / 256 term keeps neighbouring 256-byte stretches different. Byte 0 is 0 and byte 32768 is
// 128, so swapped or repeated blocks of 32768 show up in a comparison.
QByteArray Bajtovi(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 256) & 0xFF);
    return b;
}

// A file that can't be opened gives a marker text, so a missing file is never mistaken for an
// empty one.
QByteArray Sadržaj(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
}

} // namespace

class TestSlikaZaglavlja : public TestPrograma {
    Q_OBJECT
private slots:
    // A remainder first, then whole blocks of 32768.
    void dijelovi()
    {
        using OpćeProcedure::DijeloviBloba;
        // 70000 - 2 * 32768 = 4464, and that remainder comes first.
        QCOMPARE(DijeloviBloba(70000), (QList<qint64>{4464, 32768, 32768}));
        // An exact multiple has no remainder, and no part of length 0 is listed for it.
        QCOMPARE(DijeloviBloba(65536), (QList<qint64>{32768, 32768}));
        QCOMPARE(DijeloviBloba(100), QList<qint64>{100});
        QCOMPARE(DijeloviBloba(0), QList<qint64>());
    }

    // The firm's picture lands, byte for byte, in the data folder under the last part of the
    // stored name, wherever that name pointed; a name that leads nowhere safe writes nothing.
    void slikaFirme_data() { TestBaza::DodajPogone(); }
    void slikaFirme()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DefVarijabli::BrojPoduzeća = 2;
        const QByteArray slika = Bajtovi(70000);
        // Only the part after the last backslash may survive, so the drive and the step upwards
        // must not influence the target.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, Slika, SlikaZaglavlja) VALUES (2, ?, ?)"),
                                 {QStringLiteral("C:\\Slike\\..\\logo firme.bmp"), slika}));
        const QString cilj = TestOkolina::MapaPodataka() + QStringLiteral("/logo firme.bmp");
        // A file left by an earlier run or data row would let the content check pass without
        // anything being written.
        QFile::remove(cilj);
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(Uspjeh + cilj);
            OpćeProcedure::SpremiSlikuIzBazeNaDisk();
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
        }
        QCOMPARE(Sadržaj(cilj), slika);

        const QStringList prije = QDir(TestOkolina::MapaPodataka()).entryList(QDir::Files);
        // The picture stays in the row and only its name changes. The last part of this name is
        // "..", which is no file name.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET Slika = ? WHERE BROJPODUZECA = 2"),
                                 {QStringLiteral("../../..")}));
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(NeuspjehSpremanja);
            OpćeProcedure::SpremiSlikuIzBazeNaDisk();
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Informacija);
        }
        QCOMPARE(QDir(TestOkolina::MapaPodataka()).entryList(QDir::Files), prije);

        // The picture is still stored, so the missing name alone leads to this message.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET Slika = NULL WHERE BROJPODUZECA = 2")));
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Firma nema upisanu sliku zaglavlja."));
            OpćeProcedure::SpremiSlikuIzBazeNaDisk();
            QCOMPARE(poruke.Preostalo(), 0);
        }
        DefVarijabli::BrojPoduzeća = 1;
    }

    void neuspjeloCitanje()
    {
        DefVarijabli::ConString = TestBaza::NepostojećaBaza();
        SkriptiranePoruke poruke;
        // This answers a message without stating its text beforehand; the text is checked
        // afterwards, and only its fixed beginning.
        poruke.Odgovori();
        OpćeProcedure::SpremiSlikuIzBazeNaDisk();
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška u pristupu podacima o slici. Ponovite!\n")));
        QCOMPARE(poruke.Prikazane().value(0).naslov, QStringLiteral("Greška u pristupu podacima"));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);
    }

    // The routine itself: an existing longer file is emptied first; an empty column touches no
    // file; a path that can't be written gives a negative number.
    void blobUDatoteku()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY2(!conn.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, SlikaZaglavlja) VALUES (3, ?)"),
                                 {Bajtovi(65536)}));
        cRadSaBazom b;
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT SlikaZaglavlja AS B FROM CONFIG WHERE BROJPODUZECA = 3"), rs));
        QTemporaryDir mapa;
        const QString put = mapa.path() + QStringLiteral("/x.bin");
        {
            QFile f(put);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old file is 34464 bytes longer than the new content, so leftovers would show.
            // The inner block closes it before the routine opens the same path.
            f.write(Bajtovi(100000));
        }
        // The query names the column B and the call asks for b, so the field must be found
        // regardless of case.
        QCOMPARE(OpćeProcedure::SpremiBlobUDatoteku(rs, QStringLiteral("b"), put), 65536);
        QCOMPARE(Sadržaj(put), Bajtovi(65536));

        QVERIFY(rs.PostaviPolje(QStringLiteral("B"), QByteArray()));
        const QString prazna = mapa.path() + QStringLiteral("/prazna.bin");
        QCOMPARE(OpćeProcedure::SpremiBlobUDatoteku(rs, QStringLiteral("B"), prazna), 0);
        QVERIFY(!QFile::exists(prazna));

        // The column must hold bytes again, because an empty one returns 0 before the bad path
        // matters.
        QVERIFY(rs.PostaviPolje(QStringLiteral("B"), Bajtovi(10)));
        QVERIFY(OpćeProcedure::SpremiBlobUDatoteku(rs, QStringLiteral("B"), mapa.path() + QStringLiteral("/nema/x.bin")) < 0);
        QVERIFY(OpćeProcedure::SpremiBlobUDatoteku(rs, QStringLiteral("Nema"), put) < 0);
    }
};

QTEST_MAIN(TestSlikaZaglavlja)
#include "tst_slikazaglavlja.moc"
