/*
 * Computes a SCRAM-SHA-256 verifier from a password and puts it into the statement that changes
 * the current role's password. Naredba calls ScramVerifikator without a salt, so each call for a
 * non-empty password draws a new one and the same password gives a different statement. Postavi
 * runs that statement through the caller's component.
 */
#include "core/veza/LozinkaUlogeBaze.h"

#include "Dijalekt.h"
#include "RadSaBazom.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace LozinkaUlogeBaze {

namespace {

constexpr int Iteracija = 4096;

QByteArray Hmac(const QByteArray &ključ, const QByteArray &poruka)
{
    // Qt takes the message first and the key second, the reverse of this helper's order.
    return QMessageAuthenticationCode::hash(poruka, ključ, QCryptographicHash::Sha256);
}

// PBKDF2-HMAC-SHA256 for one output block (32 bytes), as SCRAM's Hi() defines it.
QByteArray Hi(const QByteArray &lozinka, const QByteArray &sol, int iteracija)
{
    // The salt is followed by block number 1 as four big-endian bytes; the explicit length keeps
    // the zero bytes, at which a plain C string would end.
    QByteArray u = Hmac(lozinka, sol + QByteArray("\x00\x00\x00\x01", 4));
    QByteArray rezultat = u;
    // Starts at 1 because the first round is done above, so 4096 iterations make 4096 HMAC calls,
    // each result XORed into the total.
    for (int i = 1; i < iteracija; ++i) {
        u = Hmac(lozinka, u);
        for (int j = 0; j < rezultat.size(); ++j)
            rezultat[j] = char(rezultat[j] ^ u[j]);
    }
    return rezultat;
}

} // namespace

QString ScramVerifikator(const QString &lozinka, const QByteArray &sol)
{
    QByteArray s = sol;
    if (s.isEmpty()) {
        // 16 bytes are filled as four 32-bit numbers.
        s.resize(16);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(s.data()), 4);
    }
    // The client normalises the password the same way before it proves it (SASLprep is NFKC
    // for every password a keyboard gives).
    const QByteArray tekst = lozinka.normalized(QString::NormalizationForm_KC).toUtf8();
    const QByteArray soljena = Hi(tekst, s, Iteracija);
    const QByteArray klijentski = Hmac(soljena, QByteArrayLiteral("Client Key"));
    // The verifier carries the hash of the client key, not the key itself, which a client must
    // prove it has.
    const QByteArray pohranjeni = QCryptographicHash::hash(klijentski, QCryptographicHash::Sha256);
    const QByteArray serverski = Hmac(soljena, QByteArrayLiteral("Server Key"));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(Iteracija)
        .arg(QString::fromLatin1(s.toBase64()), QString::fromLatin1(pohranjeni.toBase64()),
             QString::fromLatin1(serverski.toBase64()));
}

QString Naredba(const QString &lozinka)
{
    // NULL has to stay an unquoted keyword, so only a verifier goes through Literal.
    const QString lozinkaSQL = lozinka.isEmpty() ? QStringLiteral("NULL") : Dijalekt::Literal(ScramVerifikator(lozinka));
    return QStringLiteral("ALTER ROLE CURRENT_USER PASSWORD ") + lozinkaSQL;
}

bool Postavi(cRadSaBazom &baza, const QString &connString, const QString &lozinka)
{
    return baza.IzvršiSQL(connString, Naredba(lozinka));
}

} // namespace LozinkaUlogeBaze
