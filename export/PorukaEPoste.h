#pragma once
// One e-mail message as the program sends it directly: its addresses, subject, text and
// attached files, and its Internet form (headers and MIME parts) for the SMTP server.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct PorukaEPoste {
    QString od;       // "a@b.hr" or "Ime <a@b.hr>"
    QStringList za, cc, bcc;
    QString predmet;
    QString tekst;
    QStringList prilozi; // paths of the files, in order
};

namespace AdreseEPoste {

// The parts of a list separated by ";", blanks around each removed, empty parts skipped.
QStringList Rastavi(const QString &lista);
// True when the text holds a line break or another control character (it would add header
// lines to a message or fields to a mail program's command).
bool ImaKontrolnihZnakova(const QString &tekst);
// The bare address of "Ime <a@b.hr>" (the text between the angle brackets), else the text.
QString SamoAdresa(const QString &od);

} // namespace AdreseEPoste

namespace MIMEPoruka {

// The message as an SMTP server takes it: headers (From, To, Cc, Subject, Date, Message-ID;
// the blind copies never appear), the text in UTF-8 and each file as a base64 part with its
// name. False with a readable text when a value would break a header or a file can't be read.
bool Složi(const PorukaEPoste &poruka, const QDateTime &vrijeme, QByteArray &izlaz, QString &greška);

// A header value as RFC 2047 encoded words when it is not plain ASCII.
QByteArray KodiranaVrijednost(const QString &tekst);

} // namespace MIMEPoruka
