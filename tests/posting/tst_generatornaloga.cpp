// The posting run: the tax split and its rounding, the receipt's lines, the run's ends, the
// unmarking run, a document changed in the meantime, the statements a run costs, a run killed
// half-way and two runs at once.
#include "BazaNaloga.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"

#include "documents/lists/VrsteDokumenata.h"
#include "posting/GeneratorNaloga.h"
#include "posting/OdjeljciNaloga.h"
#include "posting/PoreziNaloga.h"
#include "posting/RadNaloga.h"

#include "BrojacNaredbi.h"

#include <QProcess>

#include <csignal>

using BazaNaloga::Prijemnica;
using TestBaza::Broj;
using TestBaza::Izvrši;

namespace {

const QString Uspjeh = QStringLiteral("Uspješno prebačeni podaci u financijsko knjigovodstvo!");
const QString Ništa = QStringLiteral("Nije generiran nalog, jer nije pronađeno ništa za prebaciti!");
const QString Opis = QStringLiteral("Prijenos iz mal. prijemnica-kalkulacija");

Novac N(const char *tekst) { return *Novac::IzTeksta(QString::fromLatin1(tekst)); }

} // namespace

class TestGeneratorNaloga : public TestPrograma {
    Q_OBJECT
private slots:
    void porezPoTarifi_data();
    void porezPoTarifi();
    void zaokruzivanje_data() { TestBaza::DodajPogone(); }
    void zaokruzivanje();

    void primjerPrijemnice_data() { DodajPogoneSOpcijom(); }
    void primjerPrijemnice();
    void drugiPutIstiNalog_data() { TestBaza::DodajPogone(); }
    void drugiPutIstiNalog();
    void prijemniceBezIznosaIStavki_data() { TestBaza::DodajPogone(); }
    void prijemniceBezIznosaIStavki();
    void greskaNaPetojStavci_data() { TestBaza::DodajPogone(); }
    void greskaNaPetojStavci();
    void obiljezavanjeNeprebacenih_data() { TestBaza::DodajPogone(); }
    void obiljezavanjeNeprebacenih();
    void promijenjenUMeduvremenu_data() { TestBaza::DodajPogone(); }
    void promijenjenUMeduvremenu();
    void naredbeNeRastuSDokumentima_data() { TestBaza::DodajPogone(); }
    void naredbeNeRastuSDokumentima();
    void prekinutiRad_data() { TestBaza::DodajPogone(); }
    void prekinutiRad();
    void dvaIstodobnaRada();
    void stavkeUzKnjizenje_data() { TestBaza::DodajPogone(); }
    void stavkeUzKnjizenje();
    void promjenaTipaStupca_data() { TestBaza::DodajPogone(); }
    void promjenaTipaStupca();

private:
    static void DodajPogoneSOpcijom()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<bool>("opcija");
        for (const char *p : {"sqlite", "postgresql"})
            for (bool o : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(p, o ? "šifra maloprodaje" : "šifra dobavljača")))
                    << QString::fromLatin1(p) << o;
    }
};

void TestGeneratorNaloga::porezPoTarifi_data()
{
    QTest::addColumn<QList<StavkaPoreza>>("stavke");
    QTest::addColumn<Novac>("porez");
    QTest::addColumn<Novac>("naRetku");
    auto s = [](const char *k, const char *c, const char *stopa) { return StavkaPoreza{N(k), N(c), "A", N(stopa)}; };
    QTest::newRow("1 × 10.00 uz 17") << QList{s("1", "10", "17")} << N("1.4530") << N("1.45");
    QTest::newRow("2 × 12.20 uz 22") << QList{s("1", "12.20", "22"), s("1", "12.20", "22")} << N("4.4") << N("4.40");
    QTest::newRow("4 × -0.60 uz 13") << QList{s("4", "-0.60", "13")} << N("-0.2761") << N("-0.28");
    QTest::newRow("10 × 12.50 i 3 × 9.99 uz 25") << QList{s("10", "12.50", "25"), s("3", "9.99", "25")} << N("30.9940")
                                                 << N("30.99");
    QTest::newRow("stopa 0") << QList{s("3", "9.99", "0")} << Novac() << Novac();
    QTest::newRow("tarifa izvan popisa") << QList{StavkaPoreza{N("1"), N("10"), "X", N("17")}} << Novac() << Novac();
    QTest::newRow("bez stavki") << QList<StavkaPoreza>{} << Novac() << Novac();
}

