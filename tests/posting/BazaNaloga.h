#pragma once
// A firm ready for posting on a fresh database: the chart of accounts (analytic or not), two
// tariffs A (17 %) and B (10 %), the posting accounts, a booking description, and the program set
// to firm 1, book year 2024, 31 December 2024. Documents of each kind are added one by one.
#include "TestBaza.h"
#include "core/pokretanje/DefVarijabli.h"
#include "posting/ZahtjevNaloga.h"

#include "Novac.h"
#include "Recordset.h"
#include "Sat.h"

#include <QtTest>

namespace BazaNaloga {

inline QString Bit(bool da) { return da ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

inline const QStringList Konta = {"6600", "2200", "6690", "6510", "6520", "7600", "2410", "1400", "2400", "2401"};

inline void Pripremi(const QString &conn, bool analitička = false)
{
    using TestBaza::Izvrši;
    for (const QString &k : Konta)
        Izvrši(conn, QStringLiteral("INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, NAZIVKONTA, ANALIT) VALUES (1, 2024, ?, ?, ?)"),
               {k, QStringLiteral("Konto ") + k, analitička ? QStringLiteral("D") : QStringLiteral("N")});
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, NAZIV, STOPA, KONTO) VALUES ('A', 'PDV', 17, '2400')"));
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, NAZIV, STOPA, KONTO) VALUES ('B', 'PDV niži', 10, '2401')"));
    Izvrši(conn, QStringLiteral("INSERT INTO PMALCONF (BrojPoduzeca, cRobaUMaloprodaji, cDobavljači, cMaloprodajnaMarža, "
                                "cZavisniTr1, cZavisniTr2, cPrihodiMaloprodaje, cPorezNaUsluge, cUlazniPorez) "
                                "VALUES (1, '6600', '2200', '6690', '6510', '6520', '7600', '2410', '1400')"));
    Izvrši(conn, QStringLiteral("INSERT INTO OPISKPR (SifraOKPR, Opis) VALUES (3, 'Prijenos maloprodaje')"));
    DefVarijabli::ConString = conn;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2024;
    DefVarijabli::ImeOperatera = QStringLiteral("Administrator1");
    Sat::Postavi(QDateTime(QDate(2024, 12, 31), QTime(10, 0)));
}

struct Prijemnica {
    int skladište = 5, broj = 31, dobavljač = 208;
    QString otpremnica = QStringLiteral("1-0457");
    QDate datum{2024, 3, 12};
    double nabavna = 120, ulazniPorez = 20.40, zavisni1 = 6, zavisni2 = 1.50, iznos = 199.70;
    bool prebačeno = false;
};

// The receipt of the worked example, or another one; items: quantity, retail price, tariff.
inline void DodajPrijemnicu(const QString &conn, const Prijemnica &p,
                            const QList<std::tuple<double, double, QString>> &stavke = {{10, 17.55, "A"}, {2, 12.10, "B"}})
{
    TestBaza::Izvrši(conn,
                     QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, DatPrijem, SifDobavlj, "
                                    "OznakaOtpr, UkNabVrij, UlazniPorez, UkZavisni1, UkZavisni2, IznosPrij, Prebačeno) "
                                    "VALUES (1, 2024, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1)")
                         .arg(Bit(p.prebačeno)),
                     {p.skladište, p.broj, p.datum, p.dobavljač, p.otpremnica, p.nabavna, p.ulazniPorez, p.zavisni1,
                      p.zavisni2, p.iznos});
    for (const auto &[količina, cijena, tarifa] : stavke)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Količina, "
                                        "VeleProdCj, TBroj) VALUES (1, ?, 2024, ?, ?, ?, ?)"),
                         {p.broj, p.skladište, količina, cijena, tarifa});
}

// Receipts od … do of shop 5 at once, each the worked example with its two items.
inline void DodajPrijemnice(const QString &conn, int od, int doBroja)
{
    const QString brojevi = QStringLiteral("WITH RECURSIVE B(N) AS (SELECT %1 UNION ALL SELECT N + 1 FROM B WHERE N < %2) ")
                                .arg(od)
                                .arg(doBroja);
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, DatPrijem, "
                                          "SifDobavlj, OznakaOtpr, UkNabVrij, UlazniPorez, UkZavisni1, UkZavisni2, IznosPrij, "
                                          "Prebačeno) ")
                               + brojevi
                               + QStringLiteral("SELECT 1, 2024, 5, N, ?, 208, '1-0457', 120, 20.40, 6, 1.50, 199.70, FALSE FROM B"),
                     {QDate(2024, 3, 12)});
    for (const QString &stavka : {QStringLiteral("10, 17.55, 'A'"), QStringLiteral("2, 12.10, 'B'")})
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Količina, "
                                              "VeleProdCj, TBroj) ")
                                   + brojevi + QStringLiteral("SELECT 1, N, 2024, 5, %1 FROM B").arg(stavka));
}

