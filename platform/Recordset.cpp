/*
 * Keeps rows in m_redovi, each with a state, and moves m_pozicija over them, stepping past those
 * marked Obrisan. Postavi fills the recordset and places the cursor; edits save the values as read
 * in izvorno before changing a row, so a writer can tell what to send, and PotvrdiPromjene settles
 * the rows afterwards. Deleted rows that were read stay in the vector until then, so the number of
 * live rows is m_brojŽivih, not the vector's size, and it must follow every insertion, deletion
 * and undo.
 */
#include "Recordset.h"

#include <QLoggingCategory>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<qint64> g_pročitanihRedova{0};
}

Q_LOGGING_CATEGORY(lcRecordset, "orvedal.recordset")

void Recordset::Zatvori()
{
    *this = Recordset();
}

// Leaves table, keys and immediate mode as they are; Zatvori is what resets those. The rows must
// hold one value per column and none may be Obrisan, since all are counted as live.
void Recordset::Postavi(const QStringList &stupci, std::vector<Red> &&redovi)
{
    m_otvoren = true;
    m_stupci = stupci;
    m_indeks.clear();
    m_točno.clear();
    for (int i = 0; i < stupci.size(); ++i) {
        const QString ključ = stupci[i].toCaseFolded();
        if (!m_indeks.contains(ključ)) { // the first of two equal names wins, as in a query
            m_indeks.insert(ključ, i);
            // With columns "Ime" and "IME" only "Ime" is stored here; a lookup of "IME" falls
            // through to the folded name and also gives column 0.
            m_točno.insert(stupci[i], i);
        }
    }
    m_vrste = QList<VrstaPolja>(stupci.size(), VrstaPolja::Nepoznata);
    m_redovi = std::move(redovi);
    m_brojŽivih = int(m_redovi.size());
    m_pozicija = 0; // on the first row; with no rows BOF and EOF at once
    g_pročitanihRedova += qint64(m_redovi.size());
}

qint64 Recordset::PročitanihRedova()
{
    return g_pročitanihRedova;
}

bool Recordset::PreuzmiRed(const QString &polje, const QVariant &vrijednost, const Recordset &izvor)
{
    const int i = IndeksPolja(polje);
    // Values are taken over by position, so the names must agree in order and spelling too.
    if (i < 0 || izvor.m_stupci != m_stupci)
        return false;
    // Compares with QVariant's own equality, so text is matched by case here, unlike in Find.
    const auto jednak = [&](const Red &r) { return r.stanje != Stanje::Obrisan && r.v.value(i) == vrijednost; };
    const auto postojeći = std::find_if(m_redovi.begin(), m_redovi.end(), jednak);
    if (!izvor.NaRedu()) {
        if (postojeći != m_redovi.end()) {
            m_redovi.erase(postojeći);
            --m_brojŽivih;
        }
    } else if (postojeći != m_redovi.end()) {
        *postojeći = Red{izvor.m_redovi[size_t(izvor.m_pozicija)].v, {}, Stanje::Nepromijenjen};
    } else {
        // Held values 1, 3, 5 and a new 4: the first greater one is 5, so the row goes before it.
        // With 9 nothing is greater and the row goes to the end.
        const auto iza = std::find_if(m_redovi.begin(), m_redovi.end(), [&](const Red &r) {
            return QVariant::compare(r.v.value(i), vrijednost) == QPartialOrdering::Greater;
        });
        m_redovi.insert(iza, Red{izvor.m_redovi[size_t(izvor.m_pozicija)].v, {}, Stanje::Nepromijenjen});
        ++m_brojŽivih;
    }
    // The erase or insert may have shifted the rows under the old position.
    MoveFirst();
    return true;
}

void Recordset::Otvori(const QStringList &polja, const QList<VrstaPolja> &vrste)
{
    Zatvori();
    Postavi(polja, {});
    // Must follow Postavi, which resets the kinds and sets the columns they are measured against.
    PostaviVrste(vrste);
}

Recordset::VrstaPolja Recordset::VrstaZaTip(QMetaType tip)
{
    using V = VrstaPolja;
    // Unsigned types share the kind of the signed type of their width. Cijeli8, Novac and
    // Decimalni never come from here.
    switch (tip.id()) {
    case QMetaType::Short: case QMetaType::UShort: return V::Cijeli16;
    case QMetaType::Int: case QMetaType::UInt: return V::Cijeli32;
    case QMetaType::LongLong: case QMetaType::ULongLong: return V::Cijeli64;
    case QMetaType::Double: case QMetaType::Float: return V::Realni;
    case QMetaType::Bool: return V::Bool;
    case QMetaType::QDate: return V::Datum;
    case QMetaType::QDateTime: return V::DatumVrijeme;
    case QMetaType::QString: return V::Tekst;
    case QMetaType::QByteArray: return V::Bajtovi;
    default: return V::Nepoznata;
    }
}

