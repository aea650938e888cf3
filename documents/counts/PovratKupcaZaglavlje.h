#pragma once
// The return from a customer's header: shop, number, customer, date, description, the customer's
// dispatch note or invoice and a remark. In filter mode it also hands back the shop and the
// customer found for the typed codes.
#include "documents/editors/UredivacZaglavlja.h"

class PovratKupcaZaglavlje : public UređivačZaglavlja {
public:
    // The two partner boxes: 0 the shop, 1 the customer.
    static inline const QString Skladište = QStringLiteral("txtSkladište(0)");
    static inline const QString Kupac = QStringLiteral("txtSkladište(1)");
    static inline const QString Opis = QStringLiteral("txtOpis");
    static inline const QString Otpremnica = QStringLiteral("txtOtpremnica");
    static inline const QString Primjedba = QStringLiteral("txtPrimjedba");

    PovratKupcaZaglavlje();

    // One partner component per box, by the box's index.
    Komitenti oSkladište[2];

    // Filled when a filter is confirmed: code and name of the shop (1) and the customer (2);
    // 0 and "" where the box named no partner.
    qint32 cSkladište1Šifra = 0;
    QString cSkladište1Naziv;
    qint32 cSkladište2Šifra = 0;
    QString cSkladište2Naziv;

    IshodSpremanja Spremi() override;

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<PartnerskoPolje> PoljaŠifara() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QString PočetakPorukeDuplikata() const override;
    qint32 ŠifraPartneraZaStavke() const override { return oSkladište[1].Šifra(); }
};
