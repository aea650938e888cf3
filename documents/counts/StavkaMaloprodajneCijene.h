#pragma once
// The item of the kinds that hold one quantity at a retail price (stocktake, write-off, and any
// kind of the same shape): the line value quantity × price is only shown. The stocktake's saved
// items also bring the price index of article names up to date.
#include "documents/editors/UredivacStavke.h"

struct VrstaStavkeMaloprodajneCijene {
    int tip = 0;
    bool indeks = false; // a saved item writes its name, unit, tariff and price into the index
    QString natpisBroja = QStringLiteral("Broj:");
    QString dioPoruke = QStringLiteral(" u izračunavanju razlike. "); // middle of the line's error message
};

class StavkaMaloprodajneCijene : public UređivačStavke {
public:
    static inline const QString JedCijena = QStringLiteral("ubJedCijena");
    static inline const QString UkupanIznos = QStringLiteral("ubUkupanIznos");

    explicit StavkaMaloprodajneCijene(VrstaStavkeMaloprodajneCijene vrsta);

protected:
    int TipDokumenta() const override { return m_vrsta.tip; }
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QStringList PoljaCijene() const override { return {JedCijena}; }
    QString PoljeCijeneArtikla() const override { return JedCijena; }
    std::optional<Novac> CijenaZaIndeks() const override;
    QList<NulaNaIzlasku> NuleNaIzlasku() const override { return {NulaKoličine(), NulaCijene(JedCijena)}; }
    QList<KorakIzračuna> Izračun() override;
    QString DioPorukeIzračuna() const override { return m_vrsta.dioPoruke; }

private:
    VrstaStavkeMaloprodajneCijene m_vrsta;
};
