#include "reports/IscrtavanjeIzvjestaja.h"
#include "reports/Izvjestaj.h"
#include "reports/TekstStranice.h"

#include "DatotekaVlasnika.h"
#include "Novac.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using O = OblikVrijednosti;

// Text is drawn unshaped: no ligatures, so a PDF's text reads back letter for letter.
QFont Font(qreal točaka, QFont::Weight debljina)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(točaka);
    f.setWeight(debljina);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// The body's type size, and the smallest it shrinks to so that a wide table's columns fit.
constexpr qreal TočkeTijela = 8;
constexpr qreal NajmanjeTočaka = 6;

qreal ŠirinaTeksta(const SlovaFonta &slova, QStringView tekst)
{
    const qreal š = slova.Širina(tekst);
    return š >= 0 ? š : slova.Metrika().horizontalAdvance(tekst.toString());
}

// The text in lines no wider than širina, broken between words. A word wider than a line stays
// whole on a line of its own (drawn narrowed to it), unless uRiječi lets it be broken as well:
// a free text across the page has no column to widen. Blanks are kept as they stand within a line.
QStringList Prelomljeno(const QString &tekst, qreal širina, const SlovaFonta &slova, bool uRiječi = false)
{
    if (ŠirinaTeksta(slova, tekst) <= širina)
        return {tekst};
    QStringList linije;
    QString linija;
    const auto dodajRiječ = [&](const QString &riječ) {
        const QString proba = linija.isEmpty() ? riječ : linija + u' ' + riječ;
        if (linija.isEmpty() || ŠirinaTeksta(slova, proba) <= širina) {
            linija = proba;
            return;
        }
        linije << linija;
        linija = riječ;
    };
    for (const QString &riječ : tekst.split(u' ')) {
        dodajRiječ(riječ);
        // A word wider than the page: its letters fill the line, the rest goes on.
        while (uRiječi && ŠirinaTeksta(slova, linija) > širina && linija.size() > 1) {
            qsizetype n = linija.size() - 1;
            while (n > 1 && ŠirinaTeksta(slova, QStringView(linija).left(n)) > širina)
                --n;
            linije << linija.left(n);
            linija = linija.mid(n);
        }
    }
    linije << linija;
    return linije;
}

// The width of the text's widest word: what its column needs so that no word breaks.
qreal ŠirinaRiječi(const SlovaFonta &slova, const QString &tekst)
{
    if (!tekst.contains(u' '))
        return ŠirinaTeksta(slova, tekst);
    qreal š = 0;
    for (const QStringView riječ : QStringView(tekst).split(u' '))
        š = std::max(š, ŠirinaTeksta(slova, riječ));
    return š;
}

