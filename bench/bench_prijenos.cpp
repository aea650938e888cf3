// The transfer of one goods receipt of 5,000 items in four tariffs into the tax records and the
// trade book, as a print offers it (the items read inside the transfer's transaction, the
// recapitulation, the booking and the mark in one transaction), beside the same booking written
// by hand as INSERT … SELECT and UPDATE in one transaction on a plain connection, on each engine
// of the run (OkolinaMjerenja.h). Prints the times and the ratio.
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "documents/lists/StrukturaDokumenata.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/procedures/PrijenosUKnjige.h"
#include "documents/procedures/StrukturaKnjiga.h"
#include "ObicnoCitanje.h"
#include "OkolinaMjerenja.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "StrukturaBaze.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int Stavki = Mjerenje::Veličina(5000);

void Napuni(QSqlDatabase db)
{
    QSqlQuery q(db);
    Izvrši(q, QStringLiteral("BEGIN"));
    Izvrši(q, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (1, 'Prodavaonica', 'D')"));
    Izvrši(q, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1) VALUES (500, 'Dobavljač')"));
    for (const char *t : {"('1', 25)", "('2', 13)", "('3', 5)", "('4', 0)"})
        Izvrši(q, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ") + QString::fromLatin1(t));
    Izvrši(q, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem, "
                             "OznakaOtpr) VALUES (1, 2026, 1, 1, 500, '2026-03-15', 'R-1')"));
    q.prepare(QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, Naziv, JedMjere, Količina, "
                             "JedCijena, VeleProdCj, TBroj) VALUES (1, 2026, 1, 1, ?, 'kom', ?, 1, ?, ?)"));
    for (int i = 0; i < Stavki; ++i) {
        q.addBindValue(QStringLiteral("Artikl %1").arg(i));
        q.addBindValue(1 + i % 7);
        q.addBindValue(1.25 + (i % 100) * 0.37);
        q.addBindValue(QString::number(i % 4 + 1));
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
    }
    Izvrši(q, QStringLiteral("COMMIT"));
}

// Back to not transferred, the books empty.
void Vrati(QSqlDatabase db)
{
    QSqlQuery q(db);
    Izvrši(q, QStringLiteral("UPDATE PPRIJEM SET Knjižen = FALSE"));
    Izvrši(q, QStringLiteral("DELETE FROM EVIDPOREZA"));
    Izvrši(q, QStringLiteral("DELETE FROM TRGKNJIGANAMALO"));
}

// The same booking by hand: the tariffs' sums straight from the items.
void RučniPrijenos(ObičnaVeza &veza)
{
    QSqlQuery q(veza.db());
    Izvrši(q, veza.Početak());
    Izvrši(q, QStringLiteral("UPDATE PPRIJEM SET Knjižen = TRUE WHERE BrojSklad = 1 AND BrojPoduzeca = 1 AND GodinaKnj = 2026 "
                             "AND BrojPrijem = 1 AND (Knjižen IS NULL OR Knjižen = FALSE)"));
    const QString sume = QStringLiteral(
        "SELECT RS.TBroj AS TBroj, ROUND(CAST(SUM(RS.Količina * RS.VeleProdCj / (1 + PP.STOPA / 100)) AS NUMERIC), 2) AS Osnovica, "
        "ROUND(CAST(SUM(PP.STOPA * RS.Količina * RS.VeleProdCj / (1 + PP.STOPA / 100) / 100) AS NUMERIC), 2) AS Porez FROM PPRIJEMS RS "
        "INNER JOIN POREZI PP ON RS.TBROJ = PP.TBROJ WHERE RS.BrojPoduzeca = 1 AND RS.GodinaKnj = 2026 AND RS.BrojSklad = 1 "
        "AND RS.BrojPrijem = 1 GROUP BY RS.TBroj");
    Izvrši(q, QStringLiteral("INSERT INTO EVIDPOREZA (BrojPoduzeca, BrojProd, Datum, Opis, TBroj, Promet, Osnovica, IznosPoreza, "
                             "Uplaćeno) SELECT 1, 1, '2026-03-15', 'Prijemnica 1-1/2026', TBroj, Osnovica + Porez, Osnovica, Porez, 0 "
                             "FROM (") + sume + QStringLiteral(") S"));
    Izvrši(q, QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž, OpisKnjiženja, "
                             "NabVrijBezPP, PorezNaPromet, PorezNaUsl, ProdVrijSaPor) SELECT 1, 1, (SELECT COALESCE(MAX(RedniBroj), 0) "
                             "+ 1 FROM TRGKNJIGANAMALO WHERE BrojPoduzeca = 1 AND BrojProd = 1), '2026-03-15', 'Prijemnica 1-1/2026', "
                             "SUM(Osnovica), SUM(Porez), 0, 0 FROM (") + sume + QStringLiteral(") S"));
    Izvrši(q, QStringLiteral("COMMIT"));
}