// Items of the other kinds: quantity, unit amount (a price change's new and old price), tariff.
using Stavke = QList<std::tuple<double, double, QString>>;

struct Nivelacija {
    int skladište = 12, broj = 7;
    QDate datum{2024, 3, 15};
    double iznos = 22.60;
    bool prebačeno = false;
};

// Items: quantity, old price, new price, tariff.
inline void DodajNivelaciju(const QString &conn, const Nivelacija &n,
                            const QList<std::tuple<double, double, double, QString>> &stavke)
{
    TestBaza::Izvrši(conn,
                     QStringLiteral("INSERT INTO PNIVELAC (BrojPoduzeca, GodinaKnj, BrojSklad, RbNivelac, DatumNivel, IznosNivel, "
                                    "Prebačeno) VALUES (1, 2024, ?, ?, ?, ?, %1)")
                         .arg(Bit(n.prebačeno)),
                     {n.skladište, n.broj, n.datum, n.iznos});
    for (const auto &[količina, stara, nova, tarifa] : stavke)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO PNIVESTA (BrojPoduzeca, RbNivelac, GodinaKnj, BrojSklad, Količina, "
                                        "StaraCijena, NovaCijena, TBroj) VALUES (1, ?, 2024, ?, ?, ?, ?, ?)"),
                         {n.broj, n.skladište, količina, stara, nova, tarifa});
}

struct Primopredajnica {
    int daje = 101, prima = 205, broj = 7;
    QDate datum{2024, 3, 15};
    double iznos = 1170;
    bool prebačeno = false;
};

inline void DodajPrimopredajnicu(const QString &conn, const Primopredajnica &p, const Stavke &stavke)
{
    TestBaza::Izvrši(conn,
                     QStringLiteral("INSERT INTO PPRIMOP (BrojPoduzeca, GodinaKnj, SifSklad1, BrojPrimop, SifSklad2, DatumPrimo, "
                                    "IznosPrimo, Prebačeno) VALUES (1, 2024, ?, ?, ?, ?, ?, %1)")
                         .arg(Bit(p.prebačeno)),
                     {p.daje, p.broj, p.prima, p.datum, p.iznos});
    for (const auto &[količina, cijena, tarifa] : stavke)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO PPRIMOPS (BrojPoduzeca, BrojPrimop, GodinaKnj, BrojSklad, Količina, "
                                        "JedCijena, TBroj) VALUES (1, ?, 2024, ?, ?, ?, ?)"),
                         {p.broj, p.daje, količina, cijena, tarifa});
}

struct PovratKupca {
    int skladište = 4, broj = 9, kupac = 77;
    QDate datum{2024, 3, 20};
    double iznos = 48.30;
    int godina = 2024;
    bool prebačeno = false;
};

inline void DodajPovratKupca(const QString &conn, const PovratKupca &p)
{
    TestBaza::Izvrši(conn,
                     QStringLiteral("INSERT INTO PPOVROBE (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovrat, ŠifraKom, DatumPovrata, "
                                    "IznosPovrata, Prebačeno) VALUES (1, ?, ?, ?, ?, ?, ?, %1)")
                         .arg(Bit(p.prebačeno)),
                     {p.godina, p.skladište, p.broj, p.kupac, p.datum, p.iznos});
}

struct PovratDobavljaču {
    int skladište = 3, broj = 17, dobavljač = 1205;
    QDate datum{2024, 3, 15};
    double vrijednost = 180.17, iznos = 115.90;
    bool prebačeno = false;
};

