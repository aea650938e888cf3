#include "VrsteSUredivacem.h"
#include "tests/documents/counts/BazaPovrata.h"
#include "DrugoRadnoMjesto.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"
#include "core/sifarnici/frmSifarnik.h"
#include "documents/editors/DijalogStavke.h"
#include "documents/editors/UredivacZaglavlja.h"

#include "Dijalekt.h"
#include "KljuceviPostavki.h"
#include "RadSaBazom.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumenti.h"
#include "documents/lists/frmMalDokumentiST.h"

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

// What every kind's editors show of the kind: the item captions' suffix, and the header's shop
// box with the first partner message of a save and the box it names.
struct OčekivanoVrste {
    QString nastavakStavke;
    QString trgovina;
    QString porukaPartnera;
    QString fokusPartnera;
};

const QMap<int, OčekivanoVrste> &Očekivano()
{
    static const QMap<int, OčekivanoVrste> m{
        {TipDokumenta::Inventura, {" inventure", "txtSkladište(0)", "Mora se upisati maloprodaja!", "txtSkladište(0)"}},
        {TipDokumenta::Prijemnica, {" prijemnice", "txtSkladište", "Mora se upisati šifra komitenta!", "txtKomit"}},
        {TipDokumenta::Nivelacija, {" nivelacije", "txtSkladište", "Mora se upisati skladište!", "txtSkladište"}},
        {TipDokumenta::Primopredajnica, {"", "txtSkladište(0)", "Mora se upisati maloprodaja!", "txtSkladište(0)"}},
        {TipDokumenta::PovratKupca, {" povrata robe od kupca", "txtSkladište(0)", "Mora se upisati maloprodaja!", "txtSkladište(0)"}},
        {TipDokumenta::PovratDobavljaču, {" povr.robe dobavljaču", "txtSkladište", "Mora se upisati šifra dobavljača!", "txtKomit"}},
        {TipDokumenta::VišakManjak, {" viška-manjka-popisa", "txtSkladište(0)", "Mora se upisati maloprodaja!", "txtSkladište(0)"}},
        {TipDokumenta::Otpis, {" otpis-kalo-rastur-lom", "txtSkladište(0)", "Mora se upisati skladište!", "txtSkladište(0)"}},
    };
    return m;
}

// Picks the partner with that code in the partner list, or closes it without a pick (0).
ModalniPrikaz::ObrađivačDijaloga Izaberi(int šifra)
{
    return [šifra](QDialog &d) {
        auto &izbor = dynamic_cast<frmŠifarnik &>(d);
        if (šifra == 0) {
            izbor.Izlaz();
            return 0;
        }
        if (izbor.IzaberiŠifru(šifra))
            izbor.Izaberi();
        return izbor.result();
    };
}

void Tipka(Qt::Key tipka) { QTest::keyClick(QApplication::focusWidget(), tipka); }

// Document 3 of shop 5 of the kind with one item, as its list shows it to an operator with the
// kind's rights: dated in the book year, with its partner (a second shop for the hand-over),
// and a receipt with an input tax (the save warns of a zero one).
void DokumentSaStavkom(const QString &conn, const VrstaDokumenta &v, bool prebačen)
{
    QString stupci = QStringLiteral("BrojPoduzeca, GodinaKnj, %1, %2, %3, Knjižen").arg(v.stupacSkladišta, v.stupacBroja, v.stupacDatuma);
    QString mjesta = QStringLiteral("1, 2024, 5, 3, ?, %1").arg(prebačen ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    if (!v.stupacPartnera.isEmpty()) {
        stupci += QStringLiteral(", ") + v.stupacPartnera;
        mjesta += v.tip == TipDokumenta::Primopredajnica ? QStringLiteral(", 6") : QStringLiteral(", 100");
    }
    if (v.tip == TipDokumenta::Prijemnica) {
        stupci += QStringLiteral(", UlazniPorez");
        mjesta += QStringLiteral(", 12.5");
    }
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(v.tablicaZaglavlja, stupci, mjesta), {QDate(2024, 2, 1)});
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, %2, Naziv, TBroj) VALUES (1, 2024, 5, 3, 'Čaj', '10')")
                     .arg(v.tablicaStavki, v.stupacBroja));
    const QString operater = DefVarijabli::ImeOperatera.left(10);
    for (const char *pravo : {"Pristup", "Izmjena"})
        DodajPravo(conn, operater, v.programPrava, QString::fromLatin1(pravo));
    DodajPravo(conn, operater, QStringLiteral("MALOPROBJEKT"), QStringLiteral("5"));
    KljučeviPostavki::PostaviFilterNaPočetku(v.naslovListe).Spremi(QStringLiteral("False"));
}

} // namespace

