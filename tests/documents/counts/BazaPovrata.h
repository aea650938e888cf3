#pragma once
// A return's surroundings for the editor tests: the receipt fixture's shops, supplier and
// tariffs plus shop 12 and customer 7, book year 2024 on 15 March 2024, and the items window
// replaced by a record of what it was opened with.
#include "../incoming/BazaPrijema.h"
#include "documents/lists/clsMal.h"
#include "documents/lists/frmMalDokumenti.h"

#include <QPointer>

namespace BazaPovrata {

inline QStringList g_stavke; // "number/shop/kind/customer" of each items window opened

inline void PripremiPovrate(const QString &conn)
{
    BazaPrijema::Pripremi(conn);
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, BrojDecCijena, BrojDecKoličina) "
                                          "VALUES (12, 'Dućan Dvanaest', 'D', 2, 3), (7, 'Kupac Ivić', 'N', 2, 3)"));
    g_stavke.clear();
    clsMalSt::ZamijeniOtvaranje([](const clsMalSt &s) {
        g_stavke << QStringLiteral("%1/%2/%3/%4").arg(s.BrojDokumenta()).arg(s.BrojSkladišta()).arg(s.TipDokumenta()).arg(s.ŠifraKupca());
    });
}

inline void Povrat(const QString &conn, int skladište, int broj, bool knjižen = false)
{
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPOVROBE (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovrat, ŠifraKom, DatumPovrata, "
                                          "Opis, Otpremnica, Primjedba, Knjižen) VALUES (1, 2024, ?, ?, 7, ?, 'Reklamacija', 'R-5', "
                                          "'Vraćeno', %1)")
                               .arg(knjižen ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
                     {skladište, broj, QDate(2024, 2, 1)});
}

inline void StavkaPovrata(const QString &conn, int skladište, int broj, const QString &naziv, bool proknjižena = false)
{
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPOVRROBS (BrojPoduzeca, BrojPovrat, GodinaKnj, BrojSklad, Naziv, JedMjere, "
                                          "Količina, JedCijena, TBroj, Proknjizen) VALUES (1, ?, 2024, ?, ?, 'kom', 3, 4.5, '10', %1)")
                               .arg(proknjižena ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
                     {broj, skladište, naziv});
}

// The list's recordset of one header (an empty one for a number no return has).
inline std::shared_ptr<Recordset> ZaglavljePovrata(int skladište, int broj)
{
    return BazaPrijema::Otvori(QStringLiteral("SELECT * FROM PPOVROBE WHERE GODINAKNJ = ? AND BROJPODUZECA = ? AND BROJPOVRAT = ? "
                                              "AND BROJSKLAD = ?"),
                               {DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća, broj, skladište});
}

// The kind's list of book year 2024, as the main menu opens it (nullptr when it refused).
inline QPointer<frmMalDokumenti> Lista(const QString &conn, int tip)
{
    clsMal mal;
    mal.PostaviConString(conn);
    mal.PostaviGodinaKnj(2024);
    mal.PostaviTipDokumenta(tip);
    return mal.Show(nullptr);
}

inline std::shared_ptr<Recordset> NovoZaglavlje() { return ZaglavljePovrata(99999999, 99999999); }

} // namespace BazaPovrata
