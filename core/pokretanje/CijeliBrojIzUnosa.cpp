/*
 * Reads whole numbers from typed text with three degrees of strictness: any decimal number,
 * rounded; plain digits only; or just the digits a text begins with. The first two answer nullopt
 * for unusable text, the last answers 0. ProvjeriCijeliBroj applies the plain-digit rule to an
 * input box.
 */
#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "Poruke.h"
#include "Tekst.h"
#include "UnosBroja.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace DefVarijabli {

namespace {

std::optional<double> Broj(const QString &tekst, QLocale jezik)
{
    // "1.234" must not pass as one thousand two hundred and thirty-four.
    jezik.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = jezik.toDouble(tekst, &ok);
    // QLocale also accepts "inf" and "nan", which have no whole value.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<qint64> CijeliBrojIzUnosa(const QString &tekst)
{
    const QString t = Tekst::Trim(tekst);
    if (t.isEmpty())
        return std::nullopt;
    // With a decimal-comma locale "2,5" is read here, while "2.5" fails and is read by the C
    // locale below.
    std::optional<double> v = Broj(t, QLocale());
    if (!v)
        v = Broj(t, QLocale::c());
    if (!v)
        return std::nullopt;
    // Clamping comes before the cast because converting a double outside the qint64 range is
    // undefined.
    constexpr double Granica = 1e15;
    // nearbyint rounds half to even in the default rounding mode.
    const double zaokruženo = std::nearbyint(std::clamp(*v, -Granica, Granica));
    return qint64(zaokruženo);
}

std::optional<qint64> CijeliBrojUZnamenkama(const QString &tekst)
{
    bool ok = false;
    const qint64 n = Tekst::Trim(tekst).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

bool ProvjeriCijeliBroj(QLineEdit *okvir)
{
    if (Tekst::Trim(okvir->text()).isEmpty() || CijeliBrojUZnamenkama(okvir->text()))
        return true;
    Poruke::Prikaži(UnosBroja::PorukaNijeBroj, Poruke::Ikona::Upozorenje);
    okvir->setFocus(Qt::OtherFocusReason);
    okvir->selectAll();
    return false;
}

qint32 CijeliBrojNaPočetku(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst[i] == QLatin1Char(' '))
        ++i;
    const bool minus = i < tekst.size() && tekst[i] == QLatin1Char('-');
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+')))
        ++i;
    // n stops at 2147483648, one above the 32-bit maximum, so a long run of digits can't overflow
    // and "-2147483648" still comes out exactly.
    qint64 n = 0;
    for (; i < tekst.size() && tekst[i] >= QLatin1Char('0') && tekst[i] <= QLatin1Char('9'); ++i)
        n = std::min<qint64>(n * 10 + (tekst[i].unicode() - '0'), qint64(std::numeric_limits<qint32>::max()) + 1);
    return qint32(std::clamp<qint64>(minus ? -n : n, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace DefVarijabli
