#include "ImenaIzUpita.h"

#include <QHash>

namespace ImenaIzUpita {

namespace {

enum class Vrsta { Ime, ImeUNavodnicima, Zarez, Otvorena, Zatvorena, Zvjezdica, Kraj, Ostalo };

struct Znak {
    Vrsta vrsta = Vrsta::Kraj;
    QString tekst; // the name of Ime and ImeUNavodnicima
};

// Reads the statement's text a token at a time; literals and comments are skipped whole, so
// that a comma or a FROM inside them ends nothing.
class Čitač {
public:
    explicit Čitač(QStringView sql) : m_s(sql) {}

    Znak Sljedeći()
    {
        PreskočiPrazno();
        if (m_i >= m_s.size())
            return {};
        const QChar c = m_s[m_i];
        if (c == u'\'') {
            Navodno(u'\'');
            return {Vrsta::Ostalo, {}};
        }
        if (c == u'"')
            return {Vrsta::ImeUNavodnicima, Navodno(u'"')};
        if (c.isLetter() || c == u'_') {
            const qsizetype od = m_i;
            while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'_' || m_s[m_i] == u'$'))
                ++m_i;
            return {Vrsta::Ime, m_s.sliced(od, m_i - od).toString()};
        }
        if (c.isDigit()) { // a number, with its decimals and exponent
            while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'.'))
                ++m_i;
            return {Vrsta::Ostalo, {}};
        }
        ++m_i;
        switch (c.unicode()) {
        case u',': return {Vrsta::Zarez, {}};
        case u'(': return {Vrsta::Otvorena, {}};
        case u')': return {Vrsta::Zatvorena, {}};
        case u'*': return {Vrsta::Zvjezdica, {}};
        case u';': return {};
        default: return {Vrsta::Ostalo, {}};
        }
    }

private:
    void PreskočiPrazno()
    {
        while (m_i < m_s.size()) {
            if (m_s[m_i].isSpace()) {
                ++m_i;
            } else if (m_s.sliced(m_i).startsWith(u"--")) {
                while (m_i < m_s.size() && m_s[m_i] != u'\n')
                    ++m_i;
            } else if (m_s.sliced(m_i).startsWith(u"/*")) {
                const qsizetype kraj = m_s.indexOf(u"*/", m_i + 2);
                m_i = kraj < 0 ? m_s.size() : kraj + 2;
            } else {
                return;
            }
        }
    }

    // The text between two quotes, a doubled quote standing for one.
    QString Navodno(QChar navodnik)
    {
        QString t;
        for (++m_i; m_i < m_s.size(); ++m_i) {
            if (m_s[m_i] == navodnik) {
                if (m_i + 1 < m_s.size() && m_s[m_i + 1] == navodnik) {
                    t += navodnik;
                    ++m_i;
                    continue;
                }
                ++m_i;
                break;
            }
            t += m_s[m_i];
        }
        return t;
    }

    QStringView m_s;
    qsizetype m_i = 0;
};

bool Je(const Znak &z, QLatin1StringView riječ)
{
    return z.vrsta == Vrsta::Ime && z.tekst.compare(riječ, Qt::CaseInsensitive) == 0;
}

// A word that ends the select list where it stands outside brackets.
bool KrajListe(const Znak &z)
{
    static const QLatin1StringView riječi[] = {QLatin1StringView("FROM"),      QLatin1StringView("WHERE"),
                                               QLatin1StringView("GROUP"),     QLatin1StringView("HAVING"),
                                               QLatin1StringView("ORDER"),     QLatin1StringView("LIMIT"),
                                               QLatin1StringView("UNION"),     QLatin1StringView("EXCEPT"),
                                               QLatin1StringView("INTERSECT"), QLatin1StringView("INTO")};
    for (QLatin1StringView r : riječi)
        if (Je(z, r))
            return true;
    return false;
}

} // namespace

PopisStupaca Popis(QStringView sql)
{
    PopisStupaca popis;
    Čitač č(sql);
    // The statement's own SELECT stands outside every bracket (a WITH's queries are inside).
    int dubina = 0;
    Znak z;
    for (z = č.Sljedeći(); z.vrsta != Vrsta::Kraj; z = č.Sljedeći()) {
        if (z.vrsta == Vrsta::Otvorena)
            ++dubina;
        else if (z.vrsta == Vrsta::Zatvorena)
            --dubina;
        else if (dubina == 0 && Je(z, QLatin1StringView("SELECT")))
            break;
    }
    if (z.vrsta == Vrsta::Kraj)
        return popis;

    // Each item's name is its last token, when that is a name: an alias, or a column after its
    // table and its point.
    Znak zadnji;
    const auto zatvoriStavku = [&] {
        const bool ime = zadnji.vrsta == Vrsta::Ime || zadnji.vrsta == Vrsta::ImeUNavodnicima;
        popis.imena.append(ime ? zadnji.tekst : QString());
        popis.zvjezdica = popis.zvjezdica || zadnji.vrsta == Vrsta::Zvjezdica;
        zadnji = {};
    };
    dubina = 0;
    for (z = č.Sljedeći(); z.vrsta != Vrsta::Kraj; z = č.Sljedeći()) {
        if (z.vrsta == Vrsta::Otvorena) {
            ++dubina;
        } else if (z.vrsta == Vrsta::Zatvorena) {
            if (--dubina < 0)
                break;
        }
        if (dubina > 0 || z.vrsta == Vrsta::Zatvorena) {
            zadnji = {Vrsta::Ostalo, {}};
            continue;
        }
        if (KrajListe(z))
            break;
        if (z.vrsta == Vrsta::Zarez)
            zatvoriStavku();
        else
            zadnji = z;
    }
    zatvoriStavku();
    return popis;
}

void Vrati(QStringView sql, QStringList &imena)
{
    const PopisStupaca popis = Popis(sql);
    if (!popis.zvjezdica && popis.imena.size() == imena.size()) {
        for (qsizetype i = 0; i < imena.size(); ++i)
            if (!popis.imena[i].isEmpty() && popis.imena[i].compare(imena[i], Qt::CaseInsensitive) == 0)
                imena[i] = popis.imena[i];
        return;
    }
    // Items and columns no longer pair up: by name, the first item of a name giving its spelling.
    QHash<QString, QString> poImenu;
    for (qsizetype i = popis.imena.size() - 1; i >= 0; --i) // so that the first one stays
        if (!popis.imena[i].isEmpty())
            poImenu.insert(popis.imena[i].toCaseFolded(), popis.imena[i]);
    for (QString &ime : imena)
        if (const auto n = poImenu.constFind(ime.toCaseFolded()); n != poImenu.cend())
            ime = *n;
}

} // namespace ImenaIzUpita
