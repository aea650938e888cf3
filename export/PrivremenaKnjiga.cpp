#include "export/PrivremenaKnjiga.h"

#include "Pokretac.h"
#include "Poruke.h"

#include <QDir>
#include <QTemporaryFile>

namespace PrivremenaKnjiga {

void PrikažiGrešku(const QString &opis)
{
    Poruke::Prikaži(QStringLiteral("Greška: ") + opis);
}

bool ZapišiIOtvori(const std::function<Greška(const QString &datoteka)> &zapiši, const std::function<void()> &zapisano)
{
    QTemporaryFile mjesto(QDir::tempPath() + QStringLiteral("/Izvoz-XXXXXX.xlsx"));
    if (!mjesto.open()) {
        PrikažiGrešku(QStringLiteral("Privremena datoteka se ne može napraviti: ") + mjesto.errorString());
        return false;
    }
    mjesto.close();
    if (const Greška g = zapiši(mjesto.fileName()); g.Postoji()) {
        PrikažiGrešku(g.tekst);
        return false;
    }
    mjesto.setAutoRemove(false);
    if (zapisano)
        zapisano();
    if (!Pokretač::Otvori(mjesto.fileName()))
        PrikažiGrešku(QStringLiteral("Nijedan program nije otvorio radnu knjigu. Spremljena je u datoteku: ")
                      + QDir::toNativeSeparators(mjesto.fileName()));
    return true;
}

} // namespace PrivremenaKnjiga
