#include "core/pokretanje/DefVarijabli.h"
#include "KorisnikSustava.h"
#include "KrajPrograma.h"
#include "MDIMal.h"
#include "ParametriVeze.h"
#include "PostavkeKorisnika.h"
#include "RadSaBazom.h"
#include "StrukturaBaze.h"
#include "Sat.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestPrograma.h"
#include "core/firme/frmPodaciOFirmi.h"
#include "core/prijava/frmPrijava.h"
#include "core/prijava/frmPrviOperater.h"
#include "core/sifarnici/frmSifarnik.h"
#include "rights/frmDefPravaOpciMal.h"
#include "rights/frmMalPostavljanjePravaPrograma.h"
#include "core/veza/frmUnosServeraIBaze.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The stored server and database the start-up reads, and for PostgreSQL the installation's
// password of the database login.
void SpremiServer(const QString &conn)
{
    const auto [server, baza] = TestBaza::ServerIBaza(conn);
    TestBaza::SpremiServerIBazu(server, baza);
    TestBaza::ZadanaLozinkaIz(conn);
}

} // namespace

class TestPokretanje : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        KorisnikSustava::PostaviZaTest(QStringLiteral("blagajna"));
        Sat::Postavi(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    }

    // No stored server: the server dialog comes before anything else, and its cancel ends the
    // program before the main window shows.
    void bezServeraPrekid()
    {
        PostavkeKorisnika::Obriši("Dorvel", "Settings", "MPSQLServera");
        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        QStringList redoslijed;
        dijalozi.Dodaj([&](QDialog &d) {
            redoslijed << d.metaObject()->className();
            static_cast<frmUnosServeraIBaze &>(d).Prekid();
            return int(QDialog::Rejected);
        });
        bool kraj = false;
        try {
            mdi.Učitaj(nullptr);
        } catch (const KrajPrograma::Iznimka &) {
            kraj = true;
        }
        QVERIFY(kraj);
        QCOMPARE(redoslijed, QStringList{"frmUnosServeraIBaze"});
        QVERIFY(!mdi.isVisible());
    }

    // A stored, working database: the login, the firm-data dialog for a firm without a name,
    // the menus, the book year, then the window shows.
    void punoPokretanje_data() { TestBaza::DodajPogone(); }
    void punoPokretanje()
    {
        NOVA_BAZA(conn);
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("BLAGAJNA1"), QStringLiteral("tajna"), QStringLiteral("Ana Anić")));
        SpremiServer(conn);

        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        QStringList redoslijed;
        dijalozi.Dodaj([&](QDialog &d) {
            redoslijed << d.metaObject()->className();
            auto &prijava = static_cast<frmPrijava &>(d);
            prijava.txtOperater->setText(QStringLiteral("blagajna1"));
            prijava.txtLozinka->setText(QStringLiteral("tajna"));
            prijava.Potvrdi();
            return d.result();
        });
        dijalozi.Dodaj([&](QDialog &d) {
            redoslijed << d.metaObject()->className();
            auto &podaci = static_cast<frmPodaciOFirmi &>(d);
            podaci.txtNazivFirme->setText(QStringLiteral("Trgovina Šimić d.o.o."));
            podaci.Spremi();
            return d.result();
        });
        SkriptiranePoruke poruke;
        // Read after the firm data and again at the end of the start: told once.
        poruke.Očekuj(QStringLiteral("Operater BLAGAJNA1 do sada nema definirano nikakvo pravo. Postavite prava!"));
        mdi.Učitaj(nullptr);
        QCOMPARE(poruke.Prikazane().size(), 1);

        QCOMPARE(redoslijed, (QStringList{"frmPrijava", "frmPodaciOFirmi"}));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(mdi.isVisible());
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("BLAGAJNA1"));
        QCOMPARE(mdi.windowTitle(), mdi.Ploča(1)->text() + QStringLiteral(" Firma: Trgovina Šimić d.o.o."));
        QCOMPARE(mdi.Ploča(3)->text(), QStringLiteral("BLAGAJNA1 "));
        QCOMPARE(mdi.Ploča(5)->text(), ParametriVeze::Iz(conn).baza + QLatin1Char(' '));
        QCOMPARE(mdi.Ploča(6)->text(), QStringLiteral("Radna godina: 2026 "));
        QCOMPARE(DefVarijabli::GodinaKnj, qint16(2026));
        // Nobody holds any right yet: the rights and firm-data items are offered to everybody.
        QVERIFY(mdi.Stavka("mnuPostPrava")->isVisible());
        QVERIFY(mdi.Stavka("mnuPodaciOFirmi")->isVisible());
        QVERIFY(!mdi.Stavka("mnuBackupDatabase")->isVisible());

        // "Izlaz" ends the program through the one end routine, the layout saved.
        bool kraj = false;
        try {
            mdi.Izlaz();
        } catch (const KrajPrograma::Iznimka &) {
            kraj = true;
        }
        QVERIFY(kraj);
        QVERIFY(PostavkeKorisnika::Postoji("Orvedal 27", "Settings", "NewRow6"));
        mdi.hide();
    }

    // A stored database newer than the program or half-made is refused at start with its reason,
    // before any login: the server dialog comes next (here its cancel ends the program).
    void odbijenaBazaPriPokretanju_data() { TestBaza::DodajPogoneIKvarove(); }
    void odbijenaBazaPriPokretanju()
    {
        QFETCH(QString, kvar);
        NOVA_BAZA(conn);
        const QString razlog = TestBaza::PokvariStrukturu(conn, kvar);
        SpremiServer(conn);

        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        QStringList redoslijed;
        dijalozi.Dodaj([&](QDialog &d) {
            redoslijed << d.metaObject()->className();
            static_cast<frmUnosServeraIBaze &>(d).Prekid();
            return int(QDialog::Rejected);
        });
        SkriptiranePoruke poruke;
        poruke.Očekuj(razlog);
        QVERIFY_THROWS_EXCEPTION(KrajPrograma::Iznimka, mdi.Učitaj(nullptr));
        QCOMPARE(redoslijed, QStringList{"frmUnosServeraIBaze"});
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(DefVarijabli::ConString.isEmpty());
        QVERIFY(!mdi.isVisible());
    }

    // The server change to such a database keeps the previous one: the dialog refuses it and,
    // closed, leaves the working connection and its firm.
    void promjenaNaOdbijenuBazu_data() { TestBaza::DodajPogoneIKvarove(); }
    void promjenaNaOdbijenuBazu()
    {
        QFETCH(QString, kvar);
        NOVA_BAZA(odbijena);
        const QString razlog = TestBaza::PokvariStrukturu(odbijena, kvar);
        TestBaza::ZadanaLozinkaIz(odbijena);
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("BLAGAJNA1"), QStringLiteral("tajna")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Prva' WHERE BROJPODUZECA = 1")));
        DefVarijabli::ConString = conn;
        DefVarijabli::ImeOperatera = QStringLiteral("BLAGAJNA1");

        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &server = static_cast<frmUnosServeraIBaze &>(d);
            const auto [ime, baza] = TestBaza::ServerIBaza(odbijena);
            server.txtImeServera->setText(ime);
            server.txtBazaPodataka->setText(baza);
            server.Potvrdi();
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        dijalozi.Dodaj([&](QDialog &d) { // no operator key kept: the login asks again
            auto &prijava = static_cast<frmPrijava &>(d);
            prijava.txtOperater->setText(QStringLiteral("BLAGAJNA1"));
            prijava.txtLozinka->setText(QStringLiteral("tajna"));
            prijava.Potvrdi();
            return d.result();
        });
        SkriptiranePoruke poruke;
        poruke.Očekuj(razlog);
        poruke.Očekuj(QStringLiteral("Operater BLAGAJNA1 do sada nema definirano nikakvo pravo. Postavite prava!"));
        mdi.KlikStatusa(4);
        QCOMPARE(DefVarijabli::ConString, conn);
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Prva"));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // A click on the server panel runs the server change: firm 1 again, its data, the refresh,
    // the operator checked against the database (the login when that fails), the structure.
    void promjenaServeraSaStatusa()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("BLAGAJNA1"), QStringLiteral("tajna")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Prva' WHERE BROJPODUZECA = 1")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, NazivFirme) VALUES (2, 'Druga')")));
        DefVarijabli::ConString = conn;
        DefVarijabli::BrojPoduzeća = 2;
        DefVarijabli::ImeOperatera = QStringLiteral("BLAGAJNA1");

        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        QStringList redoslijed;
        dijalozi.Dodaj([&](QDialog &d) { // closed through its frame: nothing stored
            redoslijed << d.metaObject()->className();
            return int(QDialog::Rejected);
        });
        dijalozi.Dodaj([&](QDialog &d) { // no operator key kept: the login asks again
            redoslijed << d.metaObject()->className();
            auto &prijava = static_cast<frmPrijava &>(d);
            prijava.txtOperater->setText(QStringLiteral("BLAGAJNA1"));
            prijava.txtLozinka->setText(QStringLiteral("tajna"));
            prijava.Potvrdi();
            return d.result();
        });
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Operater BLAGAJNA1 do sada nema definirano nikakvo pravo. Postavite prava!"));
        mdi.KlikStatusa(4);
        QCOMPARE(redoslijed, (QStringList{"frmUnosServeraIBaze", "frmPrijava"}));
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Prva"));
        QVERIFY(mdi.windowTitle().endsWith(QStringLiteral(" Firma: Prva")));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // "Postavi" on a database that doesn't exist yet, from the running program: the database is
    // created, its first operator entered before its firm data and before any rights are read,
    // and the menus are those of a first start on it, so the first operator reaches the rights
    // hub and, once granted, a code list.
    void novaBazaIzPrograma_data() { TestBaza::DodajPogone(); }
    void novaBazaIzPrograma()
    {
        NOVA_BAZA(conn);
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("BLAGAJNA1"), QStringLiteral("tajna")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Prva' WHERE BROJPODUZECA = 1")));
        TestBaza::ZadanaLozinkaIz(conn);
        const auto [server, ime] = TestBaza::ServerIBaza(conn);
        const QString nova = ime + QStringLiteral("_Nova");
        DefVarijabli::ConString = conn;
        DefVarijabli::ImeOperatera = QStringLiteral("BLAGAJNA1");

        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        // Each dialog, with the number of messages shown before it, is filled in as it comes.
        QStringList redoslijed;
        const auto korak = [&](QDialog &d) {
            redoslijed << QStringLiteral("%1:%2").arg(d.metaObject()->className()).arg(poruke.Prikazane().size());
            if (auto *veza = dynamic_cast<frmUnosServeraIBaze *>(&d)) {
                veza->txtImeServera->setText(server);
                veza->txtBazaPodataka->setText(nova);
                veza->Potvrdi();
            } else if (auto *prvi = dynamic_cast<frmPrviOperater *>(&d)) {
                prvi->txtIme->setText(QStringLiteral("PRVI"));
                prvi->txtImeIPrezime->setText(QStringLiteral("Ivo Prvić"));
                prvi->txtLozinka->setText(QStringLiteral("nova"));
                prvi->txtPonovljenaLozinka->setText(QStringLiteral("nova"));
                prvi->Potvrdi();
            } else if (auto *podaci = dynamic_cast<frmPodaciOFirmi *>(&d)) {
                podaci->txtNazivFirme->setText(QStringLiteral("Nova trgovina"));
                podaci->Spremi();
            }
            return d.result();
        };
        for (int i = 0; i < 3; ++i)
            dijalozi.Dodaj(korak);
        poruke.Očekuj(QStringLiteral("Baza podataka \"%1\" ne postoji. Želite li je stvoriti?").arg(nova), Poruke::Odgovor::Da);
        poruke.Unesi(QString());
        poruke.Očekuj(QStringLiteral("Operater PRVI do sada nema definirano nikakvo pravo. Postavite prava!"));
        mdi.Stavka(QStringLiteral("mnuUnosSQLservera"))->trigger();

        for (const char *stavka : {"mnuPostPrava", "mnuPodaciOFirmi"}) {
            QVERIFY2(mdi.Stavka(QString::fromUtf8(stavka))->isVisible(), stavka);
            QVERIFY2(mdi.Stavka(QString::fromUtf8(stavka))->isEnabled(), stavka);
        }
        QCOMPARE(redoslijed, (QStringList{"frmUnosServeraIBaze:0", "frmPrviOperater:1", "frmPodaciOFirmi:1"}));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(ParametriVeze::Iz(DefVarijabli::ConString).baza, nova);
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("PRVI"));
        QVERIFY(mdi.windowTitle().endsWith(QStringLiteral(" Firma: Nova trgovina")));

        // The first operator grants himself the partners' list, which then opens.
        QString naslov;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &hub = dynamic_cast<frmMalPostavljanjePravaPrograma &>(d);
            if (hub.KljučOperatera() == QLatin1String("PRVI"))
                hub.PravaZaPodručje(3);
            return int(QDialog::Rejected);
        });
        dijalozi.Dodaj([&](QDialog &d) {
            auto &prava = dynamic_cast<frmDefPravaOpćiMal &>(d);
            prava.chkImaPravoPristupa->setChecked(true);
            prava.cdmSpremi->click();
            return prava.result();
        });
        dijalozi.Dodaj([&](QDialog &d) {
            auto &lista = dynamic_cast<frmŠifarnik &>(d);
            naslov = lista.windowTitle();
            lista.Izlaz();
            return lista.result();
        });
        mdi.Stavka(QStringLiteral("mnuPostPrava"))->trigger();
        mdi.Stavka(QStringLiteral("mnuKomitenti"))->trigger();
        QCOMPARE(naslov, QStringLiteral("Komitenti"));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().size(), 2);
    }

    // A server change whose test fails, then closed through the frame: the program keeps the
    // connection it had (its server on the status bar, its firm read), with no message about a
    // missing connection.
    void neuspjelaPromjenaServeraZadrzavaVezu()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("BLAGAJNA1"), QStringLiteral("tajna")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Prva' WHERE BROJPODUZECA = 1")));
        TestBaza::SpremiServerIBazu(QStringLiteral("(local)"), ParametriVeze::Iz(conn).baza);
        DefVarijabli::ConString = conn;
        DefVarijabli::ImeServera = QStringLiteral("(local)");
        DefVarijabli::ImeBaze = ParametriVeze::Iz(conn).baza;
        DefVarijabli::ImeOperatera = QStringLiteral("BLAGAJNA1");

        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        for (int i = 0; i < 4; ++i)
            poruke.Odgovori();
        dijalozi.Dodaj([&](QDialog &d) {
            auto &server = static_cast<frmUnosServeraIBaze &>(d);
            server.txtImeServera->setText(QStringLiteral("127.0.0.1:1"));
            server.txtBazaPodataka->setText(QStringLiteral("druga"));
            server.Potvrdi();
            server.reject();
            return d.result();
        });
        dijalozi.Dodaj([&](QDialog &d) {
            auto &prijava = static_cast<frmPrijava &>(d);
            prijava.txtOperater->setText(QStringLiteral("BLAGAJNA1"));
            prijava.txtLozinka->setText(QStringLiteral("tajna"));
            prijava.Potvrdi();
            return d.result();
        });
        mdi.KlikStatusa(4);
        QVERIFY(poruke.Tekstovi().join('\n').contains(QStringLiteral("Nije moguće uspostaviti vezu sa serverom : 127.0.0.1:1")));
        QVERIFY2(!poruke.Tekstovi().join('\n').contains(QStringLiteral("ConString")), qPrintable(poruke.Tekstovi().join('\n')));
        QCOMPARE(DefVarijabli::ConString, conn);
        QCOMPARE(mdi.Ploča(4)->text(), QStringLiteral("(local) "));
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Prva"));
        QCOMPARE(dijalozi.Preostalo(), 0);
    }
};

QTEST_MAIN(TestPokretanje)
#include "tst_pokretanje.moc"
