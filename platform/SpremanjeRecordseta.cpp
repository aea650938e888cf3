// Writing a recordset's pending rows back to its table: each row by its primary key, an update
// only where the row still holds the values it was read with, identities and defaults read back
// after an insert. Statements are prepared once per shape of row.
#include "RadSaBazom.h"
#include "PogonBaze.h"
#include "PripremljenaNaredba.h"
#include "TransakcijaSPonavljanjem.h"
#include "VrijednostZaBazu.h"

#include <QHash>
#include <QSqlQuery>

#include <functional>
#include <memory>

namespace {

// Decides whether a column was changed. Text is compared by case, so "ana" made "Ana" is a change
// to write; an int 5 and a 64-bit 5 are equal, while null and 0 are not.
bool Jednako(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == b.typeId())
        return a == b;
    return QVariant::compare(a, b) == QPartialOrdering::Equivalent;
}

using VrijednostZaBazu::ZaVezanje;

} // namespace

// Checks first that table and key can address a row, then writes the pending rows in order. rs is
// not touched: what the database returns is collected in vraćeno for PrimijeniVraćeno. A failure
// part way leaves the earlier statements executed, so undoing them is up to the caller's
// transaction.
bool cRadSaBazom::ZapišiRedove(QSqlDatabase &db, const QString &connString, const Recordset &rs, qsizetype samoRed,
                               Vraćeno &vraćeno)
{
    if (rs.m_tablica.isEmpty()) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Zapisi se ne mogu spremiti: upit ne čita jednu tablicu."), VrstaGreške::Ostalo);
        return false;
    }
    Metapodaci m;
    if (!DohvatiMetapodatke(db, connString, rs.m_tablica, m))
        return false;
    const QStringList ključevi = rs.m_ključevi.isEmpty() ? m.ključevi : rs.m_ključevi;
    if (ključevi.isEmpty()) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Tablica %1 nema primarni ključ.").arg(rs.m_tablica), VrstaGreške::Ostalo);
        return false;
    }
    const Dijalekt &dijalekt = PogonBaze::Za(db);
    const int n = rs.BrojPolja();
    // Recordset column -> table column (-1: not a column of the table, never written).
    QList<int> uTablicu(n, -1);
    // A column the table doesn't have, such as a computed one, keeps -1 and stays out of SET,
    // INSERT and RETURNING.
    for (int i = 0; i < n; ++i)
        uTablicu[i] = m.indeks.value(rs.ImePolja(i).toCaseFolded(), -1);
    QList<int> ključUPolju;
    for (const QString &k : ključevi) {
        const int i = rs.IndeksPolja(k);
        // Each key column is needed: with part of a composite key the condition could match
        // several rows.
        if (i < 0) {
            PostaviGrešku(GreškaOpća, QStringLiteral("Zapisi se ne mogu spremiti: upit ne sadrži ključ %1.").arg(k),
                          VrstaGreške::Ostalo);
            return false;
        }
        ključUPolju.append(i);
    }
    QString uvjetKljuča;
    for (int i : ključUPolju) {
        // The key names may come from PostaviTablicu, so a column of the query that is not the
        // table's is possible; its -1 must not reach m.stupci below.
        if (uTablicu[i] < 0) {
            PostaviGrešku(GreškaOpća, QStringLiteral("Zapisi se ne mogu spremiti: %1 nije stupac tablice %2.")
                                          .arg(rs.ImePolja(i), rs.m_tablica), VrstaGreške::Ostalo);
            return false;
        }
        // Key columns a and b give "a = ? AND b = ?"; the key values must be appended in this same
        // order.
        uvjetKljuča += (uvjetKljuča.isEmpty() ? QString() : QStringLiteral(" AND ")) + m.stupci[uTablicu[i]] + QStringLiteral(" = ?");
    }
    QString vraćeni;
    QList<int> vraćeniStupci;
    for (int i = 0; i < n; ++i)
        if (uTablicu[i] >= 0) {
            vraćeni += (vraćeni.isEmpty() ? QString() : QStringLiteral(", ")) + m.stupci[uTablicu[i]];
            // Entry j is the recordset column that receives the j-th value of RETURNING.
            vraćeniStupci.append(i);
        }

    // Statements prepared once per shape (which columns a row writes), the text built only then.
    QHash<QByteArray, std::shared_ptr<PripremljenaNaredba>> pripremljeni;
    // Hands every prepared query to Parkiraj when the method returns early. It is declared after
    // pripremljeni so that it is destroyed first, while the map still holds the statements.
    struct Parkiranje {
        cRadSaBazom &b;
        QHash<QByteArray, std::shared_ptr<PripremljenaNaredba>> &naredbe;
        bool uspjeh = false;
        ~Parkiranje()
        {
            if (!uspjeh)
                for (const auto &n : naredbe)
                    b.Parkiraj(n->Upit());
        }
    } parkiranje{*this, pripremljeni};
    QVariantList vrijednosti;
    // Runs the statement of this shape with the values in vrijednosti, preparing it on first use.
    // The shape must settle the text completely, because a later row of the same shape reuses the
    // statement without calling tekst.
    auto izvrši = [&](const QByteArray &oblik, const std::function<QString()> &tekst, PripremljenaNaredba *&q) {
        auto it = pripremljeni.find(oblik);
        if (it == pripremljeni.end()) {
            auto nova = std::make_shared<PripremljenaNaredba>(db);
            if (!nova->Pripremi(tekst())) {
                PostaviGrešku(nova->Greška(), nova->Tekst(), db);
                return false;
            }
            it = pripremljeni.insert(oblik, nova);
        }
        q = it.value().get();
        // Converts the shared list in place, so each case below clears it before filling it.
        for (QVariant &v : vrijednosti)
            v = ZaVezanje(v);
        if (!q->Izvrši(vrijednosti)) {
            PostaviGrešku(q->Greška(), q->Tekst(), db);
            return false;
        }
        return true;
    };
    auto nestao = [&]() {
        PostaviGrešku(GreškaRedPromijenjen,
                      QStringLiteral("Zapis je u međuvremenu promijenio ili obrisao drugi korisnik. Učitajte podatke ponovno."),
                      VrstaGreške::RedPromijenjen);
        return false;
    };

    // samoRed 4 gives the range 4 to 5, which is one row; a negative value gives all rows.
    const qsizetype od = samoRed >= 0 ? samoRed : 0;
    const qsizetype doReda = samoRed >= 0 ? samoRed + 1 : qsizetype(rs.m_redovi.size());
    for (qsizetype r = od; r < doReda; ++r) {
        const Recordset::Red &red = rs.m_redovi[size_t(r)];
        PripremljenaNaredba *q = nullptr;
        switch (red.stanje) {
        case Recordset::Stanje::Nepromijenjen:
            break;
        case Recordset::Stanje::Obrisan: {
            if (red.izvorno.isEmpty())
                break; // already deleted at once
            vrijednosti.clear();
            for (int i : ključUPolju)
                vrijednosti.append(red.izvorno[i]);
            // The text depends only on table and key columns, so all deletions share one shape.
            if (!izvrši(QByteArrayLiteral("D"), [&] { return QStringLiteral("DELETE FROM %1 WHERE %2").arg(rs.m_tablica, uvjetKljuča); }, q))
                return false;
            // None means the row is gone or its key changed; more than one is possible when the
            // given key columns are not unique, and is refused as well.
            if (q->BrojPromijenjenih() != 1)
                return nestao();
            break;
        }
        case Recordset::Stanje::Promijenjen: {
            // The letter keeps updates apart from insertions with the same columns. Each column
            // adds two bytes, the low seven bits first: column 200 is stored as 72 and 1, and read
            // back as 72 | (1 << 7) = 200.
            QByteArray oblik("U");
            for (int i = 0; i < n; ++i)
                if (uTablicu[i] >= 0 && !Jednako(red.v[i], red.izvorno[i]))
                    oblik.append(char(i & 0x7f)).append(char(i >> 7));
            // Nothing differs from the values read, as when 5 was set to 6 and back to 5, so no
            // statement is sent.
            if (oblik.size() == 1)
                break;
            // New values, the original key, then the original values of the changed columns:
            // a row someone else changed in the meantime matches nothing.
            vrijednosti.clear();
            for (int k = 1; k < oblik.size(); k += 2)
                vrijednosti.append(red.v[uchar(oblik[k]) | (uchar(oblik[k + 1]) << 7)]);
            for (int i : ključUPolju)
                vrijednosti.append(red.izvorno[i]);
            for (int k = 1; k < oblik.size(); k += 2)
                vrijednosti.append(red.izvorno[uchar(oblik[k]) | (uchar(oblik[k + 1]) << 7)]);
            // With a and b changed and key k, the values are new a, new b, old k, old a, old b.
            // JednakoIliNull must therefore add exactly one placeholder per column.
            const auto tekst = [&] {
                QString postavi, provjera;
                for (int k = 1; k < oblik.size(); k += 2) {
                    const QString &stupac = m.stupci[uTablicu[uchar(oblik[k]) | (uchar(oblik[k + 1]) << 7)]];
                    postavi += (postavi.isEmpty() ? QString() : QStringLiteral(", ")) + stupac + QStringLiteral(" = ?");
                    provjera += QStringLiteral(" AND ") + dijalekt.JednakoIliNull(stupac);
                }
                return QStringLiteral("UPDATE %1 SET %2 WHERE %3%4").arg(rs.m_tablica, postavi, uvjetKljuča, provjera);
            };
            if (!izvrši(oblik, tekst, q))
                return false;
            if (q->BrojPromijenjenih() != 1)
                return nestao();
            break;
        }
        case Recordset::Stanje::Dodan: {
            // Columns never set take the table's default; the database assigns identities.
            QByteArray oblik("I");
            vrijednosti.clear();
            // An invalid value is one AddNew left unset. Identity columns are left out even if a
            // value was set.
            for (int i = 0; i < n; ++i)
                if (uTablicu[i] >= 0 && red.v[i].isValid() && !m.identitet.contains(uTablicu[i])) {
                    oblik.append(char(i & 0x7f)).append(char(i >> 7));
                    vrijednosti.append(red.v[i]);
                }
            const auto tekst = [&] {
                QString stupci, mjesta;
                for (int k = 1; k < oblik.size(); k += 2) {
                    stupci += (stupci.isEmpty() ? QString() : QStringLiteral(", ")) + m.stupci[uTablicu[uchar(oblik[k]) | (uchar(oblik[k + 1]) << 7)]];
                    mjesta += (mjesta.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1Char('?');
                }
                // A row with nothing to write still needs a valid statement, since an empty column
                // list is not one.
                QString sql = stupci.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(rs.m_tablica)
                                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(rs.m_tablica, stupci, mjesta);
                return vraćeni.isEmpty() ? sql : sql + QStringLiteral(" RETURNING ") + vraćeni;
            };
            if (!izvrši(oblik, tekst, q))
                return false;
            if (!vraćeni.isEmpty()) {
                // Any other size means no usable row came back, and the indexing below relies on
                // the sizes being equal.
                if (q->Redak().size() != vraćeniStupci.size()) {
                    PostaviGrešku(GreškaOpća, QStringLiteral("Upisani zapis nije vraćen iz baze."), VrstaGreške::Ostalo);
                    return false;
                }
                // Starts from the row's own values, so columns outside the table keep theirs.
                QList<QVariant> v = red.v;
                for (int j = 0; j < vraćeniStupci.size(); ++j)
                    v[vraćeniStupci[j]] = q->Redak()[j];
                vraćeno.emplace_back(r, std::move(v));
            }
            break;
        }
        }
    }
    // Reached only after the last row; every earlier return leaves it false and the statements get
    // parked.
    parkiranje.uspjeh = true;
    return true;
}

