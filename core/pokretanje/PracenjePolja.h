#pragma once
// The one way a window of the program checks a field when the focus leaves it (beside the
// keyboard filter of PostaviIzgledForme, which moves the focus on Enter, Down, Up and Tab):
//   - entering a watched box selects its text, so what is typed replaces it;
//   - leaving a watched field for another control of the same window, by key or by click, runs
//     the field's check once the focus has settled there; not while the window is hidden or
//     closing, not when the focus goes to the window's cancel button, not while the window
//     moves the focus itself (a check, a picker, a save: BezProvjere), and not when the focus
//     goes to another window or a popup (a message box, a picker, a calendar) and comes back;
//   - a refused check puts the focus back into the field, or where the check says;
//   - a passed check of a field left by key lets a control the check unlocked on the way (a
//     price box a quantity opened) take the focus instead of the one the key chose.
// The window owns one instance (a member or a child) and names its fields:
//
//   m_praćenje.Prati(txtSkladište, [this] { return IzlazIzSkladišta(); });
//   m_praćenje.PostaviPrekid(cmdPrekid);
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class QWidget;

// No Q_OBJECT: moc stops at the letter outside ASCII in the class name; it needs no signals.
class PraćenjePolja : public QObject {
public:
    // What a check decided: whether the focus may leave the field, and where it goes when not
    // (the field itself when none is named; where the check put it itself when postavljen).
    struct Ishod {
        bool prolazi = true;
        QWidget *fokus = nullptr;
        bool postavljen = false;
    };
    using Provjera = std::function<Ishod()>;

    explicit PraćenjePolja(QWidget &prozor);

    // Watches a field (a control or a box); provjera false keeps the focus in it. Without a
    // check the field's text is only selected as the focus enters it.
    void Prati(QWidget *polje, const std::function<bool()> &provjera = {});
    void Prati(QWidget *polje, Provjera provjera);
    // The control the focus may go to without checking the field it leaves.
    void PostaviPrekid(const QWidget *prekid) { m_prekid = prekid; }
    // A window that rewrites a box's text as the focus arrives selects it once more after that.
    void OznačiNakonUlaska(bool da) { m_označiNakon = da; }

    // Runs korak while the window moves the focus itself: no field is left by that.
    template <typename F> auto BezProvjere(F &&korak)
    {
        const bool prije = std::exchange(m_uProvjeri, true);
        struct Vrati {
            bool &zastavica;
            bool vrijednost;
            ~Vrati() { zastavica = vrijednost; }
        } vrati{m_uProvjeri, prije};
        return korak();
    }
    // A check or another step of the window is running (the focus it moves leaves no field).
    bool UProvjeri() const { return m_uProvjeri; }
    // Puts the focus into a control as a check does: as if tabbed into, without a check of the
    // field it leaves.
    void Fokusiraj(QWidget *kontrola);
    // The window closes: no check runs any more.
    void Zaustavi() { m_zaustavljeno = true; }

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    struct Praćeno {
        QPointer<QWidget> polje;
        Provjera provjera;
    };
    void PromjenaFokusa(QWidget *staro, QWidget *novo);
    const Praćeno *PoljeOd(const QWidget *w) const;
    void PomakNakonProvjere(QWidget *staro, QWidget *novo, bool naprijed, const QList<QWidget *> &zatvorene);

    QWidget &m_prozor;
    QList<Praćeno> m_polja;
    const QWidget *m_prekid = nullptr;
    bool m_označiNakon = false;
    bool m_uProvjeri = false;
    bool m_zaustavljeno = false;
    Qt::FocusReason m_razlogIzlaska = Qt::OtherFocusReason; // how the focus last left a field
};
