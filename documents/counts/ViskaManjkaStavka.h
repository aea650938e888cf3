#pragma once
// The item of a surplus-shortage count: the quantity the books hold, the quantity counted and
// the retail price; the difference (counted − book) and its value are only shown. While a book
// quantity is set the price box is locked (passed over, never holding the focus) as long as it
// holds a price; a pick from the price index still sets the price.
#include "documents/editors/UredivacStavke.h"

class ViškaManjkaStavka : public UređivačStavke {
public:
    static inline const QString JedCijena = QStringLiteral("ubJedCijena");
    static inline const QString StvarnaKol = QStringLiteral("ubStvarnaKol");
    static inline const QString RazlikaKol = QStringLiteral("ubRazlikaKol");
    static inline const QString UkupanIznos = QStringLiteral("ubUkupanIznos");
    static const QString PorukaNula;

    ViškaManjkaStavka();

    bool CijenaZaključana() const { return polja[JedCijena].zaključano; }

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QStringList PoljaCijene() const override { return {JedCijena}; }
    QString PoljeCijeneArtikla() const override { return JedCijena; }
    IshodProvjere ProvjeriPoljeVrste(const QString &ime) override;
    QList<NulaNaIzlasku> NuleNaIzlasku() const override;
    QList<KorakIzračuna> Izračun() override;
    QString DioPorukeIzračuna() const override { return QStringLiteral(" u izračunavanju ukupnog iznosa. "); }
    QString PrvaAktivacija() override;
    void NakonTarife() override;

private:
    void ZaključajCijenu(bool zaključaj);
    bool ObjeNula() const { return polja.Iznos(Količina).JeNula() && polja.Iznos(StvarnaKol).JeNula(); }
};
