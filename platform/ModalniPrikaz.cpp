/*
 * Shows modal dialogs or, where a handler is installed, lets the handler answer in their place.
 * The file and folder functions pack their arguments into a DatotečniUpit and pass it to one
 * dispatcher, which calls the handler or builds the real dialog. The handlers are shared by the
 * whole process and stay in force until replaced.
 */
#include "ModalniPrikaz.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace ModalniPrikaz {

namespace {

// An empty std::function means the real dialog is shown.
ObrađivačDijaloga g_dijalog;
ObrađivačDatoteke g_datoteka;
ObrađivačPisača g_pisač;

// Qt's own file dialog builds its widgets only when shown and then forgets the Cancel text
// set before; it is set again once they exist.
class DatotečniDijalog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent *e) override
    {
        // Set before the base class handles the event, so the dialog appears with the right text
        // already in place.
        setLabelText(QFileDialog::Reject, QStringLiteral("Odustani"));
        QFileDialog::showEvent(e);
    }
};

QString PrikažiDatotečni(const DatotečniUpit &u)
{
    DatotečniDijalog d(u.vlasnik, u.naslov, u.mapa, u.filter);
    // Our own texts: the installed Qt translations may be missing or in another language.
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Traži u:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Naziv datoteke:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Vrsta datoteke:"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Odustani"));
    switch (u.vrsta) {
    case DatotečniUpit::Vrsta::Otvori:
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setLabelText(QFileDialog::Accept, QStringLiteral("Otvori"));
        break;
    case DatotečniUpit::Vrsta::Spremi:
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setLabelText(QFileDialog::Accept, QStringLiteral("Spremi"));
        // Without this option the user would be asked about replacing the file twice, by the
        // dialog and then by the caller.
        if (u.pozivateljPitaZaPrepis)
            d.setOption(QFileDialog::DontConfirmOverwrite);
        break;
    case DatotečniUpit::Vrsta::Mapa:
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        d.setLabelText(QFileDialog::Accept, QStringLiteral("Odaberi"));
        break;
    }
    if (!u.imeDatoteke.isEmpty())
        d.selectFile(u.imeDatoteke);
    if (d.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string should the list be empty, the same answer as a cancelled
    // dialog.
    return d.selectedFiles().value(0);
}

QString Datoteka(const DatotečniUpit &u)
{
    return g_datoteka ? g_datoteka(u) : PrikažiDatotečni(u);
}

} // namespace

int Izvrši(QDialog &dijalog)
{
    return g_dijalog ? g_dijalog(dijalog) : dijalog.exec();
}

QString OtvoriDatoteku(const QString &naslov, const QString &mapa, const QString &filter, QWidget *vlasnik)
{
    DatotečniUpit u;
    u.vrsta = DatotečniUpit::Vrsta::Otvori;
    u.naslov = naslov;
    u.mapa = mapa;
    u.filter = filter;
    u.vlasnik = vlasnik;
    return Datoteka(u);
}

QString SpremiDatoteku(const QString &naslov, const QString &mapaIliIme, const QString &filter, QWidget *vlasnik,
                       bool pozivateljPitaZaPrepis)
{
    DatotečniUpit u;
    u.vrsta = DatotečniUpit::Vrsta::Spremi;
    u.pozivateljPitaZaPrepis = pozivateljPitaZaPrepis;
    u.naslov = naslov;
    u.filter = filter;
    u.vlasnik = vlasnik;
    // Callers pass either a folder or a proposed path; the dialog wants them apart.
    const QFileInfo fi(mapaIliIme);
    // A trailing slash marks a folder even if it does not exist yet; without one, only an existing
    // directory counts as a folder.
    if (mapaIliIme.isEmpty() || mapaIliIme.endsWith(u'/') || fi.isDir()) {
        u.mapa = mapaIliIme;
    } else {
        // "/tmp/a.csv" splits into folder "/tmp" and name "a.csv". For a bare "a.csv" path() would
        // give ".", so the folder is left empty and QFileDialog picks where to start.
        u.mapa = mapaIliIme.contains(u'/') ? fi.path() : QString();
        u.imeDatoteke = fi.fileName();
    }
    return Datoteka(u);
}

QString OdaberiMapu(const QString &naslov, const QString &mapa, QWidget *vlasnik)
{
    DatotečniUpit u;
    u.vrsta = DatotečniUpit::Vrsta::Mapa;
    u.naslov = naslov;
    u.mapa = mapa;
    u.vlasnik = vlasnik;
    return Datoteka(u);
}

bool PostaviPisač(QPrinter &pisač, QWidget *vlasnik)
{
    // The handler gets only the printer; the owner window matters to the real dialog alone.
    if (g_pisač)
        return g_pisač(pisač);
    // The dialog works on the caller's printer, so an accepted choice is found in pisač itself and
    // only the confirmation is returned.
    QPrintDialog d(&pisač, vlasnik);
    d.setWindowTitle(QStringLiteral("Postavke pisača"));
    return d.exec() == QDialog::Accepted;
}

// Passing an empty function to any of these three setters brings the real dialog back.
void PostaviObrađivač(ObrađivačDijaloga obrađivač) { g_dijalog = std::move(obrađivač); }
void PostaviObrađivačDatoteke(ObrađivačDatoteke obrađivač) { g_datoteka = std::move(obrađivač); }
void PostaviObrađivačPisača(ObrađivačPisača obrađivač) { g_pisač = std::move(obrađivač); }

} // namespace ModalniPrikaz
