/*
 * Builds the definitions of the document prints, from the inventory and receipts to the returns
 * and the write-off. Small helpers supply item columns, header lines and amounts; Dokument parses
 * the field description and joins the parts with the defaults documents share. Templates that
 * deviate are then changed on their own copy: the POS receipts gain objects that can be hidden,
 * the supplier's copy loses its tax block. Nothing here checks that a column, header line or
 * amount names a field of its template's field set, so the spellings must be kept equal by hand.
 */
#include "reports/templates/PredlosciDokumenata.h"

namespace {

using O = OblikVrijednosti;

// NazivFirme, then the eight texts of the tax recapitulation. Dokument pairs this list with
// rekapitulacija = true, so a template that turns the block off also has to replace the list, as
// the supplier's copy does.
const QStringList TekstoviDokumenta{
    QStringLiteral("NazivFirme"), QStringLiteral("TbrojPP"), QStringLiteral("StopaPP"), QStringLiteral("OsnovicaPP"),
    QStringLiteral("IznosPP"), QStringLiteral("TBrojPU"), QStringLiteral("StopaPU"), QStringLiteral("OsnovicaPU"),
    QStringLiteral("IznosPU")};
const QStringList Decimale{QStringLiteral("BrojDecKoličina"), QStringLiteral("BrojDecCijena")};

// Item columns: article, unit and tariff, the template's own middle columns, and the line value
// (quantity times the price field).
QList<StupacIspisa> StavkeSa(const QList<StupacIspisa> &sredina, const QString &cijena)
{
    // Later code relies on these positions: Naziv 0, JM 1, Tarifa 2, and the middle columns from 3
    // on. The supplier returns insert and remove columns by number, so a column added here would
    // shift them.
    return QList<StupacIspisa>{{QStringLiteral("Naziv"), QStringLiteral("Naziv"), O::Tekst, 3.0},
                               {QStringLiteral("JM"), QStringLiteral("JedMjere"), O::Tekst, 0.6},
                               {QStringLiteral("Tarifa"), QStringLiteral("Tbroj"), O::Tekst, 0.7}}
        + sredina + QList<StupacIspisa>{{QStringLiteral("Vrijednost"), QStringLiteral("Količina"), O::Iznos, 1.3, cijena}};
}

// The item columns most documents share: rate, quantity and price in the middle.
QList<StupacIspisa> Stavke()
{
    // Makes Stopa 3, Količina 4, Cijena 5 and Vrijednost 6. JedCijena is named twice, once as a
    // column and once as the factor of the line value: 4 pieces at 2.50 give 10.00.
    return StavkeSa({{QStringLiteral("Stopa"), QStringLiteral("STOPAPP"), O::Stopa, 0.7},
                     {QStringLiteral("Količina"), QStringLiteral("Količina"), O::Kolicina, 1.1},
                     {QStringLiteral("Cijena"), QStringLiteral("JedCijena"), O::Cijena, 1.1}},
                    QStringLiteral("JedCijena"));
}

// The receipts' item columns: article (the field differs), purchase price, discount, dependent
// costs, margin, tariff, retail price and the retail value.
QList<StupacIspisa> StupciPrijemnice(const QString &naziv, const QString &margina, bool drugiTroškovi)
{
    QList<StupacIspisa> l{{QStringLiteral("Naziv"), naziv, O::Tekst, 3.0},
                          {QStringLiteral("JM"), QStringLiteral("JedMjere"), O::Tekst, 0.5},
                          {QStringLiteral("Količina"), QStringLiteral("Količina"), O::Kolicina, 1.0},
                          {QStringLiteral("Nab. cijena"), QStringLiteral("JedCijena"), O::Cijena, 1.0},
                          {QStringLiteral("Rabat"), QStringLiteral("Rabat"), O::Cijena, 0.8},
                          {QStringLiteral("Zav. tr. 1"), QStringLiteral("ZavisTroškovi1"), O::Cijena, 0.8}};
    // CRMalPrijemnica asks for this column. The POS layouts pass false although ZavisTroškovi2 is
    // in their field set, so their lines go from the first costs straight to the margin.
    if (drugiTroškovi)
        l.append({QStringLiteral("Zav. tr. 2"), QStringLiteral("ZavisTroškovi2"), O::Cijena, 0.8});
    // The empty braces fill drugoPolje so that margina lands in objekt; without them the object
    // name would be taken as a second factor. An empty margina leaves the margin column impossible
    // to hide. The last column multiplies quantity by VeleProdCj, so 3 pieces at 12.00 show 36.00.
    l.append({{QStringLiteral("Marža"), QStringLiteral("VelMarža"), O::Cijena, 0.8, {}, margina},
              {QStringLiteral("Tarifa"), QStringLiteral("Tbroj"), O::Tekst, 0.6},
              {QStringLiteral("MPC"), QStringLiteral("VeleProdCj"), O::Cijena, 1.0},
              {QStringLiteral("MP vrijednost"), QStringLiteral("Količina"), O::Iznos, 1.2, QStringLiteral("VeleProdCj")}});
    return l;
}

// A receipt's purchase value and its first two dependent costs, printed once.
QList<OznakaPolja> NabavaPrijemnice()
{
    // Used by both receipt field sets, so these three fields must stay in each. The total of the
    // second costs is listed even where the lines have no column for them.
    return {{QStringLiteral("Nabavna vrijednost:"), QStringLiteral("UkNabVrij"), O::Iznos},
            {QStringLiteral("Zavisni troškovi 1:"), QStringLiteral("UkZavisni1"), O::Iznos},
            {QStringLiteral("Zavisni troškovi 2:"), QStringLiteral("UkZavisni2"), O::Iznos}};
}

// The amounts of a document's header with their tax parts, printed once.
QList<OznakaPolja> Iznosi(const QString &iznos)
{
    // Only the total's field varies (Iznos, IznosNivel, IznosPrimo); a template without IznosPP
    // and IznosPU cannot use this list. The total has to stay first, because the supplier return
    // inserts its second amount at index 1, right after it.
    return {{QStringLiteral("Ukupni iznos:"), iznos, O::Iznos},
            {QStringLiteral("Porez na promet:"), QStringLiteral("IznosPP"), O::Iznos},
            {QStringLiteral("Porez na usluge:"), QStringLiteral("IznosPU"), O::Iznos}};
}

DefinicijaPredloška Dokument(const QString &ime, const QString &naslov, const QString &polja,
                             QList<OznakaPolja> zaglavlje, QList<StupacIspisa> stupci, QList<OznakaPolja> iznosi)
{
    // Starts from the struct's defaults, so objekti is empty and adresaFirme false until the
    // caller sets them. The three lists arrive by value and are moved in, which leaves the
    // caller's own lists as they were.
    DefinicijaPredloška d;
    d.ime = ime;
    d.vrsta = VrstaPredloska::Dokument;
    d.naslov = naslov;
    d.polja = PoljaIzOpisa(polja);
    d.tekstovi = TekstoviDokumenta;
    d.formule = Decimale;
    d.zaglavlje = std::move(zaglavlje);
    d.stupci = std::move(stupci);
    d.iznosi = std::move(iznosi);
    d.rekapitulacija = true;
    return d;
}

OznakaPolja Skladište(const QString &polje = QStringLiteral("Skladište"))
{
    // The label is fixed and only the field varies: the supplier's copy passes Malopr, the name
    // its field set uses.
    return {QStringLiteral("Prodavaonica:"), polje};
}
OznakaPolja Datum(const QString &polje)
{
    return {QStringLiteral("Datum:"), polje, O::Datum};
}
OznakaPolja Opis(const QString &polje = QStringLiteral("Opis"))
{
    return {QStringLiteral("Opis:"), polje};
}

// A receipt's header block.
QList<OznakaPolja> ZaglavljePrijemnice()
{
    // Shared by both receipt field sets, so a field named here has to be in each. ImeKomit2 has no
    // label and belongs directly after Dobavljač; anywhere else nothing would tell what it refers
    // to.
    return {Skladište(), {QStringLiteral("Dobavljač:"), QStringLiteral("Dobavljač")}, {QString(), QStringLiteral("ImeKomit2")},
            Datum(QStringLiteral("DatPrijem")), {QStringLiteral("Otpremnica:"), QStringLiteral("OznakaOtpr")},
            {QStringLiteral("Opis robe:"), QStringLiteral("OpisRobe")}, {QStringLiteral("Primjedba:"), QStringLiteral("Primjedba")}};
}

// Each piece ends with a comma and a blank because the parser splits on exactly that pair. Without
// the blank after "Tečaj F," the two neighbours would become one money field named "Tečaj
// F,DevCijena", and the field set would no longer match its recordset.
const QString PoljaPrijemnicePOS = QStringLiteral(
    "Broj L, Sklad L, God S, Dob L, Skladište T50, Dobavljač T50, ImeKomit2 T76, DatPrijem D, OznakaOtpr T30, "
    "DatumRn D, OpisRobe T30, Primjedba T20, UkNabVrij C, UkZavisni1 C, UkZavisni2 C, UkZavisni3 C, UkZavisni4 C, "
    "IznosPrij C, IznosPP C, IznosPU C, Knjižen B, Prebačeno B, SifraMat T20, NazivMat T255, JedMjere T5, "
    "Količina C, JedCijena C, Rabat C, ZavisTroškovi1 C, ZavisTroškovi2 C, ZavisTroškovi3 C, ZavisTroškovi4 C, "
    "VelMarža C, VeleProdCj C, Proknjizen B, Storniran B, Polica1 T7, Polica2 T7, BrojDecKoličina S, "
    "BrojDecCijena S, Tbroj T4, STOPAPP F, TbrojUsl T4, STOPAPU F, PrebUKnjige B, Valuta T3, Tečaj F, "
    "DevCijena C, PorezNaPotr S, IznosPotr C, ZadNabCj C, BarCode T20, UlazniPorez C, EvidBroj T10");

// The two receipt layouts differ only in what the document print hides in each.
DefinicijaPredloška PrijemnicaPOS(const QString &ime)
{
    // Puts Šifra before the ten shared columns. Of the parts taken from the shared helpers only
    // the margin column carries an object name; the others added here do so too, except Porez na
    // promet, which stays visible.
    DefinicijaPredloška d = Dokument(
        ime, QStringLiteral("Prijemnica - kalkulacija"), PoljaPrijemnicePOS,
        ZaglavljePrijemnice() + QList<OznakaPolja>{
         {QStringLiteral("Evidencijski broj:"), QStringLiteral("EvidBroj"), O::Tekst, QStringLiteral("Text52")},
         {QStringLiteral("Valuta:"), QStringLiteral("Valuta"), O::Tekst, QStringLiteral("Field82")}},
        QList<StupacIspisa>{{QStringLiteral("Šifra"), QStringLiteral("SifraMat"), O::Tekst, 0.8, {}, QStringLiteral("Text8")}}
            + StupciPrijemnice(QStringLiteral("NazivMat"), QStringLiteral("Field14"), false),
        NabavaPrijemnice() + QList<OznakaPolja>{
         {QStringLiteral("Zavisni troškovi 3:"), QStringLiteral("UkZavisni3"), O::Iznos, QStringLiteral("Text28")},
         {QStringLiteral("Zavisni troškovi 4:"), QStringLiteral("UkZavisni4"), O::Iznos, QStringLiteral("Text29")},
         {QStringLiteral("Ulazni porez:"), QStringLiteral("UlazniPorez"), O::Iznos, QStringLiteral("Text10")},
         {QStringLiteral("Porez na usluge:"), QStringLiteral("IznosPU"), O::Iznos, QStringLiteral("Text45")},
         {QStringLiteral("Porez na promet:"), QStringLiteral("IznosPP"), O::Iznos},
         // Its label is the text object Text25 once the document print sets it.
         {QStringLiteral("Ukupno:"), QStringLiteral("IznosPrij"), O::Iznos, QStringLiteral("Text25")}});
    // The same eight names that columns, header lines and amounts above carry as objekt, so both
    // places must be changed together. Text25 is not among them, as it is registered as a text
    // object below.
    d.objekti = QStringList{QStringLiteral("Text8"), QStringLiteral("Text10"), QStringLiteral("Text28"),
                            QStringLiteral("Text29"), QStringLiteral("Text45"), QStringLiteral("Text52"),
                            QStringLiteral("Field14"), QStringLiteral("Field82")};
    // Extends this definition's own list from nine names to eleven; the shared constant stays as
    // it is for the other documents.
    d.tekstovi.append({QStringLiteral("Text25"), QStringLiteral("AdresaFirme")});
    d.adresaFirme = true;
    return d;
}

} // namespace

