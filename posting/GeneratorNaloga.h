#pragma once
// One posting run without any window: posts the chosen kinds' unposted documents of the period
// (and shop) into one order of the ledger, or marks the posted ones as not posted. Everything it
// writes goes through one connection and one transaction, committed only when a posting run wrote
// a line (an unmarking run always); every other end leaves the ledger and the marks as they were.
// Its questions and messages go through Poruke, its progress through the callbacks.
//
//   ZahtjevNaloga z;  z.brojNaloga = 7;  z.šifraOpisa = 1;  z.od = …;  z.doDatuma = …;
//   IshodNaloga i = GenerirajNalog(z);
#include "posting/ZahtjevNaloga.h"

enum class IshodNaloga {
    Prebačeno,        // committed ("Uspješno prebačeni podaci …" / the unmarking's success)
    NištaZaPrebaciti, // posting found nothing: rolled back
    Odustao,          // No to the existing-order question, or a read before the transaction failed
    Neuspjeh,         // a failure with its own message, then the mode's failure message
    Greška,           // the database refused a write: "Desila se greška: " number, description
};

IshodNaloga GenerirajNalog(const ZahtjevNaloga &zahtjev, const NapredakNaloga &napredak = {});