QString ObliciDatum(const QVariant &v, const QLocale &lokal)
{
    QDate d;
    if (v.typeId() == QMetaType::QString)
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    else if (v.typeId() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else
        d = v.toDate();
    return d.isValid() ? lokal.toString(d, QStringLiteral("dd.MM.yyyy")) : QString();
}

// One line of the report's body: one text line high, or more where a text wraps.
struct Linija {
    enum class Vrsta { Razmak, Par, Stupci, Red, Iznos, Zbroj, NaslovBloka, RedRekapitulacije, Tekst } vrsta;
    int red = -1;       // row of the data (Red)
    QString a, b;       // label and value (Par, Iznos), text (NaslovBloka, Tekst)
    QStringList stupci; // the recapitulation's four columns
    int visina = 1;     // in text lines
};

struct Stupac {
    const StupacIspisa *opis;
    size_t tekstovi; // its texts in m_tekstovi
    qreal x, širina;
    Qt::Alignment poravnanje;
};

// A shown column's texts as printed: one per row, and the total of a summed column.
struct TekstoviStupca {
    std::vector<QString> ćelije;
    QString zbroj;
};

// What a column needs: nužno, its header and the widest word of its values whole (a number is
// one word, so it is never broken); željeno, each of its values on one line.
struct MjeraStupca {
    qreal nužno = 0, željeno = 0;
};

bool JeTekst(O oblik) { return oblik == O::Tekst || oblik == O::TekstDesno; }

class Slagač {
public:
    Slagač(Izvještaj &izvještaj, QPaintDevice &uređaj);
    int BrojStranica() const { return int(m_stranice.size()); }
    void Crtaj(QPainter &p, int stranica) const;

private:
    QString Vrijednost(const QVariant &v, O oblik) const;
    std::vector<const QVariantList *> Redovi() const;
    std::vector<TekstoviStupca> TekstoviStupaca() const;
    std::vector<std::pair<QString, QString>> IznosiZaglavlja() const;
    std::vector<MjeraStupca> Mjere(const SlovaFonta &obična, const SlovaFonta &podebljana) const;
    qreal VeličinaSlova(QPaintDevice &uređaj) const;
    void PostaviStupce();
    void SložiTijelo();
    void PrelomiTekst(const QString &tekst);
    void Prelomi();
    void CrtajStupce(QPainter &p, TekstStranice &tekst, qreal y) const;
    qreal ŠirinaVrijednostiPara() const { return m_širina * 0.8; }

    Izvještaj &m_izv;
    const DefinicijaPredloška &m_def;
    QLocale m_lokal;
    int m_decKoličina = 2, m_decCijena = 2;
    std::vector<const StupacIspisa *> m_vidljivi; // the columns no object hides
    std::vector<const QVariantList *> m_redovi; // the report's rows, read in place
    std::vector<TekstoviStupca> m_tekstovi;     // by shown column
    // A document's header amounts printed once at the end, label and value, in the last column.
    std::vector<std::pair<QString, QString>> m_iznosi;
    qreal m_razmak = 0; // between neighbouring columns, at the body's size
    qreal m_širina;
    SlovaFonta m_obična, m_podebljana, m_naslovna;
    const QFontMetricsF &m_fm; // of the plain font
    qreal m_visina, m_linija;
    std::vector<Stupac> m_stupci;
    std::vector<Linija> m_linije;
    QString m_naslov;
    QStringList m_nadNaslovom; // lines between the firm's name and the title (its address)
    QStringList m_podNaslovom; // lines under the title (the filter)
    qreal m_tijelo = 0;      // top of the body on every page
    size_t m_poStranici = 1;
    struct Stranica {
        size_t prva, zadnja;
        bool stupci; // the table goes on from the page before: its column headers first
    };
    std::vector<Stranica> m_stranice;
};

// The formula field's decimals (0 to 4), 2 when it holds no number.
int Decimale(const Izvještaj &izvještaj, const char *formula)
{
    bool u = false;
    const int d = izvještaj.Formula(QString::fromUtf8(formula)).toInt(&u);
    return u ? std::clamp(d, 0, 4) : 2;
}

std::vector<const StupacIspisa *> VidljiviStupci(const Izvještaj &izvještaj)
{
    std::vector<const StupacIspisa *> v;
    for (const StupacIspisa &s : izvještaj.Definicija().stupci)
        if (s.objekt.isEmpty() || !izvještaj.Skriven(s.objekt))
            v.push_back(&s);
    return v;
}

Slagač::Slagač(Izvještaj &izvještaj, QPaintDevice &uređaj)
    : m_izv(izvještaj)
    , m_def(izvještaj.Definicija())
    , m_decKoličina(Decimale(izvještaj, "BrojDecKoličina"))
    , m_decCijena(Decimale(izvještaj, "BrojDecCijena"))
    , m_vidljivi(VidljiviStupci(izvještaj))
    , m_redovi(Redovi())
    , m_tekstovi(TekstoviStupaca())
    , m_iznosi(IznosiZaglavlja())
    , m_širina(uređaj.width())
    , m_obična(Font(VeličinaSlova(uređaj), QFont::Normal), uređaj)
    , m_podebljana(Font(m_obična.Font().pointSizeF(), QFont::Bold), uređaj)
    , m_naslovna(Font(12, QFont::Bold), uređaj)
    , m_fm(m_obična.Metrika())
    , m_visina(uređaj.height())
    , m_linija(m_fm.height() * 1.25)
{
    m_razmak = m_fm.averageCharWidth() * 1.5;

    if (m_def.adresaFirme) {
        izvještaj.FormatirajSekciju6();
        m_nadNaslovom << izvještaj.Tekst(QStringLiteral("AdresaFirme"));
    }
    if (izvještaj.ImaTekst(QStringLiteral("Filter")))
        m_podNaslovom << izvještaj.Tekst(QStringLiteral("Filter"));

    const Recordset &rs = izvještaj.Podaci();
    m_naslov = m_def.vrsta == VrstaPredloska::Tekst ? izvještaj.Tekst(QStringLiteral("Naslov")) : m_def.naslov;
    if (m_def.vrsta == VrstaPredloska::Dokument && !m_redovi.empty()) {
        const QVariantList &prvi = *m_redovi.front();
        // Number, shop and year as the document's caption gives them: shop-number/year (the shop
        // under either of its two names).
        const int prod = std::max(rs.IndeksPolja(QStringLiteral("Sklad")), rs.IndeksPolja(QStringLiteral("Prod")));
        m_naslov += QStringLiteral(" br. ") + prvi.value(prod).toString() + u'-'
                    + prvi.value(rs.IndeksNužnogPolja(QStringLiteral("Broj"))).toString() + u'/'
                    + prvi.value(rs.IndeksNužnogPolja(QStringLiteral("God"))).toString();
    }

    PostaviStupce();
    SložiTijelo();
    // Firm and page number, the lines under them, the title, then the column headers.
    m_tijelo = m_linija * (1.3 + m_nadNaslovom.size() + m_podNaslovom.size()) + m_naslovna.Metrika().height() * 1.6;
    m_poStranici = size_t(std::max(3.0, std::floor((m_visina - m_tijelo) / m_linija)));
    Prelomi();
}

void Slagač::Prelomi()
{
    using V = Linija::Vrsta;
    const size_t n = m_linije.size();
    size_t i = 0;
    do {
        const bool nastavak = i > 0 && i < n && (m_linije[i].vrsta == V::Red || m_linije[i].vrsta == V::Zbroj);
        // As many lines as their heights fit, at least one.
        size_t mjesta = m_poStranici - (nastavak ? 1 : 0);
        size_t kraj = i;
        while (kraj < n && (kraj == i || size_t(m_linije[kraj].visina) <= mjesta)) {
            mjesta -= std::min(mjesta, size_t(m_linije[kraj].visina));
            ++kraj;
        }
        if (kraj < n && kraj - i > 1 && m_linije[kraj - 1].vrsta == V::Stupci)
            --kraj; // column headers go with their first row
        m_stranice.push_back({i, kraj, nastavak});
        i = kraj;
    } while (i < n);
}

void Slagač::CrtajStupce(QPainter &p, TekstStranice &tekst, qreal y) const
{
    for (const Stupac &s : m_stupci)
        tekst.Napiši(m_podebljana, QRectF(s.x + m_razmak / 2, y, s.širina - m_razmak, m_linija), s.poravnanje, s.opis->naslov);
    p.drawLine(QPointF(0, y + m_linija * 0.95), QPointF(m_širina, y + m_linija * 0.95));
}

std::vector<MjeraStupca> Slagač::Mjere(const SlovaFonta &obična, const SlovaFonta &podebljana) const
{
    const qreal razmak = obična.Metrika().averageCharWidth() * 1.5;
    std::vector<MjeraStupca> mjere;
    for (size_t i = 0; i < m_vidljivi.size(); ++i) {
        MjeraStupca m;
        m.nužno = ŠirinaTeksta(podebljana, m_vidljivi[i]->naslov);
        const auto izmjeri = [&m](const SlovaFonta &slova, const QString &t) {
            if (t.isEmpty())
                return;
            m.nužno = std::max(m.nužno, ŠirinaRiječi(slova, t));
            m.željeno = std::max(m.željeno, ŠirinaTeksta(slova, t));
        };
        for (const QString &t : m_tekstovi[i].ćelije)
            izmjeri(obična, t);
        izmjeri(podebljana, m_tekstovi[i].zbroj);
        if (i + 1 == m_vidljivi.size())
            for (const auto &[oznaka, iznos] : m_iznosi)
                izmjeri(podebljana, iznos);
        m.nužno += razmak;
        m.željeno = std::max(m.nužno, m.željeno + razmak);
        mjere.push_back(m);
    }
    return mjere;
}

// The body's size: the type shrinks (not below the smallest size) until every header and every
// number of a wide table fits the page's width whole.
qreal Slagač::VeličinaSlova(QPaintDevice &uređaj) const
{
    const SlovaFonta obična(Font(TočkeTijela, QFont::Normal), uređaj), podebljana(Font(TočkeTijela, QFont::Bold), uređaj);
    qreal nužno = 0;
    for (const MjeraStupca &m : Mjere(obična, podebljana))
        nužno += m.nužno;
    if (nužno <= m_širina)
        return TočkeTijela;
    // Glyph widths at another size differ a little from the proportion: a margin of 2 %.
    return std::max(NajmanjeTočaka, std::floor(TočkeTijela * m_širina / nužno / 1.02 * 10) / 10);
}

// Widths from the values present: every column gets what its header and its widest word need,
// and texts what their values want on one line as far as the page allows; the rest of the page
// goes to the columns by their shares.
void Slagač::PostaviStupce()
{
    const std::vector<MjeraStupca> mjere = Mjere(m_obična, m_podebljana);
    qreal nužno = 0, željeno = 0, udjeli = 0;
    for (size_t i = 0; i < mjere.size(); ++i) {
        nužno += mjere[i].nužno;
        željeno += mjere[i].željeno;
        udjeli += m_vidljivi[i]->širina;
    }
    // Where not every text fits its line, the room is shared evenly: a short text (a unit, a
    // tariff) gets all it wants, the long ones share the rest and wrap between words.
    qreal razina = 0;
    if (željeno > m_širina && nužno < m_širina) {
        std::vector<qreal> želje;
        for (const MjeraStupca &m : mjere)
            if (m.željeno > m.nužno)
                želje.push_back(m.željeno - m.nužno);
        std::sort(želje.begin(), želje.end());
        qreal ostatak = m_širina - nužno;
        size_t k = 0;
        while (k < želje.size() && želje[k] * qreal(želje.size() - k) <= ostatak)
            ostatak -= želje[k++];
        razina = k < želje.size() ? ostatak / qreal(želje.size() - k) : 0;
    }
    qreal x = 0;
    for (size_t i = 0; i < mjere.size(); ++i) {
        const StupacIspisa &s = *m_vidljivi[i];
        qreal š;
        if (željeno <= m_širina)
            š = mjere[i].željeno + (m_širina - željeno) * s.širina / udjeli;
        else if (nužno <= m_širina)
            š = mjere[i].nužno + std::min(mjere[i].željeno - mjere[i].nužno, razina);
        else // already at the smallest size: the widest values are drawn narrower
            š = mjere[i].nužno * m_širina / nužno;
        const bool broj = !JeTekst(s.oblik) && s.oblik != O::Datum && s.oblik != O::DaNe;
        const Qt::Alignment p = broj || s.oblik == O::TekstDesno ? Qt::AlignRight
                                : (s.oblik == O::DaNe ? Qt::AlignHCenter : Qt::AlignLeft);
        m_stupci.push_back({&s, i, x, š, p});
        x += š;
    }
}

void Slagač::SložiTijelo()
{
    using V = Linija::Vrsta;
    const Recordset &rs = m_izv.Podaci();
    const auto vidljiv = [this](const QString &objekt) { return objekt.isEmpty() || !m_izv.Skriven(objekt); };
    const QVariantList prvi = m_redovi.empty() ? QVariantList() : *m_redovi.front();

    if (m_def.vrsta == VrstaPredloska::Tekst) {
        PrelomiTekst(m_izv.Tekst(QStringLiteral("Poruka")));
        return;
    }
    if (m_def.vrsta == VrstaPredloska::Dokument && !prvi.isEmpty()) {
        for (const OznakaPolja &o : m_def.zaglavlje)
            if (vidljiv(o.objekt)) {
                Linija l{V::Par, -1, o.oznaka, Vrijednost(prvi.value(rs.IndeksNužnogPolja(o.polje)), o.oblik)};
                l.visina = int(Prelomljeno(l.b, ŠirinaVrijednostiPara(), m_obična).size());
                m_linije.push_back(l);
            }
        m_linije.push_back({V::Razmak});
    }
    if (!m_stupci.empty())
        m_linije.push_back({V::Stupci});
    // A line as high as the most lines a text of it wraps into.
    const auto visina = [this](const SlovaFonta &slova, const Stupac &s, const QString &t) {
        return int(Prelomljeno(t, s.širina - m_razmak, slova).size());
    };
    for (int i = 0; i < int(m_redovi.size()); ++i) {
        Linija l{V::Red, i};
        for (const Stupac &s : m_stupci)
            l.visina = std::max(l.visina, visina(m_obična, s, m_tekstovi[s.tekstovi].ćelije[size_t(i)]));
        m_linije.push_back(l);
    }
    if (m_def.vrsta != VrstaPredloska::Dokument) {
        if (std::any_of(m_def.stupci.begin(), m_def.stupci.end(), [](const StupacIspisa &s) { return s.zbroj; })) {
            Linija l{V::Zbroj};
            for (const Stupac &s : m_stupci)
                l.visina = std::max(l.visina, visina(m_podebljana, s, m_tekstovi[s.tekstovi].zbroj));
            m_linije.push_back(l);
        }
        return;
    }
    m_linije.push_back({V::Razmak});
    for (const auto &[oznaka, iznos] : m_iznosi) {
        Linija l{V::Iznos, -1, oznaka, iznos};
        if (!m_stupci.empty())
            l.visina = visina(m_podebljana, m_stupci.back(), iznos);
        m_linije.push_back(l);
    }
    if (!m_def.rekapitulacija)
        return;
    // The tax recapitulation: four columns of lines for each of the two taxes.
    const auto dijelovi = [this](const char *ime) {
        QString t = m_izv.Tekst(QString::fromUtf8(ime));
        t.remove(u'\r');
        return t.isEmpty() ? QStringList() : t.split(u'\n');
    };
    const struct { const char *naslov, *tarifa, *stopa, *osnovica, *iznos; } porezi[] = {
        {"Rekapitulacija poreza na promet", "TbrojPP", "StopaPP", "OsnovicaPP", "IznosPP"},
        {"Rekapitulacija poreza na usluge", "TBrojPU", "StopaPU", "OsnovicaPU", "IznosPU"}};
    for (const auto &p : porezi) {
        const QList<QStringList> st{dijelovi(p.tarifa), dijelovi(p.stopa), dijelovi(p.osnovica), dijelovi(p.iznos)};
        qsizetype n = 0;
        for (const QStringList &l : st)
            n = std::max(n, l.size());
        if (n == 0)
            continue;
        m_linije.push_back({V::Razmak});
        m_linije.push_back({V::NaslovBloka, -1, QString::fromUtf8(p.naslov)});
        m_linije.push_back({V::RedRekapitulacije, -1, {}, {}, {QStringLiteral("Tarifa"), QStringLiteral("Stopa"), QStringLiteral("Osnovica"), QStringLiteral("Iznos poreza")}});
        for (qsizetype i = 0; i < n; ++i)
            m_linije.push_back({V::RedRekapitulacije, -1, {}, {}, {st[0].value(i), st[1].value(i), st[2].value(i), st[3].value(i)}});
    }
}

void Slagač::PrelomiTekst(const QString &tekst)
{
    QString t = tekst;
    t.remove(u'\r');
    for (const QString &odlomak : t.split(u'\n'))
        for (const QString &linija : Prelomljeno(odlomak, m_širina, m_obična, true))
            m_linije.push_back({Linija::Vrsta::Tekst, -1, linija});
}

QString Slagač::Vrijednost(const QVariant &v, O oblik) const
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (oblik) {
    case O::Tekst:
    case O::TekstDesno: return v.toString();
    case O::Cijeli: return QString::number(v.toLongLong());
    case O::Kolicina: return Novac::Iz(v).ULokalniTekst(m_decKoličina, m_lokal);
    case O::Cijena: return Novac::Iz(v).ULokalniTekst(m_decCijena, m_lokal);
    case O::Iznos: return Novac::Iz(v).ULokalniTekst(2, m_lokal);
    case O::Stopa: return m_lokal.toString(v.toDouble(), 'f', 2);
    case O::Datum: return ObliciDatum(v, m_lokal);
    case O::DaNe: return v.toBool() ? QStringLiteral("Da") : QStringLiteral("Ne");
    }
    return {};
}

