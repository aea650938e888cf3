/*
 * Builds the definitions of the books, the tax recapitulation and the plain text print. Column
 * helpers cover the layouts that several books share, and Knjiga wraps a book's own columns in the
 * number, shop, year and flag columns before storing them. The recapitulation and the text print
 * are filled in directly, as they have none of those columns. Money columns come from Iznos, which
 * marks them for summing; a column written out in braces is not summed.
 */
#include "reports/templates/PredlosciDokumenata.h"

namespace {

using O = OblikVrijednosti;

StupacIspisa Iznos(const QString &naslov, const QString &polje, double širina = 1.1)
{
    // Only the first four members are given by position; zbroj is set by name, so drugoPolje and
    // objekt keep their empty defaults and the column shows the bare field and cannot be hidden.
    StupacIspisa s{naslov, polje, O::Iznos, širina};
    s.zbroj = true;
    return s;
}

// A book: one line per listed header; its money columns summed at the end; "NazivFirme" and
// "Filter" set by the list.
DefinicijaPredloška Knjiga(const QString &ime, const QString &naslov, const QString &polja, QList<StupacIspisa> stupci)
{
    // The field set must contain Broj, Prod, God, Knjižen and Prebačeno, because their columns are
    // added below whatever the caller passes. Callers give only the columns in between. Formule
    // stays empty: no book column has the quantity or price form that would need its decimals.
    DefinicijaPredloška d;
    d.ime = ime;
    d.vrsta = VrstaPredloska::Knjiga;
    d.naslov = naslov;
    d.polja = PoljaIzOpisa(polja);
    d.tekstovi = QStringList{QStringLiteral("NazivFirme"), QStringLiteral("Filter")};
    // Every book begins with number, shop and year and ends with the two flags.
    stupci.prepend({QStringLiteral("God."), QStringLiteral("God"), O::Cijeli, 0.5});
    // Prepending runs backwards: God. went in first, then this one, then Broj, so the line reads
    // Broj, Prod., God.
    stupci.prepend({QStringLiteral("Prod."), QStringLiteral("Prod"), O::Cijeli, 0.5});
    stupci.prepend({QStringLiteral("Broj"), QStringLiteral("Broj"), O::Cijeli, 0.6});
    stupci.append({QStringLiteral("Knj."), QStringLiteral("Knjižen"), O::DaNe, 0.5});
    stupci.append({QStringLiteral("Preb."), QStringLiteral("Prebačeno"), O::DaNe, 0.5});
    d.stupci = std::move(stupci);
    return d;
}

QList<StupacIspisa> Porezi()
{
    // Both fields must be in the field set of each template that adds these columns. The
    // recapitulation has neither, and builds its tax column from PorezPP.
    return {Iznos(QStringLiteral("Porez PP"), QStringLiteral("IznosPP")), Iznos(QStringLiteral("Porez PU"), QStringLiteral("IznosPU"))};
}

// Shop name, date, description and amount: the plain books.
QList<StupacIspisa> Obična(const QString &datum, const QString &iznos)
{
    // Malopr and Opis are fixed names, so a book whose shop field is called otherwise, such as
    // Maloprod in the receipts book, cannot use this. With the columns from Knjiga the line has
    // eleven columns.
    return QList<StupacIspisa>{{QStringLiteral("Prodavaonica"), QStringLiteral("Malopr"), O::Tekst, 1.8},
                               {QStringLiteral("Datum"), datum, O::Datum, 0.9},
                               {QStringLiteral("Opis"), QStringLiteral("Opis"), O::Tekst, 2.0},
                               Iznos(QStringLiteral("Iznos"), iznos)}
        + Porezi();
}

// The returns' books: shop, partner's code and name, date, amount and taxes.
QList<StupacIspisa> SPartnerom(const QString &oznaka, const QString &partner, const QString &naziv, const QString &datum,
                               const QString &iznos)
{
    // The argument naziv serves as heading and field name at once, so it has to be spelled exactly
    // as in the field set, blank included: "Naziv kupca". The partner column has the whole-number
    // form and expects the number, not the name.
    return QList<StupacIspisa>{{QStringLiteral("Prodavaonica"), QStringLiteral("Malopr"), O::Tekst, 1.4},
                               {oznaka, partner, O::Cijeli, 0.5},
                               {naziv, naziv, O::Tekst, 1.4},
                               {QStringLiteral("Datum"), datum, O::Datum, 0.9},
                               Iznos(QStringLiteral("Iznos"), iznos)}
        + Porezi();
}

} // namespace

