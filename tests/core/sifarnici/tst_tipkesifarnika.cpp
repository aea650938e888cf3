/*
 * Works the entry window, the picker and the firm data window by key presses alone and checks what
 * ends up stored. Lista makes a ready component for a named code list, and the data slots run the
 * main tests over all ten lists on both engines. Upiši and SpremljeniNaziv write and read entries
 * without a window, so the result of the keys is checked independently of the screen. Each window
 * must go through Aktiviraj first, because the keys follow the focus and only an active window has
 * it.
 */
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/firme/cPodaciOFirmi.h"
#include "core/firme/frmPodaciOFirmi.h"
#include "core/sifarnici/Drzave.h"
#include "core/sifarnici/Grupe.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/KontniPlan.h"
#include "core/sifarnici/Mjesta.h"
#include "core/sifarnici/OpisKnjigPromjene.h"
#include "core/sifarnici/Regije.h"
#include "core/sifarnici/SifarnikMaterijala.h"
#include "core/sifarnici/TarifePoreza.h"
#include "core/sifarnici/frmSifarnik.h"
#include "core/sifarnici/frmStavkaSifarnika.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every code list the program keeps, by its upkeep caption.
const QList<QPair<const char *, std::function<std::unique_ptr<KomponentaŠifarnika>()>>> &Liste()
{
    // Holds functions that make a component rather than the components, since each test row
    // changes its own. A list added here is at once covered by the entry and picker tests on both
    // engines. The names are read as Latin-1, so they are kept to plain ASCII.
    static const QList<QPair<const char *, std::function<std::unique_ptr<KomponentaŠifarnika>()>>> liste = {
        {"komitenti", [] { return std::make_unique<Komitenti>(); }},
        {"tarife", [] { return std::make_unique<TarifePoreza>(); }},
        {"porezi na usluge", [] { return std::make_unique<PoreziNaUsluge>(); }},
        {"kontni plan", [] { return std::make_unique<KontniPlan>(); }},
        {"opisi knjizenja", [] { return std::make_unique<OpisKnjigPromjene>(); }},
        {"materijal", [] { return std::make_unique<ŠifarnikMaterijala>(); }},
        {"grupe", [] { return std::make_unique<Grupe>(); }},
        {"mjesta", [] { return std::make_unique<Mjesta>(); }},
        {"drzave", [] { return std::make_unique<Države>(); }},
        {"regije", [] { return std::make_unique<Regije>(); }},
    };
    return liste;
}

// The name must be one from Liste; any other gives nullptr, and the tests use the result without
// checking it. Firm and year are set for all lists, though only some are kept by them.
std::unique_ptr<KomponentaŠifarnika> Lista(const QString &ime, const QString &conn)
{
    for (const auto &[naziv, stvori] : Liste())
        if (ime == QLatin1String(naziv)) {
            auto l = stvori();
            l->ConnString = conn;
            l->BrojPoduzeća = 1;
            l->RadnaGodina = 2026;
            l->Prava = {true, true, true};
            return l;
        }
    return nullptr;
}

void DodajListeIPogone()
{
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<QString>("lista");
    for (const char *pogon : {"sqlite", "postgresql"})
        for (const auto &l : Liste())
            QTest::newRow(QByteArray(pogon) + ' ' + l.first) << QString::fromLatin1(pogon) << QString::fromLatin1(l.first);
}

// An entry with the key and the name, the other fields left empty.
void Upiši(const KomponentaŠifarnika &l, const QString &šifra, const QString &naziv)
{
    // Relies on every list having the key as its first field and the name as its second. The rest
    // is padded to one text per field, so a list of 7 fields gets five empty ones.
    QStringList tekstovi{šifra, naziv};
    while (tekstovi.size() < l.Upis().polja.size())
        tekstovi << QString();
    QVariantList vrijednosti;
    // A failure leaves only this helper, not the test that called it; the test is marked as failed
    // but carries on.
    QVERIFY(UpisŠifarnika::Provjeri(l, tekstovi, vrijednosti).Uspjeh());
    QVERIFY(UpisŠifarnika::Dodaj(l, vrijednosti).Uspjeh());
}

QString SpremljeniNaziv(const KomponentaŠifarnika &l, const QString &šifra)
{
    // An entry that can't be read gives an empty name, which is how a test sees that nothing was
    // saved.
    QStringList tekstovi;
    return UpisŠifarnika::Pročitaj(l, šifra, tekstovi).Uspjeh() ? tekstovi.value(1) : QString();
}