// The indexes are those of m_redovi during the writing, so this must run before PotvrdiPromjene:
// with row 0 deleted and row 2 inserted, the inserted row would afterwards be at 1.
void cRadSaBazom::PrimijeniVraćeno(Recordset &rs, Vraćeno &vraćeno)
{
    for (auto &[r, v] : vraćeno)
        rs.m_redovi[size_t(r)].v = std::move(v);
}

bool cRadSaBazom::SpremiRecordset(const QString &connString, Recordset &rs)
{
    OčistiGrešku();
    if (!rs.Otvoren()) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Recordset nije otvoren."), VrstaGreške::Ostalo);
        return false;
    }
    // With nothing pending it succeeds without opening a connection.
    if (!rs.ImaPromjena())
        return true;
    QSqlDatabase db;
    if (!Veza(connString, db))
        return false;
    // An empty connString stands for the connection in use, but the metadata lookup still needs
    // its string.
    const QString connStringTablice = connString.isEmpty() ? m_connStringVeze : connString;
    // Values of inserted rows are applied only after the commit, so a failed write leaves
    // every row pending for a retry.
    Vraćeno vraćeno;
    if (connString.isEmpty() && m_transakcija) {
        // The caller's transaction: a failure is the caller's to roll back.
        if (!ZapišiRedove(db, connStringTablice, rs, -1, vraćeno))
            return false;
    } else {
        // Written to be run again from the start: the error and the returned values of an earlier
        // attempt are cleared first, or values from rolled back insertions would be applied later.
        const Greška greška = TransakcijaSPonavljanjem([&] {
            OčistiGrešku();
            vraćeno.clear();
            QSqlQuery q;
            if (!Izvrši(db, PogonBaze::Za(db).PočetakTransakcije(), {}, q))
                return m_greška;
            // A failed COMMIT is rolled back like a failed row. The outcome is passed on through
            // m_greška alone, so it must still be set after Vrati.
            if (!ZapišiRedove(db, connStringTablice, rs, -1, vraćeno) || !Izvrši(db, QStringLiteral("COMMIT"), {}, q))
                Vrati(db);
            return m_greška;
        });
        if (greška.Postoji())
            return false;
    }
    PrimijeniVraćeno(rs, vraćeno);
    rs.PotvrdiPromjene();
    return true;
}
