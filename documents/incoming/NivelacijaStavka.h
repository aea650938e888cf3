#pragma once
// The price level change's item: the old and the new retail price of an article for the
// quantity in the shop, with the difference and its total shown (neither is stored). The new
// price becomes the article's price in the price index once the item is saved.
#include "documents/editors/UredivacStavke.h"

class NivelacijaStavka : public UređivačStavke {
public:
    static inline const QString StaraCijena = QStringLiteral("ubJedCijena");
    static inline const QString NovaCijena = QStringLiteral("ubCijena");
    static inline const QString Razlika = QStringLiteral("ubRazlika");
    static inline const QString UkupanIznos = QStringLiteral("ubUkupanIznos");

    NivelacijaStavka();

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QStringList PoljaCijene() const override { return {StaraCijena, NovaCijena}; }
    QString PoljeCijeneArtikla() const override { return StaraCijena; }
    std::optional<Novac> CijenaZaIndeks() const override { return polja.Iznos(NovaCijena); }
    QList<NulaNaIzlasku> NuleNaIzlasku() const override { return {NulaKoličine(), NulaCijene(StaraCijena)}; }
    IshodProvjere ProvjeriPoljeVrste(const QString &ime) override;
    QList<KorakIzračuna> Izračun() override;
    QString DioPorukeIzračuna() const override { return QStringLiteral(" u izračunavanju razlike. "); }
    QString PrvaAktivacija() override;
};
