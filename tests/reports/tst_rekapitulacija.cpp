#include "KljuceviPostavki.h"
#include "PomocIzvjestaja.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "ModelRecordseta.h"
#include "Sat.h"
#include "core/pokretanje/DefVarijabli.h"
#include "reports/frmIspisCR.h"
#include "reports/frmMalIzvjestaji.h"
#include "reports/frmMalIzvjestajiUnosFiltera.h"
#include "reports/RekapitulacijaZaduzenja.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestBaza;

namespace {

const QString Operater = QStringLiteral("Aleksandar Petrović");
const QString Naslov = QStringLiteral("Rekapitulacija zaduženja i poreza po tarifama");

// Shops 12 Centar and 13 Luka (the operator's) and 14 Sjever; tariffs 25 and 13 %.
void Pripremi(const QString &conn)
{
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (12, 'Centar', 'D'), "
                                "(13, 'Luka', 'D'), (14, 'Sjever', 'D')"));
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('25', 25), ('13', 13)"));
    for (const char *s : {"12", "13"})
        DodajPravo(conn, Operater.left(10), QStringLiteral("MALOPROBJEKT"), QString::fromLatin1(s));
    const QString zaglavlje = QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, DatPrijem) "
                                             "VALUES (1, ?, ?, 1, ?)");
    Izvrši(conn, zaglavlje, {2024, 12, QDate(2024, 1, 15)});
    Izvrši(conn, zaglavlje, {2024, 13, QDate(2024, 2, 10)});
    Izvrši(conn, zaglavlje, {2024, 14, QDate(2024, 2, 10)});
    Izvrši(conn, zaglavlje, {2023, 12, QDate(2023, 6, 1)});
    const QString stavka = QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, TBroj, Količina, "
                                          "JedCijena, Rabat, ZavisTroškovi1, VelMarža, VeleProdCj) VALUES (1, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)");
    Izvrši(conn, stavka, {2024, 12, QStringLiteral("25"), 2, 10, 10, 5, 20, 25});
    Izvrši(conn, stavka, {2024, 12, QStringLiteral("13"), 1, 100, 0, 0, 0, 113});
    Izvrši(conn, stavka, {2024, 13, QStringLiteral("25"), 4, 5, 0, 0, 0, 12.5});
    Izvrši(conn, stavka, {2024, 14, QStringLiteral("25"), 100, 5, 0, 0, 0, 12.5});
    Izvrši(conn, stavka, {2023, 12, QStringLiteral("25"), 1, 10, 0, 0, 0, 12.5});
    DefVarijabli::ConString = conn;
}

QStringList Ukupno(const frmMalIzvještaji &f)
{
    QStringList r;
    for (int i = 0; i < 5; ++i)
        r << f.Ukupno(i).UTekst(2);
    return r << QString::number(f.BrojZapisa);
}

// The rows as "shop tariff purchase-value retail-value".
QStringList Redovi(const frmMalIzvještaji &f)
{
    QStringList r;
    const ModelRecordseta &m = *f.Model();
    for (int i = 0; i < m.rowCount(); ++i)
        r << QStringLiteral("%1 %2 %3 %4").arg(m.Vrijednost(i, 0).toString(), m.Vrijednost(i, 2).toString(),
                                              m.Vrijednost(i, 4).value<Novac>().UTekst(2), m.Vrijednost(i, 10).value<Novac>().UTekst(2));
    return r;
}

// The query's rows without the window: its error text first, then "shop tariff tax
// retail-value" per row and the five totals.
QStringList RedoviUpita(const RekapitulacijaZaduženja::Uvjeti &u)
{
    Recordset rs;
    const Greška g = RekapitulacijaZaduženja::Učitaj(RekapitulacijaZaduženja::Sastavi(u), rs);
    QStringList r{g.tekst};
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r << QStringLiteral("%1 %2 %3 %4").arg(rs.Polje(QStringLiteral("BrojProd")).toString(),
                                               rs.Polje(QStringLiteral("TBroj")).toString(),
                                               Novac::Iz(rs.Polje(QStringLiteral("PorezPP"))).UTekst(4),
                                               Novac::Iz(rs.Polje(QStringLiteral("MPVrijednost"))).UTekst(2));
    QStringList ukupno;
    for (const Novac &n : RekapitulacijaZaduženja::Ukupno(rs))
        ukupno << n.UTekst(2);
    return r << ukupno.join(u' ');
}

} // namespace