inline void DodajPovratDobavljaču(const QString &conn, const PovratDobavljaču &p, const Stavke &stavke)
{
    TestBaza::Izvrši(conn,
                     QStringLiteral("INSERT INTO PPOVDOB (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr, ŠifraKom, DatumPovr, "
                                    "UkVrijednost, IznosPovr, Prebačeno) VALUES (1, 2024, ?, ?, ?, ?, ?, ?, %1)")
                         .arg(Bit(p.prebačeno)),
                     {p.skladište, p.broj, p.dobavljač, p.datum, p.vrijednost, p.iznos});
    for (const auto &[količina, cijena, tarifa] : stavke)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO PPOVDOBS (BrojPoduzeca, BrojPovr, GodinaKnj, BrojSklad, Količina, "
                                        "JedCijena, TBroj) VALUES (1, ?, 2024, ?, ?, ?, ?)"),
                         {p.broj, p.skladište, količina, cijena, tarifa});
}

inline ZahtjevNaloga Zahtjev(qint32 brojNaloga = 7)
{
    ZahtjevNaloga z;
    z.brojNaloga = brojNaloga;
    z.šifraOpisa = 3;
    z.od = QDate(2024, 1, 1);
    z.doDatuma = QDate(2024, 12, 31);
    z.operater = DefVarijabli::ImeOperatera;
    return z;
}

// The order's lines in the order written, each as "SintKonto|BrojDokum|OpisDokum|ProtuSint|
// Duguje|Potrazuje|AnalKonto|ProtuAnal" with the amounts to 2 decimals; only one document
// reference's lines when one is given, only one order's when its number is.
inline QStringList Retci(const QString &conn, const QString &brojDokum = {}, int brojNaloga = 0)
{
    QStringList uvjeti;
    QVariantList vrijednosti;
    if (!brojDokum.isNull()) {
        uvjeti << QStringLiteral("BrojDokum = ?");
        vrijednosti << brojDokum;
    }
    if (brojNaloga != 0) {
        uvjeti << QStringLiteral("BrojNaloga = ?");
        vrijednosti << brojNaloga;
    }
    Recordset rs;
    DefVarijabli::oRadSaBazom().OtvoriRecordset(
        conn,
        QStringLiteral("SELECT SintKonto, BrojDokum, OpisDokum, ProtuSint, Duguje, Potrazuje, AnalKonto, ProtuAnal FROM NALOZIST")
            + (uvjeti.isEmpty() ? QString() : QStringLiteral(" WHERE ") + uvjeti.join(QStringLiteral(" AND ")))
            + QStringLiteral(" ORDER BY RedniBroj"),
        rs, -1, 0, vrijednosti);
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r << QStringList{rs.Polje(0).toString(), rs.Polje(1).toString(), rs.Polje(2).toString(), rs.Polje(3).toString(),
                         Novac::Iz(rs.Polje(4)).UTekst(2), Novac::Iz(rs.Polje(5)).UTekst(2), rs.Polje(6).toString(),
                         rs.Polje(7).toString()}
                 .join(QLatin1Char('|'));
    return r;
}

// Every row of the tables a run writes, as text, to compare before and after.
inline QString Stanje(const QString &conn)
{
    QString s;
    for (const QString &sql : {QStringLiteral("SELECT BrojNaloga, DatumKnjiz, OpisNaloga FROM NALOZI ORDER BY BrojNaloga"),
                               QStringLiteral("SELECT RedniBroj, BrojNaloga, SintKonto, Duguje, Potrazuje FROM NALOZIST ORDER BY RedniBroj"),
                               QStringLiteral("SELECT BrojSklad, BrojPrijem, Prebačeno FROM PPRIJEM ORDER BY BrojSklad, BrojPrijem"),
                               QStringLiteral("SELECT BrojSklad, RbNivelac, Prebačeno FROM PNIVELAC ORDER BY BrojSklad, RbNivelac"),
                               QStringLiteral("SELECT SifSklad1, BrojPrimop, Prebačeno FROM PPRIMOP ORDER BY SifSklad1, BrojPrimop"),
                               QStringLiteral("SELECT BrojSklad, BrojPovrat, Prebačeno FROM PPOVROBE ORDER BY BrojSklad, BrojPovrat"),
                               QStringLiteral("SELECT BrojSklad, BrojPovr, Prebačeno FROM PPOVDOB ORDER BY BrojSklad, BrojPovr")}) {
        Recordset rs;
        if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(conn, sql, rs))
            return QStringLiteral("nečitljivo");
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            for (int i = 0; i < rs.BrojPolja(); ++i)
                s += rs.Polje(i).toString() + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
        s += QStringLiteral("--\n");
    }
    return s;
}

} // namespace BazaNaloga
