#pragma once
// A small retail firm for the recapitulation, transfer and print tests: shops 3 and 5, the
// supplier 20 with its place, three tariffs, and helpers that add a document of a kind with
// its items and read the books.
#include "TestBaza.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QDate>
#include <QVariantList>

namespace BazaKnjiga {

inline const QDate Datum{2024, 3, 15};

inline void Pripremi(const QString &conn)
{
    using TestBaza::Izvrši;
    Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Trgovina Orvedal' WHERE BROJPODUZECA = 1"));
    Izvrši(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('10000', 'Zagreb')"));
    for (const QVariantList &k : QList<QVariantList>{{3, "Dućan Centar", 3, 2}, {5, "Dućan Sjever", 2, 3}, {20, "Dobavljač d.o.o.", 2, 3}})
        Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, ImeKomit2, PTTBROJKOM, BrojDecCijena, "
                                    "BrojDecKoličina) VALUES (?, ?, 'Ilica 1', '10000', ?, ?)"),
               k);
    for (const QVariantList &t : QList<QVariantList>{{"1", 25.0}, {"2", 13.0}, {"3", 5.0}})
        Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, NAZIV, STOPA) VALUES (?, 'PDV', ?)"), t);
}

// A header of the kind (firm 1) with its date, partner (supplier, customer or receiving shop)
// and, for a receipt, its delivery-note mark.
inline void Zaglavlje(const QString &conn, int tip, int skladište, int broj, int godina = 2024, const QDate &datum = Datum,
                      int partner = 20)
{
    const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
    QString stupci = QStringLiteral("BrojPoduzeca, GodinaKnj, %1, %2, %3").arg(v.stupacSkladišta, v.stupacBroja, v.stupacDatuma);
    QVariantList vrijednosti{1, godina, skladište, broj, datum};
    if (!v.stupacPartnera.isEmpty()) {
        stupci += QStringLiteral(", ") + v.stupacPartnera;
        vrijednosti.append(tip == TipDokumenta::Primopredajnica && partner == 20 ? 5 : partner);
    }
    if (tip == TipDokumenta::Prijemnica) {
        stupci += QStringLiteral(", OznakaOtpr");
        vrijednosti.append(QStringLiteral(" OTP-1 "));
    }
    QStringList upitnici;
    for (qsizetype i = 0; i < vrijednosti.size(); ++i)
        upitnici.append(QStringLiteral("?"));
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(v.tablicaZaglavlja, stupci, upitnici.join(u',')),
                     vrijednosti);
}

// An item: name, quantity, the value the recapitulation takes (the retail price; a price
// change's new price over an old one of 0), tariff.
inline void Stavka(const QString &conn, int tip, int skladište, int broj, const QString &naziv, double količina,
                   double cijena, const QString &tarifa = QStringLiteral("1"), int godina = 2024)
{
    const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
    QString polje = QStringLiteral("JedCijena");
    if (tip == TipDokumenta::Prijemnica)
        polje = QStringLiteral("VeleProdCj");
    else if (tip == TipDokumenta::Nivelacija)
        polje = QStringLiteral("NovaCijena");
    // A count's quantity is the counted one minus the book's (0).
    const QString količinaStupac = tip == TipDokumenta::VišakManjak ? QStringLiteral("StvarnaKol") : QStringLiteral("Količina");
    TestBaza::Izvrši(conn,
                     QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, %2, Naziv, JedMjere, %3, %4, TBroj) "
                                    "VALUES (1, ?, ?, ?, ?, 'kom', ?, ?, ?)")
                         .arg(v.tablicaStavki, v.stupacBroja, količinaStupac, polje),
                     {godina, skladište, broj, naziv, količina, cijena, tarifa});
}

inline bool Knjižen(const QString &conn, int tip, int skladište, int broj, int godina = 2024)
{
    const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
    return TestBaza::Vrijednost(conn,
                                QStringLiteral("SELECT Knjižen FROM %1 WHERE BrojPoduzeca = 1 AND GodinaKnj = ? AND %2 = ? AND %3 = ?")
                                    .arg(v.tablicaZaglavlja, v.stupacSkladišta, v.stupacBroja),
                                {godina, skladište, broj})
        .toBool();
}

inline long Redova(const QString &conn, const QString &tablica)
{
    return TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM ") + tablica);
}

} // namespace BazaKnjiga