void Recordset::PostaviVrste(const QList<VrstaPolja> &vrste)
{
    // Keeps m_vrste exactly as long as m_stupci: a longer list is cut, a shorter one filled up
    // below.
    m_vrste = vrste.mid(0, m_stupci.size());
    while (m_vrste.size() < m_stupci.size())
        m_vrste.append(VrstaPolja::Nepoznata);
}

int Recordset::IndeksPolja(const QString &ime) const
{
    // A name spelled as the query spelled it needs no folding (a loop reading thousands of rows).
    const auto točno = m_točno.constFind(ime);
    return točno != m_točno.cend() ? *točno : m_indeks.value(ime.toCaseFolded(), -1);
}

// The check before a row is read or edited: false before the first row, past the last and on a
// deleted one.
bool Recordset::NaRedu() const
{
    return m_pozicija >= 0 && m_pozicija < qsizetype(m_redovi.size())
        && m_redovi[size_t(m_pozicija)].stanje != Stanje::Obrisan;
}

QVariant Recordset::Polje(int i) const
{
    // Also catches the -1 that NužnoPolje gives for an unknown name, so the overload by name needs
    // no check of its own.
    if (!NaRedu() || i < 0 || i >= m_stupci.size())
        return {};
    return m_redovi[size_t(m_pozicija)].v.at(i);
}

int Recordset::NužnoPolje(const QString &ime, const char *radnja) const
{
    const int i = IndeksPolja(ime);
    if (i < 0)
        qCCritical(lcRecordset, "%s: nepoznato polje '%s'%s%s; polja: %s", radnja, qUtf8Printable(ime),
                   m_tablica.isEmpty() ? "" : " tablice ", qUtf8Printable(m_tablica),
                   qUtf8Printable(m_stupci.join(QStringLiteral(", "))));
    return i;
}

QVariant Recordset::Polje(const QString &ime) const
{
    return Polje(NužnoPolje(ime, "Polje"));
}

QVariant Recordset::PoljeAkoPostoji(const QString &ime, const QVariant &zadano) const
{
    const int i = IndeksPolja(ime);
    // The default stands in only for a missing column; a column that exists gives its own value,
    // even a null one, or an invalid QVariant when there is no current row.
    return i >= 0 ? Polje(i) : zadano;
}

bool Recordset::PostaviPolje(int i, const QVariant &vrijednost)
{
    if (!NaRedu() || i < 0 || i >= m_stupci.size())
        return false;
    Red &red = m_redovi[size_t(m_pozicija)];
    // Only the first change saves the values: 5 set to 6 and then 7 keeps 5 in izvorno, which the
    // write-back compares with the table. An added row stays Dodan, having nothing to compare.
    if (red.stanje == Stanje::Nepromijenjen) {
        red.izvorno = red.v; // shared until the row is detached below
        red.stanje = Stanje::Promijenjen;
    }
    red.v[i] = vrijednost;
    return true;
}

bool Recordset::PostaviPolje(const QString &ime, const QVariant &vrijednost)
{
    return PostaviPolje(NužnoPolje(ime, "PostaviPolje"), vrijednost);
}

Greška Recordset::PostaviPolja(std::initializer_list<std::pair<QString, QVariant>> polja)
{
    // Fields set before the failing one keep their new values.
    for (const auto &[ime, vrijednost] : polja)
        if (!PostaviPolje(ime, vrijednost))
            return GreškaPolja(ime);
    return {};
}

Greška Recordset::GreškaPolja(const QString &ime)
{
    return Greška::Ostalo(QStringLiteral("Polje %1 nije moguće postaviti.").arg(ime));
}

bool Recordset::Bof() const
{
    // When all held rows are deleted the position may still point at one of them, so the count
    // decides.
    if (m_brojŽivih == 0)
        return true;
    return m_pozicija < 0;
}

bool Recordset::Eof() const
{
    if (m_brojŽivih == 0)
        return true;
    return m_pozicija >= qsizetype(m_redovi.size());
}

void Recordset::PreskočiObrisaneNaprijed()
{
    while (m_pozicija >= 0 && m_pozicija < qsizetype(m_redovi.size())
           && m_redovi[size_t(m_pozicija)].stanje == Stanje::Obrisan)
        ++m_pozicija;
}

void Recordset::PreskočiObrisaneNatrag()
{
    while (m_pozicija >= 0 && m_pozicija < qsizetype(m_redovi.size())
           && m_redovi[size_t(m_pozicija)].stanje == Stanje::Obrisan)
        --m_pozicija;
}

