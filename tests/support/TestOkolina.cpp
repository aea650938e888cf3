#include "TestOkolina.h"
#include "KrajPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

namespace {
// Removed only by the process that made it: a forked child that leaves through the program end
// must not take the parent's folders with it.
struct Korijen {
    QTemporaryDir mapa;
    qint64 vlasnik = QCoreApplication::applicationPid();
    Korijen() { mapa.setAutoRemove(false); }
    ~Korijen()
    {
        if (QCoreApplication::applicationPid() == vlasnik)
            QDir(mapa.path()).removeRecursively();
    }
    QString path() const { return mapa.path(); }
};
std::unique_ptr<Korijen> g_korijen;
}

namespace TestOkolina {

void Pripremi()
{
    g_korijen = std::make_unique<Korijen>();
    const QString k = g_korijen->path();
    QDir(k).mkpath("podaci");
    QDir(k).mkpath("postavke");
    QDir(k).mkpath("sustav");
    QDir(k).mkpath("runtime");
    QFile::setPermissions(k + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("ORVEDAL_DATA_DIR", QFile::encodeName(MapaPodataka()));
    qputenv("ORVEDAL_CONFIG_DIR", QFile::encodeName(MapaPostavki()));
    qputenv("ORVEDAL_SYSTEM_CONFIG", QFile::encodeName(SistemskaDatoteka()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(k + "/runtime"));
    KrajPrograma::BacajIznimku();
}

QString MapaPodataka() { return g_korijen->path() + "/podaci"; }
QString MapaPostavki() { return g_korijen->path() + "/postavke"; }
QString SistemskaDatoteka() { return g_korijen->path() + "/sustav/orvedal.ini"; }

} // namespace TestOkolina
