/*
 * Builds the common frame of a rights dialog around boxes that a derived class supplies. The
 * constructor sets only the window's flags and title; the derived class has to create its check
 * boxes first and then call Složi once, which makes the buttons, connects them and nests the
 * layouts. A click on save reaches the derived class through the virtual Spremi, while cancel goes
 * straight to QDialog::reject.
 */
#include "DijalogPrava.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QHBoxLayout *RedOperatera(QDialog *dijalog, QWidget *polje)
{
    auto *red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Operater:"), dijalog));
    red->addWidget(polje, 1);
    return red;
}

DijalogPrava::DijalogPrava(QWidget *vlasnik, const QString &naslov)
    : QDialog(vlasnik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(naslov);
}

void DijalogPrava::Složi(QWidget *operater, QLayout *uzOznake, QWidget *iznad)
{
    // Created after the dialog's boxes: the buttons come last in the tab order.
    cmdOznačiSve = new QPushButton(QStringLiteral("Označi sve"), this);
    cmdObrišiOznačene = new QPushButton(QStringLiteral("Obriši označene"), this);
    cdmSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cdmPrekid = new QPushButton(QStringLiteral("&Prekid"), this);
    // A push button in a dialog is auto-default, so one that has the focus would take Enter for
    // itself; switching that off leaves Enter to cdmSpremi.
    for (QPushButton *b : {cmdOznačiSve, cmdObrišiOznačene, cdmPrekid})
        b->setAutoDefault(false);
    cdmSpremi->setDefault(true); // Enter saves

    const auto označiSve = [this](bool označi) {
        // The boxes are looked up at the click and at any depth below the dialog, so ones added
        // after Složi are covered too.
        for (QCheckBox *c : findChildren<QCheckBox *>())
            c->setChecked(označi);
    };
    connect(cmdOznačiSve, &QPushButton::clicked, this, [označiSve] { označiSve(true); });
    connect(cmdObrišiOznačene, &QPushButton::clicked, this, [označiSve] { označiSve(false); });
    connect(cdmSpremi, &QPushButton::clicked, this, [this] { Spremi(); });
    connect(cdmPrekid, &QPushButton::clicked, this, &QDialog::reject);

    auto *oznake = new QVBoxLayout;
    oznake->addWidget(cmdOznačiSve);
    oznake->addWidget(cmdObrišiOznačene);
    oznake->addStretch();
    auto *sredina = new QHBoxLayout;
    sredina->addLayout(uzOznake, 1);
    sredina->addLayout(oznake);

    auto *sadržaj = new QVBoxLayout;
    sadržaj->addLayout(RedOperatera(this, operater));
    if (iznad)
        sadržaj->addWidget(iznad);
    sadržaj->addLayout(sredina);
    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba({cdmSpremi, cdmPrekid}), true);
}
