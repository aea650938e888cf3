/*
 * Shows the seven program rights of one operator in two groups and writes them to the area
 * cMalProgPrava::Program. The boxes start clear, so the caller must set the operator and the ticks
 * before showing the dialog. The table in Spremi is the counterpart of cMalProgPrava::Zastavice:
 * both must name the same keys, or a right would be read and never saved.
 */
#include "frmDefProgPravaMal.h"

#include "RedoviPrava.h"
#include "cMalProgPrava.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmDefProgPravaMal::frmDefProgPravaMal(QWidget *vlasnik)
    : DijalogPrava(vlasnik, QStringLiteral("Definiranje prava za program Orvedal"))
{
    lblOperater = new QLabel(this);
    // A copy of the label's font is changed and set back, so only the weight differs from the
    // usual look.
    QFont podebljano = lblOperater->font();
    podebljano.setBold(true);
    lblOperater->setFont(podebljano);

    Frame1 = new QGroupBox(QStringLiteral("Konfiguracija"), this);
    // Each box is a child of its frame, which deletes it; the pointers in the class own nothing.
    chkPostavljanjePrava = new QCheckBox(QStringLiteral("Može postavljati prava"), Frame1);
    chkMijenjanjePodatakaOFirmi = new QCheckBox(QStringLiteral("Može mijenjati podatke o firmi"), Frame1);
    chkUnosNazivaServera = new QCheckBox(QStringLiteral("Može unositi naziv servera gdje je baza podataka"), Frame1);
    chkBackupPodataka = new QCheckBox(QStringLiteral("Može vršiti BACKUP - kopiranje podataka"), Frame1);
    chkPrenosUFin = new QCheckBox(QStringLiteral("Može generirati nalog u fin.knjig. za promjene u malopr."), Frame1);
    auto *okvir1 = new QVBoxLayout(Frame1);
    for (QCheckBox *c : {chkPostavljanjePrava, chkMijenjanjePodatakaOFirmi, chkUnosNazivaServera, chkBackupPodataka, chkPrenosUFin})
        okvir1->addWidget(c);

    Frame2 = new QGroupBox(QStringLiteral("Brisanje podataka"), this);
    chkBrisGodina = new QCheckBox(QStringLiteral("Može brisati podatke za godinu"), Frame2);
    chkBrisSklad = new QCheckBox(QStringLiteral("Može brisati podatke za skladište"), Frame2);
    auto *okvir2 = new QVBoxLayout(Frame2);
    okvir2->addWidget(chkBrisGodina);
    okvir2->addWidget(chkBrisSklad);

    // Složi takes a layout as its second argument, so the single frame is wrapped in one.
    auto *brisanje = new QVBoxLayout;
    brisanje->addWidget(Frame2);
    Složi(lblOperater, brisanje, Frame1);
}

void frmDefProgPravaMal::PostaviCImeOperatera(const QString &operater)
{
    // Taken as it is, without turning it into a key: the caller must pass the key under which the
    // rows are stored.
    m_operater = operater;
    lblOperater->setText(operater);
}

void frmDefProgPravaMal::Spremi()
{
    // Pairs each key with its box; a box left out here would be shown but not saved. With
    // chkBrisSklad ticked, the loop below saves "BRISSKL" as true.
    const std::pair<const QString &, QCheckBox *> prava[] = {
        {cMalProgPrava::KljučUFin, chkPrenosUFin},
        {cMalProgPrava::KljučBRISGOD, chkBrisGodina},
        {cMalProgPrava::KljučBRISSKL, chkBrisSklad},
        {cMalProgPrava::KljučPostavljanjePrava, chkPostavljanjePrava},
        {cMalProgPrava::KljučMijenjanjePodatakaOFirmi, chkMijenjanjePodatakaOFirmi},
        {cMalProgPrava::KljučUnosNazivaServera, chkUnosNazivaServera},
        {cMalProgPrava::KljučBackupPodataka, chkBackupPodataka},
    };
    // Every box is written whether it was changed or not, so a cleared one withdraws its right.
    for (const auto &[ključ, okvir] : prava)
        RedoviPrava::Spremi(m_operater, cMalProgPrava::Program, ključ, okvir->isChecked());
    accept();
}
