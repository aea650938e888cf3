#include "cMalProgPrava.h"

#include "DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "frmDefProgPravaMal.h"

#include <QCheckBox>

void cMalProgPrava::PostaviConnString(const QString &connString)
{
    m_connString = connString;
    DefVarijabli::ConString = connString;
}

void cMalProgPrava::PostaviSveNa(quint8 v)
{
    m_postavljanjePrava = m_mijenjanjePodatakaOFirmi = m_unosNazivaServera = m_backupPodataka = v;
    m_brisGod = m_brisSkl = m_uFin = v;
}

void cMalProgPrava::Pročitaj(const QString &ImeOperatera)
{
    const QString operater = RedoviPrava::OperaterZaČitanje(ImeOperatera);
    if (!RedoviPrava::ImaConnString())
        return;
    m_operater = DefVarijabli::KljučOperatera(operater);
    PostaviSveNa(0);

    QList<RedoviPrava::RedPrava> redovi;
    if (!RedoviPrava::Pročitaj(m_operater, Program, redovi))
        return;
    if (redovi.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Operater ") + m_operater
                            + QStringLiteral(" do sada nema definirano nikakvo pravo. Postavite prava!"),
                        Poruke::Ikona::Informacija);
        return;
    }
    // When a key occurs in several rows, the last row read decides.
    for (const auto &red : std::as_const(redovi)) {
        if (red.pravo == KljučPostavljanjePrava)
            m_postavljanjePrava = red.dozvoljeno;
        else if (red.pravo == KljučMijenjanjePodatakaOFirmi)
            m_mijenjanjePodatakaOFirmi = red.dozvoljeno;
        else if (red.pravo == KljučUnosNazivaServera)
            m_unosNazivaServera = red.dozvoljeno;
        else if (red.pravo == KljučBackupPodataka)
            m_backupPodataka = red.dozvoljeno;
        else if (red.pravo == KljučBRISGOD)
            m_brisGod = red.dozvoljeno;
        else if (red.pravo == KljučBRISSKL)
            m_brisSkl = red.dozvoljeno;
        else if (red.pravo == KljučUFin)
            m_uFin = red.dozvoljeno;
    }
}

void cMalProgPrava::Dodijeli(const QString &ImeOperatera)
{
    m_operater = DefVarijabli::KljučOperatera(ImeOperatera);
    UpišiSvaPrava();
    Pročitaj(ImeOperatera);

    frmDefProgPravaMal dijalog;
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

void cMalProgPrava::UpišiSvaPrava()
{
    for (const QString &pravo : {KljučPostavljanjePrava, KljučMijenjanjePodatakaOFirmi, KljučUnosNazivaServera,
                                 KljučBackupPodataka, KljučBRISGOD, KljučBRISSKL, KljučUFin})
        UpišiPravoAkoNePostoji(pravo);
}

void cMalProgPrava::UpišiPravoAkoNePostoji(const QString &pravo)
{
    RedoviPrava::UpišiPravoAkoNePostoji(m_operater, Program, pravo);
}
