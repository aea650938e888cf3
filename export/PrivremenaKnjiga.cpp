#include "export/PrivremenaKnjiga.h"

#include "DatotekaVlasnika.h"
#include "ModalniPrikaz.h"
#include "Pokretac.h"
#include "Poruke.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

namespace PrivremenaKnjiga {

void PrikažiGrešku(const QString &opis)
{
    Poruke::Prikaži(QStringLiteral("Greška: ") + opis);
}

namespace {

// No program opens workbooks here: the user is told and may keep the workbook where they
// choose; the temporary copy goes either way.
void SpremiBezPrograma(const QString &privremena)
{
    const QString pitanje = QStringLiteral("Na ovom računalu nema programa koji otvara radne knjige (.xlsx), pa se podaci ne "
                                           "mogu prikazati.\nŽelite li radnu knjigu spremiti u datoteku?");
    if (Poruke::Prikaži(pitanje, Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Da)
        == Poruke::Odgovor::Da) {
        const QString cilj = ModalniPrikaz::SpremiDatoteku(
            QStringLiteral("Spremi radnu knjigu"), QDir::home().filePath(QStringLiteral("Izvoz.xlsx")),
            QStringLiteral("Radna knjiga (*.xlsx)"));
        if (!cilj.isEmpty()) {
            // Written aside and put in place at once: a failure leaves an older file as it was.
            QFile izvor(privremena);
            QSaveFile datoteka(cilj);
            if (izvor.open(QIODevice::ReadOnly) && DatotekaVlasnika::Otvori(datoteka)
                && datoteka.write(izvor.readAll()) == izvor.size() && datoteka.commit())
                Poruke::Prikaži(QStringLiteral("Podaci su eksportirani u datoteku: ") + QDir::toNativeSeparators(cilj),
                                Poruke::Ikona::Informacija);
            else
                PrikažiGrešku(QStringLiteral("Radna knjiga se ne može spremiti u datoteku ") + QDir::toNativeSeparators(cilj)
                              + QStringLiteral(": ") + (datoteka.error() != QFileDevice::NoError ? datoteka.errorString()
                                                                                                  : izvor.errorString()));
        }
    }
    QFile::remove(privremena);
}

} // namespace

bool ZapišiIOtvori(const std::function<Greška(const QString &datoteka)> &zapiši, const std::function<void()> &zapisano)
{
    QTemporaryFile mjesto(QDir::tempPath() + QStringLiteral("/Izvoz-XXXXXX.xlsx"));
    if (!mjesto.open()) {
        PrikažiGrešku(QStringLiteral("Privremena datoteka se ne može napraviti: ") + mjesto.errorString());
        return false;
    }
    mjesto.close();
    if (const Greška g = zapiši(mjesto.fileName()); g.Postoji()) {
        PrikažiGrešku(g.tekst);
        return false;
    }
    mjesto.setAutoRemove(false);
    if (zapisano)
        zapisano();
    const QString datoteka = mjesto.fileName();
    // The opener of a busy machine may find no program only after the export has returned:
    // the user is told then.
    if (!Pokretač::Otvori(datoteka, [datoteka] { SpremiBezPrograma(datoteka); }))
        SpremiBezPrograma(datoteka);
    return true;
}

} // namespace PrivremenaKnjiga
