#include "NaModalnom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

struct Stanje {
    QPointer<QWidget> prethodni;
    QElapsedTimer sat;
    QByteArray test; // the test function (and data row) that asked
    std::function<void(QWidget *)> radnja;
    int najduljeMs;
};

QByteArray TekućiTest()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

void Čekaj(std::shared_ptr<Stanje> s)
{
    // The action holds the asking test's locals: never run it in a later test.
    if (TekućiTest() != s->test)
        return;
    QWidget *w = QApplication::activeModalWidget();
    if (w && w != s->prethodni.data() && w->isVisible()) {
        s->radnja(w);
        return;
    }
    if (s->sat.elapsed() > s->najduljeMs) {
        qWarning("NaModalnomProzoru: nijedan modalni prozor se nije pojavio");
        return;
    }
    QTimer::singleShot(10, qApp, [s] { Čekaj(s); });
}

} // namespace

void NaModalnomProzoru(std::function<void(QWidget *)> radnja, int najduljeMs)
{
    auto s = std::make_shared<Stanje>();
    s->prethodni = QApplication::activeModalWidget();
    s->sat.start();
    s->test = TekućiTest();
    s->radnja = std::move(radnja);
    s->najduljeMs = najduljeMs;
    QTimer::singleShot(0, qApp, [s] { Čekaj(s); });
}
