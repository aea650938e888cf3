#include "BazaKnjiga.h"
#include "DrugoRadnoMjesto.h"
#include "IspisDokumenta.h"
#include "PrijenosUKnjige.h"
#include "RekapitulacijaPoreza.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"

#include <QtTest>

using namespace TestBaza;
using namespace BazaKnjiga;
using ProcMal::IshodPrijenosa;

namespace {

Novac N(const char *tekst) { return *Novac::IzTeksta(QString::fromLatin1(tekst)); }

// Items as the print reads them: tariff, rate, quantity and the value field "JedCijena".
Recordset Stavke(const QList<QVariantList> &redovi)
{
    Recordset rs;
    rs.Otvori({QStringLiteral("TBroj"), QStringLiteral("StopaPP"), QStringLiteral("Količina"), QStringLiteral("JedCijena")});
    for (const QVariantList &r : redovi) {
        rs.AddNew();
        for (int i = 0; i < r.size(); ++i)
            if (!rs.PostaviPolje(i, r[i]))
                QTest::qFail("Polje nije postavljeno", __FILE__, __LINE__);
        rs.Update();
    }
    return rs;
}

// A recapitulation of one tariff with the given sums.
ProcMal::Rekapitulacija Rekapitulacija(const QList<ProcMal::TarifaRekapitulacije> &tarife)
{
    ProcMal::Rekapitulacija r;
    r.tarife = tarife;
    return r;
}

ProcMal::DokumentZaKnjige Dokument(int tip, int skladište, int broj, int godina = 2024, const QDate &datum = Datum)
{
    ProcMal::DokumentZaKnjige d;
    d.tip = tip;
    d.skladište = skladište;
    d.broj = broj;
    d.godina = qint16(godina);
    d.datum = datum;
    if (tip == TipDokumenta::Primopredajnica)
        d.skladištePrima = 5;
    if (tip == TipDokumenta::Prijemnica) {
        d.otpremnica = QStringLiteral(" OTP-1 ");
        d.dobavljač = QStringLiteral("20 Dobavljač d.o.o. ");
    }
    if (tip == TipDokumenta::PovratDobavljaču)
        d.dobavljač = QStringLiteral("Dobavljač d.o.o.");
    return d;
}

const QString Pitanje = QStringLiteral(
    "Za dokument: %1 nije izvršeno prebacivanje podataka u evidenciju poreza i trg.knjigu na malo!\r\n"
    "Želite li sada izvršiti prebacivanje podataka u evidenciju poreza i trg.knjigu na malo?");

// The rows of a book as text, one per row in IDENT order: the given columns joined by "|", the
// fourth on (money) with 2 decimals.
QStringList Redovi(const QString &conn, const QString &tablica, const QStringList &stupci)
{
    Recordset rs;
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(conn, QStringLiteral("SELECT %1 FROM %2 ORDER BY IDENT").arg(stupci.join(u','), tablica), rs))
        return {QStringLiteral("greška")};
    QStringList redovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList r;
        for (int i = 0; i < rs.BrojPolja(); ++i) {
            const QVariant v = rs.Polje(i);
            r.append(i >= 3 ? Novac::Iz(v).UTekst(2) : v.toString());
        }
        redovi.append(r.join(u'|'));
    }
    return redovi;
}

const QStringList StupciPoreza{QStringLiteral("BrojProd"), QStringLiteral("Opis"), QStringLiteral("TBroj"), QStringLiteral("Osnovica"),
                               QStringLiteral("IznosPoreza"), QStringLiteral("Promet")};
const QStringList StupciKnjige{QStringLiteral("BrojProd"), QStringLiteral("RedniBroj"), QStringLiteral("OpisKnjiženja"),
                               QStringLiteral("NabVrijBezPP"), QStringLiteral("PorezNaPromet"), QStringLiteral("ProdVrijSaPor")};

} // namespace

