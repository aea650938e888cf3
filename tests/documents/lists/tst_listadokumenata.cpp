#include "KljuceviPostavki.h"
#include "LazniUredivaci.h"
#include "LokalPrograma.h"
#include "Novac.h"
#include "PorukeDokumenata.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "VrsteDokumenata.h"
#include "ZapisnikPokretanja.h"
#include "clsMal.h"
#include "core/pokretanje/DefVarijabli.h"
#include "export/frmOfficeExportPost.h"
#include "frmMalDokumenti.h"
#include "tests/export/CitanjeXlsx.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestBaza;

namespace {

const QString Operater = QStringLiteral("Ana");
const QString PravaPrijemnica = QStringLiteral("Mal.Prijemnice");

void DajPrava(const QString &conn, const QStringList &prava)
{
    for (const QString &p : prava)
        DodajPravo(conn, Operater, PravaPrijemnica, p);
}

// Shops 3 and 4, supplier 50; receipts of firm 1: in shop 3 numbers 42 (amounts), 7 and a
// number longer than 8 digits in 2024 and 5 in 2023; 42 in shop 4; 8 in shop 3 whose supplier
// 60 is no partner. The operator may work in shop 3 only.
void PripremiPrijemnice(const QString &conn)
{
    for (const QVariantList &k : QList<QVariantList>{{3, "Dućan Centar", "D"}, {4, "Dućan Sjever", "D"}, {50, "Dobavljač d.o.o.", "N"}})
        Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (?, ?, ?)"), k);
    const QString sql = QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem, "
                                       "UkNabVrij, UkZavisni1, UkZavisni2, IznosPP, IznosPU, IznosPrij) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)");
    const QDate d(2024, 3, 1);
    for (const QVariantList &r : QList<QVariantList>{{2024, 3, 42, 50, d, 100, 5, 3, 25, 150},
                                                      {2024, 3, 7, 50, d, 0, 0, 0, 0, 0},
                                                      {2024, 3, 123456789, 50, d, 0, 0, 0, 0, 0},
                                                      {2023, 3, 5, 50, d, 1, 0, 0, 0, 1},
                                                      {2024, 4, 42, 50, d, 1000, 0, 0, 0, 1000},
                                                      {2024, 3, 8, 60, d, 1000, 0, 0, 0, 1000}})
        Izvrši(conn, sql, r);
    DodajPravo(conn, Operater, QStringLiteral("MALOPROBJEKT"), QStringLiteral("3"));
}

QString Ćelija(const frmMalDokumenti &f, int red, int stupac)
{
    return f.Model()->data(f.Model()->index(red, stupac)).toString();
}

QString Ukupno(const frmMalDokumenti &f, int stupac)
{
    const QTableWidgetItem *c = f.lvSuma->item(0, stupac);
    return c ? c->text() : QString();
}

// The main window's command: the receipts of the book year.
clsMal Prijemnice(const QString &conn, qint16 godina = 2024)
{
    clsMal mal;
    mal.PostaviConString(conn);
    mal.PostaviGodinaKnj(godina);
    mal.PostaviTipDokumenta(TipDokumenta::Prijemnica);
    return mal;
}

QString Novca(int cijeli) { return Novac::IzCijelog(cijeli).ULokalniTekst(2); }

struct Izvoz {
    QByteArray csv;
    QJsonObject knjiga;
};

