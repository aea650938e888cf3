/*
 * Holds what one report is filled with: the rows, texts, formulas and hidden names belong to the
 * instance, while the template behind them is shared and never changed. Callers create a report
 * from a template name or a ready definition, then set its parts in any order. Setters that take a
 * name check it against the template and refuse an unknown one without storing anything. The
 * firm's address is the exception, as it is read from the program-wide firm row when the section
 * is formatted.
 */
#include "reports/Izvjestaj.h"

#include "core/pokretanje/DefVarijabli.h"
#include "Tekst.h"

std::unique_ptr<Izvještaj> Izvještaj::Novi(const QString &imePredloška)
{
    const DefinicijaPredloška *d = Predložak(imePredloška);
    if (!d)
        return nullptr;
    // The fixed templates live as long as the program: nothing to release.
    return std::unique_ptr<Izvještaj>(new Izvještaj(std::shared_ptr<const DefinicijaPredloška>(d, [](const DefinicijaPredloška *) {})));
}

std::unique_ptr<Izvještaj> Izvještaj::IzDefinicije(DefinicijaPredloška definicija)
{
    // The definition moves into storage the report owns, so the caller need not keep it. Plain new
    // is used because the constructor is private and std::make_unique could not reach it.
    return std::unique_ptr<Izvještaj>(new Izvještaj(std::make_shared<const DefinicijaPredloška>(std::move(definicija))));
}

Izvještaj::Izvještaj(std::shared_ptr<const DefinicijaPredloška> definicija)
    : m_definicija(std::move(definicija))
{
}

Greška Izvještaj::SetDataSource(const Recordset &rs, int oznakaPodataka)
{
    const QString ime = m_definicija->ime;
    if (oznakaPodataka != 3)
        return Greška::Ostalo(QStringLiteral("Izvještaj %1 prima zapise samo s oznakom 3.").arg(ime));
    if (!rs.Otvoren())
        return Greška::Ostalo(QStringLiteral("Izvještaju %1 dani su zapisi koji nisu otvoreni.").arg(ime));
    const QStringList očekivana = m_definicija->ImenaPolja();
    const QStringList dana = rs.ImenaPolja();
    // Names compared as the recordset finds them: without regard to case (PostgreSQL folds them).
    for (qsizetype i = 0; i < std::max(očekivana.size(), dana.size()); ++i) {
        // value() gives an empty string past the end, so lists of unequal length need no separate
        // check. With A, B expected and only A given, i = 1 finds "B" against nothing and reports
        // field 2 as missing.
        const QString o = očekivana.value(i), d = dana.value(i);
        if (o.toCaseFolded() == d.toCaseFolded())
            continue;
        QString razlika;
        if (o.isEmpty())
            razlika = QStringLiteral("suvišno polje %1 \"%2\"").arg(i + 1).arg(d);
        else if (d.isEmpty())
            razlika = QStringLiteral("nedostaje polje %1 \"%2\"").arg(i + 1).arg(o);
        else
            razlika = QStringLiteral("polje %1 je \"%2\", a očekuje se \"%3\"").arg(i + 1).arg(d, o);
        return Greška::Ostalo(QStringLiteral("Zapisi ne odgovaraju izvještaju %1: %2.").arg(ime, razlika));
    }
    m_podaci = rs;
    // The types come from the template and are set on the report's copy, after the names have
    // matched position by position.
    m_podaci.PostaviVrste(m_definicija->VrstePolja());
    m_podaci.MoveFirst();
    return {};
}

bool Izvještaj::SetText(const QString &objekt, const QString &tekst)
{
    if (!m_definicija->tekstovi.contains(objekt))
        return false;
    m_tekstovi.insert(objekt, tekst);
    return true;
}

bool Izvještaj::PostaviFormulu(const QString &ime, const QString &tekst)
{
    if (!m_definicija->formule.contains(ime))
        return false;
    m_formule.insert(ime, tekst);
    return true;
}

bool Izvještaj::Suppress(const QString &objekt, bool skriven)
{
    // Both name lists are accepted. Hiding a text object leaves its stored text alone, so showing
    // it again needs no new SetText.
    if (!m_definicija->objekti.contains(objekt) && !m_definicija->tekstovi.contains(objekt))
        return false;
    if (skriven)
        m_skriveni.insert(objekt);
    else
        m_skriveni.remove(objekt);
    return true;
}

void Izvještaj::FormatirajSekciju6()
{
    // Replaces any text set earlier under this name; templates without the flag are left
    // untouched.
    if (m_definicija->adresaFirme)
        m_tekstovi.insert(QStringLiteral("AdresaFirme"), AdresaFirme(DefVarijabli::rsFirma));
}

QString AdresaFirme(const Recordset &rsFirma)
{
    // Before the firm's row is read there is no address, only its punctuation.
    const auto polje = [&rsFirma](const char *ime) {
        return rsFirma.Otvoren() ? rsFirma.Polje(QString::fromUtf8(ime)).toString() : QString();
    };
    QString linija = polje("Adresa1");
    const QString adresa2 = polje("Adresa2");
    // Trimming only decides whether the second part counts; it is appended as stored. "Ulica 1", a
    // blank second part, "10000" and "Zagreb" give "Ulica 1, 10000 Zagreb".
    if (!Tekst::Trim(adresa2).isEmpty())
        linija += u' ' + adresa2;
    return linija + QStringLiteral(", ") + polje("PTTBroj") + u' ' + polje("MjestoRada");
}
