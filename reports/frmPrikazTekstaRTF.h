#pragma once
// The result-text viewer with a rich-text box, the case box "Aa" of the search and, on request,
// the button "U Excel" that turns a JSON text into workbook sheets. The SMTP sending shows its
// errors here once the program has put it in place:
//   RegistrirajPrikazGreškeSlanja();   // at start, beside the other registrations
#include "reports/PrikazTekstaOsnova.h"

class QTextEdit;

class frmPrikazTekstaRTF : public PrikazTekstaOsnova {
    Q_OBJECT
public:
    explicit frmPrikazTekstaRTF(QWidget *roditelj = nullptr);

    // The one window every caller uses (made at the first call).
    static frmPrikazTekstaRTF &Dijeljeni();

    QTextEdit *txtPoruka;
    QPushButton *cmdUExcel;

    // Shows naslov and tekst modally: with prikazDaNe the buttons "&Da" and "&Ne" (read
    // PritisnutoDa afterwards), else "&Ok"; pitanje under the text; "U Excel" when možeUExcel.
    void Prikaži(const QString &naslov, const QString &tekst, bool prikazDaNe, const QString &pitanje, bool možeUExcel);
    // "U Excel": the whole text as JSON into workbook sheets.
    void UExcel();

protected:
    void PostaviTekst(const QString &tekst) override;

private:
    frmPrikazTekstaRTF(QTextEdit *okvir, QWidget *roditelj);
};

// Makes the shared viewer the window of the SMTP sending's errors ("Opis greške").
void RegistrirajPrikazGreškeSlanja();
