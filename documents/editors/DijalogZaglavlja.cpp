#include "documents/editors/DijalogZaglavlja.h"

DijalogZaglavlja::DijalogZaglavlja(std::unique_ptr<UređivačZaglavlja> logika, QWidget *roditelj)
    : DijalogUredivaca(*logika, roditelj), m_logika(std::move(logika))
{
    Izgradi();
}

void DijalogZaglavlja::PostaviTipRada(int tipRada)
{
    PregledZaglavlja::PostaviTipRada(tipRada);
    PostaviTipRadaLogike(tipRada);
}

void DijalogZaglavlja::SetEdit(bool edit)
{
    SetEditLogike(edit);
}

void DijalogZaglavlja::PostaviITipDokumenta(int tip)
{
    PregledZaglavlja::PostaviITipDokumenta(tip);
    m_logika->PostaviITipDokumenta(tip);
    PrikažiLogiku();
}

void DijalogZaglavlja::Prikaži(int vrstaPrikaza)
{
    Q_UNUSED(vrstaPrikaza); // the list always shows its editors modally
    m_logika->rsZapisi = rsZapisi;
    if (TipRada() == ::TipRada::Izmjena || TipRada() == ::TipRada::Brisanje)
        m_logika->PopuniIzZapisa();
    PrikažiModalno();
    IzišaoSaPrekidom = m_logika->IzišaoSaPrekidom;
}

UlazFilteraZaglavlja DijalogZaglavlja::UlazFiltera() const { return m_logika->UlazFiltera(); }
