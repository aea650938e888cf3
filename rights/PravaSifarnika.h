#pragma once
// The rights of one operator on one of the package's code lists or books (partners, chart of
// accounts, trade book, …): the same six rights as a document kind, kept in PRAVA under an area
// of their own. The rights hub grants them; a code list or book reads them the way a document
// list reads its kind:
//
//   PravaŠifarnika prava(PodručjaŠifarnika::Komitenti);
//   prava.PostaviConnString(DefVarijabli::ConString);
//   prava.Pročitaj();
//   if (!prava.Pristup()) …
//
// No row means no right, as for a document kind.
#include "PravaDokumenta.h"

#include <QString>

struct PravaUpkeepa;

// The areas (PROGRAM values) of the code lists and books, ASCII so that case-blind matching is
// alike on both engines. Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace PodručjaŠifarnika {
inline const QString Operateri = QStringLiteral("Sif.Operateri");
inline const QString Mjesta = QStringLiteral("Sif.Mjesta");
inline const QString Komitenti = QStringLiteral("Sif.Komitenti");
inline const QString KontniPlan = QStringLiteral("Sif.KontniPlan");
inline const QString Države = QStringLiteral("Sif.Drzave");
inline const QString Regije = QStringLiteral("Sif.Regije");
inline const QString TarifePorezaNaPromet = QStringLiteral("Sif.TarifePP");
inline const QString TarifePorezaNaUsluge = QStringLiteral("Sif.TarifePU");
inline const QString OpisiKnjiženja = QStringLiteral("Sif.OpisiKnjizenja");
inline const QString TrgovačkaKnjigaNaMalo = QStringLiteral("Knj.TrgKnjiga");
inline const QString EvidencijaPoreza = QStringLiteral("Knj.EvidPoreza");
} // namespace PodručjaŠifarnika
#endif

class PravaŠifarnika : public PravaDokumenta {
public:
    explicit PravaŠifarnika(const QString &područje) : PravaDokumenta(područje) {}
};

// The logged-in operator's upkeep commands on a code list of the area (new, change, delete), read
// afresh; with pristup, also whether the operator may open the list at all.
PravaUpkeepa PravaUpkeepaPodručja(const QString &područje, bool *pristup = nullptr);
