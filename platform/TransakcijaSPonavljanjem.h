#pragma once
// A write in a transaction the program begins and ends itself, run once more from its start when
// a statement kept on its connection failed it because another workplace has since changed a
// table whose rows the statement gives back (VrstaGreške::ZastarjelaNaredba, PostgreSQL). Outside
// a transaction such a statement is simply prepared anew; inside one, the failure has undone what
// the transaction wrote before it, so only the whole write can run again, every statement
// prepared and every table described anew. Never for a transaction the caller holds: what the
// caller wrote in it before would be lost unseen.
//
//   const Greška g = TransakcijaSPonavljanjem([&] {
//       // begin, write, commit; on failure roll back, the rows given pending as they came
//       return greška;
//   });
#include "Greska.h"

#include <QString>

#include <functional>

class cRadSaBazom;

// Runs tijelo, one whole transaction (begun, written and committed, or rolled back with what it
// was given put back as it was), and once more when it failed as ZastarjelaNaredba. The last
// run's outcome.
Greška TransakcijaSPonavljanjem(const std::function<Greška()> &tijelo);

// The usual whole write: koraci on a connection of their own, in a transaction committed when
// they all went through and rolled back otherwise, the whole once more as above. Steps that fail
// without an error of the database give an Ostalo error without text; none after the commit.
Greška KoraciUTransakciji(const QString &connString, const std::function<bool(cRadSaBazom &)> &koraci);
