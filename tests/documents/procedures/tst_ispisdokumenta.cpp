#include "BazaKnjiga.h"
#include "IspisDokumenta.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/frmMalDokumenti.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "reports/frmIspisCR.h"

#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestBaza;
using namespace BazaKnjiga;

namespace {

// What the viewer was given when it was shown.
struct Prikazano {
    QString naslov, predložak;
    QHash<QString, QString> tekstovi;
    QStringList skriveni, stavke;
    QString decCijena, decKoličina;
    QString mjesto; // the supplier's place where the print has one, else its second name line
    bool knjiženURedovima = false;
    int prikazano = 0;
};

// The next viewer is looked at and closed; with pdf it first writes the report there.
void Pregledaj(SkriptiraniDijalozi &dijalozi, Prikazano &p, const QString &pdf = QString())
{
    if (!pdf.isEmpty())
        dijalozi.DodajDatoteku(pdf);
    dijalozi.Dodaj([&p, pdf](QDialog &d) {
        auto &v = dynamic_cast<frmIspisCR &>(d);
        ++p.prikazano;
        p.naslov = v.windowTitle();
        p.predložak = v.Report->Ime();
        for (const QString &t : v.Report->Definicija().tekstovi)
            p.tekstovi.insert(t, v.Report->Tekst(t));
        for (const QString &o : v.Report->Definicija().objekti + v.Report->Definicija().tekstovi)
            if (v.Report->Skriven(o))
                p.skriveni.append(o);
        Recordset rs = v.Report->Podaci();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            p.stavke.append(rs.Polje(rs.ImaPolje(QStringLiteral("NazivMat")) ? QStringLiteral("NazivMat") : QStringLiteral("Naziv")).toString());
            p.knjiženURedovima = rs.Polje(QStringLiteral("Knjižen")).toBool();
            // Kinds without a partner have neither.
            p.mjesto = (rs.ImaPolje(QStringLiteral("MJESTOKOM")) ? rs.Polje(QStringLiteral("MJESTOKOM"))
                                                                 : rs.PoljeAkoPostoji(QStringLiteral("ImeKomit2")))
                           .toString();
        }
        p.decCijena = v.Report->Formula(QStringLiteral("BrojDecCijena"));
        p.decKoličina = v.Report->Formula(QStringLiteral("BrojDecKoličina"));
        if (!pdf.isEmpty())
            v.IzveziUPDF(false, 0, 0);
        return 0;
    });
}

const QString PitanjePrijemnice = QStringLiteral(
    "Za dokument: Prijemnica br. 3-7/2024 nije izvršeno prebacivanje podataka u evidenciju poreza i trg.knjigu na malo!\r\n"
    "Želite li sada izvršiti prebacivanje podataka u evidenciju poreza i trg.knjigu na malo?");

} // namespace

