#include "core/pokretanje/DefVarijabli.h"
#include "core/veza/DefVarijabliVeza.h"
#include "KrajPrograma.h"
#include "core/veza/LozinkaUlogeBaze.h"
#include "ParametriVeze.h"
#include "PostavkeKorisnika.h"
#include "RadSaBazom.h"
#include "core/veza/ServisnaLozinka.h"
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "StrukturaBaze.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "Twips.h"
#include "core/veza/ZapamceniServeri.h"
#include "core/veza/frmUnosLozinkeZaOvjeru.h"
#include "core/veza/frmUnosServeraIBaze.h"
#include "core/veza/frmPrikaciOtkaci.h"
#include "ModalniPrikaz.h"
#include "core/veza/modTBRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QFile>
#include <QtTest>

namespace {

const QString Dorvel = QStringLiteral("Dorvel");
const QString Settings = QStringLiteral("Settings");
const QString Naslov = QStringLiteral("Unos imena servera i baze podataka");

QString Postavka(const QString &ime)
{
    return PostavkeKorisnika::Pročitaj(Dorvel, Settings, ime);
}

void Postavi(const QString &ime, const QString &vrijednost)
{
    PostavkeKorisnika::Spremi(Dorvel, Settings, ime, vrijednost);
}

void ObrišiPostavke()
{
    for (const QString &ime : PostavkeKorisnika::Imena(Dorvel, Settings))
        PostavkeKorisnika::Obriši(Dorvel, Settings, ime);
    for (const QString &ime : PostavkeKorisnika::Imena(Naslov, Settings))
        PostavkeKorisnika::Obriši(Naslov, Settings, ime);
}

void ZapamtiPar(int n, const QString &server, const QString &baza, const QString &opis)
{
    Postavi(QStringLiteral("PrijServer%1").arg(n), server);
    Postavi(QStringLiteral("PrijBaza%1").arg(n), baza);
    Postavi(QStringLiteral("PrijOpis%1").arg(n), opis);
}

QStringList Par(int n)
{
    return {Postavka(QStringLiteral("PrijServer%1").arg(n)), Postavka(QStringLiteral("PrijBaza%1").arg(n)),
            Postavka(QStringLiteral("PrijOpis%1").arg(n))};
}

// The password prompt answers with the text.
ModalniPrikaz::ObrađivačDijaloga Upiši(const QString &lozinka, QStringList *pitanja = nullptr)
{
    return [=](QDialog &d) {
        auto &prompt = dynamic_cast<frmUnosLozinkeZaOvjeru &>(d);
        if (pitanja)
            pitanja->append(prompt.windowTitle());
        if (lozinka.isNull()) {
            prompt.Odustani();
        } else {
            prompt.txtLozinka->setText(lozinka);
            prompt.Potvrdi();
        }
        return prompt.result();
    };
}

// Connection attempts answered without a server.
struct LažnaVeza {
    QStringList nizovi;
    explicit LažnaVeza(bool odgovor)
    {
        DefVarijabli::PostaviProvjeruVeze([this, odgovor](const QString &conn) {
            nizovi.append(conn);
            return odgovor;
        });
    }
    ~LažnaVeza() { DefVarijabli::PostaviProvjeruVeze(nullptr); }
};

QString NeuspjehVeze(const QString &server, const QString &baza, const QString &razlog = QString())
{
    return QStringLiteral("Nije moguće uspostaviti vezu sa serverom : %1 i bazom podataka : %2 !\r\n"
                          "Provjerite unos imena servera,da li je pokrenut SQL server i dr....")
               .arg(server, baza)
           + (razlog.isEmpty() ? QString() : QStringLiteral("\r\n\r\nRazlog: ") + razlog);
}

const QString NemaLozinkeZaPrijavu = QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja.");

} // namespace

