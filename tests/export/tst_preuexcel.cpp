#include "CitanjeXlsx.h"
#include "IzvozTest.h"
#include "MaskaPrava.h"
#include "ProcesDoOznake.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "ZapisnikPokretanja.h"
#include "export/modUExcel.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

namespace {

const QString Prazno = QStringLiteral("Ne postoje zapisi koji bi se mogli prebaciti !");

// Two rows: a long text with Croatian letters, money, a whole number, a date, a date with a
// time; the second all NULL but its amount.
void NapraviIzvoz(const QString &conn)
{
    QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE IZVOZ (RedniBroj INTEGER PRIMARY KEY, Naziv VARCHAR(60), "
                                                  "Iznos NUMERIC(19,4), Kolicina INTEGER, Datum DATE, Vrijeme TIMESTAMP)")));
    QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO IZVOZ VALUES (1, ?, 12.5, 3, ?, ?)"),
                             {QStringLiteral("Čokolada s lješnjacima, pakiranje od dvadeset komada"),
                              QDate(2024, 3, 1), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30))}));
    QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO IZVOZ VALUES (2, NULL, -3, NULL, NULL, NULL)")));
}

QJsonArray Red(const QJsonObject &knjiga, int i) { return knjiga[QStringLiteral("rows")].toArray()[i].toArray(); }
QJsonArray Ćelija(const QJsonObject &knjiga, int red, int stupac) { return Red(knjiga, red)[stupac].toArray(); }

} // namespace

class TestPrebaciUExcel : public TestPrograma {
    Q_OBJECT
private slots:
    void otvaraRadnuKnjigu_data() { TestBaza::DodajPogone(); }
    // The workbook a list's "U Excel" gives: header, typed cells, NULL as nothing, the caller's
    // row kept, opened with the desktop's program from a file of its own.
    void otvaraRadnuKnjigu()
    {
        NOVA_BAZA(conn);
        NapraviIzvoz(conn);
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, Iznos, Kolicina, Datum, Vrijeme FROM IZVOZ ORDER BY RedniBroj"));
        QCOMPARE(rs.RecordCount(), 2);
        rs.MoveNext();
        SkriptiranePoruke poruke;
        ZapisnikPokretanja pokretanja;
        modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
        QVERIFY(poruke.Prikazane().isEmpty());
        QCOMPARE(rs.Polje("Iznos").toDouble(), -3.0); // still on the second record

        QCOMPARE(pokretanja.Pozivi().size(), 1);
        QCOMPARE(pokretanja.Pozivi()[0].program, QString());
        const QString put = pokretanja.Pozivi()[0].argumenti.value(0);
        QVERIFY(put.endsWith(QStringLiteral(".xlsx")));
        const QJsonObject k = CitanjeXlsx::Pročitaj(put);
        QFile::remove(put);
        QVERIFY2(!k.contains("greska"), qPrintable(k["greska"].toString()));
        QCOMPARE(k["sheets"].toArray(), QJsonArray{"Sheet1"});
        QCOMPARE(k["rows"].toArray().size(), 3);
        QStringList zaglavlje;
        for (const auto &c : Red(k, 0))
            zaglavlje << c.toArray()[1].toString();
        // The names as the query writes them, on either engine.
        QCOMPARE(zaglavlje.join(u','), QStringLiteral("Naziv,Iznos,Kolicina,Datum,Vrijeme"));
        QCOMPARE(Ćelija(k, 1, 0), (QJsonArray{"text", "Čokolada s lješnjacima, pakiranje od dvadeset komada"}));
        QCOMPARE(Ćelija(k, 1, 1), (QJsonArray{"number", 12.5}));
        QCOMPARE(Ćelija(k, 1, 2), (QJsonArray{"number", 3}));
        QCOMPARE(Ćelija(k, 1, 3), (QJsonArray{"date", "2024-03-01T00:00:00"}));
        QCOMPARE(Ćelija(k, 1, 4), (QJsonArray{"date", "2024-03-01T10:20:30"}));
        QCOMPARE(Ćelija(k, 2, 0)[0].toString(), QStringLiteral("none"));
        QCOMPARE(Ćelija(k, 2, 1), (QJsonArray{"number", -3}));
        for (int s = 2; s < 5; ++s)
            QCOMPARE(Ćelija(k, 2, s)[0].toString(), QStringLiteral("none"));
        // The long name's column is wider than the date's, the date's wider than the default.
        const QJsonObject širine = k["widths"].toObject();
        QVERIFY(širine["A"].toDouble() > širine["D"].toDouble());
        QVERIFY(širine["D"].toDouble() > 9);
    }

