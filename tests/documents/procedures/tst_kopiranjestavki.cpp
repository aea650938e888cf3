#include "Novac.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/StanjeDokumenta.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "documents/procedures/KopiranjeStavki.h"
#include "documents/procedures/frmMalUpisBrojaDokumenta.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace TestBaza;

namespace {

const QString Operater = QStringLiteral("Aleksandar Petrović");

// Shops 5, 12 and 13, warehouse 20, tariff 25; receipt 45 of shop 12 in 2024 (the open one,
// with one item) and receipt 5 of shop 13 in 2023 with two items, the second posted and
// cancelled by another operator.
void Pripremi(const QString &conn)
{
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, Skladište) VALUES (5, 'Jug', 'D', 'N'), "
                                "(12, 'Centar', 'D', 'N'), (13, 'Luka', 'D', 'N'), (20, 'Veleprodaja', 'N', 'D')"));
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('25', 25)"));
    Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES (1, 2024, 12, 45), "
                                "(1, 2023, 13, 5)"));
    const QString sql = QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, Naziv, JedMjere, "
                                       "Količina, JedCijena, Rabat, ZavisTroškovi1, ZavisTroškovi2, VelMarža, VeleProdCj, TBroj, "
                                       "Operater, Proknjizen, Storniran) VALUES (1, ?, ?, ?, ?, 'kom', ?, 10, 5, 2, 1, 30, 15.5, "
                                       "'25', ?, %1, %1)");
    const QString ne = QStringLiteral("FALSE");
    Izvrši(conn, sql.arg(ne), {2024, 12, 45, QStringLiteral("Postojeća"), 1, QStringLiteral("Ana")});
    Izvrši(conn, sql.arg(ne), {2023, 13, 5, QStringLiteral("Jabuke"), 3, QStringLiteral("Drugi")});
    Izvrši(conn, sql.arg(QStringLiteral("TRUE")), {2023, 13, 5, QStringLiteral("Kruške"), 4, QStringLiteral("Drugi")});
    for (const char *p : {"Pristup", "UpisNovog"})
        DodajPravo(conn, Operater.left(10), QStringLiteral("Mal.Prijemnice"), QString::fromLatin1(p));
    DefVarijabli::ConString = conn;
}

std::unique_ptr<frmMalDokumentiST> Stavke()
{
    auto f = std::make_unique<frmMalDokumentiST>();
    f->PostaviTipSifarnika(TipDokumenta::Prijemnica);
    f->TekBrojDokumenta = 45;
    f->BrojSkladišta = 12;
    return f->Prikaži(0) ? std::move(f) : nullptr;
}

// The document-number dialog answered with year, shop and number.
ModalniPrikaz::ObrađivačDijaloga Izvor(const QString &godina, const QString &skladište, const QString &broj)
{
    return [=](QDialog &dijalog) {
        auto &d = dynamic_cast<frmMalUpisBrojaDokumenta &>(dijalog);
        d.txtGodinaKnj->setText(godina);
        d.txtSkladište->setText(skladište);
        d.IzlazIzSkladišta();
        d.txtBroj->setText(broj);
        d.Spremi();
        return 0;
    };
}

// The items of receipt 45 of shop 12 in 2024 as "name qty price retail tariff operator posted
// cancelled", in entry order.
QStringList StavkeDokumenta(const QString &conn)
{
    QStringList r;
    const int n = int(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE BrojPoduzeca = 1 AND GodinaKnj = 2024 AND "
                                                "BrojSklad = 12 AND BrojPrijem = 45")));
    for (int i = 0; i < n; ++i) {
        const QString red = QStringLiteral(" FROM PPRIJEMS WHERE BrojPoduzeca = 1 AND GodinaKnj = 2024 AND BrojSklad = 12 AND "
                                           "BrojPrijem = 45 ORDER BY RedniBroj LIMIT 1 OFFSET %1")
                                .arg(i);
        QStringList polja;
        for (const char *s : {"Naziv", "JedMjere"})
            polja << Vrijednost(conn, QStringLiteral("SELECT %1").arg(QString::fromUtf8(s)) + red).toString();
        for (const char *s : {"Količina", "JedCijena", "Rabat", "ZavisTroškovi1", "ZavisTroškovi2", "VelMarža", "VeleProdCj"})
            polja << Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT %1").arg(QString::fromUtf8(s)) + red)).UTekst(2);
        for (const char *s : {"TBroj", "Operater"})
            polja << Vrijednost(conn, QStringLiteral("SELECT %1").arg(QString::fromUtf8(s)) + red).toString();
        for (const char *s : {"Proknjizen", "Storniran"})
            polja << QString::number(Vrijednost(conn, QStringLiteral("SELECT %1").arg(QString::fromUtf8(s)) + red).toBool());
        r << polja.join(QLatin1Char(' '));
    }
    return r;
}

} // namespace

