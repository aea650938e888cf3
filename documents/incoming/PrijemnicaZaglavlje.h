#pragma once
// The goods receipt's header: shop, number, supplier, date, the supplier's dispatch note or
// invoice, description, remark and the input tax of the invoice.
#include "documents/editors/UredivacZaglavlja.h"

class PrijemnicaZaglavlje : public UređivačZaglavlja {
public:
    static inline const QString Skladište = QStringLiteral("txtSkladište");
    static inline const QString Komit = QStringLiteral("txtKomit");
    static inline const QString Otpremnica = QStringLiteral("txtOtpremnica");
    static inline const QString OpisRobe = QStringLiteral("txtOpisRobe");
    static inline const QString Primjedba = QStringLiteral("txtPrimjedba");
    static inline const QString UlazniPorez = QStringLiteral("ubUlazniPorez");

    PrijemnicaZaglavlje();

    Komitenti cKomit;      // the supplier
    Komitenti cSkladište;  // the shop

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<PartnerskoPolje> PoljaŠifara() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    void Upozorenja() override;
    QString PočetakPorukeDuplikata() const override;
};
