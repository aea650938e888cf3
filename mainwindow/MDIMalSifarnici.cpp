// The "Šifarnici" commands: each opens its code list for upkeep with the current connection,
// operator, firm and year, offering what the operator's code-list rights allow.
#include "MDIMal.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/Drzave.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/KontniPlan.h"
#include "core/sifarnici/Mjesta.h"
#include "core/sifarnici/OpisKnjigPromjene.h"
#include "core/sifarnici/Regije.h"
#include "core/sifarnici/TarifePoreza.h"
#include "rights/PravaSifarnika.h"

#include "Poruke.h"

#include <QAction>

namespace {

// The list's context in the order its callers set it; false when the operator may not open it.
bool Pripremi(KomponentaŠifarnika &lista, const QString &područje)
{
    // Read from the program-wide values at each opening, so a list opened after a change of firm,
    // year or server gets the new ones.
    lista.ConnString = DefVarijabli::ConString;
    lista.Operater = DefVarijabli::ImeOperatera;
    lista.RadnaGodina = DefVarijabli::GodinaKnj;
    lista.BrojPoduzeća = DefVarijabli::BrojPoduzeća;
    lista.Izbor = false;
    // Starts as refused: access is granted only if the rights lookup sets this to true.
    bool pristup = false;
    lista.Prava = PravaUpkeepaPodručja(područje, &pristup);
    if (!pristup) {
        Poruke::Prikaži(QStringLiteral("Nemate pravo pristupa!"), Poruke::Ikona::Upozorenje);
        return false;
    }
    return true;
}

// Shared road of all the code lists: make the list, prepare it, show it. TLista must be a
// KomponentaŠifarnika, since Pripremi takes it as one; TPrikaži is deduced from the lambda, so
// callers name just the list type.
template <typename TLista, typename TPrikaži>
void Otvori(const QString &područje, TPrikaži prikaži)
{
    // The list lives on the stack and is gone when this function returns, so nothing started by
    // prikaži may use it after that.
    TLista lista;
    // On a refusal Pripremi has already told the operator, so the list is dropped without another
    // message.
    if (Pripremi(lista, područje))
        prikaži(lista);
}

} // namespace

void MDIMal::PoveziŠifarnike()
{
    // The commands take no arguments, so Qt drops the checked flag that the triggered signal
    // carries. Call this once, or each click would open its list twice.
    const QList<QPair<const char *, void (MDIMal::*)()>> naredbe = {
        {"mnuKomitenti", &MDIMal::NaredbaKomitenti}, {"mnuKontniPlan", &MDIMal::NaredbaKontniPlan},
        {"mnuPorezPr", &MDIMal::NaredbaTarifePoreza}, {"mnuPorezUsl", &MDIMal::NaredbaPoreziNaUsluge},
        {"mnuMjesta", &MDIMal::NaredbaMjesta},       {"mnuDržave", &MDIMal::NaredbaDržave},
        {"mnuRegije", &MDIMal::NaredbaRegije},       {"mnuOpisiKnjiženja", &MDIMal::NaredbaOpisiKnjiženja}};
    for (const auto &[stavka, naredba] : naredbe)
        connect(Stavka(QString::fromUtf8(stavka)), &QAction::triggered, this, naredba);
}

void MDIMal::NaredbaKomitenti()
{
    // The area constant decides which rights are looked up, the lambda how the list is shown. The
    // two must name the same list, or it would open under another list's rights.
    Otvori<Komitenti>(PodručjaŠifarnika::Komitenti, [this](Komitenti &l) { l.Prikaži(this, false, false); });
}

void MDIMal::NaredbaKontniPlan()
{
    Otvori<KontniPlan>(PodručjaŠifarnika::KontniPlan, [this](KontniPlan &l) { l.Prikaži(this); });
}

void MDIMal::NaredbaTarifePoreza()
{
    // The tax lists take the firm number as an argument too, besides the BrojPoduzeća set by
    // Pripremi.
    Otvori<TarifePoreza>(PodručjaŠifarnika::TarifePorezaNaPromet,
                         [this](TarifePoreza &l) { l.Prikaži(DefVarijabli::BrojPoduzeća, this); });
}

void MDIMal::NaredbaPoreziNaUsluge()
{
    Otvori<PoreziNaUsluge>(PodručjaŠifarnika::TarifePorezaNaUsluge,
                           [this](PoreziNaUsluge &l) { l.Prikaži(DefVarijabli::BrojPoduzeća, this); });
}

void MDIMal::NaredbaMjesta()
{
    Otvori<Mjesta>(PodručjaŠifarnika::Mjesta, [this](Mjesta &l) { l.Prikaži(this); });
}

void MDIMal::NaredbaDržave()
{
    Otvori<Države>(PodručjaŠifarnika::Države, [this](Države &l) { l.Prikaži(this); });
}

void MDIMal::NaredbaRegije()
{
    Otvori<Regije>(PodručjaŠifarnika::Regije, [this](Regije &l) { l.Prikaži(this); });
}

void MDIMal::NaredbaOpisiKnjiženja()
{
    Otvori<OpisKnjigPromjene>(PodručjaŠifarnika::OpisiKnjiženja, [this](OpisKnjigPromjene &l) { l.Prikaži(this); });
}
