/*
 * Picks one of two book objects by index, gives it the operator's name and then shows it for the
 * connection, firm and year held in DefVarijabli; other indexes return false.
 */
#include "MDIMalNaredbeKnjige.h"

#include "core/pokretanje/DefVarijabli.h"
#include "documents/procedures/KnjigeMaloprodaje.h"

bool OtvoriKnjiguMaloprodaje(int indeks)
{
    if (indeks == 12) {
        TrgovačkaKnjigaNaMalo knjiga;
        knjiga.Operater = DefVarijabli::ImeOperatera;
        knjiga.Prikaži(DefVarijabli::ConString, DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj);
        return true;
    }
    if (indeks == 13) {
        EvidencijaPoreza knjiga;
        knjiga.Operater = DefVarijabli::ImeOperatera;
        knjiga.Prikaži(DefVarijabli::ConString, DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj);
        return true;
    }
    return false;
}
