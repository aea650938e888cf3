/*
 * Checks how rights on documents are granted, read and saved, by running the rights classes and
 * their dialog against a test database and then comparing the rows of PRAVA. Rights objects are
 * obtained by document type or built directly, and the window is worked either inside a scripted
 * callback or as an object of the test's own. The connection string and the current operator's
 * name are process-wide values in DefVarijabli, so a test sets them before it reads or opens
 * anything. Scripted dialogs and expected messages are likewise queued ahead of the call that
 * triggers them.
 */
#include "BazaPrava.h"
#include "core/pokretanje/DefVarijabli.h"
#include "PravaDokumenta.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "documents/lists/VrsteDokumenata.h"
#include "frmDefPravaOpciMal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace BazaPrava;
using namespace TestBaza;

namespace {

// The six rights in the order of the interface, as text for one comparison.
QString Prava(const PravaDokumenta &p)
{
    // Each arg() fills the lowest numbered marker left, so the position tells the right: "100100"
    // means UpisNovog and Ispis granted, the other four not.
    return QStringLiteral("%1%2%3%4%5%6").arg(p.UpisNovog()).arg(p.Pristup()).arg(p.Izmjena()).arg(p.Ispis())
        .arg(p.Filtriranje()).arg(p.Brisanje());
}

// Used ahead of a read, so that a 0 found afterwards was put there by Pročitaj and is not just a
// starting value.
void PostaviSve(PravaDokumenta &p)
{
    p.PostaviUpisNovog(1);
    p.PostaviPristup(1);
    p.PostaviIzmjena(1);
    p.PostaviIspis(1);
    p.PostaviFiltriranje(1);
    p.PostaviBrisanje(1);
}

// The boxes in the order of the interface's rights.
QString Kutije(const frmDefPravaOpćiMal &f)
{
    QString s;
    // Must keep the same order as Prava(), since the tests expect the same text from both, such as
    // "100100" after ticking chkNovi and chkIspis.
    for (QCheckBox *c : {f.chkNovi, f.chkImaPravoPristupa, f.chkIzmjena, f.chkIspis, f.chkFilter, f.chkBrisanje})
        s += c->isChecked() ? u'1' : u'0';
    return s;
}

// Sends the event straight to the box, so the window needs neither to be shown nor to hold real
// focus. sendEvent delivers synchronously and does not take ownership, so a local event is enough
// and its effect can be read on return.
void NapustiPristup(frmDefPravaOpćiMal &f)
{
    QFocusEvent izlaz(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f.chkImaPravoPristupa, &izlaz);
}

} // namespace

// Qt Test runs each private slot as a test; a slot with a _data partner runs once for every row
// that partner adds.
class tst_PravaDokumenta : public TestPrograma {
    Q_OBJECT
private slots:
    void tvornicaPoTipuDokumenta()
    {
        const QList<std::pair<int, QString>> vrste = {
            {1, "Mal.Inventure"},       {2, "Mal.Prijemnice"},        {4, "Mal.Nivelacije"},
            {6, "Mal.PrimopPredajnice"}, {7, "Mal.PovratOdKupca"},     {8, "Mal.PovratDobavljaču"},
            {13, "Mal.Višak-Manjak-Popis"}, {14, "Mal.Otpis-kalo-rastur-lom"}};
        for (const auto &[tip, program] : vrste) {
            auto prava = PravaDokumentaZaTip(tip);
            QVERIFY2(prava, qPrintable(QString::number(tip)));
            QCOMPARE(prava->ImePrograma(), program);
        }
        // The temporary pointer lives until the end of the full expression, so the cast result may
        // be tested here but not kept.
        QVERIFY(dynamic_cast<cMalPovratDobPrava *>(PravaDokumentaZaTip(8).get()));
        // Numbers in the gaps of the table above and just outside its ends give a null pointer,
        // which a caller has to check for.
        for (int tip : {0, 3, 5, 9, 12, 15})
            QVERIFY(!PravaDokumentaZaTip(tip));
    }

