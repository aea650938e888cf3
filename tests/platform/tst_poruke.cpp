#include "ImePrograma.h"
#include "NaModalnom.h"
#include "Poruke.h"
#include "SkriptiranePoruke.h"
#include "TestPlatforme.h"
#include "VelicinaProzora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using Poruke::Gumbi;
using Poruke::Ikona;
using Poruke::Odgovor;

namespace {

// What the real message box looked like, read from inside its exec().
struct Viđeno {
    QString naslov, tekst, zadani;
    QStringList gumbi;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool kutija = false;
};

QStringList TekstoviGumba(const QList<QAbstractButton *> &gumbi)
{
    QStringList t;
    for (auto *g : gumbi)
        t << g->text();
    t.sort();
    return t;
}

// Reads the box that appears next, then lets radnja close it.
void NaKutiji(Viđeno &v, std::function<void(QMessageBox *)> radnja)
{
    NaModalnomProzoru([&v, radnja](QWidget *w) {
        auto *k = qobject_cast<QMessageBox *>(w);
        if (!k) {
            w->close();
            return;
        }
        v.kutija = true;
        v.naslov = k->windowTitle();
        v.tekst = k->text();
        v.ikona = k->icon();
        v.format = k->textFormat();
        v.gumbi = TekstoviGumba(k->buttons());
        v.zadani = k->defaultButton() ? k->defaultButton()->text() : QString();
        radnja(k);
    });
}

QAbstractButton *Gumb(QMessageBox *k, const QString &tekst)
{
    for (auto *g : k->buttons())
        if (g->text() == tekst)
            return g;
    return nullptr;
}

} // namespace

