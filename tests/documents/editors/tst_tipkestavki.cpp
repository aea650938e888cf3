/*
 * Plays the keyboard through the item editor of each kind in the table and follows the focus
 * between the name box, the type-ahead list and the other boxes. The price index supplies the
 * articles listed, so it is filled before the editor opens. The keys are sent from a handler
 * queued ahead of the modal Prikaži, and the outcome is checked after it returns.
 */
#include "VrsteSUredivacem.h"
#include "tests/documents/counts/BazaPovrata.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "documents/editors/DijalogStavke.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include "KljuceviPostavki.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;

namespace {

using S = UređivačStavke;

// Each column of the list lies wholly inside its visible area and holds its widest text.
QStringList OdrezaniStupci(const QTreeWidget &lista)
{
    QStringList odrezani;
    const QHeaderView &z = *lista.header();
    for (int stupac = 0; stupac < lista.columnCount(); ++stupac) {
        const int lijevo = z.sectionViewportPosition(stupac);
        // A column fails when it is hidden, starts left of the visible area or ends right of it:
        // one at 250 with width 60 ends at 310 and fails in a view 300 wide.
        bool stane = !z.isSectionHidden(stupac) && lijevo >= 0 && lijevo + z.sectionSize(stupac) <= lista.viewport()->width();
        // The first column is checked for its position only; the text widths are measured from the
        // second column on. A text exactly as wide as its column counts as cut, since the
        // comparison is strict.
        for (int red = 0; stupac > 0 && red < lista.topLevelItemCount(); ++red)
            stane = stane
                    && lista.fontMetrics().horizontalAdvance(lista.topLevelItem(red)->text(stupac)) < z.sectionSize(stupac);
        // Captions are returned rather than a bool, so a failed comparison names the columns.
        if (!stane)
            odrezani << lista.headerItem()->text(stupac);
    }
    return odrezani;
}

} // namespace

class TestTipkeStavki : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        PočniStavke();
        // The starting tariff differs from the "5" of the article picked later, so the tariff box
        // can show "5" only if the pick filled it.
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
    }
    void cleanup()
    {
        ZavršiStavke();
        TestPrograma::cleanup();
    }

    // In every item editor: Down in the name box enters the type-ahead list on its first
    // article, Up from there goes back, Enter takes the row and goes on to the quantity; every
    // column of the list, a price in millions included, is in view.
    void listaArtikala_data() { SveVrste::PogoniIVrste(); }
    void listaArtikala()
    {
        QFETCH(int, tip);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        cIndexCijena indeks;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Jabuke crvene"), QStringLiteral("kg"), QStringLiteral("10"), N("1234567.89")).Uspjeh());
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Jabuke zlatne"), QStringLiteral("kom"), QStringLiteral("5"), N("10")).Uspjeh());
        std::unique_ptr<PregledStavke> ur = NovaStavkaVrste(tip, 5, 12, tip == TipDokumenta::Primopredajnica ? 5 : 7);
        // The handler casts to a reference, which would throw for any other type; this check fails
        // the row first.
        QVERIFY(dynamic_cast<DijalogStavke *>(ur.get()));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<DijalogStavke &>(d);
            [&] {
                // Without an active window there may be no focus widget, and the keys below are
                // sent to whichever widget has the focus.
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(Fokusirano(), S::Naziv);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jabu"));
                QCOMPARE(f.lvStanje->topLevelItemCount(), 2);
                QCOMPARE(OdrezaniStupci(*f.lvStanje), QStringList());

                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QCOMPARE(QApplication::focusWidget(), f.lvStanje);
                QCOMPARE(f.lvStanje->currentItem(), f.lvStanje->topLevelItem(0));
                QVERIFY(f.lvStanje->currentItem()->isSelected());
                Snimi(f, QStringLiteral("stavka-%1-lista.png").arg(tip));
                // Up on the first row leaves the list, and the typed text must survive the visit.
                QTest::keyClick(f.lvStanje, Qt::Key_Up);
                QCOMPARE(Fokusirano(), S::Naziv);
                QCOMPARE(Okvir(f, S::Naziv)->text(), QStringLiteral("Jabu"));

                // With only the look-up's message listed, Down is the next field.
                Okvir(f, S::Naziv)->setText(QStringLiteral("Kruške"));
                QCOMPARE(f.lvStanje->topLevelItemCount(), 1);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QCOMPARE(Fokusirano(), S::JedMjere);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                QCOMPARE(Fokusirano(), S::Naziv);

                // The typed text is put back to list both articles again; Down enters on the first
                // and a second Down reaches "Jabuke zlatne".
                Okvir(f, S::Naziv)->setText(QStringLiteral("Jabu"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QTest::keyClick(f.lvStanje, Qt::Key_Down);
                QTest::keyClick(f.lvStanje, Qt::Key_Return);
                QCOMPARE(Okvir(f, S::Naziv)->text(), QStringLiteral("Jabuke zlatne"));
                QCOMPARE(Okvir(f, S::JedMjere)->text(), QStringLiteral("kom"));
                QCOMPARE(Okvir(f, S::Tarifa)->text(), QStringLiteral("5"));
                QCOMPARE(Fokusirano(), S::Količina);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        ur->Prikaži(1);
        QVERIFY(ur->IzišaoSaPrekidom);
        // Zero left proves that the handler ran; otherwise its checks would have been skipped
        // unnoticed.
        QCOMPARE(dijalozi.Preostalo(), 0);
    }
};

QTEST_MAIN(TestTipkeStavki)
#include "tst_tipkestavki.moc"