void TestGeneratorNaloga::porezPoTarifi()
{
    QFETCH(QList<StavkaPoreza>, stavke);
    QFETCH(Novac, porez);
    QFETCH(Novac, naRetku);
    // A second entry of the same code takes the same tax: each entry gets its own line.
    const QList<TarifaNaloga> tarife{{"B", N("10"), "2401"}, {"A", N("17"), "2400"}, {"A", N("17"), "2402"}};
    const QList<Novac> porezi = IzračunajPoreze(tarife, stavke);
    QCOMPARE(porezi.size(), 3);
    QCOMPARE(porezi[0], Novac());
    QCOMPARE(porezi[1], porez);
    QCOMPARE(porezi[2], porez);
    QCOMPARE(porezi[1].Zaokruži(2), naRetku);
}

void TestGeneratorNaloga::zaokruzivanje()
{
    // Each amount as a receipt's retail value without costs or items: its goods line and its
    // margin carry it rounded to the even cent.
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    const QList<std::pair<double, QString>> tablica{{0.125, "0.12"}, {0.135, "0.14"}, {2.345, "2.34"},
                                                    {2.355, "2.36"}, {-0.125, "-0.12"}, {100.135, "100.14"}};
    for (qsizetype i = 0; i < tablica.size(); ++i) {
        Prijemnica p;
        p.broj = int(i) + 1;
        p.nabavna = p.ulazniPorez = p.zavisni1 = p.zavisni2 = 0;
        p.iznos = tablica[i].first;
        BazaNaloga::DodajPrijemnicu(conn, p, {});
    }
    SkriptiranePoruke poruke;
    poruke.Očekuj(Uspjeh);
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    for (qsizetype i = 0; i < tablica.size(); ++i) {
        const QString ref = QStringLiteral("5-%1/2024-208").arg(i + 1);
        const QVariant roba = TestBaza::Vrijednost(conn, QStringLiteral("SELECT Duguje FROM NALOZIST WHERE BrojDokum = ? AND SintKonto = '6600'"), {ref});
        const QVariant marža = TestBaza::Vrijednost(conn, QStringLiteral("SELECT Potrazuje FROM NALOZIST WHERE BrojDokum = ? AND SintKonto = '6690'"), {ref});
        QCOMPARE(Novac::Iz(roba).UTekst(4), tablica[i].second + QStringLiteral("00"));
        QCOMPARE(Novac::Iz(marža).UTekst(4), tablica[i].second + QStringLiteral("00"));
    }
}

