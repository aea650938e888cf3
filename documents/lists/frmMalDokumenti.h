#pragma once
// The list of the document headers of one kind: the current firm's documents of the book year
// the list was opened for, in the shops the operator holds rights for, with the totals row
// "UKUPNO" and the filter text. New, change and delete go through the kind's header editor.
// Opened by clsMal as a sub-window of the main window; several may be open at once.
#include "PregledZaglavlja.h"
#include "ProzorDokumenata.h"
#include "Recordset.h"

#include <QVariantList>
#include <memory>

class frmMalDokumenti : public ProzorDokumenata {
    Q_OBJECT
public:
    explicit frmMalDokumenti(QWidget *roditelj = nullptr);

    QString strfilterSQL;   // the condition a filter built
    qint16 mRadnaGodina = 0; // the year of the default filter

    QAction *mnuPostFiltera = nullptr;
    QAction *mnuSelektMisem = nullptr;

    // Sets the kind: caption and options (another code leaves "Mal. dokument").
    void PostaviTipDokumenta(int tip);
    int TipSifarnika() const { return m_tip; }
    const VrstaDokumenta *Vrsta() const { return m_vrsta; }
    // Opens the window (modeless, a sub-window of the owner's MDI area when it has one). False,
    // and the window gone, without access to the kind.
    bool Prikaži(int vrstaPrikaza, QWidget *vlasnik);

    void NoviZapis();
    void IzmjenaZapisa();
    void BrisanjeZapisa();
    // The filter: the kind's header editor in filter mode; what was typed there becomes the
    // list's condition (firm and the operator's shops always kept) and its readable text. A
    // cancelled dialog changes nothing and reloads nothing.
    void PostaviFilter();
    // (Re)loads the list and the totals; a failed query keeps what is shown.
    void OsvjeziZapise();

    // The header row the last command read, shared with the editor.
    std::shared_ptr<Recordset> rsTekZapis;
    // The loaded list.
    const Recordset &Zapisi() const { return m_zapisi; }
    // Sums of the last successful load by field name, and its record count.
    Novac Suma(const QString &polje) const { return m_sume.value(polje.toLower()); }
    int BrojZapisa() const { return m_brojZapisa; }

    // The print menu "Is&pis - izvještaji": its items mnuispis(0) to (9) as the kind sets them,
    // and what a click on one does (the selected document in a layout, the book of the listed
    // documents, the supplier's copy, the recapitulation by tariff).
    QAction *mnuispis(int i) const { return m_mnuispis.value(i); }
    void mnuispis_Click(int indeks);

    // The print of one document, set by the retail procedures: gets the row's kind, number,
    // shop, the layout (goods receipts 0, 1, 2) and the row's year.
    using IspisDokumenta = std::function<bool(int tip, qint32 broj, qint32 skladište, int izgled, qint16 godina)>;
    static void PostaviIspisDokumenta(IspisDokumenta ispis);
    // Prints the selected row's own document in the layout; nothing without a selected row.
    void IspišiOdabrani(int izgled);

protected:
    void NaredbaNovi() override { NoviZapis(); }
    void NaredbaIzmjena() override { IzmjenaZapisa(); }
    void NaredbaBrisanje() override { BrisanjeZapisa(); }
    void NaredbaFilter() override { PostaviFilter(); }
    void NaredbaOsvjezi() override { OsvjeziZapise(); }
    void NaredbaIspis() override;
    void NaredbaUExcel() override;
    QString KljučPostavki() const override;

private:
    void PostaviIzvorPodataka();
    void NapraviIzbornikIspisa();
    void PostaviIzbornikIspisa();
    void IspišiKnjigu();
    void IspišiZaDobavljača();
    // Reads one header row of the current year and firm into rsTekZapis; 0/0 gives an empty
    // recordset of the header table. False after the failure message.
    bool UčitajZapis(qint64 broj, qint64 skladište, bool prazan = false);
    // Change and delete share everything but the mode and the year message.
    void IzmjenaIliBrisanje(int tipRada, const QString &porukaGodine);
    // The kind's header editor from the factory; nullptr after the message when it has none.
    std::unique_ptr<PregledZaglavlja> NoviUređivač();

    int m_tip = 0;
    const VrstaDokumenta *m_vrsta = nullptr;
    Recordset m_zapisi;
    QHash<QString, Novac> m_sume; // by field name in lower case
    int m_brojZapisa = 0;
    bool m_idiNaKraj = false;
    QMenu *m_izbornikIspisa = nullptr;
    QList<QAction *> m_mnuispis;
};
