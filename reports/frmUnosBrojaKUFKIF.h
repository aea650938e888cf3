#pragma once
// The number of one invoice in the book of output invoices (KIF) or input invoices (KUF), kept
// in a database the operator names by server and database, possibly not the program's own: the
// kind, the organisational unit, optionally the customer, and the number, proposed as the next
// free one of the unit and kind on leaving the unit in new mode. In range mode it takes a first
// and last number and a number of copies instead. It writes no invoice; a caller sets the
// members, shows it and reads the fields:
//
//   frmUnosBrojaKUFKIF d;
//   d.UnosKIFaTrueKUFaFalse = false;  d.TipRada(1);
//   d.Prikaži(1);
//   if (!d.IzišaoSaPrekidom) { … d.txtOrgJed->text(), d.txtBrojIfakt->text() … }
//
// Every look-up (unit, customer, the partner picker, the last number) runs on the connection
// built from the named server and database.
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/sifarnici/Komitenti.h"

#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class UnosBroja;

class frmUnosBrojaKUFKIF : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmUnosBrojaKUFKIF(QWidget *roditelj = nullptr);
    ~frmUnosBrojaKUFKIF() override;

    bool UnosKIFaTrueKUFaFalse = true;
    bool UnosKomitenta = false;
    bool SamoOpsegRačuna = false;
    bool PDVObveznik = true;
    bool PostavljenPDVObv = false;
    bool ZabraniAVA = false;   // KUF: no AVA, AVN or PPP kind
    bool PostaviNaNPO = false; // KUF: the NPO kind selected
    bool IzišaoSaPrekidom = false;
    Komitenti cKomit;
    Komitenti cOrgJed; // organisational units only

    // 1 new, 2 change, 3 filter.
    qint32 TipRada() const { return m_tipRada; }
    void TipRada(qint32 tip) { m_tipRada = tip; }
    // Enables or disables the fields and plain buttons; the year stays disabled, save and exit
    // enabled.
    void SetEdit(bool edit);
    // 1 modally, 0 without waiting; set up at its first showing.
    void Prikaži(qint32 vrstaPrikaza);

    // The commands the keys and buttons run, for a caller or a test as for the operator.
    // Leaving the unit or customer box: false when the focus must stay in it.
    bool IzlazIzOrgJed();
    bool IzlazIzKomitenta();
    void IzborOrgJed();         // F2 or the button beside the unit
    void IzborKomitenta();      // F2 or the button beside the customer
    void TraženjeKomitenta();   // F3: the partner picker by a part of the name
    void Spremi();              // "Spremi", Page Up, Page Down
    void Prekid();              // "Izlaz", Esc
    void OsnovnaVrsta(int indeks); // the "Postavke" items: 0 RPR, 1 NPO

    // The named server and database as a connection string; "" (after saying why) when a name
    // would change the string's meaning.
    QString VezaKnjige() const;

    QLineEdit *txtImeServera = nullptr;
    QLineEdit *txtBazaPodataka = nullptr;
    QLineEdit *txtGodinaKnj = nullptr;
    QComboBox *cboVrsta = nullptr;
    QLineEdit *txtOrgJed = nullptr;
    QPushButton *cmdOrgJed = nullptr;
    QLabel *lblOrgJed = nullptr;
    QLabel *lblBroj = nullptr;
    QLineEdit *txtBrojIfakt = nullptr;
    QLabel *lblDo = nullptr;
    QLineEdit *txtBrojIfaktDo = nullptr;
    QLabel *lblKomit = nullptr;
    QLineEdit *txtKomit = nullptr;
    QPushButton *cmdPrKomit = nullptr;
    QLabel *lblImeKomit = nullptr;
    QLabel *lblBrojKopija = nullptr;
    UnosBroja *ubBrojKopija = nullptr;
    QCheckBox *chkUplaćeno = nullptr;
    QCheckBox *chkPrenosImenaOpUFakturirao = nullptr;
    QCheckBox *chkAutomatskaVrstaKIFa = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;
    QMenuBar *mnuGlavni = nullptr;
    QAction *mnuUnosBrojaKUFKIFOsnVrsta[2] = {nullptr, nullptr};

    bool TipkaSpremi() override;
    bool TipkaOdustani() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;
    void reject() override;

private:
    void PrvaAktivacija();
    void RasporedOpsega();
    void PredložiBroj();
    // The look-up of a code box on the book's connection; false when the focus stays.
    bool ProvjeriŠifru(Komitenti &lista, QLineEdit *polje);
    void PrikažiKomitenta();
    void NakonIzlaska(QWidget *polje);

    struct {
        QLabel *server, *baza, *godina, *vrsta, *orgJed;
    } m_oznake{};
    qint32 m_tipRada = 1;
    bool m_aktiviran = false;
    QList<QWidget *> m_redoslijed;
};