void TestGeneratorNaloga::primjerPrijemnice()
{
    QFETCH(bool, opcija);
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn, true);
    BazaNaloga::DodajPrijemnicu(conn, {});
    // Another firm's year, a receipt already posted and one after the period stay out.
    Prijemnica posije;
    posije.broj = 32;
    posije.datum = QDate(2025, 1, 2);
    Prijemnica prebačena;
    prebačena.broj = 33;
    prebačena.prebačeno = true;
    BazaNaloga::DodajPrijemnicu(conn, posije);
    BazaNaloga::DodajPrijemnicu(conn, prebačena);

    SkriptiranePoruke poruke;
    poruke.Očekuj(Uspjeh);
    ZahtjevNaloga z = BazaNaloga::Zahtjev();
    z.ulazniPorezNaSkladište = opcija;
    z.doDatuma = QDate(2024, 3, 12); // the receipt's own day counts
    QList<int> vrste, dokumenti;
    const IshodNaloga ishod = GenerirajNalog(z, {[&](int v) { vrste << v; }, [&](int, int v) { dokumenti << v; }, {}});
    QCOMPARE(ishod, IshodNaloga::Prebačeno);
    QCOMPARE(poruke.Tekstovi(), QStringList{Uspjeh});
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Informacija);
    QCOMPARE(vrste, (QList<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(dokumenti, (QList<int>{1, 1, 2}));

    const QString ref = QStringLiteral("5-31/2024-208");
    const QString opcijom = opcija ? QStringLiteral("5") : QStringLiteral("208");
    QCOMPARE(BazaNaloga::Retci(conn), (QStringList{
                                          "2200|1-0457|" + Opis + "|6600|0.00|140.40|208|5",
                                          "1400|1-0457|Pr.prij." + ref + "|6600|20.40|0.00|" + opcijom + "|5",
                                          "6510|" + ref + "|" + Opis + "|6600|0.00|6.00|5|5",
                                          "6520|" + ref + "|" + Opis + "|6600|0.00|1.50|5|5",
                                          "6690|" + ref + "|" + Opis + "|6600|0.00|44.50|5|5",
                                          "2400|" + ref + "|" + Opis + "|6600|0.00|25.50|5|5",
                                          "2401|" + ref + "|" + Opis + "|6600|0.00|2.20|5|5",
                                          "6600|" + ref + "|" + Opis + "|2200|199.70|0.00|5|208",
                                      }));
    QCOMPARE(Broj(conn, QStringLiteral("SELECT ROUND(SUM(Duguje) * 100) FROM NALOZIST")), 22010L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT ROUND(SUM(Potrazuje) * 100) FROM NALOZIST")), 22010L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST WHERE BrojNaloga = 7 AND GodinaKnj = 2024 AND "
                                       "SifraOKPR = 3 AND MjestoTr = 0 AND Operater = 'Administra' AND DatumDokum = ? AND "
                                       "Dvo = DatumDokum AND Valuta = DatumDokum"),
                 {QDate(2024, 3, 12)}),
             8L);
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT OpisNaloga FROM NALOZI WHERE BrojNaloga = 7")).toString(),
             QStringLiteral("Prijenos iz maloprodaje"));
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT DatumKnjiz FROM NALOZI")).toDate(), QDate(2024, 3, 12));
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZI")), 1L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 2L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = FALSE AND BrojPrijem = 32")), 1L);
}

void TestGeneratorNaloga::drugiPutIstiNalog()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    BazaNaloga::DodajPrijemnicu(conn, {});
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(Uspjeh);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    }
    // The analytic codes are 0 where the accounts are not analytic.
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST WHERE AnalKonto = 0 AND ProtuAnal = 0")), 8L);
    const QString prije = BazaNaloga::Stanje(conn);
    const QString pitanje = QStringLiteral("Već postoji nalog sa brojem 7/2024! Želite li dodati stavke iz materijalnog u već "
                                           "postojeći nalog ?");
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Odustao);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Pitanje);
        QCOMPARE(poruke.Tekstovi().size(), 1);
    }
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Očekuj(Ništa);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::NištaZaPrebaciti);
    }
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
    // Yes with a new receipt appends its lines and leaves the order's header as it was.
    Prijemnica nova;
    nova.broj = 40;
    BazaNaloga::DodajPrijemnicu(conn, nova);
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Očekuj(Uspjeh);
        ZahtjevNaloga z = BazaNaloga::Zahtjev();
        z.doDatuma = QDate(2024, 6, 30);
        QCOMPARE(GenerirajNalog(z), IshodNaloga::Prebačeno);
    }
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 16L);
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT DatumKnjiz FROM NALOZI")).toDate(), QDate(2024, 12, 31));
}

void TestGeneratorNaloga::prijemniceBezIznosaIStavki()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Prijemnica nula;
    nula.nabavna = nula.ulazniPorez = nula.zavisni1 = nula.zavisni2 = 0;
    nula.iznos = 0.004;
    BazaNaloga::DodajPrijemnicu(conn, nula, {});
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(Ništa);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::NištaZaPrebaciti);
    }
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZI")), 0L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = FALSE")), 1L);

    // Beside a receipt without items (its margin takes the whole tax), both are marked.
    Prijemnica bezStavki;
    bezStavki.broj = 50;
    bezStavki.ulazniPorez = 0;
    BazaNaloga::DodajPrijemnicu(conn, bezStavki, {});
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(Uspjeh);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    }
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 2L);
    QStringList konta;
    for (const QString &r : BazaNaloga::Retci(conn))
        konta << r.section(QLatin1Char('|'), 0, 0) + QLatin1Char(' ') + r.section(QLatin1Char('|'), 4, 5);
    QCOMPARE(konta, (QStringList{"2200 0.00|120.00", "6510 0.00|6.00", "6520 0.00|1.50", "6690 0.00|72.20", "6600 199.70|0.00"}));
}

