#pragma once
// A new password for the database login, on the server and on this machine together: the
// server first, over one connection that stays logged in, so that a failed store here can put
// the old password back on the server.
#include <QString>

namespace PromjenaSaLozinke {

enum class Ishod { Promijenjena, NeuspjehNaServeru, NijeSpremljena };

// nova: the password the server gets; zaSpremiti: what this machine stores (empty: the
// installation's default, which is nova then). On NeuspjehNaServeru greška holds the server's
// words (never the password); on NijeSpremljena the server has the old password again.
Ishod Promijeni(const QString &server, const QString &baza, const QString &nova, const QString &zaSpremiti, QString &greška);

} // namespace PromjenaSaLozinke
