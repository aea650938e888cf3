#pragma once
// The dialog of an editor: its controls built from the logic's fields in their order (labels,
// text, code, date and number boxes, check boxes), the save and cancel buttons, the program's
// keys (Enter/Down next, Up previous, Page Up/Down save, F2 picker, Esc cancel), and the check
// of a field that is about to lose the focus: a failed check keeps or moves the focus, and a
// save first checks the field that has it. A number box whose text is no number fails before
// the logic sees it, on leaving and on every save. Esc and "Pre&kid" cancel without any check.
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/pokretanje/PracenjePolja.h"
#include "documents/editors/LogikaObrasca.h"

#include <QDialog>
#include <QMap>

class QGridLayout;
class QLabel;
class QLayout;
class QPushButton;
class QToolButton;

class DijalogUredivaca : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // A control by its field name (its object name too), and the name label of a code field.
    QWidget *Kontrola(const QString &ime) const { return m_kontrole.value(ime); }
    QLabel *NazivPolja(const QString &ime) const { return m_nazivi.value(ime); }
    // The field that has the focus ("cmdSpremi" for the save button, "" for none).
    QString FokusiranoPolje() const;

    bool TipkaSpremi() override;
    bool TipkaOdustani() override;
    bool TipkaIzbor(QWidget *polje) override;

    // The save button as a click.
    void Spremi();
    void Prekini();

protected:
    DijalogUredivaca(LogikaObrasca &logika, QWidget *roditelj);
    ~DijalogUredivaca() override;

    // Builds the controls; ispod: what the editor shows under them (the article list).
    void Izgradi(QLayout *ispod = nullptr);
    // The logic's fields into the controls (moving no focus that counts as leaving), and back.
    void PrikažiLogiku();
    void PročitajULogiku();
    // What an editor shows besides the fields (the article list), after each step of the logic.
    virtual void PrikažiDodatno() {}
    // The editor interfaces' mode and SetEdit, passed to the logic and shown.
    void PostaviTipRadaLogike(int tipRada);
    void SetEditLogike(bool edit);
    // The first activation and the modal showing; returns once the dialog has hidden itself.
    void PrikažiModalno();
    void Fokusiraj(const QString &ime);
    // Runs a step of the logic between reading the controls and showing its result.
    template <typename F> auto Korak(F &&f)
    {
        PročitajULogiku();
        auto r = f();
        PrikažiLogiku();
        return r;
    }

    void reject() override;

private:
    QString ImeKontrole(const QWidget *w) const;
    void PrikažiPolja();
    // A number box's text reads as a number and a date box's as a date (true for other fields);
    // otherwise the box says so and keeps the focus.
    bool UnosJeIspravan(const QString &ime);
    // The same for every number and date box, the one named first.
    bool UnosiSuIspravni(const QString &prvo);
    // The check of a control the focus leaves.
    PraćenjePolja::Ishod ProvjeriIzlaz(const QString &ime);
    // The control a step of the logic names: the save button, a field, else the first open field.
    QWidget *KontrolaZaFokus(const QString &ime) const;

    LogikaObrasca &m_logika;
    QMap<QString, QWidget *> m_kontrole;
    QMap<QString, QLabel *> m_natpisi;
    QMap<QString, QLabel *> m_nazivi;
    QMap<QString, QToolButton *> m_gumbiIzbora;
    PraćenjePolja m_praćenje;
    bool m_prikazujem = false;
};
