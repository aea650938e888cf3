/*
 * Keeps named secrets in memory for the run, backed by an installed keyring or else the desktop's.
 * Pročitaj asks the keyring when memory has no value, and Spremi writes to both. Each keyring call
 * also refreshes the flag that KeyringDostupan reports.
 */
#include "TajneKorisnika.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <qt6keychain/keychain.h>

namespace TajneKorisnika {

namespace {

const QString Usluga = QStringLiteral("Orvedal 27");

QHash<QString, QString> g_uMemoriji;
Keyring g_keyring;
bool g_dostupan = true;

// Runs one keyring job to its end on a local loop (the keyring answers over D-Bus).
void Pričekaj(QKeychain::Job &posao)
{
    // The job lives on the caller's stack, so it must not delete itself. With the fallback off, it
    // fails rather than storing the secret unencrypted.
    posao.setAutoDelete(false);
    posao.setInsecureFallback(false);
    QEventLoop petlja;
    QObject::connect(&posao, &QKeychain::Job::finished, &petlja, &QEventLoop::quit);
    posao.start();
    petlja.exec();
}

bool NemaKeyringa(QKeychain::Error e)
{
    // A missing entry is still an answer from a working keyring.
    return e != QKeychain::NoError && e != QKeychain::EntryNotFound;
}

std::optional<QString> ČitajIzDesktopa(const QString &ime)
{
    if (!QCoreApplication::instance())
        return std::nullopt;
    QKeychain::ReadPasswordJob posao(Usluga);
    posao.setKey(ime);
    Pričekaj(posao);
    if (NemaKeyringa(posao.error()))
        return std::nullopt;
    return posao.error() == QKeychain::NoError ? posao.textData() : QString();
}

bool PišiUDesktop(const QString &ime, const QString &vrijednost)
{
    if (!QCoreApplication::instance())
        return false;
    if (vrijednost.isEmpty()) {
        QKeychain::DeletePasswordJob posao(Usluga);
        posao.setKey(ime);
        Pričekaj(posao);
        // Removing an entry that does not exist counts as success.
        return !NemaKeyringa(posao.error());
    }
    QKeychain::WritePasswordJob posao(Usluga);
    posao.setKey(ime);
    posao.setTextData(vrijednost);
    Pričekaj(posao);
    return posao.error() == QKeychain::NoError;
}

} // namespace

QString Pročitaj(const QString &ime)
{
    if (const auto i = g_uMemoriji.constFind(ime); i != g_uMemoriji.constEnd())
        return *i;
    const auto v = g_keyring.Čitaj ? g_keyring.Čitaj(ime) : ČitajIzDesktopa(ime);
    g_dostupan = v.has_value();
    // An empty answer is not remembered, so the next read asks the keyring again.
    if (v && !v->isEmpty())
        g_uMemoriji.insert(ime, *v);
    return v.value_or(QString());
}

bool Spremi(const QString &ime, const QString &vrijednost)
{
    // Memory changes first, so the value holds for this run even if the keyring refuses it.
    if (vrijednost.isEmpty())
        g_uMemoriji.remove(ime);
    else
        g_uMemoriji.insert(ime, vrijednost);
    const bool uzeo = g_keyring.Piši ? g_keyring.Piši(ime, vrijednost) : PišiUDesktop(ime, vrijednost);
    g_dostupan = uzeo;
    return uzeo;
}

bool KeyringDostupan() { return g_dostupan; }

void PostaviKeyring(Keyring keyring)
{
    g_keyring = std::move(keyring);
    // Otherwise secrets from the previous keyring would answer for the new one.
    g_uMemoriji.clear();
    g_dostupan = true;
}

} // namespace TajneKorisnika
