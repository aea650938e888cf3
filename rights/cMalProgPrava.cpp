/*
 * Loads an operator's rights in the area Program into seven flags and opens the dialog that edits
 * them. Zastavice ties each key to the address of its flag, and both the creation of missing rows
 * and the reading go through that one table. The dialog saves to the database and not into this
 * object, so after Dodijeli the flags still hold the values from before the editing until Pročitaj
 * runs again.
 */
#include "cMalProgPrava.h"

#include "core/pokretanje/DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "frmDefProgPravaMal.h"

#include <QCheckBox>

void cMalProgPrava::PostaviConnString(const QString &connString)
{
    m_connString = connString;
    DefVarijabli::ConString = connString;
}

QList<RedoviPrava::Zastavica> cMalProgPrava::Zastavice()
{
    // The entries point into this object, so the list must not outlive it.
    return {
        {KljučPostavljanjePrava, &m_postavljanjePrava},
        {KljučMijenjanjePodatakaOFirmi, &m_mijenjanjePodatakaOFirmi},
        {KljučUnosNazivaServera, &m_unosNazivaServera},
        {KljučBackupPodataka, &m_backupPodataka},
        {KljučBRISGOD, &m_brisGod},
        {KljučBRISSKL, &m_brisSkl},
        {KljučUFin, &m_uFin},
    };
}

void cMalProgPrava::Pročitaj(const QString &ImeOperatera)
{
    const QString operater = RedoviPrava::OperaterZaČitanje(ImeOperatera);
    if (!RedoviPrava::ImaConnString())
        return;
    m_operater = DefVarijabli::KljučOperatera(operater);
    m_bezPrava = RedoviPrava::PročitajZastavice(m_operater, Program, Zastavice()) == 0;
    if (m_bezPrava && JaviBezPrava)
        Poruke::Prikaži(QStringLiteral("Operater ") + m_operater
                            + QStringLiteral(" do sada nema definirano nikakvo pravo. Postavite prava!"),
                        Poruke::Ikona::Informacija);
}

void cMalProgPrava::Dodijeli(const QString &ImeOperatera)
{
    m_operater = DefVarijabli::KljučOperatera(ImeOperatera);
    // The rows must exist before the dialog opens: it saves with UPDATE, which changes nothing
    // where there is no row.
    RedoviPrava::UpišiSvaPrava(m_operater, Program, Zastavice());
    Pročitaj(ImeOperatera);

    frmDefProgPravaMal dijalog;
    // The dialog gets the key and not the raw argument, so it saves to the same rows that were
    // created above.
    dijalog.PostaviCImeOperatera(m_operater);
    dijalog.chkPostavljanjePrava->setChecked(m_postavljanjePrava);
    dijalog.chkMijenjanjePodatakaOFirmi->setChecked(m_mijenjanjePodatakaOFirmi);
    dijalog.chkUnosNazivaServera->setChecked(m_unosNazivaServera);
    dijalog.chkBackupPodataka->setChecked(m_backupPodataka);
    dijalog.chkPrenosUFin->setChecked(m_uFin);
    dijalog.chkBrisGodina->setChecked(m_brisGod);
    dijalog.chkBrisSklad->setChecked(m_brisSkl);
    ModalniPrikaz::Izvrši(dijalog);
}
