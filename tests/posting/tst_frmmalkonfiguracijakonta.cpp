// The posting-account configuration: the first save adding the firm's row, the checks against
// the chart of accounts, the picker, the duplicate row and leaving without a save.
#include "BazaNaloga.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"

#include "core/sifarnici/frmSifarnik.h"
#include "posting/frmMalKonfiguracijaKonta.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using TestBaza::Broj;
using TestBaza::Izvrši;

namespace {

const QStringList Kodovi{"6600", "2200", "6690", "6510", "6520", "7600", "2410", "1400"};

// A firm without posting accounts: the chart of accounts only.
void BezKonfiguracije(const QString &conn)
{
    BazaNaloga::Pripremi(conn);
    Izvrši(conn, QStringLiteral("DELETE FROM PMALCONF"));
}

void Upiši(frmMalKonfiguracijaKonta &d, const QStringList &kodovi)
{
    for (int i = 0; i < frmMalKonfiguracijaKonta::BrojKonta; ++i)
        d.txtKonto[size_t(i)]->setText(kodovi.value(i));
}

void Tipka(QWidget *w, int tipka)
{
    QKeyEvent e(QEvent::KeyPress, tipka, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestKonfiguracijaKonta : public TestPrograma {
    Q_OBJECT
private slots:
    void prvoSpremanje_data() { TestBaza::DodajPogone(); }
    void prvoSpremanje();
    void kontoIzvanPlana_data() { TestBaza::DodajPogone(); }
    void kontoIzvanPlana();
    void dvostrukaKonfiguracija_data() { TestBaza::DodajPogone(); }
    void dvostrukaKonfiguracija();
    void izlazBezSpremanja_data() { TestBaza::DodajPogone(); }
    void izlazBezSpremanja();
};

void TestKonfiguracijaKonta::prvoSpremanje()
{
    NOVA_BAZA(conn);
    BezKonfiguracije(conn);
    SkriptiraniDijalozi dijalozi;
    frmMalKonfiguracijaKonta d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Konfiguracija konta maloprodaje za prijenos u FINANCIJE"));
    // The dialog itself: empty boxes and names; leaving an empty box opens its own picker,
    // which gives an account of the chart.
    bool prazno = true, izlaz = true, izlazIzZadnjeg = false;
    QString izabrano, naziv;
    dijalozi.Dodaj([&](QDialog &prikazan) {
        for (int i = 0; i < frmMalKonfiguracijaKonta::BrojKonta; ++i)
            prazno = prazno && d.txtKonto[size_t(i)]->text().isEmpty() && d.lblKonto[size_t(i)]->text().isEmpty();
        izlaz = d.IzlazIzKonta(0);
        izabrano = d.txtKonto[0]->text();
        naziv = d.lblKonto[0]->text();
        Upiši(d, Kodovi);
        izlazIzZadnjeg = d.IzlazIzKonta(7);
        d.Spremi();
        return prikazan.result();
    });
    dijalozi.Dodaj([](QDialog &lista) {
        auto &š = dynamic_cast<frmŠifarnik &>(lista);
        š.IzaberiŠifru(QStringLiteral("6600"));
        š.Izaberi();
        return int(QDialog::Accepted);
    });
    d.Prikaži(1);
    QVERIFY(prazno && !izlaz && izlazIzZadnjeg);
    QCOMPARE(izabrano, QStringLiteral("6600"));
    QCOMPARE(naziv, QStringLiteral("Konto 6600"));
    QVERIFY(!d.IzišaoSaPrekidom);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PMALCONF")), 1L);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PMALCONF WHERE BrojPoduzeca = 1 AND cRobaUMaloprodaji = '6600' AND "
                                       "cDobavljači = '2200' AND cMaloprodajnaMarža = '6690' AND cZavisniTr1 = '6510' AND "
                                       "cZavisniTr2 = '6520' AND cPrihodiMaloprodaje = '7600' AND cPorezNaUsluge = '2410' "
                                       "AND cUlazniPorez = '1400'")),
             1L);
    // Opened again: the saved codes with their names; a changed code is written over the row.
    frmMalKonfiguracijaKonta ponovo;
    QString spremljeno;
    dijalozi.Dodaj([&](QDialog &) {
        spremljeno = ponovo.txtKonto[6]->text() + QLatin1Char(' ') + ponovo.lblKonto[6]->text();
        ponovo.txtKonto[5]->setText(QStringLiteral("6510"));
        Tipka(ponovo.txtKonto[5], Qt::Key_PageDown);
        return ponovo.result();
    });
    ponovo.Prikaži(1);
    QCOMPARE(spremljeno, QStringLiteral("2410 Konto 2410"));
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT cPrihodiMaloprodaje FROM PMALCONF")).toString(), QStringLiteral("6510"));
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PMALCONF")), 1L);
}

