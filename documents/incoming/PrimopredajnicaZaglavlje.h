#pragma once
// The hand-over's header: the giving shop (whose sequence numbers the document), the number,
// the receiving shop, the date and a description. Both shops are retail shops and never the
// same one.
#include "documents/editors/UredivacZaglavlja.h"

class PrimopredajnicaZaglavlje : public UređivačZaglavlja {
public:
    static inline const QString SkladištePredaje = QStringLiteral("txtSkladište(0)");
    static inline const QString SkladištePrima = QStringLiteral("txtSkladište(1)");
    static inline const QString Opis = QStringLiteral("txtOpis");
    static const QString PorukaIstihSkladišta;

    PrimopredajnicaZaglavlje();

    IshodSpremanja Spremi() override;

    // The two shops as last checked or picked (code 0 and "" for none): what the save writes
    // and, in filter mode, what the filter reads.
    qint32 cSkladište1Šifra() const { return m_predaje.Šifra(); }
    QString cSkladište1Naziv() const { return m_predaje.Naziv(); }
    qint32 cSkladište2Šifra() const { return m_prima.Šifra(); }
    QString cSkladište2Naziv() const { return m_prima.Naziv(); }

protected:
    int TipDokumenta() const override;
    QStringList Naslovi() const override;
    QList<PartnerskoPolje> PoljaŠifara() const override;
    QList<Stupac> Stupci() const override;
    QList<Provjera> Provjere() override;
    QString PočetakPorukeDuplikata() const override;
    qint32 ŠifraPartneraZaStavke() const override { return m_prima.Šifra(); }
    IshodProvjere PrihvatiŠifru(const PartnerskoPolje &p) override;

private:
    bool IstaSkladišta() const;

    Komitenti m_predaje;
    Komitenti m_prima;
};