class tst_KopiranjeStavki : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
    }

    // Another year's receipt of another shop: every item appended with a new ordinal, the open
    // document's number, year and shop, the copying operator and no posted or cancelled mark,
    // everything else as it was; the source stays; the window shows the new items. A
    // cancelled dialog and an empty source change nothing and reload nothing.
    void izDrugogDokumenta_data() { DodajPogone(); }
    void izDrugogDokumenta()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        auto f = Stavke();
        QVERIFY(f);
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &u = dynamic_cast<frmMalUpisBrojaDokumenta &>(d);
            const bool dobro = u.windowTitle() == QStringLiteral("Upis broja  prijemnice") && u.txtSkladište->text() == QStringLiteral("12")
                               && u.txtGodinaKnj->text() == QStringLiteral("2024");
            u.Prekid();
            return dobro ? 0 : 1;
        });
        f->StavkeIzDrugogDokumenta();
        QCOMPARE(f->Model()->rowCount(), 1);
        const long prije = Broj(conn, QStringLiteral("SELECT MAX(RedniBroj) FROM PPRIJEMS"));

        dijalozi.Dodaj(Izvor(QStringLiteral("2023"), QStringLiteral("13"), QStringLiteral("5")));
        f->StavkeIzDrugogDokumenta();
        const QString ostalo = QStringLiteral("kom %1 10.00 5.00 2.00 1.00 30.00 15.50 25 %2 0 0");
        QCOMPARE(StavkeDokumenta(conn), (QStringList{QStringLiteral("Postojeća ") + ostalo.arg(QStringLiteral("1.00"), QStringLiteral("Ana")),
                                                     QStringLiteral("Jabuke ") + ostalo.arg(QStringLiteral("3.00"), QStringLiteral("Aleksandar")),
                                                     QStringLiteral("Kruške ") + ostalo.arg(QStringLiteral("4.00"), QStringLiteral("Aleksandar"))}));
        QVERIFY(Broj(conn, QStringLiteral("SELECT MIN(RedniBroj) FROM PPRIJEMS WHERE Naziv = 'Kruške' AND GodinaKnj = 2024")) > prije);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE GodinaKnj = 2023 AND BrojSklad = 13 AND Storniran = TRUE")), 1L);
        QCOMPARE(f->Model()->rowCount(), 3);
        QCOMPARE(poruke.Tekstovi(), QStringList());

        // Nothing under that number: the message, the dialog's texts in it.
        poruke.Očekuj(QStringLiteral("Ne postoje stavke dokumenta : 5-17/2024"));
        dijalozi.Dodaj(Izvor(QStringLiteral("2024"), QStringLiteral("5"), QStringLiteral("17")));
        f->StavkeIzDrugogDokumenta();
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
        QCOMPARE(StavkeDokumenta(conn).size(), 3);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());
    }

    // The database refuses the second of the items: none is appended, the message says why and
    // the window shows what the database holds.
    void odbijeno_data() { DodajPogone(); }
    void odbijeno()
    {
        NOVA_BAZA(conn);
        QFETCH(QString, pogon);
        Pripremi(conn);
        if (pogon == QLatin1String("sqlite")) {
            Izvrši(conn, QStringLiteral("CREATE TRIGGER kvar BEFORE INSERT ON PPRIJEMS WHEN NEW.Naziv = 'Kruške' "
                                        "BEGIN SELECT RAISE(ABORT, 'kvar'); END"));
        } else {
            Izvrši(conn, QStringLiteral("CREATE FUNCTION kvar() RETURNS trigger AS $$ BEGIN IF NEW.Naziv = 'Kruške' THEN "
                                        "RAISE EXCEPTION 'kvar'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
            Izvrši(conn, QStringLiteral("CREATE TRIGGER kvar BEFORE INSERT ON PPRIJEMS FOR EACH ROW EXECUTE FUNCTION kvar()"));
        }
        auto f = Stavke();
        QVERIFY(f);
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj(Izvor(QStringLiteral("2023"), QStringLiteral("13"), QStringLiteral("5")));
        f->StavkeIzDrugogDokumenta();
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška !\n")));
        QVERIFY(poruke.Tekstovi().value(0).contains(QStringLiteral("kvar")));
        QCOMPARE(StavkeDokumenta(conn).size(), 1);
        QCOMPARE(f->Model()->rowCount(), 1);
    }

    // Another workplace transfers the open receipt while the source is asked for: nothing is
    // appended and the message of a transferred document says why.
    void prebacenUMedjuvremenu_data() { DodajPogone(); }
    void prebacenUMedjuvremenu()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        auto f = Stavke();
        QVERIFY(f);
        SkriptiranePoruke poruke;
        poruke.Očekuj(StanjeDokumenta::PorukaPrebačenog());
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            cRadSaBazom drugo;
            drugo.IzvršiSQL(conn, QStringLiteral("UPDATE PPRIJEM SET Knjižen = TRUE WHERE GodinaKnj = 2024 AND BrojPrijem = 45"));
            return Izvor(QStringLiteral("2023"), QStringLiteral("13"), QStringLiteral("5"))(d);
        });
        f->StavkeIzDrugogDokumenta();
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(StavkeDokumenta(conn).size(), 1);
    }

    // A dispatch note of the warehouse into the receipt: name cut to 35 characters, unit,
    // quantity, prices, discount and tariff, the retail price with the tax added; an item whose
    // material is unknown is left out.
    void izOtpremnice_data() { DodajPogone(); }
    void izOtpremnice()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Izvrši(conn, QStringLiteral("INSERT INTO SIFMAT (BrojPoduzeca, ŠifraMat, NazivMat, JedMjere) VALUES "
                                    "(1, 'M1', 'Mineralna voda gazirana 1,5 l staklena boca', 'kom'), (1, 'M2', 'Sok', 'l')"));
        Izvrši(conn, QStringLiteral("INSERT INTO MOTPREMMALOP (BROJPODUZECA, GODINAKNJ, BROJSKLAD, BROJOTPREM) VALUES (1, 2024, 20, 8)"));
        const QString sql = QStringLiteral("INSERT INTO MOtpremMalopS (BrojPoduzeca, GODINAKNJ, BROJSKLAD, BROJOTPREM, SifraMat, "
                                           "Količina, JedCijena, Rabat, Cijena, StopaPP, T_broj) VALUES (1, 2024, 20, 8, ?, ?, ?, ?, ?, ?, '25')");
        Izvrši(conn, sql, {QStringLiteral("M1"), 6, 8, 3, 10, 25});
        Izvrši(conn, sql, {QStringLiteral("NEMA"), 1, 1, 0, 1, 25});
        Izvrši(conn, sql, {QStringLiteral("M2"), 2, 1.5, 0, 2.1, 13});
        auto f = Stavke();
        QVERIFY(f);
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &u = dynamic_cast<frmMalUpisBrojaDokumenta &>(d);
            // Shop 12 is no warehouse; the warehouse proposes its last dispatch note.
            const bool dobro = u.windowTitle() == QStringLiteral("Upis broja  otpr.za vl.maloprodaju")
                               && u.lblSkladište->text().isEmpty();
            u.txtSkladište->setText(QStringLiteral("20"));
            u.IzlazIzSkladišta();
            const bool broj = u.txtBroj->text() == QStringLiteral("8");
            u.Spremi();
            return dobro && broj ? 0 : 1;
        });
        f->StavkeIzOtpremnice();
        QCOMPARE(dijalozi.Naslovi().size(), 1);
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QCOMPARE(StavkeDokumenta(conn).mid(1),
                 (QStringList{QStringLiteral("Mineralna voda gazirana 1,5 l stakl kom 6.00 8.00 3.00 0.00 0.00 0.00 12.50 25 Aleksandar 0 0"),
                              QStringLiteral("Sok l 2.00 1.50 0.00 0.00 0.00 0.00 2.37 25 Aleksandar 0 0")}));
        QCOMPARE(f->Model()->rowCount(), 3);
    }
};

QTEST_MAIN(tst_KopiranjeStavki)
#include "tst_kopiranjestavki.moc"
