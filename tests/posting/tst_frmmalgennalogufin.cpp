// The generator window: what it proposes, its checks in their order, the shop and description
// boxes, a run started from it (with a look at the window during the run), the unmarking
// question, a firm without posting accounts, and the menu's two commands.
#include "BazaNaloga.h"
#include "LokalPrograma.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "UnosDatuma.h"

#include "mainwindow/MDIMalNaredbeNalozi.h"
#include "posting/frmMalGenNalogUFin.h"
#include "posting/frmMalKonfiguracijaKonta.h"
#include "core/sifarnici/frmSifarnik.h"
#include "core/sifarnici/frmStavkaSifarnika.h"
#include "rights/PravaSifarnika.h"

#include "KljuceviPostavki.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using TestBaza::Broj;
using TestBaza::Izvrši;

namespace {

void Trgovine(const QString &conn)
{
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (5, 'Dućan Centar', 'D'), "
                                "(208, 'Dobavljač d.o.o.', 'N')"));
}

// The window as the operator sees it, without waiting for it to close.
void Otvori(frmMalGenNalogUFin &p)
{
    SkriptiraniDijalozi dijalozi;
    dijalozi.Dodaj([](QDialog &d) {
        d.show();
        return int(QDialog::Accepted);
    });
    p.Prikaži(1);
}

} // namespace

class TestGeneratorNalogaProzor : public TestPrograma {
    Q_OBJECT
private slots:
    void init();
    void otvaranjeIProvjere_data() { TestBaza::DodajPogone(); }
    void otvaranjeIProvjere();
    void skladisteIOpis_data() { TestBaza::DodajPogone(); }
    void skladisteIOpis();
    void noviOpisIzIzbora_data() { TestBaza::DodajPogone(); }
    void noviOpisIzIzbora();
    void samoObiljezavanje_data() { TestBaza::DodajPogone(); }
    void samoObiljezavanje();
    void bezKonfiguracije_data() { TestBaza::DodajPogone(); }
    void bezKonfiguracije();
    void naredbeIzbornika();
};

void TestGeneratorNalogaProzor::init()
{
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
}

void TestGeneratorNalogaProzor::otvaranjeIProvjere()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Trgovine(conn);
    BazaNaloga::DodajPrijemnicu(conn, {});
    Izvrši(conn, QStringLiteral("INSERT INTO NALOZI (BrojPoduzeca, GodinaKnj, BrojNaloga) VALUES (1, 2024, 4), (1, 2023, 9)"));
    Sat::Postavi(QDateTime(QDate(2024, 11, 20), QTime(9, 0)));
    KljučeviPostavki::ZaKomitentaUlaznogPoreza().Spremi(QStringLiteral("1"));

    frmMalGenNalogUFin p;
    Otvori(p);
    QCOMPARE(p.windowTitle(), QStringLiteral("Generiranje naloga u financijskom knjigovodstvu"));
    QCOMPARE(p.txtBrojNaloga->text(), QStringLiteral("5"));
    QCOMPARE(p.dpDatum->date(), QDate(2024, 1, 1));
    QCOMPARE(p.dpDatum1->date(), QDate(2024, 11, 20));
    QCOMPARE(p.txtSkladište->text(), QStringLiteral("0"));
    QVERIFY(p.chkZaKomUlPorSkl->isChecked());
    for (QCheckBox *c : p.chkPrebaci)
        QVERIFY(c->isChecked());
    QVERIFY(p.pb1->isHidden() && p.pb2->isHidden());

    // The checks in their order, each with its field.
    struct Korak {
        QString broj;
        int opis;
        QDate od, doDatuma;
        QString poruka;
        QWidget *fokus;
    };
    const QList<Korak> koraci{
        {"", 0, {2024, 1, 1}, {2024, 12, 31}, "Broj naloga mora biti broj!", p.txtBrojNaloga},
        {"1.5", 0, {2024, 1, 1}, {2024, 12, 31}, "Broj naloga mora biti broj!", p.txtBrojNaloga},
        {"0", 0, {2024, 1, 1}, {2024, 12, 31}, "Broj naloga se mora upisati i mora biti veći od nule!", p.txtBrojNaloga},
        {"7", 0, {2024, 1, 1}, {2024, 12, 31}, "Šifra opisa knjig.promjene se mora upisati!", p.txtOpisKpr},
        {"7", 3, {2023, 12, 31}, {2024, 12, 31}, "Godina datuma dokumenta ne odgovara tekućoj radnoj godini :2024", p.dpDatum},
        {"7", 3, {2024, 5, 2}, {2024, 5, 1}, "Drugi datum veći od prvog!", p.dpDatum},
    };
    for (const Korak &k : koraci) {
        p.txtBrojNaloga->setText(k.broj);
        p.txtOpisKpr->setText(QString::number(k.opis));
        if (k.opis)
            QVERIFY(p.IzlazIzOpisa());
        p.dpDatum->setDate(k.od);
        p.dpDatum1->setDate(k.doDatuma);
        p.txtSkladište->setFocus();
        SkriptiranePoruke poruke;
        poruke.Očekuj(k.poruka);
        p.Spremi();
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(p.focusWidget(), k.fokus);
    }
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST")), 0L);

    // A run into a new order, the option cleared: the setting follows the box; the bars show
    // while the run goes, and the window is looked at then.
    p.dpDatum->setDate(QDate(2024, 1, 1));
    p.dpDatum1->setDate(QDate(2024, 12, 31));
    p.chkZaKomUlPorSkl->setChecked(false);
    bool pogledano = false;
    // Kept where the team looks at screenshots, else in the test's temporary folder.
    const QString slika = (QDir(QStringLiteral("/work/screens")).exists() ? QStringLiteral("/work/screens") : QDir::tempPath())
                          + QStringLiteral("/generator-naloga-tijekom-rada.png");
    QFile::remove(slika);
    p.NakonNapretka = [&] {
        if (p.pb2->value() != 2 || pogledano)
            return;
        pogledano = true;
        QVERIFY(p.pb1->isVisible() && p.pb2->isVisible());
        QVERIFY(!p.cmdSpremi->isVisible() && !p.txtBrojNaloga->isEnabled());
        QCOMPARE(p.pb1->value(), 1);
        p.grab().save(slika);
    };
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Uspješno prebačeni podaci u financijsko knjigovodstvo!"));
    p.Spremi();
    QVERIFY(pogledano && QFile::exists(slika));
    QCOMPARE(KljučeviPostavki::ZaKomitentaUlaznogPoreza().Pročitaj(), QStringLiteral("0"));
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST WHERE BrojNaloga = 7 AND SifraOKPR = 3 AND Operater = 'Administra'")), 8L);
    QVERIFY(p.cmdSpremi->isVisible() && p.txtBrojNaloga->isEnabled() && p.pb1->isHidden());
    QCOMPARE(p.txtBrojNaloga->text(), QStringLiteral("7"));
}

