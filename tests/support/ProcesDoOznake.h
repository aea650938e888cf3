#pragma once
// For the tests that kill a child process at a known point: starts it and waits until it has
// written its mark to standard output (where it then stops for the test to kill it).
#include <QByteArray>
#include <QProcess>
#include <QStringList>

// False when it did not start, ended, or wrote no mark within ms milliseconds.
bool PokreniDoOznake(QProcess &proces, const QString &program, const QStringList &argumenti, const QByteArray &oznaka,
                     int ms = 30000);