void TestKonfiguracijaKonta::kontoIzvanPlana()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    // The services' tax account empty, the input tax's left the chart since the save.
    Izvrši(conn, QStringLiteral("UPDATE PMALCONF SET cPorezNaUsluge = NULL"));
    Izvrši(conn, QStringLiteral("DELETE FROM KONTO WHERE SIFKONTA = '1400'"));
    SkriptiranePoruke poruke;
    frmMalKonfiguracijaKonta d;
    d.show();
    d.Prikaži(0); // not shown modally here: the test presses the keys itself
    QVERIFY(d.txtKonto[6]->text().isEmpty());
    QCOMPARE(d.txtKonto[7]->text(), QStringLiteral("1400"));
    QVERIFY(d.lblKonto[7]->text().isEmpty());
    poruke.Očekuj(QStringLiteral("Mora se upisati konto"));
    d.Spremi();
    QCOMPARE(d.focusWidget(), d.txtKonto[6]);
    QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
    d.txtKonto[6]->setText(QStringLiteral("2410"));
    // A code typed into the focused box is looked up before the save, not stored unchecked.
    d.txtKonto[7]->setText(QStringLiteral("9999"));
    poruke.Očekuj(QStringLiteral("Mora se upisati konto"));
    Tipka(d.txtKonto[7], Qt::Key_PageUp);
    QCOMPARE(d.focusWidget(), d.txtKonto[7]);
    QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT cUlazniPorez FROM PMALCONF")).toString(), QStringLiteral("1400"));
    QVERIFY(TestBaza::Vrijednost(conn, QStringLiteral("SELECT cPorezNaUsluge FROM PMALCONF")).isNull());
}

void TestKonfiguracijaKonta::dvostrukaKonfiguracija()
{
    NOVA_BAZA(conn);
    BezKonfiguracije(conn);
    // Two workplaces open the dialog for a firm without a row; the second save is refused.
    frmMalKonfiguracijaKonta prva, druga;
    for (frmMalKonfiguracijaKonta *d : {&prva, &druga}) {
        d->show();
        d->Prikaži(0);
        Upiši(*d, Kodovi);
    }
    prva.Spremi();
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PMALCONF")), 1L);
    SkriptiranePoruke poruke;
    poruke.Odgovori();
    druga.Spremi();
    QCOMPARE(poruke.Tekstovi().size(), 1);
    const QString početak = QStringLiteral("Greška! Već postoji konfiguracija za poduzeće: 1 ili postoje podaci koji su u relaciji "
                                           "sa ovom šifrom !\n-2147217873 ");
    QVERIFY2(poruke.Tekstovi().first().startsWith(početak), qPrintable(poruke.Tekstovi().first()));
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
    QVERIFY(druga.isVisible());
    QCOMPARE(druga.focusWidget(), druga.txtKonto[0]);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PMALCONF")), 1L);
}

void TestKonfiguracijaKonta::izlazBezSpremanja()
{
    NOVA_BAZA(conn);
    BezKonfiguracije(conn);
    SkriptiraniDijalozi dijalozi;
    frmMalKonfiguracijaKonta d;
    dijalozi.Dodaj([&](QDialog &) {
        Upiši(d, Kodovi);
        d.txtKonto[3]->setText(QStringLiteral("nema"));
        // F3 opens nothing here (an unexpected picker would fail the test); Esc leaves.
        Tipka(d.txtKonto[3], Qt::Key_F3);
        Tipka(d.txtKonto[3], Qt::Key_Escape);
        return d.result();
    });
    d.Prikaži(1);
    QVERIFY(d.IzišaoSaPrekidom);
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PMALCONF")), 0L);
}

QTEST_MAIN(TestKonfiguracijaKonta)
#include "tst_frmmalkonfiguracijakonta.moc"