void Recordset::MoveFirst()
{
    m_pozicija = 0;
    PreskočiObrisaneNaprijed();
}

void Recordset::MoveLast()
{
    m_pozicija = qsizetype(m_redovi.size()) - 1;
    PreskočiObrisaneNatrag();
    // With no live row the cursor ends at EOF, as after MoveFirst, rather than at BOF.
    if (m_pozicija < 0)
        m_pozicija = qsizetype(m_redovi.size());
}

void Recordset::MoveNext()
{
    // From BOF (-1) this steps to row 0; at EOF it stays put, so repeated calls can't run past the
    // size.
    if (m_pozicija < qsizetype(m_redovi.size()))
        ++m_pozicija;
    PreskočiObrisaneNaprijed();
}

void Recordset::MovePrevious()
{
    if (m_pozicija >= 0)
        --m_pozicija;
    PreskočiObrisaneNatrag();
}

// Null equals only null. If either side is text both are compared as text, so the number 5 matches
// "5".
static bool Jednako(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return QVariant::compare(a, b) == QPartialOrdering::Equivalent;
}

bool Recordset::Find(const QString &ime, const QVariant &vrijednost)
{
    const int i = NužnoPolje(ime, "Find");
    // An unknown field gives i = -1, which matches no row, so the search ends at EOF like any
    // other miss.
    for (MoveFirst(); !Eof(); MoveNext())
        if (i >= 0 && Jednako(Polje(i), vrijednost))
            return true;
    m_pozicija = qsizetype(m_redovi.size());
    return false;
}

void Recordset::AddNew()
{
    Red red;
    red.v.resize(m_stupci.size()); // invalid = not set: the column takes the table's default
    red.stanje = Stanje::Dodan;
    m_redovi.push_back(std::move(red));
    ++m_brojŽivih;
    m_pozicija = qsizetype(m_redovi.size()) - 1;
}

bool Recordset::Update()
{
    // Outside the immediate mode nothing is written, and the result only tells whether there is a
    // current row.
    if (!m_neposredno || !NaRedu())
        return NaRedu();
    return m_neposredno(*this, m_pozicija);
}

bool Recordset::Delete()
{
    if (!NaRedu())
        return false;
    Red &red = m_redovi[size_t(m_pozicija)];
    const Stanje prije = red.stanje;
    // The table has no such row yet, so there is nothing to delete there.
    if (prije == Stanje::Dodan) {
        m_redovi.erase(m_redovi.begin() + m_pozicija);
        --m_brojŽivih;
        return true;
    }
    // The DELETE takes its key from izvorno; a changed row already has its original values there.
    if (prije == Stanje::Nepromijenjen)
        red.izvorno = red.v;
    red.stanje = Stanje::Obrisan;
    --m_brojŽivih;
    // The callback gets only the recordset and the index, so the row must already read as Obrisan.
    // It must not add or remove rows, because red is used again after it.
    if (m_neposredno && !m_neposredno(*this, m_pozicija)) {
        red.stanje = prije;
        ++m_brojŽivih;
        return false;
    }
    return true;
}

Recordset::Stanje Recordset::StanjeReda() const
{
    // Checks the range only, so a deleted row under the cursor still reports Obrisan.
    if (m_pozicija < 0 || m_pozicija >= qsizetype(m_redovi.size()))
        return Stanje::Nepromijenjen;
    return m_redovi[size_t(m_pozicija)].stanje;
}

bool Recordset::ImaPromjena() const
{
    for (const Red &r : m_redovi)
        if (r.stanje != Stanje::Nepromijenjen)
            return true;
    return false;
}

void Recordset::PostaviTablicu(const QString &tablica, const QStringList &ključnaPolja)
{
    m_tablica = tablica;
    m_ključevi = ključnaPolja;
}

void Recordset::PotvrdiPromjene()
{
    qsizetype novaPozicija = m_pozicija;
    std::vector<Red> ostali;
    ostali.reserve(m_redovi.size());
    for (qsizetype i = 0; i < qsizetype(m_redovi.size()); ++i) {
        Red &r = m_redovi[size_t(i)];
        if (r.stanje == Stanje::Obrisan) {
            // Each dropped row above the cursor moves it up by one: position 3 with row 1 deleted
            // becomes 2. If the cursor's own row is dropped, it lands on the next kept one.
            if (i < m_pozicija)
                --novaPozicija;
            continue;
        }
        r.stanje = Stanje::Nepromijenjen;
        r.izvorno.clear();
        ostali.push_back(std::move(r));
    }
    m_redovi = std::move(ostali);
    // A cursor at BOF (-1) comes out on the first row; the upper bound is EOF.
    m_pozicija = std::clamp<qsizetype>(novaPozicija, 0, qsizetype(m_redovi.size()));
}
