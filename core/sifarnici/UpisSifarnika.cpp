/*
 * Reads, checks and writes single entries of any code list, building the SQL from the list's
 * descriptions. An edit runs from Pročitaj, which gives texts, through Provjeri, which turns the
 * edited texts into values, to Dodaj or Izmijeni, which store them. Texts and values are matched
 * to the fields by position, so all of them must keep the order of OpisUpisa::polja. Obriši goes
 * through the linked tables first and deletes when none names the entry. Where the list is kept
 * per firm or year, both are taken from the list object and bound in every statement on its table.
 */
#include "core/sifarnici/UpisSifarnika.h"

#include "core/sifarnici/KomponentaSifarnika.h"

#include "Novac.h"
#include "RadSaBazom.h"
#include "Tekst.h"

#include <QLocale>

namespace UpisŠifarnika {

namespace {

Greška GreškaBaze(const cRadSaBazom &baza)
{
    const Greška &g = baza.TrenutnaGreška();
    return g.Postoji() ? g : Greška::Ostalo(baza.OpisGreške());
}

Greška NeispravnoPolje(const PoljeUpisa &p, const QString &što)
{
    return Greška::Ostalo(QStringLiteral("Polje \"%1\" %2").arg(p.naslov, što));
}

// The firm and year of a list kept per firm (and year), as conditions on the given columns.
void Opseg(const KomponentaŠifarnika &lista, const QString &stupacPoduzeća, const QString &stupacGodine,
           QStringList &uvjeti, QVariantList &parametri)
{
    // An empty column name means the table isn't split that way, so no condition is added and the
    // rows of every firm or year match.
    if (!stupacPoduzeća.isEmpty()) {
        uvjeti << stupacPoduzeća + QStringLiteral(" = ?");
        parametri << lista.BrojPoduzeća;
    }
    if (!stupacGodine.isEmpty()) {
        uvjeti << stupacGodine + QStringLiteral(" = ?");
        parametri << lista.RadnaGodina;
    }
}

// The entry's key and its firm and year.
QString UvjetZapisa(const KomponentaŠifarnika &lista, const QVariant &šifra, QVariantList &parametri)
{
    const OpisŠifarnika &o = lista.Lista().Opis();
    QStringList uvjeti{o.stupacŠifre + QStringLiteral(" = ?")};
    // Appended to whatever the caller has already bound. Izmijeni relies on this: its SET values
    // come first in the statement, then the key, then firm and year.
    parametri << šifra;
    Opseg(lista, o.stupacPoduzeća, o.stupacGodine, uvjeti, parametri);
    return QStringLiteral(" WHERE ") + uvjeti.join(QStringLiteral(" AND "));
}

Greška Broj(const PoljeUpisa &p, const QString &tekst, qint64 najviše, QVariant &vrijednost)
{
    // An empty text fails here; Vrijednost deals with an empty field before it calls.
    bool ok = !tekst.isEmpty();
    for (const QChar c : tekst)
        ok = ok && c >= u'0' && c <= u'9';
    // Digits alone may still be too long for the type; the conversion then clears ok and the field
    // is refused like any other number out of range.
    const qulonglong broj = ok ? tekst.toULongLong(&ok) : 0;
    if (!ok || broj > qulonglong(najviše))
        return NeispravnoPolje(p, QStringLiteral("mora biti cijeli broj od 0 do %1!").arg(najviše));
    vrijednost = qint64(broj);
    return {};
}

// Turns one typed text into the value to store. Text and whole-number fields left empty give a
// null value, an empty rate counts as 0, and a yes/no field gives "D" or "N".
Greška Vrijednost(const PoljeUpisa &p, const QString &unos, QVariant &vrijednost)
{
    const QString tekst = Tekst::Trim(unos);
    vrijednost = QVariant();
    switch (p.vrsta) {
    case PoljeUpisa::Vrsta::Tekst:
        // The length is measured after trimming, so blanks around the text don't count. A length
        // of 0 means no limit.
        if (p.duljina > 0 && tekst.size() > p.duljina)
            return NeispravnoPolje(p, QStringLiteral("može imati najviše %1 znakova!").arg(p.duljina));
        if (!tekst.isEmpty())
            vrijednost = tekst;
        return {};
    case PoljeUpisa::Vrsta::Cijeli16:
    case PoljeUpisa::Vrsta::Cijeli32:
        if (tekst.isEmpty())
            return {};
        return Broj(p, tekst, p.vrsta == PoljeUpisa::Vrsta::Cijeli16 ? 32767 : 2147483647, vrijednost);
    case PoljeUpisa::Vrsta::Stopa: {
        const std::optional<Novac> stopa = Novac::IzLokalnogTeksta(tekst.isEmpty() ? QStringLiteral("0") : tekst);
        // Both ends are allowed: 0 and 100 pass, -1 and 100,5 don't. A text that isn't a number
        // gives no value and gets the same message.
        if (!stopa || *stopa < Novac() || *stopa > Novac::IzCijelog(100))
            return NeispravnoPolje(p, QStringLiteral("mora biti postotak od 0 do 100!"));
        vrijednost = stopa->UDouble();
        return {};
    }
    case PoljeUpisa::Vrsta::DaNe:
        // "d" is stored as "D"; anything else, an empty text included, becomes "N".
        vrijednost = tekst.compare(QStringLiteral("D"), Qt::CaseInsensitive) == 0 ? QStringLiteral("D") : QStringLiteral("N");
        return {};
    }
    return {};
}

// The way back from Vrijednost: a stored value becomes a text that the same field accepts again. A
// null shows as empty, or as "N" for a yes/no field.
QString Prikaz(const PoljeUpisa &p, const QVariant &v)
{
    if (v.isNull())
        return p.vrsta == PoljeUpisa::Vrsta::DaNe ? QStringLiteral("N") : QString();
    switch (p.vrsta) {
    case PoljeUpisa::Vrsta::Stopa:
        return Novac::Iz(v).ULokalniTekst(4);
    case PoljeUpisa::Vrsta::Cijeli16:
    case PoljeUpisa::Vrsta::Cijeli32:
        return QString::number(v.toLongLong());
    case PoljeUpisa::Vrsta::DaNe:
        return Tekst::Trim(v.toString()).toUpper() == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("N");
    case PoljeUpisa::Vrsta::Tekst:
        break;
    }
    return v.toString();
}

QStringList Stupci(const OpisUpisa &u)
{
    QStringList s;
    for (const PoljeUpisa &p : u.polja)
        s << p.stupac;
    return s;
}

// Whether a table of other data names the entry. A table or column this database doesn't have
// names nothing.
Greška UVezi(cRadSaBazom &baza, const KomponentaŠifarnika &lista, const VezaŠifarnika &veza, const QVariant &šifra,
             bool &uVezi)
{
    // Cleared first, so the early returns below report no link.
    uVezi = false;
    QStringList stupci;
    if (!baza.StupciTablice(lista.ConnString, veza.tablica, stupci))
        return GreškaBaze(baza);
    if (!stupci.contains(veza.stupac, Qt::CaseInsensitive))
        return {};
    QStringList uvjeti{veza.stupac + QStringLiteral(" = ?")};
    QVariantList parametri{šifra};
    Opseg(lista, veza.stupacPoduzeća, veza.stupacGodine, uvjeti, parametri);
    Recordset rs;
    // One row is enough to prove a link, so the query asks for no more and reads no columns.
    const QString sql = QStringLiteral("SELECT 1 FROM ") + veza.tablica + QStringLiteral(" WHERE ")
                        + uvjeti.join(QStringLiteral(" AND ")) + QLatin1Char(' ') + Dijalekt::Prvih(1);
    if (!baza.OtvoriRecordset(lista.ConnString, sql, rs, -1, 0, parametri))
        return GreškaBaze(baza);
    uVezi = rs.RecordCount() > 0;
    return {};
}

// Swaps the text of a duplicate key or a link error for the list's own words. The kind is kept,
// because frmŠifarnik::Obriši chooses how to show the failure by it.
Greška PorukaZa(const Greška &g)
{
    Greška r = g;
    if (g.vrsta == VrstaGreške::Duplikat)
        r.tekst = PorukaPostoji;
    else if (g.vrsta == VrstaGreške::UVezi)
        r.tekst = PorukaUVezi;
    return r;
}

} // namespace

Greška Provjeri(const KomponentaŠifarnika &lista, const QStringList &tekstovi, QVariantList &vrijednosti)
{
    vrijednosti.clear();
    const QList<PoljeUpisa> &polja = lista.Upis().polja;
    // Everything below goes by index, so there must be one text per field and at least the key and
    // the name.
    if (tekstovi.size() != polja.size() || polja.size() < 2)
        return Greška::Ostalo(QStringLiteral("Podaci šifarnika nisu potpuni."));
    QVariant šifra;
    // The key goes through the list's own check, not Vrijednost, so a code that can be saved is
    // also one that can be looked up.
    if (const Greška g = lista.Lista().ProvjeriŠifru(tekstovi[0], šifra); g.Postoji())
        return g;
    vrijednosti << šifra;
    for (int i = 1; i < polja.size(); ++i) {
        QVariant v;
        if (const Greška g = Vrijednost(polja[i], tekstovi[i], v); g.Postoji())
            return g;
        // Field 1 is the name. A text of blanks alone is trimmed to nothing and arrives here as
        // null.
        if (i == 1 && v.isNull())
            return Greška::Ostalo(PorukaBezNaziva);
        vrijednosti << v;
    }
    return {};
}

// Reads the entry afresh from the upkeep table, so the entry window starts from what is stored now
// and not from the grid's older copy.
Greška Pročitaj(const KomponentaŠifarnika &lista, const QVariant &šifra, QStringList &tekstovi)
{
    tekstovi.clear();
    const OpisUpisa &u = lista.Upis();
    QVariantList parametri;
    const QString sql = QStringLiteral("SELECT ") + Stupci(u).join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                        + u.tablica + UvjetZapisa(lista, šifra, parametri);
    cRadSaBazom baza;
    Recordset rs;
    if (!baza.OtvoriRecordset(lista.ConnString, sql, rs, -1, 0, parametri))
        return GreškaBaze(baza);
    if (rs.RecordCount() == 0)
        return Greška::Ostalo(QStringLiteral("Podatak više ne postoji!"));
    rs.MoveFirst();
    // Columns were selected in the order of the fields, so field i is column i and the texts come
    // out as Provjeri expects them.
    for (int i = 0; i < u.polja.size(); ++i)
        tekstovi << Prikaz(u.polja[i], rs.Polje(i));
    return {};
}

Greška Dodaj(const KomponentaŠifarnika &lista, const QVariantList &vrijednosti)
{
    const OpisUpisa &u = lista.Upis();
    const OpisŠifarnika &o = lista.Lista().Opis();
    QStringList stupci = Stupci(u);
    QVariantList parametri = vrijednosti;
    // Firm and year aren't among the texts the user fills in. Column and value are appended in
    // step, after the fields' own values.
    if (!o.stupacPoduzeća.isEmpty()) {
        stupci << o.stupacPoduzeća;
        parametri << lista.BrojPoduzeća;
    }
    if (!o.stupacGodine.isEmpty()) {
        stupci << o.stupacGodine;
        parametri << lista.RadnaGodina;
    }
    QStringList upitnici;
    // One "?" per column: a list with four fields kept per firm and year gets six.
    for (qsizetype i = 0; i < stupci.size(); ++i)
        upitnici << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO ") + u.tablica + QStringLiteral(" (") + stupci.join(QStringLiteral(", "))
                        + QStringLiteral(") VALUES (") + upitnici.join(QStringLiteral(", ")) + QLatin1Char(')');
    cRadSaBazom baza;
    if (!baza.IzvršiSQL(lista.ConnString, sql, parametri))
        return PorukaZa(GreškaBaze(baza));
    return {};
}

Greška Izmijeni(const KomponentaŠifarnika &lista, const QVariant &šifra, const QVariantList &vrijednosti)
{
    const OpisUpisa &u = lista.Upis();
    QStringList postavi;
    QVariantList parametri;
    // Starts at 1 because the key isn't changed; it only picks the row, through UvjetZapisa.
    for (int i = 1; i < u.polja.size() && i < vrijednosti.size(); ++i) {
        postavi << u.polja[i].stupac + QStringLiteral(" = ?");
        parametri << vrijednosti[i];
    }
    // UvjetZapisa must run after the loop above, since it adds the key behind the SET values.
    const QString sql = QStringLiteral("UPDATE ") + u.tablica + QStringLiteral(" SET ") + postavi.join(QStringLiteral(", "))
                        + UvjetZapisa(lista, šifra, parametri);
    cRadSaBazom baza;
    long broj = 0;
    if (!baza.IzvršiSQLBrojZapisa(lista.ConnString, sql, broj, parametri))
        return PorukaZa(GreškaBaze(baza));
    // An UPDATE that matches no row is no database error. The count is what shows that the entry
    // was deleted in the meantime.
    if (broj != 1)
        return Greška::Ostalo(QStringLiteral("Podatak više ne postoji!"));
    return {};
}

Greška Obriši(const KomponentaŠifarnika &lista, const QVariant &šifra)
{
    cRadSaBazom baza;
    // Every link is tried before the DELETE, and a failed check ends the call too, so an entry
    // whose links couldn't be read stays.
    for (const VezaŠifarnika &veza : lista.Upis().veze) {
        bool uVezi = false;
        if (const Greška g = UVezi(baza, lista, veza, šifra, uVezi); g.Postoji())
            return g;
        if (uVezi)
            return Greška{cRadSaBazom::GreškaUVezi, PorukaUVezi, VrstaGreške::UVezi};
    }
    QVariantList parametri;
    const QString sql = QStringLiteral("DELETE FROM ") + lista.Upis().tablica + UvjetZapisa(lista, šifra, parametri);
    // If the database itself refuses the delete because of a link, PorukaZa gives the same words
    // as the check above.
    if (!baza.IzvršiSQL(lista.ConnString, sql, parametri))
        return PorukaZa(GreškaBaze(baza));
    return {};
}

} // namespace UpisŠifarnika
