#pragma once
// The hourglass over the whole program while a long step runs; the normal pointer again when
// the object goes (before any message that follows the step).
#include <QCursor>
#include <QGuiApplication>

class KursorČekanja {
public:
    KursorČekanja() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~KursorČekanja() { QGuiApplication::restoreOverrideCursor(); }
    KursorČekanja(const KursorČekanja &) = delete;
    KursorČekanja &operator=(const KursorČekanja &) = delete;
};
