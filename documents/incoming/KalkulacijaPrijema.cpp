/*
 * Works out a receipt item's retail price from its margin, or the margin from its price, without
 * keeping any state. Both directions build the same chain of factors in doubles and round once at
 * the end; failures come back as an outcome with a message.
 */
#include "documents/incoming/KalkulacijaPrijema.h"

#include <cmath>
#include <optional>

namespace {

IshodKalkulacije Neuspjeh(const QString &opis)
{
    return {IshodKalkulacije::Vrsta::Greška, {},
            QStringLiteral("Desila se greška: ") + QStringLiteral(" u izračunavanju cijene i marže: ") + opis};
}

const QString Prekoračenje = QStringLiteral("Rezultat je izvan dopuštenog raspona.");
const QString DijeljenjeNulom = QStringLiteral("Dijeljenje s nulom.");

// A value as the user reads a plain number: no grouping, no trailing zeros, the locale's
// decimal point, a plain minus ("-4", "26,4223").
QString KaoBroj(Novac n, const QLocale &lokal)
{
    // Four fixed decimals ensure that a point stands before the zeros being cut: "10.0000" becomes
    // "10." and then "10", never "1".
    QString t = n.UTekst(4);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    t.replace(u'.', lokal.decimalPoint());
    return t;
}

} // namespace

namespace KalkulacijaPrijema {

IshodKalkulacije CijenaIzMarže(const UlazKalkulacije &u)
{
    const double P = u.jedCijena.UDouble(), R = u.rabat.UDouble(), Z1 = u.zavisni1.UDouble(),
                 Z2 = u.zavisni2.UDouble(), M = u.marža.UDouble(), S = u.stopa.UDouble();
    // For price 100, discount 10, costs 5 and 2, margin 20 and tax 25 the steps give 90, 94.5,
    // 96.39, 115.668 and a retail price of 144.585.
    const double a = (1 - R / 100) * P;
    const double b = (Z1 / 100 + 1) * a;
    const double c = (Z2 / 100 + 1) * b;
    const double d = (M / 100 + 1) * c;
    const std::optional<Novac> C = Novac::IzDoubleNaParni((S / 100 + 1) * d);
    if (!C)
        return Neuspjeh(Prekoračenje);
    return {IshodKalkulacije::Vrsta::URedu, *C, {}};
}

IshodKalkulacije MaržaIzCijene(const UlazKalkulacije &u, const QLocale &lokal)
{
    if (u.jedCijena.JeNula())
        return {IshodKalkulacije::Vrsta::NabavnaCijenaNula, Novac{},
                QStringLiteral("Greška u izračunavanju marže. Nab cijena je 0.")};
    const double P = u.jedCijena.UDouble(), R = u.rabat.UDouble(), Z1 = u.zavisni1.UDouble(),
                 Z2 = u.zavisni2.UDouble(), S = u.stopa.UDouble(), C = u.cijena.UDouble();
    const double osnovica = P * (1 - R / 100);
    const double b = (Z1 / 100 + 1) * osnovica;
    const double c = (Z2 / 100 + 1) * b;
    // This is the retail price at zero margin. With the same figures it is 120.4875, and 144.585 /
    // 120.4875 = 1.2 gives back the margin of 20.
    const double t = (S / 100 + 1) * c;
    // A purchase price above zero can still end here, for example with a discount of 100 percent.
    if (t == 0)
        return Neuspjeh(DijeljenjeNulom);
    const std::optional<Novac> M = Novac::IzDoubleNaParni((C / t - 1) * 100);
    if (!M)
        return Neuspjeh(Prekoračenje);
    // The sign is tested after rounding, so -0.00001 counts as 0 and brings no warning.
    if (*M < Novac{})
        return {IshodKalkulacije::Vrsta::NegativnaMarža, *M,
                QStringLiteral("Marža je negativna i iznosi: ") + KaoBroj(*M, lokal)
                    + QStringLiteral(" Možda ste neke podatke upisali pogrešno!?")};
    return {IshodKalkulacije::Vrsta::URedu, *M, {}};
}

} // namespace KalkulacijaPrijema
