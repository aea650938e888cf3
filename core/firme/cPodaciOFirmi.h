#pragma once
// The data of one firm, its row of CONFIG, and the editor in which they are changed. The
// caller sets ConnString and BrojPoduzeća first.
#include "Greska.h"

#include <QString>
#include <QtGlobal>

class QWidget;

class cPodaciOFirmi {
public:
    QString ConnString;
    qint16 BrojPoduzeća = 0;

    // The firm's data after Učitaj (all empty when the firm has no row yet).
    QString NazivFirme;
    QString Adresa1;
    QString Adresa2;
    QString PTTBroj;
    QString MjestoRada;
    QString MATBROJ;
    QString PORBROJ;
    QString Telefon;

    // Reads the firm's row. Silent: the failure is handed back, the data then empty; the
    // callers' next step reports it to the user.
    Greška Učitaj();
    // The firm-data editor, modal; returns when it closes, true when the data were saved. It
    // reads the row afresh first and does not open when that fails (the message is shown).
    bool Prikaži(QWidget *vlasnik = nullptr);
    // Writes the data into the firm's row, inserting the row when the firm has none.
    Greška Spremi();

    bool PostojiRed() const { return m_postojiRed; }

private:
    void Isprazni();

    bool m_postojiRed = false;
};
