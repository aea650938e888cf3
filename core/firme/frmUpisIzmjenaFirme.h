#pragma once
// The firm window "Upis/Izmjena/Izbor firme": the firms of the database, searched by name; the
// operator chooses the current firm, adds and deletes firms, opens a firm's data, grants the
// firms an operator may use and copies another firm's chart of accounts. Created for one use
// (its constructor is the load: the list is filled) and destroyed when it closes.
#include "core/firme/cPravaPoduzeca.h"
#include "Greska.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

class QAction;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

class frmUpisIzmjenaFirme : public QDialog {
    Q_OBJECT
public:
    explicit frmUpisIzmjenaFirme(QWidget *roditelj = nullptr);
    ~frmUpisIzmjenaFirme() override;

    QLabel *lblNazivFirme = nullptr;
    QLineEdit *txtNazivFirme = nullptr;   // search text; every change refills the list
    QListWidget *lstFirme = nullptr;
    QPushButton *cmdSpremi = nullptr;     // "&Postavi"
    QPushButton *cmdNova = nullptr;
    QPushButton *cmdIzmjena = nullptr;
    QPushButton *cmdBrisanje = nullptr;
    QPushButton *cmdPrekid = nullptr;
    QPushButton *cmdPostaviPrava = nullptr;
    QMenuBar *izbornik = nullptr;
    QAction *mnuPrepK = nullptr;          // "Prepis kontnog plana"

    // True when the window was left with "Prekid" (the current firm unchanged).
    bool IzišaoSaPrekidom = false;

    // Sets the buttons by the operator's firm rights and shows the window (VrstaPrikaza 1:
    // modal, through ModalniPrikaz). False when refused: the operator has no access.
    bool Prikaži(int VrstaPrikaza, bool ImaPravoPostPrava);
    void NapuniListuFirmi();
    cPravaPoduzeća &PravaPoduzeća() { return m_prava; }

    // The commands, callable without clicking.
    void Postavi();
    void Nova();
    void Izmjena();
    void Brisanje();
    void Prekid();
    void PostaviPrava();
    void PrepisKontnogPlana();

    // A list entry: the number with one leading blank, " - ", the name, and the marker when the
    // operator may not work with the firm.
    static QString TekstStavke(qint16 broj, const QString &naziv, bool imaPravo);
    // The firm number at the start of an entry's text (0 when there is none).
    static qint16 BrojIzStavke(const QString &tekst);

    // Esc: the same as "Prekid".
    void reject() override;

protected:
    // The window has no close box; a close request from the system is a "Prekid" too.
    void closeEvent(QCloseEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;
    void resizeEvent(QResizeEvent *događaj) override;

private:
    // The selected firm (number and entry text); otherwise the message and false.
    bool OdabranaFirma(qint16 &broj, QString &tekst);
    // Whether the operator may work with the firm; otherwise the message and false.
    bool SmijeRaditiSaFirmom(qint16 broj, const QString &tekst);
    // The selected firm becomes the current one when the operator may work with it;
    // otherwise the message and false.
    bool PostaviOdabranuFirmu();
    void PorukaGreške(const Greška &greška);
    void PostaviStupce();

    cPravaPoduzeća m_prava;
};
