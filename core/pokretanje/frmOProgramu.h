#pragma once
// The about box: title, product name, version and comments of the build, and a button that
// starts the installation's system-information program.
#include <QDialog>

class QLabel;
class QPushButton;

class frmOProgramu : public QDialog {
public:
    explicit frmOProgramu(QWidget *vlasnik = nullptr);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

    // Starts the configured system-information program, or says that there is none.
    void StartSysInfo();
};
