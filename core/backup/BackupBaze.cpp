#include "core/backup/BackupBaze.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/backup/KopijaBaze.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "ParametriVeze.h"
#include "KljuceviPostavki.h"
#include "Poruke.h"
#include "Sat.h"

#include <QDir>
#include <QFileInfo>

namespace OpćeProcedure {

namespace {

void PorukaGreške(const QString &tekst)
{
    Poruke::PrikažiGrešku(tekst, Poruke::Ikona::Upozorenje, QStringLiteral("Greška"));
}

QString SaKosomCrtom(const QString &mapa)
{
    return mapa.endsWith(u'/') ? mapa : mapa + u'/';
}

// The day of the backup goes on the firm row with the lowest number, the row the reminder reads.
bool ZapišiDatumBackupa(const QString &connString, QString &greška)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    long redova = 0;
    if (!baza.IzvršiSQLBrojZapisa(connString,
                                  QStringLiteral("UPDATE CONFIG SET datumbackupa = ? "
                                                 "WHERE BROJPODUZECA = (SELECT MIN(BROJPODUZECA) FROM CONFIG)"),
                                  redova, {Sat::Danas()})) {
        greška = baza.OpisGreške();
        return false;
    }
    if (redova != 1) {
        greška = QStringLiteral("Ne postoji nijedna firma u kojoj bi se zapisao datum backup-a.");
        return false;
    }
    return true;
}

} // namespace

void BackupBaze(QWidget *prozor)
{
    BackupBaze(prozor, DefVarijabli::ConString, DefVarijabli::ImeBaze);
}

void BackupBaze(QWidget *prozor, const QString &connString, const QString &imeBaze)
{
    // The name becomes a file name: it must not lead out of the chosen folder.
    if (!IspravnoImeBaze(imeBaze)) {
        PorukaGreške(QStringLiteral("Neispravno ime baze podataka: ") + imeBaze);
        return;
    }
    const QString početna = SaKosomCrtom(KljučeviPostavki::MapaBackupa().Pročitaj());
    const QString izbor = ModalniPrikaz::SpremiDatoteku(
        QStringLiteral("Izaberite uređaj i direktoriju gdje će se napraviti BACKUP baze podataka"),
        početna + imeBaze + QStringLiteral(".dat"), QStringLiteral("Backup datoteka (*.dat)"), prozor);
    if (izbor.isEmpty())
        return;
    if (Poruke::Prikaži(QStringLiteral("Želite li izvršiti BACKUP baze podataka na ") + izbor, Poruke::Ikona::Pitanje,
                        Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Da)
        != Poruke::Odgovor::Da)
        return;
    // Only the folder of the choice counts: the file always bears the database's name.
    const QString mapa = SaKosomCrtom(QFileInfo(izbor).absolutePath());
    const QString datoteka = mapa + imeBaze + QStringLiteral(".dat");
    const bool zadržiStare =
        Poruke::Prikaži(QStringLiteral("Želite li izbrisati stare kopije u backup-u (backup može sadržavati više kopija)?"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Ne)
        != Poruke::Odgovor::Da;

    Greška kopija;
    {
        KursorČekanja čekanje; // the normal pointer again before any message
        kopija = KopijaBaze::Napravi(connString, datoteka, zadržiStare);
    }
    if (kopija.Postoji()) {
        Poruke::PrikažiGrešku(kopija);
        Poruke::Prikaži(QStringLiteral("Nije uspješno izvršen BACKUP baze podataka. Ponovite,a u slučaju daljnjih grešaka "
                                       "kontaktirajte 'Dorvel' Sarvo !"),
                        Poruke::Ikona::Greška);
        return;
    }
    // The copy exists whatever happens to the date: a date that could not be written is said,
    // and the success still follows; the folder is remembered only with the date.
    QString greška;
    if (ZapišiDatumBackupa(connString, greška))
        KljučeviPostavki::MapaBackupa().Spremi(mapa);
    else
        PorukaGreške(greška);
    Poruke::Prikaži(QStringLiteral("Uspješno izvršen BACKUP baze podataka na ") + datoteka + QStringLiteral(" i brisanje LOG-a."),
                    Poruke::Ikona::Informacija);
}

} // namespace OpćeProcedure
