/*
 * Handles a text box's focus events: entering acts at once, while leaving only queues the exit
 * check, and window activation and popups skip it.
 */
#include "posting/PracenjePolja.h"

#include "core/pokretanje/DefVarijabliTekst.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void PratiPolje(QWidget &prozor, QLineEdit *okvir, const QEvent *događaj, const QWidget *prekid,
                const std::function<bool()> &izlaz)
{
    if (događaj->type() == QEvent::FocusIn) {
        DefVarijabli::OznačiSveUTextBoxu(okvir);
        return;
    }
    if (događaj->type() != QEvent::FocusOut || !izlaz)
        return;
    const Qt::FocusReason razlog = static_cast<const QFocusEvent *>(događaj)->reason();
    if (razlog == Qt::ActiveWindowFocusReason || razlog == Qt::PopupFocusReason)
        return;
    // The focus settles only after this event, so the check waits for the event loop; prozor as
    // context cancels it when the window is destroyed, and QPointer guards the box.
    QTimer::singleShot(0, &prozor, [&prozor, polje = QPointer<QLineEdit>(okvir), prekid, izlaz] {
        const QWidget *fokus = prozor.focusWidget();
        if (!polje || !prozor.isVisible() || fokus == polje || fokus == prekid)
            return;
        if (!izlaz())
            polje->setFocus();
    });
}
