#include "SqliteFunkcije.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>
#include <algorithm>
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

// Code points as text, each kept (QString::fromUcs4 drops a leading U+FEFF).
QString UTekst(const QList<char32_t> &znakovi)
{
    QString t;
    t.reserve(znakovi.size());
    for (char32_t c : znakovi) {
        if (QChar::requiresSurrogates(c)) {
            t.append(QChar(QChar::highSurrogate(c)));
            t.append(QChar(QChar::lowSurrogate(c)));
        } else
            t.append(QChar(char16_t(c)));
    }
    return t;
}

// The code points a character is compared by in "lower(x) LIKE lower(y)": folded after lower().
QList<uint> KljučZnaka(char32_t c)
{
    return UTekst({c}).toLower().toCaseFolded().toUcs4();
}

// The characters whose key is not the character alone, by the first code point of their key
// (about 1,500 of them; the table is made once, on first use, in some milliseconds).
const QHash<uint, QList<char32_t>> &DrugačijiKljučevi()
{
    static const QHash<uint, QList<char32_t>> tablica = [] {
        QHash<uint, QList<char32_t>> t;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            // Past the BMP no character maps to several, and the one-character mappings tell
            // quickly which characters are their own key.
            if (c > 0xFFFF && QChar::toLower(c) == c && QChar::toCaseFolded(c) == c)
                continue;
            const QList<uint> k = KljučZnaka(c);
            if (!k.isEmpty() && (k.size() != 1 || k[0] != c))
                t[k[0]].append(c);
        }
        return t;
    }();
    return tablica;
}

// The characters whose key begins with x.
QList<char32_t> ZnakoviSKljučem(uint x)
{
    QList<char32_t> z = DrugačijiKljučevi().value(x);
    if (KljučZnaka(x) == QList<uint>{x})
        z.prepend(x);
    return z;
}

} // namespace

namespace SqliteFunkcije {

QList<QPair<QString, QString>> RasponiBezVelikihSlova(const QString &prefiks, int najviše)
{
    const QList<uint> ključ = prefiks.toLower().toCaseFolded().toUcs4();
    struct Početak {
        QList<char32_t> znakovi;
        qsizetype pokriveno = 0; // code points of the prefix's key the characters' keys cover
    };
    QList<Početak> počeci{Početak{}};
    // One character more for every start at each step, while the starts stay within the limit;
    // a start whose keys cover the whole prefix is final.
    for (;;) {
        QList<Početak> dulji;
        bool produženo = false;
        for (const Početak &p : počeci) {
            if (p.pokriveno >= ključ.size()) {
                dulji.append(p);
                continue;
            }
            produženo = true;
            for (char32_t c : ZnakoviSKljučem(ključ[p.pokriveno])) {
                const QList<uint> k = KljučZnaka(c);
                const qsizetype n = std::min(k.size(), ključ.size() - p.pokriveno);
                if (!std::equal(k.cbegin(), k.cbegin() + n, ključ.cbegin() + p.pokriveno))
                    continue;
                Početak d = p;
                d.znakovi.append(c);
                d.pokriveno += k.size();
                dulji.append(d);
            }
        }
        if (!produženo || dulji.size() > najviše)
            break;
        počeci = dulji;
    }
    QList<QPair<QString, QString>> rasponi;
    for (const Početak &p : počeci) {
        if (p.znakovi.isEmpty()) // nothing narrower than every text
            return {};
        // Up to the start with its last character one higher (the next after the surrogates).
        QList<char32_t> iza = p.znakovi;
        iza.last() = iza.last() == 0xD7FF ? 0xE000 : iza.last() + 1;
        rasponi.append({UTekst(p.znakovi), iza.last() > 0x10FFFF ? QString() : UTekst(iza)});
    }
    return rasponi;
}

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
