/*
 * Drives ModalniPrikaz in two ways: with SkriptiraniDijalozi, where queued answers replace the
 * windows and the requests are recorded, and with real modal windows, which a callback given to
 * NaModalnomProzoru inspects and ends. The calls under test block until their dialog ends, so
 * answers are queued, or the callback is set, before the call. What a callback sees goes into
 * local variables and is compared after the call returns.
 */
#include "ModalniPrikaz.h"
#include "NaModalnom.h"
#include "SkriptiraniDijalozi.h"
#include "TestPlatforme.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using Vrsta = ModalniPrikaz::DatotečniUpit::Vrsta;
// Lets the enum be stored in a QVariant, as a test data column and QFETCH need.
Q_DECLARE_METATYPE(Vrsta)

namespace {

// A small dialog as the program's own are written: a public field and a confirm step.
class DijalogGodine : public QDialog {
public:
    QLineEdit *godina = new QLineEdit(this);
    // Written by the scripted step, which runs while Izvrši has the dialog, and read by the test
    // afterwards.
    bool prikazanUObrađivaču = false;
};

} // namespace

class tst_ModalniPrikaz : public TestPlatforme {
    Q_OBJECT
private slots:
    void izvrsiPokazujeModalnoIVracaRezultat_data()
    {
        QTest::addColumn<int>("kod");
        QTest::newRow("prihvaćen") << int(QDialog::Accepted);
        QTest::newRow("odbijen") << int(QDialog::Rejected);
        // 7 is neither Accepted (1) nor Rejected (0), so a result reduced to yes or no would fail
        // this row.
        QTest::newRow("done(7)") << 7;
    }

    void izvrsiPokazujeModalnoIVracaRezultat()
    {
        QFETCH(int, kod);
        QDialog d;
        d.setWindowTitle(QStringLiteral("Godina"));
        bool bioModalan = false;
        // Set before Izvrši, which returns once done() is called from here. The flag is checked
        // later because a failed QVERIFY inside the lambda would leave the lambda and not the
        // test.
        NaModalnomProzoru([&, kod](QWidget *w) {
            bioModalan = (w == &d) && d.isModal() && d.isVisible();
            d.done(kod);
        });
        QCOMPARE(ModalniPrikaz::Izvrši(d), kod);
        QVERIFY(bioModalan);
        // The dialog lives on the stack and outlasts the call, so its hidden state can still be
        // read.
        QVERIFY(!d.isVisible());
    }