class TestUnosServeraIBaze : public TestPrograma {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestPrograma::initTestCase();
        QVERIFY(SistemskePostavke::Spremi(QStringLiteral("Kodiranje"), QStringLiteral("KljucLozinkeBaze"), QStringLiteral("Ključ9zn.")));
        QVERIFY(SistemskePostavke::Spremi(QStringLiteral("Kodiranje"), QStringLiteral("KljucOperatera"), QStringLiteral("Ključ18znakova-abc")));
    }
    void init()
    {
        ObrišiPostavke();
    }

    void kontrole()
    {
        frmUnosServeraIBaze d;
        QCOMPARE(d.windowTitle(), Naslov);
        QCOMPARE(d.cmdOk->text(), QStringLiteral("&Postavi"));
        QCOMPARE(d.cmdPrekid->text(), QStringLiteral("Pre&kid - izlaz iz programa"));
        QCOMPARE(d.Label6->text(), QStringLiteral("Za ime servera preporuka je koristiti IP adresu. Za lokalni server umjesto . ili "
                                                  "localhost ili (local) preporuka je koristiti lokalnu adresu 127.0.0.1"));
        QCOMPARE(d.ListView->headerItem()->text(1), QStringLiteral("Imeservera"));
        QCOMPARE(d.mnuVratiIzSingleUser->text(), QStringLiteral("Povrat baze iz single_user moda"));
        QCOMPARE(d.mnuPostLoz->text(), QStringLiteral("Post.loz."));
        QCOMPARE(d.mnuUnosSaLoz->text(), QStringLiteral("Unos sa lozinke"));
        // A server of blanks keeps the confirm button disabled.
        d.txtImeServera->setText(QStringLiteral("   "));
        QVERIFY(!d.cmdOk->isEnabled());
        d.txtImeServera->setText(QStringLiteral(" x "));
        QVERIFY(d.cmdOk->isEnabled());
    }

    // First use proposes the embedded engine; a stored "Nije upisan" is shown and tried as such,
    // the failure told with its reason. Closed after the failed test, the window leaves the
    // program the connection it had.
    void prviPutINijeUpisan()
    {
        {
            frmUnosServeraIBaze d;
            QCOMPARE(d.txtImeServera->text(), QStringLiteral("(local)"));
            QCOMPARE(d.txtBazaPodataka->text(), QStringLiteral("dorvel"));
        }
        Postavi(QStringLiteral("MPSQLServera"), QStringLiteral("Nije upisan"));
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("x"))); // a server needs one
        DefVarijabli::ConString = QStringLiteral("prije");
        DefVarijabli::ImeServera = QStringLiteral("stari");
        DefVarijabli::ImeBaze = QStringLiteral("stara");
        frmUnosServeraIBaze d;
        QCOMPARE(d.txtImeServera->text(), QStringLiteral("nije upisan"));
        QCOMPARE(d.txtBazaPodataka->text(), QStringLiteral("dorvel"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(NeuspjehVeze(QStringLiteral("nije upisan"), QStringLiteral("dorvel"),
                                   QStringLiteral("Računalo \"nije upisan\" nije pronađeno. Provjerite ime ili IP adresu servera.")));
        d.Potvrdi();
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Greška);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(DefVarijabli::ConString.isEmpty());
        QCOMPARE(Postavka(QStringLiteral("MPSQLServera")), QStringLiteral("Nije upisan"));
        d.reject();
        QCOMPARE(DefVarijabli::ConString, QStringLiteral("prije"));
        QCOMPARE(DefVarijabli::ImeServera, QStringLiteral("stari"));
        QCOMPARE(DefVarijabli::ImeBaze, QStringLiteral("stara"));
        QVERIFY(modTBRegistry::SpremiSaLozinku(QString()));
    }

    // An embedded database that does not exist is created, with its structure, only after Yes;
    // the tested pair is stored and remembered, and remembered only once in any letter case.
    void novaUgradjenaBaza()
    {
        const QString conn = TestBaza::UgrađenaBaza(QStringLiteral("Nova_Baza"));
        SkriptiranePoruke poruke;
        {
            frmUnosServeraIBaze d;
            d.txtImeServera->setText(QStringLiteral("(LOCAL)"));
            d.txtBazaPodataka->setText(QStringLiteral(" Nova_Baza "));
            poruke.Očekuj(QStringLiteral("Baza podataka \"Nova_Baza\" ne postoji. Želite li je stvoriti?"), Poruke::Odgovor::Ne);
            d.Potvrdi();
            QVERIFY(!StrukturaBaze::PostojiBaza(conn));
            QCOMPARE(d.result(), int(QDialog::Rejected));

            poruke.Očekuj(QStringLiteral("Baza podataka \"Nova_Baza\" ne postoji. Želite li je stvoriti?"), Poruke::Odgovor::Da);
            poruke.Unesi(QStringLiteral("  Lokalna baza  "));
            d.Potvrdi();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(poruke.Upiti(), QStringList{QStringLiteral("Opis servera/baze:")});
        }
        QVERIFY(StrukturaBaze::PostojiBaza(conn));
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("SELECT COUNT(*) FROM OPERATERI")));
        QCOMPARE(ParametriVeze::Iz(DefVarijabli::ConString).datoteka, ParametriVeze::Iz(conn).datoteka);
        QCOMPARE(DefVarijabli::ImeServera, QStringLiteral("(local)"));
        QCOMPARE(Postavka(QStringLiteral("MPSQLServera")), QStringLiteral("(local)"));
        QCOMPARE(Postavka(QStringLiteral("MPSQLBaze")), QStringLiteral("Nova_Baza"));
        QCOMPARE(Par(0), (QStringList{"(LOCAL)", "Nova_Baza", "Lokalna baza"}));
        QCOMPARE(Postavka(QStringLiteral("VelImSerPrij")), QStringLiteral("2000"));

        // Picked from the list and confirmed again: nothing asked, nothing added; a pair known in
        // other letters is not remembered again either.
        frmUnosServeraIBaze d;
        QCOMPARE(d.ListView->topLevelItemCount(), 1);
        d.ListView->setCurrentItem(d.ListView->topLevelItem(0));
        d.OdaberiIzListe();
        QCOMPARE(d.txtImeServera->text(), QStringLiteral("(LOCAL)"));
        QCOMPARE(d.txtBazaPodataka->text(), QStringLiteral("Nova_Baza"));
        d.Potvrdi();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        Postavi(QStringLiteral("PrijBaza0"), QStringLiteral("NOVA_BAZA"));
        d.Potvrdi();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(Par(1), (QStringList{"", "", ""}));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // A database missing on either engine is offered and, after Yes, created with the full
    // structure; an empty one gets the structure at the connection, without a message.
    void novaIPraznaBaza_data() { TestBaza::DodajPogone(); }
    void novaIPraznaBaza()
    {
        NOVA_BAZA_S(prazna, false);
        TestBaza::ZadanaLozinkaIz(prazna);
        const auto [server, ime] = TestBaza::ServerIBaza(prazna);
        const QString nova = ime + QStringLiteral("_Nova");
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Baza podataka \"%1\" ne postoji. Želite li je stvoriti?").arg(nova), Poruke::Odgovor::Da);
        poruke.Unesi(QString());
        poruke.Unesi(QString());
        for (const QString &baza : {nova, ime}) {
            frmUnosServeraIBaze d;
            d.txtImeServera->setText(server);
            d.txtBazaPodataka->setText(baza);
            d.Potvrdi();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(ParametriVeze::Iz(DefVarijabli::ConString).baza, baza);
            QCOMPARE(TestBaza::Broj(DefVarijabli::ConString, QStringLiteral("SELECT COUNT(*) FROM CONFIG")), 1L);
        }
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().size(), 1);
    }

    // A database newer than the program or half-made is refused with its reason: nothing is
    // stored and the previous connection stays.
    void odbijenaBaza_data() { TestBaza::DodajPogoneIKvarove(); }
    void odbijenaBaza()
    {
        QFETCH(QString, kvar);
        NOVA_BAZA(conn);
        TestBaza::ZadanaLozinkaIz(conn);
        const QString razlog = TestBaza::PokvariStrukturu(conn, kvar);
        DefVarijabli::ConString = QStringLiteral("prethodna");
        const auto [server, baza] = TestBaza::ServerIBaza(conn);
        SkriptiranePoruke poruke;
        poruke.Očekuj(razlog);
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(server);
        d.txtBazaPodataka->setText(baza);
        d.Potvrdi();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(poruke.Prikazane().size(), 1);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(DefVarijabli::ConString, QStringLiteral("prethodna"));
        QCOMPARE(Postavka(QStringLiteral("MPSQLServera")), QString());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM DBVERZIJA WHERE Verzija = 999")), kvar == "novija" ? 1L : 0L);
    }

    // A full list of 201 pairs leaves the new pair unremembered; the connection is stored.
    void punaLista()
    {
        for (int n = 0; n <= 200; ++n)
            ZapamtiPar(n, QStringLiteral("S%1").arg(n), QStringLiteral("B"), QString());
        LažnaVeza veza(true);
        SkriptiranePoruke poruke;
        frmUnosServeraIBaze d;
        QCOMPARE(d.ListView->topLevelItemCount(), 201);
        d.txtImeServera->setText(QStringLiteral("10.0.0.9"));
        d.txtBazaPodataka->setText(QStringLiteral("nova"));
        d.Potvrdi();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(Postavka(QStringLiteral("MPSQLServera")), QStringLiteral("10.0.0.9"));
        QCOMPARE(Par(200), (QStringList{"S200", "B", ""}));
        QVERIFY(poruke.Prikazane().isEmpty());
    }

    // The remembered pairs without the window: a known pair is found whatever its letters, the
    // first empty position ends the list, a replacement leaves nothing behind; the stored pair
    // reads "local" as the embedded engine.
    void zapamceniServeri()
    {
        ZapamtiPar(0, QStringLiteral("SRV-A"), QStringLiteral("Baza"), QStringLiteral("Aha"));
        ZapamtiPar(1, QStringLiteral("SRV-B"), QStringLiteral("BB"), QString());
        ZapamtiPar(3, QStringLiteral("SRV-D"), QStringLiteral("BD"), QString()); // after a gap: not listed
        QCOMPARE(ZapamćeniServeri::Pročitaj().size(), 2);
        QCOMPARE(ZapamćeniServeri::Pročitaj().first().opis, QStringLiteral("Aha"));
        QCOMPARE(ZapamćeniServeri::SlobodnoMjesto(QStringLiteral("srv-a"), QStringLiteral("BAZA")), std::nullopt);
        QCOMPARE(ZapamćeniServeri::SlobodnoMjesto(QStringLiteral("srv-a"), QStringLiteral("druga")), std::optional<int>(2));
        ZapamćeniServeri::Zamijeni({{QString(), QStringLiteral("SRV-B"), QStringLiteral("BB")}});
        QCOMPARE(Par(0), (QStringList{"SRV-B", "BB", ""}));
        QCOMPARE(Par(1), (QStringList{"", "", ""}));
        QCOMPARE(Par(3), (QStringList{"", "", ""}));

        QCOMPARE(ZapamćeniServeri::PročitajOdabrani().server, QStringLiteral("(local)"));
        QVERIFY(ZapamćeniServeri::SpremiOdabrani(QStringLiteral("LOCAL"), QStringLiteral("Dorvel2")));
        QCOMPARE(ZapamćeniServeri::PročitajOdabrani().server, QStringLiteral("(local)"));
        QCOMPARE(ZapamćeniServeri::PročitajOdabrani().baza, QStringLiteral("Dorvel2"));
    }

    // The names of a local server and their rewrite to the address on Yes; "." stored as the
    // Part says. "(local)" is the embedded engine and is not offered for the rewrite.
    void lokalniServer_data()
    {
        QTest::addColumn<QString>("upisano");
        QTest::addColumn<bool>("da");
        QTest::addColumn<QString>("pitaniServer");
        QTest::addColumn<QString>("spremljeno");
        QTest::newRow("tocka da") << "." << true << "." << "127.0.0.1";
        QTest::newRow("tocka ne") << "." << false << "." << ".";
        QTest::newRow("instanca da") << ".\\SQLEXPRESS" << true << ".\\sqlexpress" << "127.0.0.1\\sqlexpress";
        QTest::newRow("localhost da") << "LocalHost" << true << "localhost" << "127.0.0.1";
        QTest::newRow("localhost ne") << " LocalHost " << false << "localhost" << "localhost";
        QTest::newRow("(localhost) da") << "(localhost),5433" << true << "localhost,5433" << "127.0.0.1,5433";
        QTest::newRow("adresa") << "10.1.1.1" << false << "" << "10.1.1.1";
    }
    void lokalniServer()
    {
        QFETCH(QString, upisano);
        QFETCH(bool, da);
        QFETCH(QString, pitaniServer);
        QFETCH(QString, spremljeno);
        LažnaVeza veza(true);
        SkriptiranePoruke poruke;
        if (!pitaniServer.isEmpty())
            poruke.Očekuj(QStringLiteral("Čini se da je uneseno ime lokalnog servera - ") + pitaniServer + QStringLiteral("\r\n")
                              + QStringLiteral("Za ime servera preporuka je koristiti IP adresu. Za lokalni server umjesto . ili "
                                               "localhost ili (local) preporuka je koristiti lokalnu adresu 127.0.0.1\r\n"
                                               "Prihvatiti će se podatak, ali program brže pristupa bazi podataka ako je unesena IP adresa!\r\n"
                                               "Želite li ., localhost ili (local) zamijeniti na 127.0.0.1?"),
                          da ? Poruke::Odgovor::Da : Poruke::Odgovor::Ne);
        poruke.Unesi(QString());
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(upisano);
        d.txtBazaPodataka->setText(QStringLiteral("dorvel"));
        d.Potvrdi();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(Postavka(QStringLiteral("MPSQLServera")), spremljeno);
        QCOMPARE(veza.nizovi.size(), 1);
        QVERIFY(veza.nizovi.first().contains(QStringLiteral("Data Source=") + spremljeno + QLatin1Char(';')));
        if (!pitaniServer.isEmpty()) {
            QCOMPARE(poruke.Prikazane().first().naslov, QStringLiteral("Unesite IP adresu servera"));
            QCOMPARE(d.txtImeServera->text(), da ? spremljeno : upisano.trimmed().toLower());
        }
        // A cancelled description still remembers the pair, its server as the list shows it.
        QCOMPARE(Par(0), (QStringList{spremljeno.toUpper(), "dorvel", ""}));
    }

    // "local\sql" is the embedded engine's folder "sql": no rewrite question, the database offer.
    void lokalnoSaInstancom()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Baza podataka \"dorvel\" ne postoji. Želite li je stvoriti?"), Poruke::Odgovor::Ne);
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(QStringLiteral("Local\\SQL"));
        d.txtBazaPodataka->setText(QStringLiteral("dorvel"));
        d.Potvrdi();
        QCOMPARE(DefVarijabli::ImeServera, QStringLiteral("(local)\\sql"));
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void prazniUnosi()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Upisati ime servera!"));
        poruke.Očekuj(QStringLiteral("Upisati ime baze!"));
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(QStringLiteral("  "));
        d.Potvrdi();
        d.txtImeServera->setText(QStringLiteral("10.1.1.1"));
        d.txtBazaPodataka->setText(QStringLiteral("  "));
        d.Potvrdi();
        QCOMPARE(poruke.Prikazane().at(1).ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // Removing one of three pairs renumbers the rest in the order shown.
    void uklanjanjePara()
    {
        ZapamtiPar(0, QStringLiteral("SRV-C"), QStringLiteral("BC"), QStringLiteral("Ceha"));
        ZapamtiPar(1, QStringLiteral("SRV-B"), QStringLiteral("BB"), QString());
        ZapamtiPar(2, QStringLiteral("SRV-A"), QStringLiteral("BA"), QStringLiteral("Aha"));
        SkriptiranePoruke poruke;
        frmUnosServeraIBaze d;
        QCOMPARE(d.ListView->topLevelItem(0)->text(0), QStringLiteral("Aha"));
        d.UkloniOdabrani(); // nothing selected: nothing happens
        d.ListView->setCurrentItem(d.ListView->topLevelItem(0));
        poruke.Očekuj(QStringLiteral("Želite li da obrišete Aha - SRV-A / BA iz liste prijava servera?"), Poruke::Odgovor::Ne);
        d.UkloniOdabrani();
        QCOMPARE(Par(2), (QStringList{"SRV-A", "BA", "Aha"}));
        poruke.Očekuj(QStringLiteral("Želite li da obrišete Aha - SRV-A / BA iz liste prijava servera?"), Poruke::Odgovor::Da);
        d.UkloniOdabrani();
        QCOMPARE(Par(0), (QStringList{"SRV-C", "BC", "Ceha"}));
        QCOMPARE(Par(1), (QStringList{"SRV-B", "BB", "SRV-B"}));
        QCOMPARE(Par(2), (QStringList{"", "", ""}));
        QCOMPARE(d.ListView->topLevelItemCount(), 2);
    }

    // Never smaller than 8580 x 4275 twips; the position is stored on closing, unless minimized.
    void velicinaIPolozaj()
    {
        {
            frmUnosServeraIBaze d;
            d.resize(100, 100);
            QVERIFY(Twips::UTwipse(d.width(), &d) >= 8580 - 15);
            QVERIFY(Twips::UTwipse(d.height(), &d) >= 4275 - 15);
            d.resize(Twips::UPiksele(9000, &d), Twips::UPiksele(5000, &d));
            d.reject();
        }
        const auto prozor = [](const QString &ime) { return PostavkeKorisnika::Pročitaj(Naslov, Settings, ime).toInt(); };
        QVERIFY(qAbs(prozor(QStringLiteral("MainWidth")) - 9000) <= 15);
        QVERIFY(qAbs(prozor(QStringLiteral("MainHeight")) - 5000) <= 15);
        QVERIFY(PostavkeKorisnika::Postoji(Naslov, Settings, QStringLiteral("MainLeft")));
        {
            frmUnosServeraIBaze d;
            QVERIFY(qAbs(Twips::UTwipse(d.width(), &d) - 9000) <= 15);
            d.resize(Twips::UPiksele(12000, &d), Twips::UPiksele(6000, &d));
            d.setWindowState(Qt::WindowMinimized);
            d.reject();
        }
        QVERIFY(qAbs(prozor(QStringLiteral("MainWidth")) - 9000) <= 15);
        QCOMPARE(Postavka(QStringLiteral("MPSQLServera")), QString()); // the frame stores nothing else
    }

    void prekidZavrsavaProgram()
    {
        frmUnosServeraIBaze d;
        QVERIFY_THROWS_EXCEPTION(KrajPrograma::Iznimka, d.cmdPrekid->click());
    }

    // Ctrl+L: the service password from the installation's hash, compared without regard to
    // case and surrounding blanks; the per-user "LozMSDE" opens nothing.
    void servisnaLozinka()
    {
        frmUnosServeraIBaze d;
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        QStringList pitanja;
        dijalozi.Dodaj(Upiši(QStringLiteral("Servis"), &pitanja)); // nothing configured yet
        QVERIFY(!d.ProvjeriServisnuLozinku());
        QCOMPARE(pitanja, QStringList{QStringLiteral("Unos lozinke za postavljanje lozinke za sa account")});

        const QString hash = ServisnaLozinka::Hash(QStringLiteral("Servis Čvor"));
        QVERIFY(!hash.contains(QStringLiteral("ervis")));
        QVERIFY(SistemskePostavke::Spremi(QStringLiteral("Software/Dorvel"), QStringLiteral("ServisnaLozinkaHash"), hash));
        Postavi(QStringLiteral("LozMSDE"), QStringLiteral("zlo"));
        dijalozi.Dodaj(Upiši(QStringLiteral("zlo")));
        QVERIFY(!d.ProvjeriServisnuLozinku());
        dijalozi.Dodaj(Upiši(QString()));
        QVERIFY(!d.ProvjeriServisnuLozinku());
        QVERIFY(DefVarijabli::UnesenaLozinka.isEmpty());
        QVERIFY(poruke.Prikazane().isEmpty());

        // Ctrl+L with any other modifier held as well, on whatever control has the focus.
        dijalozi.Dodaj(Upiši(QStringLiteral("  sERVIS čVOR  ")));
        bool pozvan = false;
        dijalozi.Dodaj([&](QDialog &prozor) {
            pozvan = dynamic_cast<frmPrikačiOtkači &>(prozor).Pozvan;
            return 0;
        });
        QTest::keyClick(d.ListView, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(pozvan);
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(DefVarijabli::UnesenaLozinka.isEmpty());
    }

    void tipke()
    {
        ZapamtiPar(0, QStringLiteral("SRV"), QStringLiteral("B"), QStringLiteral("Opis"));
        frmUnosServeraIBaze d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.txtImeServera->setFocus();
        QTest::keyClick(d.txtImeServera, Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), d.ListView);
        d.ListView->setCurrentItem(d.ListView->topLevelItem(0));
        QTest::keyClick(d.ListView, Qt::Key_Return);
        QCOMPARE(d.txtImeServera->text(), QStringLiteral("SRV"));
        QCOMPARE(QApplication::focusWidget(), d.cmdOk);
        d.txtImeServera->setFocus();
        QTest::keyClick(d.txtImeServera, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), d.txtBazaPodataka);
        QTest::keyClick(d.txtBazaPodataka, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), d.txtImeServera);
        // Leaving the server box lower-cases it.
        QCOMPARE(d.txtImeServera->text(), QStringLiteral("srv"));
        d.reject();
    }

    // "Unos sa lozinke" stores this machine's copy only, whatever the server box holds: a stale
    // copy is replaced without the server being asked; two different entries store nothing;
    // both empty and Yes removes the copy (and with none stored, the default is in force
    // already). The embedded engine says at once that it has no login password.
    void unosSaLozinke()
    {
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("stara")));
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        LažnaVeza veza(true);
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(QStringLiteral("nema-takvog-servera.invalid,1"));
        d.txtBazaPodataka->setText(QString());
        QStringList pitanja;
        dijalozi.Dodaj(Upiši(QStringLiteral("jedna"), &pitanja));
        dijalozi.Dodaj(Upiši(QStringLiteral("Jedna"), &pitanja));
        poruke.Očekuj(QStringLiteral("Unesene lozinke nisu iste. Ponovite postupak!"));
        d.UnesiSaLozinku();
        QCOMPARE(pitanja, (QStringList{QStringLiteral("Unesite novu lozinku za sa account za SQL server:"),
                                       QStringLiteral("Ponovno unesite novu lozinku za sa account za SQL server:")}));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("stara"));

        dijalozi.Dodaj(Upiši(QStringLiteral(" Nova Č ")));
        dijalozi.Dodaj(Upiši(QStringLiteral(" Nova Č ")));
        poruke.Očekuj(QStringLiteral("Uspješno spremljena nova lozinka za sa account!"));
        d.UnesiSaLozinku();
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Nova Č"));

        // Both cancelled: No keeps the copy, Yes removes it, and Yes again finds nothing to remove.
        for (const auto odgovor : {Poruke::Odgovor::Ne, Poruke::Odgovor::Da, Poruke::Odgovor::Da}) {
            dijalozi.Dodaj(Upiši(QString()));
            dijalozi.Dodaj(Upiši(QString()));
            poruke.Očekuj(QStringLiteral("Nije moguće postaviti praznu lozinku. Želite li postaviti osnovnu dorvel lozinku?"), odgovor);
            if (odgovor == Poruke::Odgovor::Da)
                poruke.Očekuj(QStringLiteral("Uspješno spremljena nova lozinka za sa account!"));
            d.UnesiSaLozinku();
            QCOMPARE(modTBRegistry::ImaSpremljenu(), odgovor == Poruke::Odgovor::Ne);
        }
        QCOMPARE(veza.nizovi, QStringList()); // the server was never asked

        // The embedded engine: said before any password is asked.
        d.txtImeServera->setText(QStringLiteral("(local)"));
        poruke.Očekuj(NemaLozinkeZaPrijavu);
        d.UnesiSaLozinku();
        poruke.Očekuj(NemaLozinkeZaPrijavu);
        d.PostaviLozinkuNaServeru();
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!poruke.Neočekivana() && !dijalozi.Neočekivan());
    }

    // A settings file this user can't write: the message names the file, the section and key,
    // and that an administrator writes it; no password is asked.
    void datotekaKojuKorisnikNeMozePisati()
    {
        const QByteArray prije = qgetenv("ORVEDAL_SYSTEM_CONFIG");
        // Below a plain file no folder can be made, whoever runs the test.
        const QString nemoguća = SistemskePostavke::Putanja() + QStringLiteral("/orvedal.ini");
        qputenv("ORVEDAL_SYSTEM_CONFIG", nemoguća.toUtf8());
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(QStringLiteral("db.example.org:5432"));
        d.UnesiSaLozinku();
        qputenv("ORVEDAL_SYSTEM_CONFIG", prije);
        QCOMPARE(poruke.Tekstovi(),
                 QStringList{QStringLiteral("Lozinka za prijavu na SQL server sprema se u datoteku postavki instalacije %1 "
                                            "(odjeljak [Software/Dorvel], ključ SaPwd), u koju ovaj korisnik ne smije pisati. "
                                            "Upisuje je administrator.")
                                 .arg(nemoguća)});
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
    }

    // The machine's copy of the database password is not written into a settings file that
    // every user of the machine may read; the copy stored before stays.
    void lozinkaNeIdeUDatotekuKojuSviCitaju()
    {
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("stara")));
        const auto prava = QFile::permissions(SistemskePostavke::Putanja());
        QVERIFY(QFile::setPermissions(SistemskePostavke::Putanja(), prava | QFileDevice::ReadOther));
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        const bool spremljena = modTBRegistry::SpremiSaLozinku(QStringLiteral("nova"));
        QFile::setPermissions(SistemskePostavke::Putanja(), prava);
        QVERIFY(!spremljena);
        QVERIFY(poruke.Tekstovi().value(0).contains(SistemskePostavke::Putanja()));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("stara"));
        QVERIFY(modTBRegistry::SpremiSaLozinku(QString()));
    }

    // "Post.loz." logs in with the empty password, which a server with a password refuses; the
    // embedded engine has no login password. The single-user command wants both names.
    void administracija_data() { TestBaza::DodajPogone(); }
    void administracija()
    {
        NOVA_BAZA(conn);
        const ParametriVeze p = ParametriVeze::Iz(conn);
        const bool ugrađena = p.pogon == Pogon::SQLite;
        SkriptiranePoruke poruke;
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(ugrađena ? QStringLiteral("(local)") : QStringLiteral("%1,%2").arg(p.host).arg(p.port));
        d.txtBazaPodataka->setText(p.baza);
        if (ugrađena) {
            poruke.Očekuj(NemaLozinkeZaPrijavu);
        } else {
            poruke.Očekuj(QStringLiteral("Želite li postaviti novu lozinku za sa account na SQL serveru ?\r\nStari password mora biti prazan!"),
                          Poruke::Odgovor::Da);
            poruke.Odgovori();
        }
        d.PostaviLozinkuNaServeru();
        QCOMPARE(poruke.Preostalo(), 0);
        if (!ugrađena)
            QVERIFY(poruke.Tekstovi().last().startsWith(
                QStringLiteral("Nije uspjelo postavljanje nove lozinke. Moguće je da stara lozinka nije prazna!\r\nGreška! ")));

        poruke.Očekuj(QStringLiteral("Prvo je potrebno upisati ime baze i servera!"));
        d.txtBazaPodataka->setText(QStringLiteral("  "));
        d.VratiIzSingleUser();
        QCOMPARE(DefVarijabli::ImeBaze, QString());
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // The role password travels as a SCRAM verifier, never as the password.
    void scramVerifikator()
    {
        QCOMPARE(LozinkaUlogeBaze::ScramVerifikator(QStringLiteral("pencil"), QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")),
                 QStringLiteral("SCRAM-SHA-256$4096:AAECAwQFBgcICQoLDA0ODw==$zHCdol2044/ZyWzPLi7oxApCkamKw9Z+E4U/QApd/5Y=:"
                                "dd5peBOitVnLNFu7VmwP+HiDaaw4OUCv396eVCWhYiE="));
        const QString naredba = LozinkaUlogeBaze::Naredba(QStringLiteral("pencil"));
        QVERIFY(naredba.startsWith(QStringLiteral("ALTER ROLE CURRENT_USER PASSWORD 'SCRAM-SHA-256$4096:")));
        QVERIFY(!naredba.contains(QStringLiteral("pencil")));
        QVERIFY(LozinkaUlogeBaze::Naredba(QStringLiteral("pencil")) != naredba); // a new salt each time
        QCOMPARE(LozinkaUlogeBaze::Naredba(QString()), QStringLiteral("ALTER ROLE CURRENT_USER PASSWORD NULL"));
    }

    // On the test server: a stale copy on this machine fails the login with its reason; the
    // password stored through "Unos sa lozinke" logs in, and the server kept the password it had.
    void unosSaLozinkeNaServeru()
    {
        if (!TestBaza::PostgresDostupan()) {
            if (qEnvironmentVariableIsSet("ORVEDAL_TEST_PG_REQUIRED"))
                QFAIL("PostgreSQL is required but ORVEDAL_TEST_PG_HOST is not set");
            QSKIP("PostgreSQL not given");
        }
        const QString lozinka = qEnvironmentVariable("ORVEDAL_TEST_PG_PASSWORD");
        QVERIFY(modTBRegistry::SpremiSaLozinku(lozinka));
        const QString conn = TestBaza::NovaBaza(QStringLiteral("postgresql"), false);
        QVERIFY(!conn.isEmpty());
        const ParametriVeze p = ParametriVeze::Iz(conn);
        const QString server = QStringLiteral("%1:%2").arg(p.host).arg(p.port);
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("zastarjela")));
        cRadSaBazom provjera;
        QVERIFY(!provjera.ProvjeriVezu(DefVarijabli::SastaviConnString(server, p.baza)));
        QVERIFY2(provjera.OpisGreške().contains(QStringLiteral("ne prihvaća lozinku")), qPrintable(provjera.OpisGreške()));

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        frmUnosServeraIBaze d;
        d.txtImeServera->setText(server);
        d.txtBazaPodataka->setText(p.baza);
        dijalozi.Dodaj(Upiši(lozinka));
        dijalozi.Dodaj(Upiši(lozinka));
        poruke.Očekuj(QStringLiteral("Uspješno spremljena nova lozinka za sa account!"));
        d.UnesiSaLozinku();
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), lozinka);
        QVERIFY2(provjera.ProvjeriVezu(DefVarijabli::SastaviConnString(server, p.baza)), qPrintable(provjera.OpisGreške()));
        QVERIFY(provjera.ProvjeriVezu(conn)); // the password the test login had
    }
};

QTEST_MAIN(TestUnosServeraIBaze)
#include "tst_unosserveraibaze.moc"
