#pragma once
// The items of one document (kind, number and shop of the current firm and book year), with
// the totals row; every load and every write of an item writes the totals of every item the
// document holds into the header, in its own transaction (StanjeDokumenta). New, change and delete go
// through the kind's item editor. Opened modally by clsMalSt after a header was saved. The items
// of a document already transferred into the trade book are read-only.
#include "ProzorDokumenata.h"
#include "Recordset.h"
#include "PregledStavke.h"
#include "SumeStavki.h"

#include <memory>

class frmMalDokumentiST : public ProzorDokumenata {
    Q_OBJECT
public:
    explicit frmMalDokumentiST(QWidget *roditelj = nullptr);

    qint32 TekBrojDokumenta = 0;
    qint32 BrojSkladišta = 0;
    qint32 ŠifraKupca = 0;

    // "Stavke iz": items of another document of the kind, and (receipts) of a dispatch note.
    QMenu *mnuStavkeIz = nullptr;
    QAction *mnuPreko1 = nullptr;
    QAction *mnuPreko3 = nullptr;

    // Sets the kind and the bare caption.
    void PostaviTipSifarnika(int tip);
    int TipSifarnika() const { return m_tip; }
    // Opens the window (1: modal, returning when it has closed). False without access.
    bool Prikaži(int vrstaPrikaza);

    void NoviZapis();
    void IzmjenaZapisa();
    void BrisanjeZapisa();
    void PostaviFilter() {}
    void IspišiZapise();
    // Loads the items, the totals row and the header's totals; a failed query changes nothing.
    void OsvjeziZapise();
    // Copies items in (another document; a dispatch note for receipts) and reloads.
    void StavkeIzDrugogDokumenta();
    void StavkeIzOtpremnice();

    const Recordset &Zapisi() const { return m_zapisi; }
    const SumeStavki &Sume() const { return m_sume; }
    // The item row the last command read, shared with the editor.
    std::shared_ptr<Recordset> rsTekStavka;

    // What the copying and printing of items do, set by their subsystems: copying returns
    // true when it tried to save items (the window then reloads, whatever the database said).
    using KopiranjeStavki = std::function<bool(frmMalDokumentiST &, bool izOtpremnice)>;
    static void PostaviKopiranjeStavki(KopiranjeStavki kopiranje);
    using IspisDokumenta = std::function<void(int tip, qint32 broj, qint32 skladište)>;
    static void PostaviIspisDokumenta(IspisDokumenta ispis);

protected:
    void NaredbaNovi() override { NoviZapis(); }
    void NaredbaIzmjena() override { IzmjenaZapisa(); }
    void NaredbaBrisanje() override { BrisanjeZapisa(); }
    void NaredbaOsvjezi() override { OsvjeziZapise(); }
    void NaredbaIspis() override { IspišiZapise(); }
    void NaredbaUExcel() override;
    QString KljučPostavki() const override;

private:
    void PostaviIzvorPodataka();
    // The held rows into the list and their sums into the totals row.
    void PrikažiZapiseIZbrojeve();
    // After the editor of an item (0: a new one not written): the items its write read, or
    // else that item read again (gone: it leaves the list; one the list can't take: a load).
    void NakonUređivača(const PregledStavke &ur, qint64 redniBroj);
    // Reads one item by RedniBroj (0: an empty recordset of the item table).
    bool UčitajStavku(qint64 redniBroj);
    // False, after its message, while the document is transferred (its items stay as booked).
    bool MijenjanjeDopušteno();
    bool Prebačen() const;
    std::unique_ptr<PregledStavke> NoviUređivač();
    // Change and delete: the editor on the item read, then the reload unless it was cancelled.
    void PrikažiUređivač(PregledStavke &ur, qint64 redniBroj);
    qint64 RedniBrojOdabranog() const;

    int m_tip = 0;
    const VrstaDokumenta *m_vrsta = nullptr;
    Recordset m_zapisi;
    SumeStavki m_sume;
    bool m_idiNaKraj = false;
};
