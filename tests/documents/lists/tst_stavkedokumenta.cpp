#include "LazniUredivaci.h"
#include "Novac.h"
#include "SkriptiranePoruke.h"
#include "StanjeDokumenta.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "VrsteDokumenata.h"
#include "clsMalSt.h"
#include "core/pokretanje/DefVarijabli.h"
#include "frmMalDokumentiST.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace TestBaza;

namespace {

const QString Operater = QStringLiteral("Ana");

// Shop 12, tariffs "25" (25 %) and "0", document 45 of the kind in shop 12 (a hand-over to
// shop 13), and every right of the kind for the operator.
void Pripremi(const QString &conn, const VrstaDokumenta &v, const QStringList &prava = {"Pristup", "UpisNovog", "Izmjena", "Brisanje"})
{
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (12, 'Dućan', 'D'), (13, 'Drugi', 'D')"));
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('25', 25), ('0', 0)"));
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, %2, %3) VALUES (1, 2024, 12, 45)")
                     .arg(v.tablicaZaglavlja, v.stupacSkladišta, v.stupacBroja));
    if (!v.stupacPartnera.isEmpty())
        Izvrši(conn, QStringLiteral("UPDATE %1 SET %2 = 13").arg(v.tablicaZaglavlja, v.stupacPartnera));
    for (const QString &p : prava)
        DodajPravo(conn, Operater, v.programPrava, p);
}

// An item of document 45 in shop 12 with the given columns.
void DodajStavku(const QString &conn, const VrstaDokumenta &v, const QVariantMap &stupci)
{
    QStringList imena{QStringLiteral("BrojPoduzeca"), QStringLiteral("GodinaKnj"), QStringLiteral("BrojSklad"), v.stupacBroja};
    QVariantList vrijednosti{1, 2024, 12, 45};
    for (auto it = stupci.cbegin(); it != stupci.cend(); ++it) {
        imena.append(it.key());
        vrijednosti.append(it.value());
    }
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(v.tablicaStavki, imena.join(','), QStringList(imena.size(), QStringLiteral("?")).join(',')),
           vrijednosti);
}

// A new receipt item of document 45 in shop 12 (one piece at 10.00) pending in stavke; with a
// discount, an insert of another shape than one without.
bool DodajNovuStavku(Recordset &stavke, const QString &naziv, bool sRabatom = false)
{
    stavke.AddNew();
    for (const auto &[polje, vr] : QList<QPair<QString, QVariant>>{{"BrojPoduzeca", 1}, {"GodinaKnj", 2024}, {"BrojSklad", 12},
                                                                    {"BrojPrijem", 45}, {"Naziv", naziv}, {"TBroj", "25"},
                                                                    {"Količina", 1}, {"JedCijena", 10}})
        if (!stavke.PostaviPolje(polje, vr))
            return false;
    if (sRabatom && !stavke.PostaviPolje(QStringLiteral("Rabat"), 0))
        return false;
    stavke.Update();
    return true;
}

// Receipt 45 of shop 12 (the receipt kind v) whose first item, "Kava", a write of items stored,
// so that the write's statements are kept; then another workplace widens the items' name column
// (PromijeniTipStupca).
// stavke: the recordset of new items the write went through.
bool StavkaPaPromjenaTablice(const QString &conn, const VrstaDokumenta &v, Recordset &stavke)
{
    DefVarijabli::ConString = conn;
    Pripremi(conn, v);
    cRadSaBazom b;
    return b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM PPRIJEMS WHERE RedniBroj = 0"), stavke)
        && DodajNovuStavku(stavke, QStringLiteral("Kava")) && StanjeDokumenta::SpremiStavke(v, 45, 12, stavke).Uspjeh()
        && PromijeniTipStupca(conn, QStringLiteral("PPRIJEMS"), QStringLiteral("Naziv"), QStringLiteral("VARCHAR(40)"));
}