// The program's transfer of the receipt, its items read as the transfer reads them: on its own
// connection, once it holds the header.
bool Prenesi()
{
    ProcMal::DokumentZaKnjige d;
    d.tip = TipDokumenta::Prijemnica;
    d.skladište = 1;
    d.broj = 1;
    d.godina = 2026;
    d.datum = QDate(2026, 3, 15);
    d.otpremnica = QStringLiteral("R-1");
    d.dobavljač = QStringLiteral("500 Dobavljač");
    const auto pročitaj = [](cRadSaBazom &baza, Poruke::Poruka &neuspjeh) -> std::optional<ProcMal::Rekapitulacija> {
        Recordset rs;
        if (!baza.OtvoriRecordset(QString(), QStringLiteral("SELECT RS.TBroj, PP.STOPA AS STOPAPP, RS.Količina, RS.VeleProdCj "
                                                            "FROM PPRIJEMS RS INNER JOIN POREZI PP ON RS.TBroj = PP.TBROJ "
                                                            "WHERE RS.BrojPoduzeca = 1 AND RS.GodinaKnj = 2026 AND RS.BrojSklad = 1 "
                                                            "AND RS.BrojPrijem = 1"),
                                  rs)) {
            neuspjeh.tekst = baza.OpisGreške();
            return std::nullopt;
        }
        return ProcMal::RekapitulacijaPoreza(rs, QStringLiteral("VeleProdCj"), &baza, &neuspjeh);
    };
    return ProcMal::PrebaciUEvidPorezaITrgKnjigu(d, pročitaj) == ProcMal::IshodPrijenosa::Prebačen;
}

void Mjeri(const PogonMjerenja &pogon)
{
    const BazaMjerenja baza = Mjerenje::NovaBaza(pogon, QStringLiteral("bench"), true);
    // Filling and resetting go straight to the server; the work by hand along the measured route.
    ObičnaVeza izravna(baza.connIzravno);
    const QSqlDatabase db = izravna.db();
    Napuni(db);
    ObičnaVeza ručna(baza.conn);
    DefVarijabli::ConString = baza.conn;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2026;

    // The best of five rounds, so a busy machine disturbs less.
    qint64 prijenos = -1, ručno = -1;
    const int krugova = Mjerenje::Krugova(5);
    for (int krug = 0; krug < krugova; ++krug) {
        Vrati(db);
        QElapsedTimer t;
        t.start();
        if (!Prenesi()) {
            std::fprintf(stderr, "the transfer did not book\n");
            std::exit(1);
        }
        const qint64 x = t.elapsed();
        Vrati(db);
        t.restart();
        RučniPrijenos(ručna);
        const qint64 y = t.elapsed();
        prijenos = prijenos < 0 ? x : qMin(prijenos, x);
        ručno = ručno < 0 ? y : qMin(ručno, y);
    }
    Mjerenje::Ispiši(QStringLiteral("transfer of a receipt of %1 items in 4 tariffs").arg(Stavki), pogon.naziv, prijenos, ručno, 2);
    Mjerenje::UkloniBazu(baza);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir mapa;
    Mjerenje::PrivremeneMape(mapa.path());
    QApplication app(argc, argv);
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    RegistrirajStrukturuKnjiga();
    Poruke::PostaviObrađivač([](const Poruke::Poruka &p) {
        if (p.gumbi != Poruke::Gumbi::DaNe)
            std::fprintf(stderr, "%s\n", qPrintable(p.tekst));
        return Poruke::Odgovor::Da;
    });
    for (const PogonMjerenja &pogon : Mjerenje::Pogoni())
        Mjeri(pogon);
    return 0;
}
