#pragma once
// The firm-rights component's dialog "Definiranje sa kojim poduzećima operater može raditi":
// every firm of CONFIG with a check mark where the operator may work with it. "Spremi" saves
// and closes; a failed save keeps the window open with the marks as they are.
#include "core/firme/cPravaPoduzeca.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmDodjelaPoduzeca : public QDialog {
    Q_OBJECT
public:
    frmDodjelaPoduzeca(cPravaPoduzeća &prava, const QString &operater, QWidget *roditelj = nullptr);

    QLabel *lblOperater = nullptr;
    QListWidget *lstPoduzeća = nullptr;
    // Shown while nobody holds any firm: then every operator may work with every firm.
    QLabel *lblNapomena = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdOdustani = nullptr;

    void DodajPoduzeće(qint16 broj, const QString &naziv, bool označeno);
    // Marks or clears a firm of the list (false when it is not listed).
    bool Označi(qint16 broj, bool označeno);
    QList<qint16> Označena() const;

    // The commands, callable without clicking.
    void Spremi();

private:
    cPravaPoduzeća &m_prava;
    QString m_operater;
};