    // No program opens workbooks: the user is told and may save the workbook where they choose
    // (read back from there); either way the temporary file goes.
    void bezProgramaZaRadneKnjige()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        NapraviIzvoz(conn);
        const Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, Iznos FROM IZVOZ ORDER BY RedniBroj"));
        const QString pitanje = QStringLiteral("Na ovom računalu nema programa koji otvara radne knjige (.xlsx), pa se podaci ne "
                                               "mogu prikazati.\nŽelite li radnu knjigu spremiti u datoteku?");
        QTemporaryDir mapa;
        const QString cilj = mapa.filePath(QStringLiteral("Moj izvoz.xlsx"));
        const MaskaPrava umask(022);
        for (const Poruke::Odgovor odgovor : {Poruke::Odgovor::Ne, Poruke::Odgovor::Da}) {
            SkriptiranePoruke poruke;
            SkriptiraniDijalozi dijalozi;
            ZapisnikPokretanja pokretanja(false);
            poruke.Očekuj(pitanje, odgovor);
            if (odgovor == Poruke::Odgovor::Da) {
                dijalozi.DodajDatoteku(cilj);
                poruke.Očekuj(QStringLiteral("Podaci su eksportirani u datoteku: ") + cilj);
            }
            modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(dijalozi.Preostalo(), 0);
            QCOMPARE(pokretanja.Pozivi().size(), 1);
            QVERIFY(!QFile::exists(pokretanja.Pozivi()[0].argumenti.value(0)));
        }
        QCOMPARE(CitanjeXlsx::Pročitaj(cilj)["rows"].toArray().size(), 3);
        QCOMPARE(NačinDatoteke(cilj), 0600); // the firm's data, as every export
    }

    // On a busy machine the desktop's opener says that no program opens workbooks only after
    // the launcher's wait: the user is still told, once it has, and may save the workbook.
    void bezProgramaKasniOdgovor()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        NapraviIzvoz(conn);
        const Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, Iznos FROM IZVOZ ORDER BY RedniBroj"));
        QTemporaryDir mapa;
        QFile xdgOpen(mapa.filePath(QStringLiteral("xdg-open")));
        QVERIFY(xdgOpen.open(QIODevice::WriteOnly));
        xdgOpen.write("#!/bin/sh\nsleep 4\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
        xdgOpen.close();
        xdgOpen.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray staraStaza = qgetenv("PATH");
        qputenv("PATH", mapa.path().toUtf8() + ':' + staraStaza);
        const auto vratiStazu = qScopeGuard([&] { qputenv("PATH", staraStaza); });

        const QString cilj = mapa.filePath(QStringLiteral("Izvoz.xlsx"));
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        poruke.Očekuj(QStringLiteral("Na ovom računalu nema programa koji otvara radne knjige (.xlsx), pa se podaci ne "
                                     "mogu prikazati.\nŽelite li radnu knjigu spremiti u datoteku?"),
                      Poruke::Odgovor::Da);
        dijalozi.DodajDatoteku(cilj);
        poruke.Očekuj(QStringLiteral("Podaci su eksportirani u datoteku: ") + cilj);
        modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
        QVERIFY(poruke.Prikazane().isEmpty()); // the opener is still at work
        QTRY_COMPARE_WITH_TIMEOUT(poruke.Preostalo(), 0, 15000);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(CitanjeXlsx::Pročitaj(cilj)["rows"].toArray().size(), 3);
    }

    void praznoINaziviListova_data() { TestBaza::DodajPogone(); }
    void praznoINaziviListova()
    {
        NOVA_BAZA(conn);
        NapraviIzvoz(conn);
        Recordset prazan = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, Iznos FROM IZVOZ WHERE RedniBroj > 5"));
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("Izvoz čćž.xlsx"));
        SkriptiranePoruke poruke;
        ZapisnikPokretanja pokretanja;

        // Refused: the message and nothing else.
        poruke.Očekuj(Prazno);
        modUExcel::PrebaciUExcel(prazan, false, false, false, datoteka, QString());
        QCOMPARE(poruke.Prikazane()[0].ikona, Poruke::Ikona::Informacija);
        QVERIFY(!QFile::exists(datoteka));
        QVERIFY(pokretanja.Pozivi().isEmpty());

        // Allowed: the header row alone, saved under the given name, the sheet renamed to "Sheet1".
        poruke.Očekuj(QStringLiteral("Podaci su eksportirani u datoteku: ") + datoteka);
        modUExcel::PrebaciUExcel(prazan, false, true, true, datoteka, QString());
        QCOMPARE(poruke.Prikazane()[1].ikona, Poruke::Ikona::Informacija);
        QJsonObject k = CitanjeXlsx::Pročitaj(datoteka);
        QCOMPARE(k["sheets"].toArray(), QJsonArray{"Sheet1"});
        QCOMPARE(k["rows"].toArray().size(), 1);
        QCOMPARE(Red(k, 0).size(), 2);

        // Without the header, under a sheet name of the caller's, over the file that exists.
        Recordset jedan = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM IZVOZ WHERE RedniBroj = 1"));
        poruke.Odgovori();
        modUExcel::PrebaciUExcel(jedan, true, false, true, datoteka, QStringLiteral("Prijemnice 2024"));
        k = CitanjeXlsx::Pročitaj(datoteka);
        QCOMPARE(k["sheets"].toArray(), QJsonArray{"Prijemnice 2024"});
        QCOMPARE(k["rows"].toArray().size(), 1);
        QCOMPARE(Ćelija(k, 0, 0)[0].toString(), QStringLiteral("text"));
        QCOMPARE(QFileInfo(datoteka).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Izvoz čćž.xlsx"});
        QVERIFY(pokretanja.Pozivi().isEmpty());
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // A workbook export killed half-way leaves its temporary beside the target, readable by the
    // user alone; the next export into that folder removes it, and its file is the user's too.
    void prekinutiIzvoz()
    {
        const MaskaPrava umask(022);
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("izvoz.xlsx"));
        const auto datoteke = [&] { return QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden); };
        QProcess izvoz;
        QVERIFY(PokreniDoOznake(izvoz, QStringLiteral(PROGRAM_PREKINUTOG_IZVOZA), {datoteka}, "pisem"));
        const QStringList ostaci = datoteke();
        QCOMPARE(ostaci.size(), 1);
        QVERIFY2(ostaci[0].startsWith(QStringLiteral(".orvedal-izvoz-%1@%2-izvoz.xlsx.").arg(QSysInfo::machineHostName()).arg(izvoz.processId())),
                 qPrintable(ostaci[0]));
        QCOMPARE(NačinDatoteke(mapa.filePath(ostaci[0])), 0600);
        izvoz.kill();
        QVERIFY(izvoz.waitForFinished());
        QCOMPARE(datoteke(), ostaci);

        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        NapraviIzvoz(conn);
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM IZVOZ"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Podaci su eksportirani u datoteku: ") + datoteka);
        modUExcel::PrebaciUExcel(rs, false, false, false, datoteka, QString());
        QCOMPARE(datoteke(), QStringList{"izvoz.xlsx"});
        QCOMPARE(NačinDatoteke(datoteka), 0600);
    }

    // A failure is said in the export's words and leaves an existing file as it was.
    void greskeNeDirajuStaruDatoteku()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        NapraviIzvoz(conn);
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, Iznos FROM IZVOZ"));
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("stara.xlsx"));
        QFile f(datoteka);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stari bajtovi");
        f.close();
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        poruke.Odgovori();
        modUExcel::PrebaciUExcel(rs, false, false, true, datoteka, QStringLiteral("a/b"));
        modUExcel::PrebaciUExcel(rs, false, false, false, mapa.filePath(QStringLiteral("nema/x.xlsx")), QString());
        QCOMPARE(poruke.Prikazane().size(), 2);
        for (const Poruke::Poruka &p : poruke.Prikazane()) {
            QVERIFY2(p.tekst.startsWith(QStringLiteral("Greška: ")), qPrintable(p.tekst));
            QCOMPARE(p.ikona, Poruke::Ikona::Nema);
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("stari bajtovi"));
        QCOMPARE(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stara.xlsx"});
    }

    // An amount out of range is no number: the workbook is refused with the message, saved to
    // a file or opened in the program; nothing is written or opened.
    void iznosIzvanRaspona()
    {
        const Recordset rs = IznosIzvanRaspona();
        QTemporaryDir mapa;
        SkriptiranePoruke poruke;
        ZapisnikPokretanja pokretanja;
        poruke.Očekuj(QStringLiteral("Greška: ") + OdbijenIznosIzvanRaspona());
        poruke.Očekuj(QStringLiteral("Greška: ") + OdbijenIznosIzvanRaspona());
        modUExcel::PrebaciUExcel(rs, false, false, false, mapa.filePath(QStringLiteral("iznosi.xlsx")), QString());
        modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(pokretanja.Pozivi().isEmpty());
        QVERIFY(QDir(mapa.path()).isEmpty(QDir::Files | QDir::Hidden));
    }

    // What a sheet can't hold is reported: rows past its last one, texts past a cell's length.
    void graniceListaSuJavljene()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("veliko.xlsx"));
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1048577) "
                                                   "SELECT x, CASE WHEN x = 2 THEN ? ELSE NULL END AS t FROM n")
                                        .replace(u'?', QStringLiteral("'%1'").arg(QString(40000, u'ž'))));
        QCOMPARE(rs.RecordCount(), 1048577);
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Radni list prima najviše 1048576 redaka: prebačeno je prvih 1048575 od 1048577 zapisa.\n"
                                     "Ćelija sa tekstom duljim od 32767 znakova: 1. Njihov tekst je skraćen."));
        poruke.Očekuj(QStringLiteral("Podaci su eksportirani u datoteku: ") + datoteka);
        modUExcel::PrebaciUExcel(rs, false, false, false, datoteka, QString());
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane()[0].ikona, Poruke::Ikona::Upozorenje);
    }

    // Regional settings with a decimal comma (which Qt puts on the process) never reach the
    // workbook's numbers: "12,5" would be no number there.
    void brojeviBezRegionalnihPostavki_data() { TestBaza::DodajPogone(); }
    void brojeviBezRegionalnihPostavki()
    {
        const QByteArray prije = setlocale(LC_NUMERIC, nullptr);
        bool zarez = false;
        for (const char *lokal : {"hr_HR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if ((zarez = setlocale(LC_NUMERIC, lokal) != nullptr))
                break;
        if (!zarez)
            QSKIP("no locale with a decimal comma on this machine");
        const auto vrati = qScopeGuard([&] { setlocale(LC_NUMERIC, prije.constData()); });
        NOVA_BAZA(conn);
        NapraviIzvoz(conn);
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, Iznos FROM IZVOZ ORDER BY RedniBroj"));
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("brojevi.xlsx"));
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        modUExcel::PrebaciUExcel(rs, false, true, true, datoteka, QString());
        const QJsonObject k = CitanjeXlsx::Pročitaj(datoteka);
        QVERIFY2(!k.contains("greska"), qPrintable(k["greska"].toString()));
        QCOMPARE(Ćelija(k, 1, 1), (QJsonArray{"number", 12.5}));
    }

    void transponiranje()
    {
        const QList<QVariantList> polje{{1, "a", 2.5}, {2, "b", QVariant()}};
        const QList<QVariantList> t = modUExcel::TransponirajPolje(polje);
        QCOMPARE(t.size(), 3);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                QCOMPARE(t[j][i], polje[i][j]);
        QVERIFY(modUExcel::TransponirajPolje({}).isEmpty());
    }
};

QTEST_MAIN(TestPrebaciUExcel)
#include "tst_preuexcel.moc"
