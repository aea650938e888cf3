#pragma once
// The header editor's pattern, shared by every kind: the four modes and their captions and
// defaults, the year box, the shop and partner code fields with their pickers (the shop proposes
// the next number), the checks in the kind's order, the save into the list's recordset with the
// duplicate-number message (a transferred header and one the save would not change are not
// written), the items window after a save, the delete and the filter inputs. A
// kind gives its fields in order, its columns, its captions and its own checks and warnings.
#include "documents/editors/LogikaObrasca.h"
#include "documents/lists/PregledZaglavlja.h"
#include "core/sifarnici/Komitenti.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class UređivačZaglavlja : public LogikaObrasca {
public:
    // Common controls.
    static inline const QString GodinaKnj = QStringLiteral("txtGodinaKnj");
    static inline const QString Broj = QStringLiteral("txtBroj");
    static inline const QString Datum = QStringLiteral("dpDatum");
    static inline const QString DatumDo = QStringLiteral("dpDatum1");
    static inline const QString PoDatumima = QStringLiteral("chkPoDatumima");

    std::shared_ptr<Recordset> rsZapisi;
    // The kind the caller names (the hand-over's captions follow it); 0 while not told.
    int iTipDokumenta = 0;

    void PostaviTipRada(int tipRada) override;
    void PostaviITipDokumenta(int tip);
    void SetEdit(bool edit) override;
    // Modes 2 and 4: the fields from the header row (each on its own; a missing value leaves its box).
    void PopuniIzZapisa();
    IshodProvjere ProvjeriPolje(const QString &ime) override;
    IshodProvjere ProvjeriPrijeSpremanja(const QString &ime) override;
    QString Izbor(const QString &ime) override;
    IshodSpremanja Spremi() override;
    UlazFilteraZaglavlja UlazFiltera() const;

protected:
    // A code field over a partner component. trgovina: the document's shop (retail shops only;
    // leaving it proposes the next number); maloprodaja: another field of retail shops only.
    struct PartnerskoPolje {
        QString ime;
        Komitenti *komponenta = nullptr;
        bool trgovina = false;
        bool maloprodaja = false;
    };

    UređivačZaglavlja();

    // The kind's parts.
    virtual int TipDokumenta() const = 0;
    // Captions of modes 1 to 4 ("Upis nove prijemnice", …).
    virtual QStringList Naslovi() const = 0;
    virtual QList<PartnerskoPolje> PoljaŠifara() const = 0;
    virtual QList<Stupac> Stupci() const = 0;
    // The checks after the common number and date checks, in order.
    virtual QList<Provjera> Provjere() = 0;
    // Messages that warn and let the save go on.
    virtual void Upozorenja() {}
    // "Greška! Već postoji prijemnica: " and the like.
    virtual QString PočetakPorukeDuplikata() const = 0;
    // The shop and partner of the document for the items window (partner 0 where the kind has none).
    virtual qint32 ŠifraPartneraZaStavke() const { return 0; }
    // The kind's check of a code that names a partner, before the field takes it (the
    // hand-over's two shops must differ); a refusal keeps the focus in the field.
    virtual IshodProvjere PrihvatiŠifru(const PartnerskoPolje &p) { Q_UNUSED(p); return {}; }

    // Common field descriptions, for the kind's list in its own order.
    static Polje PoljeGodine();
    static Polje PoljeBroja();
    static Polje PoljeDatuma();
    static Polje PoljeDatumaDo();
    static Polje PoljePoDatumima();
    static Polje PoljeŠifre(const QString &ime, const QString &natpis);
    static Polje PoljeTeksta(const QString &ime, const QString &natpis, int duljina);

    // The partner component of a code field and of the shop.
    Komitenti *Komponenta(const QString &ime) const;
    const PartnerskoPolje *Trgovina() const;
    const QList<PartnerskoPolje> &Šifre() const;
    bool Prebačen() const;
    QString PrvaAktivacija() override;

private:
    void PostaviNaslove();
    IshodSpremanja SpremiZaglavlje();
    // Mode 2: the number and every column the kind writes hold what the row was read with (read
    // as PopuniIzZapisa reads them), and no earlier save left the row pending.
    bool ZaglavljeNepromijenjeno(qint32 broj) const;
    // The header into the list's recordset and the database; a failure is said, its row stays
    // pending and the outcome names the field to go back to.
    IshodSpremanja ZapišiZaglavlje(qint32 broj);
    IshodSpremanja OtvoriStavke(qint32 broj, qint32 skladište);
    void PostaviŠifru(const PartnerskoPolje &p);
    bool PrikažiBirač(const PartnerskoPolje &p) const;
    mutable QList<PartnerskoPolje> m_šifre;
    bool m_dodanRed = false; // mode 1: the new row is already in the recordset (a failed write kept it)
    std::optional<std::pair<qint32, qint32>> m_izvorniKljuč; // modes 2 and 4: number and shop as read
};
