#pragma once
// The transfer of one printed document into the retail shops' tax records (EVIDPOREZA, a row
// per tariff) and trade book (TRGKNJIGANAMALO, a numbered row per document and shop): after the
// operator agrees, every row and the header's mark Knjižen are written in one transaction, or
// nothing is.
#include "RekapitulacijaPoreza.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class cRadSaBazom;

#ifndef Q_MOC_RUN
namespace ProcMal {

// What the transfer books of one document of the current firm, as its print rows hold it.
struct DokumentZaKnjige {
    int tip = 0;
    qint32 skladište = 0;      // the shop; a hand-over's giving shop
    qint32 broj = 0;
    qint16 godina = 0;         // the document's book year
    qint32 skladištePrima = 0; // a hand-over's receiving shop
    bool knjižen = false;      // the header's mark as read
    QDate datum;
    QString otpremnica;        // a receipt's delivery-note mark
    QString dobavljač;         // a receipt: the supplier's code, a blank and name; a return to supplier: the name
};

enum class IshodPrijenosa {
    VećKnjižen, // marked already (as read, or by another workplace meanwhile): nothing booked
    Odustao,    // the operator said No
    Prebačen,
    Neuspio     // shown; nothing booked
};

// "Prijemnica br. 12-45/2024", as the question and the messages name a document.
QString OznakaDokumenta(const DokumentZaKnjige &d);

// "Prijemnica 12-45/2024", and for a hand-over "-" and the receiving shop: the booking text
// before it is cut to 80 characters.
QString TekstKnjiženja(const DokumentZaKnjige &d, bool sPrimateljem);

// Asks first, then books the recapitulation of this same document; a recapitulation with a sum
// out of the range of money books nothing (said so). The trade-book ordinal is
// the shop's last of the calendar year of the document's date + 1, read inside the transaction
// while every other transfer waits; a failed read ends the transfer, never numbering a row twice.
// Only a header not yet marked is marked, and exactly one must be.
IshodPrijenosa PrebaciUEvidPorezaITrgKnjigu(const DokumentZaKnjige &d, const Rekapitulacija &rekapitulacija);
// The same with the recapitulation read inside the transaction, once the header is marked (and
// so locked against every write of its items): what is booked is what the items are at that
// moment, whatever was written after the caller read them. The reader reads on the transfer's
// connection it is given; on a failure (nullopt) it fills the message, which is shown once the
// transaction is rolled back, so that no open message holds the books locked.
using ČitanjeRekapitulacije = std::function<std::optional<Rekapitulacija>(cRadSaBazom &, Poruke::Poruka &neuspjeh)>;
IshodPrijenosa PrebaciUEvidPorezaITrgKnjigu(const DokumentZaKnjige &d, const ČitanjeRekapitulacije &pročitaj);

} // namespace ProcMal
#endif
