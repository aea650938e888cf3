#include "core/prijava/HashLozinke.h"

#include <QByteArray>
#include <sodium.h>

namespace HashLozinke {

namespace {
bool Pripremi()
{
    static const bool spreman = sodium_init() >= 0;
    return spreman;
}
} // namespace

QString Napravi(const QString &lozinka)
{
    if (!Pripremi())
        return QString();
    const QByteArray tekst = lozinka.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, tekst.constData(), quint64(tekst.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool Provjeri(const QString &hash, const QString &lozinka)
{
    if (!Pripremi() || hash.isEmpty())
        return false;
    const QByteArray h = hash.toLatin1();
    if (h.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray tekst = lozinka.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), tekst.constData(), quint64(tekst.size())) == 0;
}

} // namespace HashLozinke
