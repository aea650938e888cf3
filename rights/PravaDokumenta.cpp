/*
 * Loads one operator's six flags for one area of PRAVA and opens the dialog that edits them.
 * Zastavice ties each right's name to the member it is read into, and both creating and reading
 * the rows go through that list. Dodijeli depends on this order: create the missing rows, read
 * them, fill the boxes, show the dialog.
 */
#include "PravaDokumenta.h"

#include "core/pokretanje/DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "frmDefPravaOpciMal.h"

#include <QCheckBox>

namespace Naziv = NaziviPravaDokumenta;

void PravaDokumenta::PostaviConnString(const QString &connString)
{
    m_connString = connString;
    DefVarijabli::ConString = connString;
}

// The pointers lead into this object, so the list must not outlive it.
QList<RedoviPrava::Zastavica> PravaDokumenta::Zastavice()
{
    return {
        {Naziv::Brisanje, &m_brisanje}, {Naziv::Filtriranje, &m_filtriranje}, {Naziv::Ispis, &m_ispis},
        {Naziv::Izmjena, &m_izmjena},   {Naziv::Pristup, &m_pristup},         {Naziv::UpisNovog, &m_upisNovog},
    };
}

void PravaDokumenta::Pročitaj(const QString &ImeOperatera)
{
    const QString operater = RedoviPrava::OperaterZaČitanje(ImeOperatera);
    if (!RedoviPrava::ImaConnString())
        return;
    m_operater = DefVarijabli::KljučOperatera(operater);
    RedoviPrava::PročitajZastavice(m_operater, m_program, Zastavice());
}

void PravaDokumenta::Dodijeli(const QString &ImeOperatera)
{
    m_operater = DefVarijabli::KljučOperatera(ImeOperatera);
    // Rows come first because RedoviPrava::Spremi only updates: a right without a row could not be
    // granted through it.
    RedoviPrava::UpišiSvaPrava(m_operater, m_program, Zastavice());
    Pročitaj(ImeOperatera);

    frmDefPravaOpćiMal dijalog;
    dijalog.PostaviCImeOperatera(m_operater);
    dijalog.PostaviImePrograma(m_program);
    // The boxes get copies of the flags; changes made in the dialog do not come back into this
    // object.
    dijalog.chkImaPravoPristupa->setChecked(m_pristup);
    dijalog.chkNovi->setChecked(m_upisNovog);
    dijalog.chkIzmjena->setChecked(m_izmjena);
    dijalog.chkBrisanje->setChecked(m_brisanje);
    dijalog.chkFilter->setChecked(m_filtriranje);
    dijalog.chkIspis->setChecked(m_ispis);
    ModalniPrikaz::Izvrši(dijalog);
}