void TestGeneratorNaloga::greskaNaPetojStavci()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Prijemnica prva;
    prva.broj = 30;
    BazaNaloga::DodajPrijemnicu(conn, prva);
    BazaNaloga::DodajPrijemnicu(conn, {});
    // The margin's account holds no value: the fifth line of the first receipt is refused.
    Izvrši(conn, QStringLiteral("UPDATE PMALCONF SET cMaloprodajnaMarža = NULL"));
    const QString prije = BazaNaloga::Stanje(conn);
    SkriptiranePoruke poruke;
    poruke.Odgovori();
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Greška);
    QCOMPARE(poruke.Tekstovi().size(), 1);
    QVERIFY2(poruke.Tekstovi().first().startsWith(QStringLiteral("Desila se greška: ")), qPrintable(poruke.Tekstovi().first()));
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
}

void TestGeneratorNaloga::obiljezavanjeNeprebacenih()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    for (int broj : {31, 32, 33}) {
        Prijemnica p;
        p.broj = broj;
        p.skladište = broj == 33 ? 6 : 5;
        p.datum = QDate(2024, broj == 32 ? 9 : 3, 12);
        BazaNaloga::DodajPrijemnicu(conn, p);
    }
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(Uspjeh);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    }
    const long redaka = Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST"));
    // Shop 5 until June: only receipt 31 goes back to not posted; the ledger stays.
    ZahtjevNaloga z = BazaNaloga::Zahtjev();
    z.knjiženje = false;
    z.skladište = 5;
    z.doDatuma = QDate(2024, 6, 30);
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Za izabrane dokumente i u zadanom periodu, dokumenti su obilježeni kao neprebačeni u "
                                 "financijsko knjigovodstvo!"));
    QCOMPARE(GenerirajNalog(z), IshodNaloga::Prebačeno);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), redaka);
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT BrojPrijem FROM PPRIJEM WHERE Prebačeno = FALSE")).toInt(), 31);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 2L);
}

void TestGeneratorNaloga::promijenjenUMeduvremenu()
{
    // A mark that misses one document of its batch (here a trigger skips receipt 3, as a
    // workplace that changed it would) takes the whole run back, naming that document.
    QFETCH(QString, pogon);
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    BazaNaloga::DodajPrijemnice(conn, 1, 5);
    if (pogon == QLatin1String("sqlite")) {
        Izvrši(conn, QStringLiteral("CREATE TRIGGER Preskoci BEFORE UPDATE ON PPRIJEM WHEN OLD.BrojPrijem = 3 "
                                    "BEGIN SELECT RAISE(IGNORE); END"));
    } else {
        Izvrši(conn, QStringLiteral("CREATE FUNCTION Preskoci() RETURNS trigger AS $$ BEGIN RETURN NULL; END $$ LANGUAGE plpgsql"));
        Izvrši(conn, QStringLiteral("CREATE TRIGGER Preskoci BEFORE UPDATE ON PPRIJEM FOR EACH ROW WHEN (OLD.BrojPrijem = 3) "
                                    "EXECUTE FUNCTION Preskoci()"));
    }
    const QString prije = BazaNaloga::Stanje(conn);
    SkriptiranePoruke poruke;
    poruke.Odgovori();
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Greška);
    QCOMPARE(poruke.Tekstovi(), QStringList{QStringLiteral("Desila se greška: %1 Dokument 3 skladišta 5 u međuvremenu je "
                                                           "promijenjen na drugom radnom mjestu.")
                                                .arg(cRadSaBazom::GreškaRedPromijenjen)});
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
}

