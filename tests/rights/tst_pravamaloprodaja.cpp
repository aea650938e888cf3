#include "BazaPrava.h"
#include "core/pokretanje/DefVarijabli.h"
#include "PravaMaloprodaja.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "frmPOSDefDefiniranjePravaProdav.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace BazaPrava;
using namespace TestBaza;

namespace {

const QString Operater = QStringLiteral("O'Neil");

// The list as "code:mark" in its present order.
QStringList Lista(const frmPOSDefDefiniranjePravaProdav &f)
{
    QStringList r;
    for (int i = 0; i < f.ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *red = f.ListView->topLevelItem(i);
        r.append(red->text(frmPOSDefDefiniranjePravaProdav::StupacBroj)
                 + (red->checkState(frmPOSDefDefiniranjePravaProdav::StupacNaziv) == Qt::Checked ? QStringLiteral(":x")
                                                                                             : QStringLiteral(":-")));
    }
    return r;
}

void Označi(frmPOSDefDefiniranjePravaProdav &f, const QString &šifra, bool označi)
{
    const auto redovi = f.ListView->findItems(šifra, Qt::MatchExactly, frmPOSDefDefiniranjePravaProdav::StupacBroj);
    QCOMPARE(redovi.size(), 1);
    redovi.first()->setCheckState(frmPOSDefDefiniranjePravaProdav::StupacNaziv, označi ? Qt::Checked : Qt::Unchecked);
}

// PRAVO of the shop rows, sorted.
QStringList Šifre(const QString &conn, const QString &operater = Operater)
{
    QStringList r;
    for (const QString &red : Redovi(conn, operater, PravaMaloprodaja::Područje))
        r.append(red);
    return r;
}

void DodajKomitenta(const QString &conn, int šifra, const QString &ime, const QString &maloprodaja)
{
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (?, ?, ?)"),
           {šifra, ime, maloprodaja});
}

void DodajPravoNaMaloprodaju(const QString &conn, const QString &operater, const QString &šifra)
{
    DodajPravo(conn, operater, QStringLiteral("MALOPROBJEKT"), šifra);
}

} // namespace