// Shop 3's receipts on the engine, one of them booked and another transferred, exported by the
// list's "U Excel": once to a CSV file, once to a workbook (read back as another program reads it).
Izvoz IzveziPrijemnice(const QString &pogon, const QString &mapa)
{
    const QString conn = NovaBaza(pogon);
    if (conn.isEmpty()) {
        qWarning() << ZadnjaGreška();
        return {};
    }
    PripremiPrijemnice(conn);
    DajPrava(conn, {"Pristup"});
    Izvrši(conn, QStringLiteral("UPDATE PPRIJEM SET Knjižen = TRUE WHERE BrojPrijem = 42"));
    Izvrši(conn, QStringLiteral("UPDATE PPRIJEM SET Prebačeno = TRUE WHERE BrojPrijem = 7"));
    DefVarijabli::ConString = conn;
    clsMal mal = Prijemnice(conn);
    QPointer<frmMalDokumenti> f = mal.Show(nullptr);
    if (!f)
        return {};

    Izvoz izvoz;
    const QString datoteka = mapa + u'/' + pogon + QStringLiteral(".csv");
    {
        KljučeviPostavki::PrebacujUCSV().Spremi(QStringLiteral("True"));
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &csv = dynamic_cast<frmOfficeExportPost &>(d);
            csv.txtNazivDat->setText(datoteka);
            csv.cmdPrebaciPodatke->click();
            return csv.result();
        });
        poruke.Očekuj(QStringLiteral("U datoteku: ") + datoteka + QStringLiteral(" prebačeno 3 zapisa u CSV formatu!"));
        f->mnuUExcel->trigger();
        QFile d(datoteka);
        if (d.open(QIODevice::ReadOnly))
            izvoz.csv = d.readAll();
    }
    {
        KljučeviPostavki::PrebacujUCSV().Spremi(QStringLiteral("False"));
        ZapisnikPokretanja pokretanja;
        f->mnuUExcel->trigger();
        const QString put = pokretanja.Pozivi().value(0).argumenti.value(0);
        izvoz.knjiga = CitanjeXlsx::Pročitaj(put);
        QFile::remove(put);
    }
    f->ZatvoriFormu();
    return izvoz;
}

QString TekstCSV(const QByteArray &utf16)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(utf16.constData() + 2), (utf16.size() - 2) / 2);
}

} // namespace

