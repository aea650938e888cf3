#pragma once
// Which existing document to take items from: its book year, its shop (for a dispatch note of
// the wholesale side its warehouse) and its number. The shop is looked up and picked through the
// partner list; a known shop proposes its last document of the kind in the book year, never over
// a number typed. The dialog reads no document: the caller reads the three boxes.
//
//   frmMalUpisBrojaDokumenta d;
//   d.TipDokumenta = TipDokumenta::Prijemnica;  d.PostaviTipRada(1);
//   d.txtGodinaKnj->setText("2024");  d.txtSkladište->setText("12");
//   d.Prikaži(1);
//   if (!d.IzišaoSaPrekidom) { … d.txtGodinaKnj->text(), d.txtSkladište->text(), d.txtBroj->text() … }
#include "core/pokretanje/DijalogSAktivacijom.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/pokretanje/PracenjePolja.h"
#include "core/sifarnici/Komitenti.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMalUpisBrojaDokumenta : public DijalogSAktivacijom, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmMalUpisBrojaDokumenta(QWidget *roditelj = nullptr);

    // The source's kind (15: a dispatch note); set before the mode.
    qint32 TipDokumenta = 0;
    // 1: ask for the number of a document; setting it captions the dialog.
    void PostaviTipRada(qint16 tipRada);
    qint16 TipRada() const { return m_tipRada; }
    bool IzišaoSaPrekidom = false;
    Komitenti cSkladište;

    QFrame *fraBroj = nullptr;
    QLineEdit *txtGodinaKnj = nullptr;
    QLabel *lblNatpisSkladišta = nullptr; // "Maloprodaja:" / "Skladište:"
    QLineEdit *txtSkladište = nullptr;
    QPushButton *cmdPrSkladište = nullptr;
    QLabel *lblSkladište = nullptr;
    QLineEdit *txtBroj = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // 1: modally, returning once the dialog has hidden itself.
    void Prikaži(qint32 vrstaPrikaza);

    // The commands the keys and buttons run, for a caller or a test as for the operator.
    // Leaving the shop box: false when the focus stays in it (the picker was opened).
    bool IzlazIzSkladišta();
    void IzborSkladišta(); // F2 or the button beside the shop
    void Spremi();         // "&OK", Page Up, Page Down
    void Prekid();         // "Pre&kid", Esc

    bool TipkaSpremi() override;
    bool TipkaOdustani() override;
    bool TipkaIzbor(QWidget *polje) override;

protected:
    void showEvent(QShowEvent *događaj) override;
    void reject() override;

private:
    void PrvaAktivacija() override;
    void PrikažiSkladište();
    bool Otpremnica() const;

    qint16 m_tipRada = 0;
    PraćenjePolja m_praćenje{*this};
};
