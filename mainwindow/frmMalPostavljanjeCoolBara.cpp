/*
 * Shows two check boxes per tool bar, one for its visibility and one for starting a new row, and
 * applies each change to the main window at once. The constructor fills the boxes through
 * PročitajIPostavi; after that, a toggle of one box makes SpremiIPostavi write all rows back. Both
 * directions find the bar through TrakaReda.
 */
#include "frmMalPostavljanjeCoolBara.h"
#include "MDIMal.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

frmMalPostavljanjeCoolBara::frmMalPostavljanjeCoolBara(MDIMal *glavni)
    : QDialog(glavni, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_glavni(glavni)
{
    setWindowTitle(QStringLiteral("Postavljanje trake sa alatima"));
    const char *nazivi[BrojRedova] = {"Dokumenti (prij,otpr,...)", "Povrat robe", "Inventure", "Šifarnici", "Servis"};
    auto *mreža = new QGridLayout;
    mreža->addWidget(new QLabel(QStringLiteral("Naziv trake sa alatima"), this), 0, 0);
    mreža->addWidget(new QLabel(QStringLiteral("Novi red"), this), 0, 1);
    for (int i = 0; i < BrojRedova; ++i) {
        chkTraka[i] = new QCheckBox(QString::fromUtf8(nazivi[i]), this);
        chkNoviRed[i] = new QCheckBox(this);
        mreža->addWidget(chkTraka[i], i + 1, 0);
        mreža->addWidget(chkNoviRed[i], i + 1, 1, Qt::AlignCenter);
        for (QCheckBox *okvir : {chkTraka[i], chkNoviRed[i]})
            connect(okvir, &QCheckBox::toggled, this, [this] { SpremiIPostavi(); });
    }
    cmdIzlaz = new QPushButton(QStringLiteral("OK - izlaz"), this);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::accept);
    PročitajIPostavi();
    OkvirDijaloga::Složi(*this, mreža, OkvirDijaloga::RedGumba({cmdIzlaz}), true);
    OkvirDijaloga::Centriraj(*this);
}

// Rows 0 to 3 give bands 1 to 4 and row 4 gives band 6. Callers subtract 1 to get the index into
// Trake().
int frmMalPostavljanjeCoolBara::TrakaReda(int red)
{
    // The last row is named after the service tool bar, so it governs that band (6); the operator
    // band (5) has no row.
    return red < 4 ? red + 1 : 6;
}

void frmMalPostavljanjeCoolBara::PročitajIPostavi()
{
    // setChecked emits toggled at once. Without this flag the first change would write boxes not
    // yet filled back to the bars and could hide them.
    m_punjenje = true;
    for (int i = 0; i < BrojRedova; ++i) {
        QToolBar *traka = m_glavni->Trake().value(TrakaReda(i) - 1);
        if (!traka)
            continue;
        // isHidden tells the bar's own state, whereas isVisible would also be false while the main
        // window is not shown.
        chkTraka[i]->setChecked(!traka->isHidden());
        chkNoviRed[i]->setChecked(m_glavni->NoviRed(traka));
    }
    m_punjenje = false;
}

void frmMalPostavljanjeCoolBara::SpremiIPostavi()
{
    if (m_punjenje)
        return;
    for (int i = 0; i < BrojRedova; ++i) {
        QToolBar *traka = m_glavni->Trake().value(TrakaReda(i) - 1);
        if (!traka)
            continue;
        traka->setVisible(chkTraka[i]->isChecked());
        m_glavni->PostaviNoviRed(traka, chkNoviRed[i]->isChecked());
    }
}
