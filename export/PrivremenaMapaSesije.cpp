#include "PrivremenaMapaSesije.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace PrivremenaMapaSesije {

namespace {

// A fresh subfolder for each file, so that files of the same name never meet.
QString NovaPodmapa()
{
    static int broj = 0;
    const QString mapa = Mapa();
    if (mapa.isEmpty())
        return {};
    const QString pod = QDir(mapa).filePath(QString::number(++broj));
    return QDir().mkpath(pod) ? pod : QString();
}

} // namespace

QString Mapa()
{
    // Made at the first need; QTemporaryDir creates it 0700 and removes it at program end.
    static std::unique_ptr<QTemporaryDir> mapa;
    if (!mapa)
        mapa = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("orvedal-posta-XXXXXX")));
    return mapa->isValid() ? mapa->path() : QString();
}

QString Kopiraj(const QString &datoteka)
{
    const QString pod = NovaPodmapa();
    if (pod.isEmpty())
        return {};
    const QString cilj = QDir(pod).filePath(QFileInfo(datoteka).fileName());
    return QFile::copy(datoteka, cilj) ? cilj : QString();
}

} // namespace PrivremenaMapaSesije
