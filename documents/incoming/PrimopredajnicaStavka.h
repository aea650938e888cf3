#pragma once
// The hand-over's item: the retail price per unit of what the giving shop hands over, with the
// item's value shown (not stored). The item is stored under the giving shop; the receiving
// shop is kept but written nowhere, and the price index stays as it is.
#include "documents/editors/UredivacStavke.h"

class PrimopredajnicaStavka : public UređivačStavke {
public:
    static inline const QString JedCijena = QStringLiteral("ubJedCijena");
    static inline const QString UkupanIznos = QStringLiteral("ubUkupanIznos");

    PrimopredajnicaStavka();

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override { return ProvjereArtikla(JedCijena); }
    QStringList PoljaCijene() const override { return {JedCijena}; }
    QString PoljeCijeneArtikla() const override { return JedCijena; }
    QList<NulaNaIzlasku> NuleNaIzlasku() const override { return {NulaKoličine(), NulaCijene(JedCijena)}; }
    QList<KorakIzračuna> Izračun() override;
    QString DioPorukeIzračuna() const override { return QStringLiteral(" u izračunavanju ukupnog iznosa. "); }
};
