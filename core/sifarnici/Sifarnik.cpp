/*
 * Turns a typed code or part of a name into a SELECT with bound values over the table that the
 * description names, and keeps the row a code look-up finds. Pronađi clears the previous result,
 * has ProvjeriŠifru turn the text into a key and puts the key's condition before those that Upit
 * builds. Traži adds a name filter and an order to the same base, fills the caller's recordset and
 * leaves the loaded entry alone. The connection, firm and year are read at each call, so they must
 * be set beforehand.
 */
#include "core/sifarnici/Sifarnik.h"

#include "Dijalekt.h"
#include "RadSaBazom.h"
#include "Tekst.h"

#include <utility>

Šifarnik::Šifarnik(OpisŠifarnika opis) : m_opis(std::move(opis)) {}

Greška Šifarnik::ProvjeriŠifru(const QString &unos, QVariant &šifra) const
{
    šifra = QVariant();
    const QString s = Tekst::Trim(unos);
    const Greška neispravna = Greška::Ostalo(m_opis.porukaNeispravneŠifre.isEmpty()
                                                  ? QStringLiteral("Neispravna šifra!")
                                                  : m_opis.porukaNeispravneŠifre);
    if (s.isEmpty())
        return neispravna;
    if (m_opis.vrstaŠifre == VrstaŠifre::Tekst) {
        if (m_opis.duljinaŠifre > 0 && s.size() > m_opis.duljinaŠifre)
            return neispravna;
        šifra = s;
        return {};
    }
    // Checked sign by sign because toULongLong would also accept a leading plus. Leading zeros
    // pass: "007" becomes 7.
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return neispravna;
    const qint64 granica = m_opis.vrstaŠifre == VrstaŠifre::Cijeli16 ? 32767 : 2147483647;
    bool ok = false;
    const qulonglong broj = s.toULongLong(&ok);
    // A number too long for the conversion clears ok. For Cijeli16, "32767" passes and "32768"
    // fails.
    if (!ok || broj > qulonglong(granica))
        return neispravna;
    šifra = qint64(broj);
    return {};
}

QString Šifarnik::Upit(QStringList &uvjeti, QVariantList &parametri) const
{
    QStringList stupci{m_opis.stupacŠifre, m_opis.stupacNaziva};
    stupci += m_opis.dodatniStupci;
    if (!m_opis.stupacPoduzeća.isEmpty()) {
        // Values are bound by position, so each "?" and its value are added together.
        uvjeti << m_opis.stupacPoduzeća + QStringLiteral(" = ?");
        parametri << BrojPoduzeća;
    }
    if (!m_opis.stupacGodine.isEmpty()) {
        uvjeti << m_opis.stupacGodine + QStringLiteral(" = ?");
        parametri << RadnaGodina;
    }
    // The brackets keep an OR inside the fixed condition from escaping the ANDs that SaUvjetima
    // joins around it.
    if (!m_opis.uvjet.isEmpty())
        uvjeti << QLatin1Char('(') + m_opis.uvjet + QLatin1Char(')');
    return QStringLiteral("SELECT ") + stupci.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + m_opis.tablica;
}

static QString SaUvjetima(const QString &upit, const QStringList &uvjeti)
{
    return uvjeti.isEmpty() ? upit : upit + QStringLiteral(" WHERE ") + uvjeti.join(QStringLiteral(" AND "));
}

Greška Šifarnik::GreškaBaze(const cRadSaBazom &baza)
{
    const Greška &g = baza.TrenutnaGreška();
    return g.Postoji() ? g : Greška::Ostalo(baza.OpisGreške());
}

Greška Šifarnik::Pronađi(cRadSaBazom &baza, const QString &unos, bool &pronađen)
{
    // Cleared before the check, so a refused code or a failed read can't leave the previous row's
    // data behind.
    pronađen = false;
    m_šifra = QVariant();
    m_naziv.clear();
    m_zapis.Zatvori();
    QVariant šifra;
    if (const Greška g = ProvjeriŠifru(unos, šifra); g.Postoji())
        return g;
    QStringList uvjeti;
    QVariantList parametri;
    const QString upit = Upit(uvjeti, parametri);
    // Prepended to both lists alike, so the key's value still meets the first "?".
    uvjeti.prepend(m_opis.stupacŠifre + QStringLiteral(" = ?"));
    parametri.prepend(šifra);
    if (!baza.OtvoriRecordset(ConnString, SaUvjetima(upit, uvjeti), m_zapis, -1, 0, parametri))
        return GreškaBaze(baza);
    if (m_zapis.RecordCount() == 0)
        return {};
    m_zapis.MoveFirst();
    pronađen = true;
    // Upit selects the code and the name first, hence fields 0 and 1.
    m_šifra = m_zapis.Polje(0);
    m_naziv = m_zapis.Polje(1).toString();
    return {};
}

QVariant Šifarnik::Polje(const QString &stupac) const
{
    return m_zapis.Otvoren() && m_zapis.RecordCount() > 0 ? m_zapis.Polje(stupac) : QVariant();
}

Greška Šifarnik::Traži(cRadSaBazom &baza, const QString &dioNaziva, Recordset &rs) const
{
    QStringList uvjeti;
    QVariantList parametri;
    const QString upit = Upit(uvjeti, parametri);
    if (!dioNaziva.isEmpty()) {
        uvjeti << Dijalekt::SadržiBezVelikihSlova(m_opis.stupacNaziva);
        parametri << Dijalekt::UzorakSadrži(dioNaziva);
    }
    const QString redoslijed = QStringLiteral(" ORDER BY ")
                               + baza.DijalektZa(ConnString).HrvatskiRedoslijed(m_opis.stupacNaziva)
                               + QStringLiteral(", ") + m_opis.stupacŠifre;
    if (!baza.OtvoriRecordset(ConnString, SaUvjetima(upit, uvjeti) + redoslijed, rs, -1, 0, parametri))
        return GreškaBaze(baza);
    return {};
}