void TestGeneratorNaloga::naredbeNeRastuSDokumentima()
{
    // Lines and marks go by batches across documents: ten times the receipts cost no more
    // statements than the further batches of lines they fill.
    QFETCH(QString, pogon);
    NOVA_BAZA(manja);
    const QString veća = TestBaza::NovaBaza(pogon);
    QVERIFY2(!veća.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
    auto naredbi = [](const QString &conn, int prijemnica) {
        BazaNaloga::Pripremi(conn);
        BazaNaloga::DodajPrijemnice(conn, 1, prijemnica);
        SkriptiranePoruke poruke;
        poruke.Očekuj(Uspjeh);
        BrojacNaredbi::Poništi();
        const bool prebačeno = GenerirajNalog(BazaNaloga::Zahtjev()) == IshodNaloga::Prebačeno;
        const qint64 n = BrojacNaredbi::Naredbi();
        const qint64 veze = BrojacNaredbi::OtvorenihVeza();
        return prebačeno ? std::pair{n, veze} : std::pair{qint64(-1), qint64(-1)};
    };
    const auto [zaManju, vezaManje] = naredbi(manja, 200);
    const auto [zaVeću, vezaVeće] = naredbi(veća, 2000);
    QVERIFY(zaManju > 0 && zaVeću > 0);
    QCOMPARE(Broj(veća, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 16000L);
    QCOMPARE(Broj(veća, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 2000L);
    // 1,600 lines fill one batch, 16,000 lines eight: seven statements more, nothing per receipt.
    const qint64 dodatnihSerija = 16000 / RadNaloga::NajvišeStavkiOdjednom - 1;
    qInfo("%s: %lld statements for 200 receipts, %lld for 2,000", qPrintable(pogon), zaManju, zaVeću);
    QCOMPARE(zaVeću, zaManju + dodatnihSerija);
    QCOMPARE(vezaVeće, vezaManje);
}

namespace {

// The posting run in a process of its own, on the test's database.
void PokreniDijete(QProcess &p, const QString &conn, const QStringList &argumenti)
{
    QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
    okolina.insert(QStringLiteral("ORVEDAL_TEST_NALOG_CONN"), conn);
    p.setProcessEnvironment(okolina);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(PROGRAM_POKRETANJA_NALOGA), argumenti);
}

} // namespace

void TestGeneratorNaloga::prekinutiRad()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    for (int broj = 1; broj <= 5; ++broj) {
        Prijemnica p;
        p.broj = broj;
        BazaNaloga::DodajPrijemnicu(conn, p);
    }
    const QString prije = BazaNaloga::Stanje(conn);
    QProcess dijete;
    PokreniDijete(dijete, conn, {QStringLiteral("7"), QStringLiteral("--stani")});
    QVERIFY(dijete.waitForStarted());
    // It stops for good at the third receipt, the order's header written and the lines and marks
    // waiting for their batch; then it is killed outright.
    QVERIFY(dijete.waitForReadyRead(30000));
    QCOMPARE(dijete.readLine().trimmed(), QByteArray("stani"));
    ::kill(pid_t(dijete.processId()), SIGKILL);
    QVERIFY(dijete.waitForFinished(10000));
    QCOMPARE(BazaNaloga::Stanje(conn), prije);
    // Nothing is left half-held: the next run posts everything.
    SkriptiranePoruke poruke;
    poruke.Očekuj(Uspjeh);
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 40L);
}

