#pragma once
// One report: a template with its rows, text objects, formula fields and hidden objects, as a
// caller fills it before handing it to the report viewer (frmIspisCR). A new one per report.
#include "reports/templates/DefinicijaPredloska.h"

#include "Greska.h"
#include "Recordset.h"

#include <QHash>
#include <QSet>
#include <memory>

class Izvještaj {
public:
    // A new instance of the named template; nullptr when there is no such template.
    static std::unique_ptr<Izvještaj> Novi(const QString &imePredloška);
    // A report over a definition made at run time (the record grid prints its table so).
    static std::unique_ptr<Izvještaj> IzDefinicije(DefinicijaPredloška definicija);

    const DefinicijaPredloška &Definicija() const { return *m_definicija; }
    QString Ime() const { return m_definicija->ime; }

    // The report's rows (data tag 3, the only one). A recordset whose field names or their order
    // differ from the template's field set is refused with the first difference, and the report
    // keeps the rows it had. The template holds a copy: the caller's cursor stays.
    Greška SetDataSource(const Recordset &rs, int oznakaPodataka = 3);
    const Recordset &Podaci() const { return m_podaci; }

    // Text objects and formula fields by name; false (nothing set) for a name the template has not.
    bool SetText(const QString &objekt, const QString &tekst);
    QString Tekst(const QString &objekt) const { return m_tekstovi.value(objekt); }
    bool ImaTekst(const QString &objekt) const { return m_tekstovi.contains(objekt); }
    bool PostaviFormulu(const QString &ime, const QString &tekst);
    QString Formula(const QString &ime) const { return m_formule.value(ime); }
    // Hides (or shows again) a report object: a text object or one of the template's further objects.
    bool Suppress(const QString &objekt, bool skriven = true);
    bool Skriven(const QString &objekt) const { return m_skriveni.contains(objekt); }

    // Raised each time the renderer lays out the receipts' section 6: fills "AdresaFirme" from the
    // current firm's row.
    void FormatirajSekciju6();

private:
    explicit Izvještaj(std::shared_ptr<const DefinicijaPredloška> definicija);

    std::shared_ptr<const DefinicijaPredloška> m_definicija;
    Recordset m_podaci;
    QHash<QString, QString> m_tekstovi;
    QHash<QString, QString> m_formule;
    QSet<QString> m_skriveni;
};

// The firm's address line of the receipts: Adresa1, Adresa2 after a blank when it holds more than
// blanks, ", ", the postal code, a blank and the place.
QString AdresaFirme(const Recordset &rsFirma);
