#include "TestOkolina.h"
#include "KrajPrograma.h"
#include "StrogaPolja.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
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

// A modal window nobody scripted would wait for a user until the test's time-out: after ten
// seconds it fails the running test, naming the window, and closes it.
void PripaziNaZaboravljeneProzore()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *nadzor = new QTimer(QCoreApplication::instance());
    auto prozor = std::make_shared<QPointer<QWidget>>();
    auto sekundi = std::make_shared<int>(0);
    QObject::connect(nadzor, &QTimer::timeout, [prozor, sekundi] {
        QWidget *modalni = QApplication::activeModalWidget();
        if (modalni != *prozor) {
            *prozor = modalni;
            *sekundi = 0;
            return;
        }
        if (!modalni || ++*sekundi < 10)
            return;
        QString opis = modalni->windowTitle();
        if (auto *mb = qobject_cast<QMessageBox *>(modalni))
            opis += QStringLiteral(": ") + mb->text();
        QTest::qFail(qPrintable(QStringLiteral("Modal window left open: ") + opis), __FILE__, __LINE__);
        if (auto *d = qobject_cast<QDialog *>(modalni))
            d->reject();
        else
            modalni->close();
    });
    nadzor->start(1000);
}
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
    StrogaPolja::Uključi();
    PripaziNaZaboravljeneProzore();
}

QString MapaPodataka() { return g_korijen->path() + "/podaci"; }
QString MapaPostavki() { return g_korijen->path() + "/postavke"; }
QString SistemskaDatoteka() { return g_korijen->path() + "/sustav/orvedal.ini"; }

} // namespace TestOkolina
