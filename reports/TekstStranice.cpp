/*
 * Places single-line texts into boxes on a page, gathering glyphs on PDF devices so that each font
 * is drawn as one run. SlovaFonta caches the glyph and advance of each character, and Napiši takes
 * the glyph path only when the whole text can be measured from that cache and fits its box. Other
 * texts are drawn at once by the painter, so they land on the page before the gathered ones.
 * Završi draws what was gathered and the destructor calls it too, so the painter and the
 * SlovaFonta objects must outlive the TekstStranice.
 */
#include "reports/TekstStranice.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

namespace {

// Characters drawn straight from their glyph: Latin letters, signs and punctuation that no
// shaping changes. Soft hyphens, zero-width and direction marks, controls and the rest go to
// the text engine.
bool BezMotora(char16_t z)
{
    return (z >= 0x20 && z <= 0x7E) || (z >= 0xA0 && z < 0x250 && z != 0xAD) || (z >= 0x2010 && z <= 0x2027)
        || (z >= 0x2030 && z <= 0x205E) || (z >= 0x20A0 && z <= 0x20CF);
}

} // namespace

// The raw font is made from a copy of the font bound to the device, so its advances come in the
// same device units as the metrics.
SlovaFonta::SlovaFonta(const QFont &font, const QPaintDevice &uređaj)
    : m_font(font)
    , m_fm(font, &uređaj)
    , m_sirovi(QRawFont::fromFont(QFont(font, &uređaj)))
{
}

// Use the returned reference before the next call: a new entry in m_ostali can make the hash move
// its entries.
const SlovaFonta::Glif &SlovaFonta::Slovo(char16_t znak) const
{
    Glif &g = znak < m_latinica.size() ? m_latinica[znak] : m_ostali[znak];
    if (g.stanje != Glif::Nepoznat)
        return g;
    // Marked as needing the engine before the attempt, so a failure at any step below is
    // remembered and not tried again.
    g.stanje = Glif::TrebaMotor;
    const QChar z(znak);
    int n = 1;
    // Glyph index 0 is the font's missing-glyph box, so such a character is left to the text
    // engine, which can look in other fonts.
    if (BezMotora(znak) && m_sirovi.isValid() && m_sirovi.glyphIndexesForChars(&z, 1, &g.indeks, &n) && n == 1 && g.indeks != 0) {
        QPointF pomak;
        if (m_sirovi.advancesForGlyphIndexes(&g.indeks, &pomak, 1)) {
            g.pomak = pomak.x();
            g.stanje = Glif::Gotov;
        }
    }
    return g;
}

qreal SlovaFonta::Širina(QStringView tekst) const
{
    qreal x = 0;
    for (QChar z : tekst) {
        const Glif &g = Slovo(z.unicode());
        if (g.stanje != Glif::Gotov)
            return -1;
        x += g.pomak;
    }
    return x;
}

qreal SlovaFonta::Glifovi(QStringView tekst, QList<quint32> &glifovi, QList<QPointF> &položaji, QPointF početak) const
{
    // The whole text is measured before anything is appended, so a refused text leaves both lists
    // untouched. With advances 6 and 5 from x = 100 the glyphs stand at 100 and 106 and the result
    // is 11.
    const qreal širina = Širina(tekst);
    if (širina < 0)
        return širina;
    qreal x = početak.x();
    for (QChar z : tekst) {
        const Glif &g = Slovo(z.unicode());
        glifovi.append(g.indeks);
        položaji.append(QPointF(x, početak.y()));
        x += g.pomak;
    }
    return širina;
}

TekstStranice::TekstStranice(QPainter &p)
    : m_p(p)
    , m_glifovi(p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf)
{
}

TekstStranice::~TekstStranice() { Završi(); }

// Fonts are told apart by the address of their SlovaFonta, not by their properties. The reference
// holds only until the next new font, since push_back may move the entries.
TekstStranice::Nakupljeno &TekstStranice::Za(const SlovaFonta &slova)
{
    for (Nakupljeno &n : m_nakupljeno)
        if (n.slova == &slova)
            return n;
    m_nakupljeno.push_back({&slova, {}, {}});
    return m_nakupljeno.back();
}

void TekstStranice::NapišiMotorom(const SlovaFonta &slova, const QRectF &okvir, Qt::Alignment poravnanje, const QString &tekst)
{
    m_p.setFont(slova.Font());
    const qreal širina = slova.Metrika().horizontalAdvance(tekst);
    // The test for a width of zero or less also keeps the division below from dividing by zero.
    if (širina <= okvir.width() || širina <= 0) {
        m_p.drawText(okvir, int(poravnanje | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine), tekst);
        return;
    }
    // Too wide for its box: drawn whole, narrowed to the box's width.
    m_p.save();
    m_p.translate(okvir.left(), 0);
    // A text 200 wide in a box 100 wide is scaled by 0.5 across and keeps its height. The origin
    // was moved to the box's left edge first, so scaling does not shift the text.
    m_p.scale(okvir.width() / širina, 1);
    m_p.drawText(QRectF(0, okvir.top(), širina, okvir.height()), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine), tekst);
    m_p.restore();
}

void TekstStranice::Napiši(const SlovaFonta &slova, const QRectF &okvir, Qt::Alignment poravnanje, const QString &tekst)
{
    if (tekst.isEmpty())
        return;
    const QString &t = tekst;
    // On a device other than PDF the width is set to -1, which sends the text to the painter
    // below.
    const qreal širina = m_glifovi ? slova.Širina(t) : -1;
    if (širina < 0 || širina > okvir.width()) {
        NapišiMotorom(slova, okvir, poravnanje, t);
        return;
    }
    qreal x = okvir.left();
    if (poravnanje & Qt::AlignRight)
        x = okvir.right() - širina;
    else if (poravnanje & Qt::AlignHCenter)
        x = okvir.left() + (okvir.width() - širina) / 2;
    // The baseline where the text engine puts a line centred in the box.
    const QFontMetricsF &fm = slova.Metrika();
    // For a box at top 100 with height 20, ascent 9 and descent 3, the baseline is 100 + 4 + 9 =
    // 113.
    const qreal y = okvir.top() + (okvir.height() - fm.ascent() - fm.descent()) / 2 + fm.ascent();
    Nakupljeno &n = Za(slova);
    slova.Glifovi(t, n.glifovi, n.položaji, QPointF(x, y));
}

void TekstStranice::Završi()
{
    for (Nakupljeno &n : m_nakupljeno) {
        if (n.glifovi.isEmpty())
            continue;
        QGlyphRun niz;
        niz.setRawFont(n.slova->Sirovi());
        niz.setGlyphIndexes(n.glifovi);
        niz.setPositions(n.položaji);
        // The run takes the pen and transformation the painter has now, not those it had at
        // Napiši.
        m_p.drawGlyphRun(QPointF(0, 0), niz);
        // Emptied lists keep a second call, such as the one from the destructor, from drawing the
        // same text twice.
        n.glifovi.clear();
        n.položaji.clear();
    }
}