// The header's columns as "Column=amount" with 2 decimals.
QStringList Zaglavlje(const QString &conn, const VrstaDokumenta &v, const QStringList &stupci)
{
    QStringList r;
    for (const QString &s : stupci)
        r.append(s + QLatin1Char('=') + Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT %1 FROM %2").arg(s, v.tablicaZaglavlja))).UTekst(2));
    return r;
}

// The items window of document 45 in shop 12, shown modeless.
std::unique_ptr<frmMalDokumentiST> Otvori(int tip)
{
    auto f = std::make_unique<frmMalDokumentiST>();
    f->PostaviTipSifarnika(tip);
    f->TekBrojDokumenta = 45;
    f->BrojSkladišta = 12;
    f->ŠifraKupca = 13;
    if (!f->Prikaži(0))
        return nullptr;
    return f;
}

// Every value of every row held, in order.
QList<QVariantList> Redovi(const Recordset &rs)
{
    QList<QVariantList> r;
    for (qsizetype i = 0; i < rs.BrojDržanihRedova(); ++i)
        if (const QVariantList *v = rs.VrijednostiReda(i))
            r.append(*v);
    return r;
}

// What the window shows: every cell of the list, the totals row, and the sums to 4 decimals.
QStringList Prikaz(const frmMalDokumentiST &f)
{
    QStringList t;
    const ModelRecordseta &m = *f.Model();
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            t.append(m.data(m.index(r, c)).toString());
    for (int c = 0; c < f.lvSuma->columnCount(); ++c)
        t.append(f.lvSuma->item(0, c) ? f.lvSuma->item(0, c)->text() : QString());
    for (const char *ime : {"SumaIznos", "SumaIznos2", "SumaIznos3", "SumaIznos4", "SumaPP"})
        t.append(f.Sume().Po(QString::fromLatin1(ime)).UTekst(4));
    return t;
}

// An item's values by the columns its table has (a kind's own prices, costs and counts).
void PostaviStavku(Recordset &rs, int i, const QString &tarifa)
{
    const QList<QPair<QString, QVariant>> vrijednosti{
        {"Naziv", QStringLiteral("Artikal %1").arg(i)}, {"TBroj", tarifa}, {"Količina", 0.5 + (i % 7) * 1.25},
        {"JedCijena", 10.125 + i * 0.3333}, {"StaraCijena", 7.0 + i * 0.0005}, {"NovaCijena", 8.135 - (i % 3) * 1.5},
        {"Cijena", 3.3335 * (i % 4)}, {"StvarnaKol", (i % 5) * 1.5}, {"Rabat", i % 11}, {"ZavisTroškovi1", (i % 3) * 2.5},
        {"ZavisTroškovi2", i % 2}, {"VelMarža", 20 + i % 9}, {"VeleProdCj", 15.0 + i * 0.05}};
    for (const auto &[polje, v] : vrijednosti)
        if (rs.ImaPolje(polje))
            QVERIFY(rs.PostaviPolje(polje, v));
}

} // namespace

