#pragma once
// The item editor's pattern, shared by every kind: the article name with its type-ahead list
// and the price-index picker, the unit and quantity, the tax tariff with its picker and the
// remembered tariff of the last saved item, the shop's decimals, the checks in the kind's
// order, the save into the items window's recordset (the editor stays open when the write
// fails, and the price index is written only after the item was) and the delete. A posted item
// is shown as stored and can be neither saved nor deleted. A kind gives its boxes, columns,
// captions, checks and calculations: its line result (a product of quantity and price and the
// like) is computed into locked result boxes as the boxes are left. The items of a document
// transferred into the trade book are only shown, as posted items are.
#include "documents/editors/IndeksCijena.h"
#include "documents/editors/LogikaObrasca.h"
#include "documents/lists/StanjeDokumenta.h"
#include "documents/procedures/TrazenjeArtikala.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/TarifePoreza.h"

#include "Poruke.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Recordset;

class UređivačStavke : public LogikaObrasca {
public:
    static inline const QString Naziv = QStringLiteral("txtŠifraMat");
    static inline const QString JedMjere = QStringLiteral("txtJedMjere");
    static inline const QString Količina = QStringLiteral("ubKoličina");
    static inline const QString Tarifa = QStringLiteral("txtTBPP");
    static inline const QString BrojDokumenta = QStringLiteral("txtBroj");
    static inline const QString GodinaKnj = QStringLiteral("txtGodinaKnj");
    static inline const QString BrojSkladištaPolje = QStringLiteral("txtBrojSkladišta");
    static const QString PorukaProknjižene;

    int TekBrojDokumenta = 0;
    int BrojSkladišta = 0;
    int ŠifraKupca = 0;
    std::shared_ptr<Recordset> rsTekStavka;
    // Receives the document's items as the item's write left them (see PregledStavke).
    std::shared_ptr<Recordset> StavkeDokumenta;

    void PostaviTipRada(int tipRada) override;
    void SetEdit(bool edit) override;
    IshodProvjere ProvjeriPolje(const QString &ime) override;
    void PromjenaTeksta(const QString &ime) override;
    QString Izbor(const QString &ime) override;
    IshodSpremanja Spremi() override;

    // The type-ahead list under the name box; its version grows with every new filling.
    const QList<RedArtikla> &Artikli() const { return m_artikli; }
    int VerzijaArtikala() const { return m_verzijaArtikala; }
    // Takes a row of the list (a message row or no row: nothing); returns the field that gets the focus.
    QString UzmiArtikal(int red);
    bool Proknjižena() const { return m_proknjižena; }
    // The document of the item was transferred into the trade book: the item is only shown.
    bool DokumentPrebačen() const { return m_dokumentPrebačen; }

    // The line result: the kind's steps into its result boxes. A step outside the money range
    // stops it with "Desila se greška: ", the kind's middle part and the reason (OK only, no
    // icon); the boxes set before it keep their values. False after such a failure.
    bool IzračunajIznos();

    const TarifePoreza &TrenutnaTarifa() const { return m_tarifa; }

protected:
    UređivačStavke();

    virtual int TipDokumenta() const = 0;
    // Captions of modes 1, 2 and 4.
    virtual QStringList Naslovi() const = 0;
    // The kind's columns between the shop and the name, in writing order (with the quantity).
    virtual QList<Stupac> Stupci() const = 0;
    virtual QList<Provjera> Provjere() = 0;
    // The boxes that show prices with the shop's decimals.
    virtual QStringList PoljaCijene() const = 0;
    // The box an article taken from the price index puts its price into.
    virtual QString PoljeCijeneArtikla() const = 0;
    // The price written into the price index after the save; none where the kind writes none.
    virtual std::optional<Novac> CijenaZaIndeks() const { return std::nullopt; }
    // The kind's own checks of a field that loses the focus.
    virtual IshodProvjere ProvjeriPoljeVrste(const QString &ime) { Q_UNUSED(ime); return {}; }
    // After the tariff was loaded (leaving its box, a pick), after an existing item was shown,
    // and before the checks of a save. The first two compute the line unless a kind costs otherwise.
    virtual void NakonTarife() { IzračunajIznos(); }
    virtual void NakonPopunjavanja() { IzračunajIznos(); }
    virtual void PrijeSpremanja() {}

    // A step of the line result: a result box and its value from the boxes (nullopt: outside the
    // money range). Leaving any number box computes them in order.
    struct KorakIzračuna {
        QString polje;
        std::function<std::optional<Novac>()> vrijednost;
    };
    virtual QList<KorakIzračuna> Izračun() { return {}; }
    // The middle of the failure message (" u izračunavanju ukupnog iznosa. ").
    virtual QString DioPorukeIzračuna() const { return {}; }

    // A box that can't be left at zero: its message and icon; izračunaj: the line is computed
    // all the same.
    struct NulaNaIzlasku {
        QString polje;
        QString poruka;
        Poruke::Ikona ikona = Poruke::Ikona::Upozorenje;
        bool izračunaj = false;
    };
    virtual QList<NulaNaIzlasku> NuleNaIzlasku() const { return {}; }
    // The usual two: the quantity ("Nije upisana količina!") and a price box ("Cijena ne može biti nula!").
    static NulaNaIzlasku NulaKoličine();
    static NulaNaIzlasku NulaCijene(const QString &polje);

    // The usual checks of a save: the article name, the quantity and the given price not 0.
    QList<Provjera> ProvjereArtikla(const QString &poljeCijene);

    static Polje PoljeIznosa(const QString &ime, const QString &natpis);
    // A locked box that shows a line result with two decimals.
    static Polje PoljeRezultata(const QString &ime, const QString &natpis);
    // The fields every item editor has, around the kind's own (vlastita) in tab order: name,
    // unit, quantity, then vlastitaPrije, the tariff, vlastitaPoslije, then the document's boxes.
    void DodajPolja(const QString &natpisBroja, const QList<Polje> &vlastitaPrije, const QList<Polje> &vlastitaPoslije);

    QString PrvaAktivacija() override;
    Novac Stopa() const { return m_tarifa.Stopa(); }

private:
    // Writes rsTekStavka's pending row through the header's lock; false after the message.
    bool Zapiši(const QList<qint64> &postojeće);
    qint64 m_obrisaniRedniBroj = 0; // the item a deletion took out of rsTekStavka
    // A posted item or a transferred document: shown, never written.
    bool SamoPrikaz() const { return m_proknjižena || m_dokumentPrebačen; }
    IshodProvjere ProvjeriTarifu();
    void PrikažiTarifu();

    Komitenti m_trgovina;
    TarifePoreza m_tarifa;
    cIndexCijena m_indeks;
    QList<RedArtikla> m_artikli;
    int m_verzijaArtikala = 0;
    bool m_proknjižena = false;
    bool m_dokumentPrebačen = false;
    bool m_dodanRed = false;
};
