#pragma once
// The filter of a report of the report list window (frmMalIzvještaji): for the tax
// recapitulation one shop, a book year and a date range. It builds no condition: the report
// window reads its fields once it has hidden itself.
//
//   frmMalIzvještajiUnosFiltera d;
//   d.Prikaži(1, 1);
//   if (!d.IzišaoSaPrekidom) { … d.txtSkladište->text(), d.txtGodina->text(), d.chkPoDatumima … }
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/sifarnici/Komitenti.h"

#include <QDialog>

class QCheckBox;
class UnosDatuma;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// No Q_OBJECT: moc stops at the letter outside ASCII in the class name; it needs no signals.
class frmMalIzvještajiUnosFiltera : public QDialog, public NaredbeTipkovnice {
public:
    explicit frmMalIzvještajiUnosFiltera(QWidget *roditelj = nullptr);

    bool IzišaoSaPrekidom = false;
    Komitenti cSkladište;

    QLineEdit *txtSkladište = nullptr;
    QPushButton *cmdPrSkladište = nullptr;
    QLabel *lblSkladište = nullptr;
    QLineEdit *txtGodina = nullptr;
    QToolButton *UpDownGore = nullptr;
    QToolButton *UpDownDolje = nullptr;
    UnosDatuma *dpOdDatuma = nullptr;
    UnosDatuma *dpDoDatuma = nullptr;
    QCheckBox *chkPoDatumima = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // Shows the dialog for the report kind (1: modal, returning once it has hidden itself).
    void Prikaži(qint32 vrstaPrikaza, qint32 tipIzvještaja);
    // Enables or disables the input fields.
    void SetEdit(bool edit);

    // The commands the keys and buttons run, for a caller or a test as for the operator.
    void IzlazIzSkladišta(); // the focus leaves the shop box
    void IzborSkladišta();   // F2 or the button beside the shop
    void GodinaGore();       // the year's up-down
    void GodinaDolje();
    void Spremi();           // "&Postavi filter", Page Up, Page Down
    void Prekid();           // "Pre&kid", Esc

    bool TipkaSpremi() override;
    bool TipkaOdustani() override;
    bool TipkaIzbor(QWidget *polje) override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;
    void reject() override;

private:
    void PrvaAktivacija();

    qint32 m_tipIzvještaja = 0;
    bool m_aktiviran = false;
};
