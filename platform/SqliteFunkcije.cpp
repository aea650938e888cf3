#include "SqliteFunkcije.h"

#include <QCollator>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>
#include <vector>

namespace {

QString Tekst(sqlite3_value *v)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void VratiTekst(sqlite3_context *ctx, const QString &s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void Malo(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    VratiTekst(ctx, Tekst(argv[0]).toLower());
}

void Veliko(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    VratiTekst(ctx, Tekst(argv[0]).toUpper());
}

// LIKE with % and _ per code point, letters compared case-folded, optional escape character.
// Greedy: each % first takes as little as it can and, on a mismatch, only the last % seen takes
// one more character. What precedes that % has already matched as early as possible, so no
// earlier choice needs revisiting: at most text × pattern steps, whatever the wildcards.
bool Odgovara(const char32_t *u, const char32_t *uKraj, const char32_t *t, const char32_t *tKraj, char32_t esc)
{
    // The pattern as items: a character to match (-1: any one), or -2 for %.
    constexpr qint64 Bilo = -1, Niz = -2;
    std::vector<qint64> stavke;
    stavke.reserve(size_t(uKraj - u));
    for (; u < uKraj; ++u) {
        if (esc && *u == esc && u + 1 < uKraj)
            stavke.push_back(*++u);
        else if (*u == U'%') {
            if (stavke.empty() || stavke.back() != Niz)
                stavke.push_back(Niz);
        } else
            stavke.push_back(*u == U'_' ? Bilo : qint64(*u));
    }
    const size_t n = stavke.size();
    size_t i = 0;
    const char32_t *k = t;
    size_t zadnjiNiz = 0;             // item after the last % seen
    const char32_t *odNiza = nullptr; // where the text went on after it; null: no % yet
    while (k < tKraj) {
        if (i < n && stavke[i] == Niz) {
            zadnjiNiz = ++i;
            odNiza = k;
        } else if (i < n && (stavke[i] == Bilo || stavke[i] == qint64(*k))) {
            ++i;
            ++k;
        } else if (odNiza) {
            i = zadnjiNiz;
            k = ++odNiza;
        } else
            return false;
    }
    while (i < n && stavke[i] == Niz)
        ++i;
    return i == n;
}

void Like(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // X LIKE Y ESCAPE Z arrives as like(Y, X, Z)
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    char32_t esc = 0;
    if (argc == 3) {
        const QList<uint> e = Tekst(argv[2]).toUcs4();
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e[0];
    }
    const QList<uint> uzorak = Tekst(argv[0]).toCaseFolded().toUcs4();
    const QList<uint> tekst = Tekst(argv[1]).toCaseFolded().toUcs4();
    const auto *u = reinterpret_cast<const char32_t *>(uzorak.constData());
    const auto *t = reinterpret_cast<const char32_t *>(tekst.constData());
    sqlite3_result_int(ctx, Odgovara(u, u + uzorak.size(), t, t + tekst.size(), esc) ? 1 : 0);
}

int Usporedi(void *c, int l1, const void *s1, int l2, const void *s2)
{
    return static_cast<QCollator *>(c)->compare(QString::fromUtf8(static_cast<const char *>(s1), l1),
                                                QString::fromUtf8(static_cast<const char *>(s2), l2));
}

} // namespace

namespace SqliteFunkcije {

sqlite3 *Ručka(const QSqlDatabase &db)
{
    if (!db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

bool Registriraj(QSqlDatabase &db)
{
    sqlite3 *h = Ručka(db);
    if (!h)
        return false;
    const int fl = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    bool ok = sqlite3_create_function(h, "like", 2, fl, nullptr, Like, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(h, "like", 3, fl, nullptr, Like, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(h, "lower", 1, fl, nullptr, Malo, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(h, "upper", 1, fl, nullptr, Veliko, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        return false;
    auto *kolator = new QCollator(QLocale(QLocale::Croatian, QLocale::Croatia));
    kolator->setCaseSensitivity(Qt::CaseInsensitive);
    if (sqlite3_create_collation_v2(h, "HR_NOCASE", SQLITE_UTF8, kolator, Usporedi,
                                    [](void *p) { delete static_cast<QCollator *>(p); }) != SQLITE_OK) {
        delete kolator; // not handed over when the registration fails
        return false;
    }
    return true;
}

} // namespace SqliteFunkcije
