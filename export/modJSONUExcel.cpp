/*
 * Walks a parsed JSON tree recursively and lays it out as sheets of rows, which JSONUExcel then
 * passes on to be written and opened. ObradiObjekt builds a row for an object, IzravnajObjekt adds
 * the members of nested objects to that same row, and ObradiNiz gives array elements rows on
 * another sheet. ObradiVrijednost stores a plain value or sends JSON found in a text back into the
 * walk. Finished rows go through UpišiRedak, which creates sheets and columns as they are first
 * needed. The id counter, depth and sheet registry live in one Izvoz, so each export starts with a
 * new one.
 */
#include "export/modJSONUExcel.h"
#include "export/RadnaKnjigaJSON.h"
#include "Greska.h"
#include "Poruke.h"
#include "Tekst.h"

namespace modJSONUExcel {

namespace {

// What a worksheet holds (Excel's limits).
constexpr int NajvišeStupaca = 16384;
constexpr int NajvišeRedaka = 1048576;

// The root's path is empty, so its member "a" gets the path "a" and not ".a"; a member "b" below
// it gets "a.b".
QString PutČlana(const QString &put, const QString &ime)
{
    return put.isEmpty() ? ime : put + u'.' + ime;
}

Greška GreškaLista(const QString &tekst)
{
    return Greška::Ostalo(tekst);
}

} // namespace

QString ImeLista(const QString &tekst)
{
    QString ime = tekst;
    // The dot isn't forbidden by Excel but comes from dotted column names: "root_a.b" becomes
    // "root_a_b". Names that agree in their first 31 characters come out equal, and UpišiRedak
    // then puts their rows on one sheet.
    for (QChar znak : {u':', u'\\', u'/', u'?', u'*', u'[', u']', u'.'})
        ime.replace(znak, u'_');
    if (ime.isEmpty())
        return QStringLiteral("Sheet");
    return ime.left(31);
}

void Redak::Postavi(const QString &ime, const Vrijednost &vrijednost)
{
    // The two lists run in parallel, so a name and its value must keep the same index. A replaced
    // value keeps the column's first position.
    const qsizetype i = m_imena.indexOf(ime);
    if (i >= 0) {
        m_vrijednosti[i] = vrijednost;
        return;
    }
    m_imena.append(ime);
    m_vrijednosti.append(vrijednost);
}

void Izvoz::ObradiObjekt(const JsonČvor &objekt, const QString &list, const QString &put, qint64 roditelj)
{
    // The id is taken before the members are visited, because rows made for them need it as their
    // __parentId. For {"a":[7,8]} the root gets 1, and the elements get 2 and 3 with parent 1 on
    // sheet "root_a".
    const qint64 id = ++m_brojač;
    Redak redak;
    redak.Postavi(QStringLiteral("__id"), id);
    redak.Postavi(QStringLiteral("__parentId"), roditelj);
    redak.Postavi(QStringLiteral("__path"), put);
    ++m_dubina;
    for (int i = 0; i < objekt.imena.size(); ++i) {
        const QString &ime = objekt.imena.at(i);
        const JsonČvor &član = objekt.djeca.at(i);
        const QString putČlana = PutČlana(put, ime);
        switch (član.vrsta) {
        case JsonČvor::Vrsta::Objekt:
            // A nested object gets no id of its own; it is passed this row's id, so arrays inside
            // it link to the row that holds its columns.
            IzravnajObjekt(član, ime, redak, id, putČlana, list);
            break;
        case JsonČvor::Vrsta::Niz:
            ObradiNiz(član, ImeLista(list + u'_' + ime), putČlana, id);
            redak.Postavi(ime, QStringLiteral("[array]"));
            break;
        case JsonČvor::Vrsta::Null:
            redak.Postavi(ime, QString());
            break;
        default:
            ObradiVrijednost(član.tekst, ime, redak, id, putČlana, list);
        }
    }
    --m_dubina;
    // The row is stored only after its members are done, so sheets made for them come before this
    // one in m_listovi when this is its first row.
    UpišiRedak(list, redak);
}

void Izvoz::IzravnajObjekt(const JsonČvor &objekt, const QString &prefiks, Redak &redak, qint64 roditelj, const QString &put,
                           const QString &list)
{
    ++m_dubina;
    for (int i = 0; i < objekt.imena.size(); ++i) {
        const QString &ime = objekt.imena.at(i);
        const JsonČvor &član = objekt.djeca.at(i);
        // The key grows with each level: {"a":{"b":{"c":5}}} ends as column "a.b.c" in the root's
        // row. An empty nested object adds no column.
        const QString ključ = prefiks + u'.' + ime;
        const QString putČlana = put + u'.' + ime;
        switch (član.vrsta) {
        case JsonČvor::Vrsta::Objekt:
            IzravnajObjekt(član, ključ, redak, roditelj, putČlana, list);
            break;
        case JsonČvor::Vrsta::Niz:
            ObradiNiz(član, ImeLista(list + u'_' + prefiks + u'_' + ime), putČlana, roditelj);
            redak.Postavi(ključ, QStringLiteral("[array]"));
            break;
        case JsonČvor::Vrsta::Null:
            redak.Postavi(ključ, QString());
            break;
        default:
            ObradiVrijednost(član.tekst, ključ, redak, roditelj, putČlana, list);
        }
    }
    --m_dubina;
}

void Izvoz::ObradiNiz(const JsonČvor &niz, const QString &list, const QString &put, qint64 roditelj)
{
    ++m_dubina;
    for (const JsonČvor &element : niz.djeca) {
        switch (element.vrsta) {
        case JsonČvor::Vrsta::Objekt:
            ObradiObjekt(element, list, put, roditelj);
            break;
        case JsonČvor::Vrsta::Niz:
            // Inner arrays share one sheet and keep the outer array's parent and path: with
            // [[1],[2]] under "a", both values land on "root_a_items" with the same __parentId.
            ObradiNiz(element, ImeLista(list + QStringLiteral("_items")), put, roditelj);
            break;
        // Plain elements need a row each, as there is no holder's column for them. Their text goes
        // in as it is, without the unfolding that members get in ObradiVrijednost.
        default: {
            Redak redak;
            redak.Postavi(QStringLiteral("__id"), ++m_brojač);
            redak.Postavi(QStringLiteral("__parentId"), roditelj);
            redak.Postavi(QStringLiteral("__path"), put);
            redak.Postavi(QStringLiteral("value"), element.tekst);
            UpišiRedak(list, redak);
        }
        }
    }
    --m_dubina;
}

void Izvoz::ObradiVrijednost(const QString &vrijednost, const QString &ključ, Redak &redak, qint64 roditelj, const QString &put,
                             const QString &list)
{
    const QString t = Tekst::Trim(vrijednost);
    // JSON held in a string is unfolded within what is left of the nesting limit.
    const int preostalo = NajvećaDubinaJSON - m_dubina;
    // The first character is a cheap test that spares most texts a parse. The remaining depth goes
    // to the reader as its limit, so JSON nested in strings can't deepen the recursion without
    // end.
    if (!t.isEmpty() && (t.front() == u'{' || t.front() == u'[') && preostalo > 0) {
        QString greška;
        const auto unutra = PročitajJSON(t, greška, preostalo);
        const bool objekt = t.front() == u'{';
        // A text that only looks like JSON and fails to parse is no error: it falls through and is
        // stored unchanged, with its outer spaces.
        if (unutra && unutra->vrsta == (objekt ? JsonČvor::Vrsta::Objekt : JsonČvor::Vrsta::Niz)) {
            // Unlike a nested object, an unfolded one gets its own sheet and row: key "p" on
            // "root" leads to "root_p", and the cell here keeps only a marker.
            const QString imeLista = ImeLista(list + u'_' + ključ);
            if (objekt)
                ObradiObjekt(*unutra, imeLista, put, roditelj);
            else
                ObradiNiz(*unutra, imeLista, put, roditelj);
            redak.Postavi(ključ, objekt ? QStringLiteral("[json object]") : QStringLiteral("[json array]"));
            return;
        }
    }
    redak.Postavi(ključ, vrijednost);
}

void Izvoz::UpišiRedak(const QString &list, const Redak &redak)
{
    const QString ime = ImeLista(list);
    // "root_A" and "root_a" share this key and so one sheet, under the spelling that came first.
    const QString ključ = ime.toCaseFolded();
    auto nađen = m_registar.constFind(ključ);
    if (nađen == m_registar.cend()) {
        // Excel refuses a sheet name that ends with an apostrophe.
        if (ime.endsWith(u'\''))
            throw GreškaLista(QStringLiteral("Ime lista \"%1\" ne smije završavati apostrofom.").arg(ime));
        m_listovi.append(List{ime, {}, {}, {}});
        nađen = m_registar.insert(ključ, int(m_listovi.size()) - 1);
    }
    List &l = m_listovi[*nađen];
    // The header takes one row, so a sheet holds at most 1048575 rows of data.
    if (l.retci.size() + 1 >= NajvišeRedaka)
        throw GreškaLista(QStringLiteral("List \"%1\" ima više redaka nego što ih stane u list.").arg(l.ime));
    QList<std::pair<int, Vrijednost>> ćelije;
    for (int i = 0; i < redak.Imena().size(); ++i) {
        const QString &stupac = redak.Imena().at(i);
        auto s = l.stupci.constFind(stupac);
        // A column first met in a later row is added at the end. Earlier rows need no change,
        // since cells carry their column number and a missing one is simply absent.
        if (s == l.stupci.cend()) {
            if (l.zaglavlja.size() >= NajvišeStupaca)
                throw GreškaLista(QStringLiteral("List \"%1\" ima više stupaca nego što ih stane u list.").arg(l.ime));
            l.zaglavlja.append(stupac);
            s = l.stupci.insert(stupac, int(l.zaglavlja.size()) - 1);
        }
        ćelije.append({*s, redak.VrijednostNa(i)});
    }
    l.retci.append(ćelije);
}

void JSONUExcel(const QString &tekst)
{
    QString greška;
    const auto korijen = PročitajJSON(tekst, greška);
    if (korijen && korijen->vrsta != JsonČvor::Vrsta::Objekt)
        greška = QStringLiteral("JSON tekst nije objekt.");
    // Both a failed parse and a root that isn't an object end here; greška then holds the reader's
    // text or the one set above.
    if (!korijen || korijen->vrsta != JsonČvor::Vrsta::Objekt) {
        Poruke::Prikaži(QStringLiteral("JSON nije ispravan:\n") + greška, Poruke::Ikona::Upozorenje);
        return;
    }
    Izvoz izvoz;
    try {
        // Ids start at 1, so parent 0 marks the root row.
        izvoz.ObradiObjekt(*korijen, QStringLiteral("root"), QString(), 0);
    } catch (const Greška &g) {
        Poruke::PrikažiGrešku(QStringLiteral(" u parsiranju JSON objekta. Vjerojatno nije u pravom formatu.\n") + g.tekst,
                              Poruke::Ikona::Upozorenje);
    }
    // Runs after a caught failure too. The workbook then lacks the row that failed and the objects
    // still open around it, because those are stored last.
    RadnaKnjigaJSON::ZapišiIOtvori(izvoz.Listovi());
}

} // namespace modJSONUExcel