void TestGeneratorNalogaProzor::skladisteIOpis()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Trgovine(conn);
    frmMalGenNalogUFin p;
    Otvori(p);
    SkriptiraniDijalozi dijalozi;
    // A shop the list knows, then a supplier and an unknown code: both mean every shop.
    for (auto [upisano, šifra, naziv] : {std::tuple{"5", "5", "Dućan Centar"}, {"208", "0", ""}, {"77abc", "0", ""}, {"x", "0", ""}}) {
        p.txtSkladište->setText(QString::fromUtf8(upisano));
        p.IzlazIzSkladišta();
        QCOMPARE(p.txtSkladište->text(), QString::fromUtf8(šifra));
        QCOMPARE(p.lblSkladište->text(), QString::fromUtf8(naziv));
    }
    // An unknown description keeps the field and opens the picker.
    dijalozi.Dodaj([](QDialog &lista) {
        lista.reject();
        return int(QDialog::Rejected);
    });
    p.txtOpisKpr->setText(QStringLiteral("9"));
    QVERIFY(!p.IzlazIzOpisa());
    QCOMPARE(dijalozi.Preostalo(), 0);
    p.txtOpisKpr->setText(QStringLiteral("3"));
    QVERIFY(p.IzlazIzOpisa());
    QCOMPARE(p.lblOpisKpr->text(), QStringLiteral("Prijenos maloprodaje"));
}

// A database without booking descriptions: the picker offers "Novi" only under the list's
// right, the entry added there is picked and the run posts with it.
void TestGeneratorNalogaProzor::noviOpisIzIzbora()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Izvrši(conn, QStringLiteral("DELETE FROM OPISKPR"));
    Trgovine(conn);
    BazaNaloga::DodajPrijemnicu(conn, {});
    frmMalGenNalogUFin p;
    Otvori(p);
    SkriptiraniDijalozi dijalozi;
    bool bezNovog = false;
    dijalozi.Dodaj([&](QDialog &d) {
        auto &lista = dynamic_cast<frmŠifarnik &>(d);
        bezNovog = !lista.cmdNovi && lista.BrojRedova() == 0;
        lista.Izlaz();
        return lista.result();
    });
    p.txtOpisKpr->setText(QStringLiteral("0"));
    QVERIFY(!p.IzlazIzOpisa());
    QVERIFY(bezNovog);

    for (const char *pravo : {"Pristup", "UpisNovog"})
        TestBaza::DodajPravo(conn, DefVarijabli::KljučOperatera(DefVarijabli::ImeOperatera), PodručjaŠifarnika::OpisiKnjiženja, QString::fromLatin1(pravo));
    QString naslov;
    dijalozi.Dodaj([&](QDialog &d) {
        auto &lista = dynamic_cast<frmŠifarnik &>(d);
        naslov = lista.windowTitle();
        if (!lista.cmdNovi || lista.cmdIzmijeni || lista.cmdObriši)
            return int(QDialog::Rejected);
        lista.Novi();
        lista.Izaberi();
        return lista.result();
    });
    dijalozi.Dodaj([](QDialog &d) {
        auto &stavka = dynamic_cast<frmStavkaŠifarnika &>(d);
        stavka.PostaviTekst(QStringLiteral("SifraOKPR"), QStringLiteral("12"));
        stavka.PostaviTekst(QStringLiteral("Opis"), QStringLiteral("Prijenos maloprodaje"));
        stavka.Spremi();
        return stavka.result();
    });
    QVERIFY(!p.IzlazIzOpisa());
    QCOMPARE(dijalozi.Preostalo(), 0);
    QCOMPARE(naslov, QStringLiteral("Opisi knjiženja - izbor"));
    QCOMPARE(p.txtOpisKpr->text(), QStringLiteral("12"));
    QCOMPARE(p.lblOpisKpr->text(), QStringLiteral("Prijenos maloprodaje"));

    p.txtBrojNaloga->setText(QStringLiteral("1"));
    p.dpDatum->setDate(QDate(2024, 1, 1));
    p.dpDatum1->setDate(QDate(2024, 12, 31));
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Uspješno prebačeni podaci u financijsko knjigovodstvo!"));
    p.Spremi();
    QCOMPARE(poruke.Preostalo(), 0);
    QVERIFY(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM NALOZIST WHERE BrojNaloga = 1 AND SifraOKPR = 12")) > 0);
}