std::vector<const QVariantList *> Slagač::Redovi() const
{
    const Recordset &rs = m_izv.Podaci();
    std::vector<const QVariantList *> redovi;
    redovi.reserve(size_t(std::max(0, rs.RecordCount())));
    for (qsizetype r = 0; r < rs.BrojDržanihRedova(); ++r)
        if (const QVariantList *red = rs.VrijednostiReda(r))
            redovi.push_back(red);
    return redovi;
}

std::vector<TekstoviStupca> Slagač::TekstoviStupaca() const
{
    const Recordset &rs = m_izv.Podaci();
    std::vector<TekstoviStupca> tekstovi;
    for (const StupacIspisa *s : m_vidljivi) {
        const int polje = rs.IndeksNužnogPolja(s->polje);
        const int drugo = s->drugoPolje.isEmpty() ? -1 : rs.IndeksNužnogPolja(s->drugoPolje);
        TekstoviStupca t;
        t.ćelije.reserve(m_redovi.size());
        Novac zbroj;
        for (const QVariantList *r : m_redovi) {
            if (drugo >= 0) // a line value: quantity times price, in whole cents
                t.ćelije.push_back((Novac::Iz(r->value(polje)) * Novac::Iz(r->value(drugo))).Zaokruži(2).ULokalniTekst(2, m_lokal));
            else
                t.ćelije.push_back(Vrijednost(r->value(polje), s->oblik));
            if (s->zbroj)
                zbroj += Novac::Iz(r->value(polje));
        }
        if (s->zbroj)
            t.zbroj = zbroj.ULokalniTekst(2, m_lokal);
        tekstovi.push_back(std::move(t));
    }
    return tekstovi;
}

