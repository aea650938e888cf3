/*
 * Makes a backup in stages: checks the connection string and the folder, clears abandoned
 * temporaries, reserves a temporary name, lets the engine fill that file and then swaps names.
 * Until the swap an existing target is untouched, and the first failing stage returns its reason.
 * The old copy is moved away only once the new one is complete.
 */
#include "core/backup/KopijaBaze.h"
#include "PogonBaze.h"
#include "PrivremeneProcesa.h"

#include <QDateTime>
#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace KopijaBaze {

namespace {

// Replaces an existing target in one step (QFile::rename refuses an existing target).
bool Preimenuj(const QString &od, const QString &u, QString &greška)
{
    if (std::rename(QFile::encodeName(od).constData(), QFile::encodeName(u).constData()) == 0)
        return true;
    greška = QStringLiteral("Datoteka %1 se ne može preimenovati u %2: %3")
                 .arg(od, u, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

const QString PočetakPrivremene = QStringLiteral(".orvedal-kopija-");

} // namespace

QString PrefiksPrivremene(qint64 pid)
{
    return PrivremeneProcesa::Prefiks(PočetakPrivremene, pid);
}

void ObrišiNapuštenePrivremene(const QString &mapa)
{
    PrivremeneProcesa::ObrišiNapuštene(mapa, PočetakPrivremene);
}

QString ImeStareKopije(const QString &datoteka)
{
    const QFileInfo fi(datoteka);
    const QString osnova = fi.path() + u'/' + fi.completeBaseName() + u'_'
        + fi.lastModified().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString nastavak = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    QString ime = osnova + nastavak;
    // When the name is taken, a counter goes before the suffix: _2, then _3. Preimenuj would
    // otherwise replace an older kept copy.
    for (int i = 2; QFileInfo::exists(ime); ++i)
        ime = osnova + u'_' + QString::number(i) + nastavak;
    return ime;
}

Greška Napravi(const QString &connString, const QString &datoteka, bool zadržiStaru, int najduljeSekundi)
{
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni)
        return Greška::Ostalo(p.greška);

    const QFileInfo cilj(datoteka);
    if (!cilj.dir().exists())
        return Greška::Ostalo(QStringLiteral("Direktorija %1 ne postoji.").arg(QDir::toNativeSeparators(cilj.path())));
    ObrišiNapuštenePrivremene(cilj.path());
    // Beside the target, so the final rename stays on one file system; removed on any failure,
    // and by the next backup when the program was killed (the name carries its process).
    QTemporaryFile privremena(cilj.path() + u'/' + PrefiksPrivremene(QCoreApplication::applicationPid()) + cilj.fileName()
                              + QStringLiteral(".XXXXXX"));
    if (!privremena.open())
        return Greška::Ostalo(QStringLiteral("Nije moguće pisati u direktoriju %1: %2").arg(cilj.path(), privremena.errorString()));

    // Closing keeps the file on disk, so the name stays reserved while the engine writes to it by
    // path. The object still removes that path at the end, which after a successful rename no
    // longer exists.
    privremena.close();
    const QString put = privremena.fileName();

    QString greška = PogonBaze::Za(p).Kopiraj(connString, put, najduljeSekundi);
    if (!greška.isEmpty())
        return Greška::Ostalo(greška);

    QString stara;
    // When nothing is to be kept, stara stays empty and the last rename replaces the target
    // directly.
    if (zadržiStaru && cilj.exists()) {
        stara = ImeStareKopije(datoteka);
        if (!Preimenuj(datoteka, stara, greška))
            return Greška::Ostalo(greška);
    }
    if (!Preimenuj(put, datoteka, greška)) {
        if (!stara.isEmpty()) {
            // A separate string, so a failure here does not overwrite the reason for the failed
            // rename that is returned.
            QString zanemari;
            Preimenuj(stara, datoteka, zanemari); // the previous copy back under its name
        }
        return Greška::Ostalo(greška);
    }
    return Greška();
}

} // namespace KopijaBaze
