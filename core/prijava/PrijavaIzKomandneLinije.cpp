/*
 * Logs an operator in from command-line parts, without a dialog. The first two parts open the
 * connection; then the name and password must match their check values before cPrijava tests the
 * password against the operators table. The shared operator, server and database names are set
 * only when all of this succeeds. The splitting and check-value routines also stand on their own.
 */
#include "core/prijava/PrijavaIzKomandneLinije.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/veza/DefVarijabliVeza.h"
#include "core/prijava/DnevnikPrijava.h"
#include "Poruke.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"
#include "Windows1250.h"
#include "core/prijava/cPrijava.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace DefVarijabli {

namespace {

// A positive 16-bit divisor from the installation's settings, 0 when there is none.
qint16 Djelitelj(const SistemskaPostavka &postavka)
{
    // Missing text, text that is no number, zero, a negative number and anything above 32767 all
    // end as 0, which callers read as not configured.
    const auto tekst = postavka.Pročitaj();
    bool ok = false;
    const int broj = tekst ? Tekst::Trim(*tekst).toInt(&ok) : 0;
    return ok && broj > 0 && broj <= 32767 ? qint16(broj) : qint16(0);
}

QString KontrolniBroj(const QString &tekst, qint16 djelitelj)
{
    // Testing the divisor here keeps IzračunajChk from showing its division message when a setting
    // is merely absent.
    return djelitelj > 0 ? IzračunajChk(tekst, djelitelj, 3) : QString();
}

QString LozinkaSUlaza()
{
    // readLine drops the line end, so it doesn't become part of the password.
    QTextStream ulaz(stdin);
    return ulaz.readLine();
}

} // namespace

QStringList RastaviKomandnuLiniju(const QString &tekst, int n)
{
    QStringList dijelovi;
    bool uNavodnicima = false;
    bool otvoren = false;
    for (const QChar znak : tekst) {
        if (znak == QLatin1Char('"'))
            uNavodnicima = !uNavodnicima;
        const bool razmak = znak == QLatin1Char(' ') || znak == QLatin1Char('\t');
        // The text srv "Moja baza" Ana gives three parts: srv, "Moja baza" with its quotes, and
        // Ana.
        if (uNavodnicima || !razmak) {
            if (!otvoren) {
                // The limit is tested only when a new part begins, so the last allowed part is
                // read to its end and the rest is dropped.
                if (dijelovi.size() >= n)
                    break;
                dijelovi.append(QString());
                otvoren = true;
            }
            dijelovi.last().append(znak);
        } else {
            otvoren = false;
        }
    }
    return dijelovi;
}

QStringList RastaviKomandnuLiniju(int n)
{
    const QStringList argumenti = QCoreApplication::arguments().mid(1);
    // A negative n would make mid return the whole list, hence the lower bound of 0.
    return argumenti.mid(0, qMax(0, n));
}

QString IzračunajChk(const QString &tekst, qint16 djelitelj, qint16 znamenki)
{
    if (djelitelj == 0) {
        Poruke::Prikaži(QStringLiteral("Parametar dijeljena sa nulom u IzračunajChk"));
        return QString();
    }
    qint32 zbroj = 0;
    // Adding as unsigned makes an overflowing sum wrap around instead of being undefined.
    for (const QChar znak : Tekst::Trim(tekst))
        zbroj = qint32(quint32(zbroj) + Windows1250::Kod(znak));
    // The remainder of a division rounded down (for a positive divisor the ordinary one).
    const qint64 d = djelitelj;
    // C++ division rounds toward zero, so a negative quotient with a remainder is lowered by one:
    // -7 by 3 gives -2, then -3, and the remainder 2. For "Ana" and 97 the sum is 65 + 110 + 97 =
    // 272, the quotient 2 and the remainder 78, written "078" in three digits.
    qint64 količnik = zbroj / d;
    if ((zbroj % d != 0) && ((zbroj < 0) != (d < 0)))
        --količnik;
    const qint64 ostatak = zbroj - d * količnik;
    QString rezultat = QString::number(ostatak);
    const int duljina = qMax<int>(0, znamenki);
    if (rezultat.size() < duljina)
        rezultat = QString(duljina - rezultat.size(), QLatin1Char('0')) + rezultat;
    else
        rezultat = rezultat.right(duljina);
    return rezultat;
}

qint16 DjeliteljLozinke()
{
    return Djelitelj(KljučeviPostavki::DjeliteljLozinke());
}

qint16 DjeliteljOperatera()
{
    return Djelitelj(KljučeviPostavki::DjeliteljOperatera());
}

QString KontrolniBrojLozinke(const QString &lozinka)
{
    return KontrolniBroj(lozinka, DjeliteljLozinke());
}

QString KontrolniBrojOperatera(const QString &ime)
{
    return KontrolniBroj(ime, DjeliteljOperatera());
}

bool PrijavaIzKomandneLinije()
{
    return PrijavaIzKomandneLinije(RastaviKomandnuLiniju(6));
}

bool PrijavaIzKomandneLinije(const QStringList &sviDijelovi)
{
    // Parts after the sixth are ignored.
    const QStringList dijelovi = sviDijelovi.mid(0, 6);
    if (dijelovi.size() < 2)
        return false;
    bool rezultat = false;
    if (SpojiSeNaBazu(dijelovi[0], dijelovi[1])) {
        // With two to five parts the connection has been made but nobody is logged in, so the
        // answer is false; this way out skips the log purge.
        if (dijelovi.size() < 6)
            return false;
        QString ime = dijelovi[2];
        // The splitter leaves quotes in a part, and they would keep the name from matching the
        // table.
        ime.remove(QLatin1Char('"'));
        const QString lozinka = dijelovi[3] == u"-" ? LozinkaSUlaza() : dijelovi[3];
        const QString chkLozinke = KontrolniBrojLozinke(lozinka);
        const QString chkOperatera = KontrolniBrojOperatera(ime);
        // An empty check value means no divisor is configured; without the emptiness tests, an
        // empty part would match it.
        if (!chkLozinke.isEmpty() && chkLozinke == dijelovi[4] && !chkOperatera.isEmpty() && chkOperatera == dijelovi[5]) {
            cPrijava &prijava = oPrijava();
            prijava.ConnString = ConString;
            if (prijava.ProvjeriLozinku(ime, lozinka)) {
                ImeOperatera = prijava.ImeOperatera();
                ImeServera = dijelovi[0];
                ImeBaze = dijelovi[1];
                rezultat = true;
            }
        }
    }
    // Runs after a refused login too, not only after a successful one.
    OčistiDnevnike();
    return rezultat;
}

} // namespace DefVarijabli
