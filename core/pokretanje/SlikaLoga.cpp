/*
 * Paints the pictures from proportions of the requested size, so they scale without image files.
 * The three public makers fill in an Izgled and pass it to Nacrtaj, which lays down the gradient,
 * then the shelves, then the text. That order matters, as each layer is painted over the one
 * before.
 */
#include "core/pokretanje/SlikaLoga.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace SlikaLoga {

namespace {

void NacrtajPolice(QPainter &p, qreal š, qreal v)
{
    QRadialGradient svjetlo(QPointF(š * 0.25, v * 0.3), v * 0.8);
    svjetlo.setColorAt(0, QColor(255, 255, 255, 60));
    svjetlo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, š, v), svjetlo);
    p.setPen(Qt::NoPen);
    for (int polica = 0; polica < 4; ++polica) {
        // The board's top edge lies at y + 0.09 v, so the four boards sit at 0.27, 0.41, 0.55 and
        // 0.69 of the height.
        const qreal y = v * (0.18 + polica * 0.14);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(š * 0.06, y + v * 0.09, š * 0.38, v * 0.012), 2, 2);
        for (int artikl = 0; artikl < 7; ++artikl) {
            // Heights run from 0.04 to 0.076 of v: item 2 on shelf 1 gives (6 + 1) % 4 = 3, so
            // 0.076. Subtracting the height from the board's top makes each item stand on it.
            const qreal visina = v * (0.04 + 0.012 * ((artikl * 3 + polica) % 4));
            p.setBrush(QColor::fromHsv((190 + artikl * 23 + polica * 41) % 360, 90, 230, 110));
            p.drawRoundedRect(QRectF(š * (0.07 + artikl * 0.052), y + v * 0.09 - visina, š * 0.04, visina), 3, 3);
        }
    }
}

} // namespace

QPixmap Nacrtaj(const QSize &veličina, const Izgled &izgled)
{
    // A new pixmap has undefined content, so the gradient has to cover the whole rectangle first.
    QPixmap slika(veličina);
    QPainter p(&slika);
    QLinearGradient pozadina(0, 0, slika.width(), slika.height());
    pozadina.setColorAt(0, izgled.od);
    pozadina.setColorAt(1, izgled.do_);
    p.fillRect(slika.rect(), pozadina);
    if (izgled.police) {
        p.setRenderHint(QPainter::Antialiasing);
        NacrtajPolice(p, slika.width(), slika.height());
    }
    if (!izgled.tekst.isEmpty()) {
        p.setPen(Qt::white);
        p.setFont(izgled.slova);
        p.drawText(slika.rect().adjusted(izgled.lijeviRub, 0, 0, 0), int(izgled.poravnanje), izgled.tekst);
    }
    return slika;
}

QPixmap ZaLozinku(const QSize &veličina)
{
    Izgled izgled{QColor(0x1f, 0x4e, 0x79), QColor(0x1f, 0x4e, 0x79)};
    izgled.tekst = QStringLiteral("Orvedal 27");
    izgled.slova.setBold(true);
    izgled.slova.setPixelSize(qMax(10, veličina.height() / 3));
    return Nacrtaj(veličina, izgled);
}

QPixmap ZaUvod(const QSize &veličina)
{
    Izgled izgled{QColor(0x12, 0x2b, 0x4a), QColor(0x1d, 0x6f, 0x7a)};
    izgled.police = true;
    // A size counts as empty when either side is zero or negative, not only when both are.
    return Nacrtaj(veličina.isEmpty() ? QSize(910, 607) : veličina, izgled);
}

QPixmap ZaTraku(const QSize &veličina, const QString &tekst)
{
    Izgled izgled{QColor(22, 58, 94), QColor(64, 128, 168)};
    izgled.tekst = tekst;
    izgled.slova = QFont(QStringLiteral("DejaVu Sans"), qMax(10, veličina.height() / 4), QFont::Bold);
    izgled.poravnanje = Qt::AlignVCenter | Qt::AlignLeft;
    izgled.lijeviRub = 20;
    return Nacrtaj(veličina, izgled);
}

} // namespace SlikaLoga
