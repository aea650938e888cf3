#pragma once
// The goods receipt's item: purchase price, discount, two dependent costs, margin and the
// retail price, costed both ways as the boxes are left.
#include "documents/incoming/KalkulacijaPrijema.h"
#include "documents/editors/UredivacStavke.h"

class PrijemnicaStavka : public UređivačStavke {
public:
    static inline const QString JedCijena = QStringLiteral("ubJedCijena");
    static inline const QString Rabat = QStringLiteral("ubRabat");
    static inline const QString Ztr1 = QStringLiteral("ubZtr1");
    static inline const QString Ztr2 = QStringLiteral("ubZtr2");
    static inline const QString Marža = QStringLiteral("ubMarža");
    static inline const QString Cijena = QStringLiteral("ubCijena");

    PrijemnicaStavka();

    // The costing on the boxes: the retail price from the margin, or the margin from the retail
    // price; its messages shown. False when the purchase price was 0 (the focus goes to it).
    void CijenaIzMarže();
    bool MaržaIzCijene();

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QStringList PoljaCijene() const override { return {Cijena}; }
    QString PoljeCijeneArtikla() const override { return JedCijena; }
    std::optional<Novac> CijenaZaIndeks() const override { return polja.Iznos(Cijena); }
    IshodProvjere ProvjeriPoljeVrste(const QString &ime) override;
    void NakonTarife() override { CijenaIzMarže(); }
    void NakonPopunjavanja() override { CijenaIzMarže(); }
    void PrijeSpremanja() override { CijenaIzMarže(); }

private:
    UlazKalkulacije Ulaz() const;
};
