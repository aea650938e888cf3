/*
 * Builds the about box in its constructor from the program's build information and a painted title
 * strip. The labels and the line go into one column, and OkvirDijaloga joins that column with the
 * button row and places the window. OK closes the dialog through accept, while the other button
 * starts an external command and leaves the dialog open.
 */
#include "core/pokretanje/frmOProgramu.h"
#include "core/pokretanje/InformacijeOProgramu.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/SlikaLoga.h"
#include "KljuceviPostavki.h"
#include "Pokretac.h"
#include "Poruke.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint drops the default title bar buttons, so the title and the close button have
// to be asked for explicitly.
frmOProgramu::frmOProgramu(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const QString naslov = InformacijeOProgramu::Naslov();
    setWindowTitle(QStringLiteral("O programu: ") + naslov);
    picIcon = new QLabel(this);
    picIcon->setPixmap(SlikaLoga::ZaTraku(QSize(420, 90), naslov));
    picIcon->setAlignment(Qt::AlignCenter);
    QFont podebljano = font();
    podebljano.setBold(true);
    lblTitle = new QLabel(InformacijeOProgramu::Proizvod(), this);
    lblVersion = new QLabel(QStringLiteral("Verzija ") + InformacijeOProgramu::Verzija(), this);
    for (QLabel *l : {lblTitle, lblVersion}) {
        l->setFont(podebljano);
        l->setAlignment(Qt::AlignCenter);
    }
    lblDescription = new QLabel(QStringLiteral("Naziv programa: ") + naslov + QLatin1Char('\n') + QStringLiteral("Komentar: ")
                                    + InformacijeOProgramu::Komentar(),
                                this);
    lblDescription->setWordWrap(true);
    auto *crta = new QFrame(this);
    crta->setFrameShape(QFrame::HLine);
    crta->setFrameShadow(QFrame::Sunken);

    auto *sadržaj = new QVBoxLayout;
    // The casts give the braced list a single element type; with QLabel and QFrame pointers mixed,
    // the loop would not compile. The order of the list is the order from top to bottom.
    for (QWidget *w : {static_cast<QWidget *>(picIcon), static_cast<QWidget *>(lblTitle), static_cast<QWidget *>(lblVersion),
                       static_cast<QWidget *>(lblDescription), static_cast<QWidget *>(crta)})
        sadržaj->addWidget(w);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba({cmdOK, cmdSysInfo}), true);
    OkvirDijaloga::Centriraj(*this);
}

void frmOProgramu::StartSysInfo()
{
    // An unset setting becomes an empty command and takes the same path as any other: the message
    // depends only on what PokreniNaredbu returns.
    const QString naredba = KljučeviPostavki::ProgramSistemskihInformacija().Pročitaj().value_or(QString());
    if (!Pokretač::PokreniNaredbu(naredba))
        Poruke::Prikaži(QStringLiteral("Sistemske informacije su sada nedostupne!"));
}
