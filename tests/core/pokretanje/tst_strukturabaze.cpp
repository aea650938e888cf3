#include "Dijalekt.h"
#include "RadSaBazom.h"
#include "core/veza/DefVarijabliVeza.h"
#include "StrukturaBaze.h"
#include "ProcesDoOznake.h"
#include "TestBaza.h"
#include "VezeBaze.h"
#include "TestPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QtTest>

class TestStrukturaBaze : public TestPrograma {
    Q_OBJECT
    // Takes a database back to before the code lists' tables.
    static void UkloniSifarnike(const QString &conn)
    {
        for (const char *t : {"PTTMJESTA", "OPISKPR", "DRZAVE", "REGIJE", "GRUPE", "SIFMAT"})
            QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("DROP TABLE ") + QLatin1String(t)));
    }
private slots:
    void novaBaza_data() { TestBaza::DodajPogone(); }
    void novaBaza()
    {
        NOVA_BAZA(conn);
        const QStringList tablice = {"CONFIG", "PRAVA", "LINFO", "ROperL", "OPERATERI", "KOMITENT", "KONTO", "TRGKNJIGANAMALO",
                                     "NALOZI", "IFAKTURE", "KUF", "POREZI", "POREZIUSL", "PINVENTU", "PINVENTS", "PPRIJEM",
                                     "PPRIJEMS", "PNIVELAC", "PNIVESTA", "PPRIMOP", "PPRIMOPS", "PPOVROBE", "PPOVRROBS",
                                     "PPOVDOB", "PPOVDOBS", "PVISMAN", "PVISMANS", "PKALO", "PKALOS", "PTTMJESTA", "OPISKPR",
                                     "DRZAVE", "REGIJE", "GRUPE", "SIFMAT"};
        for (const QString &t : tablice)
            QVERIFY2(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM ") + t) >= 0, qPrintable(t));
        // The starting row: firm 1, its name still to be entered.
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG WHERE BROJPODUZECA = 1 AND NazivFirme IS NULL")), 1L);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM OPERATERI")), 0L);

        // A second run changes nothing.
        cRadSaBazom b;
        int primijenjeno = -1;
        const Greška drugi = StrukturaBaze::Uskladi(b, conn, &primijenjeno);
        QVERIFY2(drugi.Uspjeh(), qPrintable(drugi.tekst));
        QCOMPARE(primijenjeno, 0);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG")), 1L);
    }

    // The keys the later windows rely on.
    void kljuceviIStraniKljucevi_data() { TestBaza::DodajPogone(); }
    void kljuceviIStraniKljucevi()
    {
        NOVA_BAZA(conn);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO) VALUES ('Ana', 'Orvedal', 'UpisNovog')")));
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO) VALUES ('ANA', 'ORVEDAL', 'UPISNOVOG')")));
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Duplikat);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT DOZVOLJENO FROM PRAVA")), 0L);

        // A document of a firm that does not exist is refused; items keep their header.
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES (2, 2026, 5, 1)")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES (1, 2026, 5, 1)")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad) VALUES (1, 1, 2026, 5)")));
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("DELETE FROM PPRIJEM")));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaUVezi);
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("DELETE FROM CONFIG WHERE BROJPODUZECA = 1")));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaUVezi);
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("UPDATE PPRIJEM SET BrojPrijem = 2")));
        // A hand-over's items refer to the giving shop of the header.
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PPRIMOP (BrojPoduzeca, GodinaKnj, SifSklad1, BrojPrimop, SifSklad2) VALUES (1, 2026, 5, 1, 6)")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PPRIMOPS (BrojPoduzeca, BrojPrimop, GodinaKnj, BrojSklad) VALUES (1, 1, 2026, 5)")));
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PPRIMOPS (BrojPoduzeca, BrojPrimop, GodinaKnj, BrojSklad) VALUES (1, 1, 2026, 6)")));

        // The trade book ordinal is unique per firm, shop and calendar year.
        const QString knjiga = QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž) VALUES (1, 5, ?, ?)");
        QVERIFY2(b.IzvršiSQL(conn, knjiga, {1, QDate(2026, 3, 1)}), qPrintable(b.OpisGreške()));
        QVERIFY(!b.IzvršiSQL(conn, knjiga, {1, QDate(2026, 12, 31)}));
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Duplikat);
        QVERIFY(b.IzvršiSQL(conn, knjiga, {1, QDate(2027, 1, 1)}));
    }

    // A database whose structure is newer than the program is refused, and nothing is changed.
    void novijaBaza_data() { TestBaza::DodajPogone(); }
    void novijaBaza()
    {
        NOVA_BAZA(conn);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO DBVERZIJA (Podsustav, Verzija) VALUES ('Jezgra', 99)")));
        const Greška ishod = StrukturaBaze::Uskladi(b, conn);
        QVERIFY(!ishod.Uspjeh());
        QCOMPARE(ishod.vrsta, VrstaGreške::Struktura);
        QCOMPARE(ishod.broj, long(StrukturaBaze::Novija));
        QVERIFY(ishod.tekst.contains(QLatin1String("novija")));
    }

    // A migration that fails leaves nothing of itself and is not recorded; the next run tries again.
    void neuspjelaMigracija_data() { TestBaza::DodajPogone(); }
    void neuspjelaMigracija()
    {
        NOVA_BAZA(conn);
        StrukturaBaze::Registriraj({QStringLiteral("Kvar"), 1, QStringLiteral("pokus"),
                                    StrukturaBaze::Skripta(QStringLiteral("CREATE TABLE KVAR1 (A INTEGER);\nINSERT INTO NEMA VALUES (1);"))});
        cRadSaBazom b;
        const Greška ishod = StrukturaBaze::Uskladi(b, conn);
        QVERIFY(!ishod.Uspjeh());
        QVERIFY(!ishod.tekst.isEmpty());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM DBVERZIJA WHERE Podsustav = 'Kvar'")), 0L);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KVAR1")), -1L); // no such table
        // The embedded creation with a failing migration leaves no file behind.
        const QString nova = TestBaza::UgrađenaBaza(QStringLiteral("neuspjela"));
        const Greška stvaranje = StrukturaBaze::KreirajBazu(nova);
        QVERIFY(!stvaranje.Uspjeh());
        QVERIFY(!QFileInfo::exists(ParametriVeze::Iz(nova).datoteka));
        QVERIFY(!StrukturaBaze::PostojiBaza(nova));
        StrukturaBaze::Ukloni(QStringLiteral("Kvar"));
    }

    // A creation cut short between two migrations (no completion mark) is refused as half-made,
    // and nothing is added to it.
    void nedovrsenaBaza_data() { TestBaza::DodajPogone(); }
    void nedovrsenaBaza()
    {
        NOVA_BAZA(conn);
        cRadSaBazom b;
        TestBaza::PokvariStrukturu(conn, QStringLiteral("nedovrsena"));
        TestBaza::Izvrši(conn, QStringLiteral("DELETE FROM DBVERZIJA WHERE Podsustav = 'Jezgra' AND Verzija = "
                                              "(SELECT MAX(Verzija) FROM DBVERZIJA WHERE Podsustav = 'Jezgra')"));
        const long verzija = TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM DBVERZIJA"));
        const Greška ishod = StrukturaBaze::Uskladi(b, conn);
        QVERIFY(!ishod.Uspjeh());
        QCOMPARE(ishod.vrsta, VrstaGreške::Struktura);
        QCOMPARE(ishod.broj, long(StrukturaBaze::Nedovrsena));
        QCOMPARE(ishod.tekst, QStringLiteral("Stvaranje baze podataka \"%1\" nije dovršeno: baza nije potpuna i program je ne "
                                              "koristi. Obrišite je i stvorite ponovno.").arg(ParametriVeze::Iz(conn).baza));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM DBVERZIJA")), verzija);
    }

    // A database made before the completion mark existed (every owner has its rows, no mark) is
    // not taken for a half-made one: the update brings it up to date and marks it whole.
    void bazaBezOznake_data() { TestBaza::DodajPogone(); }
    void bazaBezOznake()
    {
        NOVA_BAZA(conn);
        TestBaza::Izvrši(conn, QStringLiteral("DELETE FROM DBVERZIJA WHERE Podsustav = '*Stvorena*' OR "
                                              "(Podsustav = 'Jezgra' AND Verzija >= 2)"));
        TestBaza::Izvrši(conn, QStringLiteral("DROP INDEX IF EXISTS UX_OPERATERI_IME"));
        UkloniSifarnike(conn);
        cRadSaBazom b;
        int primijenjeno = -1;
        const Greška ishod = StrukturaBaze::Uskladi(b, conn, &primijenjeno);
        QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.tekst));
        QCOMPARE(primijenjeno, 2);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM DBVERZIJA WHERE Podsustav = '*Stvorena*'")), 1L);
        QVERIFY(StrukturaBaze::Uskladi(b, conn).Uspjeh());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM DBVERZIJA WHERE Podsustav = '*Stvorena*'")), 1L);
    }

    // The code lists' tables reach a database made before them, its partners kept; their keys
    // hold: materials per firm, booking description codes not below 0.
    void sifarniciNaStarojBazi_data() { TestBaza::DodajPogone(); }
    void sifarniciNaStarojBazi()
    {
        NOVA_BAZA(conn);
        TestBaza::Izvrši(conn, QStringLiteral("DELETE FROM DBVERZIJA WHERE Podsustav = 'Jezgra' AND Verzija = 3"));
        UkloniSifarnike(conn);
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, PTTBROJKOM) VALUES (7, 'Dućan', '10000')"));
        cRadSaBazom b;
        int primijenjeno = -1;
        const Greška ishod = StrukturaBaze::Uskladi(b, conn, &primijenjeno);
        QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.tekst));
        QCOMPARE(primijenjeno, 1);

        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MjestoKom) VALUES ('10000', 'Zagreb')")));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT P.MJESTOKOM FROM KOMITENT K INNER JOIN PTTMJESTA P "
                                                           "ON P.PTTBROJKOM = K.PTTBROJKOM WHERE K.SifKomit = 7")).toString(),
                 QStringLiteral("Zagreb"));
        const QString materijal = QStringLiteral("INSERT INTO SIFMAT (BrojPoduzeca, ŠifraMat, NazivMat, JedMjere) VALUES (?, 'A1', 'Čavli', 'kg')");
        QVERIFY2(b.IzvršiSQL(conn, materijal, {1}), qPrintable(b.OpisGreške()));
        QVERIFY(b.IzvršiSQL(conn, materijal, {2}));
        QVERIFY(!b.IzvršiSQL(conn, materijal, {1}));
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Duplikat);
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO OPISKPR (SifraOKPR, Opis) VALUES (0, 'Bez opisa')")));
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO OPISKPR (SifraOKPR, Opis) VALUES (-1, 'x')")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO DRZAVE (SifDrzave, Naziv) VALUES ('HR', 'Hrvatska')")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO REGIJE (SifRegije, Naziv) VALUES (1, 'Slavonija')")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO GRUPE (Sifra, Naziv) VALUES ('G1', 'Željezarija')")));
    }

    // Two creations of one name at once end with one whole database and one clear refusal;
    // nothing of either is left beside it.
    void istodobnoStvaranje()
    {
        const QString conn = TestBaza::UgrađenaBaza(QStringLiteral("istodobna"));
        for (int krug = 0; krug < 5; ++krug) {
            Greška prvi, drugi;
            QThread *a = QThread::create([&] { prvi = StrukturaBaze::KreirajBazu(conn); });
            QThread *b = QThread::create([&] { drugi = StrukturaBaze::KreirajBazu(conn); });
            a->start();
            b->start();
            QVERIFY(a->wait(60000) && b->wait(60000));
            delete a;
            delete b;
            QVERIFY2(prvi.Uspjeh() != drugi.Uspjeh(), qPrintable(prvi.tekst + QStringLiteral(" / ") + drugi.tekst));
            QCOMPARE((prvi.Uspjeh() ? drugi : prvi).tekst, QStringLiteral("Baza podataka \"istodobna\" već postoji."));
            cRadSaBazom baza;
            int primijenjeno = -1;
            const Greška ishod = StrukturaBaze::Uskladi(baza, conn, &primijenjeno);
            QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.tekst));
            QCOMPARE(primijenjeno, 0);
            QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG")), 1L);
            const QFileInfo datoteka(ParametriVeze::Iz(conn).datoteka);
            QCOMPARE(datoteka.dir().entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden), QStringList());
            QVERIFY(QFile::remove(datoteka.filePath()));
        }
    }

    // The data folder the program makes is its user's alone, and so are the database files.
    void privatneDatoteke()
    {
        const QString conn = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local)\\PRIVATNA;Initial Catalog=dorvel;User ID=sa;Password=");
        const ParametriVeze p = ParametriVeze::Iz(conn);
        QVERIFY(!QFileInfo::exists(p.mapa));
        const Greška ishod = StrukturaBaze::KreirajBazu(conn);
        QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.tekst));
        const auto samoVlasnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QCOMPARE(QFileInfo(p.mapa).permissions(), samoVlasnik | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        QCOMPARE(QFileInfo(p.datoteka).permissions(), samoVlasnik);
        // The journal of an open connection too.
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("UPDATE CONFIG SET NazivFirme = 'x'")));
        QCOMPARE(QFileInfo(p.datoteka + QStringLiteral("-wal")).permissions(), samoVlasnik);
    }

    void prekinutoStvaranje_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("next creation") << false;
        QTest::newRow("next start") << true;
    }
    // A creation killed half-way leaves its database under a temporary name with its journal;
    // the next creation, or the connection of the next start, removes them. Another machine's
    // temporary (a shared folder) stays.
    void prekinutoStvaranje()
    {
        QFETCH(bool, start);
        const QString conn = TestBaza::UgrađenaBaza(QStringLiteral("prekinuta"));
        const QString mapa = ParametriVeze::Iz(conn).mapa;
        QVERIFY(QDir().mkpath(mapa));
        const auto privremene = [&] { return QDir(mapa).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden, QDir::Name); };
        const QString tuđa = QStringLiteral("~nova-drugi-stroj@1-0123456789abcdef.db");
        QFile drugiStroj(QDir(mapa).filePath(tuđa));
        QVERIFY(drugiStroj.open(QIODevice::WriteOnly));
        drugiStroj.close();

        QProcess stvaranje;
        QVERIFY(PokreniDoOznake(stvaranje, QStringLiteral(PROGRAM_PREKINUTOG_STVARANJA), {conn}, "gradim"));
        const QString naša = QStringLiteral("~nova-%1@%2-").arg(QSysInfo::machineHostName()).arg(stvaranje.processId());
        stvaranje.kill();
        QVERIFY(stvaranje.waitForFinished());
        const QStringList ostaci = privremene();
        QVERIFY2(ostaci.size() >= 3, qPrintable(ostaci.join(u' '))); // the file, its log, the other machine's
        for (const QString &ostatak : ostaci)
            QVERIFY2(ostatak.startsWith(naša) || ostatak == tuđa, qPrintable(ostatak));
        QVERIFY(!StrukturaBaze::PostojiBaza(conn));

        if (start) {
            QVERIFY(!DefVarijabli::SpojiSeNaBazu(QStringLiteral("(local)"), QStringLiteral("prekinuta")));
        } else {
            const Greška ishod = StrukturaBaze::KreirajBazu(conn);
            QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.tekst));
        }
        QCOMPARE(privremene(), QStringList{tuđa});
        QVERIFY(QFile::remove(drugiStroj.fileName()));
        if (!start)
            QVERIFY(QFile::remove(ParametriVeze::Iz(conn).datoteka));
    }

    // On a server the database is made with the name as typed (letters and case kept), with the
    // full structure; a second creation is refused and leaves the first alone.
    void stvaranjeNaPosluzitelju()
    {
        if (!TestBaza::PostgresDostupan())
            QSKIP("PostgreSQL not given (ORVEDAL_TEST_PG_HOST)");
        const QString ime = QStringLiteral("Nova Baza Čćž %1").arg(QCoreApplication::applicationPid());
        const QString conn = TestBaza::PostgresBaza(ime);
        QVERIFY(!StrukturaBaze::PostojiBaza(conn));
        int primijenjeno = 0;
        Greška ishod = StrukturaBaze::KreirajBazu(conn, &primijenjeno);
        QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.tekst));
        QVERIFY(primijenjeno > 0);
        QVERIFY(StrukturaBaze::PostojiBaza(conn));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG")), 1L);
        TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Prva'"));
        ishod = StrukturaBaze::KreirajBazu(conn);
        QVERIFY(!ishod.Uspjeh());
        QCOMPARE(ishod.tekst, QStringLiteral("Baza podataka \"%1\" već postoji.").arg(ime));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG")).toString(), QStringLiteral("Prva"));
        // The program keeps its idle connections for the next action; none may stay on a
        // database that is dropped.
        VezeBaze::ZatvoriNeaktivne(conn);
        TestBaza::Izvrši(TestBaza::PostgresBaza(QStringLiteral("postgres")),
                         QStringLiteral("DROP DATABASE \"%1\"").arg(ime));
    }

    void postojecaUgradjena()
    {
        const QString conn = TestBaza::UgrađenaBaza(QStringLiteral("dvaput"));
        QVERIFY(!StrukturaBaze::PostojiBaza(conn));
        QFile f(ParametriVeze::Iz(conn).datoteka);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const Greška ishod = StrukturaBaze::KreirajBazu(conn);
        QVERIFY(!ishod.Uspjeh());
        QVERIFY(ishod.tekst.contains(QStringLiteral("već postoji")));
        QVERIFY(QFileInfo::exists(ParametriVeze::Iz(conn).datoteka)); // the existing file is left alone
    }
};

QTEST_GUILESS_MAIN(TestStrukturaBaze)
#include "tst_strukturabaze.moc"
