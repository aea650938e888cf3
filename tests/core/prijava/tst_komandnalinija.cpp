/*
 * Checks signing in from the command line, from splitting the text to the operator found in the
 * database. A sign-in takes its parts in a fixed order: server, database, name, password, the
 * password's check value and the name's check value. The check values depend on divisors kept in
 * the settings, so these are stored before the first test. The outcome is read from the static
 * fields of DefVarijabli and from the LINFO rows, which show whether the purge ran even when the
 * sign-in was refused.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "ParametriVeze.h"
#include "PostavkeKorisnika.h"
#include "core/prijava/PrijavaIzKomandneLinije.h"
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestPrograma.h"
#include "core/prijava/cPrijava.h"
#include "core/veza/modTBRegistry.h"

#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>

class TestKomandnaLinija : public TestPrograma {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This slot hides the one of the base class, so the common setup has to be called here.
        TestPrograma::initTestCase();
        const QString grupa = QStringLiteral("KomandnaLinija");
        // A remainder by 97 or 89 stays below 100, so in three digits it starts with a zero. The
        // row without leading zeros depends on that.
        QVERIFY(SistemskePostavke::Spremi(grupa, QStringLiteral("DjeliteljLozinke"), QStringLiteral("97")));
        QVERIFY(SistemskePostavke::Spremi(grupa, QStringLiteral("DjeliteljOperatera"), QStringLiteral("89")));
        QVERIFY(SistemskePostavke::Spremi(QStringLiteral("Kodiranje"), QStringLiteral("KljucLozinkeBaze"), QStringLiteral("Ključ9zn.")));
        // The database login of the PostgreSQL rows is the test server's.
        if (TestBaza::PostgresDostupan())
            QVERIFY(modTBRegistry::SpremiSaLozinku(qEnvironmentVariable("ORVEDAL_TEST_PG_PASSWORD")));
        // Any purge leaves one LINFO row, so a test sees whether it ran.
        QVERIFY(PostavkeKorisnika::Spremi(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("BrZapLinfo"), QStringLiteral("0")));
    }

    void rastavljanje_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("najviše");
        QTest::addColumn<QStringList>("dijelovi");
        // The quotation marks hold the blank together and stay in the part; removing them is left
        // to the sign-in.
        QTest::newRow("navodnici u sredini") << "srv \"moja baza\" ana" << 6 << QStringList{"srv", "\"moja baza\"", "ana"};
        QTest::newRow("navodnici unutar riječi") << "ab\"c d\"ef" << 6 << QStringList{"ab\"c d\"ef"};
        // Parts over the limit are dropped, not joined to the last one.
        QTest::newRow("najviše dva") << "a b c" << 2 << QStringList{"a", "b"};
        QTest::newRow("tabovi i razmaci") << "  a\t\tb  " << 10 << QStringList{"a", "b"};
        // Without a closing mark the part runs to the end of the text, tab included.
        QTest::newRow("otvoreni navodnik") << "a \"b c\td" << 6 << QStringList{"a", "\"b c\td"};
        QTest::newRow("prazno") << "" << 6 << QStringList{};
    }
    void rastavljanje()
    {
        QFETCH(QString, tekst);
        QFETCH(int, najviše);
        QFETCH(QStringList, dijelovi);
        QCOMPARE(DefVarijabli::RastaviKomandnuLiniju(tekst, najviše), dijelovi);
    }

    void kontrolniBroj_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("djelitelj");
        QTest::addColumn<int>("znamenki");
        QTest::addColumn<QString>("rezultat");
        QTest::newRow("vodeće nule") << "A" << 60 << 3 << "005";     // 65 mod 60
        // Counted blanks would give 65 + 4 * 32 = 193, and 193 mod 60 is "013".
        QTest::newRow("razmaci se ne broje") << "  A  " << 60 << 3 << "005";
        // The letter counts by its Windows-1250 byte: 200 - 2 * 97 = 6. Its Unicode value, 268,
        // would give "074".
        QTest::newRow("hrvatsko slovo") << "Č" << 97 << 3 << "006";  // 0xC8 = 200
        // The codes are summed, 122 + 122, and a remainder longer than the asked width keeps its
        // last digits.
        QTest::newRow("zadnje znamenke") << "zz" << 1000 << 2 << "44"; // 244
        QTest::newRow("djeljivo") << "a" << 97 << 3 << "000";
    }
    void kontrolniBroj()
    {
        QFETCH(QString, tekst);
        QFETCH(int, djelitelj);
        QFETCH(int, znamenki);
        QFETCH(QString, rezultat);
        QCOMPARE(DefVarijabli::IzračunajChk(tekst, qint16(djelitelj), qint16(znamenki)), rezultat);
    }

    void djeljenjeSaNulom()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Parametar dijeljena sa nulom u IzračunajChk"));
        // The empty text differs from "000", the result of a division without remainder.
        QCOMPARE(DefVarijabli::IzračunajChk(QStringLiteral("x"), 0, 3), QString());
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
    }

    // The command-line cases; "%S"/"%B" stand for the server and database of the row's engine,
    // "%CL"/"%CO" for the right check values of the password and the name.
    void prijava_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QStringList>("argumenti");
        QTest::addColumn<bool>("uspjeh");
        // Purging is apart from success: a refused name or password still leaves the log purged,
        // while too few arguments or a missing database leave it as it was.
        QTest::addColumn<bool>("čišćeno");
        QTest::addColumn<QString>("operater");
        const QStringList ispravni = {"%S", "%B", "Ana Anić", "tajna", "%CL", "%CO"};
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QString p = QString::fromLatin1(pogon);
            QTest::addRow("%s bez argumenata", pogon) << p << QStringList{} << false << false << "";
            QTest::addRow("%s samo server i baza", pogon) << p << QStringList{"%S", "%B"} << false << false << "";
            QTest::addRow("%s ispravno", pogon) << p << ispravni << true << true << "Ana Anić";
            QTest::addRow("%s sedmi se zanemaruje", pogon) << p << (ispravni + QStringList{"višak"}) << true << true << "Ana Anić";
            QTest::addRow("%s ime u navodnicima", pogon)
                << p << QStringList{"%S", "%B", "\"Ana Anić\"", "tajna", "%CL", "%CO"} << true << true << "Ana Anić";
            // Unlike the name, the password keeps its quotation marks; Ivo's is stored with them.
            QTest::addRow("%s lozinka u navodnicima", pogon)
                << p << QStringList{"%S", "%B", "Ivo", "\"taj na\"", "%CL", "%CO"} << true << true << "Ivo";
            // The check value fits, since blanks do not count, but no operator has a name with
            // outer blanks.
            QTest::addRow("%s razmaci unutar navodnika", pogon)
                << p << QStringList{"%S", "%B", "\" Ana Anić \"", "tajna", "%CL", "%CO"} << false << true << "";
            // Check values are compared as text, so "6" does not pass for "006".
            QTest::addRow("%s bez vodećih nula", pogon)
                << p << QStringList{"%S", "%B", "Ivo", "\"taj na\"", "%CL-", "%CO"} << false << true << "";
            // The check value is made from the wrong password and fits it, so the refusal comes
            // from comparing with the stored one.
            QTest::addRow("%s kriva lozinka", pogon) << p << QStringList{"%S", "%B", "Ana Anić", "kriva", "%CL", "%CO"} << false << true << "";
            QTest::addRow("%s nema baze", pogon) << p << QStringList{"%S", "nema_je", "Ana Anić", "tajna", "%CL", "%CO"} << false << false << "";
        }
    }
    void prijava()
    {
        QFETCH(QStringList, argumenti);
        QFETCH(bool, uspjeh);
        QFETCH(bool, čišćeno);
        QFETCH(QString, operater);
        NOVA_BAZA(conn);
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("Ana Anić"), QStringLiteral("tajna")));
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("Ivo"), QStringLiteral("\"taj na\"")));
        // Three rows keep the outcomes apart: 1 is left after a purge, 3 without one.
        for (int i = 0; i < 3; ++i)
            QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO LINFO (t) VALUES (?)"), {QByteArray("P")}));

        // Server and database as a launching program names them for the row's engine.
        const auto [server, baza] = TestBaza::ServerIBaza(conn);
        QStringList dijelovi;
        for (const QString &a : std::as_const(argumenti)) {
            // The name's check value is made without the quotation marks, the password's with
            // them. The size checks serve the rows with fewer arguments.
            QString ime = argumenti.size() > 2 ? QString(argumenti[2]).remove('"') : QString();
            const QString lozinka = argumenti.size() > 3 ? argumenti[3] : QString();
            if (a == u"%S")
                dijelovi << server;
            else if (a == u"%B")
                dijelovi << baza;
            else if (a == u"%CL")
                dijelovi << DefVarijabli::KontrolniBrojLozinke(lozinka);
            else if (a == u"%CL-")
                dijelovi << QString::number(DefVarijabli::KontrolniBrojLozinke(lozinka).toInt());
            else if (a == u"%CO")
                dijelovi << DefVarijabli::KontrolniBrojOperatera(ime);
            else
                dijelovi << a;
        }
        // If this check value had no leading zero, dropping zeros would change nothing and the row
        // would prove nothing.
        if (QTest::currentDataTag() == QByteArrayLiteral("sqlite bez vodećih nula")
            || QTest::currentDataTag() == QByteArrayLiteral("postgresql bez vodećih nula"))
            QVERIFY(DefVarijabli::KontrolniBrojLozinke(QStringLiteral("\"taj na\"")).startsWith('0'));

        // These fields are static and keep the values of the previous row; a refused sign-in must
        // be seen to leave the names empty.
        DefVarijabli::ImeOperatera.clear();
        DefVarijabli::ImeServera.clear();
        DefVarijabli::ImeBaze.clear();
        DefVarijabli::ConString.clear();
        SkriptiranePoruke poruke; // nothing may be shown
        QCOMPARE(DefVarijabli::PrijavaIzKomandneLinije(dijelovi), uspjeh);
        QCOMPARE(DefVarijabli::ImeOperatera, operater);
        QCOMPARE(DefVarijabli::ImeServera, uspjeh ? server : QString());
        QCOMPARE(DefVarijabli::ImeBaze, uspjeh ? baza : QString());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), čišćeno ? 1L : 3L);
        // This holds for refused sign-ins too, even with just a server and a database given. The
        // row with a missing database is passed over, as its name differs.
        if (dijelovi.size() >= 2 && dijelovi[1] == baza)
            QVERIFY(!DefVarijabli::ConString.isEmpty()); // the tested connection stays
    }

    // Blanks inside the quotes leave the name's check value as it was.
    void razmaciNeMijenjajuKontrolniBroj()
    {
        QCOMPARE(DefVarijabli::KontrolniBrojOperatera(QStringLiteral(" Ana Anić ")), DefVarijabli::KontrolniBrojOperatera(QStringLiteral("Ana Anić")));
        // Two empty results would also be equal, so the comparison above needs this.
        QVERIFY(!DefVarijabli::KontrolniBrojOperatera(QStringLiteral("Ana Anić")).isEmpty());
    }

    // A password given as "-" comes from standard input, not from the command line.
    void lozinkaSaUlaza()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("Ana"), QStringLiteral("s ulaza")));
        QTemporaryFile ulaz;
        QVERIFY(ulaz.open());
        ulaz.write("s ulaza\n");
        // Closing writes the text out before it is read again; the file itself stays until the
        // object goes out of scope.
        ulaz.close();
        // The redirection lasts for the rest of the process, so a later test reading standard
        // input would get this file.
        QVERIFY(std::freopen(QFile::encodeName(ulaz.fileName()).constData(), "r", stdin));
        // The check value belongs to the password read from the input, without its line end, and
        // not to the "-".
        const QStringList dijelovi = {QStringLiteral("(local)"), ParametriVeze::Iz(conn).baza, QStringLiteral("Ana"), QStringLiteral("-"),
                                      DefVarijabli::KontrolniBrojLozinke(QStringLiteral("s ulaza")),
                                      DefVarijabli::KontrolniBrojOperatera(QStringLiteral("Ana"))};
        QVERIFY(DefVarijabli::PrijavaIzKomandneLinije(dijelovi));
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("Ana"));
    }
};

QTEST_MAIN(TestKomandnaLinija)
#include "tst_komandnalinija.moc"
