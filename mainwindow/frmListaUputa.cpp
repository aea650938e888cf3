/*
 * Fills a list with the AVI entries of one folder whose names start with given prefixes and plays
 * the current one full screen. Prikaži sets the prefixes and the folder, NapuniListu turns them
 * into rows that carry the real file name, and PrikažiFilm joins that name to the folder and
 * passes the path to a player. The player is either the replaceable function held for the whole
 * process or the local one, which blocks in its own event loop until the film is over. Both report
 * failure as a text, so an empty text means success.
 */
#include "frmListaUputa.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Pokretac.h"
#include "Poruke.h"
#include "Twips.h"

#include <QAudioOutput>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Shared by all instances of the dialog. While it is empty, PrikažiFilm falls back to
// Reproduciraj.
frmListaUputa::Reproduktor g_reproduktor;

// The program's player: full screen, back when the film ends, is stopped by Esc or fails.
QString Reproduciraj(const QString &datoteka)
{
    // The FFmpeg back-end plays AVI files by itself; the GStreamer one needs plugin packages a
    // machine may lack (and then fails inside Qt). Chosen before the first player exists, unless
    // the user chose one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QMediaPlayer player;
    QAudioOutput zvuk;
    player.setAudioOutput(&zvuk);
    QVideoWidget slika;
    slika.setWindowTitle(QFileInfo(datoteka).completeBaseName());
    player.setVideoOutput(&slika);
    QEventLoop petlja;
    QString greška;
    // The loop is the context object of both connections, so they are cut when it is destroyed.
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &petlja, [&](QMediaPlayer::Error, const QString &opis) {
        // An error without a description still needs some text, because the caller reads an empty
        // string as success.
        greška = opis.isEmpty() ? QStringLiteral("Film se ne može reproducirati.") : opis;
        petlja.quit();
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &petlja, [&](QMediaPlayer::MediaStatus stanje) {
        if (stanje == QMediaPlayer::EndOfMedia)
            petlja.quit();
        else if (stanje == QMediaPlayer::InvalidMedia) {
            // The error handler may have recorded a more exact text already; it is kept.
            if (greška.isEmpty())
                greška = player.errorString().isEmpty() ? QStringLiteral("Neispravna ili nepoznata vrsta datoteke.")
                                                        : player.errorString();
            petlja.quit();
        }
    });
    // Esc (or closing the film's window) ends the film early.
    struct Prekid : QObject {
        QEventLoop *petlja;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if ((e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) || e->type() == QEvent::Close)
                petlja->quit();
            // The event is only observed: returning false lets it reach the window, so a close
            // still closes it.
            return false;
        }
    } prekid;
    prekid.petlja = &petlja;
    slika.installEventFilter(&prekid);
    // Checked before the window is shown, so a missing file returns without a flash of full
    // screen. isFile is false for a folder too, and NapuniListu also lists folders.
    if (!QFileInfo(datoteka).isFile())
        return QStringLiteral("Datoteka ") + datoteka + QStringLiteral(" ne postoji.");
    player.setSource(QUrl::fromLocalFile(datoteka));
    slika.showFullScreen();
    player.play();
    // An error can be raised already inside setSource or play. A quit sent before exec has no
    // effect, so entering the loop then would leave the user waiting until Esc.
    if (greška.isEmpty() && player.error() == QMediaPlayer::NoError)
        petlja.exec();
    player.stop();
    if (greška.isEmpty() && player.error() != QMediaPlayer::NoError)
        greška = player.errorString();
    return greška;
}

} // namespace

void frmListaUputa::PostaviReproduktor(Reproduktor reproduktor) { g_reproduktor = std::move(reproduktor); }

frmListaUputa::frmListaUputa(QWidget *vlasnik)
    : QDialog(vlasnik)
{
    setWindowTitle(QStringLiteral("Lista uputa"));
    auto *izbornik = new QMenuBar(this);
    mnuPrikaži = izbornik->addAction(QStringLiteral("&Prikaži"));
    mnuIzlaz = izbornik->addAction(QStringLiteral("I&zlaz(Esc)"));
    mnuLokacija = izbornik->addAction(QStringLiteral("&Lokacija datoteka"));
    auto *traka = new QToolBar(this);
    traka->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbPrikaži = traka->addAction(QStringLiteral("Prikaži"));
    tbPrikaži->setToolTip(QStringLiteral("Prikaz filma"));
    tbIzlaz = traka->addAction(QStringLiteral("Izlaz"));
    tbIzlaz->setToolTip(QStringLiteral("Izlaz - prestanak rada sa šifarnikom"));
    tbZvuk = traka->addAction(QStringLiteral("Zvuk"));
    tbZvuk->setToolTip(QStringLiteral("Postavljanje jačine zvuka"));
    lvUpute = new QTreeWidget(this);
    lvUpute->setRootIsDecorated(false);
    lvUpute->setHeaderLabels({QStringLiteral("Naziv upute - filma")});
    lvUpute->header()->setStretchLastSection(false);
    // 9000 twips are 6.25 inches, which is 600 pixels at 96 dots per inch.
    lvUpute->setColumnWidth(0, Twips::UPiksele(9000, this));

    auto *raspored = new QVBoxLayout(this);
    raspored->setMenuBar(izbornik);
    raspored->addWidget(traka);
    raspored->addWidget(lvUpute, 1);

    for (QAction *a : {mnuPrikaži, tbPrikaži})
        connect(a, &QAction::triggered, this, [this] { PrikažiFilm(); });
    for (QAction *a : {mnuIzlaz, tbIzlaz})
        connect(a, &QAction::triggered, this, [this] { SpremiPoložajIZatvori(); });
    connect(mnuLokacija, &QAction::triggered, this, [this] { IzaberiLokaciju(); });
    connect(tbZvuk, &QAction::triggered, this, [this] { PokreniJačinuZvuka(); });
    connect(lvUpute, &QTreeWidget::itemDoubleClicked, this, [this] { PrikažiFilm(); });
    DefVarijabli::PostaviIzgledForme(this);
}

