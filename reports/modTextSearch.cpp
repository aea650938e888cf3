/*
 * Counting and stepping both rest on one scan that lists the matches as 1-based positions, so they
 * agree on overlaps and letter case. A step scans the whole text anew, picks a match by the
 * control's current selection, then selects it and scrolls to it.
 */
#include "reports/modTextSearch.h"

namespace modTextSearch {

namespace {

Qt::CaseSensitivity Usporedba(bool pazitiNaVelikaSlova)
{
    return pazitiNaVelikaSlova ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

int PozicijePojava(QStringView tekst, QStringView traženo, Qt::CaseSensitivity usporedba, QList<int> &pozicije)
{
    pozicije.clear();
    // An empty text matches everywhere with length 0, so the loop below would never advance.
    if (traženo.isEmpty())
        return 0;
    for (qsizetype p = tekst.indexOf(traženo, 0, usporedba); p >= 0; p = tekst.indexOf(traženo, p + traženo.size(), usporedba))
        pozicije.append(int(p) + 1);
    return int(pozicije.size());
}

int BrojPojava(const TekstualnaKontrola &kontrola, const QString &traženo, bool pazitiNaVelikaSlova)
{
    if (traženo.isEmpty())
        return 0;
    QList<int> pozicije;
    return PozicijePojava(kontrola.Tekst(), traženo, Usporedba(pazitiNaVelikaSlova), pozicije);
}

bool TražiSljedeći(TekstualnaKontrola &kontrola, const QString &traženo, int smjer, bool pazitiNaVelikaSlova, int &indeks,
                   int &broj)
{
    if (traženo.isEmpty())
        return false;
    QList<int> pozicije;
    broj = PozicijePojava(kontrola.Tekst(), traženo, Usporedba(pazitiNaVelikaSlova), pozicije);
    if (broj == 0)
        return false;

    int novi = 0; // 1-based index of the occurrence reached
    if (smjer == 1) {
        // The first 1-based position after the selection. With matches at 1 and 3 and the first,
        // one character long, selected, this is 2 and match 2 is taken; from there it is 4 and the
        // search wraps to 1.
        const int od = kontrola.SelStart() + kontrola.SelLength() + 1;
        for (int i = 0; i < broj && !novi; ++i)
            if (pozicije[i] >= od)
                novi = i + 1;
        if (!novi)
            novi = 1;
    } else {
        // This is the position of the selected match itself, so the strict comparison below skips
        // it.
        const int od = kontrola.SelStart() + 1;
        for (int i = broj - 1; i >= 0 && !novi; --i)
            if (pozicije[i] < od)
                novi = i + 1;
        if (!novi)
            novi = broj;
    }
    indeks = novi;
    kontrola.Označi(pozicije[novi - 1] - 1, int(traženo.size()));
    PrikažiKursor(kontrola);
    return true;
}

void PrikažiKursor(TekstualnaKontrola &kontrola)
{
    kontrola.PrikažiKursor();
}

} // namespace modTextSearch
