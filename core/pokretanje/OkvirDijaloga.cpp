#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"
#include "Twips.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace OkvirDijaloga {

namespace {

int Twipsa(const PostavkaKorisnika &postavka, int zadano)
{
    bool ok = false;
    const int broj = Tekst::Trim(postavka.Pročitaj()).toInt(&ok);
    return ok ? broj : zadano;
}

void SpremiTwipse(const QWidget &prozor, const PostavkaKorisnika &postavka, int piksela)
{
    postavka.Spremi(QString::number(Twips::UTwipse(piksela, &prozor)));
}

} // namespace

QHBoxLayout *RedGumba(const QList<QPushButton *> &gumbi)
{
    auto *red = new QHBoxLayout;
    red->addStretch();
    for (QPushButton *gumb : gumbi)
        red->addWidget(gumb);
    return red;
}

void Složi(QDialog &dijalog, QLayout *sadržaj, QPushButton *potvrda, QPushButton *prekid, const std::function<void()> &potvrdi,
           bool fiksnaVeličina)
{
    auto *raspored = new QVBoxLayout(&dijalog);
    raspored->addLayout(sadržaj);
    raspored->addLayout(RedGumba({potvrda, prekid}));
    if (fiksnaVeličina)
        raspored->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(potvrda, &QPushButton::clicked, &dijalog, potvrdi);
    QObject::connect(prekid, &QPushButton::clicked, &dijalog, &QDialog::reject);
    DefVarijabli::PostaviIzgledForme(&dijalog);
}

void UčitajPoložaj(QWidget &prozor, int širinaTw, int visinaTw)
{
    const auto položaj = KljučeviPostavki::Položaj(prozor.windowTitle());
    prozor.move(Twips::UPiksele(Twipsa(položaj.lijevo, 0), &prozor), Twips::UPiksele(Twipsa(položaj.gore, 0), &prozor));
    prozor.resize(Twips::UPiksele(Twipsa(položaj.širina, širinaTw), &prozor),
                  Twips::UPiksele(Twipsa(položaj.visina, visinaTw), &prozor));
}

void SpremiPoložaj(const QWidget &prozor)
{
    if (prozor.isMinimized())
        return;
    const auto položaj = KljučeviPostavki::Položaj(prozor.windowTitle());
    SpremiTwipse(prozor, položaj.lijevo, prozor.x());
    SpremiTwipse(prozor, položaj.gore, prozor.y());
    SpremiTwipse(prozor, položaj.širina, prozor.width());
    SpremiTwipse(prozor, položaj.visina, prozor.height());
}

} // namespace OkvirDijaloga