// The header's amounts, once, from the first row: every row repeats them.
std::vector<std::pair<QString, QString>> Slagač::IznosiZaglavlja() const
{
    std::vector<std::pair<QString, QString>> iznosi;
    if (m_def.vrsta != VrstaPredloska::Dokument || m_redovi.empty())
        return iznosi;
    const Recordset &rs = m_izv.Podaci();
    for (const OznakaPolja &o : m_def.iznosi) {
        if (!o.objekt.isEmpty() && m_izv.Skriven(o.objekt))
            continue;
        const QString oznaka = !o.objekt.isEmpty() && m_izv.ImaTekst(o.objekt) ? m_izv.Tekst(o.objekt) : o.oznaka;
        iznosi.emplace_back(oznaka, Vrijednost(m_redovi.front()->value(rs.IndeksNužnogPolja(o.polje)), o.oblik));
    }
    return iznosi;
}

void Slagač::Crtaj(QPainter &p, int stranica) const
{
    using V = Linija::Vrsta;
    const qreal razmak = m_razmak;
    const Stranica &str = m_stranice[size_t(stranica)];
    TekstStranice tekst(p); // drawn when the page is done
    // A text in its box, wrapped between words onto the lines below.
    const auto NapišiPrelomljeno = [&](const SlovaFonta &slova, const QRectF &okvir, Qt::Alignment poravnanje, const QString &t) {
        int k = 0;
        for (const QString &dio : Prelomljeno(t, okvir.width(), slova))
            tekst.Napiši(slova, okvir.translated(0, m_linija * k++), poravnanje, dio);
    };
    qreal y = 0;
    tekst.Napiši(m_podebljana, QRectF(0, y, m_širina * 0.75, m_linija), Qt::AlignLeft, m_izv.Tekst(QStringLiteral("NazivFirme")));
    tekst.Napiši(m_obična, QRectF(m_širina * 0.75, y, m_širina * 0.25, m_linija), Qt::AlignRight,
                 QStringLiteral("Stranica %1 od %2").arg(stranica + 1).arg(BrojStranica()));
    y += m_linija;
    for (const QString &z : m_nadNaslovom) {
        tekst.Napiši(m_obična, QRectF(0, y, m_širina, m_linija), Qt::AlignLeft, z);
        y += m_linija;
    }
    tekst.Napiši(m_naslovna, QRectF(0, y, m_širina, m_naslovna.Metrika().height() * 1.6), Qt::AlignHCenter, m_naslov);
    y += m_naslovna.Metrika().height() * 1.6;
    for (const QString &z : m_podNaslovom) {
        tekst.Napiši(m_obična, QRectF(0, y, m_širina, m_linija), Qt::AlignLeft, z);
        y += m_linija;
    }

    y = m_tijelo;
    if (str.stupci) {
        CrtajStupce(p, tekst, y);
        y += m_linija;
    }
    const Stupac *zadnjiStupac = m_stupci.empty() ? nullptr : &m_stupci.back();
    const qreal xIznosa = zadnjiStupac ? zadnjiStupac->x : m_širina * 0.8;
    const qreal širinaIznosa = zadnjiStupac ? zadnjiStupac->širina : m_širina * 0.2;
    for (size_t i = str.prva; i < str.zadnja; y += m_linija * m_linije[i].visina, ++i) {
        const Linija &l = m_linije[i];
        switch (l.vrsta) {
        case V::Razmak:
            break;
        case V::Stupci:
            CrtajStupce(p, tekst, y);
            break;
        case V::Par: {
            tekst.Napiši(m_obična, QRectF(0, y, m_širina * 0.2, m_linija), Qt::AlignLeft, l.a);
            int k = 0;
            for (const QString &dio : Prelomljeno(l.b, ŠirinaVrijednostiPara(), m_obična))
                tekst.Napiši(m_obična, QRectF(m_širina * 0.2, y + m_linija * k++, ŠirinaVrijednostiPara(), m_linija), Qt::AlignLeft, dio);
            break;
        }
        case V::Red:
            for (const Stupac &s : m_stupci)
                NapišiPrelomljeno(m_obična, QRectF(s.x + razmak / 2, y, s.širina - razmak, m_linija), s.poravnanje,
                                  m_tekstovi[s.tekstovi].ćelije[size_t(l.red)]);
            break;
        case V::Zbroj: {
            p.drawLine(QPointF(0, y), QPointF(m_širina, y));
            tekst.Napiši(m_podebljana, QRectF(0, y, m_širina * 0.2, m_linija), Qt::AlignLeft, QStringLiteral("Ukupno:"));
            for (const Stupac &s : m_stupci)
                NapišiPrelomljeno(m_podebljana, QRectF(s.x + razmak / 2, y, s.širina - razmak, m_linija), s.poravnanje,
                                  m_tekstovi[s.tekstovi].zbroj);
            break;
        }
        case V::Iznos:
            tekst.Napiši(m_podebljana, QRectF(0, y, xIznosa - razmak, m_linija), Qt::AlignRight, l.a);
            NapišiPrelomljeno(m_podebljana, QRectF(xIznosa + razmak / 2, y, širinaIznosa - razmak, m_linija), Qt::AlignRight, l.b);
            break;
        case V::NaslovBloka:
            tekst.Napiši(m_podebljana, QRectF(0, y, m_širina, m_linija), Qt::AlignLeft, l.a);
            break;
        case V::RedRekapitulacije:
            for (int k = 0; k < l.stupci.size(); ++k)
                tekst.Napiši(m_obična, QRectF(m_širina * 0.25 * k, y, m_širina * 0.25 - razmak, m_linija), k == 0 ? Qt::AlignLeft : Qt::AlignRight,
                             l.stupci[k]);
            break;
        case V::Tekst:
            tekst.Napiši(m_obična, QRectF(0, y, m_širina, m_linija), Qt::AlignLeft, l.a);
            break;
        }
    }
}

} // namespace