void TestGeneratorNalogaProzor::samoObiljezavanje()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    BazaNaloga::Prijemnica prebačena;
    prebačena.prebačeno = true;
    BazaNaloga::DodajPrijemnicu(conn, prebačena);
    frmMalGenNalogUFin p;
    Otvori(p);
    p.dpDatum->setDate(QDate(2024, 3, 1));
    // The date boxes show the dates as the editors do; the question in the system's short form.
    QCOMPARE(p.dpDatum->text(), QStringLiteral("01.03.2024"));
    const QString pitanje = QStringLiteral("Želite li samo obilježiti selektirane dokumente u perodu od ") + LokalPrograma::Datum(QDate(2024, 3, 1))
                            + QStringLiteral(" do ") + LokalPrograma::Datum(QDate(2024, 12, 31))
                            + QStringLiteral(" da nisu prebacivani ? Pažljivo!!!");
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        p.SamoObilježi();
    }
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 1L);
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Za izabrane dokumente i u zadanom periodu, dokumenti su obilježeni kao neprebačeni u "
                                     "financijsko knjigovodstvo!"));
        p.SamoObilježi();
    }
    QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Prebačeno = TRUE")), 0L);
}

void TestGeneratorNalogaProzor::bezKonfiguracije()
{
    NOVA_BAZA(conn);
    BazaNaloga::Pripremi(conn);
    Izvrši(conn, QStringLiteral("DELETE FROM PMALCONF"));
    SkriptiraniDijalozi dijalozi; // the window must not be shown
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Niste definirali konfiguraciju konta maloprodaje! Uradite to (meni Dokumenti>Prijenos u "
                                 "financije>Konfiguracija konta). "));
    frmMalGenNalogUFin p;
    p.Prikaži(1);
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
    QVERIFY(!p.isVisible());
}

void TestGeneratorNalogaProzor::naredbeIzbornika()
{
    const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
    QVERIFY(!conn.isEmpty());
    BazaNaloga::Pripremi(conn);
    SkriptiraniDijalozi dijalozi;
    QAction podizbornik(QStringLiteral("Prijenos u fin.knjigovodstvo"));
    // Hidden or disabled: nothing opens (a window shown would fail the test).
    podizbornik.setVisible(false);
    NaredbaNaloga(0, &podizbornik, nullptr);
    podizbornik.setVisible(true);
    podizbornik.setEnabled(false);
    NaredbaNaloga(1, &podizbornik, nullptr);
    podizbornik.setEnabled(true);
    QStringList otvoreni;
    for (int i : {0, 1})
        dijalozi.Dodaj([&, i](QDialog &d) {
            const bool svoj = i == 0 ? dynamic_cast<frmMalGenNalogUFin *>(&d) != nullptr
                                     : dynamic_cast<frmMalKonfiguracijaKonta *>(&d) != nullptr;
            otvoreni << (svoj ? d.windowTitle() : QString());
            return int(QDialog::Rejected);
        });
    NaredbaNaloga(0, &podizbornik, nullptr);
    NaredbaNaloga(1, &podizbornik, nullptr);
    QCOMPARE(otvoreni, (QStringList{QStringLiteral("Generiranje naloga u financijskom knjigovodstvu"),
                                    QStringLiteral("Konfiguracija konta maloprodaje za prijenos u FINANCIJE")}));
}

QTEST_MAIN(TestGeneratorNalogaProzor)
#include "tst_frmmalgennalogufin.moc"
