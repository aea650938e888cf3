/*
 * Opens the program's windows on prepared data and measures whether captions, columns, boxes and
 * title bars have the room their text needs. A window is reached through a function that takes the
 * connection and a checking callback, so one data-driven test can cover modal dialogs and
 * free-standing windows alike. The measuring helpers return a description of whatever is too
 * narrow, and an empty list is a pass. Firm, year and operator are static fields set before each
 * case; tests that need a database also set the connection string there before opening anything.
 */
#include "KljuceviPostavki.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestPrograma.h"
#include "VrsteDokumenata.h"
#include "clsMal.h"
#include "core/firme/cPodaciOFirmi.h"
#include "core/firme/frmPodaciOFirmi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/frmStavkaSifarnika.h"
#include "documents/procedures/IspisDokumenta.h"
#include "export/frmSlanjeeMaila.h"
#include "frmMalDokumenti.h"
#include "frmMalDokumentiST.h"
#include "reports/frmIspisCR.h"
#include "reports/frmPrikazZapisa.h"
#include "VelicinaProzora.h"
#include "core/prijava/cPrijava.h"
#include "core/prijava/frmIzmjenaLozinke.h"
#include "core/prijava/frmPrijava.h"
#include "core/prijava/frmPrviOperater.h"
#include "rights/PravaDokumenta.h"
#include "rights/frmDefProgPravaMal.h"
#include "rights/frmMalPostavljanjePravaPrograma.h"
#include "rights/frmPOSDefDefiniranjePravaProdav.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using namespace TestBaza;

namespace {

// Rights are stored under this name and init() makes it the current operator, so both have to use
// the same constant.
const QString Operater = QStringLiteral("Ana");

// Partners with every list column filled, receipt 42 of shop 3 with amounts and one item, the
// firm's row, and every right the windows ask for.
void Pripremi(const QString &conn)
{
    Izvrši(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('10000', 'Zagreb')"));
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, PTTBROJKOM, BrojDecCijena, BrojDecKoličina) "
                                "VALUES (3, 'Dućan Centar', 'D', '10000', 2, 3), "
                                "(50, 'Trgovačko društvo Šimunović i sinovi d.o.o.', 'N', '10000', 2, 3)"));
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('25', 25)"));
    // Amounts of up to seven digits before the decimal point give the list's columns and totals
    // long values to fit. The date is passed as a bound value, so its format doesn't depend on the
    // database engine.
    Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem, "
                                "UkNabVrij, UkZavisni1, UkZavisni2, IznosPP, IznosPU, IznosPrij) "
                                "VALUES (1, 2024, 3, 42, 50, ?, 1234567.89, 12345.67, 2345.67, 246913.58, 0, 1543209.87)"),
           {QDate(2024, 3, 1)});
    Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, Naziv, TBroj, Količina, "
                                "JedCijena, VeleProdCj) VALUES (1, 2024, 3, 42, 'Kava u zrnu 1 kg', '25', 1234.5, 99.99, 150)"));
    for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena", "Brisanje", "Filtriranje", "Ispis"})
        DodajPravo(conn, Operater, QStringLiteral("Mal.Prijemnice"), QString::fromLatin1(pravo));
    // Here the name of the right is the shop's number, the same 3 that the receipt carries as
    // BrojSklad.
    DodajPravo(conn, Operater, QStringLiteral("MALOPROBJEKT"), QStringLiteral("3"));
    // The same text is the key of both the filter setting and the stored place, for the list and
    // for its items window.
    for (const char *naslov : {"Prijemnice - kalkulacije", "Stavke prijemnice-kalkulacije"}) {
        const QString ključ = QString::fromUtf8(naslov);
        KljučeviPostavki::PostaviFilterNaPočetku(ključ).Spremi(QStringLiteral("False"));
        // No place stored by an earlier case.
        const KljučeviPostavki::PoložajProzora p = KljučeviPostavki::Položaj(ključ);
        // The place consists of four separate settings, so each has to be removed; one left behind
        // could still affect how the window opens.
        for (const PostavkaKorisnika &v : {p.lijevo, p.gore, p.širina, p.visina})
            v.Obriši();
    }
}

