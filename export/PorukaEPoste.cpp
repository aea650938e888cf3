/*
 * Composes a whole MIME message in memory and holds the helpers that split and check address text.
 * Složi first refuses control characters in the addresses and subject, then reads every
 * attachment, and only after that writes headers and parts, so izlaz changes only on success.
 * Header text that is not plain goes through KodiranaVrijednost; the body and the files go through
 * Base64URedovima.
 */
#include "PorukaEPoste.h"

#include "Tekst.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

namespace AdreseEPoste {

QStringList Rastavi(const QString &lista)
{
    QStringList dijelovi;
    for (const QString &d : lista.split(QLatin1Char(';'))) {
        const QString t = Tekst::Trim(d);
        if (!t.isEmpty())
            dijelovi << t;
    }
    return dijelovi;
}

bool ImaKontrolnihZnakova(const QString &tekst)
{
    // The control category takes in CR, LF, tab and NUL; the Unicode line and paragraph separators
    // have categories of their own and are therefore named.
    for (const QChar z : tekst)
        if (z.category() == QChar::Other_Control || z == QChar::LineSeparator || z == QChar::ParagraphSeparator)
            return true;
    return false;
}

QString SamoAdresa(const QString &od)
{
    const qsizetype l = od.lastIndexOf(QLatin1Char('<'));
    const qsizetype d = od.lastIndexOf(QLatin1Char('>'));
    if (l >= 0 && d > l)
        return od.mid(l + 1, d - l - 1).trimmed();
    return od.trimmed();
}

} // namespace AdreseEPoste

namespace MIMEPoruka {

namespace {

const QByteArray CRLF = "\r\n";

// Text holding "=?" is not plain even in ASCII: a mail reader could take it for the start of an
// encoded word, so it gets encoded itself.
bool ČistiASCII(const QString &tekst)
{
    for (const QChar z : tekst)
        if (z.unicode() < 0x20 || z.unicode() > 0x7e)
            return false;
    return !tekst.contains(QStringLiteral("=?"));
}

// Base64 in lines of 76 characters, each ended by CRLF.
QByteArray Base64URedovima(const QByteArray &podaci)
{
    const QByteArray b = podaci.toBase64();
    QByteArray izlaz;
    // Room for the line ends too: 100 bytes give 136 characters, in lines of 76 and 60, and 136 +
    // 2 + 2 is the exact size.
    izlaz.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76)
        izlaz += b.mid(i, 76) + CRLF;
    return izlaz;
}

// Every line break of the text as CRLF (the form a text part travels in).
QByteArray TekstSCRLF(const QString &tekst)
{
    QString t = tekst;
    // The pairs go first; if a lone CR were replaced before them, each CRLF would become two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.toUtf8().replace('\n', CRLF);
}

// Only the display name is encoded, never the address in the brackets. Text without a bracket, or
// starting with one, is passed on trimmed.
QByteArray AdresaZaZaglavlje(const QString &adresa)
{
    const qsizetype l = adresa.lastIndexOf(QLatin1Char('<'));
    if (l <= 0)
        return adresa.trimmed().toUtf8();
    const QString ime = adresa.left(l).trimmed();
    const QByteArray kodirano = ime.isEmpty() ? QByteArray() : KodiranaVrijednost(ime) + ' ';
    return kodirano + '<' + AdreseEPoste::SamoAdresa(adresa).toUtf8() + '>';
}

QByteArray PopisAdresa(const QStringList &adrese)
{
    QByteArrayList dijelovi;
    for (const QString &a : adrese)
        dijelovi << AdresaZaZaglavlje(a);
    // The blank after each line break marks a continuation, so a long list remains one header.
    return dijelovi.join(",\r\n ");
}

// The file name of a part: quoted when plain ASCII, else in the RFC 2231 form.
QByteArray ImeDatoteke(const QString &ime)
{
    if (ČistiASCII(ime)) {
        QByteArray q = ime.toLatin1();
        // Backslashes are doubled first; the other way round, the ones put before quotes would be
        // doubled too.
        q.replace('\\', "\\\\").replace('"', "\\\"");
        return "filename=\"" + q + '"';
    }
    return "filename*=UTF-8''" + ime.toUtf8().toPercentEncoding();
}

// The same name for the Content-Type line, where one that is not plain goes as encoded words
// instead of the percent form.
QByteArray ImeZaTip(const QString &ime)
{
    if (ČistiASCII(ime)) {
        QByteArray q = ime.toLatin1();
        q.replace('\\', "\\\\").replace('"', "\\\"");
        return "name=\"" + q + '"';
    }
    return "name=\"" + KodiranaVrijednost(ime) + '"';
}

} // namespace

