#pragma once
// The base of a test of platform/: the test program runs on fresh temporary folders
// (TestOkolina). A test class derives from it in place of QObject; one that needs more set-up
// declares its own initTestCase() and calls this one first.
#include <QObject>

class TestPlatforme : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase();
};
