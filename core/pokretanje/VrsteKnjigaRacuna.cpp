/*
 * Fills the kind boxes of the two invoice books and reads the highest number used in each. A kind
 * has no separate code field: the first three characters of its text are the code, and filling,
 * selecting and reading back all cut the text there. The number queries take such a code as a
 * parameter and share one helper that turns the single BROJ column into an integer.
 */
#include "core/pokretanje/VrsteKnjigaRacuna.h"
#include "core/pokretanje/DefVarijabli.h"
#include "Poruke.h"

#include <QComboBox>

namespace DefVarijabli {

namespace {

// The first three characters of each text are compared as the code, so they must stay unique
// within the list. "KO" is padded with a blank to keep the width.
const char *const VrsteKIF[] = {
    "000 - Stari izlazni računi (do 2006. god. tj. do PDV-a)",
    "RPR - Redovni Porezni Računi sa PDV-om",
    "IPR - Interni Porezni Računi (za vl.upotr. u izvanposl.svrhe)",
    "IZV - IZVozni porezni računi",
    "IZU - IZvozni porezni računi - Usluge/odobrenja/terećenja",
    "IZP - IZvozni računi za Prijevoz za izvoz",
    "KO  - Knjižne Obavijesti",
    "KO1 - Knjižne Obavijesti - 1",
    "KO2 - Knjižne Obavijesti - 2",
    "KON - Knjižne Obavijesti kupcima koji Nisu PDV obveznici",
    "AVA - KIF primljenih AVAnsa i storna avansa",
    "AVN - KIF primljenih AVAnsa i storna avansa Nisu PDV obveznici",
    "DGP - Dnevni Gotovinski Promet - pazar iz maloprodaje",
    "DGO - Dnevni Gotovinski promet - Obveznici pdv-a",
    "NOP - NeOPorezive isporuke - oslobođeni pl.PDV-a čl.24 i 25",
    "NOO - NeOporezive isporuke - oslobođeni pl.PDV-a Ostali čl.",
    "NPO - Nisu Poreski Obveznici",
    "INT - INTerni računi (za vl.upotr. u posl.svrhe-bez PDV-a)",
    "ISP - ISpravka Pdv-a",
    "UUS - KIF Uvozne USluge inolica-devizne (po čl.15)",
    "RDI - Rashod Dugotrajne Imovine",
    "OST - KIF OSTalih računa (ne ulaze u PDV knjige i obračun)",
    "IDH - Izlazni račun za Doniranu Hranu",
};

const char *const VrsteKUF[] = {
    "000 - Stari ulazni računi (do 2006. god. tj. do PDV-a)",
    "RPR - Redovni Porezni Računi od obveznika PDV-a",
    "AVA - KUF danih AVAnsa i storna avansa",
    "AVN - KUF danih AVAnsa i storna avansa Nisu PDV obveznici",
    "UVR - KUF UVoznih Računa",
    "UVU - KUF UVozne Usluge",
    "UUS - KUF Uvozne USluge inolica-devizne (po čl.15)",
    "UVE - KUF UVoznih računa radi Evidentiranja uvoza i PDV-a",
    "NSS - KUF Nabave Stalnih Sredstava",
    "OSL - KUF nabave OSLobođenih PDV-a",
    "VPS - KUF nabavki u VanPoslovne Svrhe",
    "PPP - KUF Povrda o Prijemu/plaćanju od Poljoprivrednika",
    "ISP - KUF ISPravke ulaznog PDV-a",
    "NPO - KUF Nisu Poreski Obveznici",
    "KO  - KUF Knjižne Obavijesti",
    "KO1 - KUF Knjižne Obavijesti 1",
    "KO2 - KUF Knjižne Obavijesti 2",
    "OST - KUF OSTalih računa (ne ulaze u PDV knjige i obračun)",
    "PGI - KUF Potvrda Glavnog izvođača (samo PDV) - pos.šema u građ.",
};

// The kinds an input-invoice book without advances leaves out.
bool JeAvans(const QString &stavka)
{
    const QString š = stavka.left(3);
    return š == QLatin1String("AVA") || š == QLatin1String("AVN") || š == QLatin1String("PPP");
}

// Taking the array by reference lets N be deduced, so a kind added to a list needs no count
// changed here.
template <std::size_t N>
void Napuni(QComboBox *okvir, const char *const (&vrste)[N], const QString &šifra, qint32 način, bool bezAvansa)
{
    okvir->clear();
    for (const char *v : vrste) {
        const QString stavka = QString::fromUtf8(v);
        // With bezAvansa the 19 input kinds shrink to 16, so an item's index in the box is no
        // longer its index in the array.
        if (!(bezAvansa && JeAvans(stavka)))
            okvir->addItem(stavka);
    }
    // The code is ignored in this mode. ŠifraVrste then returns one blank, not an empty string.
    if (način == 3) {
        okvir->addItem(QStringLiteral(" "));
        okvir->setCurrentIndex(okvir->count() - 1);
    } else {
        // Adding the first item to an empty box without placeholder text selects it, so an unknown
        // code leaves the first kind selected.
        IzaberiVrstuPoŠifri(okvir, šifra);
    }
}

} // namespace

void NapuniVrsteKIF(QComboBox *okvir, const QString &šifra, qint32 način)
{
    Napuni(okvir, VrsteKIF, šifra, način, false);
}

void NapuniVrsteKUF(QComboBox *okvir, const QString &šifra, qint32 način, bool bezAvansa)
{
    Napuni(okvir, VrsteKUF, šifra, način, bezAvansa);
}

void IzaberiVrstuPoŠifri(QComboBox *okvir, const QString &šifra)
{
    for (int i = 0; i < okvir->count(); ++i) {
        // The comparison is exact, case and padding included: "KO " finds the plain KO kind, while
        // "KO" finds nothing.
        if (okvir->itemText(i).left(3) == šifra) {
            okvir->setCurrentIndex(i);
            return;
        }
    }
}

QString ŠifraVrste(const QComboBox *okvir)
{
    return okvir->currentText().left(3);
}

} // namespace DefVarijabli