class TestUredivaciPoVrstama : public TestPrograma {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestPrograma::initTestCase();
    }
    void cleanup()
    {
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    // Every kind with editors is in the table above, and its item editor's caption is the
    // mode's words followed directly by the kind's suffix.
    void nasloviStavki()
    {
        const QList<int> tipovi = SveVrste::Tipovi();
        QCOMPARE(tipovi.size(), Očekivano().size());
        for (int tip : tipovi) {
            QVERIFY2(Očekivano().contains(tip), qPrintable(QString::number(tip)));
            const QString nastavak = Očekivano()[tip].nastavakStavke;
            const QList<std::pair<int, QString>> načini{{TipRada::Upis, "Nova stavka"},
                                                         {TipRada::Izmjena, "Izmjena stavke"},
                                                         {TipRada::Brisanje, "Brisanje stavke"}};
            for (const auto &[način, riječi] : načini) {
                std::unique_ptr<PregledStavke> s = TvornicaUređivača::Stavka(tip);
                QVERIFY(s);
                s->PostaviTipRada(način);
                QCOMPARE(dynamic_cast<QWidget &>(*s).windowTitle(), riječi + nastavak);
            }
        }
    }

    void praznaSifra_data() { SveVrste::PogoniIVrste(); }
    // Page Down in a new header whose shop box has the focus and is empty opens no picker: the
    // save's checks stop at the kind's first partner message and its box.
    void praznaSifra()
    {
        QFETCH(int, tip);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        const OčekivanoVrste o = Očekivano().value(tip);
        SkriptiranePoruke poruke;
        NoviDokument(tip, [&](DijalogUredivaca &f) {
            QCOMPARE(Fokusirano(), o.trgovina);
            Upiši(f, UređivačZaglavlja::Broj, QStringLiteral("3"));
            poruke.Očekuj(o.porukaPartnera);
            Tipka(Qt::Key_PageDown);
            QVERIFY(f.isVisible());
            QCOMPARE(Fokusirano(), o.fokusPartnera);
            QCOMPARE(poruke.Prikazane().size(), 1);
        });
        QVERIFY(!poruke.Neočekivana());
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(v.tablicaZaglavlja)), 0L);
    }

    void izborUSifri_data() { SveVrste::PogoniIVrste(); }
    // A code no shop has opens the picker as the shop box is left: a cancel leaves "0", a pick
    // stays in the box to be confirmed with Enter, which proposes the shop's next number and
    // moves on; emptied again, Page Down reaches the save's partner message.
    void izborUSifri()
    {
        QFETCH(int, tip);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        const OčekivanoVrste o = Očekivano().value(tip);
        SkriptiranePoruke poruke;
        NoviDokument(tip, [&](DijalogUredivaca &f) {
            QCOMPARE(Fokusirano(), o.trgovina);
            Upiši(f, o.trgovina, QStringLiteral("999"));
            m_dijalozi->Dodaj(Izaberi(0));
            Tipka(Qt::Key_Return);
            QCOMPARE(Fokusirano(), o.trgovina);
            QCOMPARE(Okvir(f, o.trgovina)->text(), QStringLiteral("0"));
            QCOMPARE(f.NazivPolja(o.trgovina)->text(), QString());
            m_dijalozi->Dodaj(Izaberi(12));
            Tipka(Qt::Key_Return);
            QCOMPARE(Fokusirano(), o.trgovina);
            QCOMPARE(Okvir(f, o.trgovina)->text(), QStringLiteral("12"));
            QCOMPARE(f.NazivPolja(o.trgovina)->text(), QStringLiteral("Dućan Dvanaest"));
            QCOMPARE(Okvir(f, UređivačZaglavlja::Broj)->text(), QString());
            Tipka(Qt::Key_Return);
            QCOMPARE(Fokusirano(), UređivačZaglavlja::Broj);
            QCOMPARE(Okvir(f, UređivačZaglavlja::Broj)->text(), QStringLiteral("1"));
            Tipka(Qt::Key_Up);
            QCOMPARE(Fokusirano(), o.trgovina);
            Upiši(f, o.trgovina, QString());
            poruke.Očekuj(o.porukaPartnera);
            Tipka(Qt::Key_PageDown);
            QCOMPARE(Fokusirano(), o.fokusPartnera);
            QCOMPARE(f.NazivPolja(o.trgovina)->text(), QString());
        });
        QVERIFY(!poruke.Neočekivana());
    }

    void novaStavka_data() { SveVrste::PogoniIVrste(); }
    // A new item of every kind, as the items window opens it: the focus in the name box, unit
    // "kom", the tariff of the last saved item, and the document's number, shop and book year
    // in their boxes (the starting quantity is the kind's own).
    void novaStavka()
    {
        QFETCH(int, tip);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        PočniStavke();
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        std::unique_ptr<PregledStavke> ur = NovaStavkaVrste(tip, 4, 12, tip == TipDokumenta::Primopredajnica ? 5 : 7);
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<DijalogStavke &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(Fokusirano(), UređivačStavke::Naziv);
                QCOMPARE(Okvir(f, UređivačStavke::Naziv)->text(), QString());
                QCOMPARE(Okvir(f, UređivačStavke::JedMjere)->text(), QStringLiteral("kom"));
                QCOMPARE(Okvir(f, UređivačStavke::Tarifa)->text(), QStringLiteral("5"));
                QCOMPARE(Okvir(f, UređivačStavke::BrojDokumenta)->text(), QStringLiteral("4"));
                QCOMPARE(Okvir(f, UređivačStavke::BrojSkladištaPolje)->text(), QStringLiteral("12"));
                QCOMPARE(Okvir(f, UređivačStavke::GodinaKnj)->text(), QStringLiteral("2024"));
            }();
            if (f.isVisible())
                Tipka(Qt::Key_Escape);
            return 0;
        });
        ur->Prikaži(1);
        ZavršiStavke();
        QVERIFY(ur->IzišaoSaPrekidom);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void stavkeDokDrugiPise_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("prebačen");
        QTest::addColumn<bool>("držiDoKraja");
        for (const char *pogon : {"sqlite", "postgresql"})
            for (int tip : SveVrste::Tipovi()) {
                const QByteArray red = QByteArray(pogon) + ' ' + QByteArray::number(tip);
                QTest::newRow(red + " prebačen") << QString::fromLatin1(pogon) << tip << true << false;
                QTest::newRow(red + " otvoren") << QString::fromLatin1(pogon) << tip << false << false;
                QTest::newRow(red + " otvoren, drugi drži") << QString::fromLatin1(pogon) << tip << false << true;
            }
    }
    // Another workplace holds a write on the document's header (a posting run; on the embedded
    // engine any write holds the whole database). From the list, Enter on the document and
    // "Spremi i idi na stavke" with nothing changed reach its items window while the other
    // still holds: a transferred header and an unchanged one are not written, so the way to the
    // items waits for no one (the lock wait is long, and the other lets go as soon as anyone
    // waits for it). A transferred document's items are only read, so its whole way waits for
    // no one. An open document's load writes the header's totals and so waits; held past the
    // lock wait, the window shows the items with the information, once, that the totals were
    // not written.
    void stavkeDokDrugiPise()
    {
        QFETCH(int, tip);
        QFETCH(bool, prebačen);
        QFETCH(bool, držiDoKraja);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        DokumentSaStavkom(conn, v, prebačen);
        const int bilo = cRadSaBazom().VrijemeČekanjaVeze();
        const auto vratiČekanje = qScopeGuard([bilo] { cRadSaBazom().PostaviVrijemeČekanjaVeze(bilo); });
        cRadSaBazom().PostaviVrijemeČekanjaVeze(držiDoKraja ? 1 : 120);

        QPointer<frmMalDokumenti> lista = Lista(conn, tip);
        QVERIFY(lista);
        const auto zatvori = qScopeGuard([&] { if (lista) lista->ZatvoriFormu(); });
        QCOMPARE(lista->Model()->rowCount(), 1);
        QVERIFY(QTest::qWaitForWindowActive(lista));
        QCOMPARE(QApplication::focusWidget(), lista->ListView);

        DrugoRadnoMjesto drugo(
            conn,
            [&v](cRadSaBazom &baza) {
                return baza.IzvršiSQL(QString(), QStringLiteral("SELECT Knjižen FROM %1").arg(v.tablicaZaglavlja)
                                                     + baza.DijalektZa(QString()).ZaključajRedove());
            },
            držiDoKraja ? DrugoRadnoMjesto::DržiDoZavršetka : DrugoRadnoMjesto::KadNetkoČeka);
        QVERIFY(drugo.Drži());
        // The real items window, with whether the other still held as the header editor went on to it.
        QStringList predano;
        clsMalSt::ZamijeniOtvaranje([&](const clsMalSt &s) {
            predano << QStringLiteral("%1/%2/%3 %4").arg(s.BrojDokumenta()).arg(s.BrojSkladišta()).arg(s.TipDokumenta())
                           .arg(drugo.PotvrdaPoslana() ? QStringLiteral("pušteno") : QStringLiteral("drži"));
            frmMalDokumentiST prozor;
            prozor.PostaviTipSifarnika(s.TipDokumenta());
            prozor.ŠifraKupca = s.ŠifraKupca();
            prozor.TekBrojDokumenta = s.BrojDokumenta();
            prozor.BrojSkladišta = s.BrojSkladišta();
            prozor.Prikaži(1);
        });
        const QString nijeSpremljeno = QStringLiteral("Nije uspjelo spremanje iznosa u dokumentu. Ponovo uđite u stavke da bi "
                                                      "se ažurirali iznosi u knjizi dokumenta!");
        SkriptiranePoruke poruke;
        if (držiDoKraja)
            poruke.Očekuj(nijeSpremljeno);
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<DijalogUredivaca &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.cmdSpremi->text(), QStringLiteral("Spremi i idi na stavke"));
                // A transferred header has the focus on the button; an open one in its first box.
                if (prebačen)
                    f.cmdSpremi->click();
                else
                    Tipka(Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            if (f.isVisible())
                f.Prekini();
            return 0;
        });
        int redova = -1;
        bool učitanoDokDrži = false;
        dijalozi.Dodaj([&](QDialog &d) {
            redova = dynamic_cast<frmMalDokumentiST &>(d).Model()->rowCount();
            učitanoDokDrži = !drugo.PotvrdaPoslana();
            return 0;
        });
        QTest::keyClick(lista->ListView, Qt::Key_Return);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());
        QCOMPARE(predano, QStringList{QStringLiteral("3/5/%1 drži").arg(tip)});
        QCOMPARE(redova, 1);
        QCOMPARE(učitanoDokDrži, prebačen || držiDoKraja);
        QCOMPARE(poruke.Tekstovi(), držiDoKraja ? QStringList{nijeSpremljeno} : QStringList{});
        QVERIFY(drugo.Završi());
    }

private:
    // A new header of the kind from the factory, worked by korak and then cancelled with Esc;
    // no picker opens that korak has not queued.
    void NoviDokument(int tip, const std::function<void(DijalogUredivaca &)> &korak)
    {
        std::unique_ptr<PregledZaglavlja> ur = TvornicaUređivača::Zaglavlje(tip);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        ur->rsZapisi = Otvori(QStringLiteral("SELECT * FROM %1 WHERE %2 = -1").arg(v.tablicaZaglavlja, v.stupacBroja), {});
        ur->PostaviTipRada(TipRada::Upis);
        SkriptiraniDijalozi dijalozi;
        m_dijalozi = &dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<DijalogUredivaca &>(d);
            if (QTest::qWaitForWindowActive(&f))
                korak(f);
            if (f.isVisible())
                Tipka(Qt::Key_Escape);
            return 0;
        });
        ur->Prikaži(1);
        m_dijalozi = nullptr;
        QVERIFY(ur->IzišaoSaPrekidom);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());
    }

    SkriptiraniDijalozi *m_dijalozi = nullptr;
};

QTEST_MAIN(TestUredivaciPoVrstama)
#include "tst_uredivacipovrstama.moc"