QByteArray KodiranaVrijednost(const QString &tekst)
{
    if (ČistiASCII(tekst))
        return tekst.toLatin1();
    // Encoded words of at most 45 bytes of UTF-8 each (60 base64 characters), cut between
    // characters, folded onto continuation lines.
    QByteArrayList riječi;
    QByteArray komad;
    for (qsizetype i = 0; i < tekst.size();) {
        // A surrogate pair is taken whole, as half of one has no UTF-8 form.
        const qsizetype n = tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() ? 2 : 1;
        const QByteArray znak = tekst.mid(i, n).toUtf8();
        // With its 12 characters of framing a full word has 72, under the limit of 75 in RFC 2047.
        // Of 23 letters "č", two bytes each, 22 fill the first word with 44 bytes and the last
        // starts another.
        if (komad.size() + znak.size() > 45) {
            riječi << "=?UTF-8?B?" + komad.toBase64() + "?=";
            komad.clear();
        }
        komad += znak;
        i += n;
    }
    if (!komad.isEmpty())
        riječi << "=?UTF-8?B?" + komad.toBase64() + "?=";
    return riječi.join("\r\n ");
}

bool Složi(const PorukaEPoste &poruka, const QDateTime &vrijeme, QByteArray &izlaz, QString &greška)
{
    QStringList zaglavlja = {poruka.od, poruka.predmet};
    zaglavlja << poruka.za << poruka.cc << poruka.bcc;
    for (const QString &z : std::as_const(zaglavlja))
        if (AdreseEPoste::ImaKontrolnihZnakova(z)) {
            greška = QStringLiteral("Adrese i predmet poruke ne smiju sadržavati prijelome redova ni kontrolne znakove.");
            return false;
        }

    struct Prilog {
        QString ime;
        QByteArray tip;
        QByteArray podaci;
    };
    QList<Prilog> prilozi;
    QMimeDatabase tipovi;
    for (const QString &put : poruka.prilozi) {
        QFile f(put);
        if (!f.open(QIODevice::ReadOnly)) {
            greška = QStringLiteral("Nije moguće pročitati prilog %1: %2").arg(put, f.errorString());
            return false;
        }
        prilozi.append({QFileInfo(put).fileName(), tipovi.mimeTypeForFile(put).name().toLatin1(), f.readAll()});
    }

    const QString domena = AdreseEPoste::SamoAdresa(poruka.od).section(QLatin1Char('@'), 1);
    QByteArray m;
    m += "From: " + AdresaZaZaglavlje(poruka.od) + CRLF;
    m += "To: " + PopisAdresa(poruka.za) + CRLF;
    if (!poruka.cc.isEmpty())
        m += "Cc: " + PopisAdresa(poruka.cc) + CRLF;
    m += "Subject: " + KodiranaVrijednost(poruka.predmet) + CRLF;
    m += "Date: " + vrijeme.toString(Qt::RFC2822Date).toLatin1() + CRLF;
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
         + (domena.isEmpty() ? QByteArray("localhost") : domena.toUtf8()) + '>' + CRLF;
    m += "MIME-Version: 1.0" + CRLF;

    // These lines serve as the message's own headers when there are no attachments, otherwise as
    // those of the first part.
    const QByteArray tekstZaglavlja = "Content-Type: text/plain; charset=UTF-8" + CRLF
                                      + "Content-Transfer-Encoding: base64" + CRLF;
    const QByteArray tekst = Base64URedovima(TekstSCRLF(poruka.tekst));
    if (prilozi.isEmpty()) {
        m += tekstZaglavlja + CRLF + tekst;
    } else {
        // Base64 uses neither "-" nor "_", so no encoded line can be mistaken for this boundary.
        const QByteArray granica = "=_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
        m += "Content-Type: multipart/mixed; boundary=\"" + granica + '"' + CRLF + CRLF;
        m += "--" + granica + CRLF + tekstZaglavlja + CRLF + tekst;
        for (const Prilog &p : std::as_const(prilozi)) {
            m += "--" + granica + CRLF;
            m += "Content-Type: " + p.tip + "; " + ImeZaTip(p.ime) + CRLF;
            m += "Content-Transfer-Encoding: base64" + CRLF;
            m += "Content-Disposition: attachment; " + ImeDatoteke(p.ime) + CRLF + CRLF;
            m += Base64URedovima(p.podaci);
        }
        // The trailing "--" closes the multipart; without it a reader would expect another part.
        m += "--" + granica + "--" + CRLF;
    }
    izlaz = m;
    return true;
}

} // namespace MIMEPoruka