void TestGeneratorNaloga::dvaIstodobnaRada()
{
    if (!TestBaza::PostgresDostupan()) {
        if (qEnvironmentVariableIsSet("ORVEDAL_TEST_PG_REQUIRED"))
            QFAIL("PostgreSQL is required but ORVEDAL_TEST_PG_HOST is not set");
        QSKIP("PostgreSQL not given");
    }
    const QString conn = TestBaza::NovaBaza(QStringLiteral("postgresql"));
    QVERIFY2(!conn.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
    BazaNaloga::Pripremi(conn);
    for (int broj = 1; broj <= 20; ++broj) {
        Prijemnica p;
        p.broj = broj;
        BazaNaloga::DodajPrijemnicu(conn, p);
    }
    // Two workplaces, two orders, started together and slowed down so that they overlap.
    QProcess prvi, drugi;
    PokreniDijete(prvi, conn, {QStringLiteral("7"), QStringLiteral("--sporo")});
    PokreniDijete(drugi, conn, {QStringLiteral("8"), QStringLiteral("--sporo")});
    QVERIFY(prvi.waitForFinished(60000) && drugi.waitForFinished(60000));
    const QByteArray ishodi = prvi.readAllStandardOutput() + drugi.readAllStandardOutput();
    // One posts everything; the other, held until then, finds nothing left unposted.
    QVERIFY2(ishodi.count(Uspjeh.toUtf8()) == 1 && ishodi.count(Ništa.toUtf8()) == 1, ishodi.constData());
    QCOMPARE(prvi.exitCode() + drugi.exitCode(), 0);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 160L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(DISTINCT BrojNaloga) FROM NALOZIST")), 1L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 20L);
    // Each receipt's own lines once: six under its reference.
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(DISTINCT BrojDokum) FROM NALOZIST WHERE BrojDokum <> '1-0457'")), 20L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM (SELECT BrojDokum FROM NALOZIST WHERE BrojDokum <> '1-0457' "
                                       "GROUP BY BrojDokum HAVING COUNT(*) <> 6) x")),
             0L);
}

namespace {

// Price changes 1 … n of shop 12 with one item each: 1 × 10,00 → 30,00 at tariff A, and
// dodanih times the item the other workplaces add: 1 × 5,00 → 15,00 at tariff B; their totals
// as the items window writes them.
void DodajNivelacije(const QString &conn, int n, int dodanih)
{
    for (int broj = 1; broj <= n; ++broj) {
        BazaNaloga::Nivelacija niv;
        niv.broj = broj;
        niv.iznos = 20 + 10 * dodanih;
        QList<std::tuple<double, double, double, QString>> stavke{{1, 10, 30, QStringLiteral("A")}};
        for (int i = 0; i < dodanih; ++i)
            stavke.append({1, 5, 15, QStringLiteral("B")});
        BazaNaloga::DodajNivelaciju(conn, niv, stavke);
    }
}

} // namespace

