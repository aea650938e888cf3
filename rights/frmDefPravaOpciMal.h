#pragma once
// Edit dialog of an operator's rights on one document kind, shared by the eight document
// rights classes. Leaving the access box while it is clear clears the other five.
#include "DijalogPrava.h"

#include <QString>

class QCheckBox;
class QLineEdit;

class frmDefPravaOpćiMal : public DijalogPrava {
public:
    explicit frmDefPravaOpćiMal(QWidget *vlasnik = nullptr);

    // The operator key, shown in the locked txtOperater.
    void PostaviCImeOperatera(const QString &operater);
    // The area whose rights are edited; the caption becomes "Definiranje prava: " + area.
    void PostaviImePrograma(const QString &program);

    // "&Spremi": one UPDATE per right, each failure reported and the next one still run; then
    // the dialog closes. Without an area nothing is saved.
    void Spremi() override;

    QLineEdit *txtOperater;
    QCheckBox *chkImaPravoPristupa;
    QCheckBox *chkNovi;
    QCheckBox *chkIzmjena;
    QCheckBox *chkBrisanje;
    QCheckBox *chkFilter;
    QCheckBox *chkIspis;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    QString m_operater;
    QString m_program;
};
