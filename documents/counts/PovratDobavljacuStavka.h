#pragma once
// The return to a supplier's item: retail price and the supplier's price (proposed from the
// retail price while it is 0), their difference and the difference times the quantity, shown only.
#include "documents/editors/UredivacStavke.h"

class PovratDobavljačuStavka : public UređivačStavke {
public:
    static inline const QString JedCijena = QStringLiteral("ubJedCijena");
    static inline const QString Cijena = QStringLiteral("ubCijena");
    static inline const QString Razlika = QStringLiteral("ubRazlika");
    static inline const QString UkupanIznos = QStringLiteral("ubUkupanIznos");
    static const QString PorukaCijene;

    PovratDobavljačuStavka();
    IshodProvjere ProvjeriPrijeSpremanja(const QString &ime) override;

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QStringList PoljaCijene() const override { return {JedCijena, Cijena}; }
    QString PoljeCijeneArtikla() const override { return JedCijena; }
    IshodProvjere ProvjeriPoljeVrste(const QString &ime) override;
    QList<NulaNaIzlasku> NuleNaIzlasku() const override;
    QList<KorakIzračuna> Izračun() override;
    QString DioPorukeIzračuna() const override { return QStringLiteral(" u izračunavanju razlike. "); }
};
