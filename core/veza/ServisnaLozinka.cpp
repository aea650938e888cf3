#include "core/veza/ServisnaLozinka.h"

#include "core/prijava/HashLozinke.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"

namespace ServisnaLozinka {

namespace {
QString Oblik(const QString &lozinka)
{
    return Tekst::Trim(lozinka).toCaseFolded();
}
} // namespace

bool Provjeri(const QString &unesena)
{
    if (Tekst::Trim(unesena).isEmpty())
        return false;
    const auto hash = KljučeviPostavki::ServisnaLozinkaHash().Pročitaj();
    if (!hash)
        return false;
    // A hash holds no blanks; a hand-written one with unquoted commas reads back with some.
    QString čisti = *hash;
    čisti.remove(QLatin1Char(' '));
    return HashLozinke::Provjeri(čisti, Oblik(unesena));
}

QString Hash(const QString &lozinka)
{
    return HashLozinke::Napravi(Oblik(lozinka));
}

} // namespace ServisnaLozinka
