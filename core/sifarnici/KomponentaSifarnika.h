#pragma once
// What every code-list component shares: the context a caller sets (ConnString first, then
// Operater, then firm and year where the list has them), the look-up of the key a caller sets,
// and the list window, a picker with Izbor or the upkeep list without it.
//
// A caller looks an entry up by setting the key (PostaviŠifru, for tariffs PostaviTBroj) and
// reads the name: "" when the list holds no such entry, and the key then reads 0 or "". A code
// field hands its text to PostaviUnos, which answers a text that can't be one of the list's
// codes with the list's message before anything is read.
//
// A test scripts a pick through ModalniPrikaz: the handler gets the list window (frmŠifarnik),
// searches (Traži), selects a row (IzaberiRed / IzaberiŠifru) and accepts (Izaberi), or closes
// it (Izlaz); the component then holds the chosen entry.
#include "core/sifarnici/Sifarnik.h"
#include "core/sifarnici/UpisSifarnika.h"

#include "Greska.h"
#include "RadSaBazom.h"

#include <memory>

#include <QString>
#include <QVariant>

#include <type_traits>

class QWidget;

// What the operator may do in a list's upkeep; the main window reads them from the list's
// code-list rights. Nothing by default: a list nobody granted anything is only looked at.
struct PravaUpkeepa {
    bool upisNovog = false;
    bool izmjena = false;
    bool brisanje = false;
};

class KomponentaŠifarnika {
public:
    virtual ~KomponentaŠifarnika() = default;

    QString ConnString;
    QString Operater;
    qint16 BrojPoduzeća = 0;
    qint16 RadnaGodina = 0;
    // True: the window picks one entry. False: the window is the list's upkeep.
    bool Izbor = false;
    // The upkeep's commands; a picker offers only those its caller sets (none by default).
    PravaUpkeepa Prava;

    // A code field's text looked up; what can't be one of the list's codes gets its message
    // (and leaves nothing loaded).
    Greška PostaviUnos(const QString &unos);
    // Whether the last look-up or pick loaded an entry, and its key in the list's own type.
    bool Pronađen() const { return m_pronađen; }
    QVariant UčitanaŠifra() const { return Ključ(); }
    // The failure of the last look-up (none when it merely found nothing).
    const Greška &ZadnjaGreška() const { return m_greška; }
    // Whether the list window was closed without a pick.
    bool IzišaoSaPrekidom() const { return m_prekid; }

    const Šifarnik &Lista() const { return m_lista; }
    // The table, fields and references of the list's upkeep (no table: the list is only picked
    // from).
    const OpisUpisa &Upis() const { return m_upis; }

    // The list's condition as the component's options stand (shops only, …); the window's
    // search adds what holds only for the shown list.
    virtual QString UvjetPretrage() const { return m_lista.Opis().uvjet; }
    virtual QString UvjetListe() const { return UvjetPretrage(); }
    // An entry the picker offers above the list's rows (key, name), e.g. 0 for all shops.
    virtual bool PosebanRed(QVariant &šifra, QString &naziv) const;

    // The rows the list window shows: names containing the text (all for ""), as UvjetListe
    // restricts them, in Croatian order of names.
    Greška Traži(const QString &dioNaziva, Recordset &rs);

    // Loads the entry of a key the window chose (its list's own value).
    Greška UčitajŠifru(const QVariant &šifra);
    // Loads the extra entry PosebanRed offers.
    void UčitajPosebanRed();

protected:
    KomponentaŠifarnika(OpisŠifarnika opis, OpisUpisa upis);

    // The key as text looked up; the loaded row's key and name and its other columns.
    Greška Učitaj(const QString &unos);
    QVariant Ključ() const { return m_pronađen ? m_ključ : QVariant(); }
    QString Ime() const { return m_pronađen ? m_ime : QString(); }
    QVariant Polje(const QString &stupac) const
    {
        return m_pronađen && !m_posebanRed ? m_lista.Polje(stupac) : QVariant();
    }

    // Opens the list window, picker or upkeep by Izbor; true when an entry was picked.
    bool PrikažiListu(QWidget *vlasnik);

    Šifarnik m_lista;

private:
    void Očisti();
    void PostaviKontekst(const QString &uvjet);

    OpisUpisa m_upis;
    // The component's own connection, kept for its look-ups and searches; a copy of the
    // component opens its own.
    struct Veza {
        Veza() = default;
        Veza(const Veza &) {}
        Veza &operator=(const Veza &) { return *this; }
        cRadSaBazom &operator()()
        {
            if (!baza)
                baza = std::make_unique<cRadSaBazom>();
            return *baza;
        }
        std::unique_ptr<cRadSaBazom> baza;
    };
    Veza m_baza;
    bool m_pronađen = false;
    bool m_posebanRed = false;
    bool m_prekid = false;
    QVariant m_ključ;
    QString m_ime;
    Greška m_greška;
};

// A list whose key member is Šifra: a whole number (qint16, qint32) or a text (QString).
template <typename TŠifra>
class ŠifarnikSaŠifrom : public KomponentaŠifarnika {
public:
    // Looks the entry up; Naziv is then its name, "" when there is none.
    Greška PostaviŠifru(const TŠifra &šifra)
    {
        if constexpr (std::is_same_v<TŠifra, QString>)
            return Učitaj(šifra);
        else
            return Učitaj(QString::number(šifra));
    }
    // The loaded entry's key: 0 or "" when none is loaded.
    TŠifra Šifra() const
    {
        if constexpr (std::is_same_v<TŠifra, QString>)
            return Ključ().toString();
        else
            return TŠifra(Ključ().toLongLong());
    }
    QString Naziv() const { return Ime(); }
    // The picker (Izbor) or the upkeep list over the owner; returns once it has closed. True
    // when an entry was picked.
    bool Prikaži(QWidget *vlasnik) { return PrikažiListu(vlasnik); }

protected:
    using KomponentaŠifarnika::KomponentaŠifarnika;
};
