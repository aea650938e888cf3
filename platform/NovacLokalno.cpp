// Money as the user types and reads it: the locale's decimal point, group separator and
// signs, with a given number of decimals, rounded half to even like the rest of Novac.
#include "Novac.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

bool SameZnamenke(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

// The integer part without its group separators: a first group of 1 to 3 digits and then
// groups of exactly 3 ("1.234.567"), so that a point typed for a decimal comma ("12.5") is
// refused rather than read as 125.
std::optional<QString> BezGrupa(const QString &cijeli, const QLocale &lokal)
{
    const QString razdjelnik = lokal.groupSeparator();
    if (razdjelnik.isEmpty() || !cijeli.contains(razdjelnik))
        return SameZnamenke(cijeli) ? std::optional(cijeli) : std::nullopt;
    if (lokal.numberOptions() & QLocale::RejectGroupSeparator)
        return std::nullopt;
    const QStringList grupe = cijeli.split(razdjelnik);
    for (qsizetype i = 0; i < grupe.size(); ++i) {
        const qsizetype duljina = grupe[i].size();
        if (!SameZnamenke(grupe[i]) || duljina > 3 || duljina < (i == 0 ? 1 : 3))
            return std::nullopt;
    }
    return grupe.join(QString());
}

// Takes a leading sign off the text: true when it was a minus.
bool SkiniPredznak(QString &t, const QLocale &lokal)
{
    for (const QString &minus : {lokal.negativeSign(), QStringLiteral("-")})
        if (t.startsWith(minus)) {
            t.remove(0, minus.size());
            return true;
        }
    for (const QString &plus : {lokal.positiveSign(), QStringLiteral("+")})
        if (t.startsWith(plus)) {
            t.remove(0, plus.size());
            break;
        }
    return false;
}

} // namespace

std::optional<Novac> Novac::IzLokalnogTeksta(const QString &tekst, int decimala, const QLocale &lokal)
{
    decimala = std::clamp(decimala, 0, 4);
    QString t = tekst;
    while (t.startsWith(u' '))
        t.remove(0, 1);
    while (t.endsWith(u' '))
        t.chop(1);
    const bool negativan = SkiniPredznak(t, lokal);

    const QStringList dijelovi = t.split(lokal.decimalPoint());
    if (dijelovi.size() > 2)
        return std::nullopt;
    const std::optional<QString> cijeli = BezGrupa(dijelovi[0], lokal);
    const QString razlomak = dijelovi.value(1);
    if (!cijeli || !SameZnamenke(razlomak) || (cijeli->isEmpty() && razlomak.isEmpty()))
        return std::nullopt;

    // The kept decimals are read exactly; the dropped ones decide the rounding.
    const QString zadržano = razlomak.left(decimala);
    QString broj = (negativan ? QStringLiteral("-") : QString()) + (cijeli->isEmpty() ? QStringLiteral("0") : *cijeli);
    if (!zadržano.isEmpty())
        broj += u'.' + zadržano;
    std::optional<Novac> iznos = IzTeksta(broj);
    const QStringView odbačeno = QStringView(razlomak).mid(zadržano.size());
    if (!iznos || odbačeno.isEmpty())
        return iznos;
    int64_t korak = 1;
    for (int i = decimala; i < 4; ++i)
        korak *= 10;
    const int prva = odbačeno[0].unicode() - u'0';
    const bool iza = std::any_of(odbačeno.begin() + 1, odbačeno.end(), [](QChar c) { return c != u'0'; });
    const bool neparan = (iznos->m_v / korak) % 2 != 0;
    if (prva > 5 || (prva == 5 && (iza || neparan)))
        iznos->m_v += negativan ? -korak : korak;
    return iznos;
}

QString Novac::ULokalniTekst(int decimala, const QLocale &lokal) const
{
    if (IzvanRaspona())
        return TekstIzvanRaspona();
    const QString t = UTekst(decimala); // "-1234.50"
    const bool negativan = t.startsWith(u'-');
    const QStringView bezZnaka = QStringView(t).mid(negativan ? 1 : 0);
    const qsizetype točka = bezZnaka.indexOf(u'.');
    // The locale groups the integer part, or not, as its number options say.
    QString rez = lokal.toString(bezZnaka.left(točka < 0 ? bezZnaka.size() : točka).toULongLong());
    if (točka >= 0)
        rez += lokal.decimalPoint() + bezZnaka.mid(točka + 1).toString();
    return negativan ? lokal.negativeSign() + rez : rez;
}
