#pragma once
// The installation's keys in the machine-wide settings file: which are missing, and the one
// message at start that names the file and each missing key with what goes without it.
#include <QStringList>

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace KljučeviInstalacije {

// The missing (or unusable) keys as "[Grupa] Ime", in a fixed order; empty when all are there.
QStringList Nedostaju();
// Shows one message when a key is missing; nothing otherwise. Called once at start.
void JaviNedostajuće();

} // namespace KljučeviInstalacije
#endif