class tst_StavkeDokumenta : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
    }

    // Each load sums the items by the kind's rule and writes the header's totals rounded to 2
    // decimals, ties to even; an item whose tariff is unknown is neither listed nor summed.
    void zbrojevi_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QList<QVariantMap>>("stavke");
        QTest::addColumn<QStringList>("zaglavlje");
        for (const QString &pogon : {QStringLiteral("sqlite"), QStringLiteral("postgresql")}) {
            const QByteArray p = pogon.toUtf8() + ": ";
            QTest::newRow(p + "prijemnica s troškovima i maržom")
                << pogon << int(TipDokumenta::Prijemnica)
                << QList<QVariantMap>{{{"Naziv", "Kava"}, {"TBroj", "25"}, {"Količina", 2}, {"JedCijena", 100}, {"Rabat", 10},
                                       {"ZavisTroškovi1", 5}, {"ZavisTroškovi2", 2}, {"VelMarža", 20}, {"VeleProdCj", 150}},
                                      {{"Naziv", "Bez tarife"}, {"TBroj", "99"}, {"Količina", 1}, {"JedCijena", 1000}}}
                << QStringList{"UkNabVrij=180.00", "UkZavisni1=9.00", "UkZavisni2=3.78", "IznosPrij=300.00", "IznosPP=57.83"};
            QTest::newRow(p + "nivelacija naniže")
                << pogon << int(TipDokumenta::Nivelacija)
                << QList<QVariantMap>{{{"Naziv", "Čaj"}, {"TBroj", "25"}, {"Količina", 3}, {"StaraCijena", 10}, {"NovaCijena", 8}}}
                << QStringList{"IznosNivel=-6.00", "IznosPP=-1.20"};
            QTest::newRow(p + "manjak")
                << pogon << int(TipDokumenta::VišakManjak)
                << QList<QVariantMap>{{{"Naziv", "Šećer"}, {"TBroj", "25"}, {"Količina", 5}, {"StvarnaKol", 3}, {"JedCijena", 12.5}}}
                << QStringList{"Iznos=-25.00", "IznosPP=-5.00"};
            QTest::newRow(p + "inventura")
                << pogon << int(TipDokumenta::Inventura)
                << QList<QVariantMap>{{{"Naziv", "Sol"}, {"TBroj", "25"}, {"Količina", 3}, {"JedCijena", 12.5}}}
                << QStringList{"Iznos=37.50", "IznosPP=7.50"};
            QTest::newRow(p + "povrat dobavljaču")
                << pogon << int(TipDokumenta::PovratDobavljaču)
                << QList<QVariantMap>{{{"Naziv", "Ulje"}, {"TBroj", "25"}, {"Količina", 2}, {"JedCijena", 12.5}, {"Cijena", 8}}}
                << QStringList{"UkVrijednost=25.00", "IznosPovr=16.00", "IznosPP=5.00"};
            QTest::newRow(p + "polovina naniže do parnog")
                << pogon << int(TipDokumenta::Otpis)
                << QList<QVariantMap>{{{"Naziv", "A"}, {"TBroj", "0"}, {"Količina", 1}, {"JedCijena", 10.125}}}
                << QStringList{"Iznos=10.12", "IznosPP=0.00"};
            QTest::newRow(p + "polovina naviše do parnog")
                << pogon << int(TipDokumenta::Otpis)
                << QList<QVariantMap>{{{"Naziv", "A"}, {"TBroj", "0"}, {"Količina", 1}, {"JedCijena", 10.135}}}
                << QStringList{"Iznos=10.14", "IznosPP=0.00"};
        }
    }
    void zbrojevi()
    {
        QFETCH(int, tip);
        QFETCH(QList<QVariantMap>, stavke);
        QFETCH(QStringList, zaglavlje);
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        Pripremi(conn, v);
        for (const QVariantMap &s : stavke)
            DodajStavku(conn, v, s);
        auto f = Otvori(tip);
        QVERIFY(f);
        QCOMPARE(f->Model()->rowCount(), 1);
        QStringList stupci;
        for (const QString &z : zaglavlje)
            stupci.append(z.section(QLatin1Char('='), 0, 0));
        QCOMPARE(Zaglavlje(conn, v, stupci), zaglavlje);
        QCOMPARE(f->lvSuma->item(0, 0)->text(), QStringLiteral("Novi+Proknjiženo"));
        QCOMPARE(f->lvSuma->item(0, f->lvSuma->columnCount() - 1)->text(), QStringLiteral("1"));
    }

    // Caption and key text; new, change and delete through the editor with the calls in their
    // order and the right row selected after each; an item another workplace deleted; the last
    // item deleted leaves zero totals; the hand-over hands its receiving shop to the editor.
    void naredbe_data() { DodajPogone(); }
    void naredbe()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Prijemnica);
        Pripremi(conn, v);
        DodajStavku(conn, v, {{"Naziv", "Kava"}, {"TBroj", "25"}, {"Količina", 1}, {"JedCijena", 10}, {"VeleProdCj", 20}});
        QVariant viđeniRedniBroj;
        LažnaTvornica tvornica({}, [&](LažnaStavka &u) {
            Recordset &rs = *u.rsTekStavka;
            if (u.TipRada() == TipRada::Upis) {
                rs.AddNew();
                for (const auto &[polje, vr] : QList<QPair<QString, QVariant>>{{"BrojPoduzeca", 1}, {"GodinaKnj", 2024}, {"BrojSklad", u.BrojSkladišta},
                                                                                {"BrojPrijem", u.TekBrojDokumenta}, {"Naziv", "Čaj"}, {"TBroj", "25"},
                                                                                {"Količina", 2}, {"JedCijena", 5}, {"VeleProdCj", 8}})
                    QVERIFY(rs.PostaviPolje(polje, vr));
            } else if (u.TipRada() == TipRada::Izmjena) {
                viđeniRedniBroj = rs.Polje(QStringLiteral("RedniBroj"));
                QVERIFY(rs.PostaviPolje(QStringLiteral("Količina"), 3));
            } else {
                rs.Delete();
            }
            if (u.TipRada() != TipRada::Brisanje)
                rs.Update();
            // As the editors write: the header's totals with the item.
            QVERIFY(StanjeDokumenta::SpremiStavke(v, u.TekBrojDokumenta, u.BrojSkladišta, rs, {}, u.StavkeDokumenta.get()).Uspjeh());
        });
        auto f = Otvori(TipDokumenta::Prijemnica);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Stavke prijemnice-kalkulacije 12-45/2024"));
        QCOMPARE(f->txtFilter->toPlainText(), QStringLiteral("Filter : Godina=2024 i Broj=45 i Broj skl.=12"));
        QVERIFY(f->ListView->isColumnHidden(f->Model()->StupacPolja(QStringLiteral("RedniBroj"))));

        QVERIFY(f->Izvrši(frmMalDokumentiST::Novi));
        QCOMPARE(tvornica.z.pozivi, (QStringList{"TipRada=1", "Prikaži=1 dok=45 skl=12 kupac=0"}));
        QCOMPARE(f->Model()->rowCount(), 2);
        QCOMPARE(f->OdabraniRed(), 1);
        QCOMPARE(Zaglavlje(conn, v, {"UkNabVrij", "IznosPrij"}), (QStringList{"UkNabVrij=20.00", "IznosPrij=36.00"}));

        tvornica.z.pozivi.clear();
        f->OdaberiRed(0);
        const QVariant prvi = f->Model()->Ključ(0).value(0);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Izmjena));
        QCOMPARE(tvornica.z.pozivi, (QStringList{"SetEdit=1", "TipRada=2", "SetEdit=1", "Prikaži=1 dok=45 skl=12 kupac=0"}));
        QCOMPARE(viđeniRedniBroj.toLongLong(), prvi.toLongLong());
        QCOMPARE(f->OdabraniRed(), 0);
        QCOMPARE(Zaglavlje(conn, v, {"UkNabVrij"}), QStringList{"UkNabVrij=40.00"});

        // Deleted meanwhile by another workplace: the message, no editor, no reload.
        Izvrši(conn, QStringLiteral("DELETE FROM PPRIJEMS WHERE RedniBroj = ?"), {prvi});
        tvornica.z.pozivi.clear();
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nisam pronašao zapis sa rednim brojem ") + prvi.toString());
        poruke.Očekuj(QStringLiteral("Nisam pronašao zapis sa rednim brojem ") + prvi.toString());
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Izmjena));
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Brisanje));
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(!tvornica.z.pozivi.join(' ').contains(QStringLiteral("Prikaži")));
        QCOMPARE(f->Model()->rowCount(), 2);

        QVERIFY(f->Izvrši(frmMalDokumentiST::Osvjezi));
        QCOMPARE(f->Model()->rowCount(), 1);
        f->OdaberiRed(0);
        tvornica.z.pozivi.clear();
        QVERIFY(f->Izvrši(frmMalDokumentiST::Brisanje));
        QCOMPARE(tvornica.z.pozivi.value(0), QStringLiteral("TipRada=4"));
        QCOMPARE(tvornica.z.pozivi.value(1), QStringLiteral("SetEdit=0"));
        QCOMPARE(f->Model()->rowCount(), 0);
        QCOMPARE(Zaglavlje(conn, v, {"UkNabVrij", "IznosPrij", "IznosPP"}),
                 (QStringList{"UkNabVrij=0.00", "IznosPrij=0.00", "IznosPP=0.00"}));
        QCOMPARE(f->lvSuma->item(0, f->lvSuma->columnCount() - 1)->text(), QStringLiteral("0"));
    }

    // Saving one item: the list, the totals row, the sums and the header's totals after a new,
    // changed (to a tariff the list doesn't show, too) and deleted item are those a fresh load
    // of the document gives. The document's items are read once, by the write for the header's
    // totals, and the list takes them: besides them only the item (for its editor), the
    // header's transfer mark and its lock, with ten times as many items as well.
    void jednaStavka_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        for (const QString &pogon : {QStringLiteral("sqlite"), QStringLiteral("postgresql")})
            for (const VrstaDokumenta &v : VrsteDokumenata())
                QTest::newRow(qPrintable(pogon + QLatin1Char(' ') + v.naslovStavki)) << pogon << v.tip;
    }
    void jednaStavka()
    {
        QFETCH(int, tip);
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        Pripremi(conn, v);
        const auto dodaj = [&](int od, int n) {
            for (int i = od; i < od + n; ++i) {
                Recordset rs;
                QVERIFY(DefVarijabli::oRadSaBazom().OtvoriRecordset(conn, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(v.tablicaStavki), rs));
                rs.PostaviTablicu(v.tablicaStavki, {QStringLiteral("RedniBroj")});
                rs.AddNew();
                for (const auto &[polje, vr] : QList<QPair<QString, QVariant>>{
                         {"BrojPoduzeca", 1}, {"GodinaKnj", 2024}, {"BrojSklad", 12}, {v.stupacBroja, 45}})
                    QVERIFY(rs.PostaviPolje(polje, vr));
                PostaviStavku(rs, i, i % 10 == 9 ? QStringLiteral("99") : i % 2 ? QStringLiteral("25") : QStringLiteral("0"));
                rs.Update();
                QVERIFY(DefVarijabli::oRadSaBazom().SpremiRecordset(conn, rs));
            }
        };
        dodaj(0, 20);
        QString tarifa = QStringLiteral("25");
        LažnaTvornica tvornica({}, [&](LažnaStavka &u) {
            Recordset &rs = *u.rsTekStavka;
            if (u.TipRada() == TipRada::Upis) {
                rs.AddNew();
                for (const auto &[polje, vr] : QList<QPair<QString, QVariant>>{
                         {"BrojPoduzeca", 1}, {"GodinaKnj", 2024}, {"BrojSklad", u.BrojSkladišta}, {v.stupacBroja, u.TekBrojDokumenta}})
                    QVERIFY(rs.PostaviPolje(polje, vr));
                PostaviStavku(rs, 1000, tarifa);
            } else if (u.TipRada() == TipRada::Izmjena) {
                PostaviStavku(rs, 777, tarifa);
            } else {
                rs.Delete();
            }
            if (u.TipRada() != TipRada::Brisanje)
                rs.Update();
            QVERIFY(StanjeDokumenta::SpremiStavke(v, u.TekBrojDokumenta, u.BrojSkladišta, rs, {}, u.StavkeDokumenta.get()).Uspjeh());
        });
        auto f = Otvori(tip);
        QVERIFY(f);
        const QStringList stupciZaglavlja = v.stupciVrijednosti + QStringList{QStringLiteral("IznosPP")};
        const auto kaoSvježe = [&] {
            const QStringList zaglavlje = Zaglavlje(conn, v, stupciZaglavlja);
            auto svjež = Otvori(tip);
            QVERIFY(svjež);
            QCOMPARE(Redovi(f->Zapisi()), Redovi(svjež->Zapisi()));
            QCOMPARE(Prikaz(*f), Prikaz(*svjež));
            QCOMPARE(zaglavlje, Zaglavlje(conn, v, stupciZaglavlja));
        };
        const auto izmjena = [&](int red) {
            f->OdaberiRed(red);
            const qint64 prije = Recordset::PročitanihRedova();
            [&] { QVERIFY(f->Izvrši(frmMalDokumentiST::Izmjena)); }();
            return Recordset::PročitanihRedova() - prije;
        };

        QVERIFY(f->Izvrši(frmMalDokumentiST::Novi));
        QCOMPARE(f->OdabraniRed(), f->Model()->rowCount() - 1);
        kaoSvježe();
        QCOMPARE(izmjena(3), f->Model()->rowCount() + 3);
        QCOMPARE(f->OdabraniRed(), 3);
        kaoSvježe();
        tarifa = QStringLiteral("99");
        izmjena(5);
        kaoSvježe();
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Brisanje));
        kaoSvježe();

        dodaj(100, 180);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Osvjezi));
        tarifa = QStringLiteral("0");
        QCOMPARE(izmjena(7), f->Model()->rowCount() + 3);
        kaoSvježe();
    }

    // A hand-over hands its receiving shop to the item editor; without the right to add there is
    // no new command and no "Stavke iz", and Insert does nothing.
    void primopredajnicaIPrava()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Primopredajnica);
        Pripremi(conn, v);
        LažnaTvornica tvornica({}, [](LažnaStavka &u) { u.IzišaoSaPrekidom = true; });
        auto f = Otvori(TipDokumenta::Primopredajnica);
        QVERIFY(f);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Novi));
        QCOMPARE(tvornica.z.pozivi.value(1), QStringLiteral("Prikaži=1 dok=45 skl=12 kupac=13"));
        f.reset();

        Izvrši(conn, QStringLiteral("DELETE FROM PRAVA WHERE PRAVO = 'UpisNovog'"));
        tvornica.z.stvoreno = 0;
        f = Otvori(TipDokumenta::Primopredajnica);
        QVERIFY(!f->mnu(frmMalDokumentiST::Novi)->isVisible());
        QVERIFY(!f->mnuStavkeIz->menuAction()->isVisible());
        f->ListView->setFocus();
        QTest::keyClick(f->ListView, Qt::Key_Insert);
        QCOMPARE(tvornica.z.stvoreno, 0);
    }

    // A kind the factory has no item editor for: new, change and delete each say so.
    void bezUredjivaca()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Nivelacija);
        Pripremi(conn, v);
        DodajStavku(conn, v, {{"Naziv", "Čaj"}, {"TBroj", "25"}, {"Količina", 1}, {"StaraCijena", 2}, {"NovaCijena", 3}});
        BezUređivača bez;
        auto f = Otvori(TipDokumenta::Nivelacija);
        QVERIFY(f);
        SkriptiranePoruke poruke;
        for (int i = 0; i < 3; ++i)
            poruke.Očekuj(QStringLiteral("Obrazac stavke za vrstu dokumenta \"Nivelacije\" nije dostupan."));
        f->OdaberiRed(0);
        for (int naredba : {frmMalDokumentiST::Novi, frmMalDokumentiST::Izmjena, frmMalDokumentiST::Brisanje})
            QVERIFY(f->Izvrši(naredba));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(f->Model()->rowCount(), 1);
    }

    // A transferred document: its items can't be added, changed or deleted, and its header keeps
    // the totals it was booked with; a failed write of the totals says so and leaves the header.
    void prebaceniINeuspjeloSpremanje()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Inventura);
        Pripremi(conn, v);
        DodajStavku(conn, v, {{"Naziv", "Sol"}, {"TBroj", "25"}, {"Količina", 1}, {"JedCijena", 10}});
        Izvrši(conn, QStringLiteral("UPDATE PINVENTU SET Iznos = 7, Knjižen = ?"), {true});
        LažnaTvornica tvornica({}, {});
        SkriptiranePoruke poruke;
        const QString odbijeno = QStringLiteral("Dokument je prebačen u trg.knjigu na malo i evidenciju poreza. Stavke se ne mogu mijenjati!");
        poruke.Očekuj(odbijeno);
        poruke.Očekuj(odbijeno);
        auto f = Otvori(TipDokumenta::Inventura);
        QVERIFY(f);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Novi));
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumentiST::Brisanje));
        QCOMPARE(tvornica.z.stvoreno, 0);
        QCOMPARE(Zaglavlje(conn, v, {"Iznos"}), QStringList{"Iznos=7.00"});
        QCOMPARE(poruke.Preostalo(), 0);

        Izvrši(conn, QStringLiteral("UPDATE PINVENTU SET Knjižen = ?"), {false});
        Izvrši(conn, QStringLiteral("CREATE TRIGGER NeDaj BEFORE UPDATE OF Iznos ON PINVENTU BEGIN SELECT RAISE(ABORT, 'odbijeno'); END"));
        poruke.Očekuj(QStringLiteral("Nije uspjelo spremanje iznosa u dokumentu. Ponovo uđite u stavke da bi se ažurirali iznosi u "
                                     "knjizi dokumenta!"));
        QVERIFY(f->Izvrši(frmMalDokumentiST::Osvjezi));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(Zaglavlje(conn, v, {"Iznos"}), QStringList{"Iznos=7.00"});
        QCOMPARE(f->Sume().SumaIznos, Novac::IzCijelog(10));
    }

    // Two items of 1 × 600 000 000 000 000 (each within range) sum past the range of money:
    // the window says so, shows the total as out of range, not as a number, and leaves the
    // header's totals as they were.
    void zbrojIzvanRaspona_data() { DodajPogone(); }
    void zbrojIzvanRaspona()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Otpis);
        Pripremi(conn, v);
        for (const char *naziv : {"A", "B"})
            DodajStavku(conn, v, {{"Naziv", naziv}, {"TBroj", "0"}, {"Količina", 1}, {"JedCijena", qlonglong(600000000000000)}});
        Izvrši(conn, QStringLiteral("UPDATE PKALO SET Iznos = 7"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Desila se greška: Zbroj iznosa stavki je izvan dopuštenog raspona. Iznosi u dokumentu nisu "
                                     "promijenjeni."));
        auto f = Otvori(TipDokumenta::Otpis);
        QVERIFY(f);
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(f->Model()->rowCount(), 2);
        QCOMPARE(Zaglavlje(conn, v, {"Iznos", "IznosPP"}), (QStringList{"Iznos=7.00", "IznosPP=0.00"}));
        QCOMPARE(f->lvSuma->item(0, 1)->text(), QStringLiteral("izvan dopuštenog raspona"));
    }

    // clsMalSt opens the window modally and returns once it has closed.
    void clsMalStModalno()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Otpis);
        Pripremi(conn, v);
        SkriptiraniDijalozi dijalozi;
        QString naslov;
        dijalozi.Dodaj([&](QDialog &d) {
            naslov = d.windowTitle();
            return int(QDialog::Rejected);
        });
        clsMalSt st;
        st.PostaviConString(conn);
        st.PostaviGodinaKnj(2024);
        st.PostaviBrojPoduzeća(1);
        st.PostaviTipDokumenta(TipDokumenta::Otpis);
        st.PostaviBrojDokumenta(45);
        st.PostaviBrojSkladišta(12);
        st.Show();
        QCOMPARE(naslov, QStringLiteral("Stavke otpisa-kala-rastura-loma 12-45/2024"));
        QCOMPARE(DefVarijabli::ConString, conn);
    }

    // Another workplace widens the items' name column between two writes of items (on SQLite,
    // which changes no column's type in place, it adds a column): the next write of a new item
    // goes through at the first call. Its insert kept from before fails it first; or, an item of
    // another shape, it is inserted anew and given its identity before the items query kept from
    // before fails it. Either way the item is written once, holds the identity the database gave
    // it, and the header carries the totals of both items.
    void siriStupacDrugogRadnogMjesta_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<bool>("drugiOblik");
        for (const char *pogon : {"sqlite", "postgresql"})
            for (bool drugiOblik : {false, true})
                QTest::addRow("%s, %s", pogon, drugiOblik ? "stavka drugog oblika" : "stavka oblika od prije")
                    << QString::fromLatin1(pogon) << drugiOblik;
    }
    void siriStupacDrugogRadnogMjesta()
    {
        QFETCH(bool, drugiOblik);
        NOVA_BAZA(conn);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Prijemnica);
        Recordset stavke;
        QVERIFY(StavkaPaPromjenaTablice(conn, v, stavke));

        QVERIFY(DodajNovuStavku(stavke, QStringLiteral("Čaj"), drugiOblik));
        Recordset sve;
        const StanjeDokumenta::PisanjeStavki ishod = StanjeDokumenta::SpremiStavke(v, 45, 12, stavke, {}, &sve);
        QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.greška.tekst));
        QVERIFY(!stavke.ImaPromjena());
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE Naziv = 'Čaj'")), 1L);
        QVERIFY(stavke.Find(QStringLiteral("Naziv"), QStringLiteral("Čaj")));
        QCOMPARE(stavke.Polje(QStringLiteral("RedniBroj")).toLongLong(),
                 Vrijednost(conn, QStringLiteral("SELECT RedniBroj FROM PPRIJEMS WHERE Naziv = 'Čaj'")).toLongLong());
        QCOMPARE(sve.RecordCount(), 2);
        QCOMPARE(Zaglavlje(conn, v, {"UkNabVrij"}), QStringList{"UkNabVrij=20.00"});
    }

    // The same change met by the items window's load: the items query kept from the last write
    // fails the load's transaction first, which runs once more, so the header gets the items'
    // totals in place of the wrong ones left there, and nothing says they weren't written.
    void ucitavanjeNakonSirenjaStupca_data() { DodajPogone(); }
    void ucitavanjeNakonSirenjaStupca()
    {
        NOVA_BAZA(conn);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Prijemnica);
        Recordset stavke;
        QVERIFY(StavkaPaPromjenaTablice(conn, v, stavke));
        Izvrši(conn, QStringLiteral("UPDATE PPRIJEM SET UkNabVrij = 999"));

        Recordset sve;
        const StanjeDokumenta::PisanjeStavki ishod = StanjeDokumenta::UčitajStavke(v, 45, 12, sve);
        QVERIFY2(ishod.Uspjeh(), qPrintable(ishod.greška.tekst));
        QCOMPARE(sve.RecordCount(), 1);
        QCOMPARE(Zaglavlje(conn, v, {"UkNabVrij"}), QStringList{"UkNabVrij=10.00"});
    }

    // The items are written on a connection of the write's own: the connection the program-wide
    // component holds is neither taken over nor closed.
    void vlastitaVeza_data() { DodajPogone(); }
    void vlastitaVeza()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Prijemnica);
        Pripremi(conn, v);
        cRadSaBazom &program = DefVarijabli::oRadSaBazom();
        QVERIFY(program.OtvoriVezu(conn));
        Recordset stavke;
        QVERIFY(program.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM PPRIJEMS WHERE RedniBroj = 0"), stavke));
        stavke.AddNew();
        for (const auto &[polje, vr] : QList<QPair<QString, QVariant>>{{"BrojPoduzeca", 1}, {"GodinaKnj", 2024}, {"BrojSklad", 12},
                                                                        {"BrojPrijem", 45}, {"Naziv", "Čaj"}, {"TBroj", "25"}})
            QVERIFY(stavke.PostaviPolje(polje, vr));
        stavke.Update();
        QVERIFY(StanjeDokumenta::SpremiStavke(v, 45, 12, stavke).Uspjeh());
        QVERIFY(program.Veza().isValid());
        QVERIFY(!program.TransakcijaOtvorena());
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 1L);
        program.ZatvoriVezu();
    }
};

QTEST_MAIN(tst_StavkeDokumenta)
#include "tst_stavkedokumenta.moc"
