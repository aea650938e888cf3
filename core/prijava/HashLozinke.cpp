#include "core/prijava/HashLozinke.h"

#include <QRegularExpression>
#include <sodium.h>

namespace HashLozinke {

namespace {

bool Pripremi()
{
    // sodium_init gives 0 the first time, 1 when already started and -1 on failure; the static
    // keeps that first answer for the whole run.
    static const bool spreman = sodium_init() >= 0;
    return spreman;
}

// The program's own cost; Napravi uses it and a stored hash may ask for no more.
const unsigned long long Operacije = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t Memorija = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// Made once with the cost above from random bytes that were thrown away.
const char Zamjenski[] =
    "$argon2id$v=19$m=65536,t=2,p=1$FdnZjpi+DTPGdzGMNzvKQg$2ITwUaCBkOC8kZBQqtjbGFMgXnRmwTXw7QdPYaLx8N8";

Usporedba &TrenutnaUsporedba()
{
    static Usporedba usporedba;
    return usporedba;
}

bool Usporedi(const QByteArray &hash, const QByteArray &lozinka)
{
    if (const Usporedba &zamjena = TrenutnaUsporedba())
        return zamjena(hash, lozinka);
    return crypto_pwhash_str_verify(hash.constData(), lozinka.constData(), quint64(lozinka.size())) == 0;
}

// An Argon2id hash whose cost stays within the program's own.
bool Upotrebljiv(const QByteArray &hash)
{
    // crypto_pwhash_STRBYTES includes the closing zero, so a usable text is always shorter.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    static const QRegularExpression oblik(
        QStringLiteral(R"(^\$argon2id\$v=19\$m=(\d{1,10}),t=(\d{1,10}),p=(\d{1,3})\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+$)"));
    const QRegularExpressionMatch m = oblik.match(QString::fromLatin1(hash));
    if (!m.hasMatch())
        return false;
    // Argon2 counts m in KiB and libsodium's limit is in bytes: m=65536 gives 67108864, just
    // within the limit. Ten digits at most keep the product inside 64 bits.
    const unsigned long long kib = m.captured(1).toULongLong();
    const unsigned long long t = m.captured(2).toULongLong();
    return kib * 1024 <= Memorija && t <= Operacije && m.captured(3) == QLatin1String("1");
}

} // namespace

QString Napravi(const QString &lozinka)
{
    if (!Pripremi())
        return QString();
    const QByteArray tekst = lozinka.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, tekst.constData(), quint64(tekst.size()), Operacije, Memorija) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool Provjeri(const QString &hash, const QString &lozinka)
{
    if (!Pripremi())
        return false;
    const QByteArray h = hash.toLatin1();
    const QByteArray tekst = lozinka.toUtf8();
    if (Upotrebljiv(h))
        return Usporedi(h, tekst);
    Usporedi(QByteArray(Zamjenski), tekst);
    return false;
}

QString ZamjenskiHash()
{
    return QString::fromLatin1(Zamjenski);
}

void PostaviUsporedbu(Usporedba usporedba)
{
    TrenutnaUsporedba() = std::move(usporedba);
}

} // namespace HashLozinke
