#pragma once
// The item of a return from a customer: the returned article with its unit, quantity, retail
// price and tariff, and the line total (quantity × price), which is only shown.
#include "documents/incoming/UredivacStavke.h"

class PovratKupcaStavka : public UređivačStavke {
public:
    static inline const QString JedCijena = QStringLiteral("ubJedCijena");
    static inline const QString UkupanIznos = QStringLiteral("ubUkupanIznos");

    PovratKupcaStavka();

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QStringList PoljaCijene() const override { return {JedCijena}; }
    QString PoljeCijeneArtikla() const override { return JedCijena; }
    QList<NulaNaIzlasku> NuleNaIzlasku() const override { return {NulaKoličine(), NulaCijene(JedCijena)}; }
    QList<KorakIzračuna> Izračun() override;
    QString DioPorukeIzračuna() const override { return QStringLiteral(" u izračunavanju ukupnog iznosa. "); }
};