void TestGeneratorNaloga::stavkeUzKnjizenje()
{
    // Two other workplaces keep adding and deleting an item of each price change through their
    // items windows while posting runs go over the same documents: every document of every order
    // is posted once, with the lines it has when posted alone in one of the states its items had
    // (none, one or two of the added items, each workplace adding only while its window shows
    // none), its header's amount among them.
    QFETCH(QString, pogon);
    constexpr int nivelacija = 30;
    // At least this many runs, and half as many items written by each workplace while they go.
    constexpr int radova = 30;
    constexpr int stanja = 3;
    QList<QStringList> sami[stanja];
    for (int stanje = 0; stanje < stanja; ++stanje) {
        const QString posebno = TestBaza::NovaBaza(pogon);
        QVERIFY2(!posebno.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        BazaNaloga::Pripremi(posebno);
        DodajNivelacije(posebno, nivelacija, stanje);
        SkriptiranePoruke poruke;
        poruke.Očekuj(Uspjeh);
        QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
        for (int broj = 1; broj <= nivelacija; ++broj)
            sami[stanje].append(BazaNaloga::Retci(posebno, OznakaDokumenta(12, broj, 2024), 7));
    }
    QVERIFY(sami[0].first() != sami[1].first() && sami[1].first() != sami[2].first());

    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    DodajNivelacije(conn, nivelacija, 0);
    for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena", "Brisanje"})
        TestBaza::DodajPravo(conn, QStringLiteral("Ana"), VrstaDokumentaZaTip(TipDokumenta::Nivelacija)->programPrava,
                             QString::fromLatin1(pravo));
    QStringList argumenti{QStringLiteral("12")};
    for (int broj = 1; broj <= nivelacija; ++broj)
        argumenti << QString::number(broj);
    QProcess mjesta[2];
    QByteArray izlaz[2];
    for (int m = 0; m < 2; ++m) {
        QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
        okolina.insert(QStringLiteral("ORVEDAL_TEST_NALOG_CONN"), conn);
        mjesta[m].setProcessEnvironment(okolina);
        mjesta[m].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mjesta[m].start(QStringLiteral(PROGRAM_RADNOG_MJESTA), argumenti);
        QVERIFY(mjesta[m].waitForStarted());
    }
    for (int m = 0; m < 2; ++m) {
        while (!izlaz[m].contains("upisano") && mjesta[m].waitForReadyRead(30000))
            izlaz[m] += mjesta[m].readAllStandardOutput();
        QVERIFY2(izlaz[m].startsWith("spreman\nupisano"), izlaz[m].constData());
    }

    const auto provjeri = [&](int nalog) {
        for (int broj = 1; broj <= nivelacija; ++broj) {
            const QStringList retci = BazaNaloga::Retci(conn, OznakaDokumenta(12, broj, 2024), nalog);
            QVERIFY2(retci == sami[0][broj - 1] || retci == sami[1][broj - 1] || retci == sami[2][broj - 1],
                     qPrintable(QStringLiteral("nalog %1, nivelacija %2:\n%3").arg(nalog).arg(broj).arg(retci.join('\n'))));
        }
    };
    const auto upisano = [&](int m) {
        mjesta[m].waitForReadyRead(0);
        izlaz[m] += mjesta[m].readAllStandardOutput();
        return int(izlaz[m].count("upisano"));
    };
    const int prije[2] = {upisano(0), upisano(1)};
    const auto tijekom = [&](int m) { return upisano(m) - prije[m]; };
    int nalog = 0;
    while (++nalog <= 10 * radova && (nalog <= radova || tijekom(0) < radova / 2 || tijekom(1) < radova / 2)) {
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(Uspjeh);
            QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev(nalog)), IshodNaloga::Prebačeno);
        }
        provjeri(nalog);
        // All back to not posted, for the next run to go over them again.
        ZahtjevNaloga natrag = BazaNaloga::Zahtjev(nalog);
        natrag.knjiženje = false;
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Za izabrane dokumente i u zadanom periodu, dokumenti su obilježeni kao neprebačeni u "
                                     "financijsko knjigovodstvo!"));
        QCOMPARE(GenerirajNalog(natrag), IshodNaloga::Prebačeno);
        if (QTest::currentTestFailed())
            break;
    }
    const int upisanih[2] = {tijekom(0), tijekom(1)};
    for (QProcess &m : mjesta) {
        m.closeWriteChannel();
        QVERIFY(m.waitForFinished(30000));
        QCOMPARE(m.exitCode(), 0);
    }
    qInfo("%s: %d and %d items written during %d runs", qPrintable(pogon), upisanih[0], upisanih[1], nalog - 1);
    QVERIFY(upisanih[0] >= radova / 2 && upisanih[1] >= radova / 2);
}

// Another workplace widens a column of the receipts' headers after a posting run kept the
// statement that selects them: the next run's selection, kept from before, fails its transaction
// first (PostgreSQL), which runs again from its begin. The run says only that it succeeded; the
// new receipt's lines are written once, into one new order, and it is marked once.
void TestGeneratorNaloga::promjenaTipaStupca()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    BazaNaloga::DodajPrijemnicu(conn, {});
    SkriptiranePoruke poruke;
    poruke.Očekuj(Uspjeh);
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev()), IshodNaloga::Prebačeno);
    QVERIFY(TestBaza::PromijeniTipStupca(conn, QStringLiteral("PPRIJEM"), QStringLiteral("OznakaOtpr"), QStringLiteral("VARCHAR(40)")));
    Prijemnica druga;
    druga.broj = 32;
    BazaNaloga::DodajPrijemnicu(conn, druga);

    poruke.Očekuj(Uspjeh);
    QCOMPARE(GenerirajNalog(BazaNaloga::Zahtjev(8)), IshodNaloga::Prebačeno);
    QCOMPARE(poruke.Tekstovi().size(), 2);
    QStringList retci = BazaNaloga::Retci(conn, QString(), 7);
    retci.replaceInStrings(QStringLiteral("5-31/2024"), QStringLiteral("5-32/2024"));
    QCOMPARE(BazaNaloga::Retci(conn, QString(), 8), retci);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 2L * retci.size());
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZI")), 2L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 2L);
}

QTEST_MAIN(TestGeneratorNaloga)
#include "tst_generatornaloga.moc"
