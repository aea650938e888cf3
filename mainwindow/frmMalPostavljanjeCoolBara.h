#pragma once
// Which tool-bar bands the main window shows and which of them start a new row. A tick applies
// at once, while the dialog is open; the dialog itself stores nothing (the layout is saved when
// the bar's height changes and at the program's end).
#include <QDialog>

class MDIMal;
class QCheckBox;
class QPushButton;

class frmMalPostavljanjeCoolBara : public QDialog {
public:
    explicit frmMalPostavljanjeCoolBara(MDIMal *glavni);

    static constexpr int BrojRedova = 5;
    // Per row: the band shown (with the tool bar's name) and the band starting a new row.
    QCheckBox *chkTraka[BrojRedova] = {};
    QCheckBox *chkNoviRed[BrojRedova] = {};
    QPushButton *cmdIzlaz = nullptr;

    // The boxes from the bands.
    void PročitajIPostavi();
    // The bands from the boxes (nothing while the boxes are being filled).
    void SpremiIPostavi();
    // The band of a row (1 to 6).
    static int TrakaReda(int red);

private:
    MDIMal *m_glavni;
    bool m_punjenje = false;
};
