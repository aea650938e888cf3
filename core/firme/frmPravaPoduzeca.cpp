/*
 * Edits one operator's four rights on the firm list, starting from the set the caller passes in
 * and saving through the caller's cPravaPoduzeća. The dialog reads no rights itself, and the
 * rights object is held by reference, so it must outlive the dialog.
 */
#include "core/firme/frmPravaPoduzeca.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPravaPoduzeca::frmPravaPoduzeca(cPravaPoduzeća &prava, const QString &operater,
                                   const cPravaPoduzeća::PravaPopisa &početna, QWidget *roditelj)
    : QDialog(roditelj), m_prava(prava), m_operater(operater)
{
    setWindowTitle(QStringLiteral("Prava za rad sa poduzećima"));
    lblOperater = new QLabel(QStringLiteral("Operater: ") + operater, this);
    chkPristup = new QCheckBox(QStringLiteral("Pristup popisu poduzeća"), this);
    chkUpisNovog = new QCheckBox(QStringLiteral("Upis novog poduzeća"), this);
    chkIzmjena = new QCheckBox(QStringLiteral("Izmjena podataka poduzeća"), this);
    chkBrisanje = new QCheckBox(QStringLiteral("Brisanje poduzeća"), this);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);

    // These should be the operator's own grants. The flags of Pročitaj are all true while nobody
    // holds a right, and saving them would turn that rule into real grants.
    chkPristup->setChecked(početna.pristup);
    chkUpisNovog->setChecked(početna.upisNovog);
    chkIzmjena->setChecked(početna.izmjena);
    chkBrisanje->setChecked(početna.brisanje);

    auto *sadržaj = new QVBoxLayout;
    sadržaj->addWidget(lblOperater);
    for (QCheckBox *k : {chkPristup, chkUpisNovog, chkIzmjena, chkBrisanje})
        sadržaj->addWidget(k);
    OkvirDijaloga::Složi(*this, sadržaj, cmdSpremi, cmdOdustani, [this] { Spremi(); }, true);
}

void frmPravaPoduzeca::Spremi()
{
    // The four go together because saving replaces the old set: a cleared box withdraws its right.
    cPravaPoduzeća::PravaPopisa prava;
    prava.pristup = chkPristup->isChecked();
    prava.upisNovog = chkUpisNovog->isChecked();
    prava.izmjena = chkIzmjena->isChecked();
    prava.brisanje = chkBrisanje->isChecked();
    if (m_prava.SpremiPrava(m_operater, prava))
        accept();
}