void Aktiviraj(QWidget &w)
{
    // The order matters: a window can become active only once it is shown, and until it is active
    // QApplication has no focus widget to send keys to.
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Presses Enter until the window closes (at most koliko times); how many it took.
int EnterDoKraja(QWidget &w, int koliko)
{
    // The focus widget is asked for anew each time because every Enter may move it. The limit
    // keeps a window that never closes from looping forever; that case gives -1.
    for (int i = 1; i <= koliko; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (!w.isVisible())
            return i;
    }
    return -1;
}

} // namespace

class TestTipkeSifarnika : public TestPrograma {
    Q_OBJECT
private slots:
    // A code list's entry window: Enter walks every box (check boxes too) and saves from the
    // last one with a single press; Page Down saves from any box; Esc cancels and writes nothing.
    void stavka_data() { DodajListeIPogone(); }
    void stavka()
    {
        QFETCH(QString, lista);
        NOVA_BAZA(conn);
        auto l = Lista(lista, conn);
        {
            // A new entry has no key yet, hence the empty QVariant. The inner block destroys the
            // window before the saved name is read.
            frmStavkaŠifarnika nova(*l, false, QVariant(), nullptr);
            Aktiviraj(nova);
            nova.polja.first()->setFocus();
            QTest::keyClicks(nova.polja.first(), QStringLiteral("7"));
            QTest::keyClick(nova.polja.first(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), nova.polja[1]);
            QTest::keyClicks(nova.polja[1], QStringLiteral("Proba"));
            // One Enter was already spent on leaving the key box. With 7 boxes 6 remain: five
            // moves to reach the last box and one to save. The limit is one higher, so a last box
            // that needed a second press would show up as 7.
            QCOMPARE(EnterDoKraja(nova, nova.polja.size()), int(nova.polja.size()) - 1);
            QCOMPARE(nova.result(), int(QDialog::Accepted));
        }
        QCOMPARE(SpremljeniNaziv(*l, QStringLiteral("7")), QStringLiteral("Proba"));

        // The entry changed to the name and left with the key: the window's result.
        const auto izmijeni = [&](const QString &ime, Qt::Key tipka) {
            // Gives -1 when the entry can't be loaded or the window stays open, a value that
            // neither Accepted (1) nor Rejected (0) can be mistaken for.
            frmStavkaŠifarnika izmjena(*l, true, QStringLiteral("7"), nullptr);
            if (!izmjena.Učitaj())
                return -1;
            Aktiviraj(izmjena);
            // The boxes are kept as general widgets, since some are check boxes, so the name box
            // has to be cast before its text can be set.
            auto *naziv = qobject_cast<QLineEdit *>(izmjena.polja[1]);
            naziv->setFocus();
            naziv->setText(ime);
            QTest::keyClick(naziv, tipka);
            return izmjena.isVisible() ? -1 : izmjena.result();
        };
        QCOMPARE(izmijeni(QStringLiteral("Druga proba"), Qt::Key_PageDown), int(QDialog::Accepted));
        QCOMPARE(SpremljeniNaziv(*l, QStringLiteral("7")), QStringLiteral("Druga proba"));
        // Escape is pressed after the name has been changed, so the stored name staying "Druga
        // proba" shows that the typed text was dropped.
        QCOMPARE(izmijeni(QStringLiteral("Odbačeno"), Qt::Key_Escape), int(QDialog::Rejected));
        QCOMPARE(SpremljeniNaziv(*l, QStringLiteral("7")), QStringLiteral("Druga proba"));
    }

