#pragma once
// The retail shops an operator may work with: a check list of the shops; "&Spremi (Pg)" (or
// Page Up / Page Down anywhere in the window) adds and deletes the operator's rows in one
// transaction and closes the window, a failure keeps it open for another try.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmPOSDefDefiniranjePravaProdav : public QDialog, public NaredbeTipkovnice {
public:
    // Opens a fresh window for the operator key over the owner and returns when it has closed.
    // An empty key is refused with a message.
    static void Prikaži(const QString &Operater, QWidget *OwnForm);

    explicit frmPOSDefDefiniranjePravaProdav(QWidget *vlasnik = nullptr);

    // Reads the shops and the operator's rows (operator = the text of txtOperater) and fills
    // the list.
    void OsvjeziZapise();
    // The save of "&Spremi (Pg)".
    void Spremi();
    bool TipkaSpremi() override;

    // The list's columns.
    enum Stupac { StupacNaziv = 0, StupacBroj = 1 };

    QLineEdit *txtOperater;
    QTreeWidget *ListView;
    QPushButton *cmdOznačiSve;
    QPushButton *cmdSpremi;
    QPushButton *cmdPrekid;
    QPushButton *cmdObrišiOznačene;

private:
    void OznačiSve(bool označi);
    void Sortiraj();

    int m_stupacSortiranja = StupacNaziv;
    Qt::SortOrder m_redoslijed = Qt::AscendingOrder;
};
