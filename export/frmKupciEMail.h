#pragma once
// The partner e-mail picker: the partners whose name or address matches the typed text (from
// the start or anywhere), each distinct name and address once; Enter or a double-click takes
// the address of the current row, Esc cancels.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableView;
class ModelRecordseta;

class frmKupciEMail : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmKupciEMail(QWidget *roditelj = nullptr);

    // Fills the search box (which searches) and shows the window modally; returns when hidden.
    void Prikaži(const QString &početniNaziv);
    void NapuniIPrikažiSveŠifrePoPočZnaku(const QString &tekst);
    void PrihvatiIzbor();
    void Odustani();

    // Results, read after Prikaži.
    QString EMail;
    bool IzišaoSaPrekidom = false;

    QLineEdit *txtImeKupca;
    QCheckBox *chkPrikazŠifriPretrPoPoč;
    QTableView *fgŠifre;
    // Rows listed now.
    int BrojRedaka() const;

    // Keys: Esc cancels, Enter in the grid takes the row (the search box's keys are its own).
    bool JeLista() const override { return true; }
    bool TipkaOdustani() override;
    bool TipkaIzmjena() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    ModelRecordseta *m_model;
};
