/*
 * Shows six check boxes for one operator and one area and writes each of them as a separate right.
 * The operator, the area and the ticks are set from outside before the dialog is shown; Spremi
 * then reads the boxes as they stand. An event filter on the access box keeps the other five in
 * step with it.
 */
#include "frmDefPravaOpciMal.h"

#include "Poruke.h"
#include "PravaDokumenta.h"
#include "RedoviPrava.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Naziv = NaziviPravaDokumenta;

frmDefPravaOpćiMal::frmDefPravaOpćiMal(QWidget *vlasnik)
    : DijalogPrava(vlasnik, QStringLiteral("Definiranje prava: "))
{
    txtOperater = new QLineEdit(this);
    txtOperater->setReadOnly(true);

    chkImaPravoPristupa = new QCheckBox(QStringLiteral("Ima pravo pristupa"), this);
    auto *okvir = new QGroupBox(this);
    chkNovi = new QCheckBox(QStringLiteral("Može dodavati novi zapis"), okvir);
    chkIzmjena = new QCheckBox(QStringLiteral("Može mijenjati zapise"), okvir);
    chkBrisanje = new QCheckBox(QStringLiteral("Može brisati zapise"), okvir);
    chkFilter = new QCheckBox(QStringLiteral("Može filtrirati zapise"), okvir);
    chkIspis = new QCheckBox(QStringLiteral("Može ispisivati zapise"), okvir);
    auto *ostala = new QVBoxLayout(okvir);
    for (QCheckBox *c : {chkNovi, chkIzmjena, chkBrisanje, chkFilter, chkIspis})
        ostala->addWidget(c);

    auto *kutije = new QVBoxLayout;
    kutije->addWidget(chkImaPravoPristupa);
    kutije->addWidget(okvir);

    // QCheckBox has no signal for losing focus, so the dialog watches the events of the box in
    // eventFilter.
    chkImaPravoPristupa->installEventFilter(this);

    Složi(txtOperater, kutije);
}

void frmDefPravaOpćiMal::PostaviCImeOperatera(const QString &operater)
{
    m_operater = operater;
    txtOperater->setText(operater);
}

void frmDefPravaOpćiMal::PostaviImePrograma(const QString &program)
{
    m_program = program;
    setWindowTitle(QStringLiteral("Definiranje prava: ") + program);
}

// It acts on leaving the box and not on the click: access cleared by mistake and ticked again
// before the focus moves keeps the other five ticks.
bool frmDefPravaOpćiMal::eventFilter(QObject *objekt, QEvent *događaj)
{
    // Without access no other right means anything: leaving the cleared access box clears them.
    if (objekt == chkImaPravoPristupa && događaj->type() == QEvent::FocusOut && !chkImaPravoPristupa->isChecked())
        for (QCheckBox *c : {chkNovi, chkIzmjena, chkBrisanje, chkFilter, chkIspis})
            c->setChecked(false);
    // The event is passed on, so the box still handles its own loss of focus.
    return QDialog::eventFilter(objekt, događaj);
}

void frmDefPravaOpćiMal::Spremi()
{
    // Without an area the rows could not be told apart, so the dialog ends as rejected before any
    // right is written.
    if (m_program.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Nije zadato ime programa !"));
        reject();
        return;
    }
    // The order here is the order of writing, with access last. The pairs hold references to the
    // names, not copies.
    const std::pair<const QString &, QCheckBox *> prava[] = {
        {Naziv::UpisNovog, chkNovi},   {Naziv::Filtriranje, chkFilter}, {Naziv::Ispis, chkIspis},
        {Naziv::Izmjena, chkIzmjena}, {Naziv::Brisanje, chkBrisanje}, {Naziv::Pristup, chkImaPravoPristupa},
    };
    // Cleared boxes are written too; that is how a right is taken away.
    for (const auto &[naziv, okvir] : prava)
        RedoviPrava::Spremi(m_operater, m_program, naziv.toUpper(), okvir->isChecked());
    accept();
}
