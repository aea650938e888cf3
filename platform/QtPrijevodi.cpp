#include "QtPrijevodi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtPrijevodi {

bool Učitaj()
{
    // Owned by the application, so it lives as long as Qt's dialogs may ask it.
    auto *prevoditelj = new QTranslator(QCoreApplication::instance());
    if (!prevoditelj->load(QLocale(QLocale::Croatian, QLocale::Croatia), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete prevoditelj;
        return false;
    }
    return QCoreApplication::installTranslator(prevoditelj);
}

} // namespace QtPrijevodi
