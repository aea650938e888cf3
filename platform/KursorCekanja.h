#pragma once
// The hourglass while a command runs, the normal pointer back on every way out. Over one
// window (its messages keep the normal pointer) or, without a window, over the whole program.
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

class KursorČekanja {
public:
    explicit KursorČekanja(QWidget *prozor = nullptr) : m_prozor(prozor), m_cijeliProgram(!prozor)
    {
        if (m_cijeliProgram)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            m_prozor->setCursor(Qt::WaitCursor);
    }
    ~KursorČekanja()
    {
        if (m_cijeliProgram)
            QGuiApplication::restoreOverrideCursor();
        else if (m_prozor)
            m_prozor->unsetCursor();
    }
    KursorČekanja(const KursorČekanja &) = delete;
    KursorČekanja &operator=(const KursorČekanja &) = delete;

private:
    QPointer<QWidget> m_prozor;
    bool m_cijeliProgram;
};
