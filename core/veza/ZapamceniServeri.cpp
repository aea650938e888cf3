/*
 * Keeps the remembered server and database pairs in numbered settings slots, along with the chosen
 * pair and the column widths of their list. Slots fill from 0 without gaps, because Pročitaj and
 * SlobodnoMjesto both treat the first empty server as the end. A new pair therefore goes through
 * SlobodnoMjesto for its slot and then Upiši, while Zamijeni rewrites the whole list.
 */
#include "core/veza/ZapamceniServeri.h"
#include "core/veza/DefVarijabliVeza.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"

namespace ZapamćeniServeri {

namespace {

using KljučeviPostavki::OpisPrijave;
using KljučeviPostavki::PrijavljenaBaza;
using KljučeviPostavki::PrijavljeniServer;

PostavkaKorisnika PostavkaServera() { return KljučeviPostavki::SQLServer(OpćeProcedure::OznakaPrograma()); }
PostavkaKorisnika PostavkaBaze() { return KljučeviPostavki::SQLBaza(OpćeProcedure::OznakaPrograma()); }
PostavkaKorisnika PostavkaŠirine(int stupac)
{
    // Column 0 has its own width setting; any other number shares the second.
    return stupac == 0 ? KljučeviPostavki::ŠirinaPrvogStupcaPrijava() : KljučeviPostavki::ŠirinaDrugogStupcaPrijava();
}

} // namespace

QList<Par> Pročitaj()
{
    QList<Par> parovi;
    for (int n = 0; n < NajvišeParova; ++n) {
        const QString server = PrijavljeniServer(n).Pročitaj();
        if (server.isEmpty())
            break;
        parovi.append({OpisPrijave(n).Pročitaj(), server, PrijavljenaBaza(n).Pročitaj()});
    }
    return parovi;
}

std::optional<int> SlobodnoMjesto(const QString &server, const QString &baza)
{
    // With "srv"/"A" in slot 0 and slot 1 empty, "SRV"/"a" gives no slot because it is already
    // remembered, and "srv"/"B" gives 1. A full list gives none either.
    for (int n = 0; n < NajvišeParova; ++n) {
        const QString zapamćeni = PrijavljeniServer(n).Pročitaj();
        if (zapamćeni.isEmpty())
            return n;
        if (zapamćeni.compare(server, Qt::CaseInsensitive) == 0
            && PrijavljenaBaza(n).Pročitaj().compare(baza, Qt::CaseInsensitive) == 0)
            return std::nullopt;
    }
    return std::nullopt;
}

QString Opis(int mjesto)
{
    return OpisPrijave(mjesto).Pročitaj();
}

void Upiši(int mjesto, const Par &par)
{
    PrijavljeniServer(mjesto).Spremi(par.server);
    PrijavljenaBaza(mjesto).Spremi(par.baza);
    OpisPrijave(mjesto).Spremi(par.opis);
}

void Zamijeni(const QList<Par> &parovi)
{
    // Emptying the slots first keeps old pairs from surviving a shorter list: when one pair
    // replaces three, slots 1 and 2 would otherwise still be read. Pairs beyond NajvišeParova are
    // not stored.
    for (int n = 0; n < NajvišeParova; ++n)
        Upiši(n, {});
    for (int n = 0; n < parovi.size() && n < NajvišeParova; ++n)
        Upiši(n, parovi.at(n));
}

Odabrani PročitajOdabrani()
{
    // A server setting that was never written counts as the first run and proposes "(local)"; one
    // stored as empty stays empty.
    const bool prviPut = !PostavkaServera().Postoji();
    Odabrani par{prviPut ? QStringLiteral("(local)") : PostavkaServera().Pročitaj().toLower(), PostavkaBaze().Pročitaj()};
    // Just these two exact names are rewritten; a name with an instance, such as "local\x", comes
    // back as stored.
    if (par.server == u"local")
        par.server = QStringLiteral("(local)");
    else if (par.server == u"(localhost)")
        par.server = QStringLiteral("localhost");
    return par;
}

bool SpremiOdabrani(const QString &server, const QString &baza)
{
    // The database is written only after the server was stored, so false can also mean that the
    // server alone changed.
    return PostavkaServera().Spremi(server) && PostavkaBaze().Spremi(baza);
}

int ŠirinaStupca(int stupac)
{
    const PostavkaKorisnika postavka = PostavkaŠirine(stupac);
    bool ok = false;
    const int twipsa = Tekst::Trim(postavka.Pročitaj()).toInt(&ok);
    // Text that is not a whole number, an empty one included, falls back to the setting's default
    // width.
    return ok ? twipsa : postavka.zadano.toInt();
}

void SpremiŠirinuStupca(int stupac, int twipsa)
{
    PostavkaŠirine(stupac).Spremi(QString::number(twipsa));
}

} // namespace ZapamćeniServeri
