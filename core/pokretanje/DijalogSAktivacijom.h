#pragma once
// A dialog whose set-up waits for its first showing, so that a caller can set its members
// (mode, kind, starting values) before it; then it is shown modally (through the modal-display
// service, returning once it has hidden itself) or without waiting.
#include <QDialog>

#include <utility>

class DijalogSAktivacijom : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // When the set-up runs: on the shown and activated window (it places the focus itself, and
    // may close the dialog before the modal loop starts), or before the window is shown.
    enum class Aktivacija { NakonPrikaza, PrijePrikaza };

    // vrstaPrikaza 1: modally; otherwise shown without waiting.
    void PrikažiSAktivacijom(qint32 vrstaPrikaza, Aktivacija kada);
    // The work of the first showing, done once.
    virtual void PrvaAktivacija() = 0;

private:
    bool m_aktiviran = false;
};
