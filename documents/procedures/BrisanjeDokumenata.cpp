#include "BrisanjeDokumenata.h"

#include "RadSaBazom.h"
#include "TransakcijaSPonavljanjem.h"
#include "VrsteDokumenata.h"

#include <QVariantList>
#include <algorithm>

namespace ProcMal {

namespace {

struct Naredba {
    QString sql;
    QVariantList parametri;
};

// Items before their header, the kinds in the order of their header tables' names. The shop
// of a hand-over header is its giving shop; every other row carries its shop in BrojSklad.
QList<Naredba> NaredbeBrisanja(qint32 godina, qint32 poduzeće, std::optional<qint32> maloprodaja)
{
    QList<const VrstaDokumenta *> vrste;
    for (const VrstaDokumenta &v : VrsteDokumenata())
        vrste.append(&v);
    std::sort(vrste.begin(), vrste.end(),
              [](const VrstaDokumenta *a, const VrstaDokumenta *b) { return a->tablicaZaglavlja < b->tablicaZaglavlja; });
    QList<Naredba> naredbe;
    for (const VrstaDokumenta *v : std::as_const(vrste)) {
        const QList<QPair<QString, QString>> tablice = {{v->tablicaStavki, QStringLiteral("BrojSklad")},
                                                        {v->tablicaZaglavlja, v->stupacSkladišta}};
        for (const auto &[tablica, stupacSkladišta] : tablice) {
            Naredba n{QStringLiteral("DELETE FROM ") + tablica + QStringLiteral(" WHERE GodinaKnj = ? AND BrojPoduzeca = ?"),
                      {godina, poduzeće}};
            if (maloprodaja) {
                n.sql += QStringLiteral(" AND ") + stupacSkladišta + QStringLiteral(" = ?");
                n.parametri.append(*maloprodaja);
            }
            naredbe.append(n);
        }
    }
    return naredbe;
}

// One run of the deletion, its failure with the whole message. korak runs after each statement
// past the javljeno ones a failed run before it reported, so that it runs once for each statement.
Greška IzbrišiJednom(const QString &connString, const QList<Naredba> &naredbe, qsizetype &javljeno,
                     const std::function<void()> &korak)
{
    cRadSaBazom baza; // a connection of the run's own, closed on every way out
    if (!baza.OtvoriVezu(connString))
        return {0, QStringLiteral("Nije uspelo otvaranje konekcije sa serverom! Pokušajte kasnije."), VrstaGreške::Veza};
    if (!baza.ZapočniTransakciju()) {
        baza.ZatvoriVezu();
        return {0, QStringLiteral("Nije uspelo otvaranje transakcije sa serverom! Pokušajte kasnije."), VrstaGreške::Veza};
    }
    bool izvršeno = true;
    for (qsizetype i = 0; i < naredbe.size(); ++i) {
        if (!baza.IzvršiSQL(QString(), naredbe[i].sql, naredbe[i].parametri)) {
            izvršeno = false;
            break;
        }
        if (i == javljeno && korak) {
            ++javljeno;
            korak();
        }
    }
    // Success only once the commit went through.
    if (izvršeno && baza.PotvrdiTransakciju()) {
        baza.ZatvoriVezu();
        return {};
    }
    const Greška greška = baza.TrenutnaGreška();
    if (baza.TransakcijaOtvorena())
        baza.PoništiTransakciju();
    baza.ZatvoriVezu();
    return {greška.broj, PorukaNeuspjelogBrisanja(greška.broj, greška.tekst),
            greška.Postoji() ? greška.vrsta : VrstaGreške::Ostalo};
}

} // namespace

QString PorukaNeuspjelogBrisanja(long broj, const QString &opis)
{
    return QStringLiteral("Desila se greška: ") + QString::number(broj) + QLatin1Char(' ') + opis + QStringLiteral("\r\n")
           + QStringLiteral("Brisanje nije uspjelo. Svi podaci su vraćeni na početak!");
}

Greška IzbrišiDokumenteGodine(const QString &connString, qint32 godina, qint32 poduzeće, std::optional<qint32> maloprodaja,
                              const std::function<void()> &korak)
{
    const QList<Naredba> naredbe = NaredbeBrisanja(godina, poduzeće, maloprodaja);
    qsizetype javljeno = 0;
    return TransakcijaSPonavljanjem([&] { return IzbrišiJednom(connString, naredbe, javljeno, korak); });
}

} // namespace ProcMal
