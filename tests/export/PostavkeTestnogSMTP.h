#pragma once
// The e-mail tests' common set-up: a keyring of the test's own (or none) and the SMTP
// settings of a sink on this machine.
#include "KljuceviPostavkiEPoste.h"
#include "PostavkeKorisnika.h"
#include "SkriptiraniDijalozi.h"
#include "TajneKorisnika.h"
#include "reports/frmPrikazTekstaRTF.h"

#include <QStringList>

#include <QHash>
#include <memory>

namespace TestSMTP {

// The error windows of the sending, in order: their titles and texts.
struct ProzoriGreške {
    SkriptiraniDijalozi dijalozi;
    QStringList naslovi, tekstovi;
    void Očekuj()
    {
        dijalozi.Dodaj([this](QDialog &d) {
            auto &prozor = dynamic_cast<frmPrikazTekstaRTF &>(d);
            naslovi << prozor.windowTitle();
            tekstovi << prozor.CijeliTekst();
            return 0;
        });
    }
};

inline const QString Lozinka = QStringLiteral("Tajna-Lozinka-77");

// An empty keyring in memory (imaKeyring false: the desktop has none).
inline void NoviKeyring(bool imaKeyring = true)
{
    auto sadržaj = std::make_shared<QHash<QString, QString>>();
    TajneKorisnika::PostaviKeyring({
        [=](const QString &ime) -> std::optional<QString> {
            if (!imaKeyring)
                return std::nullopt;
            return sadržaj->value(ime);
        },
        [=](const QString &ime, const QString &v) {
            if (imaKeyring)
                sadržaj->insert(ime, v);
            return imaKeyring;
        },
    });
}

// Every value of the section the e-mail settings live in removed (each case starts afresh).
inline void ObrišiPostavke()
{
    const QString d = QStringLiteral("Dorvel"), s = QStringLiteral("Settings");
    for (const QString &ime : PostavkeKorisnika::Imena(d, s))
        PostavkeKorisnika::Obriši(d, s, ime);
}

inline void PostaviSMTP(quint16 port, int vrijemeČekanja = 5)
{
    using namespace KljučeviPostavki;
    SMTPOd().Spremi(QStringLiteral("a@test.local"));
    SMTPPoslužitelj().Spremi(QStringLiteral("127.0.0.1"));
    SMTPKorisnik().Spremi(QStringLiteral("u"));
    SMTPPort().Spremi(QString::number(port));
    SMTPVrijemeČekanja().Spremi(QString::number(vrijemeČekanja));
    TajneKorisnika::Spremi(LozinkaSMTP(), Lozinka);
}

// The value of a header of a message's data, its continuation lines joined.
inline QString Zaglavlje(const QByteArray &poruka, const QByteArray &ime)
{
    const QByteArray zaglavlja = poruka.left(poruka.indexOf("\r\n\r\n")).replace("\r\n ", " ");
    for (const QByteArray &red : zaglavlja.split('\n'))
        if (red.startsWith(ime + ": "))
            return QString::fromUtf8(red.mid(ime.size() + 2).trimmed());
    return {};
}

} // namespace TestSMTP