class tst_ListaDokumenata : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
        // The list opens on its default condition, without the filter dialog.
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("False"));
    }

    // Only shop 3's receipts of the list's year whose supplier is a partner, their totals and
    // count; numbers zero-padded to 8 digits (a longer one shows its last 8) while the row keeps
    // the real number; without a shop right an empty list and zero totals; a failed refresh keeps
    // the rows with the message.
    void lista_data() { DodajPogone(); }
    void lista()
    {
        NOVA_BAZA(conn);
        PripremiPrijemnice(conn);
        DajPrava(conn, {"Pristup", "UpisNovog", "Izmjena", "Brisanje", "Filtriranje", "Ispis"});
        clsMal mal = Prijemnice(conn);
        QPointer<frmMalDokumenti> f = mal.Show(nullptr);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Prijemnice - kalkulacije"));
        QCOMPARE(f->Model()->rowCount(), 3);
        QCOMPARE(Ćelija(*f, 0, 0), QStringLiteral("00000007"));
        QCOMPARE(Ćelija(*f, 1, 0), QStringLiteral("00000042"));
        QCOMPARE(Ćelija(*f, 2, 0), QStringLiteral("23456789"));
        QCOMPARE(f->Model()->Ključ(2), (QVariantList{123456789, 3, 2024}));
        QCOMPARE(Ćelija(*f, 1, 4), QStringLiteral("Dućan Centar"));
        QCOMPARE(Ćelija(*f, 1, 6), LokalPrograma::Datum(QDate(2024, 3, 1)));
        QCOMPARE(Ćelija(*f, 1, 17), QStringLiteral("NE"));
        // Totals: purchase value, costs 1 and 2, tax, margin, receipt value, count.
        QCOMPARE(Ukupno(*f, 0), QStringLiteral("UKUPNO"));
        QCOMPARE(f->lvSuma->horizontalHeaderItem(5)->text(), QStringLiteral("Ukupna marža"));
        QCOMPARE(Ukupno(*f, 1), Novca(100));
        QCOMPARE(Ukupno(*f, 5), Novca(17));
        QCOMPARE(Ukupno(*f, 6), Novca(150));
        QCOMPARE(Ukupno(*f, 7), QStringLiteral("3"));

        // A database error on refresh: the message, and the rows stay.
        SkriptiranePoruke poruke;
        DefVarijabli::ConString = NepostojećaBaza();
        poruke.Odgovori();
        QVERIFY(f->Izvrši(frmMalDokumenti::Osvjezi));
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n")));
        QCOMPARE(poruke.Prikazane().value(0).naslov, QStringLiteral("Greška u pristupu podacima"));
        QCOMPARE(f->Model()->rowCount(), 3);
        QCOMPARE(Ukupno(*f, 7), QStringLiteral("3"));

        DefVarijabli::ConString = conn;
        Izvrši(conn, QStringLiteral("DELETE FROM PRAVA WHERE PROGRAM = 'MALOPROBJEKT'"));
        QVERIFY(f->Izvrši(frmMalDokumenti::Osvjezi));
        QCOMPARE(f->Model()->rowCount(), 0);
        QCOMPARE(Ukupno(*f, 1), Novca(0));
        QCOMPARE(Ukupno(*f, 7), QStringLiteral("0"));
        f->ZatvoriFormu();
    }

    // The same list gives the same CSV bytes and the same workbook cells on either engine: the
    // field names as the list's query writes them, the flags as "True"/"False" and as
    // true/false cells.
    void istiIzvozNaObaPogona()
    {
        if (!PostgresDostupan()) {
            if (qEnvironmentVariableIsSet("ORVEDAL_TEST_PG_REQUIRED"))
                QFAIL("PostgreSQL is required but ORVEDAL_TEST_PG_HOST is not set");
            QSKIP("PostgreSQL not given (ORVEDAL_TEST_PG_HOST): the engines can't be compared");
        }
        QTemporaryDir mapa;
        const Izvoz sqlite = IzveziPrijemnice(QStringLiteral("sqlite"), mapa.path());
        const Izvoz postgres = IzveziPrijemnice(QStringLiteral("postgresql"), mapa.path());
        QVERIFY2(!sqlite.knjiga.isEmpty() && !sqlite.knjiga.contains("greska"), qPrintable(sqlite.knjiga["greska"].toString()));

        const QStringList redovi = TekstCSV(sqlite.csv).split(QStringLiteral("\r\n"));
        QCOMPARE(redovi.value(0), QStringLiteral("\"Broj\";\"Prod\";\"God\";\"Dob\";\"Maloprod\";\"Dobavljač\";\"DatPrijem\";"
                                                 "\"OznakaOtpr\";\"OpisRobe\";\"Primjedba\";\"UkNabVrij\";\"UkZavisni1\";"
                                                 "\"UkZavisni2\";\"IznosPrij\";\"IznosPP\";\"IznosPU\";\"UlazniPorez\";"
                                                 "\"Knjižen\";\"Prebačeno\""));
        QVERIFY2(redovi.value(1).startsWith(QStringLiteral("7;")) && redovi.value(1).endsWith(QStringLiteral(";False;True")),
                 qPrintable(redovi.value(1)));
        QVERIFY2(redovi.value(2).endsWith(QStringLiteral(";True;False")), qPrintable(redovi.value(2)));
        QCOMPARE(TekstCSV(postgres.csv), TekstCSV(sqlite.csv)); // shown as text where they differ
        QCOMPARE(postgres.csv, sqlite.csv);

        const QJsonArray ćelije = sqlite.knjiga["rows"].toArray();
        QCOMPARE(ćelije.size(), 4);
        QCOMPARE(ćelije[0].toArray()[17].toArray(), (QJsonArray{"text", "Knjižen"}));
        QCOMPARE(ćelije[1].toArray()[18].toArray(), (QJsonArray{"bool", true}));
        QCOMPARE(ćelije[2].toArray()[17].toArray(), (QJsonArray{"bool", true}));
        QCOMPARE(ćelije[2].toArray()[18].toArray(), (QJsonArray{"bool", false}));
        QCOMPARE(postgres.knjiga["rows"].toArray(), ćelije);
        QCOMPARE(postgres.knjiga["sheets"].toArray(), sqlite.knjiga["sheets"].toArray());
    }

    // Without access: the message and no window; without the right to add: no new command on
    // the menu or the tool bar, and F9 does nothing.
    void prava()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        PripremiPrijemnice(conn);
        DefVarijabli::ConString = conn;
        LažnaTvornica tvornica({});
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Nemate pravo pristupa !"));
            QVERIFY(!Prijemnice(conn).Show(nullptr));
            QCOMPARE(poruke.Preostalo(), 0);
        }
        DajPrava(conn, {"Pristup", "Izmjena"});
        clsMal mal = Prijemnice(conn);
        QPointer<frmMalDokumenti> f = mal.Show(nullptr);
        QVERIFY(f);
        QVERIFY(!f->mnu(frmMalDokumenti::Novi)->isVisible());
        QVERIFY(!f->Gumb(QStringLiteral("Novi"))->isVisible());
        QVERIFY(!f->mnu(frmMalDokumenti::Brisanje)->isVisible());
        QVERIFY(f->mnu(frmMalDokumenti::Izmjena)->isVisible());
        f->ListView->setFocus();
        QTest::keyClick(f->ListView, Qt::Key_F9);
        QVERIFY(!f->Izvrši(frmMalDokumenti::Novi));
        QCOMPARE(tvornica.z.stvoreno, 0);
        f->ZatvoriFormu();
    }

    // With every right the list offers no transfer: its menu item stays hidden, its button
    // disabled, and F10 on a row, the item or the button do nothing.
    void bezPrijenosa()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        PripremiPrijemnice(conn);
        DajPrava(conn, {"Pristup", "UpisNovog", "Izmjena", "Brisanje", "Filtriranje", "Ispis"});
        LažnaTvornica tvornica({});
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        clsMal mal = Prijemnice(conn);
        QPointer<frmMalDokumenti> f = mal.Show(nullptr);
        QVERIFY(f);
        QAction *prijenos = f->mnu(frmMalDokumenti::Prijenos);
        QCOMPARE(prijenos->text(), QStringLiteral("P&rijenos(F10)"));
        QVERIFY(!prijenos->isVisible());
        QVERIFY(!f->Gumb(QStringLiteral("Prenesi"))->isEnabled());
        f->OdaberiRed(0);
        f->ListView->setFocus();
        QTest::keyClick(f->ListView, Qt::Key_F10);
        prijenos->trigger();
        f->Gumb(QStringLiteral("Prenesi"))->trigger();
        QVERIFY(!f->Izvrši(frmMalDokumenti::Prijenos));
        QVERIFY(!prijenos->isVisible());
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QCOMPARE(dijalozi.Naslovi(), QStringList());
        QCOMPARE(tvornica.z.stvoreno, 0);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE Knjižen = TRUE")), 0L);
        f->ZatvoriFormu();
    }

    // A kind the factory has no header editor for: new, change, delete and the filter each say
    // so, and the list keeps its rows.
    void bezUredjivaca()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        PripremiPrijemnice(conn);
        DajPrava(conn, {"Pristup", "UpisNovog", "Izmjena", "Brisanje", "Filtriranje"});
        BezUređivača bez;
        clsMal mal = Prijemnice(conn);
        QPointer<frmMalDokumenti> f = mal.Show(nullptr);
        QVERIFY(f);
        SkriptiranePoruke poruke;
        for (int i = 0; i < 4; ++i)
            poruke.Očekuj(QStringLiteral("Obrazac za vrstu dokumenta \"Prijemnice - kalkulacije\" nije dostupan."));
        f->OdaberiRed(1);
        for (int naredba : {frmMalDokumenti::Novi, frmMalDokumenti::Izmjena, frmMalDokumenti::Brisanje, frmMalDokumenti::Filter})
            QVERIFY(f->Izvrši(naredba));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(f->Model()->rowCount(), 3);
        f->ZatvoriFormu();
    }

    // New, change and delete through the editor: the calls in their order, the row handed over,
    // the reload with the new row selected; rows of another year give the year messages and no
    // editor; a header with items is not deleted and keeps them.
    void naredbe_data() { DodajPogone(); }
    void naredbe()
    {
        NOVA_BAZA(conn);
        PripremiPrijemnice(conn);
        DajPrava(conn, {"Pristup", "UpisNovog", "Izmjena", "Brisanje"});
        Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('1', 25)"));
        Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, Naziv, TBroj) VALUES (1, 2024, 3, 42, 'Kava', '1')"));
        QVariantList viđeniKljuč;
        LažnaTvornica tvornica([&](LažnoZaglavlje &u) {
            Recordset &rs = *u.rsZapisi;
            cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
            if (u.TipRada() == TipRada::Upis) {
                rs.AddNew();
                for (const auto &[polje, v] : QList<QPair<QString, QVariant>>{{"BrojPoduzeca", 1}, {"GodinaKnj", 2024}, {"BrojSklad", 3},
                                                                               {"BrojPrijem", 200000000}, {"SifDobavlj", 50}})
                    QVERIFY(rs.PostaviPolje(polje, v));
                rs.Update();
                QVERIFY(baza.SpremiRecordset(DefVarijabli::ConString, rs));
            } else if (u.TipRada() == TipRada::Izmjena) {
                viđeniKljuč = {rs.RecordCount(), rs.Polje("BrojPrijem"), rs.Polje("BrojSklad")};
                QVERIFY(rs.PostaviPolje(QStringLiteral("Primjedba"), QStringLiteral("izmijenjeno")));
                rs.Update();
                QVERIFY(baza.SpremiRecordset(DefVarijabli::ConString, rs));
            } else if (u.TipRada() == TipRada::Brisanje) {
                rs.Delete();
                if (!baza.SpremiRecordset(DefVarijabli::ConString, rs))
                    PorukeDokumenata::GreškaBrisanja(baza.TrenutnaGreška());
            }
        });
        clsMal mal = Prijemnice(conn);
        QPointer<frmMalDokumenti> f = mal.Show(nullptr);
        QVERIFY(f);

        QVERIFY(f->Izvrši(frmMalDokumenti::Novi));
        QCOMPARE(tvornica.z.pozivi, (QStringList{"iTip=2", "TipRada=1", "Prikaži=1"}));
        QCOMPARE(f->Model()->rowCount(), 4);
        QCOMPARE(f->OdabraniRed(), 3);
        QCOMPARE(f->Model()->Ključ(3).value(0).toInt(), 200000000);

        tvornica.z.pozivi.clear();
        f->OdaberiRed(1);
        QVERIFY(f->Izvrši(frmMalDokumenti::Izmjena));
        QCOMPARE(tvornica.z.pozivi, (QStringList{"iTip=2", "TipRada=2", "SetEdit=1", "Prikaži=1"}));
        QCOMPARE(viđeniKljuč, (QVariantList{1, 42, 3}));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Primjedba FROM PPRIJEM WHERE BrojPrijem = 42 AND BrojSklad = 3")).toString(),
                 QStringLiteral("izmijenjeno"));
        QCOMPARE(f->OdabraniRed(), 1);

        // Receipt 42 has an item: refused with the message, header and item stay.
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!"));
        f->OdaberiRed(1);
        QVERIFY(f->Izvrši(frmMalDokumenti::Brisanje));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE BrojPrijem = 42 AND BrojSklad = 3")), 1L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 1L);
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumenti::Brisanje));
        QCOMPARE(f->Model()->rowCount(), 3);
        f->ZatvoriFormu();

        // A list of 2023 while the book year is 2024.
        mal.PostaviGodinaKnj(2023);
        f = mal.Show(nullptr);
        DefVarijabli::GodinaKnj = 2024;
        QCOMPARE(f->Model()->rowCount(), 1);
        tvornica.z.pozivi.clear();
        poruke.Očekuj(QStringLiteral("Za izmjenu zapisa morate se prebaciti u radnu godinu 2023"));
        poruke.Očekuj(QStringLiteral("Za brisanje zapisa morate se prebaciti u radnu godinu 2023"));
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumenti::Izmjena));
        f->OdaberiRed(0);
        QVERIFY(f->Izvrši(frmMalDokumenti::Brisanje));
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(!tvornica.z.pozivi.join(' ').contains(QStringLiteral("Prikaži")));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE GodinaKnj = 2023")), 1L);
        f->ZatvoriFormu();
    }

    // An MDI sub-window of its owner; the close routine keeps its place under the caption and
    // the next list opens there.
    void polozaj()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        PripremiPrijemnice(conn);
        DajPrava(conn, {"Pristup"});
        QMainWindow glavni;
        auto *područje = new QMdiArea(&glavni);
        glavni.setCentralWidget(područje);
        glavni.resize(1200, 900);
        glavni.show();
        clsMal mal = Prijemnice(conn);
        QPointer<frmMalDokumenti> f = mal.Show(&glavni);
        QVERIFY(f);
        auto *pod = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        QVERIFY(pod);
        QCOMPARE(područje->subWindowList().size(), 1);
        pod->setGeometry(QRect(40, 30, 500, 320));
        const QRect prije = pod->geometry();
        f->ZatvoriFormu();
        QTRY_VERIFY(!f);
        const auto položaj = KljučeviPostavki::Položaj(QStringLiteral("Prijemnice - kalkulacije"));
        QVERIFY(položaj.lijevo.Postoji());
        QVERIFY(položaj.širina.Pročitaj().toInt() > 0);

        f = mal.Show(&glavni);
        pod = qobject_cast<QMdiSubWindow *>(f->parentWidget());
        QVERIFY(qAbs(pod->geometry().left() - prije.left()) <= 1);
        QVERIFY(qAbs(pod->geometry().width() - prije.width()) <= 1);
        f->ZatvoriFormu();
    }
};

QTEST_MAIN(tst_ListaDokumenata)
#include "tst_listadokumenata.moc"
