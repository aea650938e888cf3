#pragma once
// The result-text viewer with a plain read-only text box: the search never regards case and
// steps on from the current selection while the find text is typed; no "U Excel". No command
// opens it yet; a caller uses it as the rich-text viewer:
//   frmPrikazTeksta::Dijeljeni().Prikaži(naslov, tekst, false, QString());
#include "reports/PrikazTekstaOsnova.h"

class QPlainTextEdit;

class frmPrikazTeksta : public PrikazTekstaOsnova {
    Q_OBJECT
public:
    explicit frmPrikazTeksta(QWidget *roditelj = nullptr);

    static frmPrikazTeksta &Dijeljeni();

    QPlainTextEdit *txtPoruka;

    void Prikaži(const QString &naslov, const QString &tekst, bool prikazDaNe, const QString &pitanje);

protected:
    void PostaviTekst(const QString &tekst) override;

private:
    frmPrikazTeksta(QPlainTextEdit *okvir, QWidget *roditelj);
};