QString BezOznake(QString tekst)
{
    // Removes an ampersand unless another follows it. "&Ispis" becomes "Ispis", and in "R&&D" the
    // first stays and the second goes, giving "R&D", which is how a button shows it.
    return tekst.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Every label, button and column header the window shows that is narrower than its text needs.
QStringList Odrezani(const QWidget &prozor)
{
    QStringList r;
    // isVisibleTo() asks whether the label shows whenever the window does, so labels on hidden
    // panels are left out. A label that wraps may be narrower than its hint without losing text,
    // so it is skipped too.
    for (const QLabel *l : prozor.findChildren<QLabel *>())
        if (l->isVisibleTo(&prozor) && !l->wordWrap() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
            r << QStringLiteral("natpis '%1' %2 < %3").arg(l->text()).arg(l->width()).arg(l->sizeHint().width());
    // Buttons without text, such as those with an icon alone, have no caption to cut. The hint
    // includes the button's own padding, so the comparison is stricter than for the column headers
    // below.
    for (const QAbstractButton *b : prozor.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&prozor) && !b->text().isEmpty() && b->width() < b->sizeHint().width())
            r << QStringLiteral("gumb '%1' %2 < %3").arg(BezOznake(b->text())).arg(b->width()).arg(b->sizeHint().width());
    for (const QTableView *t : prozor.findChildren<QTableView *>()) {
        const QHeaderView *h = t->horizontalHeader();
        if (!t->isVisibleTo(&prozor) || h->isHidden())
            continue;
        // count() includes hidden sections, which is why they are tested for separately. Only the
        // width of the text itself is required, without the header's margins: a 60 px title in a
        // 58 px section is reported, in a 60 px one it is not.
        for (int s = 0; s < h->count(); ++s) {
            const QString naslov = t->model()->headerData(s, Qt::Horizontal).toString();
            const int treba = h->fontMetrics().horizontalAdvance(naslov);
            if (!h->isSectionHidden(s) && h->sectionSize(s) < treba)
                r << QStringLiteral("stupac '%1' %2 < %3").arg(naslov).arg(h->sectionSize(s)).arg(treba);
        }
    }
    return r;
}

// Tables of the window whose columns do not all show although the window (okvir: its frame,
// an MDI sub-window's included) is narrower than the room it may take.
QStringList SkriveniStupci(const QWidget &prozor, const QWidget &okvir, int prostor)
{
    QStringList r;
    // The scroll bar's maximum is above 0 when the columns don't fit the view. A frame that
    // already fills the room is excused: with prostor 1920, a window 1920 wide may scroll, while
    // one 1500 wide is reported.
    for (const QTableView *t : prozor.findChildren<QTableView *>())
        if (t->isVisibleTo(&prozor) && t->horizontalScrollBar()->maximum() > 0 && okvir.width() < prostor)
            r << QStringLiteral("%1: %2 px skriveno u prozoru širine %3")
                     .arg(t->objectName())
                     .arg(t->horizontalScrollBar()->maximum())
                     .arg(okvir.width());
    return r;
}

// Boxes too narrow for a text as long as their column takes (up to 50 characters: longer
// columns may scroll), written as names are.
QStringList UskiOkviri(const QWidget &prozor)
{
    static const QString uzorak = QStringLiteral("Trgovačko društvo Šimunović i sinovi d.o.o. Zagreb, Ilica 1");
    QStringList r;
    for (const QLineEdit *o : prozor.findChildren<QLineEdit *>()) {
        // 32767 is the default limit of QLineEdit, so such a box has no length of its own to
        // measure against.
        if (!o->isVisibleTo(&prozor) || o->maxLength() >= 32767)
            continue;
        // The sample has 59 characters, so it covers the longest cut of 50. A limit of 9 measures
        // "Trgovačko"; a limit of 70 measures the first 50 characters, ending in "Zagreb". With 12
        // pixels set aside below, a box 200 wide has 188 for the text.
        const QString tekst = uzorak.left(qMin(o->maxLength(), 50));
        // The frame and the box's margins take a few pixels on each side.
        if (o->fontMetrics().horizontalAdvance(tekst) > o->width() - 12)
            r << QStringLiteral("%1 (%2 znakova) širine %3").arg(o->objectName()).arg(o->maxLength()).arg(o->width());
    }
    return r;
}

// The available geometry leaves out task bars and docks. It serves both as the most room a window
// may take and as the least the report viewer must fill.
QSize Zaslon()
{
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

// Shows the modal window the program hands over, checks it as it stands, then closes it.
void NaModalnom(SkriptiraniDijalozi &dijalozi, const std::function<void(QWidget &)> &provjeri)
{
    // The callback is captured by value because the handler runs after this function has returned.
    // The handler replaces the modal loop, so the window has to be shown here to be laid out
    // before it is measured. Rejected tells the program that nothing was confirmed.
    dijalozi.Dodaj([provjeri](QDialog &d) {
        d.show();
        provjeri(d);
        d.hide();
        return int(QDialog::Rejected);
    });
}

using Otvaranje = std::function<void(const QString &conn, const std::function<void(QWidget &)> &provjeri)>;

// Sets the rights on the object itself, since Pripremi stores none for partners. izbor decides
// between picking a partner and upkeep of the list.
void Partneri(Komitenti &k, const QString &conn, bool izbor)
{
    k.ConnString = conn;
    k.Izbor = izbor;
    k.Prava.upisNovog = k.Prava.izmjena = k.Prava.brisanje = true;
}

// A record grid of a report's rows: text, dates and amounts.
Recordset ZapisiIzvještaja()
{
    Recordset rs;
    using V = Recordset::VrstaPolja;
    // Names and types are paired by position, so a column added to one list needs its counterpart
    // in the other.
    rs.Otvori({"Broj", "Prod", "God", "Malopr", "Dobavljač", "DatPrijem", "UkNabVrij", "IznosPP", "IznosPrij"},
              {V::Cijeli32, V::Cijeli32, V::Cijeli16, V::Tekst, V::Tekst, V::DatumVrijeme, V::Novac, V::Novac, V::Novac});
    for (int i = 1; i <= 30; ++i) {
        rs.AddNew();
        // The rows differ only in Broj; the long supplier name and the large amounts repeat, so
        // every row asks for wide columns.
        const Greška g = rs.PostaviPolja({{QStringLiteral("Broj"), i},
                                          {QStringLiteral("Prod"), 3},
                                          {QStringLiteral("God"), 2024},
                                          {QStringLiteral("Malopr"), QStringLiteral("Dućan Centar")},
                                          {QStringLiteral("Dobavljač"), QStringLiteral("Trgovačko društvo Šimunović i sinovi d.o.o.")},
                                          {QStringLiteral("DatPrijem"), QDateTime(QDate(2024, 3, 1), QTime(8, 30))},
                                          {QStringLiteral("UkNabVrij"), 1234567.89},
                                          {QStringLiteral("IznosPP"), 246913.58},
                                          {QStringLiteral("IznosPrij"), 1543209.87}});
        // QFAIL expands to a bare return, which a function returning a Recordset can't contain, so
        // the failure is recorded directly and the loop goes on.
        if (g.Postoji())
            QTest::qFail(qPrintable(g.tekst), __FILE__, __LINE__);
    }
    // After the loop the last added row is current; the grid is handed a recordset that stands on
    // the first.
    rs.MoveFirst();
    return rs;
}

// A window the program shows modally through the modal display: otvori makes the program show it.
Otvaranje Modalni(const std::function<void(const QString &conn)> &otvori)
{
    // The handler has to be queued before otvori runs, because the modal call asks for it and
    // doesn't return until it is done. Nothing left in the queue proves that the window really
    // opened.
    return [otvori](const QString &conn, const std::function<void(QWidget &)> &provjeri) {
        SkriptiraniDijalozi dijalozi;
        NaModalnom(dijalozi, provjeri);
        otvori(conn);
        QCOMPARE(dijalozi.Preostalo(), 0);
    };
}

Otvaranje PopisPartnera(bool izbor)
{
    return Modalni([izbor](const QString &conn) {
        Komitenti k;
        Partneri(k, conn, izbor);
        k.Prikaži(nullptr);
    });
}

// With no owner the list stands on its own; with the main window as owner it is placed in the MDI
// area. The clsMal object lives only for this call while the window stays open, and the QPointer
// turns null once the window is destroyed.
QPointer<frmMalDokumenti> ListaPrijemnica(const QString &conn, QWidget *vlasnik)
{
    clsMal mal;
    mal.PostaviConString(conn);
    mal.PostaviGodinaKnj(2024);
    mal.PostaviTipDokumenta(TipDokumenta::Prijemnica);
    return mal.Show(vlasnik);
}

// Maps a window's name to the function that opens it. The names also become the data rows of the
// test, so a new entry here is tested on both engines without further changes. The map is built on
// the first call and shared afterwards.
const QMap<QString, Otvaranje> &Prozori()
{
    static const QMap<QString, Otvaranje> prozori{
        {QStringLiteral("popis partnera"), PopisPartnera(false)},
        {QStringLiteral("izbor partnera"), PopisPartnera(true)},
        {QStringLiteral("upis partnera"), Modalni([](const QString &conn) {
             Komitenti k;
             Partneri(k, conn, false);
             // Pripremi adds partners 3 and 50, so 51 is a number not yet taken.
             frmStavkaŠifarnika stavka(k, false, 51, nullptr);
             ModalniPrikaz::Izvrši(stavka);
         })},
        {QStringLiteral("podaci o firmi"), Modalni([](const QString &conn) {
             cPodaciOFirmi podaci;
             podaci.ConnString = conn;
             podaci.BrojPoduzeća = 1;
             frmPodaciOFirmi prozor(podaci);
             ModalniPrikaz::Izvrši(prozor);
         })},
        {QStringLiteral("slanje e-maila"), Modalni([](const QString &) {
             frmSlanjeeMaila prozor;
             prozor.Prikaži(QStringLiteral("Ispis prijemnice br. 3-42/2024"), {}, {}, {}, {}, {}, {}, {});
         })},
        {QStringLiteral("ispis prijemnice"), Modalni([](const QString &) {
             SkriptiranePoruke poruke;
             // The answer must be scripted before printing starts, because the question comes up
             // inside the call below.
             poruke.Odgovori(Poruke::Odgovor::Ne); // not transferred yet: print without transferring
             QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Prijemnica, 42, 3));
         })},
        {QStringLiteral("prikaz zapisa"), Modalni([](const QString &) {
             frmPrikazZapisa::Prikaži(QStringLiteral("Knjiga prijemnica-kalkulacija"), ZapisiIzvještaja(), -1, -1, -1, {});
         })},
        {QStringLiteral("popis prijemnica"),
         [](const QString &conn, const auto &provjeri) {
             // This window isn't modal, so no handler is queued: the list is returned already open
             // and the callback is run on it directly.
             QPointer<frmMalDokumenti> f = ListaPrijemnica(conn, nullptr);
             QVERIFY(f);
             provjeri(*f);
             // Without an owner nothing else deletes the list. A failed check returns only from
             // the callback, so this line is still reached.
             delete f.data();
         }},
        {QStringLiteral("stavke prijemnice"),
         [](const QString &, const auto &provjeri) {
             frmMalDokumentiST f;
             f.PostaviTipSifarnika(TipDokumenta::Prijemnica);
             // These values point at the receipt Pripremi stored: number 42, shop 3, partner 50.
             // They have to be set before Prikaži(), which loads and shows the items.
             f.TekBrojDokumenta = 42;
             f.BrojSkladišta = 3;
             f.ŠifraKupca = 50;
             QVERIFY(f.Prikaži(0));
             provjeri(f);
         }},
    };
    return prozori;
}

} // namespace