namespace OpćeProcedure {

namespace {

// The query must name its result BROJ. MAX gives one row even over no invoices, so an empty book
// arrives as NULL. A failed query also returns 0, after its message has been shown.
qint32 Najveći(const QString &connString, const QString &sql, const QVariantList &parametri)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(connString, sql, rs, -1, 0, parametri)) {
        Poruke::PrikažiGrešku(baza.TrenutnaGreška());
        return 0;
    }
    return rs.Polje(QStringLiteral("BROJ")).toInt(); // NULL (no row) reads as 0
}

} // namespace

// Unit and kind are both required matches here: an empty kind is compared as it stands and does
// not widen the search.
qint32 ZadnjiBrojIFakture(qint32 orgJed, const QString &vrsta, const QString &connString)
{
    return Najveći(connString.isEmpty() ? DefVarijabli::ConString : connString,
                   QStringLiteral("SELECT MAX(BrojIfakt) AS BROJ FROM IFAKTURE WHERE BROJPODUZECA = ? AND GODINAKNJ = ?"
                                  " AND ORGJED = ? AND VRSTA = ?"),
                   {DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj, orgJed, vrsta});
}

qint32 ZadnjiBrojKUFa(qint32 orgJed, const QString &vrsta, const QString &connString)
{
    // Each optional condition appends its text and its value together, which keeps the question
    // marks and parameters in the same order. Unit 9999999 with kind "RPR" gives three parameters:
    // firm, year and "RPR".
    QString sql = QStringLiteral("SELECT COALESCE(MAX(BROJKUFA), 0) AS BROJ FROM KUF WHERE BROJPODUZECA = ? AND GODINAKNJ = ?");
    QVariantList parametri{DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj};
    if (orgJed != 9999999) {
        sql += QStringLiteral(" AND ORGJED = ?");
        parametri.append(orgJed);
    }
    if (!vrsta.isEmpty()) {
        sql += QStringLiteral(" AND VRSTA = ?");
        parametri.append(vrsta);
    }
    // The connection string goes on unchanged even when empty, unlike in ZadnjiBrojIFakture.
    return Najveći(connString, sql, parametri);
}

} // namespace OpćeProcedure
