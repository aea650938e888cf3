#pragma once
// The firm-data editor of cPodaciOFirmi: name, addresses, registration and tax numbers and
// telephone of one firm. "Spremi" checks the name, saves and closes; a failed save keeps the
// window open with everything typed. Enter walks the boxes and saves from the last one, Page Up
// or Page Down saves, Esc cancels.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>

class cPodaciOFirmi;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPodaciOFirmi : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmPodaciOFirmi(cPodaciOFirmi &podaci, QWidget *roditelj = nullptr);

    QLabel *lblBrojPoduzeća = nullptr;
    QLineEdit *txtNazivFirme = nullptr;
    QLineEdit *txtAdresa1 = nullptr;
    QLineEdit *txtAdresa2 = nullptr;
    QLineEdit *txtPTTBroj = nullptr;
    QLineEdit *txtMjestoRada = nullptr;
    QLineEdit *txtMATBROJ = nullptr;
    QLineEdit *txtPORBROJ = nullptr;
    QLineEdit *txtTelefon = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdOdustani = nullptr;

    // The commands, callable without clicking.
    void Spremi();

    bool TipkaSpremi() override { Spremi(); return true; }
    bool ZadnjePoljeSprema() const override { return true; }

private:
    cPodaciOFirmi &m_podaci;
};
