/*
 * Clicks keys in small windows prepared by DefVarijabli::PostaviIzgledForme, then checks where the
 * focus went and which command was called. The entry and list windows implement NaredbeTipkovnice
 * and log their calls in naredbe, while the dialog logs its pressed buttons. Their constructors
 * create the fields first and call PostaviIzgledForme last. A test then shows and activates the
 * window, sets the focus, sends the key and compares. The order in which fields are created is
 * part of the tests, since it decides where "next" and "previous" lead.
 */
#include "core/pokretanje/PostaviIzgledForme.h"
#include "RegistarProzora.h"
#include "TestPrograma.h"
#include "UnosDatuma.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A data-entry window that tells the filter what its keys mean.
class UnosniProzor : public QDialog, public NaredbeTipkovnice {
public:
    QLineEdit *polja[3];
    QComboBox *izbor;
    QPushButton *gumb;
    QStringList naredbe;
    // The answer of the three commands below: true means the key was taken, false lets it go on to
    // its usual handling in Qt.
    bool odgovara = true;

    UnosniProzor()
    {
        auto *raspored = new QVBoxLayout(this);
        // The reference is needed to store the new fields in the array. Creation order is Qt's
        // default tab order, so the chain is polja 0, 1, 2, then izbor, then gumb.
        for (auto &p : polja)
            raspored->addWidget(p = new QLineEdit(this));
        raspored->addWidget(izbor = new QComboBox(this));
        izbor->addItems({"a", "b", "c"});
        raspored->addWidget(gumb = new QPushButton("U redu", this));
        connect(gumb, &QPushButton::clicked, this, [this] { naredbe.append("gumb"); });
        DefVarijabli::PostaviIzgledForme(this);
    }
    bool TipkaSpremi() override { naredbe.append("spremi"); return odgovara; }
    bool TipkaOdustani() override { naredbe.append("odustani"); return odgovara; }
    bool TipkaIzbor(QWidget *polje) override
    {
        // The log says 1 only for the middle field and -1 for others, so a row that expects "izbor
        // 1" also proves that the focused field was passed.
        naredbe.append(QStringLiteral("izbor %1").arg(polje == polja[1] ? 1 : -1));
        return odgovara;
    }
};

// A list window: a search box above a table. JeLista turns Enter, Insert and Delete into commands
// on the table. TipkaOdustani is deliberately not overridden here, so Esc gets the behaviour a
// list has by default.
class ListaProzor : public QWidget, public NaredbeTipkovnice {
public:
    QLineEdit *traži;
    QTableWidget *tablica;
    QStringList naredbe;

    ListaProzor()
    {
        auto *raspored = new QVBoxLayout(this);
        raspored->addWidget(traži = new QLineEdit(this));
        raspored->addWidget(tablica = new QTableWidget(3, 2, this));
        DefVarijabli::PostaviIzgledForme(this);
    }
    bool JeLista() const override { return true; }
    bool TipkaNovi() override { naredbe.append("novi"); return true; }
    bool TipkaIzmjena() override { naredbe.append("izmjena"); return true; }
    bool TipkaBrisanje() override { naredbe.append("brisanje"); return true; }
    bool TipkaFilter() override { naredbe.append("filter"); return true; }
};

// A dialog with a field, a check box, a last field, a picker button and a confirm button.
class DijalogSaPotvrdom : public QDialog {
public:
    QLineEdit *prvo;
    QCheckBox *kvačica;
    QLineEdit *zadnje;
    QPushButton *izbor;
    QPushButton *potvrda;
    QStringList pritisnuti;

    // zadani: 0 none chosen (Qt then picks one when shown), 1 potvrda, 2 potvrda but disabled
    explicit DijalogSaPotvrdom(int zadani)
    {
        // The creation order differs from the order of the members: first field, picker, check
        // box, last field, confirm button. This is why Enter in the first field leads to the
        // picker, and why the chain wraps from the end back to the first field.
        auto *raspored = new QVBoxLayout(this);
        raspored->addWidget(prvo = new QLineEdit(this));
        raspored->addWidget(izbor = new QPushButton("...", this));
        raspored->addWidget(kvačica = new QCheckBox("Oznaka", this));
        raspored->addWidget(zadnje = new QLineEdit(this));
        raspored->addWidget(potvrda = new QPushButton("Spremi", this));
        // The button is captured by value, so that each connection logs the text of its own button
        // after the loop has ended.
        for (QPushButton *g : {izbor, potvrda})
            connect(g, &QPushButton::clicked, this, [this, g] { pritisnuti.append(g->text()); });
        // The values 1 and 2 both make potvrda the default; only 2 then disables it, which tests
        // that a default which can't be pressed doesn't hold on to Enter.
        potvrda->setDefault(zadani > 0);
        potvrda->setEnabled(zadani != 2);
        DefVarijabli::PostaviIzgledForme(this);
    }
};

