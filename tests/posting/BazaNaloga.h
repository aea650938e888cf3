#pragma once
// A firm ready for posting on a fresh database: the chart of accounts (analytic or not), two
// tariffs A (17 %) and B (10 %), the posting accounts, a booking description, and the program set
// to firm 1, book year 2024, 31 December 2024. Receipts are added one by one.
#include "TestBaza.h"
#include "core/pokretanje/DefVarijabli.h"
#include "posting/ZahtjevNaloga.h"

#include "Sat.h"

#include <QtTest>

namespace BazaNaloga {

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
                         .arg(p.prebačeno ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
                     {p.skladište, p.broj, p.datum, p.dobavljač, p.otpremnica, p.nabavna, p.ulazniPorez, p.zavisni1,
                      p.zavisni2, p.iznos});
    for (const auto &[količina, cijena, tarifa] : stavke)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Količina, "
                                        "VeleProdCj, TBroj) VALUES (1, ?, 2024, ?, ?, ?, ?)"),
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

// Every row of the tables a run writes, as text, to compare before and after.
inline QString Stanje(const QString &conn)
{
    QString s;
    for (const QString &sql : {QStringLiteral("SELECT BrojNaloga, DatumKnjiz, OpisNaloga FROM NALOZI ORDER BY BrojNaloga"),
                               QStringLiteral("SELECT RedniBroj, BrojNaloga, SintKonto, Duguje, Potrazuje FROM NALOZIST ORDER BY RedniBroj"),
                               QStringLiteral("SELECT BrojSklad, BrojPrijem, Prebačeno FROM PPRIJEM ORDER BY BrojSklad, BrojPrijem")}) {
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
