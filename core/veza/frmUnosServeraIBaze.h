#pragma once
// Where the user names the server and the database the program works with. The pair is
// tested before it is stored; up to 201 tested pairs are remembered with a description.
// Shown modally (ModalniPrikaz::Izvrši), it ends one of three ways:
//   Accepted: confirmed after a successful test: DefVarijabli::ConString holds the tested
//             string, ImeServera/ImeBaze the pair, stored as MPSQLServera/MPSQLBaze;
//   Rejected: closed through the frame: nothing stored, and ConString, ImeServera and ImeBaze
//             are again what they were when the window opened (a failed test tried here
//             doesn't cost the program its working connection);
//   cmdPrekid: the program has ended (KrajPrograma), nothing returns.
// The window does all its loading in the constructor, so a caller or test may drive it
// without showing it.
#include <QDialog>
#include <QString>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolButton;
class QTreeWidget;

class frmUnosServeraIBaze : public QDialog
{
    Q_OBJECT
public:
    explicit frmUnosServeraIBaze(QWidget *vlasnik = nullptr);

    QLabel *lblImeServera = nullptr;
    QLineEdit *txtImeServera = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *lblBazaPodataka = nullptr;
    QLineEdit *txtBazaPodataka = nullptr;
    QToolButton *cmdPrServ = nullptr;
    QTreeWidget *ListView = nullptr;   // columns: description, server, database
    QToolButton *cmdBriši = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdPrekid = nullptr;
    QMenuBar *izbornik = nullptr;
    QAction *mnuVratiIzSingleUser = nullptr;
    QAction *mnuPostLoz = nullptr;
    QAction *mnuUnosSaLoz = nullptr;

    // Routines of the window.
    void NormalizirajImeServera();
    QString DajSaLozinku() const;
    bool ProvjeriServisnuLozinku();
    void ZapamtiServer();
    void NapuniListuServera(bool fokus);

    // What the buttons, the list, the menu and the keys run.
    void Potvrdi();                  // cmdOk
    void Prekid();                   // cmdPrekid: ends the program
    void UkloniOdabrani();           // cmdBriši
    void OdaberiIzListe();           // double-click or Enter on the list
    void PostaviLozinkuNaServeru();  // "Post.loz."
    void UnesiSaLozinku();           // "Unos sa lozinke"
    void VratiIzSingleUser();        // "Povrat baze iz single_user moda"
    void UpravljanjeBazama();        // Ctrl+L
    void AlatZaAutora();             // Ctrl+M

    void done(int rezultat) override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    bool ImaLozinkuZaPrijavu() const;
    bool ObradiTipku(QObject *objekt, QKeyEvent *tipka);
    enum class PonudaBaze { NijePotrebna, Odbijena, Stvorena };
    PonudaBaze PonudiNovuBazu();
    int ŠirinaStupcaUTwipsima(int stupac) const;

    struct Veza {
        QString connString, server, baza;
    };
    const Veza m_prethodnaVeza;          // the program's connection when the window opened
    int m_širinaTw[2] = {2000, 1440};   // widths of the first two columns as loaded
};
