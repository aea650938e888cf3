#include "KljuceviPostavki.h"
#include "LokalPrograma.h"
#include "MaskaPrava.h"
#include "Novac.h"
#include "IzvozTest.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "ZapisnikPokretanja.h"
#include "export/ZapisCSV.h"
#include "export/frmOfficeExportPost.h"
#include "export/modUExcel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(ZapisCSV::Postavke)

namespace {

// 1 March 2024 as dates go into the file: in the system's short date form.
QString PrviOžujka() { return LokalPrograma::Datum(QDate(2024, 3, 1)); }

// n records of one whole-number field, on the embedded engine.
Recordset Brojevi(int n)
{
    return OtvoriRecordset(TestBaza::NovaBaza(QStringLiteral("sqlite"), false),
                  QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) SELECT x FROM n").arg(n));
}

QByteArray Bajtovi(const QString &datoteka)
{
    QFile f(datoteka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Tekst(const QByteArray &utf16)
{
    if (!utf16.startsWith("\xFF\xFE"))
        return QStringLiteral("<no byte-order mark>");
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(utf16.constData() + 2), (utf16.size() - 2) / 2);
}

void ZapišiStaro(const QString &datoteka)
{
    QFile f(datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("stari bajtovi");
}

// The dialog as a test step: fills the file name, presses export, then runs provjera on it.
ModalniPrikaz::ObrađivačDijaloga Izvezi(const QString &datoteka, std::function<void(frmOfficeExportPost &)> prije = {},
                                        std::function<void(frmOfficeExportPost &)> poslije = {})
{
    return [=](QDialog &d) {
        auto &f = dynamic_cast<frmOfficeExportPost &>(d);
        f.txtNazivDat->setText(datoteka);
        if (prije)
            prije(f);
        f.cmdPrebaciPodatke->click();
        if (poslije)
            poslije(f);
        return f.result();
    };
}

} // namespace

class TestIzvozCSV : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        using namespace KljučeviPostavki;
        for (const PostavkaKorisnika &p : {ExpNazivDat(), ExpSeparator(), ExpDecTočka(), ExpPrikazNavodnika(), ExpAutomPokr(),
                                           ExpEXEDat(), ExportCSVBatchSize()})
            p.Obriši();
        QVERIFY(KljučeviPostavki::PrebacujUCSV().Spremi(QStringLiteral("True")));
    }