class tst_PravaMaloprodaja : public TestPrograma {
    Q_OBJECT
private slots:
    // Marking and unmarking through the window; the row of a partner that is not retail and
    // the rows of another operator are never touched.
    void oznaciIOdznaci_data() { TestBaza::DodajPogone(); }
    void oznaciIOdznaci()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajKomitenta(conn, 9, QStringLiteral("Dućan Čakovec"), QStringLiteral("D"));
        DodajKomitenta(conn, 10, QStringLiteral("Dućan Osijek"), QStringLiteral("D"));
        DodajKomitenta(conn, 11, QStringLiteral("Veleprodaja"), QStringLiteral("N"));
        DodajPravoNaMaloprodaju(conn, Operater, QStringLiteral("11"));
        DodajPravoNaMaloprodaju(conn, QStringLiteral("Ana"), QStringLiteral("9"));

        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        QStringList prvi, drugi;
        QString operaterUProzoru;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPOSDefDefiniranjePravaProdav &>(d);
            operaterUProzoru = f.txtOperater->text();
            prvi = Lista(f);
            f.cmdOznačiSve->click();
            f.cmdSpremi->click();
            return f.result();
        });
        frmPOSDefDefiniranjePravaProdav::Prikaži(Operater, nullptr);
        QCOMPARE(dijalozi.Naslovi(), QStringList{QStringLiteral("Definiranje prava za operatera za malopr.objekte")});
        QCOMPARE(operaterUProzoru, Operater);
        QCOMPARE(prvi, (QStringList{"9:-", "10:-"}));
        QCOMPARE(Šifre(conn), (QStringList{"10=1", "11=1", "9=1"}));

        // Unmarking one, with Page Up in place of the button.
        int rezultat = -1;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPOSDefDefiniranjePravaProdav &>(d);
            drugi = Lista(f);
            Označi(f, QStringLiteral("9"), false);
            QTest::keyClick(f.ListView, Qt::Key_PageUp);
            rezultat = f.result();
            return f.result();
        });
        frmPOSDefDefiniranjePravaProdav::Prikaži(Operater, nullptr);
        QCOMPARE(drugi, (QStringList{"9:x", "10:x"}));
        QCOMPARE(rezultat, int(QDialog::Accepted));
        QCOMPARE(Šifre(conn), (QStringList{"10=1", "11=1"}));

        // Saving with no change writes nothing and closes.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPOSDefDefiniranjePravaProdav &>(d);
            QTest::keyClick(f.ListView, Qt::Key_PageDown);
            rezultat = f.result();
            return f.result();
        });
        frmPOSDefDefiniranjePravaProdav::Prikaži(Operater, nullptr);
        QCOMPARE(rezultat, int(QDialog::Accepted));
        QCOMPARE(Šifre(conn), (QStringList{"10=1", "11=1"}));
        QCOMPARE(Šifre(conn, QStringLiteral("Ana")), QStringList{"9=1"});
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    // Names in Croatian order at first; a header click makes its column the sort column and
    // reverses the order at every click; codes sort as text.
    void sortiranje_data() { TestBaza::DodajPogone(); }
    void sortiranje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajKomitenta(conn, 9, QStringLiteral("osijek"), QStringLiteral("D"));
        DodajKomitenta(conn, 10, QStringLiteral("Čakovec"), QStringLiteral("D"));
        DodajKomitenta(conn, 2, QStringLiteral("Cres"), QStringLiteral("D"));
        frmPOSDefDefiniranjePravaProdav f;
        f.txtOperater->setText(Operater);
        f.OsvjeziZapise();
        QCOMPARE(Lista(f), (QStringList{"2:-", "10:-", "9:-"}));
        QHeaderView *zaglavlje = f.ListView->header();
        emit zaglavlje->sectionClicked(frmPOSDefDefiniranjePravaProdav::StupacBroj);
        QCOMPARE(Lista(f), (QStringList{"9:-", "2:-", "10:-"}));
        emit zaglavlje->sectionClicked(frmPOSDefDefiniranjePravaProdav::StupacBroj);
        QCOMPARE(Lista(f), (QStringList{"10:-", "2:-", "9:-"}));
        emit zaglavlje->sectionClicked(frmPOSDefDefiniranjePravaProdav::StupacNaziv);
        QCOMPARE(Lista(f), (QStringList{"9:-", "10:-", "2:-"}));
    }

    // No retail partner: the message, an empty list, and a save that changes nothing.
    void bezMaloprodaja_data() { TestBaza::DodajPogone(); }
    void bezMaloprodaja()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajKomitenta(conn, 11, QStringLiteral("Veleprodaja"), QStringLiteral("N"));
        DodajPravoNaMaloprodaju(conn, Operater, QStringLiteral("11"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Ne postoje upisane maloprodajni objekti !"));
        SkriptiraniDijalozi dijalozi;
        int redova = -1;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPOSDefDefiniranjePravaProdav &>(d);
            redova = f.ListView->topLevelItemCount();
            f.cmdSpremi->click();
            return f.result();
        });
        frmPOSDefDefiniranjePravaProdav::Prikaži(Operater, nullptr);
        QCOMPARE(redova, 0);
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Nema);
        QCOMPARE(Šifre(conn), QStringList{"11=1"});
    }

    void praznoImeOperatera()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Niste zadali ime operatera!"));
        SkriptiraniDijalozi dijalozi; // a window shown would fail the test
        frmPOSDefDefiniranjePravaProdav::Prikaži(QStringLiteral("   "), nullptr);
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
    }

    // Another workplace changes a column's type of the rights' table after a save kept the
    // statement that reads the operator's rows: the next save's reading, kept from before, fails
    // its transaction first (PostgreSQL), which runs again from the rows as they are. It goes
    // through at the first call with nothing to say, and each shop has one row.
    void promjenaTipaStupca_data() { TestBaza::DodajPogone(); }
    void promjenaTipaStupca()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke; // a message shown would fail the test
        const QString devet = QStringLiteral("9"), deset = QStringLiteral("10");
        QVERIFY(PravaMaloprodaja::Spremi(Operater, {{QString(), devet, true}}).Uspjeh());
        QVERIFY(PromijeniTipStupca(conn, QStringLiteral("PRAVA"), QStringLiteral("DOZVOLJENO"), QStringLiteral("INTEGER")));

        const Greška g = PravaMaloprodaja::Spremi(Operater, {{QString(), devet, true}, {QString(), deset, true}});
        QVERIFY2(g.Uspjeh(), qPrintable(g.tekst));
        QCOMPARE(Šifre(conn), (QStringList{"10=1", "9=1"}));
        QVERIFY(poruke.Tekstovi().isEmpty());
    }

    // A save that fails half-way changes nothing, says so and keeps the window open with its
    // marks; pressing save again once the fault is gone succeeds.
    void neuspjeloSpremanjeSePonistava_data() { TestBaza::DodajPogone(); }
    void neuspjeloSpremanjeSePonistava()
    {
        QFETCH(QString, pogon);
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajKomitenta(conn, 9, QStringLiteral("Dućan Čakovec"), QStringLiteral("D"));
        DodajKomitenta(conn, 10, QStringLiteral("Dućan Osijek"), QStringLiteral("D"));
        DodajPravoNaMaloprodaju(conn, Operater, QStringLiteral("9"));
        // The insert of shop 10 is refused; the deletion of shop 9 is written before it.
        if (pogon == QLatin1String("sqlite")) {
            Izvrši(conn, QStringLiteral("CREATE TRIGGER odbij BEFORE INSERT ON PRAVA WHEN NEW.PRAVO = '10' "
                                        "BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
        } else {
            Izvrši(conn, QStringLiteral("CREATE FUNCTION odbij() RETURNS trigger AS $$ BEGIN "
                                        "IF NEW.PRAVO = '10' THEN RAISE EXCEPTION 'odbijeno'; END IF; RETURN NEW; END $$ "
                                        "LANGUAGE plpgsql"));
            Izvrši(conn, QStringLiteral("CREATE TRIGGER odbij BEFORE INSERT ON PRAVA FOR EACH ROW EXECUTE FUNCTION odbij()"));
        }
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        SkriptiraniDijalozi dijalozi;
        int prviRezultat = -1;
        QStringList nakonGreške, uBaziNakonGreške;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPOSDefDefiniranjePravaProdav &>(d);
            Označi(f, QStringLiteral("9"), false);
            Označi(f, QStringLiteral("10"), true);
            f.cmdSpremi->click();
            prviRezultat = f.result();
            nakonGreške = Lista(f);
            uBaziNakonGreške = Šifre(conn);
            Izvrši(conn, QStringLiteral("DROP TRIGGER odbij") + (pogon == QLatin1String("sqlite") ? QString() : QStringLiteral(" ON PRAVA")));
            f.cmdSpremi->click();
            return f.result();
        });
        frmPOSDefDefiniranjePravaProdav::Prikaži(Operater, nullptr);
        QCOMPARE(prviRezultat, 0); // still open
        QCOMPARE(nakonGreške, (QStringList{"9:-", "10:x"}));
        QCOMPARE(uBaziNakonGreške, QStringList{"9=1"});
        QCOMPARE(poruke.Tekstovi().size(), 1);
        QVERIFY2(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška:  u spremanju podataka. Ponovite! ")),
                 qPrintable(poruke.Tekstovi().value(0)));
        QVERIFY2(poruke.Tekstovi().value(0).contains(QStringLiteral("odbijeno")), qPrintable(poruke.Tekstovi().value(0)));
        QCOMPARE(Šifre(conn), QStringList{"10=1"});
    }
};

QTEST_MAIN(tst_PravaMaloprodaja)
#include "tst_pravamaloprodaja.moc"
