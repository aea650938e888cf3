#pragma once
// The one table of the retail document kinds. Everything that differs between the kinds lives
// here: tables and their key columns, captions and settings keys, the main menu's item, the
// rights class, help topics, the list and items queries with their columns, the totals, print
// layouts and the booking word. Lists, the items window, numbering, filter, printing, the
// transfer, the posting and the deletion of a year or a shop read it; no other file switches
// on the kind. Each kind is filled in its own file under vrste/ (one function a kind).
//
//   const VrstaDokumenta *v = VrstaDokumentaZaTip(TipDokumenta::Prijemnica);
//   QString sql = "SELECT MAX(" + v->stupacBroja + ") FROM " + v->tablicaZaglavlja + " WHERE …";
#include "ModelRecordseta.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class PravaDokumenta;

// Hidden from moc, which stops at letters outside ASCII in names.
#ifndef Q_MOC_RUN
// The kind codes (TipDokumenta), the same in every window, class and procedure.
namespace TipDokumenta {
enum : int {
    Inventura = 1,
    Prijemnica = 2,
    Nivelacija = 4,
    Primopredajnica = 6,
    PovratKupca = 7,
    PovratDobavljaču = 8,
    VišakManjak = 13,
    Otpis = 14,
    Otpremnica = 15, // wholesale dispatch note: only read (numbering, copying items)
};
} // namespace TipDokumenta
#endif

// A column of a totals row: its caption and the sums it adds, each named by its field (the
// list) or its sum (the items window: SumaIznos, SumaIznos2, SumaIznos3, SumaIznos4, SumaPP);
// a name with a leading "-" is subtracted (the receipt's margin).
struct StupacUkupno {
    QString naslov;
    QStringList polja;
};

// One input of a kind's list filter, in the kind's order: which box of the filter dialog it
// reads, the label of the readable filter text, and for a text box its column (the others use
// the kind's number, shop, partner, year and date columns).
struct UvjetFiltera {
    enum class Ulaz { Broj, Skladiste, Partner, Godina, Datumi, Tekst };
    Ulaz ulaz = Ulaz::Broj;
    QString oznaka;
    QString stupac;
};

// An entry of the list's print menu beside the selected document's item (mnuispis(0)) and the
// book (mnuispis(2)): its place in the menu, its caption ("-" a separator) and what it does.
struct StavkaIspisaListe {
    enum class Radnja { Razdjelnik, Dokument, Rekapitulacija, ZaDobavljaca };
    int indeks = 0;
    QString naslov;
    Radnja radnja = Radnja::Razdjelnik;
    int izgled = 0; // Dokument: the layout of the print
};

// How the items window sums the items of a kind into the header.
enum class ZbrajanjeStavki {
    Vrijednost,       // quantity × retail price, tax contained in it
    Prijemnica,       // purchase value, dependent costs, retail value, tax on the base
    Nivelacija,       // quantity × (new − old price)
    PovratDobavljacu, // retail value and value at the supplier's price
    VisakManjak,      // (counted − book quantity) × price
};

// One layout of a document's print: its report template, the SELECT … FROM … of the header
// joined with its shop, partner, items and tariffs (the header's alias is the kind's
// aliasIspisa, the items' "RS"), the report objects the print hides and whether the total's
// label reads "UKUPNO:".
struct IzgledIspisa {
    QString predložak;
    QString izvor;
    QStringList skriveni;
    bool ukupno = false;
};

// How the transfer books a kind's amounts into the tax records and the trade book.
enum class KnjiženjeVrste {
    KakoJest,    // base and tax as they come
    Negativno,   // negated in both books
    PovratKupca, // no tax records; the trade book's sale value negated
    Primopredaja // the giving shop negated, the receiving shop as they come
};

struct VrstaDokumenta {
    int tip = 0;
    int mjestoUIzborniku = -1;   // the item's place in the main menu's "Dokumenti" (mnuDok(n))
    QString naslovIzbornika;     // that item's caption
    QString naslovListe;         // list window caption, also its settings key
    QString naslovStavki;        // items window caption, also its settings key
    // The words that end the header editor's captions when the list names this kind to an
    // editor that has none of its own for it: the hand-over's, and the stocktake's and the
    // write-off's in the surplus-shortage dialog that filters them; empty: the editor's own.
    QString riječiNaslova;
    // The words that end the captions of the kind's own editors where they are the shared
    // one-shop header and retail-price item (" inventure"); empty for the other kinds.
    QString riječiUređivača;

    // Tables and columns, spelled as the tables define them.
    QString tablicaZaglavlja;    // "PPRIJEM"
    QString tablicaStavki;       // "PPRIJEMS"
    QString stupacBroja;         // number column, the same in both tables ("BrojPrijem")
    QString stupacSkladišta;     // shop column of the header ("BrojSklad"; hand-over "SifSklad1")
    QString stupacDatuma;        // date column of the header
    QString stupacPartnera;      // supplier, customer or receiving shop; "" when none
    // Header value columns the items window writes, in the order of its sums SumaIznos,
    // SumaIznos2, SumaIznos3, SumaIznos4 (IznosPP, from SumaPP, aside).
    QStringList stupciVrijednosti;
    ZbrajanjeStavki zbrajanje = ZbrajanjeStavki::Vrijednost;

