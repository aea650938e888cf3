#pragma once
// The rights areas behind the hub's buttons, by the buttons' indexes: for each the caption and
// what its button does for the picked operator (create the area's rights class, give it the
// program-wide connection string and let it show its editor; returns when that has closed).
#include <QList>
#include <QString>
#include <functional>

class QWidget;

struct PodručjePrava {
    int indeks;
    QString naslov;
    std::function<void(const QString &ključOperatera, QWidget *vlasnik)> dodijeli;
};

// In the order of the indexes; 10, 19, 20 and 23 to 51 have no area.
const QList<PodručjePrava> &PodručjaPrava();
