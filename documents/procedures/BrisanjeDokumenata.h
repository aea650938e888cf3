#pragma once
// The deletion of a book year's documents of one firm, of every shop or of one, as the main
// menu's "Brisanje" runs it after the operator's two Yes:
//
//   const Greška g = ProcMal::IzbrišiDokumenteGodine(ConString, 2024, 1, 12, [&] { traka.Korak(); });
//   if (g.Postoji()) Poruke::Prikaži(g.tekst, Poruke::Ikona::Informacija);
#include "Greska.h"

#include <QString>
#include <functional>
#include <optional>

// Hidden from moc, which stops at a namespace member outside ASCII.
#ifndef Q_MOC_RUN
namespace ProcMal {

// Deletes every kind's items, then its headers, of the firm's book year (only the shop's when
// one is given; a hand-over is its giving shop's), in one transaction on a connection of its
// own: all of it or nothing. korak runs after each statement. A failure's text is the whole
// message for the operator ("Desila se greška: …" and that everything was restored, or that
// the connection or the transaction could not be opened).
Greška IzbrišiDokumenteGodine(const QString &connString, qint32 godina, qint32 poduzeće, std::optional<qint32> maloprodaja,
                              const std::function<void()> &korak = {});

// The message of a deletion that failed: the error's number and description and that every
// table is as it was.
QString PorukaNeuspjelogBrisanja(long broj, const QString &opis);

} // namespace ProcMal
#endif