    void tocniBajtovi_data() { TestBaza::DodajPogone(); }
    // With the setting on, the spreadsheet export writes this exact file and starts no spreadsheet.
    void tocniBajtovi()
    {
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (Id INTEGER, Naziv VARCHAR(20), Iznos DOUBLE PRECISION)")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T VALUES (1, 'a\"b', 12.5)")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T VALUES (2, NULL, -3)")));
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Naziv AS \"Naziv\", Iznos AS \"Iznos\" FROM T ORDER BY Id"));
        rs.MoveLast();
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("Izvoz čž.csv"));
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        ZapisnikPokretanja pokretanja;
        bool prekid = true;
        dijalozi.Dodaj(Izvezi(datoteka, {}, [&](frmOfficeExportPost &f) { prekid = f.IzašaoSaPrekidom; }));
        poruke.Očekuj(QStringLiteral("U datoteku: ") + datoteka + QStringLiteral(" prebačeno 2 zapisa u CSV formatu!"));
        modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
        QCOMPARE(dijalozi.Naslovi(), QStringList{"Postavke za export u CSV i prikaz datoteke"});
        QVERIFY(!prekid);
        QVERIFY(pokretanja.Pozivi().isEmpty());
        QCOMPARE(rs.Polje("Iznos").toDouble(), -3.0);

        const QByteArray b = Bajtovi(datoteka);
        QCOMPARE(b.size(), 72);
        QVERIFY(b.startsWith(QByteArray::fromHex("FFFE22004E0061007A006900")));
        QCOMPARE(Tekst(b), QStringLiteral("\"Naziv\";\"Iznos\"\r\n\"a\"\"b\";12,5\r\n;-3\r\n"));
        // The settings as they were used.
        QCOMPARE(KljučeviPostavki::ExpNazivDat().Pročitaj(), datoteka);
        QCOMPARE(KljučeviPostavki::ExpSeparator().Pročitaj(), QStringLiteral(";"));
        QCOMPARE(KljučeviPostavki::ExpPrikazNavodnika().Pročitaj(), QStringLiteral("1"));
    }

    void vrijednosti_data()
    {
        QTest::addColumn<QVariant>("v");
        QTest::addColumn<ZapisCSV::Postavke>("p");
        QTest::addColumn<QString>("ocekivano");
        ZapisCSV::Postavke navodnici; // ";" "," quoting on
        ZapisCSV::Postavke bez;
        bez.navodnici = false;
        ZapisCSV::Postavke točka;
        točka.decimalniZnak = QStringLiteral(".");
        točka.separator = QStringLiteral(",");
        ZapisCSV::Postavke znamenka; // refused by the dialog, still one field per value here
        znamenka.separator = QStringLiteral("1");
        ZapisCSV::Postavke slovoE;
        slovoE.separator = QStringLiteral("e");
        ZapisCSV::Postavke kaoUDatumu; // the separator is the one inside the date's text
        const QString datum = PrviOžujka();
        kaoUDatumu.separator = *std::find_if(datum.cbegin(), datum.cend(), [](QChar c) { return !c.isDigit(); });
        for (ZapisCSV::Postavke *p : {&navodnici, &bez, &točka, &znamenka, &slovoE, &kaoUDatumu})
            p->lokal = QLocale(QLocale::Croatian, QLocale::Croatia);
        QTest::newRow("quote doubled") << QVariant(QStringLiteral("a\"b")) << navodnici << QStringLiteral("\"a\"\"b\"");
        QTest::newRow("quoted text not trimmed") << QVariant(QStringLiteral(" x ")) << navodnici << QStringLiteral("\" x \"");
        QTest::newRow("null") << QVariant() << navodnici << QString();
        QTest::newRow("empty text, no quotes") << QVariant(QStringLiteral("")) << navodnici << QString();
        QTest::newRow("unquoted text trimmed") << QVariant(QStringLiteral(" x ")) << bez << QStringLiteral("x");
        QTest::newRow("tab kept") << QVariant(QStringLiteral("\tx ")) << bez << QStringLiteral("\tx");
        // A text that would break the row is quoted even with quoting off.
        QTest::newRow("separator inside") << QVariant(QStringLiteral(" a;b ")) << bez << QStringLiteral("\"a;b\"");
        QTest::newRow("quote inside") << QVariant(QStringLiteral("5\" cijev")) << bez << QStringLiteral("\"5\"\" cijev\"");
        QTest::newRow("line break inside") << QVariant(QStringLiteral("a\r\nb")) << bez << QStringLiteral("\"a\r\nb\"");
        QTest::newRow("other separator free") << QVariant(QStringLiteral("a,b")) << bez << QStringLiteral("a,b");
        QTest::newRow("decimal comma") << QVariant(12.5) << navodnici << QStringLiteral("12,5");
        QTest::newRow("decimal point") << QVariant(12.5) << točka << QStringLiteral("12.5");
        QTest::newRow("negative, no grouping") << QVariant(-1234567.25) << navodnici << QStringLiteral("-1234567,25");
        QTest::newRow("whole") << QVariant(qlonglong(-3)) << navodnici << QStringLiteral("-3");
        QTest::newRow("exponent") << QVariant(1.5e20) << navodnici << QStringLiteral("1,5e+20");
        QTest::newRow("small exponent") << QVariant(-1.25e-5) << točka << QStringLiteral("-1.25e-05");
        // 15 digits, the 16th exactly a half: rounded away from zero as everywhere else.
        QTest::newRow("half at the 16th digit") << QVariant(-226198076810398.5) << navodnici << QStringLiteral("-226198076810399");
        QTest::newRow("negative zero") << QVariant(-0.0) << navodnici << QStringLiteral("0");
        QTest::newRow("money") << QVariant::fromValue(Novac::IzJedinica(123450)) << navodnici << QStringLiteral("12,345");
        // A value of any type that holds the separator is quoted, so that the row keeps its fields.
        QTest::newRow("separator in a number") << QVariant(qlonglong(-1210)) << znamenka << QStringLiteral("\"-1210\"");
        QTest::newRow("separator in a money amount") << QVariant::fromValue(Novac::IzJedinica(123450)) << znamenka
                                                     << QStringLiteral("\"12,345\"");
        QTest::newRow("separator in an exponent") << QVariant(1.5e20) << slovoE << QStringLiteral("\"1,5e+20\"");
        QTest::newRow("separator in a date") << QVariant(QDate(2024, 3, 1)) << kaoUDatumu << u'"' + datum + u'"';
        QTest::newRow("separator in a truth") << QVariant(true) << slovoE << QStringLiteral("\"True\"");
        QTest::newRow("number without the separator") << QVariant(-3.5) << kaoUDatumu << QStringLiteral("-3,5");
        QTest::newRow("true") << QVariant(true) << navodnici << QStringLiteral("True");
        QTest::newRow("date") << QVariant(QDate(2024, 3, 1)) << navodnici << datum;
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7))) << navodnici
                                       << datum + QStringLiteral(" 09:05:07");
        QTest::newRow("midnight shows no time") << QVariant(QDateTime(QDate(2024, 3, 1), QTime(0, 0))) << navodnici << datum;
    }
    void vrijednosti()
    {
        QFETCH(QVariant, v);
        QFETCH(ZapisCSV::Postavke, p);
        QFETCH(QString, ocekivano);
        QCOMPARE(ZapisCSV::Redak(p).Vrijednost(v), ocekivano);
    }

    void tekstoviDatuma_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("ocekivano");
        const QString datum = PrviOžujka();
        QTest::newRow("date") << QStringLiteral("2024-03-01") << datum;
        QTest::newRow("with time") << QStringLiteral("2024-03-01 09:05:07") << datum + QStringLiteral(" 09:05:07");
        QTest::newRow("with milliseconds") << QStringLiteral("2024-03-01 09:05:07.250") << datum + QStringLiteral(" 09:05:07");
        QTest::newRow("midnight") << QStringLiteral("2024-03-01 00:00:00") << datum;
        QTest::newRow("no such day") << QStringLiteral("2024-02-30") << QStringLiteral("\"2024-02-30\"");
        QTest::newRow("no such hour") << QStringLiteral("2024-03-01 24:00:00") << QStringLiteral("\"2024-03-01 24:00:00\"");
        QTest::newRow("other separator") << QStringLiteral("2024/03/01") << QStringLiteral("\"2024/03/01\"");
        QTest::newRow("sign in the year") << QStringLiteral("+024-03-01") << QStringLiteral("\"+024-03-01\"");
    }
    // A text field of stored dates: what is a date shows as one, anything else as the text.
    void tekstoviDatuma()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, ocekivano);
        ZapisCSV::Postavke p;
        p.lokal = QLocale(QLocale::Croatian, QLocale::Croatia);
        QCOMPARE(ZapisCSV::Redak(p).Vrijednost(tekst, true), ocekivano);
    }

    void zaglavlje()
    {
        ZapisCSV::Postavke p;
        QCOMPARE(ZapisCSV::Redak(p).Zaglavlje({"Naziv", "Cijena \"MP\""}), QStringLiteral("\"Naziv\";\"Cijena \"\"MP\"\"\""));
        p.navodnici = false;
        QCOMPARE(ZapisCSV::Redak(p).Zaglavlje({" Naziv", "a;b"}), QStringLiteral(" Naziv;\"a;b\""));
    }

    void datumiSUgradenogPogona_data() { TestBaza::DodajPogone(); }
    // A date field reads the same from either engine (the embedded one gives it back as text).
    void datumiSUgradenogPogona()
    {
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE D (Id INTEGER, Datum DATE, Opis VARCHAR(20))")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO D VALUES (1, ?, '2024-03-01')"), {QDate(2024, 3, 1)}));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO D VALUES (2, NULL, 'x')")));
        Recordset rs = OtvoriRecordset(conn, QStringLiteral("SELECT Datum, Opis FROM D ORDER BY Id"));
        QTemporaryDir mapa;
        ZapisCSV::Postavke p;
        p.lokal = QLocale(QLocale::Croatian, QLocale::Croatia);
        ZapisCSV::Ishod ishod;
        QVERIFY(ZapisCSV::Zapiši(rs, mapa.filePath("d.csv"), p, 2000, {}, ishod).Uspjeh());
        const QStringList redovi = Tekst(Bajtovi(mapa.filePath("d.csv"))).split(QStringLiteral("\r\n"));
        QCOMPARE(redovi.mid(1), (QStringList{PrviOžujka() + QStringLiteral(";\"2024-03-01\""), ";\"x\"", ""}));
    }

    // A new file holds the firm's data: readable by its user alone.
    void datotekaSamoVlasniku()
    {
        const MaskaPrava umask(022);
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("nova.csv"));
        ZapisCSV::Ishod ishod;
        QVERIFY(ZapisCSV::Zapiši(Brojevi(3), datoteka, {}, 2000, {}, ishod).Uspjeh());
        QVERIFY(ishod == ZapisCSV::Ishod::Zapisano);
        QCOMPARE(NačinDatoteke(datoteka), 0600);
    }

    void serije_data()
    {
        QTest::addColumn<int>("zapisa");
        QTest::addColumn<QString>("status");
        QTest::newRow("fewer than a batch") << 3 << QStringLiteral("Izvezeno: ");
        QTest::newRow("exactly one batch") << 2000 << QStringLiteral("Izvezeno: 2000 od 2000");
        QTest::newRow("batches and a rest") << 4500 << QStringLiteral("Izvezeno: 4000 od 4500");
    }
    // The file ends with one line end whatever the batches; the status counts whole batches.
    void serije()
    {
        QFETCH(int, zapisa);
        QFETCH(QString, status);
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("serije.csv"));
        frmOfficeExportPost f;
        f.rsZap = Brojevi(zapisa);
        f.txtNazivDat->setText(datoteka);
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("U datoteku: %1 prebačeno %2 zapisa u CSV formatu!").arg(datoteka).arg(zapisa));
        f.PrebaciPodatke();
        QVERIFY(!f.IzašaoSaPrekidom);
        QCOMPARE(f.lblStatus->text(), status);
        QVERIFY(f.prBar->isHidden());
        const QString t = Tekst(Bajtovi(datoteka));
        QCOMPARE(t.count(QStringLiteral("\r\n")), zapisa + 1);
        QVERIFY(t.endsWith(QStringLiteral("\r\n%1\r\n").arg(zapisa)));
        QVERIFY(!t.endsWith(QStringLiteral("\r\n\r\n")));
    }

    // No to the overwrite question, and a stop after the first batch, leave the old file as it was.
    void staraDatotekaOstaje()
    {
        QTemporaryDir mapa;
        const QString datoteka = mapa.filePath(QStringLiteral("stara.csv"));
        ZapišiStaro(datoteka);
        frmOfficeExportPost f;
        f.rsZap = Brojevi(2500);
        f.txtNazivDat->setText(QStringLiteral("  ") + datoteka + QStringLiteral(" "));
        f.txtSeparator->setText(QStringLiteral("|"));
        SkriptiranePoruke poruke;
        const QString pitanje = QStringLiteral("Datoteka: ") + datoteka + QStringLiteral(" već postoji. Želite li je prepisati?");
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        f.PrebaciPodatke();
        QCOMPARE(poruke.Prikazane()[0].gumbi, Poruke::Gumbi::DaNe);
        QCOMPARE(Bajtovi(datoteka), QByteArray("stari bajtovi"));
        QVERIFY(f.IzašaoSaPrekidom);
        QCOMPARE(KljučeviPostavki::ExpSeparator().Pročitaj(), QStringLiteral("|")); // stored all the same

        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        QTimer::singleShot(0, f.lvPrekid, &QPushButton::click); // heard after the first batch
        f.PrebaciPodatke();
        QCOMPARE(f.lblStatus->text(), QStringLiteral("Izvezeno: 2000 od 2500"));
        QVERIFY(f.IzašaoSaPrekidom);
        QVERIFY(f.lvPrekid->isHidden());
        QVERIFY(f.cmdPrebaciPodatke->isEnabled());
        QCOMPARE(Bajtovi(datoteka), QByteArray("stari bajtovi"));
        QCOMPARE(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stara.csv"});
        QCOMPARE(poruke.Preostalo(), 0);

        // Started again, it writes the whole file.
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Odgovori();
        f.PrebaciPodatke();
        QVERIFY(!f.IzašaoSaPrekidom);
        QCOMPARE(Tekst(Bajtovi(datoteka)).count(QStringLiteral("\r\n")), 2501);
    }

    // An amount out of range is no number: the export is refused with the message, and an old
    // file stays as it was, a new one never appears.
    void iznosIzvanRaspona()
    {
        QTemporaryDir mapa;
        const QString stara = mapa.filePath(QStringLiteral("stara.csv"));
        ZapišiStaro(stara);
        for (const QString &datoteka : {stara, mapa.filePath(QStringLiteral("nova.csv"))}) {
            frmOfficeExportPost f;
            f.rsZap = IznosIzvanRaspona();
            f.txtNazivDat->setText(datoteka);
            SkriptiranePoruke poruke;
            if (datoteka == stara)
                poruke.Očekuj(QStringLiteral("Datoteka: ") + datoteka + QStringLiteral(" već postoji. Želite li je prepisati?"),
                              Poruke::Odgovor::Da);
            poruke.Očekuj(QStringLiteral("Desila se greška: ") + OdbijenIznosIzvanRaspona());
            f.PrebaciPodatke();
            QCOMPARE(poruke.Preostalo(), 0);
            QVERIFY(f.IzašaoSaPrekidom);
        }
        QCOMPARE(Bajtovi(stara), QByteArray("stari bajtovi"));
        QCOMPARE(QDir(mapa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stara.csv"});
    }

    void provjere_data()
    {
        QTest::addColumn<QString>("naziv");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimalni");
        QTest::addColumn<QString>("program"); // "-" = viewer not ticked
        QTest::addColumn<QString>("poruka");
        QTest::addColumn<QString>("separatorPoslije");
        const QString ok = QStringLiteral("/tmp/x.csv");
        QTest::newRow("no file name") << QStringLiteral("   ") << ";" << "," << "-" << "Mora se upisati ime CSV datoteke podataka!" << ";";
        QTest::newRow("blank separator") << ok << " " << "," << "-" << "Mora se upisati separator podataka!" << ";";
        QTest::newRow("decimal sign") << ok << ";" << ";" << "-" << "Znak za decimalnu točku za brojeve može biti točka ili zarez !" << ";";
        QTest::newRow("same signs") << ok << "," << "," << "-" << "Separator podataka i znak za decimalnu točku ne mogu biti isti !" << ",";
        // Signs that would break a row or a number are no separators.
        const QString lomi = QStringLiteral("Separator podataka ne može biti navodnik, znamenka, znak + ili - niti prijelom retka !");
        for (const char *znak : {"\"", "1", "0", "+", "-", "\n", "\r"})
            QTest::newRow(qPrintable(QStringLiteral("separator %1").arg(QString::fromLatin1(znak).toUtf8().toHex())))
                << ok << QString::fromLatin1(znak) << "," << "-" << lomi << QString::fromLatin1(znak);
        QTest::newRow("no viewer") << ok << ";" << "," << "  " << "Mora se upisati ime EXE datoteke!" << ";";
        QTest::newRow("viewer missing") << ok << ";" << "," << "/nema/takvog/programa" << "Uneseno ime EXE datoteke je neispravno !" << ";";
        QTest::newRow("viewer a folder") << ok << ";" << "," << "/usr/bin" << "Uneseno ime EXE datoteke je neispravno !" << ";";
    }
    // A failed check says why, keeps the dialog open and stores nothing.
    void provjere()
    {
        QFETCH(QString, naziv);
        QFETCH(QString, separator);
        QFETCH(QString, decimalni);
        QFETCH(QString, program);
        QFETCH(QString, poruka);
        QFETCH(QString, separatorPoslije);
        frmOfficeExportPost f;
        f.rsZap = Brojevi(1);
        f.txtNazivDat->setText(naziv);
        f.txtSeparator->setText(separator);
        f.txtDecTočka->setText(decimalni);
        f.chkAutomatskiPokr->setChecked(program != QLatin1String("-"));
        if (program != QLatin1String("-"))
            f.txtLokacijaEXE->setText(program);
        SkriptiranePoruke poruke;
        poruke.Očekuj(poruka);
        f.PrebaciPodatke();
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(f.txtSeparator->text(), separatorPoslije);
        QVERIFY(f.IzašaoSaPrekidom);
        QVERIFY(!KljučeviPostavki::ExpNazivDat().Postoji());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/x.csv")));
    }

    void velicinaSerije_data()
    {
        QTest::addColumn<QString>("odgovor");
        QTest::addColumn<int>("velicina");
        QTest::newRow("below") << "999" << 2000;
        QTest::newRow("above") << "5001" << 2000;
        QTest::newRow("no number") << "abc" << 2000;
        QTest::newRow("cancelled") << "" << 2000;
        QTest::newRow("lowest") << "1000" << 1000;
        QTest::newRow("highest") << "5000" << 5000;
        QTest::newRow("half to even") << "2500.5" << 2500;
    }
    void velicinaSerije()
    {
        QFETCH(QString, odgovor);
        QFETCH(int, velicina);
        frmOfficeExportPost f;
        SkriptiranePoruke poruke;
        poruke.Unesi(odgovor);
        if (velicina == 2000)
            poruke.Očekuj(QStringLiteral("Greška. Broj zapisa u jednom spremanju može biti od 1000 do 5000. Postavljeno 2000!"));
        f.mnuExportCSVBatchSize->trigger();
        QCOMPARE(poruke.Upiti(), QStringList{"Unesite broj zapisa u jednom spremanju (1000-5000):"});
        if (velicina == 2000)
            QCOMPARE(poruke.Prikazane()[0].naslov, QStringLiteral("Greška"));
        QCOMPARE(f.VeličinaSerije(), velicina);
        QCOMPARE(KljučeviPostavki::ExportCSVBatchSize().Pročitaj(), QString::number(velicina));
        QCOMPARE(frmOfficeExportPost().VeličinaSerije(), velicina);
    }

    // The viewer gets the file as its one argument, however the name is made.
    void pregledacDobivaJedanArgument()
    {
        QTemporaryDir mapa;
        const QString zapis = mapa.filePath(QStringLiteral("argumenti.txt"));
        const QString program = mapa.filePath(QStringLiteral("pregled"));
        {
            QFile s(program);
            QVERIFY(s.open(QIODevice::WriteOnly));
            s.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(zapis).toUtf8());
            s.close();
            QVERIFY(s.setPermissions(s.permissions() | QFile::ExeOwner));
        }
        const QString datoteka = mapa.filePath(QStringLiteral("a b; $(touch x) 'c'.csv"));
        frmOfficeExportPost f;
        f.rsZap = Brojevi(2);
        f.txtNazivDat->setText(datoteka);
        f.chkAutomatskiPokr->setChecked(true);
        f.txtLokacijaEXE->setText(QStringLiteral(" ") + program);
        SkriptiranePoruke poruke;
        f.PrebaciPodatke();
        QVERIFY(poruke.Prikazane().isEmpty());
        QVERIFY(!f.IzašaoSaPrekidom);
        QCOMPARE(KljučeviPostavki::ExpAutomPokr().Pročitaj(), QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(zapis), 10000);
        QCOMPARE(QString::fromUtf8(Bajtovi(zapis)), QStringLiteral("1\n") + datoteka + u'\n');
        QVERIFY(!QFile::exists(mapa.filePath("x")));
    }

    // Loading: the defaults; cancelling: nothing stored, the caller told no file was written.
    void ucitavanjeIPrekid()
    {
        Recordset rs = Brojevi(1);
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmOfficeExportPost &>(d);
            [&] {
                QCOMPARE(f.txtNazivDat->text(), QDir::home().filePath(QStringLiteral("Export.csv")));
                QCOMPARE(f.txtSeparator->text(), QStringLiteral(";"));
                QCOMPARE(f.txtDecTočka->text(), QStringLiteral(","));
                QVERIFY(f.chkPrikazNavodnika->isChecked());
                QVERIFY(!f.chkAutomatskiPokr->isChecked());
                QCOMPARE(f.txtLokacijaEXE->text(), QString());
                QCOMPARE(f.VeličinaSerije(), 2000);
                QVERIFY(f.prBar->isHidden() && f.lvPrekid->isHidden());
            }();
            f.txtSeparator->setText(QStringLiteral("|"));
            f.cmdIzlaz->click();
            return f.result();
        });
        QVERIFY(modUExcel::PrebaciUCSV(rs));
        QVERIFY(!KljučeviPostavki::ExpSeparator().Postoji());
    }
};

QTEST_MAIN(TestIzvozCSV)
#include "tst_izvozcsv.moc"