    void skriptiraniDijalogPopunjavaBezPrikaza()
    {
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            // The cast holds because steps are used in the order they were added, and the first
            // dialog run below is a DijalogGodine.
            auto &g = static_cast<DijalogGodine &>(d);
            // Read before accept(), which hides the dialog and would make this false in any case.
            g.prikazanUObrađivaču = g.isVisible();
            g.godina->setText(QStringLiteral("2025"));
            g.accept();
            // accept() has set the result to Accepted, and the step's return value is what Izvrši
            // hands to its caller.
            return g.result();
        });
        dijalozi.Dodaj([](QDialog &) { return int(QDialog::Rejected); });

        DijalogGodine prvi, drugi;
        prvi.setWindowTitle(QStringLiteral("Odabir godine"));
        drugi.setWindowTitle(QStringLiteral("Lozinka"));
        QCOMPARE(ModalniPrikaz::Izvrši(prvi), int(QDialog::Accepted));
        QCOMPARE(ModalniPrikaz::Izvrši(drugi), int(QDialog::Rejected));
        QCOMPARE(prvi.godina->text(), QStringLiteral("2025"));
        QVERIFY(!prvi.prikazanUObrađivaču);
        QCOMPARE(dijalozi.Naslovi(), (QStringList{"Odabir godine", "Lozinka"}));
        QCOMPARE(dijalozi.Preostalo(), 0);

        QDialog treći;
        // The expectation applies to the next check that runs. That is a failing one inside
        // Izvrši, made while QCOMPARE evaluates its argument; the comparison itself must then
        // pass, or the test fails for good.
        QEXPECT_FAIL("", "dijalog bez pripremljenog koraka mora srušiti test", Continue);
        QCOMPARE(ModalniPrikaz::Izvrši(treći), int(QDialog::Rejected)); // cancelled
        QVERIFY(dijalozi.Neočekivan());
    }

    // Callers give either a folder or a proposed path; the dialog gets them apart.
    void spremiDijeliMapuIIme_data()
    {
        QTest::addColumn<QString>("ulaz");
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<QString>("ime");
        const QString tmp = QDir::tempPath();
        // A last part that is no existing folder counts as the file name, so the path is cut at
        // its last slash.
        QTest::newRow("puna putanja") << "/home/prodaja/izvoz/Kalkulacija 12.csv" << "/home/prodaja/izvoz" << "Kalkulacija 12.csv";
        // The same form of path without a closing slash, but the folder exists on disk, so nothing
        // is cut off as a name.
        QTest::newRow("postojeća mapa") << tmp << tmp << QString();
        // The closing slash marks a folder even where none exists, and the text is passed on
        // unchanged, slash included.
        QTest::newRow("mapa s kosom crtom") << "/nema/je/jos/" << "/nema/je/jos/" << QString();
        QTest::newRow("samo ime") << "Primka.pdf" << QString() << "Primka.pdf";
        QTest::newRow("prazno") << QString() << QString() << QString();
    }

    void spremiDijeliMapuIIme()
    {
        QFETCH(QString, ulaz);
        QFETCH(QString, mapa);
        QFETCH(QString, ime);
        SkriptiraniDijalozi dijalozi;
        // The answer has nothing in common with the inputs, so getting it back shows that it came
        // from the queue.
        dijalozi.DodajDatoteku(QStringLiteral("/tmp/odabrano.csv"));
        QCOMPARE(ModalniPrikaz::SpremiDatoteku(QStringLiteral("Spremi kao"), ulaz, QStringLiteral("CSV (*.csv)")),
                 QStringLiteral("/tmp/odabrano.csv"));
        QCOMPARE(dijalozi.DatotečniUpiti().size(), 1);
        const auto &u = dijalozi.DatotečniUpiti().first();
        QCOMPARE(u.vrsta, Vrsta::Spremi);
        QCOMPARE(u.naslov, QStringLiteral("Spremi kao"));
        QCOMPARE(u.filter, QStringLiteral("CSV (*.csv)"));
        QCOMPARE(u.mapa, mapa);
        QCOMPARE(u.imeDatoteke, ime);
    }

    void skriptiraniDatotecniUpiti()
    {
        SkriptiraniDijalozi dijalozi;
        // Answers are taken in the order queued, whatever the kind of request: the first goes to
        // OtvoriDatoteku, the second to OdaberiMapu.
        dijalozi.DodajDatoteku(QStringLiteral("/srv/a.xml"));
        dijalozi.DodajDatoteku(QString());
        dijalozi.DodajPisač(true);
        QCOMPARE(ModalniPrikaz::OtvoriDatoteku(QStringLiteral("Uvoz"), QStringLiteral("/srv"), QStringLiteral("XML (*.xml)")),
                 QStringLiteral("/srv/a.xml"));
        QCOMPARE(ModalniPrikaz::OdaberiMapu(QStringLiteral("Mapa za kopiju"), QStringLiteral("/var")), QString());
        QPrinter pisač;
        QVERIFY(ModalniPrikaz::PostaviPisač(pisač));
        // Requests are kept in call order, so index 0 is the opening and index 1 the folder.
        QCOMPARE(dijalozi.DatotečniUpiti()[0].vrsta, Vrsta::Otvori);
        QCOMPARE(dijalozi.DatotečniUpiti()[0].mapa, QStringLiteral("/srv"));
        QCOMPARE(dijalozi.DatotečniUpiti()[1].vrsta, Vrsta::Mapa);
        QCOMPARE(dijalozi.DatotečniUpiti()[1].naslov, QStringLiteral("Mapa za kopiju"));

        // The one printer answer is used up, so the next call fails a check inside PostaviPisač.
        // That check uses up the expectation, and the QVERIFY around the call has to pass.
        QEXPECT_FAIL("", "dijalog pisača bez pripremljenog odgovora mora srušiti test", Continue);
        QVERIFY(!ModalniPrikaz::PostaviPisač(pisač)); // cancelled
        QVERIFY(dijalozi.Neočekivan());
    }

    // The real file dialogs: our button texts, the folder and proposed name reach them, and
    // the path chosen (or "" on cancel) comes back.
    void praviDatotecniDijalozi_data()
    {
        QTest::addColumn<Vrsta>("vrsta");
        QTest::addColumn<bool>("potvrdi");
        QTest::addColumn<QString>("gumb");
        QTest::newRow("otvori") << Vrsta::Otvori << true << "Otvori";
        // The button text depends on the kind of request and not on how it ends, so the cancelled
        // row expects the same one.
        QTest::newRow("otvori, odustao") << Vrsta::Otvori << false << "Otvori";
        QTest::newRow("spremi") << Vrsta::Spremi << true << "Spremi";
        QTest::newRow("mapa") << Vrsta::Mapa << true << "Odaberi";
    }

    void praviDatotecniDijalozi()
    {
        QFETCH(Vrsta, vrsta);
        QFETCH(bool, potvrdi);
        QFETCH(QString, gumb);
        QTemporaryDir mapa;
        // Made before the dialog opens, so that Otvori has a real file to select; the block closes
        // it again.
        const QString postojeća = mapa.filePath(QStringLiteral("Primka 1.csv"));
        {
            QFile f(postojeća);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        QString viđenaMapa, viđenGumb, viđenOdustani;
        NaModalnomProzoru([&, potvrdi, vrsta](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            // Any other window is closed so that the blocking call can return. The seen texts then
            // stay empty and the comparisons below report it.
            if (!d) {
                w->close();
                return;
            }
            // Read before the dialog is ended, in the cancelled row as well, so the labels and the
            // folder are checked in each row.
            viđenaMapa = d->directory().absolutePath();
            viđenGumb = d->labelText(QFileDialog::Accept);
            viđenOdustani = d->labelText(QFileDialog::Reject);
            if (!potvrdi) {
                d->reject();
                return;
            }
            // QFileDialog makes accept() protected, hence the call through QDialog.
            if (vrsta == Vrsta::Otvori)
                d->selectFile(postojeća);
            // Spremi keeps the proposed name; Mapa keeps the starting folder.
            static_cast<QDialog *>(d)->accept();
        });

        QString rezultat;
        switch (vrsta) {
        case Vrsta::Otvori:
            rezultat = ModalniPrikaz::OtvoriDatoteku(QStringLiteral("Uvoz"), mapa.path(), QStringLiteral("CSV (*.csv)"));
            break;
        case Vrsta::Spremi:
            rezultat = ModalniPrikaz::SpremiDatoteku(QStringLiteral("Izvoz"), mapa.filePath(QStringLiteral("Izvoz.csv")),
                                                     QStringLiteral("CSV (*.csv)"));
            break;
        case Vrsta::Mapa:
            rezultat = ModalniPrikaz::OdaberiMapu(QStringLiteral("Mapa"), mapa.path());
            break;
        }
        // Both sides go through QDir, so two spellings of one folder do not count as a difference.
        QCOMPARE(viđenaMapa, QDir(mapa.path()).absolutePath());
        QCOMPARE(viđenGumb, gumb);
        QCOMPARE(viđenOdustani, QStringLiteral("Odustani"));
        // What each kind returns when confirmed. Izvoz.csv is not created anywhere in the test:
        // saving gives back a path and does not need the file.
        const QMap<Vrsta, QString> očekivano{{Vrsta::Otvori, postojeća},
                                             {Vrsta::Spremi, mapa.filePath(QStringLiteral("Izvoz.csv"))},
                                             {Vrsta::Mapa, mapa.path()}};
        QCOMPARE(rezultat, potvrdi ? očekivano.value(vrsta) : QString());
    }

    void praviDijalogPisacaOdustajanje()
    {
        QPrinter pisač;
        bool viđen = false;
        QString naslov;
        // The callback rejects the window, so the test needs no printer. The flag shows that the
        // false came from a dialog that was shown and cancelled, not from a call that opened
        // nothing.
        NaModalnomProzoru([&](QWidget *w) {
            viđen = true;
            naslov = w->windowTitle();
            static_cast<QDialog *>(w)->reject();
        });
        QVERIFY(!ModalniPrikaz::PostaviPisač(pisač));
        QVERIFY(viđen);
        QCOMPARE(naslov, QStringLiteral("Postavke pisača"));
    }
};

// Widgets need the QApplication this macro creates; the guiless one gives a QCoreApplication.
QTEST_MAIN(tst_ModalniPrikaz)
#include "tst_modalniprikaz.moc"
