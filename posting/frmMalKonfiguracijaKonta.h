#pragma once
// The firm's eight posting accounts (PMALCONF): one code box per account, each looked up in the
// chart of accounts of the firm and book year, with its picker (F2 or the button beside it) and
// its name beside it. The first save adds the firm's row; a code the chart doesn't hold can't be
// saved. Shown modally; a caller reads nothing back.
//
//   frmMalKonfiguracijaKonta d;
//   d.Prikaži(1);
#include "core/pokretanje/DijalogSAktivacijom.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/pokretanje/PracenjePolja.h"
#include "core/sifarnici/KontniPlan.h"

#include "Recordset.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class frmMalKonfiguracijaKonta : public DijalogSAktivacijom, public NaredbeTipkovnice {
    Q_OBJECT
public:
    explicit frmMalKonfiguracijaKonta(QWidget *roditelj = nullptr);
    ~frmMalKonfiguracijaKonta() override;

    static constexpr int BrojKonta = 8;
    // The account columns in box order.
    static const std::array<QString, BrojKonta> &Stupci();

    // 1: modally (every caller); otherwise shown without waiting.
    void Prikaži(int vrstaPrikaza);

    Recordset rsZapisi;
    bool IzišaoSaPrekidom = false;
    std::array<KontniPlan, BrojKonta> Konta;

    // The commands of the keys and buttons, for a test as for the operator.
    // Leaving box i: false when the focus stays in it (the picker was opened).
    bool IzlazIzKonta(int i);
    void IzborKonta(int i); // F2 in box i, or its button
    void Spremi();          // "Spremi", Page Up, Page Down
    void Prekid();          // "Prekid", Esc

    std::array<QLineEdit *, BrojKonta> txtKonto{};
    std::array<QPushButton *, BrojKonta> cmdKonto{};
    std::array<QLabel *, BrojKonta> lblKonto{};
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    bool TipkaSpremi() override;
    bool TipkaOdustani() override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void showEvent(QShowEvent *događaj) override;
    void reject() override;

private:
    void PrvaAktivacija() override;

    PraćenjePolja m_praćenje{*this};
    bool m_novi = true;
};
