#pragma once
// The window of the posting runs: the order number, the booking description of the lines, a
// shop (0 = every shop), the period and the kinds, and two commands: post into the order, or
// only mark the posted documents of the period as not posted. The runs themselves are
// GenerirajNalog of posting/GeneratorNaloga.h; this window checks what was typed, keeps its inputs
// between runs and shows the run's progress. Shown modally; closes at once while the firm has no
// posting accounts.
//
//   frmMalGenNalogUFin p;
//   p.Prikaži(1);
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/pokretanje/PracenjePolja.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/OpisKnjigPromjene.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class UnosDatuma;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmMalGenNalogUFin : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmMalGenNalogUFin(QWidget *roditelj = nullptr);
    ~frmMalGenNalogUFin() override;

    // Always modal; the window does not open while the firm has no posting accounts.
    void Prikaži(int vrstaPrikaza);
    // Reads the firm's posting accounts; false (after the message, the window closed) without them.
    bool Aktiviraj();
    // true posts, false only unmarks.
    void GenerirajNalog(bool knjiženje);
    void OmogućiKontrole(bool omogući);

    // The commands of the buttons and keys, for a test as for the operator.
    void Spremi();         // "Generiraj nalog"
    void SamoObilježi();   // "Samo obilježi kao neprebačeno u FIN"
    void IzlazIzSkladišta();
    bool IzlazIzOpisa();   // false: the focus stays (the picker was opened)
    void IzborSkladišta(); // F2 in the shop box, or its button
    void IzborOpisa();     // F2 in the description box, or its button
    void KonfiguracijaKonta();

    // Called after each step of a run's progress has been painted (a test looks at the window).
    std::function<void()> NakonNapretka;

    Komitenti cSkladište;
    OpisKnjigPromjene cOpisKpr;

    QLineEdit *txtBrojNaloga = nullptr;
    QLineEdit *txtOpisKpr = nullptr;
    QPushButton *cmdOpisKpr = nullptr;
    QLabel *lblOpisKpr = nullptr;
    QLineEdit *txtSkladište = nullptr;
    QPushButton *cmdPrSkladište = nullptr;
    QLabel *lblSkladište = nullptr;
    UnosDatuma *dpDatum = nullptr;
    UnosDatuma *dpDatum1 = nullptr;
    std::array<QCheckBox *, 5> chkPrebaci{};
    QCheckBox *chkZaKomUlPorSkl = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdObriši = nullptr;
    QPushButton *cmdKonfKonta = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdSamoObilježi = nullptr;
    QPushButton *cmdPrekid = nullptr;
    QProgressBar *pb1 = nullptr;
    QProgressBar *pb2 = nullptr;

    bool TipkaOdustani() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;

private:
    // Checks 4 and 5: the period.
    bool ProvjeriRazdoblje();

    QString m_operater;
    PraćenjePolja m_praćenje{*this};
};
