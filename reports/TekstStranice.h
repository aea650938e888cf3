#pragma once
// Single-line texts put into boxes on a page (left, right or centred, vertically centred, never
// cut: one too wide for its box is drawn narrowed to it) from glyphs measured once per
// character, and drawn as one glyph run per font when the page is done: no text layout per box.
// A text with a character that needs the text engine (one the font has not, a mark, a control
// or a right-to-left letter) is drawn by the painter's own text drawing, as is all text where
// the device cannot keep glyph runs as text.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QPaintDevice;
class QRectF;

// One font on one device: its metrics and the glyph and advance of each character met so far.
class SlovaFonta {
public:
    SlovaFonta(const QFont &font, const QPaintDevice &uređaj);
    const QFont &Font() const { return m_font; }
    const QFontMetricsF &Metrika() const { return m_fm; }
    const QRawFont &Sirovi() const { return m_sirovi; }
    // Appends the glyphs of tekst with the baseline starting at početak, and returns the width;
    // a negative width when a character needs the text engine (nothing appended then).
    qreal Glifovi(QStringView tekst, QList<quint32> &glifovi, QList<QPointF> &položaji, QPointF početak) const;
    // The width of tekst from its glyphs; negative as above.
    qreal Širina(QStringView tekst) const;

private:
    struct Glif {
        quint32 indeks = 0;
        qreal pomak = 0;
        enum : quint8 { Nepoznat, Gotov, TrebaMotor } stanje = Nepoznat;
    };
    const Glif &Slovo(char16_t znak) const;

    QFont m_font;
    QFontMetricsF m_fm;
    QRawFont m_sirovi;
    mutable std::array<Glif, 0x250> m_latinica{}; // Latin letters, the Croatian ones among them
    mutable QHash<char16_t, Glif> m_ostali;
};

// The texts of one page, gathered per font and drawn by Završi (or when it goes).
class TekstStranice {
public:
    explicit TekstStranice(QPainter &p);
    ~TekstStranice();
    TekstStranice(const TekstStranice &) = delete;
    TekstStranice &operator=(const TekstStranice &) = delete;

    void Napiši(const SlovaFonta &slova, const QRectF &okvir, Qt::Alignment poravnanje, const QString &tekst);
    void Završi();

private:
    struct Nakupljeno {
        const SlovaFonta *slova;
        QList<quint32> glifovi;
        QList<QPointF> položaji;
    };
    Nakupljeno &Za(const SlovaFonta &slova);
    void NapišiMotorom(const SlovaFonta &slova, const QRectF &okvir, Qt::Alignment poravnanje, const QString &tekst);

    QPainter &m_p;
    bool m_glifovi; // the device keeps glyph runs as text
    std::vector<Nakupljeno> m_nakupljeno;
};
