#pragma once
// The firm-rights component's editor of one operator's rights on the firm list: access, new
// firm, change and delete. "Spremi" saves and closes; a failed save keeps the window open.
#include "core/firme/cPravaPoduzeca.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmPravaPoduzeca : public QDialog {
    Q_OBJECT
public:
    frmPravaPoduzeca(cPravaPoduzeća &prava, const QString &operater, const cPravaPoduzeća::PravaPopisa &početna,
                     QWidget *roditelj = nullptr);

    QLabel *lblOperater = nullptr;
    QCheckBox *chkPristup = nullptr;
    QCheckBox *chkUpisNovog = nullptr;
    QCheckBox *chkIzmjena = nullptr;
    QCheckBox *chkBrisanje = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdOdustani = nullptr;

    // The commands, callable without clicking.
    void Spremi();

private:
    cPravaPoduzeća &m_prava;
    QString m_operater;
};
