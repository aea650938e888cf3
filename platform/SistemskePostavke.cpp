#include "SistemskePostavke.h"
#include "IniKljuc.h"
#include "Poruke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>
#include <unistd.h>

namespace SistemskePostavke {

namespace {

bool SmijePisati(const QString &put)
{
    return ::access(QFile::encodeName(put).constData(), W_OK) == 0;
}

// Checked before QSettings is touched: a failed sync leaves the unwritten value in Qt's
// per-process cache of the file, where the next read would still see it. The file is made
// owner-only here because it can hold secrets; QSettings keeps the mode when it rewrites it.
bool PripremiZaPisanje(const QString &put)
{
    const QFileInfo datoteka(put);
    const QString mapa = datoteka.absolutePath();
    if (!QDir().mkpath(mapa) || !QFileInfo(mapa).isDir() || !SmijePisati(mapa))
        return false;
    if (datoteka.exists())
        return datoteka.isFile() && SmijePisati(put);
    QFile nova(put);
    if (!nova.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    return true;
}

// A fresh QSettings reads the file again, so a change by another process is seen.
std::optional<QVariant> PročitajVarijantu(const QString &grupa, const QString &ime)
{
    QSettings s(Putanja(), QSettings::IniFormat);
    const IniKljuč::Ključ k = IniKljuč::Nađi(s, grupa, ime);
    if (!k.postoji)
        return std::nullopt;
    return s.value(k.putanja);
}

// False (after saying so) when users outside the file's owner and group may read it.
bool Privatna(const QString &put)
{
    struct stat st {};
    if (::stat(QFile::encodeName(put).constData(), &st) != 0)
        return false;
    if (!(st.st_mode & S_IROTH))
        return true;
    Poruke::Prikaži(QStringLiteral("Lozinka nije spremljena: datoteku postavki instalacije %1 (prava %2) mogu čitati "
                                   "svi korisnici računala. Administrator je mora zaštititi (npr. chmod o-rwx).")
                        .arg(put, QStringLiteral("%1").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'))),
                    Poruke::Ikona::Upozorenje);
    return false;
}

// Writes (or with nullopt removes) one value; on failure puts the old one back in memory.
bool Zapiši(const QString &grupa, const QString &ime, const std::optional<QVariant> &vrijednost, bool tajna = false)
{
    const QString put = Putanja();
    if (!vrijednost && !QFileInfo::exists(put))
        return false;
    if (!PripremiZaPisanje(put) || (tajna && !Privatna(put)))
        return false;
    QSettings s(put, QSettings::IniFormat);
    const IniKljuč::Ključ k = IniKljuč::Nađi(s, grupa, ime);
    if (k.putanja.isEmpty() || (!vrijednost && !k.postoji))
        return false;
    const std::optional<QVariant> stara = k.postoji ? std::optional(s.value(k.putanja)) : std::nullopt;
    if (vrijednost)
        s.setValue(k.putanja, *vrijednost);
    else
        s.remove(k.putanja);
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    if (stara)
        s.setValue(k.putanja, *stara);
    else
        s.remove(k.putanja);
    return false;
}

} // namespace

QString Putanja()
{
    const QString iz = qEnvironmentVariable("ORVEDAL_SYSTEM_CONFIG");
    return iz.isEmpty() ? QStringLiteral("/etc/orvedal/orvedal.ini") : iz;
}

bool MožeSePisati()
{
    QFileInfo datoteka(Putanja());
    if (datoteka.exists())
        return datoteka.isFile() && SmijePisati(datoteka.absoluteFilePath());
    // A missing file (and its missing folders) is made in the nearest folder that exists.
    QString mapa = datoteka.absolutePath();
    while (!QFileInfo::exists(mapa) && mapa != QDir::rootPath())
        mapa = QFileInfo(mapa).absolutePath();
    return QFileInfo(mapa).isDir() && SmijePisati(mapa);
}

std::optional<QString> Pročitaj(const QString &grupa, const QString &ime)
{
    const auto v = PročitajVarijantu(grupa, ime);
    if (!v)
        return std::nullopt;
    QString tekst = IniKljuč::UTekst(*v);
    if (tekst.size() > NajvećaDuljina)
        return std::nullopt;
    return tekst;
}

std::optional<QByteArray> PročitajBajtove(const QString &grupa, const QString &ime)
{
    const auto v = PročitajVarijantu(grupa, ime);
    if (!v)
        return std::nullopt;
    QByteArray bajtovi = v->typeId() == QMetaType::QByteArray ? v->toByteArray()
                                                              : IniKljuč::UTekst(*v).toUtf8();
    if (bajtovi.size() > NajvećaDuljina)
        return std::nullopt;
    return bajtovi;
}

bool Spremi(const QString &grupa, const QString &ime, const QString &vrijednost)
{
    return Zapiši(grupa, ime, QVariant(vrijednost));
}

bool SpremiBajtove(const QString &grupa, const QString &ime, const QByteArray &vrijednost)
{
    return Zapiši(grupa, ime, QVariant(vrijednost));
}

bool SpremiTajnu(const QString &grupa, const QString &ime, const QByteArray &vrijednost)
{
    return Zapiši(grupa, ime, QVariant(vrijednost), true);
}

bool Obriši(const QString &grupa, const QString &ime)
{
    return Zapiši(grupa, ime, std::nullopt);
}

} // namespace SistemskePostavke
