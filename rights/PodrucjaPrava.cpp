/*
 * Ties each area index to a caption and a function that opens the editor of that area's rights.
 * Dodijeli serves the classes that need no constructor argument, Šifarnik the lists that share one
 * class and differ in the area string, and RadSaPoduzećima the one class that takes an owner
 * window. Each of them makes a rights object for a single call and sets its connection string
 * before showing the dialog, so no rights are kept between clicks.
 */
#include "PodrucjaPrava.h"

#include "core/pokretanje/DefVarijabli.h"
#include "PravaDokumenta.h"
#include "PravaSifarnika.h"
#include "cMalProgPrava.h"
#include "core/firme/cPravaPoduzeca.h"

namespace {

// The program's own classes show their dialogs without an owner.
template <class Prava>
void Dodijeli(const QString &ključ, QWidget *)
{
    Prava prava;
    prava.PostaviConnString(DefVarijabli::ConString);
    prava.Dodijeli(ključ);
}

// Returns a function instead of running one. The area is captured by copy because the function
// stays in the static table after the argument is gone.
auto Šifarnik(const QString &područje)
{
    return [područje](const QString &ključ, QWidget *) {
        PravaŠifarnika prava(područje);
        prava.PostaviConnString(DefVarijabli::ConString);
        prava.Dodijeli(ključ);
    };
}

void RadSaPoduzećima(const QString &ključ, QWidget *vlasnik)
{
    cPravaPoduzeća prava;
    prava.ConnString = DefVarijabli::ConString;
    prava.Dodijeli(ključ, vlasnik);
}

} // namespace

const QList<PodručjePrava> &PodručjaPrava()
{
    namespace P = PodručjaŠifarnika;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The index is not the position in the list: with 10 left out, 11 stands at position
    // 10, and 52 at position 20. Look an area up by indeks.
    static const QList<PodručjePrava> područja = {
        {0, QStringLiteral("Operateri"), Šifarnik(P::Operateri)},
        {1, QStringLiteral("Mjesta"), Šifarnik(P::Mjesta)},
        {2, QStringLiteral("Upotreba programa"), Dodijeli<cMalProgPrava>},
        {3, QStringLiteral("Komitenti"), Šifarnik(P::Komitenti)},
        {4, QStringLiteral("Kontni plan"), Šifarnik(P::KontniPlan)},
        {5, QStringLiteral("Države"), Šifarnik(P::Države)},
        {6, QStringLiteral("Regije"), Šifarnik(P::Regije)},
        {7, QStringLiteral("Tarife poreza na promet"), Šifarnik(P::TarifePorezaNaPromet)},
        {8, QStringLiteral("Tarife poreza na usluge"), Šifarnik(P::TarifePorezaNaUsluge)},
        {9, QStringLiteral("Prijemnice-kalkulacije"), Dodijeli<cMalPrijemnicePrava>},
        {11, QStringLiteral("Trg.knjiga na malo"), Šifarnik(P::TrgovačkaKnjigaNaMalo)},
        {12, QStringLiteral("Inventure"), Dodijeli<cMalInventurePrava>},
        {13, QStringLiteral("Nivelacije"), Dodijeli<cMalNivelacijePrava>},
        {14, QStringLiteral("Primopredajnice"), Dodijeli<cMalPrimopPrava>},
        {15, QStringLiteral("Povrat robe od kupca"), Dodijeli<cMalPovratKupcaPrava>},
        {16, QStringLiteral("Povrat robe dobavljaču"), Dodijeli<cMalPovratDobPrava>},
        {17, QStringLiteral("Evidencija poreza"), Šifarnik(P::EvidencijaPoreza)},
        {18, QStringLiteral("Opisi knjiženja"), Šifarnik(P::OpisiKnjiženja)},
        {21, QStringLiteral("Višak-manjak-popis"), Dodijeli<cMalVišakPrava>},
        {22, QStringLiteral("Otpis-kalo-rastur-lom"), Dodijeli<cMalOtpisPrava>},
        {52, QStringLiteral("Rad sa poduzećima"), RadSaPoduzećima},
    };
    return područja;
}
