/*
 * Shows the start window: a picture over the whole area with four text labels on top. The
 * constructor fixes the size first, because the label positions and the fallback picture are
 * computed from it, then loads the texts and picture, and registers and centres the window. The
 * picture file is chosen by the current second, so it can differ from start to start. During
 * startup PostaviTekst changes the progress line.
 */
#include "core/pokretanje/frmSplashUl.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/InformacijeOProgramu.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/SlikaLoga.h"
#include "RegistarProzora.h"
#include "Sat.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

// Size of the window in twips.
constexpr int ŠirinaTwipsa = 13650;
// At 96 dots per inch a pixel is 15 twips, which makes the window 910 by 607 pixels, the same size
// ZaUvod uses when given none.
constexpr int VisinaTwipsa = 9105;

QLabel *Natpis(QWidget *roditelj, const QFont &font, Qt::Alignment poravnanje)
{
    auto *l = new QLabel(roditelj);
    l->setFont(font);
    l->setAlignment(poravnanje);
    l->setAutoFillBackground(false); // the picture shows through
    // The text takes the palette's highlighted-text colour, so it follows the palette in use and
    // is not a fixed white.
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
    // A picture file of any size is stretched to the window, without keeping its proportions.
    UvImage->setScaledContents(true);
    UvImage->setGeometry(rect());

    const int š = width(), v = height(), rub = v / 40;
    lblNapomena = Natpis(this, Font(QStringLiteral("Arial"), 8.25, false), Qt::AlignRight | Qt::AlignVCenter);
    lblProductName = Natpis(this, Font(QStringLiteral("Arial"), 32, true), Qt::AlignRight | Qt::AlignBottom);
    lblVersion = Natpis(this, Font(QStringLiteral("Arial"), 12, true), Qt::AlignRight | Qt::AlignTop);
    lblŠtoSeRadi = Natpis(this, Font(QStringLiteral("Times New Roman"), 8.25, true), Qt::AlignRight | Qt::AlignVCenter);

    const int visinaNaslova = lblProductName->fontMetrics().height();
    // The name ends and the version begins at two thirds of the height: with v = 607 both meet at
    // 404, whatever the font height.
    lblProductName->setGeometry(š / 2, 2 * v / 3 - visinaNaslova, š / 2 - rub, visinaNaslova);
    lblVersion->setGeometry(š / 2, 2 * v / 3, š / 2 - rub, lblVersion->fontMetrics().height() * 3 / 2);
    const int visinaRetka = lblNapomena->fontMetrics().height() * 3 / 2;
    lblŠtoSeRadi->setGeometry(rub, v - rub - visinaRetka, š - 2 * rub, visinaRetka);
    // One row higher than lblŠtoSeRadi, so the two bottom lines do not overlap.
    lblNapomena->setGeometry(rub, v - rub - 2 * visinaRetka, š - 2 * rub, visinaRetka);

    Učitaj();
    RegistarProzora::Dodaj(this);

    OkvirDijaloga::Centriraj(*this);
}

void frmSplashUl::Učitaj()
{
    lblVersion->setText(QStringLiteral("Verzija ") + InformacijeOProgramu::Verzija());
    lblProductName->setText(QStringLiteral("Orvedal 27"));
    lblNapomena->setText(QStringLiteral("Maloprodaja: dokumenti, trgovačka knjiga i knjiženje. Sva prava pridržana."));
    lblŠtoSeRadi->setText(QStringLiteral(" "));

    // Seconds run from 0 to 59, so at most sixty picture names can be asked for.
    m_traženaSlika = ImeSlike(Sat::Sada().time().second());
    QPixmap slika;
    for (const QString &mapa : MapeSlika()) {
        const QString put = QDir(mapa).filePath(m_traženaSlika);
        // A file that exists but cannot be loaded does not end the search; the next folder is
        // still tried. m_putanjaSlike is set only after a successful load, which is why it decides
        // below between the file and the painted picture.
        if (QFileInfo::exists(put) && slika.load(put)) {
            m_putanjaSlike = put;
            break;
        }
    }
    // A missing or unreadable file leaves our own picture, without a message.
    UvImage->setPixmap(m_putanjaSlike.isEmpty() ? SlikaLoga::ZaUvod(size()) : slika);

    lblNapomena->raise();
    lblProductName->raise();
    lblŠtoSeRadi->raise();
    lblVersion->raise();
}

void frmSplashUl::PostaviTekst(const QString &tekst)
{
    lblŠtoSeRadi->setText(tekst);
    // Paints at once, where setText alone would wait for the event loop, which may not run during
    // a long startup step.
    lblŠtoSeRadi->repaint();
}

QStringList frmSplashUl::MapeSlika()
{
    const QString program = QCoreApplication::applicationDirPath();
    // The program's own folder comes first and wins when both hold the picture. The second is a
    // share folder beside it: from /opt/x/bin the path is cleaned to one under /opt/x/share.
    return {program, QDir::cleanPath(program + QStringLiteral("/../share/orvedal"))};
}

QString frmSplashUl::ImeSlike(int sekunda)
{
    qint16 duljina = 2;
    return QStringLiteral("UvSlika_") + DefVarijabli::BrojSaNulama(sekunda, duljina) + QStringLiteral(".jpg");
}