class tst_Rekapitulacija : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
        DefVarijabli::NazivFirme = QStringLiteral("Trgovina d.o.o.");
        Sat::Postavi(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    }

    // Without the dialog every year of the operator's shops, one row per shop and tariff with
    // the five totals; the filter dialog's year and shop narrow it and give the readable text;
    // the print carries it; a filter that finds nothing says so, zeroes the totals, and the
    // export of nothing says so too.
    void rekapitulacija_data() { DodajPogone(); }
    void rekapitulacija()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        KljučeviPostavki::PostaviFilterNaPočetku(Naslov).Spremi(QStringLiteral("False"));
        QPointer<frmMalIzvještaji> f = new frmMalIzvještaji;
        f->Prikaži(0, nullptr, 1);
        QCOMPARE(f->windowTitle(), Naslov);
        QCOMPARE(f->txtFilter->toPlainText(), QStringLiteral("Filter: Svi"));
        QCOMPARE(Redovi(*f), (QStringList{"12 13 100.00 113.00", "12 25 30.00 62.50", "13 25 20.00 50.00"}));
        QCOMPARE(Ukupno(*f), (QStringList{"148.00", "0.90", "3.78", "35.50", "225.50", "3"}));
        QCOMPARE(f->lvSuma->item(0, 0)->text(), QStringLiteral("UKUPNO"));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &u = dynamic_cast<frmMalIzvještajiUnosFiltera &>(d);
            const bool dobro = u.windowTitle() == QStringLiteral("Upis filtera") && u.txtGodina->text() == QStringLiteral("2024")
                               && !u.chkPoDatumima->isChecked();
            // A code followed by letters is the shop it starts with.
            u.txtSkladište->setText(QStringLiteral("12ab"));
            u.IzlazIzSkladišta();
            const bool skladište = u.txtSkladište->text() == QStringLiteral("12") && u.lblSkladište->text() == QStringLiteral("Centar");
            u.Spremi();
            return dobro && skladište ? 0 : 1;
        });
        QVERIFY(f->mnu(1)->isVisible());
        f->mnu(1)->trigger();
        QCOMPARE(dijalozi.Naslovi().size(), 1);
        QCOMPARE(f->StrFilter, QStringLiteral("Proknjiženi, Nisu stornirani, Godina: 2024 , Maloprodaja:12 Centar"));
        QCOMPARE(Redovi(*f), (QStringList{"12 13 100.00 113.00", "12 25 20.00 50.00"}));
        QCOMPARE(Ukupno(*f), (QStringList{"118.00", "0.90", "3.78", "23.00", "163.00", "2"}));

        // The print: the viewer beside the window, its PDF with the filter line and the rows.
        f->mnu(3)->trigger();
        frmIspisCR *ispis = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *i = qobject_cast<frmIspisCR *>(w); i && i->isVisible())
                ispis = i;
        QVERIFY(ispis);
        QCOMPARE(ispis->windowTitle(), Naslov);
        QTemporaryDir mapa;
        const QString pdf = mapa.filePath(QStringLiteral("rek.pdf"));
        dijalozi.DodajDatoteku(pdf);
        QVERIFY(ispis->IzveziUPDF(false, 0, 0));
        const QString tekst = TekstPDF(pdf);
        QVERIFY2(tekst.contains(QStringLiteral("Filter : Proknjiženi, Nisu stornirani, Godina: 2024 , Maloprodaja:12 Centar")),
                 qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Trgovina d.o.o.")));
        QVERIFY(tekst.contains(QStringLiteral("Centar")) && !tekst.contains(QStringLiteral("Luka")));
        ispis->close();

        // A year that is no number is refused in the dialog; nothing in 2020: the message, zero
        // totals; the export has nothing to take.
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Upisana vrijednost nije broj!"));
        poruke.Očekuj(QStringLiteral("Ne postoje zapisi sa zadanim uvjetima !"));
        dijalozi.Dodaj([](QDialog &d) {
            auto &u = dynamic_cast<frmMalIzvještajiUnosFiltera &>(d);
            u.txtGodina->setText(QStringLiteral("20a0"));
            u.Spremi();
            if (!u.isVisible() || u.focusWidget() != u.txtGodina)
                return 1;
            u.txtGodina->setText(QStringLiteral("2020"));
            u.Spremi();
            return 0;
        });
        QVERIFY(f->TipkaFilter());
        QCOMPARE(Ukupno(*f), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0"}));
        QCOMPARE(f->Model()->rowCount(), 0);
        poruke.Očekuj(QStringLiteral("Ne postoje zapisi koji bi se mogli prebaciti !"));
        f->mnuUExcel->trigger();
        QCOMPARE(poruke.Tekstovi().size(), 3);

        // A cancelled dialog keeps the filter and loads again.
        poruke.Očekuj(QStringLiteral("Ne postoje zapisi sa zadanim uvjetima !"));
        dijalozi.Dodaj([](QDialog &d) { dynamic_cast<frmMalIzvještajiUnosFiltera &>(d).Prekid(); return 0; });
        f->PostaviFilter();
        QVERIFY(f->StrFilter.contains(QStringLiteral("Godina: 2020")));
        QCOMPARE(dijalozi.Preostalo(), 0);
        f->Zatvori();
        QVERIFY(f.isNull() || !f->isVisible());
    }

    // The query without the window: every year of the operator's shops, then a year, a date
    // range and one shop; the same figures on both engines, the tax contained in the retail value
    // to 4 decimals.
    void upit_data() { DodajPogone(); }
    void upit()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        QCOMPARE(RedoviUpita({}), (QStringList{"", "12 13 13.0000 113.00", "12 25 12.5000 62.50", "13 25 10.0000 50.00",
                                               "148.00 0.90 3.78 35.50 225.50"}));
        QCOMPARE(RedoviUpita({.godina = 2024, .skladište = 12}),
                 (QStringList{"", "12 13 13.0000 113.00", "12 25 10.0000 50.00", "118.00 0.90 3.78 23.00 163.00"}));
        // Both ends of the range are in.
        QCOMPARE(RedoviUpita({.odDatuma = QDate(2023, 6, 1), .doDatuma = QDate(2024, 1, 15)}),
                 (QStringList{"", "12 13 13.0000 113.00", "12 25 12.5000 62.50", "128.00 0.90 3.78 25.50 175.50"}));
        // The operator's shops only; the firm's.
        DefVarijabli::BrojPoduzeća = 2;
        QCOMPARE(RedoviUpita({}), (QStringList{"", "0.00 0.00 0.00 0.00 0.00"}));
        // A refusal gives the database's reason and no rows.
        Izvrši(conn, QStringLiteral("DROP TABLE PPRIJEMS"));
        const QStringList greška = RedoviUpita({});
        QVERIFY(!greška.first().isEmpty());
        QCOMPARE(greška.size(), 2);
    }

    // One shop's recapitulation read ten times with the operator's word rights beside his shops:
    // the same rows each time. On PostgreSQL the program's connection plans its kept statements
    // generically from the first run, as the server does by itself after five.
    void generickiPlan_data() { DodajPogone(); }
    void generickiPlan()
    {
        NOVA_BAZA(conn);
        for (const char *p : {"Pristup", "UpisNovog", "Ispis"})
            DodajPravo(conn, Operater.left(10), QStringLiteral("Mal.Prijemnice"), QString::fromLatin1(p));
        Pripremi(conn);
        QFETCH(QString, pogon);
        if (pogon == QLatin1String("postgresql"))
            QVERIFY(DefVarijabli::oRadSaBazom().IzvršiSQL(conn, QStringLiteral("SET plan_cache_mode = force_generic_plan")));
        for (const auto &[skladište, redovi] :
             {std::pair{12, QStringList{"", "12 13 13.0000 113.00", "12 25 10.0000 50.00", "118.00 0.90 3.78 23.00 163.00"}},
              std::pair{14, QStringList{"", "0.00 0.00 0.00 0.00 0.00"}}})
            for (int i = 0; i < 10; ++i)
                QCOMPARE(RedoviUpita({.godina = 2024, .skladište = skladište}), redovi);
    }

    // A modal window offers no print; an operator without shops gets nothing.
    void modalno_data() { DodajPogone(); }
    void modalno()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Izvrši(conn, QStringLiteral("DELETE FROM PRAVA WHERE PROGRAM = 'MALOPROBJEKT'"));
        KljučeviPostavki::PostaviFilterNaPočetku(Naslov).Spremi(QStringLiteral("False"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Ne postoje zapisi sa zadanim uvjetima !"));
        SkriptiraniDijalozi dijalozi;
        frmMalIzvještaji f;
        dijalozi.Dodaj([&](QDialog &) {
            const bool bezIspisa = !f.mnu(3)->isVisible() && !f.Gumb(QStringLiteral("Print"))->isVisible();
            f.Zatvori();
            return bezIspisa ? 0 : 1;
        });
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.Prikaži(1, nullptr, 1);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(f.BrojZapisa, 0);
        QCOMPARE(poruke.Tekstovi().size(), 1);
    }
};

QTEST_MAIN(tst_Rekapitulacija)
#include "tst_rekapitulacija.moc"