    // Every kind, both engines: the hub's grant creates the six rows once with their mixed-case
    // names and the column default, the dialog saves them, a second grant adds none; a reader
    // without access is refused access.
    void dodijeliStvaraSestRedovaJednom_data()
    {
        // One row per pair of engine and kind, named engine/number, so a failure shows which
        // combination broke.
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        for (const QString &pogon : {QStringLiteral("sqlite"), QStringLiteral("postgresql")})
            for (const VrstaDokumenta &v : VrsteDokumenata())
                QTest::addRow("%s/%d", qPrintable(pogon), v.tip) << pogon << v.tip;
    }
    void dodijeliStvaraSestRedovaJednom()
    {
        QFETCH(int, tip);
        NOVA_BAZA(conn);
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        // The first ten characters of the name passed to Dodijeli below, which is how the operator
        // is stored. The apostrophe and the Š also check that the name passes through the SQL
        // intact.
        const QString ključ = QStringLiteral("D'Ivo Šari");
        auto prava = PravaDokumentaZaTip(tip);
        const QString program = prava->ImePrograma();
        prava->PostaviConnString(conn);
        // The setter on one object changes the shared string, which is why other tests can assign
        // DefVarijabli::ConString directly.
        QCOMPARE(DefVarijabli::ConString, conn);

        QString operater, prvePrikazano;
        // Runs while Dodijeli has the dialog open. Values are copied out and compared later,
        // because a failing QCOMPARE returns without a value and so does not fit a callback that
        // returns a result.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDefPravaOpćiMal &>(d);
            operater = f.txtOperater->text();
            prvePrikazano = Kutije(f);
            f.chkNovi->setChecked(true);
            f.chkIspis->setChecked(true);
            f.cdmSpremi->click();
            return f.result();
        });
        prava->Dodijeli(QStringLiteral("D'Ivo Šarić-Babić"));
        QCOMPARE(dijalozi.Naslovi(), QStringList{QStringLiteral("Definiranje prava: ") + program});
        QCOMPARE(operater, ključ);
        QCOMPARE(prvePrikazano, QStringLiteral("000000"));
        QCOMPARE(Redovi(conn, ključ, program),
                 (QStringList{"Brisanje=0", "Filtriranje=0", "Ispis=1", "Izmjena=0", "Pristup=0", "UpisNovog=1"}));

        // The reader of the kind's list: no access.
        auto čitač = PravaDokumentaZaTip(tip);
        čitač->PostaviConnString(conn);
        // Eleven characters in lower case still find the rows stored under the ten-character key,
        // so reading shortens the name and ignores case as well.
        DefVarijabli::ImeOperatera = QStringLiteral("d'ivo šarić");
        čitač->Pročitaj();
        // The other rights are read as stored even though Pristup is 0; the object does not mask
        // them, so callers must test Pristup themselves.
        QCOMPARE(Prava(*čitač), QStringLiteral("100100"));
        QVERIFY(!čitač->Pristup());

        QString drugePrikazano;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDefPravaOpćiMal &>(d);
            drugePrikazano = Kutije(f);
            f.cdmPrekid->click();
            return f.result();
        });
        prava->Dodijeli(ključ);
        QCOMPARE(drugePrikazano, QStringLiteral("100100"));
        // Counts the whole table, so rows added under another spelling of the operator or program
        // would show up too.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA")), 6L);
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    // Leaving the cleared access box clears the other five; a box ticked afterwards is saved
    // as granted while access stays off.
    void napustenPristupBriseOstala_data() { TestBaza::DodajPogone(); }
    void napustenPristupBriseOstala()
    {
        NOVA_BAZA(conn);
        SkriptiraniDijalozi dijalozi;
        QString nakonIzlaska;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDefPravaOpćiMal &>(d);
            f.cmdOznačiSve->click();
            f.chkImaPravoPristupa->setChecked(false);
            NapustiPristup(f);
            nakonIzlaska = Kutije(f);
            f.chkFilter->setChecked(true);
            // Switching access on and off again without leaving the box keeps chkFilter ticked:
            // the clearing hangs on losing focus, not on the change of state. click() on the save
            // button does not move focus either, so Filtriranje=1 reaches the table.
            f.chkImaPravoPristupa->setChecked(true);
            f.chkImaPravoPristupa->setChecked(false);
            f.cdmSpremi->click();
            return f.result();
        });
        cMalNivelacijePrava prava;
        prava.PostaviConnString(conn);
        prava.Dodijeli(QStringLiteral("Ana"));
        QCOMPARE(nakonIzlaska, QStringLiteral("000000"));
        QCOMPARE(Redovi(conn, QStringLiteral("Ana"), QStringLiteral("Mal.Nivelacije")),
                 (QStringList{"Brisanje=0", "Filtriranje=1", "Ispis=0", "Izmjena=0", "Pristup=0", "UpisNovog=0"}));
    }

    // Rows in any letter case count, a NULL grants nothing, unknown names are ignored; no row
    // at all gives all six 0 without a message; a failed read leaves all six 0.
    void citanje_data() { TestBaza::DodajPogone(); }
    void citanje()
    {
        NOVA_BAZA(conn);
        const QString ins = QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES ('Ana', ?, ?, ?)");
        Izvrši(conn, ins, {QStringLiteral("mal.prijemnice"), QStringLiteral("pristup"), 1});
        Izvrši(conn, ins, {QStringLiteral("Mal.Prijemnice"), QStringLiteral("IzMjEnA"), 1});
        Izvrši(conn, ins, {QStringLiteral("Mal.Prijemnice"), QStringLiteral("Brisanje"), QVariant()});
        Izvrši(conn, ins, {QStringLiteral("Mal.Prijemnice"), QStringLiteral("Knjiženje"), 1});
        // A right granted for another program; it must not leak into the Mal.Prijemnice result,
        // whose first digit stays 0.
        Izvrši(conn, ins, {QStringLiteral("Mal.Inventure"), QStringLiteral("UpisNovog"), 1});

        SkriptiranePoruke poruke;
        cMalPrijemnicePrava prijemnice;
        prijemnice.PostaviConnString(conn);
        PostaviSve(prijemnice);
        prijemnice.Pročitaj(QStringLiteral("ANA"));
        // Pristup comes from the all-lower-case row and Izmjena from the "IzMjEnA" row, while
        // Brisanje stays 0 because its value is NULL.
        QCOMPARE(Prava(prijemnice), QStringLiteral("011000"));
        QCOMPARE(prijemnice.Knjiženje(), quint8(0));

        cMalOtpisPrava otpis;
        otpis.PostaviConnString(conn);
        PostaviSve(otpis);
        otpis.Pročitaj(QStringLiteral("Ana"));
        QCOMPARE(Prava(otpis), QStringLiteral("000000"));
        QCOMPARE(poruke.Tekstovi(), QStringList());

        // Removing the table makes the next read fail in the database itself, with the connection
        // string still valid.
        Izvrši(conn, QStringLiteral("DROP TABLE PRAVA"));
        poruke.Očekuj(QStringLiteral("Desila se greška u pristupu podacima o operaterima!"));
        PostaviSve(prijemnice);
        prijemnice.Pročitaj(QStringLiteral("Ana"));
        QCOMPARE(Prava(prijemnice), QStringLiteral("000000"));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);

        // Without a connection string nothing is read and the rights stay as they were.
        DefVarijabli::ConString.clear();
        poruke.Očekuj(QStringLiteral("Nije definiran ConnString!"));
        PostaviSve(prijemnice);
        prijemnice.Pročitaj(QStringLiteral("Ana"));
        QCOMPARE(Prava(prijemnice), QStringLiteral("111111"));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // Enter in the operator box moves on to the access box; Enter on a box saves, as "&Spremi"
    // is the default button.
    void enterSprema_data() { TestBaza::DodajPogone(); }
    void enterSprema()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // The dialog is opened here without Dodijeli, so the six rows are put in by hand.
        for (const char *pravo : {"Brisanje", "Filtriranje", "Ispis", "Izmjena", "Pristup", "UpisNovog"})
            DodajPravo(conn, QStringLiteral("Ana"), QStringLiteral("Mal.Prijemnice"), QString::fromLatin1(pravo), 0);
        SkriptiranePoruke poruke;
        frmDefPravaOpćiMal f;
        f.PostaviCImeOperatera(QStringLiteral("Ana"));
        f.PostaviImePrograma(QStringLiteral("Mal.Prijemnice"));
        f.show();
        // Keyboard focus is only given in an active window; without this wait focusWidget() could
        // be null below.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txtOperater->setFocus();
        QTest::keyClick(f.txtOperater, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.chkImaPravoPristupa);
        // Return in the operator box must not reach the default button, which would save and
        // close.
        QVERIFY(f.isVisible());
        // Space toggles the box from its stored 0 to ticked, which gives Pristup=1 in the saved
        // rows.
        QTest::keyClick(f.chkImaPravoPristupa, Qt::Key_Space);
        f.chkIspis->setChecked(true);
        QTest::keyClick(f.chkImaPravoPristupa, Qt::Key_Enter);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());
        QCOMPARE(Redovi(conn, QStringLiteral("Ana"), QStringLiteral("Mal.Prijemnice")),
                 (QStringList{"Brisanje=0", "Filtriranje=0", "Ispis=1", "Izmjena=0", "Pristup=1", "UpisNovog=0"}));
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    // A dialog without an area saves nothing.
    void bezImenaProgramaNistaNeSprema_data() { TestBaza::DodajPogone(); }
    void bezImenaProgramaNistaNeSprema()
    {
        NOVA_BAZA(conn);
        // DOZVOLJENO is left out, so the row starts at the column's default and does not count as
        // granted.
        Izvrši(conn, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO) VALUES ('Ana', '', 'PRISTUP')"));
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije zadato ime programa !"));
        frmDefPravaOpćiMal f;
        f.PostaviCImeOperatera(QStringLiteral("Ana"));
        f.cmdOznačiSve->click();
        f.cdmSpremi->click();
        QCOMPARE(poruke.Preostalo(), 0);
        // With all boxes ticked, a save that got through would leave granted rows, whether by
        // update or by insert.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE DOZVOLJENO = 1")), 0L);
    }
};

QTEST_MAIN(tst_PravaDokumenta)
#include "tst_pravadokumenta.moc"
