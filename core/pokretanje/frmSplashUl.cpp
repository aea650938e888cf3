#include "core/pokretanje/frmSplashUl.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "RegistarProzora.h"
#include "Sat.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

namespace {

constexpr int VerzijaGlavna = 27;
constexpr int VerzijaSporedna = 1;
constexpr int VerzijaRevizija = 1;

// Size of the window in twips.
constexpr int ŠirinaTwipsa = 13650;
constexpr int VisinaTwipsa = 9105;

QLabel *Natpis(QWidget *roditelj, const QFont &font, Qt::Alignment poravnanje)
{
    auto *l = new QLabel(roditelj);
    l->setFont(font);
    l->setAlignment(poravnanje);
    l->setAutoFillBackground(false); // the picture shows through
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    l->setPalette(p);
    return l;
}

QFont Font(const QString &obitelj, qreal točaka, bool podebljano)
{
    QFont f(obitelj);
    f.setPointSizeF(točaka);
    f.setBold(podebljano);
    return f;
}

} // namespace

frmSplashUl::frmSplashUl(QWidget *roditelj)
    : QWidget(roditelj, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashUl"));
    setFixedSize(Twips::UPiksele(ŠirinaTwipsa, this), Twips::UPiksele(VisinaTwipsa, this));

    UvImage = new QLabel(this);
    UvImage->setScaledContents(true);
    UvImage->setGeometry(rect());

    const int š = width(), v = height(), rub = v / 40;
    lblNapomena = Natpis(this, Font(QStringLiteral("Arial"), 8.25, false), Qt::AlignRight | Qt::AlignVCenter);
    lblProductName = Natpis(this, Font(QStringLiteral("Arial"), 32, true), Qt::AlignRight | Qt::AlignBottom);
    lblVersion = Natpis(this, Font(QStringLiteral("Arial"), 12, true), Qt::AlignRight | Qt::AlignTop);
    lblŠtoSeRadi = Natpis(this, Font(QStringLiteral("Times New Roman"), 8.25, true), Qt::AlignRight | Qt::AlignVCenter);

    const int visinaNaslova = lblProductName->fontMetrics().height();
    lblProductName->setGeometry(š / 2, 2 * v / 3 - visinaNaslova, š / 2 - rub, visinaNaslova);
    lblVersion->setGeometry(š / 2, 2 * v / 3, š / 2 - rub, lblVersion->fontMetrics().height() * 3 / 2);
    const int visinaRetka = lblNapomena->fontMetrics().height() * 3 / 2;
    lblŠtoSeRadi->setGeometry(rub, v - rub - visinaRetka, š - 2 * rub, visinaRetka);
    lblNapomena->setGeometry(rub, v - rub - 2 * visinaRetka, š - 2 * rub, visinaRetka);

    Učitaj();
    RegistarProzora::Dodaj(this);

    if (const QScreen *ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
}

void frmSplashUl::Učitaj()
{
    lblVersion->setText(QStringLiteral("Verzija %1.%2.%3").arg(VerzijaGlavna).arg(VerzijaSporedna).arg(VerzijaRevizija));
    lblProductName->setText(QStringLiteral("Orvedal 27"));
    lblNapomena->setText(QStringLiteral("Maloprodaja: dokumenti, trgovačka knjiga i knjiženje. Sva prava pridržana."));
    lblŠtoSeRadi->setText(QStringLiteral(" "));

    m_traženaSlika = ImeSlike(Sat::Sada().time().second());
    QPixmap slika;
    for (const QString &mapa : MapeSlika()) {
        const QString put = QDir(mapa).filePath(m_traženaSlika);
        if (QFileInfo::exists(put) && slika.load(put)) {
            m_putanjaSlike = put;
            break;
        }
    }
    // A missing or unreadable file leaves our own picture, without a message.
    UvImage->setPixmap(m_putanjaSlike.isEmpty() ? UgrađenaSlika(size()) : slika);

    lblNapomena->raise();
    lblProductName->raise();
    lblŠtoSeRadi->raise();
    lblVersion->raise();
}

void frmSplashUl::PostaviTekst(const QString &tekst)
{
    lblŠtoSeRadi->setText(tekst);
    lblŠtoSeRadi->repaint();
}

QStringList frmSplashUl::MapeSlika()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + QStringLiteral("/../share/orvedal"))};
}

QString frmSplashUl::ImeSlike(int sekunda)
{
    qint16 duljina = 2;
    return QStringLiteral("UvSlika_") + DefVarijabli::BrojSaNulama(sekunda, duljina) + QStringLiteral(".jpg");
}

QPixmap frmSplashUl::UgrađenaSlika(const QSize &veličina)
{
    QPixmap slika(veličina.isEmpty() ? QSize(910, 607) : veličina);
    const qreal š = slika.width(), v = slika.height();
    QPainter p(&slika);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient pozadina(0, 0, š, v);
    pozadina.setColorAt(0, QColor(0x12, 0x2b, 0x4a));
    pozadina.setColorAt(1, QColor(0x1d, 0x6f, 0x7a));
    p.fillRect(slika.rect(), pozadina);

    // Shelves of a shop in soft light.
    QRadialGradient svjetlo(QPointF(š * 0.25, v * 0.3), v * 0.8);
    svjetlo.setColorAt(0, QColor(255, 255, 255, 60));
    svjetlo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(slika.rect(), svjetlo);
    p.setPen(Qt::NoPen);
    for (int polica = 0; polica < 4; ++polica) {
        const qreal y = v * (0.18 + polica * 0.14);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(š * 0.06, y + v * 0.09, š * 0.38, v * 0.012), 2, 2);
        for (int artikl = 0; artikl < 7; ++artikl) {
            const qreal visina = v * (0.04 + 0.012 * ((artikl * 3 + polica) % 4));
            p.setBrush(QColor::fromHsv((190 + artikl * 23 + polica * 41) % 360, 90, 230, 110));
            p.drawRoundedRect(QRectF(š * (0.07 + artikl * 0.052), y + v * 0.09 - visina, š * 0.04, visina), 3, 3);
        }
    }
    return slika;
}
