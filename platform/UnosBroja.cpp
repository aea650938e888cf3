#include "UnosBroja.h"

#include <QTimer>

#include <algorithm>

UnosBroja::UnosBroja(QWidget *roditelj) : QLineEdit(roditelj)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PostaviVrijednost({});
}

Novac UnosBroja::Vrijednost() const
{
    return Novac::IzLokalnogTeksta(text(), m_decimala).value_or(Novac{});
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
