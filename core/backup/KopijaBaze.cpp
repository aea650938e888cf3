#include "core/backup/KopijaBaze.h"
#include "PogonBaze.h"

#include <QDateTime>
#include <QDir>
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

} // namespace

QString ImeStareKopije(const QString &datoteka)
{
    const QFileInfo fi(datoteka);
    const QString osnova = fi.path() + u'/' + fi.completeBaseName() + u'_'
        + fi.lastModified().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString nastavak = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    QString ime = osnova + nastavak;
    for (int i = 2; QFileInfo::exists(ime); ++i)
        ime = osnova + u'_' + QString::number(i) + nastavak;
    return ime;
}

Ishod Napravi(const QString &connString, const QString &datoteka, bool zadržiStaru, int najduljeSekundi)
{
    Ishod ishod;
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni) {
        ishod.greška = p.greška;
        return ishod;
    }
    const QFileInfo cilj(datoteka);
    if (!cilj.dir().exists()) {
        ishod.greška = QStringLiteral("Direktorija %1 ne postoji.").arg(QDir::toNativeSeparators(cilj.path()));
        return ishod;
    }
    // Beside the target, so the final rename stays on one file system; removed on any failure.
    QTemporaryFile privremena(cilj.path() + QStringLiteral("/.") + cilj.fileName() + QStringLiteral(".XXXXXX"));
    if (!privremena.open()) {
        ishod.greška = QStringLiteral("Nije moguće pisati u direktoriju %1: %2").arg(cilj.path(), privremena.errorString());
        return ishod;
    }
    privremena.close();
    const QString put = privremena.fileName();

    QString greška = PogonBaze::Za(p).Kopiraj(connString, put, najduljeSekundi);
    if (!greška.isEmpty()) {
        ishod.greška = greška;
        return ishod;
    }
    QString stara;
    if (zadržiStaru && cilj.exists()) {
        stara = ImeStareKopije(datoteka);
        if (!Preimenuj(datoteka, stara, greška)) {
            ishod.greška = greška;
            return ishod;
        }
    }
    if (!Preimenuj(put, datoteka, greška)) {
        if (!stara.isEmpty()) {
            QString zanemari;
            Preimenuj(stara, datoteka, zanemari); // the previous copy back under its name
        }
        ishod.greška = greška;
        return ishod;
    }
    ishod.uspjeh = true;
    return ishod;
}

} // namespace KopijaBaze
