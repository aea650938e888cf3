#pragma once
// The operator code list: every operator with full name and job; a new operator is entered
// with the password twice, an existing one gets a new full name, job or password. With Izbor
// the list picks an operator ("&Izaberi" or a double click), who is then in Operater.
#include "SifarnikOperatera.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

class frmŠifarnikOperatera : public QDialog {
public:
    explicit frmŠifarnikOperatera(QWidget *vlasnik = nullptr);

    // Set before Prikaži: whether an operator is picked, and the operator first selected.
    // After a pick Operater holds the picked operator's name.
    bool Izbor = false;
    QString Operater;

    // Fills the list and shows the window modally over the owner; returns when it has closed.
    void Prikaži(QWidget *vlasnik);

    // Reads the operators again and selects the one named (the first when none matches).
    void OsvjeziZapise(const QString &izabrani = QString());
    // "&Novi": empty fields for a new operator.
    void Novi();
    // "&Spremi": adds the new operator or changes the selected one, then reads the list again.
    bool Spremi();
    // "&Izaberi": the selected operator becomes Operater and the window closes.
    void Izaberi();

    enum Stupac { StupacIme = 0, StupacImeIPrezime = 1, StupacFunkcija = 2 };

    QTableWidget *grdOperateri;
    QLineEdit *txtIme;
    QLineEdit *txtImeIPrezime;
    QLineEdit *txtFunkcija;
    QLineEdit *txtLozinka;
    QLineEdit *txtPonovljenaLozinka;
    QPushButton *cmdNovi;
    QPushButton *cmdSpremi;
    QPushButton *cmdIzaberi;
    QPushButton *cmdIzlaz;

private:
    void PrikažiIzabranog();
    QString IzabranoIme() const;

    bool m_novi = false;
    QList<ŠifarnikOperatera::PodaciOperatera> m_operateri;
};