QList<DefinicijaPredloška> PredlošciDokumenata()
{
    // The item fields that close the field sets of the inventory, transfer, customer return and
    // write-off. There is no trailing comma, so it can only stand last.
    const QString zajedničkaPolja = QStringLiteral(
        "Naziv T35, JedMjere T5, Količina C, JedCijena C, Proknjizen B, Storniran B, BrojDecKoličina S, "
        "BrojDecCijena S, Tbroj T4, STOPAPP F");
    // The last six of those fields alone, for templates with other item fields before them: price
    // change, supplier return and surplus. Text put in front must end with a comma and a blank.
    const QString krajStavke = QStringLiteral("Proknjizen B, Storniran B, BrojDecKoličina S, BrojDecCijena S, Tbroj T4, STOPAPP F");
    QList<DefinicijaPredloška> l;
    l << Dokument(QStringLiteral("CRMalInventure"), QStringLiteral("Inventura"),
                  QStringLiteral("Broj L, Sklad L, God S, Skladište T25, Datum D, Opis T20, Iznos C, IznosPP C, IznosPU C, "
                                 "Knjižen B, Prebačeno B, ") + zajedničkaPolja,
                  {Skladište(), Datum(QStringLiteral("Datum")), Opis()}, Stavke(), Iznosi(QStringLiteral("Iznos")));

    // UlazniPorez follows STOPAPP here, so the field set is written out rather than closed with
    // krajStavke. The empty margin object keeps that column always shown, and true brings in the
    // second costs. The receipt total comes last among the amounts, an order Iznosi does not give.
    DefinicijaPredloška stara = Dokument(
        QStringLiteral("CRMalPrijemnica"), QStringLiteral("Prijemnica - kalkulacija"),
        QStringLiteral("Broj L, Sklad L, God S, Dob L, Skladište T25, Dobavljač T25, ImeKomit2 T25, DatPrijem D, "
                       "OznakaOtpr T20, OpisRobe T30, Primjedba T20, UkNabVrij C, UkZavisni1 C, UkZavisni2 C, "
                       "IznosPrij C, IznosPP C, IznosPU C, Knjižen B, Prebačeno B, Naziv T35, JedMjere T5, Količina C, "
                       "JedCijena C, Rabat C, ZavisTroškovi1 C, ZavisTroškovi2 C, VelMarža C, VeleProdCj C, "
                       "Proknjizen B, Storniran B, BrojDecKoličina S, BrojDecCijena S, Tbroj T4, STOPAPP F, UlazniPorez C"),
        ZaglavljePrijemnice(),
        StupciPrijemnice(QStringLiteral("Naziv"), QString(), true),
        NabavaPrijemnice() + QList<OznakaPolja>{
         {QStringLiteral("Ulazni porez:"), QStringLiteral("UlazniPorez"), O::Iznos},
         {QStringLiteral("Porez na promet:"), QStringLiteral("IznosPP"), O::Iznos},
         {QStringLiteral("Porez na usluge:"), QStringLiteral("IznosPU"), O::Iznos},
         {QStringLiteral("Iznos prijemnice:"), QStringLiteral("IznosPrij"), O::Iznos}});
    // The two POS definitions differ only in ime, so a change in PrijemnicaPOS reaches both.
    l << stara << PrijemnicaPOS(QStringLiteral("CRPOSPrijemnica")) << PrijemnicaPOS(QStringLiteral("CRPOSPrijemnicaFBiH"));

    // The line value is quantity times Razlika, not times either price: 10 pieces with a Razlika
    // of 0.50 give 5.00. Razlika is read from its own field and not worked out here from the old
    // and new price.
    const QList<StupacIspisa> nivelacija = StavkeSa({{QStringLiteral("Količina"), QStringLiteral("Količina"), O::Kolicina, 1.0},
                                                     {QStringLiteral("Stara cijena"), QStringLiteral("StaraCijena"), O::Cijena, 1.0},
                                                     {QStringLiteral("Nova cijena"), QStringLiteral("NovaCijena"), O::Cijena, 1.0},
                                                     {QStringLiteral("Razlika"), QStringLiteral("Razlika"), O::Cijena, 1.0}},
                                                    QStringLiteral("Razlika"));
    l << Dokument(QStringLiteral("CRMalNivelacija"), QStringLiteral("Nivelacija"),
                  QStringLiteral("Broj L, Sklad L, God S, Skladište T25, DatumNivel D, SvrhaNivel T15, IznosNivel C, "
                                 "IznosPP C, IznosPU C, Knjižen B, Prebačeno B, Naziv T35, JedMjere T5, Količina C, "
                                 "StaraCijena C, NovaCijena C, Razlika C, ") + krajStavke,
                  {Skladište(), Datum(QStringLiteral("DatumNivel")), {QStringLiteral("Svrha:"), QStringLiteral("SvrhaNivel")}},
                  nivelacija, Iznosi(QStringLiteral("IznosNivel")));
    // The giving shop is shown by name, the receiving one by its number SifSklad2 and then by name
    // on an entry without a label.
    l << Dokument(QStringLiteral("CRMalPrimoPredajnica"), QStringLiteral("Primopredajnica"),
                  QStringLiteral("Broj L, Sklad L, God S, Skladište T25, SifSklad2 L, Skladište2 T25, DatumPrimo D, "
                                 "Opis T20, IznosPrimo C, IznosPP C, IznosPU C, Knjižen B, Prebačeno B, ") + zajedničkaPolja,
                  {{QStringLiteral("Predaje:"), QStringLiteral("Skladište")}, {QStringLiteral("Prima:"), QStringLiteral("SifSklad2"), O::Cijeli},
                   {QString(), QStringLiteral("Skladište2")}, Datum(QStringLiteral("DatumPrimo")), Opis()},
                  Stavke(), Iznosi(QStringLiteral("IznosPrimo")));
    // ŠifraKom is the partner's number and Kupac the name here, so the label stands with the
    // number and the name follows unlabelled. In the returns book the field Kupac is the number
    // instead.
    l << Dokument(QStringLiteral("CRMalPovratOdKupca"), QStringLiteral("Povrat robe od kupca"),
                  QStringLiteral("Broj L, Sklad L, God S, ŠifraKom L, Skladište T25, Kupac T25, DatumPovrata D, Opis T20, "
                                 "Otpremnica T20, Primjedba T30, IznosPovrata C, IznosPP C, IznosPU C, Knjižen B, "
                                 "Prebačeno B, ") + zajedničkaPolja,
                  {Skladište(), {QStringLiteral("Kupac:"), QStringLiteral("ŠifraKom"), O::Cijeli}, {QString(), QStringLiteral("Kupac")},
                   Datum(QStringLiteral("DatumPovrata")), Opis(), {QStringLiteral("Otpremnica:"), QStringLiteral("Otpremnica")},
                   {QStringLiteral("Primjedba:"), QStringLiteral("Primjedba")}},
                  Stavke(), Iznosi(QStringLiteral("IznosPovrata")));

    // Shared by both supplier return prints, without the shop line, whose field differs between
    // them. Printed order need not follow field order: PTTBROJKOM comes before MJESTOKOM here but
    // after it in the field sets.
    const QList<OznakaPolja> dobavljač{{QStringLiteral("Dobavljač:"), QStringLiteral("ŠifraKom"), O::Cijeli},
                                       {QString(), QStringLiteral("Dobavljač")}, {QString(), QStringLiteral("ImeKomit2")},
                                       {QStringLiteral("Adresa:"), QStringLiteral("ADRESAKOM")},
                                       {QStringLiteral("Mjesto:"), QStringLiteral("PTTBROJKOM")}, {QString(), QStringLiteral("MJESTOKOM")},
                                       {QStringLiteral("Matični broj:"), QStringLiteral("MATBROJ")},
                                       {QStringLiteral("Porezni broj:"), QStringLiteral("PORBROJ")},
                                       Datum(QStringLiteral("DatumPovr")), Opis(),
                                       {QStringLiteral("Adresa otpreme:"), QStringLiteral("AdresaOtpr")}};
    // A copy, because the list is needed again below with another shop field in front.
    QList<OznakaPolja> zaglavljePovrata = dobavljač;
    zaglavljePovrata.prepend(Skladište());
    QList<StupacIspisa> stavkePovrata = Stavke();
    // Index 5 is where Cijena stood, so the new column lands between Količina and Cijena. The
    // names cross: the field Cijena is shown as Nab. cijena, while the column headed Cijena shows
    // JedCijena, which is also the factor of the line value.
    stavkePovrata.insert(5, {QStringLiteral("Nab. cijena"), QStringLiteral("Cijena"), O::Cijena, 1.1});
    QList<OznakaPolja> iznosiPovrata = Iznosi(QStringLiteral("IznosPovr"));
    iznosiPovrata.insert(1, {QStringLiteral("Ukupna vrijednost:"), QStringLiteral("UkVrijednost"), O::Iznos});
    l << Dokument(QStringLiteral("CRMalPovratDobavljaču"), QStringLiteral("Povrat robe dobavljaču"),
                  QStringLiteral("Broj L, Sklad L, God S, ŠifraKom L, Skladište T25, Dobavljač T25, ImeKomit2 T25, "
                                 "ADRESAKOM T30, MJESTOKOM T25, PTTBROJKOM T10, MATBROJ T15, PORBROJ T15, DatumPovr D, "
                                 "Opis T60, AdresaOtpr T25, IznosPovr C, UkVrijednost C, IznosPP C, IznosPU C, Knjižen B, "
                                 "Prebačeno B, Naziv T35, JedMjere T5, Količina C, JedCijena C, Cijena C, ") + krajStavke,
                  zaglavljePovrata, stavkePovrata, iznosiPovrata);

    // The difference is held in the field Količina, and Vrijednost multiplies that field, so it
    // values the difference and not the stock: Količina 2 at 4.00 gives 8.00, whatever SklKoličina
    // and StvarnaKol hold.
    const QList<StupacIspisa> višak = StavkeSa({{QStringLiteral("Knjižno"), QStringLiteral("SklKoličina"), O::Kolicina, 1.0},
                                                {QStringLiteral("Stvarno"), QStringLiteral("StvarnaKol"), O::Kolicina, 1.0},
                                                {QStringLiteral("Razlika"), QStringLiteral("Količina"), O::Kolicina, 1.0},
                                                {QStringLiteral("Cijena"), QStringLiteral("JedCijena"), O::Cijena, 1.0}},
                                               QStringLiteral("JedCijena"));
    l << Dokument(QStringLiteral("CRMalVišak"), QStringLiteral("Višak-manjak-popis"),
                  QStringLiteral("Broj L, Sklad L, God S, Skladište T25, Datum D, Opis T20, Iznos C, IznosPP C, IznosPU C, "
                                 "Knjižen B, Prebačeno B, Naziv T35, JedMjere T5, SklKoličina C, JedCijena C, StvarnaKol C, "
                                 "Količina C, ") + krajStavke,
                  {Skladište(), Datum(QStringLiteral("Datum")), Opis()}, višak, Iznosi(QStringLiteral("Iznos")));
    l << Dokument(QStringLiteral("CRMalOtpis"), QStringLiteral("Otpis-kalo-rastur-lom"),
                  QStringLiteral("Broj L, Sklad L, God S, Skladište T25, Datum D, Opis T60, Iznos C, IznosPP C, IznosPU C, "
                                 "Knjižen B, Prebačeno B, ") + zajedničkaPolja,
                  {Skladište(), Datum(QStringLiteral("Datum")), Opis()}, Stavke(), Iznosi(QStringLiteral("Iznos")));

    QList<OznakaPolja> zaglavljeKopije = dobavljač;
    zaglavljeKopije.prepend(Skladište(QStringLiteral("Malopr")));
    QList<StupacIspisa> stavkeKopije = Stavke();
    // The higher index goes first: with Tarifa already removed from 2, index 3 would be Količina.
    // Both columns have to go because the field set below has neither STOPAPP nor Tbroj.
    stavkeKopije.removeAt(3); // no tariff rate
    stavkeKopije.removeAt(2); // nor tariff on the supplier's copy
    // Naziv, JM, Količina, Cijena and Vrijednost are left, so index 3 again puts the purchase
    // price just before Cijena.
    stavkeKopije.insert(3, {QStringLiteral("Nab. cijena"), QStringLiteral("Cijena"), O::Cijena, 1.1});
    // This field set has no tax fields, so the amounts are spelled out; Iznosi would name IznosPP
    // and IznosPU, which are absent.
    DefinicijaPredloška kopija = Dokument(
        QStringLiteral("CRMalPovratDobavljačuZaDob"), QStringLiteral("Povrat robe dobavljaču"),
        QStringLiteral("Broj L, Prod L, God S, ŠifraKom L, Malopr T25, Dobavljač T25, ImeKomit2 T25, ADRESAKOM T30, "
                       "MJESTOKOM T25, PTTBROJKOM T10, MATBROJ T15, PORBROJ T15, DatumPovr D, Opis T60, AdresaOtpr T25, "
                       "IznosPovr C, UkVrijednost C, Knjižen B, Prebačeno B, Naziv T35, JedMjere T5, Količina C, "
                       "JedCijena C, Cijena C"),
        zaglavljeKopije, stavkeKopije,
        {{QStringLiteral("Ukupna vrijednost:"), QStringLiteral("UkVrijednost"), O::Iznos},
         {QStringLiteral("Iznos povrata:"), QStringLiteral("IznosPovr"), O::Iznos}});
    // Overrides two of Dokument's defaults, which belong together: the eight tax texts and the
    // flag for their block. The formula fields stay, since quantity and price columns remain.
    kopija.tekstovi = QStringList{QStringLiteral("NazivFirme")};
    kopija.rekapitulacija = false;
    l << kopija;
    return l;
}
