#pragma once
// The per-user preference for windows that list many records: always the fast view, always a
// filled list, or the fast view above a number of records. Stored under "Dorvel",
// "PostavkePrikaza"; the dialog has defaults of its own (option 2, 1000 records).
#include <QDialog>
#include <QtGlobal>

class QPushButton;
class QRadioButton;
class QSpinBox;

class frmUSlučajuVećegBrojaZapisa : public QDialog {
public:
    explicit frmUSlučajuVećegBrojaZapisa(QWidget *vlasnik = nullptr);

    QRadioButton *optOpcija[3] = {}; // options 1, 2 and 3
    QSpinBox *ubKolikoZapisa = nullptr;
    QPushButton *cmdPostavi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    qint16 Opcija() const { return m_opcija; }

    // Reads the stored values into the controls and shows the dialog modally.
    void Prikaži();
    // The option from the selected button; the threshold box is enabled for option 3 only.
    void PostaviOpciju();
    // Leaving the threshold box: advice for a very small or very large number, never holding
    // the focus.
    void SavjetZaBrojZapisa();
    // "&Postavi": stores both values (the threshold whatever the option) and closes.
    void Postavi();

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    qint16 m_opcija = 2;
};
