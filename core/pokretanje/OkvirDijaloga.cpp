#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"
#include "Twips.h"
#include "VelicinaProzora.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace OkvirDijaloga {

namespace {

// A stored value that is not a number counts as missing.
int Twipsa(const PostavkaKorisnika &postavka)
{
    bool ok = false;
    const int broj = Tekst::Trim(postavka.Pročitaj()).toInt(&ok);
    return ok ? broj : postavka.zadano.toInt();
}

void SpremiTwipse(const QWidget &prozor, const PostavkaKorisnika &postavka, int piksela)
{
    postavka.Spremi(QString::number(Twips::UTwipse(piksela, &prozor)));
}

} // namespace

PoljeSNazivom NovoPoljeSNazivom(QWidget &roditelj, const QString &ime, int duljina)
{
    PoljeSNazivom p;
    p.okvir = new QLineEdit(&roditelj);
    p.okvir->setObjectName(ime);
    p.okvir->setMaxLength(duljina);
    p.izbor = new QPushButton(QStringLiteral("..."), &roditelj);
    p.izbor->setAutoDefault(false);
    p.izbor->setFixedWidth(roditelj.fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
    p.naziv = new QLabel(&roditelj);
    QFont podebljano = p.naziv->font();
    podebljano.setBold(true);
    p.naziv->setFont(podebljano);
    p.naziv->setMinimumWidth(roditelj.fontMetrics().averageCharWidth() * 30);
    VeličinaProzora::ŠirinaPoDuljini(*p.okvir);
    return p;
}

QHBoxLayout *RedGumba(const QList<QPushButton *> &gumbi)
{
    return RedGumba({}, gumbi);
}

QHBoxLayout *RedGumba(const QList<QPushButton *> &lijevo, const QList<QPushButton *> &desno)
{
    auto *red = new QHBoxLayout;
    for (QPushButton *gumb : lijevo)
        red->addWidget(gumb);
    red->addStretch();
    for (QPushButton *gumb : desno)
        red->addWidget(gumb);
    return red;
}

void Složi(QDialog &dijalog, QLayout *sadržaj, QLayout *redGumba, bool fiksnaVeličina)
{
    auto *raspored = new QVBoxLayout(&dijalog);
    raspored->addLayout(sadržaj);
    raspored->addLayout(redGumba);
    if (fiksnaVeličina)
        raspored->setSizeConstraint(QLayout::SetFixedSize);
    DefVarijabli::PostaviIzgledForme(&dijalog);
    // As wide as its caption needs, also once a rights dialog names its area in it.
    VeličinaProzora::DržiŠirinuZaNaslov(dijalog);
}

void Složi(QDialog &dijalog, QLayout *sadržaj, QPushButton *potvrda, QPushButton *prekid, const std::function<void()> &potvrdi,
           bool fiksnaVeličina)
{
    QObject::connect(potvrda, &QPushButton::clicked, &dijalog, potvrdi);
    QObject::connect(prekid, &QPushButton::clicked, &dijalog, &QDialog::reject);
    Složi(dijalog, sadržaj, RedGumba({potvrda, prekid}), fiksnaVeličina);
}

void Centriraj(QWidget &prozor)
{
    const QScreen *ekran = prozor.screen() ? prozor.screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    QRect okvir = prozor.frameGeometry();
    okvir.moveCenter(ekran->availableGeometry().center());
    prozor.move(okvir.topLeft());
}

bool UčitajPoložaj(QWidget &prozor, int širinaTw, int visinaTw)
{
    return UčitajPoložaj(prozor, prozor.windowTitle(), širinaTw, visinaTw);
}

void SpremiPoložaj(const QWidget &prozor)
{
    SpremiPoložaj(prozor, prozor.windowTitle());
}

bool UčitajPoložaj(QWidget &prozor, const QString &ključ, int širinaTw, int visinaTw)
{
    auto položaj = KljučeviPostavki::Položaj(ključ);
    položaj.lijevo.zadano = položaj.gore.zadano = QStringLiteral("0");
    položaj.širina.zadano = QString::number(širinaTw);
    položaj.visina.zadano = QString::number(visinaTw);
    return UčitajPoložaj(prozor, položaj);
}

void SpremiPoložaj(const QWidget &prozor, const QString &ključ)
{
    SpremiPoložaj(prozor, KljučeviPostavki::Položaj(ključ));
}

bool UčitajPoložaj(QWidget &prozor, const KljučeviPostavki::PoložajProzora &položaj)
{
    prozor.move(Twips::UPiksele(Twipsa(položaj.lijevo), &prozor), Twips::UPiksele(Twipsa(položaj.gore), &prozor));
    prozor.resize(Twips::UPiksele(Twipsa(položaj.širina), &prozor), Twips::UPiksele(Twipsa(položaj.visina), &prozor));
    bool ok = false;
    Tekst::Trim(položaj.širina.Pročitaj()).toInt(&ok);
    return ok && položaj.širina.Postoji();
}

void SpremiPoložaj(const QWidget &prozor, const KljučeviPostavki::PoložajProzora &položaj)
{
    if (prozor.isMinimized())
        return;
    SpremiTwipse(prozor, položaj.lijevo, prozor.x());
    SpremiTwipse(prozor, položaj.gore, prozor.y());
    SpremiTwipse(prozor, položaj.širina, prozor.width());
    SpremiTwipse(prozor, položaj.visina, prozor.height());
}

} // namespace OkvirDijaloga
