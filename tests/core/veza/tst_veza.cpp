/*
 * Checks how a server and database name become a connection string, how that string is tested, and
 * how program start settles on a working pair. Tests on building call SastaviConnString directly;
 * the rest go through SpojiSeNaBazu or UspostaviVezuSaServerom, with Pokušaji recording the
 * strings tried and scripted dialogs and messages taking the user's place. The results land in
 * static members of DefVarijabli and in stored settings, which outlive a single test, so init
 * clears the stored ones before each run. The recorder and the scripts must exist before the call
 * they observe.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/veza/DefVarijabliVeza.h"
#include "ParametriVeze.h"
#include "PostavkeKorisnika.h"
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestOkolina.h"
#include "TestPrograma.h"
#include "core/veza/frmUnosServeraIBaze.h"
#include "core/veza/modTBRegistry.h"

#include <QDialog>
#include <QFileInfo>
#include <QtTest>

namespace {

// Records every connection attempt; answers with the real test or with a fixed answer.
struct Pokušaji {
    // Connection strings in the order they were tried; tests read both the count and the order.
    QStringList nizovi;
    // Left empty, the attempt goes to the real database; a value replaces the outcome of every
    // attempt without contacting a server.
    std::optional<bool> odgovor;
    // The installed function keeps a pointer to this object and reads odgovor at each call, so a
    // test may set the answer after construction. The object must stay where it was built for as
    // long as the function is installed.
    Pokušaji()
    {
        DefVarijabli::PostaviProvjeruVeze([this](const QString &conn) {
            nizovi.append(conn);
            return odgovor ? *odgovor : DefVarijabli::oRadSaBazom().ProvjeriVezu(conn);
        });
    }
    // Takes the function out again; otherwise the next attempt would write through a pointer to a
    // destroyed object.
    ~Pokušaji() { DefVarijabli::PostaviProvjeruVeze(nullptr); }
    QStringList Serveri() const
    {
        QStringList s;
        // The name comes from parsing the string, so it can differ from the stored one: "LOCAL "
        // is reported as "LOCAL".
        for (const QString &n : nizovi)
            s.append(ParametriVeze::Iz(n).izvor);
        return s;
    }
};

// Server and database of a test database, as a user would type them; the PostgreSQL password
// becomes the installation's default.
QPair<QString, QString> ParIz(const QString &conn)
{
    // Called for its side effect and before the pair is used, because SastaviConnString receives
    // no password and takes it from the installation setting.
    TestBaza::ZadanaLozinkaIz(conn);
    return TestBaza::ServerIBaza(conn);
}

} // namespace

class TestVeza : public TestPrograma {
    Q_OBJECT
private slots:
    // The shared component goes before the database drivers do.
    void init()
    {
        // Qt Test runs init before every test and every data row, so a password or key stored by
        // one row cannot reach the next.
        QFile::remove(TestOkolina::SistemskaDatoteka());
        // Without a stored server and database, a test starts as on a first run unless it calls
        // SpremiServerIBazu itself.
        PostavkeKorisnika::Obriši("Dorvel", "Settings", "MPSQLServera");
        PostavkeKorisnika::Obriši("Dorvel", "Settings", "MPSQLBaze");
    }

    void oznakaPrograma() { QCOMPARE(OpćeProcedure::OznakaPrograma(), QStringLiteral("MP")); }

    void sastaviConnString_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("ocekivano");
        const QString p = QStringLiteral("Provider=SQLOLEDB.1;Data Source=");
        // A server made of dotted numbers gets the Network Library part at the end; the rows below
        // mark the limits of that rule.
        QTest::newRow("10.0.0.5") << "10.0.0.5" << "dorvel"
                                  << p + "10.0.0.5;Initial Catalog=dorvel;User ID=sa;Password=Zad123;Network Library=DBMSSOCN";
        // An instance name after the address drops the Network Library part.
        QTest::newRow("10.0.0.5\\sqlexpress") << "10.0.0.5\\sqlexpress" << "dorvel"
                                               << p + "10.0.0.5\\sqlexpress;Initial Catalog=dorvel;User ID=sa;Password=Zad123";
        QTest::newRow("srv01") << "srv01" << "dorvel" << p + "srv01;Initial Catalog=dorvel;User ID=sa;Password=Zad123";
        QTest::newRow("srv.firm.lan") << "srv.firm.lan" << "dorvel" << p + "srv.firm.lan;Initial Catalog=dorvel;User ID=sa;Password=Zad123";
        // Five numeric parts still count as an address, so the rule is not a check for a valid
        // IPv4 address.
        QTest::newRow("pet dijelova") << "1.2.3.4.5" << "x" << p + "1.2.3.4.5;Initial Catalog=x;User ID=sa;Password=Zad123;Network Library=DBMSSOCN";
        // An empty database leaves out the whole Initial Catalog part instead of writing it with
        // no value.
        QTest::newRow("prazna baza") << "srv01" << "" << p + "srv01;User ID=sa;Password=Zad123";
        // Building neither trims nor changes case; that happens when the stored pair is read at
        // start.
        QTest::newRow("imena kako su dana") << " Srv01 " << " Baza " << p + " Srv01 ;Initial Catalog= Baza ;User ID=sa;Password=Zad123";
        // An empty expected value means the name is refused: a ';' would end the value and let the
        // rest be read as further parts, here a second Password.
        QTest::newRow("; u serveru") << "srv;Password=x" << "dorvel" << "";
        QTest::newRow("; u bazi") << "srv01" << "dorvel;Data Source=drugi" << "";
        QTest::newRow("navodnik na pocetku") << "\"srv" << "dorvel" << "";
    }
    void sastaviConnString()
    {
        QFETCH(QString, server);
        QFETCH(QString, baza);
        QFETCH(QString, ocekivano);
        QVERIFY(SistemskePostavke::Spremi("Software/Dorvel", "ZadanaLozinkaBaze", "Zad123"));
        // Emptied first, so the last comparison proves that this call loaded the password. It
        // holds for the refused names too, where the returned string is empty.
        DefVarijabli::SaLozinka.clear();
        QCOMPARE(DefVarijabli::SastaviConnString(server, baza), ocekivano);
        QCOMPARE(DefVarijabli::SaLozinka, QStringLiteral("Zad123"));
    }

    // A password holding ';' or '"' is quoted, so the reader gets back exactly it and nothing else.
    void lozinkaSNavodnicima_data()
    {
        QTest::addColumn<QString>("lozinka");
        QTest::addColumn<QString>("zapis");
        QTest::newRow("obicna") << "Tajna1" << "Password=Tajna1";
        QTest::newRow("tocka-zarez") << "a;Data Source=x" << "Password=\"a;Data Source=x\"";
        // Inside the quotes a quote is doubled: a"b is written as "a""b" and is read back as a"b.
        QTest::newRow("navodnik") << "a\"b" << "Password=\"a\"\"b\"";
        // A leading apostrophe could itself be read as an opening quote, so the value is wrapped
        // although it holds neither ';' nor '"'.
        QTest::newRow("apostrof na pocetku") << "'ab" << "Password=\"'ab\"";
        QTest::newRow("bez lozinke") << "" << "Password=";
    }
    void lozinkaSNavodnicima()
    {
        QFETCH(QString, lozinka);
        QFETCH(QString, zapis);
        // For the empty row nothing is stored, which leaves the state init made: no password
        // configured.
        if (!lozinka.isEmpty())
            QVERIFY(SistemskePostavke::Spremi("Software/Dorvel", "ZadanaLozinkaBaze", lozinka));
        const QString conn = DefVarijabli::SastaviConnString("srv01", "dorvel");
        // This is only a prefix check, and "Password=" would match any password; the exact value
        // is settled by parsing the string below.
        QVERIFY2(conn.contains(";User ID=sa;" + zapis), qPrintable(conn));
        const ParametriVeze p = ParametriVeze::Iz(conn);
        QVERIFY(p.ispravni);
        QCOMPARE(p.lozinka, lozinka);
        QCOMPARE(p.izvor, QStringLiteral("srv01"));
        QCOMPARE(p.baza, QStringLiteral("dorvel"));
    }

    void spojiSeNaBazu_data() { TestBaza::DodajPogone(); }
    void spojiSeNaBazu()
    {
        NOVA_BAZA(conn);
        const auto [server, baza] = ParIz(conn);
        SkriptiranePoruke poruke;
        Pokušaji pokušaji;
        // An arbitrary but recognisable timeout, compared after both a successful and a failed
        // attempt to show that neither leaves a different one behind.
        DefVarijabli::oRadSaBazom().PostaviVrijemeČekanjaVeze(17);

        QVERIFY(DefVarijabli::SpojiSeNaBazu(server, baza));
        QCOMPARE(DefVarijabli::ConString, DefVarijabli::SastaviConnString(server, baza));
        QCOMPARE(ParametriVeze::Iz(DefVarijabli::ConString).lozinka, ParametriVeze::Iz(conn).lozinka);
        QCOMPARE(DefVarijabli::oRadSaBazom().VrijemeČekanjaVeze(), 17);

        // A failed test empties the connection string; an embedded database is not created by it.
        QVERIFY(!DefVarijabli::SpojiSeNaBazu(server, "nema_te_baze"));
        QCOMPARE(DefVarijabli::ConString, QString());
        QVERIFY(!QFileInfo::exists(DatotekaUgrađeneBaze(MapaUgrađenihBaza(), "nema_te_baze")));
        QCOMPARE(DefVarijabli::oRadSaBazom().VrijemeČekanjaVeze(), 17);
        // One attempt for each of the two calls, so a failure is not retried at this level.
        QCOMPARE(pokušaji.nizovi.size(), 2);
        QCOMPARE(poruke.Prikazane().size(), 0);
    }

    // No attempt at all: blanks keep the connection string; a ';' fails like a failed test.
    void bezPokusaja_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("baza");
        QTest::addColumn<QString>("conStringPoslije");
        // "prije" is the marker the test puts in ConString beforehand: finding it again means the
        // call returned before touching the string, while an empty value means it was cleared.
        QTest::newRow("server od razmaka") << "   " << "dorvel" << "prije";
        QTest::newRow("prazan server") << "" << "dorvel" << "prije";
        QTest::newRow("baza od razmaka") << "(local)" << "  " << "prije";
        QTest::newRow("; u serveru") << "(local);Initial Catalog=druga" << "dorvel" << "";
        QTest::newRow("; u bazi") << "(local)" << "dorvel;x=y" << "";
    }
    void bezPokusaja()
    {
        QFETCH(QString, server);
        QFETCH(QString, baza);
        QFETCH(QString, conStringPoslije);
        Pokušaji pokušaji;
        DefVarijabli::ConString = "prije";
        QVERIFY(!DefVarijabli::SpojiSeNaBazu(server, baza));
        QCOMPARE(pokušaji.nizovi, QStringList());
        QCOMPARE(DefVarijabli::ConString, conStringPoslije);
    }

    // A server that wants a password while none is configured: the user is told what is missing
    // and where it goes: the key an administrator writes, or the command that stores it.
    void serverBezLozinke()
    {
        if (!TestBaza::PostgresDostupan())
            QSKIP("PostgreSQL not given (ORVEDAL_TEST_PG_HOST)");
        // Host and port are joined by a comma, as in "host,5432", and the port falls back to 5432
        // when the variable is not set.
        const QString server = qEnvironmentVariable("ORVEDAL_TEST_PG_HOST") + "," + qEnvironmentVariable("ORVEDAL_TEST_PG_PORT", "5432");
        const QString nijePostavljena = QStringLiteral("Lozinka za prijavu na SQL server nije postavljena na ovom računalu.\n");
        SkriptiranePoruke poruke;
        poruke.Očekuj(nijePostavljena
                      + QStringLiteral("U datoteci postavki instalacije %1 nema ključa za kodiranje lozinke (odjeljak [Kodiranje], "
                                       "ključ KljucLozinkeBaze). Upisuje ga administrator.")
                            .arg(TestOkolina::SistemskaDatoteka()));
        // init removed the settings file, so the encoding key is absent as well as the password,
        // and the message names the key first.
        QVERIFY(!DefVarijabli::SpojiSeNaBazu(server, "postgres"));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        QVERIFY(DefVarijabli::RazlogNeuspjeleVeze().contains(QStringLiteral("nije spremljena")));

        // With the key present but still no password, the same call must now point to the command
        // in the dialog instead of the administrator.
        QVERIFY(SistemskePostavke::Spremi("Kodiranje", "KljucLozinkeBaze", "Ključ9zn."));
        poruke.Očekuj(nijePostavljena
                      + QStringLiteral("Spremite je u prozoru \"Unos imena servera i baze podataka\" naredbom \"Unos sa lozinke\"."));
        QVERIFY(!DefVarijabli::SpojiSeNaBazu(server, "postgres"));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    void prepisiImenaServera_data()
    {
        QTest::addColumn<QString>("spremljeni");
        QTest::addColumn<QString>("testirani");
        QTest::newRow("LOCAL") << "LOCAL" << "(local)";
        QTest::newRow("local\\sqlexpress") << "local\\sqlexpress" << "(local)\\sqlexpress";
        QTest::newRow("localhost ostaje") << "localhost" << "localhost";
        // Lower case applies to the whole name, instance included, while localhost itself is not
        // turned into (local).
        QTest::newRow("LocalHost\\x ostaje") << "LocalHost\\x" << "localhost\\x";
        QTest::newRow("(localhost)\\sql") << "(localhost)\\sql" << "localhost\\sql";
        QTest::newRow("(LOCAL) samo malim") << "(LOCAL)" << "(local)";
        QTest::newRow("razmaci i velika slova") << "  Srv01.Firma.HR  " << "srv01.firma.hr";
        QTest::newRow("localserver") << "localserver" << "(local)server";
    }
    // A working stored pair: two tests, no dialog, the names as rewritten.
    void prepisiImenaServera()
    {
        QFETCH(QString, spremljeni);
        QFETCH(QString, testirani);
        // The blanks around the database name check that it is trimmed as well; the result below
        // is "dorvel".
        TestBaza::SpremiServerIBazu(spremljeni, "  dorvel ");
        SkriptiraniDijalozi dijalozi;
        Pokušaji pokušaji;
        // The fixed answer lets made-up server names pass, so only the rewriting is tested.
        pokušaji.odgovor = true;
        QVERIFY(OpćeProcedure::UspostaviVezuSaServerom());
        QCOMPARE(DefVarijabli::ImeServera, testirani);
        QCOMPARE(DefVarijabli::ImeBaze, QStringLiteral("dorvel"));
        // Both attempts already use the rewritten name, so the rewrite comes before the first
        // test.
        QCOMPARE(pokušaji.Serveri(), QStringList({testirani, testirani}));
        QCOMPARE(DefVarijabli::ConString, pokušaji.nizovi.last());
    }

    void radniSpremljeniPar_data() { TestBaza::DodajPogone(); }
    void radniSpremljeniPar()
    {
        NOVA_BAZA(conn);
        const auto [server, baza] = ParIz(conn);
        TestBaza::SpremiServerIBazu(server, baza);
        SkriptiraniDijalozi dijalozi;
        Pokušaji pokušaji;
        QVERIFY(OpćeProcedure::UspostaviVezuSaServerom());
        QCOMPARE(pokušaji.nizovi.size(), 2);
        // A pair read at start has its server name lowered, while the database name keeps its
        // case.
        QCOMPARE(DefVarijabli::ImeServera, server.toLower());
        QCOMPARE(DefVarijabli::ImeBaze, baza);
        QCOMPARE(DefVarijabli::ConString, DefVarijabli::SastaviConnString(server.toLower(), baza));
    }

    // First start: the dialog comes before any attempt; it stores a working pair.
    void prviStart_data() { TestBaza::DodajPogone(); }
    void prviStart()
    {
        NOVA_BAZA(conn);
        const auto [server, baza] = ParIz(conn);
        SkriptiraniDijalozi dijalozi;
        Pokušaji pokušaji;
        // Stays -1 if the dialog never opens, which keeps that case apart from a dialog opened
        // after 0 attempts.
        int pokušajaPrijeDijaloga = -1;
        bool pravi = false;
        // The names are copied by init-capture because structured bindings cannot be captured
        // directly before C++20. The function plays the user: it stores the pair, then closes the
        // dialog as accepted.
        dijalozi.Dodaj([&, server = server, baza = baza](QDialog &d) {
            pravi = dynamic_cast<frmUnosServeraIBaze *>(&d) != nullptr;
            pokušajaPrijeDijaloga = int(pokušaji.nizovi.size());
            TestBaza::SpremiServerIBazu(server, baza);
            return int(QDialog::Accepted);
        });
        QVERIFY(OpćeProcedure::UspostaviVezuSaServerom());
        QVERIFY(pravi);
        QCOMPARE(pokušajaPrijeDijaloga, 0);
        QCOMPARE(pokušaji.nizovi.size(), 2);
        // Compared without toLower, unlike in radniSpremljeniPar: after the dialog the stored name
        // is taken as it stands.
        QCOMPARE(DefVarijabli::ImeServera, server);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // A broken pair: a test, the dialog, one more test.
    void pokvareniPar_data() { TestBaza::DodajPogone(); }
    void pokvareniPar()
    {
        NOVA_BAZA(conn);
        const auto [server, baza] = ParIz(conn);
        // The server is right and only the database is missing, so the first attempt fails and
        // brings up the dialog.
        TestBaza::SpremiServerIBazu(server, "nema_te_baze");
        SkriptiraniDijalozi dijalozi;
        Pokušaji pokušaji;
        int pokušajaPrijeDijaloga = -1;
        dijalozi.Dodaj([&, server = server, baza = baza](QDialog &) {
            pokušajaPrijeDijaloga = int(pokušaji.nizovi.size());
            TestBaza::SpremiServerIBazu(server, baza);
            return int(QDialog::Accepted);
        });
        QVERIFY(OpćeProcedure::UspostaviVezuSaServerom());
        // One attempt before the dialog and two in total leave exactly one after it.
        QCOMPARE(pokušajaPrijeDijaloga, 1);
        QCOMPARE(pokušaji.nizovi.size(), 2);
        QCOMPARE(DefVarijabli::ImeBaze, baza);
        QVERIFY(!DefVarijabli::ConString.isEmpty());
    }

    // The dialog closed through its frame stores nothing: the stored pair is read again as it
    // stands (no trimming, no rewrite) and tested once more.
    void dijalogZatvorenOkvirom()
    {
        // The trailing blank and the capitals tell the two readings apart: the first gives
        // "(local)", the second keeps "LOCAL ".
        TestBaza::SpremiServerIBazu("LOCAL ", "dorvel");
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &) { return int(QDialog::Rejected); });
        Pokušaji pokušaji;
        pokušaji.odgovor = false;
        // "LOCAL " as stored names a server, which wants the password nobody configured.
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        QVERIFY(!OpćeProcedure::UspostaviVezuSaServerom());
        QVERIFY(poruke.Tekstovi().first().startsWith("Lozinka za prijavu na SQL server nije postavljena"));
        // The second entry has no blank because Serveri parses it from the string; ImeServera
        // below shows the blank was kept.
        QCOMPARE(pokušaji.Serveri(), QStringList({"(local)", "LOCAL"}));
        QCOMPARE(DefVarijabli::ImeServera, QStringLiteral("LOCAL "));
        QCOMPARE(DefVarijabli::ConString, QString());
    }

    // The database setting "Nije upisan" also opens the dialog first.
    void bazaNijeUpisana()
    {
        TestBaza::SpremiServerIBazu("(local)", "Nije upisan");
        SkriptiraniDijalozi dijalozi;
        // Two dialogs are scripted: one for the missing database name, and one for the failed test
        // that follows. Both are closed without storing anything.
        dijalozi.Dodaj([](QDialog &) { return int(QDialog::Rejected); });
        dijalozi.Dodaj([](QDialog &) { return int(QDialog::Rejected); });
        Pokušaji pokušaji;
        pokušaji.odgovor = false;
        QVERIFY(!OpćeProcedure::UspostaviVezuSaServerom());
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(pokušaji.nizovi.size(), 2);
    }
};

// Supplies main and runs the slots of the class. Because Q_OBJECT stands in a .cpp file, the moc
// output has to be included after the class for the program to link.
QTEST_MAIN(TestVeza)
#include "tst_veza.moc"