    // Page Down with a box in error saves nothing: the message, and the window stays open.
    void stavkaPageDownProvjerava()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        auto l = Lista(QStringLiteral("komitenti"), conn);
        frmStavkaŠifarnika nova(*l, false, QVariant(), nullptr);
        Aktiviraj(nova);
        // The key is valid and the name left empty, so the missing name is the one fault the
        // message can be about.
        nova.PostaviTekst(QStringLiteral("SifKomit"), QStringLiteral("7"));
        nova.polja.first()->setFocus();
        SkriptiranePoruke poruke;
        poruke.Očekuj(UpisŠifarnika::PorukaBezNaziva);
        QTest::keyClick(nova.polja.first(), Qt::Key_PageDown);
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(nova.isVisible());
        QCOMPARE(SpremljeniNaziv(*l, QStringLiteral("7")), QString());
    }

    // A picker takes the highlighted row with Enter in its search box: the only row left by the
    // search, or the row the user moved to; with no row Enter picks nothing and the window stays.
    void birac_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("trazi");
        QTest::addColumn<int>("red"); // the row highlighted before Enter, -1 as the search left it
        QTest::addColumn<QString>("sifra"); // picked, "" none
        for (const char *pogon : {"sqlite", "postgresql"})
            for (const auto &l : Liste()) {
                const QByteArray ime = QByteArray(pogon) + ' ' + l.first;
                const QString p = QString::fromLatin1(pogon);
                const QString lista = QString::fromLatin1(l.first);
                // "beta orv" fits only the second entry, so the search alone decides the pick.
                QTest::newRow(ime + " jedini red") << p << lista << "beta orv" << -1 << "8";
                // "orvedal" fits both entries, sorted as Alfa and Beta. Row 1 counts from zero, so
                // it is Beta with code 8; a picker that ignored the highlight would return 7.
                QTest::newRow(ime + " oznaceni red") << p << lista << "orvedal" << 1 << "8";
            }
        QTest::newRow("nijedan red") << "sqlite" << "tarife" << "gama" << -1 << "";
        // With two rows left and no move, the first is highlighted, so Enter takes Alfa with code
        // 7.
        QTest::newRow("prvi od dva reda") << "sqlite" << "komitenti" << "orvedal" << -1 << "7";
    }
    void birac()
    {
        QFETCH(QString, lista);
        QFETCH(QString, trazi);
        QFETCH(int, red);
        QFETCH(QString, sifra);
        NOVA_BAZA(conn);
        auto l = Lista(lista, conn);
        // The codes 7 and 8 are valid both as numbers and as text, so the same two entries suit
        // every list.
        Upiši(*l, QStringLiteral("7"), QStringLiteral("Alfa Orvedal"));
        Upiši(*l, QStringLiteral("8"), QStringLiteral("Beta Orvedal"));
        l->Izbor = true;
        frmŠifarnik f(*l, nullptr);
        Aktiviraj(f);
        f.txtTraži->setFocus();
        QTest::keyClicks(f.txtTraži, trazi);
        if (red >= 0)
            QVERIFY(f.IzaberiRed(red));
        // Highlighting a row must not take the focus from the search box, or the Enter below would
        // test the grid instead.
        QCOMPARE(QApplication::focusWidget(), f.txtTraži);
        QTest::keyClick(f.txtTraži, Qt::Key_Return);
        // Closing and picking go together: the window stays open exactly when no code is expected.
        QCOMPARE(f.isVisible(), sifra.isEmpty());
        QCOMPARE(l->Pronađen(), !sifra.isEmpty());
        if (!sifra.isEmpty())
            QCOMPARE(l->UčitanaŠifra().toString(), sifra);
    }

    // The firm data: Enter walks the boxes and saves from the last; Page Down saves from any.
    void podaciOFirmi_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tipka");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            // The key travels as a plain int and is cast back to Qt::Key when pressed.
            QTest::newRow(QByteArray(pogon) + " Enter") << QString::fromLatin1(pogon) << int(Qt::Key_Return);
            QTest::newRow(QByteArray(pogon) + " Page Down") << QString::fromLatin1(pogon) << int(Qt::Key_PageDown);
            // Page Up is held to the same result as Page Down: the window saves and closes.
            QTest::newRow(QByteArray(pogon) + " Page Up") << QString::fromLatin1(pogon) << int(Qt::Key_PageUp);
        }
    }
    void podaciOFirmi()
    {
        QFETCH(int, tipka);
        NOVA_BAZA(conn);
        cPodaciOFirmi podaci;
        podaci.ConnString = conn;
        podaci.BrojPoduzeća = 1;
        // The data is read before the window is made, so the window starts from the firm's stored
        // values.
        QVERIFY(podaci.Učitaj().Uspjeh());
        frmPodaciOFirmi f(podaci);
        Aktiviraj(f);
        f.txtNazivFirme->setFocus();
        QTest::keyClicks(f.txtNazivFirme, QStringLiteral("Orvedal d.o.o."));
        if (tipka == Qt::Key_Return) {
            // Only the number of boxes is used. No Enter was pressed before, so all eight count:
            // seven moves and the save from txtTelefon.
            const QList<QLineEdit *> polja{f.txtNazivFirme, f.txtAdresa1, f.txtAdresa2, f.txtPTTBroj,
                                           f.txtMjestoRada, f.txtMATBROJ, f.txtPORBROJ, f.txtTelefon};
            QCOMPARE(EnterDoKraja(f, polja.size()), int(polja.size()));
        } else {
            QTest::keyClick(f.txtNazivFirme, Qt::Key(tipka));
        }
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // Read from the table, not from podaci, which could hold the new name without its having
        // been saved.
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 1")).toString(),
                 QStringLiteral("Orvedal d.o.o."));
    }
};

QTEST_MAIN(TestTipkeSifarnika)
#include "tst_tipkesifarnika.moc"