class tst_IspisDokumenta : public TestPrograma {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestPrograma::initTestCase();
    }
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
    }

    // Every kind and layout prints through its template: the statement runs on the engine,
    // the rows fit the template's fields and come in entry order, the caption names the
    // document, the recap block and the firm's name are set.
    void svakaVrsta_data() { DodajPogone(); }
    void svakaVrsta()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        for (const VrstaDokumenta &v : VrsteDokumenata()) {
            Zaglavlje(conn, v.tip, 3, 7);
            Stavka(conn, v.tip, 3, 7, QStringLiteral("Prvi"), 2, 125);
            Stavka(conn, v.tip, 3, 7, QStringLiteral("Drugi"), 1, 11.3, QStringLiteral("2"));
            for (int izgled = 0; izgled < v.izgledi.size(); ++izgled) {
                const QByteArray što = v.tablicaZaglavlja.toUtf8() + ' ' + QByteArray::number(izgled);
                SkriptiranePoruke poruke;
                poruke.Odgovori(Poruke::Odgovor::Ne);
                SkriptiraniDijalozi dijalozi;
                Prikazano p;
                Pregledaj(dijalozi, p);
                QVERIFY2(ProcMal::IspišiDokument(v.tip, 7, 3, izgled), što + ' ' + poruke.Tekstovi().join(u'/').toUtf8());
                QCOMPARE(p.naslov, v.naslovIspisa + QStringLiteral("3-7/2024"));
                QCOMPARE(p.predložak, v.izgledi[izgled].predložak);
                QCOMPARE(p.stavke, (QStringList{QStringLiteral("Prvi"), QStringLiteral("Drugi")}));
                QCOMPARE(p.tekstovi.value(QStringLiteral("NazivFirme")), QStringLiteral("Trgovina Orvedal"));
                QVERIFY2(p.tekstovi.value(QStringLiteral("TbrojPP")).startsWith(QStringLiteral("T.broj\r\n1\r\n2")), što);
                QCOMPARE(p.tekstovi.value(QStringLiteral("TBrojPU")), QString());
                QCOMPARE(poruke.Tekstovi().size(), 1);
            }
        }
    }

    // A receipt not yet transferred asks first; No still prints it (from the POS layout, with
    // its hidden objects, its total's label, the shop's decimals and the firm's name read
    // afresh) and books nothing, so the next print asks again; Yes books it and the print
    // shows the header as read; a transferred receipt prints without the question.
    void prijemnica_data() { DodajPogone(); }
    void prijemnica()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        DefVarijabli::NazivFirme = QStringLiteral("Staro ime");
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        Stavka(conn, TipDokumenta::Prijemnica, 3, 7, QStringLiteral("Kava"), 2, 125);

        for (const Poruke::Odgovor odgovor : {Poruke::Odgovor::Ne, Poruke::Odgovor::Da}) {
            SkriptiranePoruke poruke;
            poruke.Očekuj(PitanjePrijemnice, odgovor);
            SkriptiraniDijalozi dijalozi;
            Prikazano p;
            Pregledaj(dijalozi, p);
            QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Prijemnica, 7, 3));
            QCOMPARE(p.prikazano, 1);
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(p.naslov, QStringLiteral("Ispis prijemnice br. 3-7/2024"));
            QCOMPARE(p.predložak, QStringLiteral("CRPOSPrijemnica"));
            QCOMPARE(p.tekstovi.value(QStringLiteral("Text25")), QStringLiteral("UKUPNO:"));
            QVERIFY(p.skriveni.contains(QStringLiteral("Text10")) && p.skriveni.contains(QStringLiteral("Field82")));
            QCOMPARE(p.tekstovi.value(QStringLiteral("NazivFirme")), QStringLiteral("Trgovina Orvedal"));
            QCOMPARE(p.decCijena, QStringLiteral("3"));
            QCOMPARE(p.decKoličina, QStringLiteral("2"));
            QVERIFY(!p.knjiženURedovima);
            QCOMPARE(Knjižen(conn, TipDokumenta::Prijemnica, 3, 7), odgovor == Poruke::Odgovor::Da);
        }
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM TRGKNJIGANAMALO")), 1L);
        QCOMPARE(DefVarijabliMal::BrojDecCijena, qint16(3));

        SkriptiranePoruke bezPitanja;
        SkriptiraniDijalozi dijalozi;
        Prikazano p;
        Pregledaj(dijalozi, p);
        QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Prijemnica, 7, 3, 1));
        QCOMPARE(p.predložak, QStringLiteral("CRPOSPrijemnicaFBiH"));
        QVERIFY(bezPitanja.Prikazane().isEmpty());
    }

    // A document without items, or whose items the joins drop, gives the general error and
    // no question; one that isn't there at all too; a row of another year prints and books
    // that year's document, not the current year's of the same number.
    void bezStavkiIGodinaReda_data() { DodajPogone(); }
    void bezStavkiIGodinaReda()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Zaglavlje(conn, TipDokumenta::Otpis, 3, 7);
        Zaglavlje(conn, TipDokumenta::Otpis, 3, 8);
        Stavka(conn, TipDokumenta::Otpis, 3, 8, QStringLiteral("Bez tarife"), 1, 10, QStringLiteral("9"));
        for (const int broj : {7, 8, 99}) {
            SkriptiranePoruke poruke;
            poruke.Odgovori();
            QVERIFY(!ProcMal::IspišiDokument(TipDokumenta::Otpis, broj, 3));
            QCOMPARE(poruke.Tekstovi(), QStringList{QStringLiteral("Desila se greška: \nDokument nema stavki za ispis.")});
            QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);
        }

        Zaglavlje(conn, TipDokumenta::Otpis, 3, 5, 2023, QDate(2023, 6, 1));
        Stavka(conn, TipDokumenta::Otpis, 3, 5, QStringLiteral("Lanjski"), 1, 10, QStringLiteral("1"), 2023);
        Zaglavlje(conn, TipDokumenta::Otpis, 3, 5);
        Stavka(conn, TipDokumenta::Otpis, 3, 5, QStringLiteral("Ovogodišnji"), 1, 10);
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Za dokument: Otpis-kalo br. 3-5/2023 nije izvršeno prebacivanje podataka u evidenciju "
                                     "poreza i trg.knjigu na malo!\r\nŽelite li sada izvršiti prebacivanje podataka u "
                                     "evidenciju poreza i trg.knjigu na malo?"),
                      Poruke::Odgovor::Da);
        SkriptiraniDijalozi dijalozi;
        Prikazano p;
        Pregledaj(dijalozi, p);
        QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Otpis, 5, 3, 0, 2023));
        QCOMPARE(p.naslov, QStringLiteral("Ispis otpisa-kala-rastura-loma br. 3-5/2023"));
        QCOMPARE(p.stavke, QStringList{QStringLiteral("Lanjski")});
        QVERIFY(Knjižen(conn, TipDokumenta::Otpis, 3, 5, 2023));
        QVERIFY(!Knjižen(conn, TipDokumenta::Otpis, 3, 5, 2024));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT OpisKnjiženja FROM TRGKNJIGANAMALO")).toString(),
                 QStringLiteral("Otpis-kalo 3-5/2023"));
    }

    // The list prints the selected row's document, offering its transfer first, and its items
    // window prints its document, both through the same routine.
    void listaIStavke_data() { DodajPogone(); }
    void listaIStavke()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        for (const char *pravo : {"PRISTUP", "ISPIS"})
            DodajPravo(conn, QStringLiteral("Ana"), VrstaDokumentaZaTip(TipDokumenta::Nivelacija)->programPrava, QString::fromLatin1(pravo));
        DodajPravo(conn, QStringLiteral("Ana"), QStringLiteral("MALOPROBJEKT"), QStringLiteral("3"));
        Zaglavlje(conn, TipDokumenta::Nivelacija, 3, 4);
        Stavka(conn, TipDokumenta::Nivelacija, 3, 4, QStringLiteral("Sir"), 4, 25);

        QPointer<frmMalDokumenti> lista = new frmMalDokumenti;
        lista->mRadnaGodina = 2024;
        lista->PostaviTipDokumenta(TipDokumenta::Nivelacija);
        {
            SkriptiranePoruke poruke;
            QVERIFY(lista->Prikaži(0, nullptr));
        }
        lista->OdaberiRed(0);
        SkriptiraniDijalozi izListe;
        Prikazano p;
        Pregledaj(izListe, p);
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori(Poruke::Odgovor::Da);
            lista->IspišiOdabrani(0);
            QCOMPARE(poruke.Tekstovi().size(), 1);
        }
        QVERIFY(Knjižen(conn, TipDokumenta::Nivelacija, 3, 4));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT NabVrijBezPP FROM TRGKNJIGANAMALO")).toDouble(), 80.0);
        QCOMPARE(p.naslov, QStringLiteral("Ispis nivelacije br. 3-4/2024"));
        QCOMPARE(p.predložak, QStringLiteral("CRMalNivelacija"));
        delete lista;

        frmMalDokumentiST stavke;
        stavke.PostaviTipSifarnika(TipDokumenta::Nivelacija);
        stavke.TekBrojDokumenta = 4;
        stavke.BrojSkladišta = 3;
        SkriptiraniDijalozi dijalozi;
        Prikazano izStavki;
        Pregledaj(dijalozi, izStavki);
        stavke.IspišiZapise();
        QCOMPARE(izStavki.naslov, QStringLiteral("Ispis nivelacije br. 3-4/2024"));
    }

    // A supplier whose postal code the places list lacks (a new database has no places): the
    // receipt prints in every layout and the return to the supplier prints, each with all its
    // items and an empty place; the receipt's PDF carries the supplier and every item.
    void nepoznatoMjesto_data() { DodajPogone(); }
    void nepoznatoMjesto()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Izvrši(conn, QStringLiteral("UPDATE KOMITENT SET PTTBROJKOM = '99999' WHERE SifKomit = 20"));
        const QStringList artikli{QStringLiteral("Kava"), QStringLiteral("Šećer"), QStringLiteral("Mlijeko")};
        for (const int tip : {int(TipDokumenta::Prijemnica), int(TipDokumenta::PovratDobavljaču)}) {
            Zaglavlje(conn, tip, 3, 7);
            for (const QString &a : artikli)
                Stavka(conn, tip, 3, 7, a, 1, 10);
        }
        QTemporaryDir mapa;
        const QString pdf = mapa.filePath(QStringLiteral("prijemnica.pdf"));
        for (const int tip : {int(TipDokumenta::Prijemnica), int(TipDokumenta::PovratDobavljaču)})
            for (int izgled = 0; izgled < VrstaDokumentaZaTip(tip)->izgledi.size(); ++izgled) {
                SkriptiranePoruke poruke;
                poruke.Odgovori(Poruke::Odgovor::Ne);
                SkriptiraniDijalozi dijalozi;
                Prikazano p;
                Pregledaj(dijalozi, p, tip == TipDokumenta::Prijemnica && izgled == 0 ? pdf : QString());
                QVERIFY2(ProcMal::IspišiDokument(tip, 7, 3, izgled), poruke.Tekstovi().join(u'/').toUtf8());
                QCOMPARE(p.stavke, artikli);
                // The receipt's address line (with the place in the POS layouts), the return's place.
                QCOMPARE(p.mjesto.trimmed(), tip == TipDokumenta::Prijemnica ? QStringLiteral("Ilica 1") : QString());
            }
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString &dio : artikli + QStringList{QStringLiteral("Dobavljač d.o.o.")})
            QVERIFY2(tekst.contains(dio), qPrintable(dio));
    }

    // The printed receipt as a PDF: read back, it carries the firm, the items and the recap.
    void pdf()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        Stavka(conn, TipDokumenta::Prijemnica, 3, 7, QStringLiteral("Kava mljevena"), 2, 125);
        Stavka(conn, TipDokumenta::Prijemnica, 3, 7, QStringLiteral("Čokolada"), 10, 11.3, QStringLiteral("2"));
        QTemporaryDir mapa;
        const QString pdf = mapa.filePath(QStringLiteral("prijemnica.pdf"));
        SkriptiranePoruke poruke;
        poruke.Odgovori(Poruke::Odgovor::Ne);
        SkriptiraniDijalozi dijalozi;
        Prikazano p;
        Pregledaj(dijalozi, p, pdf);
        QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Prijemnica, 7, 3, 2));
        QVERIFY(QFileInfo::exists(pdf));
        if (qEnvironmentVariableIsSet("ORVEDAL_PDF_KOPIJA"))
            QFile::copy(pdf, qEnvironmentVariable("ORVEDAL_PDF_KOPIJA"));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const char *dio : {"Trgovina Orvedal", "Kava mljevena", "Čokolada", "Osn.PDV", "Dobavljač d.o.o."})
            QVERIFY2(tekst.contains(QString::fromUtf8(dio)), dio);
    }
};

QTEST_MAIN(tst_IspisDokumenta)
#include "tst_ispisdokumenta.moc"