    // The kind whose header editor serves as this kind's filter dialog (stocktakes and
    // write-offs filter in the surplus-shortage editor).
    int tipFiltera = 0;
    // The inputs of the list filter, in order (the header editor in filter mode fills them).
    QList<UvjetFiltera> uvjetiFiltera;

    // The kind's rights class (a new object for each reading) and the PRAVA.PROGRAM its rows
    // carry, taken from the class; both filled by Vrste::Prava<…>.
    std::unique_ptr<PravaDokumenta> (*prava)() = nullptr;
    QString programPrava;
    int pomoćListe = 0;          // help topics
    int pomoćStavki = 0;

    // The book's print template and the booking word of the transfer.
    QString predložakKnjige;     // "CRMalPrijemKnjigaŠiroka"
    QString riječKnjiženja;      // "Prijemnica"
    // The list's print menu: the selected document's item, the noun after "Is&pis knjige " and
    // the kind's further items (mnuispis(1) is a separator unless one of them takes its place).
    QString ispisSelektiranog;
    QString imenicaKnjige;
    QList<StavkaIspisaListe> ispisiListe;
    // The document-number dialog's caption after "Upis broja " (with its leading blank).
    QString riječUpisaBroja;     // " prijemnice"

    // The header list: the SELECT … FROM part, the alias of the header table ("P", "N") that
    // the conditions use, the ORDER BY part, the shown columns (the first three are always the
    // number, the shop and the year) and the totals row.
    QString izvorListe;
    QString aliasListe;
    QString redoslijedListe;
    QList<ModelRecordseta::Stupac> stupciListe;
    QList<StupacUkupno> ukupnoListe;

    // The items window: the SELECT … FROM part, the alias of the item table, the shown columns
    // (RedniBroj among them, hidden), the totals row's captions and the caption of its "Stavke
    // iz" entry for another document of the same kind.
    QString izvorStavki;
    QString aliasStavki;
    QList<ModelRecordseta::Stupac> stupciStavki;
    QList<StupacUkupno> ukupnoStavki;
    QString stavkeIzDrugog;
    // Receipts: the items window also copies items from a wholesale dispatch note.
    bool stavkeIzOtpremnice = false;
    // Hand-over, customer and supplier returns: the items window hands the partner (receiving
    // shop, customer, supplier) to the item editor.
    bool partnerZaStavke = false;

    // Printing one document and its transfer into the books.
    QString naslovIspisa;                  // head of the viewer's caption ("Ispis prijemnice br. ")
    QList<IzgledIspisa> izgledi;           // receipts: 0 POS, 1 its variant, 2 the full receipt
    QString aliasIspisa;                   // the header's alias in the print statements
    QString poljeDatumaIspisa;             // the header's date in the print rows
    QString poljeVrijednostiRekapitulacije; // the items' value whose tax the recapitulation takes
    QString poljePrimaIspisa;              // hand-over: the receiving shop
    QString poljeOtpremniceIspisa;         // receipt: the delivery-note mark of the book text
    QStringList poljaDobavljačaIspisa;     // receipt, return to supplier: the supplier in the book text
    KnjiženjeVrste knjiženje = KnjiženjeVrste::KakoJest;

    // The layout of a print: receipts by number (any other than 0 and 2 is 1), others their one;
    // nullptr for a kind without layouts.
    const IzgledIspisa *Izgled(int izgled) const;
};

// The eight kinds that are listed and edited, in the order of the main menu
// (1, 2, 4, 6, 7, 8, 13, 14).
const QList<VrstaDokumenta> &VrsteDokumenata();
// The kind of a code; nullptr for a code that is not one of the eight (15 included).
const VrstaDokumenta *VrstaDokumentaZaTip(int tip);
// The rights class of a kind by its code; nullptr for a code that is not one of the eight.
std::unique_ptr<PravaDokumenta> PravaDokumentaZaTip(int tip);
// The kind the main menu's "Dokumenti" item mnuDok(mjesto) opens; nullptr for the other items.
const VrstaDokumenta *VrstaDokumentaZaIzbornik(int mjesto);

// The dispatch notes of the wholesale side (kind 15), read only: their header table, number
// and shop columns.
struct VrstaOtpremnice {
    QString tablicaZaglavlja = QStringLiteral("MOTPREMMALOP");
    QString tablicaStavki = QStringLiteral("MOtpremMalopS");
    QString stupacBroja = QStringLiteral("BROJOTPREM");
    QString stupacSkladišta = QStringLiteral("BROJSKLAD");
    QString riječUpisaBroja = QStringLiteral(" otpr.za vl.maloprodaju");
};
const VrstaOtpremnice &Otpremnice();