void frmListaUputa::Prikaži(const QString &imenaPočinjuSa, QWidget *ownForm)
{
    m_prefiksi.clear();
    // Cuts the text into pairs: "1823" gives "18" and "23". An odd length leaves a last prefix of
    // one character, and an empty text leaves no prefixes and so an empty list.
    for (int i = 0; i < imenaPočinjuSa.size(); i += 2)
        m_prefiksi.append(imenaPočinjuSa.mid(i, 2));
    // The flags are passed on because setParent without them resets them, and the dialog would
    // become a plain child widget inside its new owner.
    if (ownForm && ownForm != parentWidget())
        setParent(ownForm, windowFlags());
    m_mapa = KljučeviPostavki::LokacijaAVI().Pročitaj();
    // A cancelled choice leaves the folder empty, and the dialog then opens with an empty list.
    // After a successful choice the list is filled a second time below, which is harmless as
    // NapuniListu clears it first.
    if (m_mapa.isEmpty())
        IzaberiLokaciju();
    NapuniListu();
    {
        KursorČekanja čekanje(this);
        OkvirDijaloga::UčitajPoložaj(*this, 9645, 5800);
    }
    ModalniPrikaz::Izvrši(*this);
}

void frmListaUputa::NapuniListu()
{
    lvUpute->clear();
    // An empty path must stop here, because QDir would take it as the current working directory.
    if (m_mapa.isEmpty())
        return;
    const QDir mapa(m_mapa);
    // Rows follow the order of the prefixes, unsorted within each one. A prefix given twice, as in
    // "1818", lists its entries twice.
    for (const QString &prefiks : std::as_const(m_prefiksi)) {
        // Names are matched without regard to case, as the videos were always named.
        const QStringList imena = mapa.entryList({prefiks + QStringLiteral("*.avi")},
                                                 QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
        // The filter guarantees a four-character ending, so cutting it off is within range:
        // "18Uvod.AVI" is shown as "18Uvod".
        for (const QString &ime : imena) {
            // The name as the folder holds it, so that "18Uvod.AVI" plays on a case-sensitive disk.
            auto *stavka = new QTreeWidgetItem(QStringList{ime.left(ime.size() - 4)});
            stavka->setData(0, Qt::UserRole, ime);
            lvUpute->addTopLevelItem(stavka);
        }
    }
    // With a current row set, Enter plays the first film without a prior click.
    if (lvUpute->topLevelItemCount() > 0)
        lvUpute->setCurrentItem(lvUpute->topLevelItem(0));
}

void frmListaUputa::PrikažiFilm()
{
    const QTreeWidgetItem *stavka = lvUpute->currentItem();
    if (!stavka)
        return;
    // The path is built from the stored name, not from the shown text, which lacks the ending.
    const QString datoteka = QDir(m_mapa).filePath(stavka->data(0, Qt::UserRole).toString());
    const QString greška = g_reproduktor ? g_reproduktor(datoteka) : Reproduciraj(datoteka);
    if (!greška.isEmpty())
        PrikažiGreškuMCI(greška);
}

void frmListaUputa::IzaberiLokaciju()
{
    const QString datoteka = ModalniPrikaz::OtvoriDatoteku(QStringLiteral("Izaberite drajv i direktoriju gdje se nalaze upute ..."),
                                                           m_mapa, QString(), this);
    if (datoteka.isEmpty())
        return;
    // Only the folder of the picked file is kept, so any file in it will do. It is stored at once,
    // independently of how the list is closed later.
    m_mapa = QFileInfo(datoteka).absolutePath();
    KljučeviPostavki::LokacijaAVI().Spremi(m_mapa);
    NapuniListu();
}

void frmListaUputa::PokreniJačinuZvuka()
{
    Pokretač::PokreniNaredbu(KljučeviPostavki::ProgramJačineZvuka().Pročitaj().value_or(QString())); // failure ignored
}

void frmListaUputa::PrikažiGreškuMCI(const QString &opisGreške)
{
    Poruke::Prikaži(QStringLiteral("Greška  : ") + opisGreške + QLatin1Char('\n')
                        + QStringLiteral("Možda niste instalirali odgovarajući player za avi datoteke. Kontaktirajte autora programa!"),
                    Poruke::Ikona::Informacija);
}

void frmListaUputa::SpremiPoložajIZatvori()
{
    OkvirDijaloga::SpremiPoložaj(*this);
    done(QDialog::Accepted);
}

bool frmListaUputa::TipkaIzmjena()
{
    PrikažiFilm();
    return true;
}

bool frmListaUputa::TipkaOdustani()
{
    SpremiPoložajIZatvori();
    return true;
}
