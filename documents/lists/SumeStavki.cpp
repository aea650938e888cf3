#include "SumeStavki.h"

#include "core/pokretanje/DefVarijabli.h"
#include "PorezUIznosu.h"

namespace {

double D(Novac n) { return n.UDouble(); }

// A value reckoned in doubles, brought to 4 decimals before it is used further (out of range
// as Novac's own arithmetic marks it).
Novac NaČetiri(double x)
{
    return Novac::IzDoubleNaParni(x).value_or(Novac::Preljev());
}

// sum + term, back to 4 decimals with ties to even: the rule of every step reckoned in doubles.
void Dodaj(Novac &suma, double član)
{
    suma = NaČetiri(D(suma) + član);
}

} // namespace

void SumeStavki::Indeksi(const Recordset &rs, int (&indeksi)[BrojPolja])
{
    static const char *const imena[BrojPolja] = {"Količina", "StopaPP", "JedCijena", "NovaCijena", "StaraCijena", "Cijena",
                                                 "StvarnaKol", "Rabat", "ZavisTroškovi1", "ZavisTroškovi2", "Marža", "MPC"};
    for (int i = 0; i < BrojPolja; ++i)
        indeksi[i] = rs.IndeksPolja(QString::fromUtf8(imena[i]));
}

void SumeStavki::Dodaj(ZbrajanjeStavki način, const Recordset &red)
{
    int indeksi[BrojPolja];
    Indeksi(red, indeksi);
    Dodaj(način, red, indeksi);
}

void SumeStavki::DodajSve(ZbrajanjeStavki način, Recordset &rs)
{
    int indeksi[BrojPolja];
    Indeksi(rs, indeksi);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        Dodaj(način, rs, indeksi);
    rs.MoveFirst();
}

void SumeStavki::Dodaj(ZbrajanjeStavki način, const Recordset &red, const int (&indeksi)[BrojPolja])
{
    // A field the query does not have reads as NULL, that is zero.
    const auto Polje = [&](SumeStavki::Polje p) { return Novac::Iz(red.Polje(indeksi[p])); };
    const Novac količina = Polje(Količina);
    const double stopa = D(Polje(StopaPP));
    ++BrojStavki;
    switch (način) {
    case ZbrajanjeStavki::Vrijednost: {
        const Novac cijena = Polje(JedCijena);
        SumaIznos += količina * cijena;
        SumaPP = PorezUIznosu::DodajPorezStavke(SumaPP, stopa, D(količina) * D(cijena));
        break;
    }
    case ZbrajanjeStavki::Nivelacija: {
        const Novac razlika = Polje(NovaCijena) - Polje(StaraCijena);
        SumaIznos += razlika * količina;
        SumaPP = PorezUIznosu::DodajPorezStavke(SumaPP, stopa, D(količina) * D(razlika));
        break;
    }
    case ZbrajanjeStavki::PovratDobavljacu: {
        const Novac cijena = Polje(JedCijena);
        SumaIznos += količina * cijena;
        SumaIznos2 += količina * Polje(Cijena);
        SumaPP = PorezUIznosu::DodajPorezStavke(SumaPP, stopa, D(količina) * D(cijena));
        break;
    }
    case ZbrajanjeStavki::VisakManjak: {
        const Novac razlika = Polje(StvarnaKol) - količina;
        const Novac cijena = Polje(JedCijena);
        SumaIznos += razlika * cijena;
        SumaPP = PorezUIznosu::DodajPorezStavke(SumaPP, stopa, D(razlika) * D(cijena));
        break;
    }
    case ZbrajanjeStavki::Prijemnica: {
        const double rabat = D(Polje(Rabat));
        const double z1 = D(Polje(Z1));
        const double z2 = D(Polje(Z2));
        const double marža = D(Polje(Marža));
        // N: the purchase price net of discount; B: the tax base.
        const Novac N = NaČetiri(D(Polje(JedCijena)) * (1.0 - rabat / 100.0));
        const Novac B = NaČetiri((1.0 + marža / 100.0) * (D(količina) * ((1.0 + z2 / 100.0) * ((1.0 + z1 / 100.0) * D(N)))));
        SumaIznos += količina * N;
        ::Dodaj(SumaIznos2, D(količina) * (z1 * D(N) / 100.0));
        // The second dependent cost is reckoned on the price that carries the first.
        ::Dodaj(SumaIznos3, D(količina) * (z2 * ((1.0 + z1 / 100.0) * D(N)) / 100.0));
        SumaIznos4 += količina * Polje(MPC);
        // On receipts the tax is reckoned on the base, not taken out of the retail price.
        SumaPP = PorezUIznosu::DodajPorezOsnoviceUDoubleu(SumaPP, stopa, B);
        break;
    }
    }
}

Novac SumeStavki::Po(const QString &ime) const
{
    const QString i = ime.toLower();
    if (i == QLatin1String("sumaiznos")) return SumaIznos;
    if (i == QLatin1String("sumaiznos2")) return SumaIznos2;
    if (i == QLatin1String("sumaiznos3")) return SumaIznos3;
    if (i == QLatin1String("sumaiznos4")) return SumaIznos4;
    if (i == QLatin1String("sumapp")) return SumaPP;
    return {};
}

bool SumeStavki::IzvanRaspona() const
{
    for (const Novac &n : {SumaIznos, SumaIznos2, SumaIznos3, SumaIznos4, SumaPP})
        if (n.Zaokruži(2).IzvanRaspona())
            return true;
    return false;
}

QString SumeStavki::PorukaIzvanRaspona()
{
    return QStringLiteral("Zbroj iznosa stavki je %1.").arg(Novac::TekstIzvanRaspona());
}

UpitStavki UpitStavkiDokumenta(const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište)
{
    const QString a = vrsta.aliasStavki + QLatin1Char('.');
    return {vrsta.izvorStavki,
            QStringLiteral(" WHERE %1GodinaKnj = ? AND %1%2 = ? AND %1BrojPoduzeca = ? AND %1BrojSklad = ?").arg(a, vrsta.stupacBroja),
            QStringLiteral(" ORDER BY %1RedniBroj").arg(a),
            {DefVarijabli::GodinaKnj, broj, DefVarijabli::BrojPoduzeća, skladište}};
}
