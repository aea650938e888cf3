#include "StrogaPolja.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <cstdlib>

namespace {
QtMessageHandler g_prethodni = nullptr;
qint64 g_proces = 0;
StrogaPolja::Očekivana *g_očekivana = nullptr;

bool PorukaRecordseta(QtMsgType tip, const QMessageLogContext &kontekst)
{
    return tip == QtCriticalMsg && kontekst.category && qstrcmp(kontekst.category, "orvedal.recordset") == 0;
}

void Obrađivač(QtMsgType tip, const QMessageLogContext &kontekst, const QString &poruka)
{
    const bool nepoznatoPolje = PorukaRecordseta(tip, kontekst);
    const bool glavnaNit = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (nepoznatoPolje && g_očekivana && glavnaNit) {
        g_očekivana->Zabilježi(poruka);
        return;
    }
    if (g_prethodni)
        g_prethodni(tip, kontekst, poruka);
    if (!nepoznatoPolje)
        return;
    // Only the test's own thread may add a failure; anywhere else the program stops at once.
    if (!glavnaNit || QCoreApplication::applicationPid() != g_proces || !QTest::currentTestFunction())
        std::abort();
    QTest::qFail(qPrintable(QStringLiteral("Nepoznato polje recordseta: ") + poruka),
                 kontekst.file ? kontekst.file : __FILE__, kontekst.file ? kontekst.line : __LINE__);
}
} // namespace

namespace StrogaPolja {

void Uključi()
{
    if (g_proces != 0)
        return;
    g_proces = QCoreApplication::applicationPid();
    g_prethodni = qInstallMessageHandler(Obrađivač);
}

Očekivana::Očekivana() : m_prethodna(g_očekivana) { g_očekivana = this; }
Očekivana::~Očekivana() { g_očekivana = m_prethodna; }

} // namespace StrogaPolja