class tst_VelicineProzora : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, so a value changed by one case doesn't carry over
    // into the next.
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
    }

    // As a window first opens (no place stored): every label, button and column header shows
    // its whole text, every table all its columns unless the window already takes all the room
    // it has, and every box as much of a name as its column holds.
    void prozorPokazujeSadrzaj_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("prozor");
        // Makes one row per engine and window, named for example "sqlite: izbor partnera", so a
        // failure tells both at once.
        for (const QString &pogon : {QStringLiteral("sqlite"), QStringLiteral("postgresql")})
            for (const QString &prozor : Prozori().keys())
                QTest::newRow(qPrintable(pogon + QStringLiteral(": ") + prozor)) << pogon << prozor;
    }
    void prozorPokazujeSadrzaj()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        QFETCH(QString, prozor);
        // A failed check inside an opener leaves only that lambda, and an opener could also end
        // without calling back. The flag makes a window that was never measured fail the test.
        bool provjeren = false;
        Prozori()[prozor](conn, [&](QWidget &w) {
            provjeren = true;
            QTest::qWait(20); // the views lay their columns and scroll bars out
            const QStringList odrezani = Odrezani(w);
            QVERIFY2(odrezani.isEmpty(), qPrintable(odrezani.join(QStringLiteral("; "))));
            // These windows are not inside an MDI area, so the window is its own frame and the
            // room is the width of the screen.
            const QStringList skriveni = SkriveniStupci(w, w, Zaslon().width());
            QVERIFY2(skriveni.isEmpty(), qPrintable(skriveni.join(QStringLiteral("; "))));
            const QStringList uski = UskiOkviri(w);
            QVERIFY2(uski.isEmpty(), qPrintable(uski.join(QStringLiteral("; "))));
        });
        QVERIFY(provjeren);
    }

    // The rights dialogs (each kind's, whose caption names its area once it is known), the
    // rights hub and the login windows are as wide as their captions need: no title bar cuts them.
    void naslovStaneUProzor_data() { DodajPogone(); }
    void naslovStaneUProzor()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        QVERIFY(DodajOperatera(conn, Operater, QStringLiteral("tajna"), QStringLiteral("Ana Anić")));
        QStringList uski;
        // Collects what is too narrow instead of failing at once, so one run reports all the
        // windows. The width is read after show(), when the window has its opening size.
        const auto provjeri = [&uski](QWidget &w) {
            w.show();
            const int treba = VeličinaProzora::ŠirinaZaNaslov(w);
            if (w.width() < treba)
                uski << QStringLiteral("'%1' %2 < %3").arg(w.windowTitle()).arg(w.width()).arg(treba);
            w.hide();
        };
        {
            SkriptiraniDijalozi dijalozi;
            QStringList naslovi;
            // One handler is queued for each kind of document before any is opened. They refer to
            // naslovi and provjeri, which outlive the loop below that runs them.
            for (qsizetype i = 0; i < VrsteDokumenata().size(); ++i)
                dijalozi.Dodaj([&](QDialog &d) {
                    naslovi << d.windowTitle();
                    provjeri(d);
                    return int(QDialog::Rejected);
                });
            for (const VrstaDokumenta &v : VrsteDokumenata()) {
                const std::unique_ptr<PravaDokumenta> prava = PravaDokumentaZaTip(v.tip);
                prava->PostaviConnString(conn);
                prava->Dodijeli(Operater);
                // Dodijeli() returns after its handler has run, so the last caption belongs to
                // this kind. If no window has opened yet, value(-1) gives an empty string and the
                // comparison fails instead of reading outside the list.
                QCOMPARE(naslovi.value(naslovi.size() - 1), QStringLiteral("Definiranje prava: ") + v.programPrava);
            }
            QCOMPARE(dijalozi.Preostalo(), 0);
        }
        // From here on the windows are built directly and shown by provjeri without a modal loop,
        // so they need no queued handlers.
        frmDefProgPravaMal program;
        provjeri(program);
        frmPOSDefDefiniranjePravaProdav objekti;
        provjeri(objekti);
        frmMalPostavljanjePravaPrograma hub;
        provjeri(hub);
        // Shared by the three login windows below; declared before them, it is destroyed after
        // them.
        cPrijava prijava;
        frmPrijava prijavaOperatera(prijava, Operater);
        provjeri(prijavaOperatera);
        frmPrviOperater prvi(prijava);
        provjeri(prvi);
        frmIzmjenaLozinke lozinka(prijava, Operater);
        provjeri(lozinka);
        QVERIFY2(uski.isEmpty(), qPrintable(uski.join(QStringLiteral("; "))));
    }

    // The report viewer takes the whole screen, even where nothing honours the maximized state.
    void pregledIzvjestajaPopunjavaZaslon()
    {
        SkriptiraniDijalozi dijalozi;
        QSize veličina;
        bool uvećan = false;
        // The handler only records, and the checks follow once the viewer has closed. If it never
        // ran, uvećan would still be false and the test would fail.
        dijalozi.Dodaj([&](QDialog &d) {
            veličina = d.size();
            uvećan = d.windowState().testFlag(Qt::WindowMaximized);
            return int(QDialog::Rejected);
        });
        frmIspisCR prozor;
        prozor.Report = Izvještaj::Novi(QStringLiteral("CRIspisPrikTeksta"));
        prozor.PrikažiModalno();
        QVERIFY(uvećan);
        // Checks the real size apart from the maximized flag, since the flag alone doesn't prove
        // that the window grew. A larger window passes too: with 1920×1040 available, 1920×1080 is
        // accepted and 1900×1040 is not.
        QVERIFY2(veličina.width() >= Zaslon().width() && veličina.height() >= Zaslon().height(),
                 qPrintable(QStringLiteral("%1×%2").arg(veličina.width()).arg(veličina.height())));
    }

    // In the main window the list opens inside the MDI area, wide enough for its columns and
    // totals; a size the user left it at stays.
    void listaUGlavnomProzoru_data() { DodajPogone(); }
    void listaUGlavnomProzoru()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        QMainWindow glavni;
        // The area must be in place and the main window shown before the list opens, so that the
        // list finds an MDI area with its real size.
        auto *područje = new QMdiArea(&glavni);
        glavni.setCentralWidget(područje);
        glavni.resize(2000, 900); // room for every column of the receipts
        glavni.show();
        QPointer<frmMalDokumenti> f = ListaPrijemnica(conn, &glavni);
        QVERIFY(f);
        // A list placed in the MDI area has its sub-window as parent; in any other case the cast
        // gives null and the test stops here.
        auto *pod = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        QVERIFY(pod);
        // A sub-window's geometry is relative to the area's viewport, so it can be compared with
        // the viewport's own rectangle.
        QVERIFY2(područje->viewport()->rect().contains(pod->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4").arg(pod->x()).arg(pod->y()).arg(pod->width()).arg(pod->height())));
        QTest::qWait(20);
        // The width to compare is that of the sub-window, frame included, and the room is the
        // viewport instead of the screen.
        const QStringList skriveni = SkriveniStupci(*f, *pod, područje->viewport()->width());
        QVERIFY2(skriveni.isEmpty(), qPrintable(skriveni.join(QStringLiteral("; "))));

        // Pripremi removed any stored place, so the first opening used the window's own size. This
        // one differs from it and has to be kept when the list closes.
        pod->resize(500, 300);
        f->ZatvoriFormu();
        // The window may be destroyed only when events are next processed, so the test waits until
        // the QPointer is null before opening the list again.
        QTRY_VERIFY(!f);
        f = ListaPrijemnica(conn, &glavni);
        QVERIFY(f);
        // The restored size is that of the sub-window, the same widget that was resized above, not
        // of the list inside it.
        QCOMPARE(f->parentWidget()->size(), QSize(500, 300));
    }
};

// Creates the application object that widgets need and runs the test class. The .moc file is
// included after it because the class with Q_OBJECT is declared in this source file, not in a
// header.
QTEST_MAIN(tst_VelicineProzora)
#include "tst_velicineprozora.moc"
