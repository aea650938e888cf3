#pragma once
// What the header and item editors share as logic without widgets: the fields, the work mode
// and its captions, the check of a field that is about to lose the focus, the pickers, save
// and cancel. The dialog (DijalogUredivaca) mirrors the fields into its controls and calls
// these members; a test can call them directly.
#include "documents/editors/PoljaObrasca.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class Recordset;

// The two command buttons' names, where a step puts the focus on them.
inline const QString GumbSpremi = QStringLiteral("cmdSpremi");
inline const QString GumbPrekid = QStringLiteral("cmdPrekid");

// What the check of a field decided: whether the focus may leave it, and where it goes when not
// (the field itself unless named).
struct IshodProvjere {
    bool prolazi = true;
    QString fokus;
};

// What a save, delete or filter ended with: the dialog closes, or stays with the focus on a field.
struct IshodSpremanja {
    bool zatvori = false;
    QString fokus;
};

class LogikaObrasca {
public:
    virtual ~LogikaObrasca() = default;

    PoljaObrasca polja;
    // Owner of the pickers and message boxes (the dialog; none in a test of the logic).
    QWidget *vlasnik = nullptr;
    bool IzišaoSaPrekidom = false;

    virtual void PostaviTipRada(int tipRada) = 0;
    int TipRada() const { return m_tipRada; }
    QString Naslov() const { return m_naslov; }
    QString NatpisSpremi() const { return m_natpisSpremi; }

    // Enables or disables the input fields (the save and cancel buttons stay enabled).
    virtual void SetEdit(bool edit) { polja.OmogućiSve(edit); }
    // The work of the first showing: done once per editor. Returns the field (or button) that
    // gets the focus, "" for the first in order.
    QString Aktiviraj();
    // The check of a field the focus is about to leave.
    virtual IshodProvjere ProvjeriPolje(const QString &ime) { Q_UNUSED(ime); return {}; }
    // The check of the field that has the focus when a save starts: the same as leaving it,
    // unless the editor lets the save's own checks speak for that field.
    virtual IshodProvjere ProvjeriPrijeSpremanja(const QString &ime) { return ProvjeriPolje(ime); }
    // A change of a text typed into a field (the type-ahead list).
    virtual void PromjenaTeksta(const QString &ime) { Q_UNUSED(ime); }
    // F2 or the picker button of a field; returns the field that gets the focus ("" none).
    virtual QString Izbor(const QString &ime) { Q_UNUSED(ime); return {}; }
    // The save button: save, delete or filter by the mode.
    virtual IshodSpremanja Spremi() = 0;
    void Prekid() { IzišaoSaPrekidom = true; }

protected:
    // A column written from a field.
    struct Stupac {
        QString polje;
        QString stupac;
    };
    // A check of a save: fails when ne() is true, with its message and the field at fault.
    struct Provjera {
        std::function<bool()> ne;
        QString poruka;
        QString fokus;
    };
    // Runs the checks in order: the first that fails shows its message (exclamation icon) and
    // gives its field; nullopt when all pass.
    static std::optional<QString> PrvaNeispravna(const QList<Provjera> &provjere);
    // Deletes the recordset's row and writes that back (again, after a refusal); false after
    // the failure is shown (a row other data name with the program's message for it).
    static bool ObrišiRed(Recordset &rs);

    virtual QString PrvaAktivacija() = 0;

    int m_tipRada = 0;
    QString m_naslov;
    QString m_natpisSpremi;

private:
    bool m_aktiviran = false;
    QString m_fokusAktivacije;
};
