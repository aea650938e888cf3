#pragma once
// The return to a supplier's header: shop, number, supplier, date, description and shipping
// address. The supplier is checked before the shop.
#include "documents/editors/UredivacZaglavlja.h"

class PovratDobavljačuZaglavlje : public UređivačZaglavlja {
public:
    static inline const QString Skladište = QStringLiteral("txtSkladište");
    static inline const QString Komit = QStringLiteral("txtKomit");
    static inline const QString Opis = QStringLiteral("txtOpis");
    static inline const QString AdresaOtp = QStringLiteral("txtAdresaOtp");

    PovratDobavljačuZaglavlje();

    // The shop's and the supplier's components; the list reads their names after a filter.
    Komitenti cSkladište;
    Komitenti cKomit;

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<PartnerskoPolje> PoljaŠifara() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QString PočetakPorukeDuplikata() const override { return QStringLiteral("Greška! Već postoji povrat robe dobavljaču: "); }
    qint32 ŠifraPartneraZaStavke() const override { return cKomit.Šifra(); }
};
