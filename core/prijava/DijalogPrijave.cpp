#include "core/prijava/DijalogPrijave.h"

#include "core/pokretanje/PostaviIzgledForme.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace DijalogPrijave {

void Složi(QDialog &dijalog, QFormLayout *polja, QPushButton *potvrda, QPushButton *prekid,
           const std::function<void()> &potvrdi, QWidget *uputa)
{
    potvrda->setAutoDefault(false);
    prekid->setAutoDefault(false);
    auto *gumbi = new QHBoxLayout;
    gumbi->addStretch();
    gumbi->addWidget(potvrda);
    gumbi->addWidget(prekid);
    auto *raspored = new QVBoxLayout(&dijalog);
    if (uputa)
        raspored->addWidget(uputa);
    raspored->addLayout(polja);
    raspored->addLayout(gumbi);
    raspored->setSizeConstraint(QLayout::SetFixedSize);

    QObject::connect(potvrda, &QPushButton::clicked, &dijalog, potvrdi);
    QObject::connect(prekid, &QPushButton::clicked, &dijalog, &QDialog::reject);
    DefVarijabli::PostaviIzgledForme(&dijalog);
}

bool NovaLozinkaPotvrđena(QLineEdit *lozinka, QLineEdit *ponovljena, const QString &porukaPrazne)
{
    if (Tekst::Trim(lozinka->text()).isEmpty()) {
        Poruke::Prikaži(porukaPrazne, Poruke::Ikona::Upozorenje);
        lozinka->setFocus();
        return false;
    }
    if (lozinka->text() != ponovljena->text()) {
        Poruke::Prikaži(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"), Poruke::Ikona::Upozorenje);
        ponovljena->clear();
        lozinka->setFocus();
        return false;
    }
    return true;
}

} // namespace DijalogPrijave
