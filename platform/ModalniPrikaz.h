#pragma once
// Every modal display goes through here: dialogs shown with exec(), the file and folder
// dialogs and the printer set-up. A test installs handlers that fill the dialog through
// its public members and press its buttons, or answer the file dialog.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace ModalniPrikaz {

// Shows the dialog modally and returns its result (QDialog::Accepted / Rejected or done()'s code).
int Izvrši(QDialog &dijalog);

struct DatotečniUpit {
    enum class Vrsta { Otvori, Spremi, Mapa } vrsta = Vrsta::Otvori;
    QString naslov;
    QString mapa;          // folder to start in
    QString imeDatoteke;   // proposed file name
    QString filter;        // "Opis (*.ext)" entries separated by ";;"
    QWidget *vlasnik = nullptr;
    bool pozivateljPitaZaPrepis = false; // save form: the caller asks before replacing a file
};

// Path chosen, or "" when cancelled.
QString OtvoriDatoteku(const QString &naslov, const QString &mapa, const QString &filter, QWidget *vlasnik = nullptr);
QString SpremiDatoteku(const QString &naslov, const QString &mapaIliIme, const QString &filter, QWidget *vlasnik = nullptr,
                       bool pozivateljPitaZaPrepis = false);
QString OdaberiMapu(const QString &naslov, const QString &mapa, QWidget *vlasnik = nullptr);
// Printer set-up: true when confirmed.
bool PostaviPisač(QPrinter &pisač, QWidget *vlasnik = nullptr);

using ObrađivačDijaloga = std::function<int(QDialog &)>;
using ObrađivačDatoteke = std::function<QString(const DatotečniUpit &)>;
using ObrađivačPisača = std::function<bool(QPrinter &)>;
void PostaviObrađivač(ObrađivačDijaloga obrađivač);
void PostaviObrađivačDatoteke(ObrađivačDatoteke obrađivač);
void PostaviObrađivačPisača(ObrađivačPisača obrađivač);

} // namespace ModalniPrikaz
