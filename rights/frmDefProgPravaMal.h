#pragma once
// Edit dialog of an operator's program rights (area "Orvedal"). cMalProgPrava::Dodijeli fills
// the boxes and shows it; "&Spremi" writes all seven rights, "&Prekid" writes nothing.
#include "DijalogPrava.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;

class frmDefProgPravaMal : public DijalogPrava {
public:
    explicit frmDefProgPravaMal(QWidget *vlasnik = nullptr);

    // The operator key whose rights the dialog saves; shown in lblOperater.
    void PostaviCImeOperatera(const QString &operater);
    QString CImeOperatera() const { return m_operater; }

    // "&Spremi": one UPDATE per right, each failure reported and the next one still run; then
    // the dialog closes.
    void Spremi() override;

    QLabel *lblOperater;
    QGroupBox *Frame1;
    QCheckBox *chkPostavljanjePrava;
    QCheckBox *chkMijenjanjePodatakaOFirmi;
    QCheckBox *chkUnosNazivaServera;
    QCheckBox *chkBackupPodataka;
    QCheckBox *chkPrenosUFin;
    QGroupBox *Frame2;
    QCheckBox *chkBrisGodina;
    QCheckBox *chkBrisSklad;

private:
    QString m_operater;
};
