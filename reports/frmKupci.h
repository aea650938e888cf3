#pragma once
// The partner picker: the partners whose name holds the typed text (from two characters on),
// with their code, address and place, the search from the start of the name or anywhere in it
// as the check box says (remembered per user). Enter or a double click takes the current row,
// Esc cancels.
//
//   frmKupci kupci;
//   kupci.ConnString = conn;               // the database the caller's look-ups use
//   kupci.Prikaži(txtKomit->text().trimmed(), true);
//   if (!kupci.IzišaoSaPrekidom) txtKomit->setText(QString::number(kupci.ŠifKomit));
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>
#include <QString>

class ModelRecordseta;
class QCheckBox;
class QLineEdit;
class QTableView;

class frmKupci : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmKupci(QWidget *roditelj = nullptr);
    ~frmKupci() override;

    bool IzišaoSaPrekidom = false;
    // From a pick or a cancel until the next Prikaži: typing in the name box searches nothing.
    bool UIzlazu = false;
    QString ImeKupca;     // the picked partner's name, "" when the list held none
    qint32 ŠifKomit = 0;  // the picked partner's code, 0 after a cancel or an empty pick
    bool SamoOrgJ = false;
    bool SamoSkl = false;
    bool SamoMalop = false;
    bool SamoAktivne = false;
    // Where the search runs: DefVarijabli::ConString unless the caller names another.
    QString ConnString;

    // Puts the text into the name box (searching when it is not empty) and shows the window
    // modally until a pick or a cancel.
    void Prikaži(const QString &početniNaziv, bool samoAktivne);
    // Fills the list with the partners whose name matches the text; under two characters
    // (blanks at the ends not counted) the list is emptied.
    void NapuniIPrikažiSveŠifrePoPočZnaku(const QString &šifraMNaz);
    // Takes the list's current row (Enter, double click); an empty list gives code 0.
    void Izaberi();
    // Esc.
    void Prekini();

    // Partner rows in the list.
    int BrojRedova() const;

    QLineEdit *txtImeKupca = nullptr;
    QCheckBox *chkPrikazŠifriPretrPoPoč = nullptr;
    QTableView *fgŠifre = nullptr;

    bool JeLista() const override { return true; }
    bool TipkaOdustani() override;
    bool TipkaIzmjena() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;

private:
    void IsprazniListu();
    void PostaviStupce();

    ModelRecordseta *m_model = nullptr;
};