QPageLayout RasporedStraniceIzvještaja(const Izvještaj &izvještaj)
{
    const DefinicijaPredloška &d = izvještaj.Definicija();
    const bool položeno = d.vrsta == VrstaPredloska::Knjiga || d.vrsta == VrstaPredloska::Rekapitulacija || d.stupci.size() > 8;
    return QPageLayout(QPageSize(QPageSize::A4), položeno ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

int BrojStranicaIzvještaja(Izvještaj &izvještaj, QPagedPaintDevice &uređaj)
{
    return Slagač(izvještaj, uređaj).BrojStranica();
}

Greška IscrtajIzvještaj(Izvještaj &izvještaj, QPagedPaintDevice &uređaj, int od, int doStranice)
{
    const Slagač slagač(izvještaj, uređaj);
    const int n = slagač.BrojStranica();
    if (od <= 0) {
        od = 1;
        doStranice = n;
    }
    if (od > n)
        return Greška::Ostalo(QStringLiteral("Izvještaj ima %1 str., a traži se od stranice %2.").arg(n).arg(od));
    doStranice = std::min(doStranice, n);
    if (doStranice < od)
        return Greška::Ostalo(QStringLiteral("Prvi broj stranice veći od drugog! Ispravite."));
    QPainter p;
    if (!p.begin(&uređaj))
        return Greška::Ostalo(QStringLiteral("Uređaj za ispis nije moguće otvoriti."));
    for (int s = od; s <= doStranice; ++s) {
        if (s > od)
            uređaj.newPage();
        slagač.Crtaj(p, s - 1);
    }
    if (!p.end())
        return Greška::Ostalo(QStringLiteral("Ispis nije dovršen."));
    return {};
}

Greška IzvještajUPDF(Izvještaj &izvještaj, const QString &putanja, const QString &naslov, int od, int doStranice)
{
    QSaveFile datoteka(putanja);
    if (!DatotekaVlasnika::Otvori(datoteka))
        return Greška::Ostalo(datoteka.errorString());
    Greška g;
    {
        QPdfWriter pisač(&datoteka);
        pisač.setPageLayout(RasporedStraniceIzvještaja(izvještaj));
        pisač.setTitle(naslov);
        pisač.setCreator(QStringLiteral("Orvedal 27"));
        pisač.setResolution(600);
        g = IscrtajIzvještaj(izvještaj, pisač, od, doStranice);
    }
    if (g.Postoji()) {
        datoteka.cancelWriting();
        return g;
    }
    if (!datoteka.commit())
        return Greška::Ostalo(datoteka.errorString());
    return {};
}
