#include "PravaDokumenta.h"

#include "DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "frmDefPravaOpciMal.h"

#include <QCheckBox>

namespace Naziv = NaziviPravaDokumenta;

void PravaDokumenta::PostaviConnString(const QString &connString)
{
    m_connString = connString;
    DefVarijabli::ConString = connString;
}

void PravaDokumenta::Pročitaj(const QString &ImeOperatera)
{
    const QString operater = RedoviPrava::OperaterZaČitanje(ImeOperatera);
    if (!RedoviPrava::ImaConnString())
        return;
    m_operater = DefVarijabli::KljučOperatera(operater);
    m_upisNovog = m_pristup = m_izmjena = m_ispis = m_filtriranje = m_brisanje = 0;

    QList<RedoviPrava::RedPrava> redovi;
    if (!RedoviPrava::Pročitaj(m_operater, m_program, redovi))
        return;
    // When two rows name the same right, the one read later decides.
    for (const auto &red : std::as_const(redovi)) {
        if (red.pravo == Naziv::Brisanje.toUpper())
            m_brisanje = red.dozvoljeno;
        else if (red.pravo == Naziv::Filtriranje.toUpper())
            m_filtriranje = red.dozvoljeno;
        else if (red.pravo == Naziv::Ispis.toUpper())
            m_ispis = red.dozvoljeno;
        else if (red.pravo == Naziv::Izmjena.toUpper())
            m_izmjena = red.dozvoljeno;
        else if (red.pravo == Naziv::Pristup.toUpper())
            m_pristup = red.dozvoljeno;
        else if (red.pravo == Naziv::UpisNovog.toUpper())
            m_upisNovog = red.dozvoljeno;
    }
}

void PravaDokumenta::Dodijeli(const QString &ImeOperatera)
{
    m_operater = DefVarijabli::KljučOperatera(ImeOperatera);
    UpišiSvaPrava();
    Pročitaj(ImeOperatera);

    frmDefPravaOpćiMal dijalog;
    dijalog.PostaviCImeOperatera(m_operater);
    dijalog.PostaviImePrograma(m_program);
    dijalog.chkImaPravoPristupa->setChecked(m_pristup);
    dijalog.chkNovi->setChecked(m_upisNovog);
    dijalog.chkIzmjena->setChecked(m_izmjena);
    dijalog.chkBrisanje->setChecked(m_brisanje);
    dijalog.chkFilter->setChecked(m_filtriranje);
    dijalog.chkIspis->setChecked(m_ispis);
    ModalniPrikaz::Izvrši(dijalog);
}

void PravaDokumenta::UpišiSvaPrava()
{
    for (const QString &pravo : {Naziv::Brisanje, Naziv::Filtriranje, Naziv::Ispis, Naziv::Izmjena, Naziv::Pristup, Naziv::UpisNovog})
        UpišiPravoAkoNePostoji(pravo);
}

void PravaDokumenta::UpišiPravoAkoNePostoji(const QString &pravo)
{
    RedoviPrava::UpišiPravoAkoNePostoji(m_operater, m_program, pravo);
}

std::unique_ptr<PravaDokumenta> PravaDokumentaZaTip(int tipDokumenta)
{
    switch (tipDokumenta) {
    case 1: return std::make_unique<cMalInventurePrava>();
    case 2: return std::make_unique<cMalPrijemnicePrava>();
    case 4: return std::make_unique<cMalNivelacijePrava>();
    case 6: return std::make_unique<cMalPrimopPrava>();
    case 7: return std::make_unique<cMalPovratKupcaPrava>();
    case 8: return std::make_unique<cMalPovratDobPrava>();
    case 13: return std::make_unique<cMalVišakPrava>();
    case 14: return std::make_unique<cMalOtpisPrava>();
    default: return nullptr;
    }
}