// Shows the window and waits until it is active. Qt reports a focus widget just for the active
// window, so focus checks made earlier would compare with null.
void Aktiviraj(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class TestPostaviIzgledForme : public TestPrograma {
    Q_OBJECT
private slots:
    // The rows give the key, the index of the focused field, the index expected afterwards and the
    // expected command log. An empty log means that the key moved the focus or was left to the
    // field.
    void unos_data()
    {
        QTest::addColumn<int>("tipka");
        QTest::addColumn<int>("polje");        // field with the focus: 0..2, 3 = combo, 4 = button
        QTest::addColumn<int>("fokusPoslije");
        QTest::addColumn<QStringList>("naredbe");
        QTest::newRow("Enter dalje") << int(Qt::Key_Return) << 0 << 1 << QStringList();
        QTest::newRow("Enter s tipkovnice brojeva") << int(Qt::Key_Enter) << 1 << 2 << QStringList();
        QTest::newRow("Dolje dalje") << int(Qt::Key_Down) << 1 << 2 << QStringList();
        QTest::newRow("Gore natrag") << int(Qt::Key_Up) << 1 << 0 << QStringList();
        QTest::newRow("Enter u izboru dalje") << int(Qt::Key_Return) << 3 << 4 << QStringList();
        // Down belongs to the combo box, which uses it to change its value; Enter is the key that
        // leaves it, as the row above shows.
        QTest::newRow("Dolje u izboru mijenja vrijednost") << int(Qt::Key_Down) << 3 << 3 << QStringList();
        // On a button Enter presses it and the focus stays put, unlike in a text field, where
        // Enter moves on.
        QTest::newRow("Enter na gumbu ga pritisne") << int(Qt::Key_Return) << 4 << 4 << QStringList({"gumb"});
        QTest::newRow("Page Down sprema") << int(Qt::Key_PageDown) << 0 << 0 << QStringList({"spremi"});
        QTest::newRow("Page Up sprema") << int(Qt::Key_PageUp) << 2 << 2 << QStringList({"spremi"});
        QTest::newRow("Esc odustaje") << int(Qt::Key_Escape) << 0 << 0 << QStringList({"odustani"});
        QTest::newRow("F2 izbor polja") << int(Qt::Key_F2) << 1 << 1 << QStringList({"izbor 1"});
        QTest::newRow("F3 izbor polja") << int(Qt::Key_F3) << 1 << 1 << QStringList({"izbor 1"});
        // In an entry window Delete is for editing the text; in a list the same key is the delete
        // command.
        QTest::newRow("Delete ostaje polju") << int(Qt::Key_Delete) << 0 << 0 << QStringList();
    }
    void unos()
    {
        QFETCH(int, tipka);
        QFETCH(int, polje);
        QFETCH(int, fokusPoslije);
        QFETCH(QStringList, naredbe);
        UnosniProzor w;
        Aktiviraj(w);
        // Turns the indexes of the data rows into widgets; the order must match the comment on the
        // "polje" column.
        QWidget *polja[] = {w.polja[0], w.polja[1], w.polja[2], w.izbor, w.gumb};
        polja[polje]->setFocus();
        // Makes sure the field really had the focus before the key; otherwise a row that expects
        // no movement could pass for the wrong reason.
        QCOMPARE(QApplication::focusWidget(), polja[polje]);
        QTest::keyClick(polja[polje], Qt::Key(tipka));
        QCOMPARE(QApplication::focusWidget(), polja[fokusPoslije]);
        QCOMPARE(w.naredbe, naredbe);
        QVERIFY(w.isVisible()); // Esc was taken by the window's own cancel
        // The unchanged focus alone wouldn't prove that Down reached the combo box. It starts on
        // the first item, "a" at index 0, so one step down gives 1.
        if (polje == 3 && tipka == Qt::Key_Down)
            QCOMPARE(w.izbor->currentIndex(), 1);
    }

    // A default button chosen by the dialog takes Enter from a check box and from the last field;
    // the other fields still move on, and a default Qt picked itself changes nothing.
    void enterSZadanimGumbom_data()
    {
        QTest::addColumn<int>("zadani");
        QTest::addColumn<int>("polje");       // 0 first field, 1 check box, 2 last field
        QTest::addColumn<int>("fokusPoslije"); // the same, 3 picker button, 4 confirm button
        QTest::addColumn<QStringList>("pritisnuti");
        const QStringList spremi{"Spremi"};
        // Even with a default button Enter in the first field moves on, to the picker (3), and
        // presses nothing.
        QTest::newRow("prvo polje dalje") << 1 << 0 << 3 << QStringList();
        QTest::newRow("kvacica potvrduje") << 1 << 1 << 1 << spremi;
        QTest::newRow("zadnje polje potvrduje") << 1 << 2 << 2 << spremi;
        QTest::newRow("bez zadanog kvacica dalje") << 0 << 1 << 2 << QStringList();
        // Without a chosen default Enter moves from the last field to the confirm button (4) but
        // doesn't press it; a second Enter would be needed.
        QTest::newRow("bez zadanog zadnje polje dalje") << 0 << 2 << 4 << QStringList();
        // The disabled confirm button can't take the focus, so the chain skips it and wraps from
        // the last field to the first (0).
        QTest::newRow("zadani onemogucen zadnje polje dalje") << 2 << 2 << 0 << QStringList();
    }
    void enterSZadanimGumbom()
    {
        QFETCH(int, zadani);
        QFETCH(int, polje);
        QFETCH(int, fokusPoslije);
        QFETCH(QStringList, pritisnuti);
        DijalogSaPotvrdom d(zadani);
        // The focus is set before showing because Qt, when a dialog has no default button, looks
        // for one along the focus chain from the focused widget. From the last field it meets the
        // confirm button first, so the rows with zadani 0 test exactly the button that must not be
        // pressed.
        d.zadnje->setFocus();
        Aktiviraj(d);
        QWidget *polja[] = {d.prvo, d.kvačica, d.zadnje, d.izbor, d.potvrda};
        polja[polje]->setFocus();
        QTest::keyClick(polja[polje], Qt::Key_Return);
        QCOMPARE(d.pritisnuti, pritisnuti);
        // After a press the focus isn't compared, so fokusPoslije has no effect in the two rows
        // that expect "Spremi".
        if (pritisnuti.isEmpty())
            QCOMPARE(QApplication::focusWidget(), polja[fokusPoslije]);
    }

    // Tab, Shift+Tab, Enter and Up leave a date box like any field, so the next field's text
    // never lands in the date; Down steps the date (the day, the box entered by Tab).
    void tabUDatumu_data()
    {
        QTest::addColumn<int>("tipka");
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<int>("fokusPoslije"); // 0 field before, 1 the date, 2 field after
        QTest::addColumn<QDate>("datum");
        const QDate datum(2026, 3, 15);
        QTest::newRow("Tab dalje") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 2 << datum;
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so the row sends both.
        QTest::newRow("Shift+Tab natrag") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 0 << datum;
        QTest::newRow("Enter dalje") << int(Qt::Key_Return) << int(Qt::NoModifier) << 2 << datum;
        QTest::newRow("Gore natrag") << int(Qt::Key_Up) << int(Qt::NoModifier) << 0 << datum;
        // The one row where the focus stays and the date changes: 15 March 2026 becomes 14 March.
        QTest::newRow("Dolje mijenja datum") << int(Qt::Key_Down) << int(Qt::NoModifier) << 1 << datum.addDays(-1);
    }
    void tabUDatumu()
    {
        QFETCH(int, tipka);
        QFETCH(int, modifikator);
        QFETCH(int, fokusPoslije);
        QFETCH(QDate, datum);
        QDialog d;
        auto *raspored = new QVBoxLayout(&d);
        auto *prije = new QLineEdit(&d);
        auto *datumOkvir = new UnosDatuma(&d);
        datumOkvir->setDate(QDate(2026, 3, 15));
        auto *poslije = new QLineEdit(&d);
        // The casts give the list one element type; without them the compiler can't deduce it from
        // line edits and a date box.
        for (QWidget *w : {static_cast<QWidget *>(prije), static_cast<QWidget *>(datumOkvir), static_cast<QWidget *>(poslije)})
            raspored->addWidget(w);
        DefVarijabli::PostaviIzgledForme(&d);
        Aktiviraj(d);
        // The focus reason matters: entered by Tab, the date box stands on its first section, the
        // day, and that is what Down steps.
        datumOkvir->setFocus(Qt::TabFocusReason);
        QWidget *polja[] = {prije, datumOkvir, poslije};
        QTest::keyClick(datumOkvir, Qt::Key(tipka), Qt::KeyboardModifiers(modifikator));
        QCOMPARE(QApplication::focusWidget(), polja[fokusPoslije]);
        // Types a text full of digits into the newly focused field. Had the focus stayed in the
        // date box, the digits would have gone into the date and the comparison below would fail.
        if (fokusPoslije != 1)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R-1001/2026"));
        QCOMPARE(datumOkvir->date(), datum);
        if (fokusPoslije != 1)
            QCOMPARE(qobject_cast<QLineEdit *>(polja[fokusPoslije])->text(), QStringLiteral("R-1001/2026"));
    }

    // Keys the window does not take go on as usual: Esc closes a dialog; with Ctrl nothing is taken.
    void neobradjeneTipke()
    {
        UnosniProzor w;
        // The window still logs its commands but declines them, so what happens next is Qt's own
        // handling.
        w.odgovara = false;
        Aktiviraj(w);
        w.polja[0]->setFocus();
        // Ctrl+Enter must neither move the focus nor call a command; the log compared below holds
        // nothing but the later Esc.
        QTest::keyClick(w.polja[0], Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), w.polja[0]);
        QTest::keyClick(w.polja[0], Qt::Key_Escape);
        QCOMPARE(w.naredbe, QStringList({"odustani"}));
        // TipkaOdustani was asked first and declined, so Esc reached QDialog, which rejected and
        // hid the window.
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    // A window without the interface still moves between its fields.
    void prozorBezNaredbi()
    {
        // A plain QWidget has no commands to call, so here the moving between fields is tested by
        // itself.
        QWidget w;
        auto *raspored = new QVBoxLayout(&w);
        auto *a = new QLineEdit(&w), *b = new QLineEdit(&w);
        raspored->addWidget(a);
        raspored->addWidget(b);
        DefVarijabli::PostaviIzgledForme(&w);
        QVERIFY(RegistarProzora::Prozori().contains(&w));
        Aktiviraj(w);
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_Escape);
        // With nobody to cancel, Esc does nothing and the window stays open, unlike a list, which
        // closes.
        QVERIFY(w.isVisible());
    }

    // The rows with uTrazilici set put the focus in the search box. There Enter and Delete stay
    // with the text, while F9, which has no meaning for text, still opens a new record.
    void lista_data()
    {
        QTest::addColumn<int>("tipka");
        QTest::addColumn<bool>("uTrazilici");
        QTest::addColumn<QStringList>("naredbe");
        QTest::newRow("F9 novi") << int(Qt::Key_F9) << false << QStringList({"novi"});
        QTest::newRow("Insert novi") << int(Qt::Key_Insert) << false << QStringList({"novi"});
        QTest::newRow("Enter izmjena") << int(Qt::Key_Return) << false << QStringList({"izmjena"});
        QTest::newRow("Delete brisanje") << int(Qt::Key_Delete) << false << QStringList({"brisanje"});
        QTest::newRow("F3 filter") << int(Qt::Key_F3) << false << QStringList({"filter"});
        QTest::newRow("Delete u trazilici ostaje tekstu") << int(Qt::Key_Delete) << true << QStringList();
        QTest::newRow("Enter u trazilici ostaje tekstu") << int(Qt::Key_Return) << true << QStringList();
        QTest::newRow("F9 i iz trazilice") << int(Qt::Key_F9) << true << QStringList({"novi"});
    }
    void lista()
    {
        QFETCH(int, tipka);
        QFETCH(bool, uTrazilici);
        QFETCH(QStringList, naredbe);
        ListaProzor w;
        Aktiviraj(w);
        // The cast gives both branches the common type QWidget *, which the conditional operator
        // needs here.
        QWidget *fokus = uTrazilici ? static_cast<QWidget *>(w.traži) : w.tablica;
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key(tipka));
        QCOMPARE(w.naredbe, naredbe);
    }

    // Esc closes a list that has no cancel of its own.
    void listaEscZatvara()
    {
        // ListaProzor is a plain QWidget, which Qt doesn't close on Esc, so the closing must come
        // from what PostaviIzgledForme set up.
        ListaProzor w;
        Aktiviraj(w);
        w.tablica->setFocus();
        QTest::keyClick(w.tablica, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // The main window is registered; the field keys belong to its child windows.
    void glavniProzor()
    {
        QMainWindow w;
        auto *središte = new QWidget(&w);
        auto *raspored = new QVBoxLayout(središte);
        auto *a = new QLineEdit(središte), *b = new QLineEdit(središte);
        raspored->addWidget(a);
        raspored->addWidget(b);
        w.setCentralWidget(središte);
        // The second argument marks the main window: it is registered like the others, but its
        // fields don't get the moving keys.
        DefVarijabli::PostaviIzgledForme(&w, true);
        QVERIFY(RegistarProzora::Prozori().contains(&w));
        Aktiviraj(w);
        a->setFocus();
        // In an entry window Down would move from a to b; here the focus must stay on a.
        QTest::keyClick(a, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), a);
    }
};

QTEST_MAIN(TestPostaviIzgledForme)
#include "tst_postaviizgledforme.moc"
