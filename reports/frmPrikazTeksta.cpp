/*
 * Shows a text in a plain box that can be selected and searched but not edited. The box is created
 * first and handed both to the shared base window and to the search adapter; the base prepares the
 * window, and the modal run follows.
 */
#include "reports/frmPrikazTeksta.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QPlainTextEdit *NoviOkvir()
{
    auto *okvir = new QPlainTextEdit;
    okvir->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags to mouse selection alone.
    okvir->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    okvir->setLineWrapMode(QPlainTextEdit::NoWrap);
    okvir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    okvir->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return okvir;
}

} // namespace

frmPrikazTeksta::frmPrikazTeksta(QWidget *roditelj)
    : frmPrikazTeksta(NoviOkvir(), roditelj)
{
}

// The base needs the box before txtPoruka exists, so the public constructor creates it and passes
// it in here.
frmPrikazTeksta::frmPrikazTeksta(QPlainTextEdit *okvir, QWidget *roditelj)
    : PrikazTekstaOsnova(okvir, std::make_unique<modTextSearch::KontrolaOkvira<QPlainTextEdit>>(okvir), false, roditelj),
      txtPoruka(okvir)
{
    // Never ticked, so the search never regards case.
    chkCase->hide();
    setTabOrder(cmdSpremiTekst, txtFind);
    setTabOrder(txtFind, cmdFindNext);
    setTabOrder(cmdFindNext, cmdFindPrev);
}

frmPrikazTeksta &frmPrikazTeksta::Dijeljeni()
{
    return Jedini<frmPrikazTeksta>();
}

void frmPrikazTeksta::Prikaži(const QString &naslov, const QString &tekst, bool prikazDaNe, const QString &pitanje)
{
    Pripremi(naslov, tekst, prikazDaNe, pitanje);
    Izvrši();
}

void frmPrikazTeksta::PostaviTekst(const QString &tekst)
{
    txtPoruka->setPlainText(tekst);
}
