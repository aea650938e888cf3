#include "Poruke.h"
#include "VelicinaProzora.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace Poruke {

namespace {

QString g_zadaniNaslov;
Obrađivač g_obrađivač;
ObrađivačUnosa g_obrađivačUnosa;

QString Tekst(Odgovor o)
{
    switch (o) {
    case Odgovor::URedu: return QStringLiteral("U redu");
    case Odgovor::Odustani: return QStringLiteral("Odustani");
    case Odgovor::Da: return QStringLiteral("Da");
    case Odgovor::Ne: return QStringLiteral("Ne");
    case Odgovor::Ponovi: return QStringLiteral("Ponovi");
    }
    return {};
}

QMessageBox::ButtonRole Uloga(Odgovor o)
{
    switch (o) {
    case Odgovor::Odustani: return QMessageBox::RejectRole;
    case Odgovor::Da: return QMessageBox::YesRole;
    case Odgovor::Ne: return QMessageBox::NoRole;
    case Odgovor::URedu:
    case Odgovor::Ponovi: return QMessageBox::AcceptRole;
    }
    return QMessageBox::AcceptRole;
}

QList<Odgovor> Odgovori(Gumbi g)
{
    switch (g) {
    case Gumbi::URedu: return {Odgovor::URedu};
    case Gumbi::UReduOdustani: return {Odgovor::URedu, Odgovor::Odustani};
    case Gumbi::DaNe: return {Odgovor::Da, Odgovor::Ne};
    case Gumbi::DaNeOdustani: return {Odgovor::Da, Odgovor::Ne, Odgovor::Odustani};
    case Gumbi::PonoviOdustani: return {Odgovor::Ponovi, Odgovor::Odustani};
    }
    return {Odgovor::URedu};
}

// Esc and the frame's close button: Cancel where there is one, else No, else the only button.
Odgovor OdgovorNaEsc(Gumbi g)
{
    const QList<Odgovor> o = Odgovori(g);
    if (o.contains(Odgovor::Odustani))
        return Odgovor::Odustani;
    if (o.contains(Odgovor::Ne))
        return Odgovor::Ne;
    return o.first();
}

QMessageBox::Icon QtIkona(Ikona i)
{
    switch (i) {
    case Ikona::Nema: return QMessageBox::NoIcon;
    case Ikona::Informacija: return QMessageBox::Information;
    case Ikona::Upozorenje: return QMessageBox::Warning;
    case Ikona::Greška: return QMessageBox::Critical;
    case Ikona::Pitanje: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QWidget *Roditelj()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

bool ImaProzore()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

Odgovor PrikažiKutiju(const Poruka &p)
{
    if (!ImaProzore()) {
        // A tool run without windows: the text still reaches the user.
        std::fprintf(stderr, "%s: %s\n", qPrintable(p.naslov), qPrintable(p.tekst));
        return p.zadani;
    }
    QMessageBox kutija(Roditelj());
    kutija.setWindowTitle(p.naslov);
    kutija.setTextFormat(Qt::PlainText); // a '<' in a name must not turn the text into HTML
    kutija.setText(p.tekst);
    kutija.setIcon(QtIkona(p.ikona));
    VeličinaProzora::DržiŠirinuZaNaslov(kutija);

    const QList<Odgovor> odgovori = Odgovori(p.gumbi);
    QList<QPushButton *> gumbi;
    for (Odgovor o : odgovori)
        gumbi << kutija.addButton(Tekst(o), Uloga(o));
    const qsizetype zadani = odgovori.indexOf(p.zadani);
    kutija.setDefaultButton(gumbi.at(zadani >= 0 ? zadani : 0));
    kutija.setEscapeButton(gumbi.at(odgovori.indexOf(OdgovorNaEsc(p.gumbi))));

    kutija.exec();
    const qsizetype pritisnut = gumbi.indexOf(static_cast<QPushButton *>(kutija.clickedButton()));
    return pritisnut >= 0 ? odgovori.at(pritisnut) : OdgovorNaEsc(p.gumbi);
}

QString PrikažiUnos(const QString &upit, const QString &naslov, const QString &prijedlog, bool skriveno = false)
{
    if (!ImaProzore())
        return {};
    QInputDialog d(Roditelj());
    d.setInputMode(QInputDialog::TextInput);
    if (skriveno)
        d.setTextEchoMode(QLineEdit::Password);
    d.setWindowTitle(naslov);
    d.setLabelText(upit);
    d.setTextValue(prijedlog);
    d.setOkButtonText(QStringLiteral("U redu"));
    d.setCancelButtonText(QStringLiteral("Odustani"));
    VeličinaProzora::DržiŠirinuZaNaslov(d);
    return d.exec() == QDialog::Accepted ? d.textValue() : QString();
}

} // namespace

QString ZadaniNaslov()
{
    return g_zadaniNaslov.isEmpty() ? QCoreApplication::applicationName() : g_zadaniNaslov;
}

void PostaviZadaniNaslov(const QString &naslov) { g_zadaniNaslov = naslov; }

Odgovor Prikaži(const QString &tekst, Ikona ikona, Gumbi gumbi, const QString &naslov, Odgovor zadani)
{
    return Prikaži(Poruka{tekst, ikona, gumbi, naslov, zadani});
}

Odgovor Prikaži(const Poruka &poruka)
{
    // The handler sees the title the user would see.
    Poruka p = poruka;
    if (p.naslov.isEmpty())
        p.naslov = ZadaniNaslov();
    return g_obrađivač ? g_obrađivač(p) : PrikažiKutiju(p);
}

Poruka PorukaGreške(const QString &tekst, Ikona ikona, const QString &naslov)
{
    return Poruka{QStringLiteral("Desila se greška: ") + tekst, ikona, Gumbi::URedu, naslov};
}

Odgovor PrikažiGrešku(const QString &tekst, Ikona ikona, const QString &naslov)
{
    return Prikaži(PorukaGreške(tekst, ikona, naslov));
}

Odgovor PrikažiGrešku(const Greška &greška, Ikona ikona, const QString &naslov)
{
    return PrikažiGrešku(greška.tekst, ikona, naslov);
}

Odgovor PrikažiGreškuSBrojem(const Greška &greška, Ikona ikona)
{
    return PrikažiGrešku(QStringLiteral("\n%1 %2").arg(QString::number(greška.broj), greška.tekst), ikona);
}

QString Unos(const QString &upit, const QString &naslov, const QString &prijedlog)
{
    const QString n = naslov.isEmpty() ? ZadaniNaslov() : naslov;
    return g_obrađivačUnosa ? g_obrađivačUnosa(upit, n, prijedlog) : PrikažiUnos(upit, n, prijedlog);
}

QString UnosLozinke(const QString &upit, const QString &naslov)
{
    const QString n = naslov.isEmpty() ? ZadaniNaslov() : naslov;
    return g_obrađivačUnosa ? g_obrađivačUnosa(upit, n, QString()) : PrikažiUnos(upit, n, QString(), true);
}

void PostaviObrađivač(Obrađivač obrađivač) { g_obrađivač = std::move(obrađivač); }
void PostaviObrađivačUnosa(ObrađivačUnosa obrađivač) { g_obrađivačUnosa = std::move(obrađivač); }

} // namespace Poruke
