#include "UnosBroja.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QTimer>

#include <algorithm>

UnosBroja::UnosBroja(QWidget *roditelj) : QLineEdit(roditelj)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PostaviVrijednost({});
}

std::optional<Novac> UnosBroja::Pročitaj() const
{
    if (Tekst::Trim(text()).isEmpty())
        return Novac{};
    return Novac::IzLokalnogTeksta(text(), m_decimala);
}

bool UnosBroja::Provjeri()
{
    if (Pročitaj())
        return true;
    Poruke::Prikaži(PorukaNijeBroj, Poruke::Ikona::Upozorenje);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void UnosBroja::PostaviVrijednost(Novac vrijednost)
{
    QLocale lokal;
    lokal.setNumberOptions(lokal.numberOptions() | QLocale::OmitGroupSeparator);
    const QString tekst = vrijednost.ULokalniTekst(m_decimala, lokal);
    if (tekst != text())
        setText(tekst);
}

void UnosBroja::PostaviBrojDecimala(int decimala)
{
    decimala = std::clamp(decimala, 0, 4);
    if (decimala == m_decimala)
        return;
    const Novac v = Vrijednost();
    m_decimala = decimala;
    PostaviVrijednost(v.Zaokruži(m_decimala));
}

void UnosBroja::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // Also after a mouse click has placed the cursor.
    selectAll();
    QTimer::singleShot(0, this, [this] { selectAll(); });
}
