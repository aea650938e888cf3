/*
 * Builds a notice window with one centred, wrapped label, its text made from the book's title.
 */
#include "ProzorKnjige.h"
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QLabel>
#include <QVBoxLayout>

ProzorKnjige::ProzorKnjige(const QString &naslovKnjige, QWidget *roditelj)
    : QWidget(roditelj)
{
    // Closing deletes the window, so create it with new and don't use a kept pointer after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(naslovKnjige);
    lblPoruka = new QLabel(Poruka(naslovKnjige), this);
    lblPoruka->setWordWrap(true);
    lblPoruka->setAlignment(Qt::AlignCenter);
    auto *raspored = new QVBoxLayout(this);
    raspored->addWidget(lblPoruka);
    DefVarijabli::PostaviIzgledForme(this);
}

QString ProzorKnjige::Poruka(const QString &naslovKnjige)
{
    return QStringLiteral("\"") + naslovKnjige
           + QStringLiteral("\" vodi program za knjigovodstvo.\nKnjigu otvorite i popunjavajte u tom programu.");
}
