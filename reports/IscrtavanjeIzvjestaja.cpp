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

#include <vector>

namespace {

using O = OblikVrijednosti;

// Text is drawn unshaped: no ligatures, so a PDF's text reads back letter for letter.
QFont Font(int točaka, QFont::Weight debljina)
{
    QFont f(QStringLiteral("DejaVu Sans"), točaka, debljina);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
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

// One line of the report's body; every line is one text line high.
struct Linija {
    enum class Vrsta { Razmak, Par, Stupci, Red, Iznos, Zbroj, NaslovBloka, RedRekapitulacije, Tekst } vrsta;
    int red = -1;       // row of the data (Red)
    QString a, b;       // label and value (Par, Iznos), text (NaslovBloka, Tekst)
    QStringList stupci; // the recapitulation's four columns
};

struct Stupac {
    const StupacIspisa *opis;
    int polje;
    int drugo;
    qreal x, širina;
    Qt::Alignment poravnanje;
};

class Slagač {
public:
    Slagač(Izvještaj &izvještaj, QPaintDevice &uređaj);
    int BrojStranica() const { return int(m_stranice.size()); }
    void Crtaj(QPainter &p, int stranica) const;

private:
    QString Vrijednost(const QVariant &v, O oblik) const;
    QString Ćelija(int red, const Stupac &s) const;
    void PostaviStupce();
    void SložiTijelo();
    void PrelomiTekst(const QString &tekst);
    void Prelomi();
    void CrtajStupce(QPainter &p, TekstStranice &tekst, qreal y) const;

    Izvještaj &m_izv;
    const DefinicijaPredloška &m_def;
    QLocale m_lokal;
    SlovaFonta m_obična, m_podebljana, m_naslovna;
    const QFontMetricsF &m_fm; // of the plain font
    qreal m_širina, m_visina, m_linija;
    int m_decKoličina = 2, m_decCijena = 2;
    std::vector<const QVariantList *> m_redovi; // the report's rows, read in place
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
    qreal m_razmak = 0; // between neighbouring columns
};

Slagač::Slagač(Izvještaj &izvještaj, QPaintDevice &uređaj)
    : m_izv(izvještaj)
    , m_def(izvještaj.Definicija())
    , m_obična(Font(8, QFont::Normal), uređaj)
    , m_podebljana(Font(8, QFont::Bold), uređaj)
    , m_naslovna(Font(12, QFont::Bold), uređaj)
    , m_fm(m_obična.Metrika())
    , m_širina(uređaj.width())
    , m_visina(uređaj.height())
    , m_linija(m_fm.height() * 1.25)
{
    bool u = false;
    const int k = izvještaj.Formula(QStringLiteral("BrojDecKoličina")).toInt(&u);
    if (u)
        m_decKoličina = std::clamp(k, 0, 4);
    const int c = izvještaj.Formula(QStringLiteral("BrojDecCijena")).toInt(&u);
    if (u)
        m_decCijena = std::clamp(c, 0, 4);

    if (m_def.adresaFirme) {
        izvještaj.FormatirajSekciju6();
        m_nadNaslovom << izvještaj.Tekst(QStringLiteral("AdresaFirme"));
    }
    if (izvještaj.ImaTekst(QStringLiteral("Filter")))
        m_podNaslovom << izvještaj.Tekst(QStringLiteral("Filter"));

    const Recordset &rs = izvještaj.Podaci();
    m_redovi.reserve(size_t(std::max(0, rs.RecordCount())));
    for (qsizetype r = 0; r < rs.BrojDržanihRedova(); ++r)
        if (const QVariantList *red = rs.VrijednostiReda(r))
            m_redovi.push_back(red);

    m_naslov = m_def.vrsta == VrstaPredloska::Tekst ? izvještaj.Tekst(QStringLiteral("Naslov")) : m_def.naslov;
    if (m_def.vrsta == VrstaPredloska::Dokument && !m_redovi.empty()) {
        const QVariantList &prvi = *m_redovi.front();
        // Number, shop and year as the document's caption gives them: shop-number/year.
        const int prod = std::max(rs.IndeksPolja(QStringLiteral("Sklad")), rs.IndeksPolja(QStringLiteral("Prod")));
        m_naslov += QStringLiteral(" br. ") + prvi.value(prod).toString() + u'-'
                    + prvi.value(rs.IndeksPolja(QStringLiteral("Broj"))).toString() + u'/'
                    + prvi.value(rs.IndeksPolja(QStringLiteral("God"))).toString();
    }

    PostaviStupce();
    SložiTijelo();
    // Firm and page number, the lines under them, the title, then the column headers.
    m_tijelo = m_linija * (1.3 + m_nadNaslovom.size() + m_podNaslovom.size()) + m_naslovna.Metrika().height() * 1.6;
    m_poStranici = size_t(std::max(3.0, std::floor((m_visina - m_tijelo) / m_linija)));
    m_razmak = m_fm.averageCharWidth() * 1.5;
    Prelomi();
}

void Slagač::Prelomi()
{
    using V = Linija::Vrsta;
    const size_t n = m_linije.size();
    size_t i = 0;
    do {
        const bool nastavak = i > 0 && i < n && (m_linije[i].vrsta == V::Red || m_linije[i].vrsta == V::Zbroj);
        size_t kraj = std::min(n, i + m_poStranici - (nastavak ? 1 : 0));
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

void Slagač::PostaviStupce()
{
    const Recordset &rs = m_izv.Podaci();
    qreal ukupno = 0;
    for (const StupacIspisa &s : m_def.stupci)
        if (s.objekt.isEmpty() || !m_izv.Skriven(s.objekt))
            ukupno += s.širina;
    qreal x = 0;
    for (const StupacIspisa &s : m_def.stupci) {
        if (!s.objekt.isEmpty() && m_izv.Skriven(s.objekt))
            continue;
        const qreal š = m_širina * s.širina / ukupno;
        const bool broj = s.oblik != O::Tekst && s.oblik != O::Datum && s.oblik != O::DaNe;
        const Qt::Alignment p = broj ? Qt::AlignRight : (s.oblik == O::DaNe ? Qt::AlignHCenter : Qt::AlignLeft);
        m_stupci.push_back({&s, rs.IndeksPolja(s.polje), s.drugoPolje.isEmpty() ? -1 : rs.IndeksPolja(s.drugoPolje), x, š, p});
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
            if (vidljiv(o.objekt))
                m_linije.push_back({V::Par, -1, o.oznaka, Vrijednost(prvi.value(rs.IndeksPolja(o.polje)), o.oblik)});
        m_linije.push_back({V::Razmak});
    }
    if (!m_stupci.empty())
        m_linije.push_back({V::Stupci});
    for (int i = 0; i < int(m_redovi.size()); ++i)
        m_linije.push_back({V::Red, i});
    if (m_def.vrsta != VrstaPredloska::Dokument) {
        if (std::any_of(m_def.stupci.begin(), m_def.stupci.end(), [](const StupacIspisa &s) { return s.zbroj; }))
            m_linije.push_back({V::Zbroj});
        return;
    }
    m_linije.push_back({V::Razmak});
    // The header's amounts, once, from the first row: every row repeats them.
    for (const OznakaPolja &o : m_def.iznosi) {
        if (prvi.isEmpty() || !vidljiv(o.objekt))
            continue;
        const QString oznaka = !o.objekt.isEmpty() && m_izv.ImaTekst(o.objekt) ? m_izv.Tekst(o.objekt) : o.oznaka;
        m_linije.push_back({V::Iznos, -1, oznaka, Vrijednost(prvi.value(rs.IndeksPolja(o.polje)), o.oblik)});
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
    for (const QString &odlomak : t.split(u'\n')) {
        QString linija;
        for (const QString &riječ : odlomak.split(u' ')) {
            const QString proba = linija.isEmpty() ? riječ : linija + u' ' + riječ;
            if (!linija.isEmpty() && m_fm.horizontalAdvance(proba) > m_širina) {
                m_linije.push_back({Linija::Vrsta::Tekst, -1, linija});
                linija = riječ;
            } else {
                linija = proba;
            }
        }
        m_linije.push_back({Linija::Vrsta::Tekst, -1, linija});
    }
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

QString Slagač::Ćelija(int red, const Stupac &s) const
{
    const QVariantList &r = *m_redovi[size_t(red)];
    if (s.drugo >= 0) // a line value: quantity times price, in whole cents
        return (Novac::Iz(r.value(s.polje)) * Novac::Iz(r.value(s.drugo))).Zaokruži(2).ULokalniTekst(2, m_lokal);
    return Vrijednost(r.value(s.polje), s.opis->oblik);
}

void Slagač::Crtaj(QPainter &p, int stranica) const
{
    using V = Linija::Vrsta;
    const qreal razmak = m_razmak;
    const Stranica &str = m_stranice[size_t(stranica)];
    TekstStranice tekst(p); // drawn when the page is done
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
    for (size_t i = str.prva; i < str.zadnja; ++i, y += m_linija) {
        const Linija &l = m_linije[i];
        switch (l.vrsta) {
        case V::Razmak:
            break;
        case V::Stupci:
            CrtajStupce(p, tekst, y);
            break;
        case V::Par:
            tekst.Napiši(m_obična, QRectF(0, y, m_širina * 0.2, m_linija), Qt::AlignLeft, l.a);
            tekst.Napiši(m_obična, QRectF(m_širina * 0.2, y, m_širina * 0.8, m_linija), Qt::AlignLeft, l.b);
            break;
        case V::Red:
            for (const Stupac &s : m_stupci)
                tekst.Napiši(m_obična, QRectF(s.x + razmak / 2, y, s.širina - razmak, m_linija), s.poravnanje, Ćelija(l.red, s));
            break;
        case V::Zbroj: {
            p.drawLine(QPointF(0, y), QPointF(m_širina, y));
            tekst.Napiši(m_podebljana, QRectF(0, y, m_širina * 0.2, m_linija), Qt::AlignLeft, QStringLiteral("Ukupno:"));
            for (const Stupac &s : m_stupci) {
                if (!s.opis->zbroj)
                    continue;
                Novac zbroj;
                for (const QVariantList *r : m_redovi)
                    zbroj += Novac::Iz(r->value(s.polje));
                tekst.Napiši(m_podebljana, QRectF(s.x + razmak / 2, y, s.širina - razmak, m_linija), s.poravnanje, zbroj.ULokalniTekst(2, m_lokal));
            }
            break;
        }
        case V::Iznos:
            tekst.Napiši(m_podebljana, QRectF(0, y, xIznosa - razmak, m_linija), Qt::AlignRight, l.a);
            tekst.Napiši(m_podebljana, QRectF(xIznosa + razmak / 2, y, širinaIznosa - razmak, m_linija), Qt::AlignRight, l.b);
            break;
        case V::NaslovBloka:
            tekst.Napiši(m_podebljana, QRectF(0, y, m_širina, m_linija), Qt::AlignLeft, l.a);
            break;
        case V::RedRekapitulacije:
            for (int k = 0; k < l.stupci.size(); ++k)
                tekst.Napiši(m_obična, QRectF(m_širina * 0.15 * k, y, m_širina * 0.15 - razmak, m_linija), k == 0 ? Qt::AlignLeft : Qt::AlignRight,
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