class tst_PrijenosUKnjige : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); TestPrograma::cleanup(); }

    // Values that contain the tax, summed per tariff in the tariff table's order; each text
    // begins with its heading; a tariff whose items cancel out, one differing only in letter
    // case and one without items give no line; a price decrease gives negative sums.
    void rekapitulacija_data() { DodajPogone(); }
    void rekapitulacija()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('A', 10)"));

        Recordset rs = Stavke({{"2", 13.0, 1.0, -11.3}, {"1", 25.0, 2.0, 125.0}, {"3", 5.0, 1.0, 10.5}, {"3", 5.0, -1.0, 10.5},
                               {"a", 10.0, 1.0, 100.0}, {"1 ", 25.0, 1.0, 100.0}});
        const std::optional<ProcMal::Rekapitulacija> r = ProcMal::RekapitulacijaPoreza(rs, QStringLiteral("JedCijena"));
        QVERIFY(r);
        QVERIFY(rs.Eof());
        QCOMPARE(r->tarife.size(), 4);
        QCOMPARE(r->tarife[0].TBroj, QStringLiteral("1"));
        QCOMPARE(r->tarife[0].Osnovica, N("200.0000"));
        QCOMPARE(r->tarife[0].IznosPoreza, N("50.0000"));
        QCOMPARE(r->tarife[1].Osnovica, N("-10.0000"));
        QCOMPARE(r->tarife[1].IznosPoreza, N("-1.3000"));
        QVERIFY(!r->tarife[2].ImaIznos());
        QVERIFY(!r->tarife[3].ImaIznos()); // "A" is not "a"
        QCOMPARE(r->TBroj, QStringLiteral("T.broj\r\n1\r\n2"));
        QCOMPARE(r->Stopa, QStringLiteral("PDV %\r\n25,00\r\n13,00"));
        QCOMPARE(r->Iznos, QStringLiteral("Iznos PDV\r\n50,00\r\n") + QLocale().negativeSign() + QStringLiteral("1,30"));
        QCOMPARE(r->Osnovica, QStringLiteral("Osn.PDV\r\n200,00\r\n") + QLocale().negativeSign() + QStringLiteral("10,00"));

        // No tariff with an amount: four empty texts.
        Recordset prazne = Stavke({{"1", 25.0, 3.0, 0.0}});
        const std::optional<ProcMal::Rekapitulacija> nula = ProcMal::RekapitulacijaPoreza(prazne, QStringLiteral("JedCijena"));
        QVERIFY(nula);
        QVERIFY(nula->TBroj.isEmpty() && nula->Stopa.isEmpty() && nula->Iznos.isEmpty() && nula->Osnovica.isEmpty());

        // Without the tariff table there is no recapitulation, after the message.
        Izvrši(conn, QStringLiteral("DROP TABLE POREZI"));
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        QVERIFY(!ProcMal::RekapitulacijaPoreza(rs, QStringLiteral("JedCijena")));
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška: ")));
    }

    // The rows each kind books: a receipt's amounts rounded half to even with its supplier
    // text, a customer return in the sale value only, a return to supplier and a write-off
    // negated, a hand-over from shop 3 to shop 5 as a giving and a receiving row with their own
    // texts and ordinals; every document marked.
    void prijenosPoVrstama_data() { DodajPogone(); }
    void prijenosPoVrstama()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        const ProcMal::Rekapitulacija jedna = Rekapitulacija({{QStringLiteral("1"), N("25"), N("100.005"), N("25.0013")},
                                                            {QStringLiteral("2"), N("13"), Novac(), Novac()}});
        const ProcMal::Rekapitulacija dvije = Rekapitulacija({{QStringLiteral("1"), N("25"), N("80"), N("20")},
                                                             {QStringLiteral("2"), N("13"), N("10"), N("1.3")}});
        struct Slučaj {
            int tip, broj;
            ProcMal::Rekapitulacija r;
            QString oznaka;
        };
        const QList<Slučaj> slučajevi{{TipDokumenta::Prijemnica, 7, jedna, QStringLiteral("Prijemnica br. 3-7/2024")},
                                      {TipDokumenta::PovratKupca, 8, jedna, QStringLiteral("Povr.robe br. 3-8/2024")},
                                      {TipDokumenta::PovratDobavljaču, 9, dvije, QStringLiteral("Povr.dob. br. 3-9/2024")},
                                      {TipDokumenta::Primopredajnica, 7, dvije, QStringLiteral("Primopr. br. 3-7/2024")}};
        SkriptiranePoruke poruke;
        for (const Slučaj &s : slučajevi) {
            Zaglavlje(conn, s.tip, 3, s.broj);
            poruke.Očekuj(Pitanje.arg(s.oznaka), Poruke::Odgovor::Da);
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(Dokument(s.tip, 3, s.broj), s.r), IshodPrijenosa::Prebačen);
            QVERIFY(Knjižen(conn, s.tip, 3, s.broj));
        }
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Pitanje);
        QCOMPARE(poruke.Prikazane().value(0).gumbi, Poruke::Gumbi::DaNe);
        QCOMPARE(poruke.Tekstovi().size(), 4);

        QCOMPARE(Redovi(conn, QStringLiteral("EVIDPOREZA"), StupciPoreza),
                 (QStringList{QStringLiteral("3|Prijemnica 3-7/2024|1|100.00|25.00|125.00"),
                              QStringLiteral("3|Povr.dob. 3-9/2024|1|-80.00|-20.00|-100.00"),
                              QStringLiteral("3|Povr.dob. 3-9/2024|2|-10.00|-1.30|-11.30"),
                              QStringLiteral("3|Primopr. 3-7/2024-5|1|-80.00|-20.00|-100.00"),
                              QStringLiteral("5|Primopr. 3-7/2024-5|1|80.00|20.00|100.00"),
                              QStringLiteral("3|Primopr. 3-7/2024-5|2|-10.00|-1.30|-11.30"),
                              QStringLiteral("5|Primopr. 3-7/2024-5|2|10.00|1.30|11.30")}));
        QCOMPARE(Redovi(conn, QStringLiteral("TRGKNJIGANAMALO"), StupciKnjige),
                 (QStringList{QStringLiteral("3|1|Prijemnica 3-7/2024 Rn.:OTP-1 Dob: 20 Dobavljač d.o.o.|100.00|25.00|0.00"),
                              QStringLiteral("3|2|Povr.robe 3-8/2024|0.00|0.00|-125.00"),
                              QStringLiteral("3|3|Povr.dob. 3-9/2024 Dob: Dobavljač d.o.o.|-90.00|-21.30|0.00"),
                              QStringLiteral("3|4|Primopr. 3-7/2024-5|-90.00|-21.30|0.00"),
                              QStringLiteral("5|1|Primopr. 3-7/2024|90.00|21.30|0.00")}));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT DatumKnjiž FROM TRGKNJIGANAMALO WHERE RedniBroj = 1 AND BrojProd = 3")).toDate(),
                 Datum);
    }

    // Ordinals run per shop and calendar year of the document date: 1 then 2 in the shop, 1
    // again in the next year and in another shop; a document of no amount books only its
    // zero trade-book row and is marked.
    void redniBrojevi_data() { DodajPogone(); }
    void redniBrojevi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        const ProcMal::Rekapitulacija r = Rekapitulacija({{QStringLiteral("1"), N("25"), N("8"), N("2")}});
        struct Slučaj {
            int skladište, broj, godina;
            QDate datum;
            ProcMal::Rekapitulacija r;
        };
        for (const Slučaj &s : QList<Slučaj>{{3, 1, 2024, Datum, r},
                                             {3, 2, 2024, QDate(2024, 12, 31), Rekapitulacija({})},
                                             {3, 1, 2025, QDate(2025, 1, 2), r},
                                             {5, 1, 2024, Datum, r}}) {
            Zaglavlje(conn, TipDokumenta::Otpis, s.skladište, s.broj, s.godina, s.datum);
            SkriptiranePoruke poruke;
            poruke.Odgovori(Poruke::Odgovor::Da);
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(Dokument(TipDokumenta::Otpis, s.skladište, s.broj, s.godina, s.datum), s.r),
                     IshodPrijenosa::Prebačen);
        }
        QCOMPARE(Redovi(conn, QStringLiteral("TRGKNJIGANAMALO"), StupciKnjige),
                 (QStringList{QStringLiteral("3|1|Otpis-kalo 3-1/2024|-8.00|-2.00|0.00"),
                              QStringLiteral("3|2|Otpis-kalo 3-2/2024|0.00|0.00|0.00"),
                              QStringLiteral("3|1|Otpis-kalo 3-1/2025|-8.00|-2.00|0.00"),
                              QStringLiteral("5|1|Otpis-kalo 5-1/2024|-8.00|-2.00|0.00")}));
        QCOMPARE(Redova(conn, QStringLiteral("EVIDPOREZA")), 3L);
        QVERIFY(Knjižen(conn, TipDokumenta::Otpis, 3, 2));
    }

    // Another workplace's transfer in the same shop still open: this one waits for it and
    // numbers its row after the other's, never the same.
    void dvaRadnaMjesta_data() { DodajPogone(); }
    void dvaRadnaMjesta()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        DrugoRadnoMjesto drugo(conn, [](cRadSaBazom &b) {
            const QString zaključaj = b.DijalektZa(QString()).ZaključajZaPisanje(QStringLiteral("TRGKNJIGANAMALO"));
            return (zaključaj.isEmpty() || b.IzvršiSQL(QString(), zaključaj))
                   && b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, "
                                                            "DatumKnjiž, OpisKnjiženja) VALUES (1, 3, 1, ?, 'Drugo mjesto')"),
                                  {Datum});
        });
        QVERIFY(drugo.Drži());
        SkriptiranePoruke poruke;
        poruke.Odgovori(Poruke::Odgovor::Da);
        const IshodPrijenosa ishod = ProcMal::PrebaciUEvidPorezaITrgKnjigu(
            Dokument(TipDokumenta::Prijemnica, 3, 7), Rekapitulacija({{QStringLiteral("1"), N("25"), N("8"), N("2")}}));
        QVERIFY(drugo.PotvrdaPoslana());
        QVERIFY(drugo.Završi());
        QCOMPARE(ishod, IshodPrijenosa::Prebačen);
        QCOMPARE(Redovi(conn, QStringLiteral("TRGKNJIGANAMALO"), {QStringLiteral("BrojProd"), QStringLiteral("RedniBroj"),
                                                                  QStringLiteral("OpisKnjiženja")}),
                 (QStringList{QStringLiteral("3|1|Drugo mjesto"),
                              QStringLiteral("3|2|Prijemnica 3-7/2024 Rn.:OTP-1 Dob: 20 Dobavljač d.o.o.")}));
    }

    // An item another workplace writes after the document was read for its print, before the
    // operator answers the transfer's question, is booked with the others: the transfer reads
    // the items again once it holds the header.
    void stavkaPrijeZakljucavanja_data() { DodajPogone(); }
    void stavkaPrijeZakljucavanja()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Zaglavlje(conn, TipDokumenta::Otpis, 3, 7);
        Stavka(conn, TipDokumenta::Otpis, 3, 7, QStringLiteral("Prvi"), 1, 125);
        QStringList prikazane;
        Poruke::PostaviObrađivač([&](const Poruke::Poruka &p) {
            prikazane.append(p.tekst);
            if (p.gumbi != Poruke::Gumbi::DaNe)
                return Poruke::Odgovor::URedu;
            cRadSaBazom drugo;
            drugo.IzvršiSQL(conn, QStringLiteral("INSERT INTO PKALOS (BrojPoduzeca, GodinaKnj, BrojSklad, Broj, Naziv, Količina, "
                                                 "JedCijena, TBroj) VALUES (1, 2024, 3, 7, 'Drugi', 1, 100, '1')"));
            return Poruke::Odgovor::Da;
        });
        SkriptiraniDijalozi ispis;
        ispis.Dodaj([](QDialog &) { return 0; });
        const bool ispisan = ProcMal::IspišiDokument(TipDokumenta::Otpis, 7, 3, 0, 2024);
        Poruke::PostaviObrađivač(nullptr);
        QVERIFY2(ispisan, qPrintable(prikazane.join(u'\n')));
        QCOMPARE(prikazane.size(), 1);
        QVERIFY(Knjižen(conn, TipDokumenta::Otpis, 3, 7));
        QCOMPARE(Redovi(conn, QStringLiteral("EVIDPOREZA"), StupciPoreza),
                 QStringList{QStringLiteral("3|Otpis-kalo 3-7/2024|1|-180.00|-45.00|-225.00")});
    }

    // Sums past the range of money book nothing: the recapitulation of items whose bases add
    // up past it, and a transfer whose base and tax together leave it, each after its message.
    void iznosIzvanRaspona_data() { DodajPogone(); }
    void iznosIzvanRaspona()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Recordset rs = Stavke({{"3", 5.0, 1.0, 600000000000000.0}, {"3", 5.0, 1.0, 600000000000000.0}});
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Desila se greška: osnovica poreza izlazi iz raspona."));
            QVERIFY(!ProcMal::RekapitulacijaPoreza(rs, QStringLiteral("JedCijena")));
            QCOMPARE(poruke.Preostalo(), 0);
        }
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        SkriptiranePoruke poruke;
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Odgovori();
        QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(
                     Dokument(TipDokumenta::Prijemnica, 3, 7),
                     Rekapitulacija({{QStringLiteral("1"), N("25"), N("600000000000000"), N("600000000000000")}})),
                 IshodPrijenosa::Neuspio);
        QCOMPARE(poruke.Tekstovi().value(1),
                 QStringLiteral("Desila se greška: iznos za knjiženje je izvan dopuštenog raspona. Ništa nije knjiženo."));
        QVERIFY(!Knjižen(conn, TipDokumenta::Prijemnica, 3, 7));
        QCOMPARE(Redova(conn, QStringLiteral("EVIDPOREZA")) + Redova(conn, QStringLiteral("TRGKNJIGANAMALO")), 0L);

        // Such items found by the transfer's own reading (the second written by another
        // workplace after the print read the first): its message comes once the books are free
        // again, so another workplace may book meanwhile.
        Zaglavlje(conn, TipDokumenta::Otpis, 3, 8);
        Stavka(conn, TipDokumenta::Otpis, 3, 8, QStringLiteral("Prvi"), 1, 600000000000000.0, QStringLiteral("3"));
        QStringList prikazane;
        bool slobodne = false;
        Poruke::PostaviObrađivač([&](const Poruke::Poruka &p) {
            prikazane.append(p.tekst);
            if (p.gumbi == Poruke::Gumbi::DaNe) {
                cRadSaBazom drugo;
                drugo.IzvršiSQL(conn, QStringLiteral("INSERT INTO PKALOS (BrojPoduzeca, GodinaKnj, BrojSklad, Broj, Naziv, "
                                                     "Količina, JedCijena, TBroj) VALUES (1, 2024, 3, 8, 'Drugi', 1, ?, '3')"),
                                {600000000000000.0});
                return Poruke::Odgovor::Da;
            }
            cRadSaBazom drugo;
            drugo.PostaviVrijemeČekanjaVeze(1);
            slobodne = drugo.OtvoriVezu(conn) && drugo.ZapočniTransakciju()
                       && drugo.IzvršiSQL(QString(), QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, "
                                                                    "RedniBroj, DatumKnjiž, OpisKnjiženja) VALUES (1, 3, 1, ?, 'Drugo')"),
                                          {Datum});
            drugo.PoništiTransakciju();
            drugo.ZatvoriVezu();
            return Poruke::Odgovor::URedu;
        });
        SkriptiraniDijalozi ispis;
        ispis.Dodaj([](QDialog &) { return 0; });
        QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Otpis, 8, 3, 0, 2024));
        Poruke::PostaviObrađivač(nullptr);
        QCOMPARE(prikazane.size(), 2);
        QCOMPARE(prikazane.value(1), QStringLiteral("Desila se greška: osnovica poreza izlazi iz raspona."));
        QVERIFY(slobodne);
        QVERIFY(!Knjižen(conn, TipDokumenta::Otpis, 3, 8));
        QCOMPARE(Redova(conn, QStringLiteral("EVIDPOREZA")) + Redova(conn, QStringLiteral("TRGKNJIGANAMALO")), 0L);
    }

    // Nothing is booked: after No; when a step fails (the transaction rolls back, the mark
    // stays off, the failure is shown); for a document another workplace marked meanwhile
    // (said so); for one read as marked (no question).
    void nistaNijeKnjizeno_data() { DodajPogone(); }
    void nistaNijeKnjizeno()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        const ProcMal::Rekapitulacija r = Rekapitulacija({{QStringLiteral("1"), N("25"), N("8"), N("2")}});
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        const ProcMal::DokumentZaKnjige d = Dokument(TipDokumenta::Prijemnica, 3, 7);
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori(Poruke::Odgovor::Ne);
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(d, r), IshodPrijenosa::Odustao);
        }
        QVERIFY(!Knjižen(conn, TipDokumenta::Prijemnica, 3, 7));

        // The trade book refuses a row without its date, the last step: the mark and the tax
        // records written before it go too.
        {
            ProcMal::DokumentZaKnjige bezDatuma = d;
            bezDatuma.datum = QDate();
            SkriptiranePoruke poruke;
            poruke.Odgovori(Poruke::Odgovor::Da);
            poruke.Odgovori();
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(bezDatuma, r), IshodPrijenosa::Neuspio);
            QVERIFY(poruke.Tekstovi().value(1).startsWith(QStringLiteral("Desila se greška: ")));
            QCOMPARE(poruke.Prikazane().value(1).ikona, Poruke::Ikona::Nema);
        }
        QVERIFY(!Knjižen(conn, TipDokumenta::Prijemnica, 3, 7));
        QCOMPARE(Redova(conn, QStringLiteral("EVIDPOREZA")), 0L);
        QVERIFY(!DefVarijabli::oRadSaBazom().TransakcijaOtvorena());

        // Booked once; the same document transferred again from a window that read it before.
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori(Poruke::Odgovor::Da);
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(d, r), IshodPrijenosa::Prebačen);
            poruke.Odgovori(Poruke::Odgovor::Da);
            poruke.Očekuj(QStringLiteral("Dokument: Prijemnica br. 3-7/2024 je već prebačen u evidenciju poreza i trg.knjigu na "
                                         "malo. Ništa nije knjiženo."));
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(d, r), IshodPrijenosa::VećKnjižen);
            QCOMPARE(poruke.Preostalo(), 0);
        }
        QCOMPARE(Redova(conn, QStringLiteral("EVIDPOREZA")), 1L);
        QCOMPARE(Redova(conn, QStringLiteral("TRGKNJIGANAMALO")), 1L);

        ProcMal::DokumentZaKnjige označen = d;
        označen.knjižen = true;
        SkriptiranePoruke bezPitanja;
        QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(označen, r), IshodPrijenosa::VećKnjižen);
        QVERIFY(bezPitanja.Prikazane().isEmpty());
    }

    // Another workplace widens the write-offs' tariff column after a transfer kept the statement
    // that reads the items: the next transfer's reading, kept from before, fails its transaction
    // first (PostgreSQL), which runs again from its start. The operator is asked once and told
    // nothing more; the document is booked once, its trade-book row numbered after the first one.
    void promjenaTipaStupca_data() { DodajPogone(); }
    void promjenaTipaStupca()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        for (int broj : {7, 8}) {
            Zaglavlje(conn, TipDokumenta::Otpis, 3, broj);
            Stavka(conn, TipDokumenta::Otpis, 3, broj, QStringLiteral("Prvi"), 1, 125);
        }
        // Each transfer reads its write-off's items inside its transaction, on its own
        // connection, as the print's transfer does: the reading of the first is kept there.
        const auto prenesi = [](int broj) {
            return ProcMal::PrebaciUEvidPorezaITrgKnjigu(
                Dokument(TipDokumenta::Otpis, 3, broj), [broj](cRadSaBazom &baza, Poruke::Poruka &neuspjeh) -> std::optional<ProcMal::Rekapitulacija> {
                    Recordset rs;
                    if (!baza.OtvoriRecordset(QString(),
                                              QStringLiteral("SELECT RS.TBroj, PP.STOPA AS STOPAPP, RS.Količina, RS.JedCijena "
                                                             "FROM PKALOS RS INNER JOIN POREZI PP ON RS.TBroj = PP.TBROJ "
                                                             "WHERE RS.BrojPoduzeca = 1 AND RS.GodinaKnj = 2024 AND RS.BrojSklad = 3 "
                                                             "AND RS.Broj = ?"),
                                              rs, -1, 0, {broj})) {
                        neuspjeh.tekst = baza.OpisGreške();
                        return std::nullopt;
                    }
                    return ProcMal::RekapitulacijaPoreza(rs, QStringLiteral("JedCijena"), &baza, &neuspjeh);
                });
        };
        SkriptiranePoruke poruke;
        poruke.Očekuj(Pitanje.arg(QStringLiteral("Otpis-kalo br. 3-7/2024")), Poruke::Odgovor::Da);
        QCOMPARE(prenesi(7), IshodPrijenosa::Prebačen);
        QVERIFY(PromijeniTipStupca(conn, QStringLiteral("PKALOS"), QStringLiteral("TBroj"), QStringLiteral("VARCHAR(10)")));

        poruke.Očekuj(Pitanje.arg(QStringLiteral("Otpis-kalo br. 3-8/2024")), Poruke::Odgovor::Da);
        const IshodPrijenosa ishod = prenesi(8);
        QVERIFY2(ishod == IshodPrijenosa::Prebačen, qPrintable(poruke.Tekstovi().join(u'\n')));
        QCOMPARE(poruke.Tekstovi().size(), 2);
        QVERIFY(Knjižen(conn, TipDokumenta::Otpis, 3, 8));
        QCOMPARE(Redovi(conn, QStringLiteral("EVIDPOREZA"), StupciPoreza),
                 (QStringList{QStringLiteral("3|Otpis-kalo 3-7/2024|1|-100.00|-25.00|-125.00"),
                              QStringLiteral("3|Otpis-kalo 3-8/2024|1|-100.00|-25.00|-125.00")}));
        QCOMPARE(Redovi(conn, QStringLiteral("TRGKNJIGANAMALO"), StupciKnjige),
                 (QStringList{QStringLiteral("3|1|Otpis-kalo 3-7/2024|-100.00|-25.00|0.00"),
                              QStringLiteral("3|2|Otpis-kalo 3-8/2024|-100.00|-25.00|0.00")}));
    }

    // The transfer writes on a connection of its own: the connection the program-wide component
    // holds is neither taken over nor closed, whatever the transfer's end.
    void vlastitaVeza_data() { DodajPogone(); }
    void vlastitaVeza()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        cRadSaBazom &program = DefVarijabli::oRadSaBazom();
        QVERIFY(program.OtvoriVezu(conn));
        const ProcMal::Rekapitulacija r = Rekapitulacija({{QStringLiteral("1"), N("25"), N("8"), N("2")}});
        for (IshodPrijenosa očekivan : {IshodPrijenosa::Prebačen, IshodPrijenosa::VećKnjižen}) {
            SkriptiranePoruke poruke;
            poruke.Odgovori(Poruke::Odgovor::Da);
            poruke.Odgovori();
            QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(Dokument(TipDokumenta::Prijemnica, 3, 7), r), očekivan);
            QVERIFY(program.Veza().isValid());
            QVERIFY(!program.TransakcijaOtvorena());
        }
        QVERIFY(Knjižen(conn, TipDokumenta::Prijemnica, 3, 7));
        QCOMPARE(Redova(conn, QStringLiteral("TRGKNJIGANAMALO")), 1L);
        program.ZatvoriVezu();
    }
};

QTEST_MAIN(tst_PrijenosUKnjige)
#include "tst_prijenosuknjige.moc"