QList<DefinicijaPredloška> PredlošciKnjiga()
{
    // The placeholder is the width of Opis: arg(20) yields "Opis T20" and arg(60) "Opis T60".
    // Since arg returns a new string, the pattern can be used for three books.
    const QString obična = QStringLiteral("Broj L, Prod L, God S, Malopr T25, Datum D, Opis T%1, Iznos C, IznosPP C, IznosPU C, "
                                          "Knjižen B, Prebačeno B");
    QList<DefinicijaPredloška> l;
    l << Knjiga(QStringLiteral("CRMalInventuraKnjigaŠiroka"), QStringLiteral("Knjiga inventura"), obična.arg(20),
                Obična(QStringLiteral("Datum"), QStringLiteral("Iznos")));
    // The shop field is Maloprod here, and the supplier comes as the number Dob and the name
    // Dobavljač. OpisRobe and Primjedba are in the field set without a column; they must stay
    // there, since the set has to match the recordset. Seven of the columns are summed.
    l << Knjiga(QStringLiteral("CRMalPrijemKnjigaŠiroka"), QStringLiteral("Knjiga prijemnica-kalkulacija"),
                QStringLiteral("Broj L, Prod L, God S, Dob L, Maloprod T25, Dobavljač T25, DatPrijem D, OznakaOtpr T20, "
                               "OpisRobe T30, Primjedba T20, UkNabVrij C, UkZavisni1 C, UkZavisni2 C, IznosPrij C, IznosPP C, "
                               "IznosPU C, UlazniPorez C, Knjižen B, Prebačeno B"),
                QList<StupacIspisa>{{QStringLiteral("Prodavaonica"), QStringLiteral("Maloprod"), O::Tekst, 1.4},
                                    {QStringLiteral("Dob."), QStringLiteral("Dob"), O::Cijeli, 0.5},
                                    {QStringLiteral("Dobavljač"), QStringLiteral("Dobavljač"), O::Tekst, 1.4},
                                    {QStringLiteral("Datum"), QStringLiteral("DatPrijem"), O::Datum, 0.9},
                                    {QStringLiteral("Otpremnica"), QStringLiteral("OznakaOtpr"), O::Tekst, 1.0},
                                    Iznos(QStringLiteral("Nabavna"), QStringLiteral("UkNabVrij")),
                                    Iznos(QStringLiteral("Zav. tr. 1"), QStringLiteral("UkZavisni1"), 0.9),
                                    Iznos(QStringLiteral("Zav. tr. 2"), QStringLiteral("UkZavisni2"), 0.9),
                                    Iznos(QStringLiteral("Iznos"), QStringLiteral("IznosPrij"))}
                    + Porezi() + QList<StupacIspisa>{Iznos(QStringLiteral("Ulazni porez"), QStringLiteral("UlazniPorez"))});
    // Has the plain layout, but its date and amount fields carry other names than the shared
    // pattern, so the field set is written out.
    l << Knjiga(QStringLiteral("CRMalNivelKnjigaŠiroka"), QStringLiteral("Knjiga nivelacija"),
                QStringLiteral("Broj L, Prod L, God S, Malopr T25, DatumNivel D, Opis T15, IznosNivel C, IznosPP C, IznosPU C, "
                               "Knjižen B, Prebačeno B"),
                Obična(QStringLiteral("DatumNivel"), QStringLiteral("IznosNivel")));
    // Malopr is headed Predaje because it is the giving shop; ProdPrima and MaloprPrima are the
    // number and name of the receiving one.
    l << Knjiga(QStringLiteral("CRMalPrimopKnjigaŠiroka"), QStringLiteral("Knjiga primopredajnica"),
                QStringLiteral("Broj L, Prod L, God S, Malopr T25, ProdPrima L, MaloprPrima T25, DatumPrimo D, Opis T20, "
                               "IznosPrimo C, IznosPP C, IznosPU C, Knjižen B, Prebačeno B"),
                QList<StupacIspisa>{{QStringLiteral("Predaje"), QStringLiteral("Malopr"), O::Tekst, 1.5},
                                    {QStringLiteral("Prima"), QStringLiteral("ProdPrima"), O::Cijeli, 0.5},
                                    {QStringLiteral("Prodavaonica prima"), QStringLiteral("MaloprPrima"), O::Tekst, 1.5},
                                    {QStringLiteral("Datum"), QStringLiteral("DatumPrimo"), O::Datum, 0.9},
                                    {QStringLiteral("Opis"), QStringLiteral("Opis"), O::Tekst, 1.5},
                                    Iznos(QStringLiteral("Iznos"), QStringLiteral("IznosPrimo"))}
                    + Porezi());
    // Kupac is a 32-bit number in this set and "Naziv kupca" the name, unlike the customer return
    // document, where Kupac is the name. Primjedba has no column.
    l << Knjiga(QStringLiteral("CRMalPovratKupcaKnjigaŠiroka"), QStringLiteral("Knjiga povrata robe kupcu"),
                QStringLiteral("Broj L, Prod L, God S, Kupac L, Malopr T25, Naziv kupca T25, DatumPovrata D, IznosPovrata C, "
                               "IznosPP C, IznosPU C, Opis T20, Otpremnica T20, Primjedba T30, Knjižen B, Prebačeno B"),
                SPartnerom(QStringLiteral("Kupac"), QStringLiteral("Kupac"), QStringLiteral("Naziv kupca"),
                           QStringLiteral("DatumPovrata"), QStringLiteral("IznosPovrata"))
                    + QList<StupacIspisa>{{QStringLiteral("Opis"), QStringLiteral("Opis"), O::Tekst, 1.2},
                                          {QStringLiteral("Otpremnica"), QStringLiteral("Otpremnica"), O::Tekst, 1.0}});
    // Dobavljač is a number here, while the receipts book above has it as text, so columns cannot
    // be copied between the two without changing their form. UkVrijednost is summed as well and
    // follows the taxes.
    l << Knjiga(QStringLiteral("CRMalPovratDobavljačuKnjigaŠiroka"), QStringLiteral("Knjiga povrata robe dobavljaču"),
                QStringLiteral("Broj L, Prod L, God S, Dobavljač L, Malopr T25, Naziv dobavljača T25, DatumPovr D, IznosPovr C, "
                               "IznosPP C, IznosPU C, UkVrijednost C, Opis T60, AdresaOtpr T25, Knjižen B, Prebačeno B"),
                SPartnerom(QStringLiteral("Dob."), QStringLiteral("Dobavljač"), QStringLiteral("Naziv dobavljača"),
                           QStringLiteral("DatumPovr"), QStringLiteral("IznosPovr"))
                    + QList<StupacIspisa>{Iznos(QStringLiteral("Vrijednost"), QStringLiteral("UkVrijednost")),
                                          {QStringLiteral("Opis"), QStringLiteral("Opis"), O::Tekst, 1.4}});
    l << Knjiga(QStringLiteral("CRMalVišakKnjigaŠiroka"), QStringLiteral("Knjiga viška-manjka-popisa"), obična.arg(20),
                Obična(QStringLiteral("Datum"), QStringLiteral("Iznos")));
    l << Knjiga(QStringLiteral("CRMalOtpisKnjigaŠiroka"), QStringLiteral("Knjiga otpisa-kala-rastura-loma"), obična.arg(60),
                Obična(QStringLiteral("Datum"), QStringLiteral("Iznos")));

    // The flag rekapitulacija stays false: it stands for the tax block under a document, while
    // this report is chosen by its vrsta.
    DefinicijaPredloška rek;
    rek.ime = QStringLiteral("CRMalRekZadužIPoreza");
    rek.vrsta = VrstaPredloska::Rekapitulacija;
    rek.naslov = QStringLiteral("Rekapitulacija zaduženja i poreza po tarifama");
    // PorezPP is a double among money fields, yet its column has the amount form, so it is shown
    // with 2 decimals and summed like the rest. The tariff field is spelled TBroj here, not Tbroj
    // as in the documents.
    rek.polja = PoljaIzOpisa(QStringLiteral("BrojProd L, Maloprodaja T25, TBroj T4, StopaPP F, FaktVrijednost C, "
                                            "VrijednostRabata C, IznosZT1 C, IznosZT2 C, IznosMarže C, PorezPP F, MPVrijednost C"));
    rek.tekstovi = QStringList{QStringLiteral("NazivFirme"), QStringLiteral("Filter")};
    // One column for each of the eleven fields, in field order. Stopa is written in braces rather
    // than through Iznos, which keeps the rates out of the sums.
    rek.stupci = {{QStringLiteral("Prod."), QStringLiteral("BrojProd"), O::Cijeli, 0.5},
                  {QStringLiteral("Prodavaonica"), QStringLiteral("Maloprodaja"), O::Tekst, 1.8},
                  {QStringLiteral("Tarifa"), QStringLiteral("TBroj"), O::Tekst, 0.6},
                  {QStringLiteral("Stopa"), QStringLiteral("StopaPP"), O::Stopa, 0.6},
                  Iznos(QStringLiteral("Fakt. vrijednost"), QStringLiteral("FaktVrijednost")),
                  Iznos(QStringLiteral("Rabat"), QStringLiteral("VrijednostRabata")),
                  Iznos(QStringLiteral("Zav. tr. 1"), QStringLiteral("IznosZT1")),
                  Iznos(QStringLiteral("Zav. tr. 2"), QStringLiteral("IznosZT2")),
                  Iznos(QStringLiteral("Marža"), QStringLiteral("IznosMarže")),
                  Iznos(QStringLiteral("Porez"), QStringLiteral("PorezPP")),
                  Iznos(QStringLiteral("MP vrijednost"), QStringLiteral("MPVrijednost"))};
    l << rek;

    // Heading, columns, header lines and amounts are left empty; besides its three fields this
    // template only offers the text objects Naslov and Poruka.
    DefinicijaPredloška tekst;
    tekst.ime = QStringLiteral("CRIspisPrikTeksta");
    tekst.vrsta = VrstaPredloska::Tekst;
    tekst.polja = PoljaIzOpisa(QStringLiteral("NAZIV T25, ADRESA T25, TELEFON T20"));
    tekst.tekstovi = QStringList{QStringLiteral("Naslov"), QStringLiteral("Poruka")};
    l << tekst;
    return l;
}
