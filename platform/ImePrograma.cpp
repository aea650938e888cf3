#include "ImePrograma.h"
#include "Poruke.h"

#include <QCoreApplication>

namespace ImePrograma {

void Postavi()
{
    QCoreApplication::setApplicationName(QStringLiteral("orvedal"));
    Poruke::PostaviZadaniNaslov(QStringLiteral("Orvedal 27"));
}

} // namespace ImePrograma
