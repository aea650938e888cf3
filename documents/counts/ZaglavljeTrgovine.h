#pragma once
// The header of the kinds that name one retail shop and no partner (stocktake, surplus-shortage
// count, write-off): shop, number, date and a description of the kind's length. The kind gives
// the article of "Upis nove"/"Upis novog" and the missing-shop text; the words of its captions
// come from the table of kinds (riječiUređivača).
#include "documents/editors/UredivacZaglavlja.h"

struct VrstaZaglavljaTrgovine {
    int tip = 0;
    QString upis;        // "Upis nove " or "Upis novog "
    int duljinaOpisa = 20;
    QString bezTrgovine; // warning when the shop is missing
};

class ZaglavljeTrgovine : public UređivačZaglavlja {
public:
    static inline const QString Skladište = QStringLiteral("txtSkladište(0)");
    static inline const QString Opis = QStringLiteral("txtOpis");

    explicit ZaglavljeTrgovine(VrstaZaglavljaTrgovine vrsta);

    Komitenti oSkladište;

protected:
    int TipDokumenta() const override { return m_vrsta.tip; }
    QStringList Naslovi() const override;
    QList<PartnerskoPolje> PoljaŠifara() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QString PočetakPorukeDuplikata() const override { return QStringLiteral("Greška! Već postoji dokument: "); }
    // The words the captions end with; the surplus-shortage dialog names the kind it filters.
    virtual QString RiječiNaslova() const;

private:
    VrstaZaglavljaTrgovine m_vrsta;
};

// The kinds' parameters.
VrstaZaglavljaTrgovine VrstaInventure();
VrstaZaglavljaTrgovine VrstaOtpisa();
VrstaZaglavljaTrgovine VrstaViškaManjka();
