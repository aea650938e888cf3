/*
 * Returns the title written here and the product, version and comment the build supplies as
 * macros.
 */
#include "core/pokretanje/InformacijeOProgramu.h"

namespace InformacijeOProgramu {

QString Naslov() { return QStringLiteral("Orvedal 27"); }
QString Proizvod() { return QStringLiteral(ORVEDAL_PROIZVOD); }
int VerzijaGlavna() { return ORVEDAL_VERZIJA_GLAVNA; }
int VerzijaSporedna() { return ORVEDAL_VERZIJA_SPOREDNA; }
int VerzijaRevizija() { return ORVEDAL_VERZIJA_REVIZIJA; }

QString Verzija()
{
    // Parts 3, 0 and 12 give "3.0.12", without padding.
    return QStringLiteral("%1.%2.%3").arg(VerzijaGlavna()).arg(VerzijaSporedna()).arg(VerzijaRevizija());
}

QString Komentar() { return QStringLiteral(ORVEDAL_KOMENTAR); }

} // namespace InformacijeOProgramu