class tst_Poruke : public TestPlatforme {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestPlatforme::initTestCase();
        Poruke::PostaviZadaniNaslov(QStringLiteral("Orvedal 27"));
    }

    void pravaKutija_data()
    {
        QTest::addColumn<Gumbi>("gumbi");
        QTest::addColumn<Ikona>("ikona");
        QTest::addColumn<Odgovor>("zadani");
        QTest::addColumn<QStringList>("tekstovi");
        QTest::addColumn<QString>("zadaniTekst");
        QTest::addColumn<QString>("pritisni");
        QTest::addColumn<Odgovor>("odgovor");

        QTest::newRow("u redu") << Gumbi::URedu << Ikona::Informacija << Odgovor::URedu
                                << QStringList{"U redu"} << "U redu" << "U redu" << Odgovor::URedu;
        QTest::newRow("u redu / odustani") << Gumbi::UReduOdustani << Ikona::Upozorenje << Odgovor::Odustani
                                           << QStringList{"Odustani", "U redu"} << "Odustani" << "U redu" << Odgovor::URedu;
        QTest::newRow("da / ne, zadano ne") << Gumbi::DaNe << Ikona::Pitanje << Odgovor::Ne
                                            << QStringList{"Da", "Ne"} << "Ne" << "Da" << Odgovor::Da;
        QTest::newRow("da / ne / odustani") << Gumbi::DaNeOdustani << Ikona::Pitanje << Odgovor::Da
                                            << QStringList{"Da", "Ne", "Odustani"} << "Da" << "Ne" << Odgovor::Ne;
        QTest::newRow("ponovi / odustani") << Gumbi::PonoviOdustani << Ikona::Greška << Odgovor::Ponovi
                                           << QStringList{"Odustani", "Ponovi"} << "Ponovi" << "Odustani" << Odgovor::Odustani;
        // A default that is not among the buttons falls back to the first one.
        QTest::newRow("zadani izvan gumba") << Gumbi::DaNe << Ikona::Nema << Odgovor::Ponovi
                                            << QStringList{"Da", "Ne"} << "Da" << "Ne" << Odgovor::Ne;
    }

    void pravaKutija()
    {
        QFETCH(Gumbi, gumbi);
        QFETCH(Ikona, ikona);
        QFETCH(Odgovor, zadani);
        QFETCH(QStringList, tekstovi);
        QFETCH(QString, zadaniTekst);
        QFETCH(QString, pritisni);
        QFETCH(Odgovor, odgovor);

        Viđeno v;
        NaKutiji(v, [pritisni](QMessageBox *k) {
            if (auto *g = Gumb(k, pritisni))
                g->click();
            else
                k->reject();
        });
        const Odgovor o = Poruke::Prikaži(QStringLiteral("Želite li obrisati dokument?"), ikona, gumbi,
                                          QStringLiteral("Brisanje"), zadani);
        QVERIFY(v.kutija);
        QCOMPARE(v.tekst, QStringLiteral("Želite li obrisati dokument?"));
        QCOMPARE(v.naslov, QStringLiteral("Brisanje"));
        QCOMPARE(v.gumbi, tekstovi);
        QCOMPARE(v.zadani, zadaniTekst);
        const QMap<Ikona, QMessageBox::Icon> ikone{{Ikona::Nema, QMessageBox::NoIcon},
                                                   {Ikona::Informacija, QMessageBox::Information},
                                                   {Ikona::Upozorenje, QMessageBox::Warning},
                                                   {Ikona::Greška, QMessageBox::Critical},
                                                   {Ikona::Pitanje, QMessageBox::Question}};
        QCOMPARE(v.ikona, ikone.value(ikona));
        QCOMPARE(o, odgovor);
    }

    // Esc (and the frame's close button) answer Cancel, else No, else the only button.
    void pravaKutijaEsc_data()
    {
        QTest::addColumn<Gumbi>("gumbi");
        QTest::addColumn<Odgovor>("odgovor");
        QTest::newRow("u redu") << Gumbi::URedu << Odgovor::URedu;
        QTest::newRow("u redu / odustani") << Gumbi::UReduOdustani << Odgovor::Odustani;
        QTest::newRow("da / ne") << Gumbi::DaNe << Odgovor::Ne;
        QTest::newRow("da / ne / odustani") << Gumbi::DaNeOdustani << Odgovor::Odustani;
        QTest::newRow("ponovi / odustani") << Gumbi::PonoviOdustani << Odgovor::Odustani;
    }

    void pravaKutijaEsc()
    {
        QFETCH(Gumbi, gumbi);
        QFETCH(Odgovor, odgovor);
        Viđeno v;
        NaKutiji(v, [](QMessageBox *k) { QTest::keyClick(k, Qt::Key_Escape); });
        // Even with Yes as default, Esc must not answer Yes.
        QCOMPARE(Poruke::Prikaži(QStringLiteral("?"), Ikona::Pitanje, gumbi, QString(), Odgovor::Da), odgovor);
        QVERIFY(v.kutija);
    }

    void pravaKutijaZadaniNaslovIObicanTekst()
    {
        Viđeno v;
        NaKutiji(v, [](QMessageBox *k) { QTest::keyClick(k, Qt::Key_Enter); });
        const QString tekst = QStringLiteral("Partner <Šimić & sin> nije pronađen!\nProvjerite šifru.");
        QCOMPARE(Poruke::Prikaži(tekst, Ikona::Upozorenje), Odgovor::URedu);
        QCOMPARE(v.naslov, QStringLiteral("Orvedal 27"));
        QCOMPARE(v.tekst, tekst);
        QCOMPARE(v.format, Qt::PlainText);
    }

    // Enter presses the default button, not the first one.
    void pravaKutijaEnterPritisneZadani()
    {
        Viđeno v;
        NaKutiji(v, [](QMessageBox *k) { QTest::keyClick(k, Qt::Key_Return); });
        QCOMPARE(Poruke::Prikaži(QStringLiteral("Spremiti?"), Ikona::Pitanje, Gumbi::DaNe, QString(), Odgovor::Ne), Odgovor::Ne);
        QVERIFY(v.kutija);
    }

    void praviUnos_data()
    {
        QTest::addColumn<QString>("upisano");
        QTest::addColumn<bool>("potvrdi");
        QTest::addColumn<QString>("rezultat");
        QTest::newRow("potvrđeno") << QStringLiteral("Đurđa Čuček") << true << QStringLiteral("Đurđa Čuček");
        QTest::newRow("prijedlog ostavljen") << QString() << true << QStringLiteral("2024");
        QTest::newRow("odustao") << QStringLiteral("nešto") << false << QString();
    }

    void praviUnos()
    {
        QFETCH(QString, upisano);
        QFETCH(bool, potvrdi);
        QFETCH(QString, rezultat);

        QString naslov, upit, prijedlog;
        QStringList gumbi;
        NaModalnomProzoru([&, upisano, potvrdi](QWidget *w) {
            auto *d = qobject_cast<QInputDialog *>(w);
            if (!d) {
                w->close();
                return;
            }
            naslov = d->windowTitle();
            upit = d->labelText();
            auto *polje = d->findChild<QLineEdit *>();
            prijedlog = polje->text();
            for (auto *g : d->findChildren<QPushButton *>())
                gumbi << g->text();
            gumbi.sort();
            if (!upisano.isEmpty())
                polje->setText(upisano);
            for (auto *g : d->findChildren<QPushButton *>())
                if (g->text() == (potvrdi ? QStringLiteral("U redu") : QStringLiteral("Odustani")))
                    g->click();
        });
        QCOMPARE(Poruke::Unos(QStringLiteral("Upišite godinu:"), QString(), QStringLiteral("2024")), rezultat);
        QCOMPARE(naslov, QStringLiteral("Orvedal 27"));
        QCOMPARE(upit, QStringLiteral("Upišite godinu:"));
        QCOMPARE(prijedlog, QStringLiteral("2024"));
        QCOMPARE(gumbi, (QStringList{"Odustani", "U redu"}));
    }

    // The message box and the input box are as wide as their captions need in the title bar
    // (the input box lays itself out only when shown).
    void naslovStaneUKutiju_data()
    {
        QTest::addColumn<QString>("vrsta");
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<QString>("upit");
        const QString dugi = QStringLiteral("Ponovno unesite novu lozinku za sa account za SQL server:");
        QTest::newRow("poruka") << "poruka" << dugi << QStringLiteral("Lozinke se ne slažu!");
        QTest::newRow("unos") << "unos" << dugi << QStringLiteral("Lozinka:");
        QTest::newRow("lozinka") << "lozinka" << dugi << QStringLiteral("Lozinka:");
        QTest::newRow("opis servera") << "unos" << QStringLiteral("Opis") << QStringLiteral("Opis servera/baze:");
    }
    void naslovStaneUKutiju()
    {
        QFETCH(QString, vrsta);
        QFETCH(QString, naslov);
        QFETCH(QString, upit);
        QString viđeno;
        int širina = 0, treba = -1;
        NaModalnomProzoru([&](QWidget *w) {
            viđeno = w->windowTitle();
            širina = w->width();
            treba = VeličinaProzora::ŠirinaZaNaslov(*w);
            w->close();
        });
        if (vrsta == QStringLiteral("poruka"))
            Poruke::Prikaži(upit, Ikona::Upozorenje, Gumbi::URedu, naslov);
        else if (vrsta == QStringLiteral("unos"))
            Poruke::Unos(upit, naslov);
        else
            Poruke::UnosLozinke(upit, naslov);
        QCOMPARE(viđeno, naslov);
        QVERIFY2(širina >= treba, qPrintable(QStringLiteral("%1 < %2").arg(širina).arg(treba)));
    }

    // A box whose caption is short is laid out as Qt lays it out: the width kept for the caption
    // widens no column of its own (the text stays beside the icon).
    void kratkiNaslovNeSirisKutiju()
    {
        const QString tekst = QStringLiteral("Baza podataka \"dorvel\" ne postoji. Želite li je stvoriti?");
        int širina = 0;
        NaModalnomProzoru([&](QWidget *w) {
            širina = w->width();
            w->close();
        });
        Poruke::Prikaži(tekst, Ikona::Pitanje, Gumbi::DaNe);
        QMessageBox obična(QMessageBox::Question, QStringLiteral("Orvedal 27"), tekst);
        obična.addButton(QStringLiteral("Da"), QMessageBox::YesRole);
        obična.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        obična.show();
        QCOMPARE(širina, obična.width());
    }

    // Captions reach the title bar exactly as the windows set them: the program gives the
    // application no display name, which Qt would write after every caption under X11.
    void imePrograma()
    {
        const QString prije = QCoreApplication::applicationName();
        ImePrograma::Postavi();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("orvedal"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        QCOMPARE(Poruke::ZadaniNaslov(), QStringLiteral("Orvedal 27"));
        QCoreApplication::setApplicationName(prije);
    }

    void skriptiraneBiljezeIOdgovaraju()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Spremiti promjene?"), Odgovor::Ne);
        poruke.Odgovori(Odgovor::Ponovi);
        poruke.Unesi(QStringLiteral("Zagreb"));
        poruke.Unesi(QString());

        QCOMPARE(Poruke::Prikaži(QStringLiteral("Spremiti promjene?"), Ikona::Pitanje, Gumbi::DaNeOdustani,
                                 QStringLiteral("Dokument"), Odgovor::Da),
                 Odgovor::Ne);
        Poruke::Poruka veza;
        veza.tekst = QStringLiteral("Veza prekinuta.");
        veza.ikona = Ikona::Greška;
        veza.gumbi = Gumbi::PonoviOdustani;
        QCOMPARE(Poruke::Prikaži(veza), Odgovor::Ponovi);
        QCOMPARE(Poruke::Unos(QStringLiteral("Mjesto:")), QStringLiteral("Zagreb"));
        QCOMPARE(Poruke::Unos(QStringLiteral("Poštanski broj:"), QString(), QStringLiteral("10000")), QString());

        QCOMPARE(poruke.Tekstovi(), (QStringList{"Spremiti promjene?", "Veza prekinuta."}));
        const auto &p = poruke.Prikazane();
        QCOMPARE(p[0].ikona, Ikona::Pitanje);
        QCOMPARE(p[0].gumbi, Gumbi::DaNeOdustani);
        QCOMPARE(p[0].naslov, QStringLiteral("Dokument"));
        QCOMPARE(p[0].zadani, Odgovor::Da);
        QCOMPARE(p[1].ikona, Ikona::Greška);
        QCOMPARE(p[1].naslov, QStringLiteral("Orvedal 27"));
        QCOMPARE(poruke.Upiti(), (QStringList{"Mjesto:", "Poštanski broj:"}));
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(!poruke.Neočekivana());
    }

    // The program's failure messages: the text alone, or a new line, the number and the text.
    void porukaGreske()
    {
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        poruke.Odgovori();
        poruke.Odgovori();
        const Greška greška{-2147217873, QStringLiteral("Dvostruki ključ 100%1."), VrstaGreške::Duplikat};
        Poruke::PrikažiGrešku(QStringLiteral("u čitanju. Ponovite!"), Ikona::Upozorenje, QStringLiteral("Kopija"));
        Poruke::PrikažiGrešku(greška);
        Poruke::PrikažiGreškuSBrojem(greška);
        QCOMPARE(poruke.Tekstovi(), (QStringList{"Desila se greška: u čitanju. Ponovite!",
                                                 "Desila se greška: Dvostruki ključ 100%1.",
                                                 "Desila se greška: \n-2147217873 Dvostruki ključ 100%1."}));
        QCOMPARE(poruke.Prikazane()[0].ikona, Ikona::Upozorenje);
        QCOMPARE(poruke.Prikazane()[0].naslov, QStringLiteral("Kopija"));
        QCOMPARE(poruke.Prikazane()[1].ikona, Ikona::Nema);
        QCOMPARE(poruke.Prikazane()[2].gumbi, Gumbi::URedu);
    }

    void skriptiraneNeocekivanaPorukaRusiTest()
    {
        SkriptiranePoruke poruke;
        QEXPECT_FAIL("", "poruka bez pripremljenog odgovora mora srušiti test", Continue);
        QCOMPARE(Poruke::Prikaži(QStringLiteral("Nema veze s bazom."), Ikona::Greška, Gumbi::DaNe, QString(), Odgovor::Ne),
                 Odgovor::Ne);
        QVERIFY(poruke.Neočekivana());
        QCOMPARE(poruke.Tekstovi(), QStringList{"Nema veze s bazom."});
    }

    void skriptiraneKrivTekstRusiTest()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Dokument je spremljen."));
        QEXPECT_FAIL("", "tekst poruke se razlikuje od očekivanog", Continue);
        Poruke::Prikaži(QStringLiteral("Dokument nije spremljen."));
        QVERIFY(!poruke.Neočekivana());
    }

    void skriptiraniNeocekivanUnosRusiTest()
    {
        SkriptiranePoruke poruke;
        QEXPECT_FAIL("", "unos bez pripremljenog odgovora mora srušiti test", Continue);
        QCOMPARE(Poruke::Unos(QStringLiteral("Lozinka:")), QString());
        QVERIFY(poruke.Neočekivana());
    }

    // Once the scripted answers go out of scope, the real box is back.
    void skriptiraneVracajuPravuKutiju()
    {
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori();
            Poruke::Prikaži(QStringLiteral("Prva."));
        }
        Viđeno v;
        NaKutiji(v, [](QMessageBox *k) { k->buttons().first()->click(); });
        Poruke::Prikaži(QStringLiteral("Druga."));
        QVERIFY(v.kutija);
        QCOMPARE(v.tekst, QStringLiteral("Druga."));
    }
};

QTEST_MAIN(tst_Poruke)
#include "tst_poruke.moc"
