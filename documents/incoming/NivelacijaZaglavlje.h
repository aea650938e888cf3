#pragma once
// The price level change's header: the shop, the number, the date and the purpose of the change.
#include "documents/editors/UredivacZaglavlja.h"

class NivelacijaZaglavlje : public UređivačZaglavlja {
public:
    static inline const QString Skladište = QStringLiteral("txtSkladište");
    static inline const QString Opis = QStringLiteral("txtOpis");

    NivelacijaZaglavlje();

    Komitenti cSkladište; // the shop

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<PartnerskoPolje> PoljaŠifara() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QString PočetakPorukeDuplikata() const override;
};
