/*
 * Creates and connects the four buttons of a rights dialog and returns them together with two
 * layouts, which the caller still has to place. Saving runs the caller's callback, the marking
 * buttons go through OznačiSve, and cancel rejects the dialog. RedOperatera separately builds the
 * row with the operator.
 */
#include "GumbiPrava.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void OznačiSve(QDialog *dijalog, bool označi)
{
    for (QCheckBox *c : dijalog->findChildren<QCheckBox *>())
        c->setChecked(označi);
}

} // namespace

GumbiPrava NapraviGumbePrava(QDialog *dijalog, std::function<void()> spremi)
{
    GumbiPrava g;
    g.označiSve = new QPushButton(QStringLiteral("Označi sve"), dijalog);
    g.obrišiOznačene = new QPushButton(QStringLiteral("Obriši označene"), dijalog);
    g.spremi = new QPushButton(QStringLiteral("&Spremi"), dijalog);
    g.prekid = new QPushButton(QStringLiteral("&Prekid"), dijalog);
    for (QPushButton *b : {g.označiSve, g.obrišiOznačene, g.prekid})
        b->setAutoDefault(false);
    g.spremi->setDefault(true); // Enter saves

    // Made without a parent, so it has no owner until the caller adds it to a layout of the
    // dialog; the buttons already belong to the dialog.
    g.oznake = new QVBoxLayout;
    g.oznake->addWidget(g.označiSve);
    g.oznake->addWidget(g.obrišiOznačene);
    g.oznake->addStretch();

    g.dno = OkvirDijaloga::RedGumba({g.spremi, g.prekid});

    QObject::connect(g.označiSve, &QPushButton::clicked, dijalog, [dijalog] { OznačiSve(dijalog, true); });
    QObject::connect(g.obrišiOznačene, &QPushButton::clicked, dijalog, [dijalog] { OznačiSve(dijalog, false); });
    // With the dialog as context the connection ends when the dialog is destroyed, so the callback
    // cannot run after that.
    QObject::connect(g.spremi, &QPushButton::clicked, dijalog, std::move(spremi));
    QObject::connect(g.prekid, &QPushButton::clicked, dijalog, &QDialog::reject);
    return g;
}

QHBoxLayout *RedOperatera(QDialog *dijalog, QWidget *polje)
{
    auto *red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Operater:"), dijalog));
    red->addWidget(polje, 1);
    return red;
}
