/*
 * Checks a watched field after the focus has left it, not while it is leaving. The event filter
 * stores the reason from the FocusOut event; Qt emits focusChanged after that event, and the slot
 * then consumes the reason and decides whether the check runs. Focus moves made inside BezProvjere
 * come back to the same slot and are ignored there.
 */
#include "core/pokretanje/PracenjePolja.h"

#include "core/pokretanje/DefVarijabliTekst.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

PraćenjePolja::PraćenjePolja(QWidget &prozor) : m_prozor(prozor)
{
    connect(qApp, &QApplication::focusChanged, this, &PraćenjePolja::PromjenaFokusa);
}

void PraćenjePolja::Prati(QWidget *polje, const std::function<bool()> &provjera)
{
    // An empty function must stay empty: wrapped in a lambda it would look like a real check, and
    // calling it would throw.
    Prati(polje, provjera ? Provjera([provjera] { return Ishod{provjera(), nullptr}; }) : Provjera());
}

void PraćenjePolja::Prati(QWidget *polje, Provjera provjera)
{
    if (!polje)
        return;
    m_polja.append({polje, std::move(provjera)});
    polje->installEventFilter(this);
}

void PraćenjePolja::Fokusiraj(QWidget *kontrola)
{
    if (kontrola)
        BezProvjere([&] { kontrola->setFocus(Qt::TabFocusReason); });
}

const PraćenjePolja::Praćeno *PraćenjePolja::PoljeOd(const QWidget *w) const
{
    for (const Praćeno &p : m_polja)
        if (p.polje && (p.polje == w || (w && p.polje->isAncestorOf(w))))
            return &p;
    return nullptr;
}

bool PraćenjePolja::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (događaj->type() == QEvent::FocusOut)
        m_razlogIzlaska = static_cast<QFocusEvent *>(događaj)->reason();
    if (događaj->type() == QEvent::FocusIn)
        if (auto *okvir = qobject_cast<QLineEdit *>(objekt)) {
            DefVarijabli::OznačiSveUTextBoxu(okvir);
            if (m_označiNakon)
                QTimer::singleShot(0, okvir, [okvir] { okvir->selectAll(); });
        }
    return QObject::eventFilter(objekt, događaj);
}

void PraćenjePolja::PromjenaFokusa(QWidget *staro, QWidget *novo)
{
    // Taken before the early returns, so a reason from an ignored move cannot be used for a later
    // one.
    const Qt::FocusReason razlog = std::exchange(m_razlogIzlaska, Qt::OtherFocusReason);
    if (m_uProvjeri || m_zaustavljeno || !m_prozor.isVisible() || !novo || !m_prozor.isAncestorOf(novo) || novo == m_prekid)
        return;
    const Praćeno *praćeno = PoljeOd(staro);
    if (!praćeno || !praćeno->provjera || !m_prozor.isAncestorOf(staro))
        return;
    QWidget *polje = praćeno->polje;
    const Provjera provjera = praćeno->provjera; // the check may watch further fields
    QList<QWidget *> zatvorene;
    // Recorded before the check runs, because afterwards a field it enabled looks like one that
    // was open all along.
    for (const Praćeno &p : std::as_const(m_polja))
        if (p.polje && !p.polje->isEnabled())
            zatvorene << p.polje;
    BezProvjere([&] {
        const Ishod ishod = provjera();
        if (!ishod.prolazi && !ishod.postavljen)
            Fokusiraj(ishod.fokus ? ishod.fokus : polje);
        else if (ishod.prolazi && (razlog == Qt::TabFocusReason || razlog == Qt::BacktabFocusReason))
            PomakNakonProvjere(staro, novo, razlog == Qt::TabFocusReason, zatvorene);
    });
}

// The next field was chosen before the check of the one left: a field the check opened on the
// way is the one a move by key lands in.
void PraćenjePolja::PomakNakonProvjere(QWidget *staro, QWidget *novo, bool naprijed, const QList<QWidget *> &zatvorene)
{
    // The chain is circular, hence the stop at staro. With the chain A, B, C and B disabled, Tab
    // from A chooses C; if A's check enables B, the walk meets B before C and moves the focus
    // there.
    for (QWidget *w = naprijed ? staro->nextInFocusChain() : staro->previousInFocusChain(); w && w != staro && w != novo;
         w = naprijed ? w->nextInFocusChain() : w->previousInFocusChain())
        if (zatvorene.contains(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            Fokusiraj(w);
            return;
        }
}
