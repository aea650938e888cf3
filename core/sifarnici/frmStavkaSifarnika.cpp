/*
 * Builds an entry window from the code list's field descriptions, one widget per description and
 * in the same order. Each widget carries its column name as object name, so Tekst and PostaviTekst
 * find a box by column, while Učitaj and Spremi move whole rows as text lists matched by position.
 * The constructor does not fill the boxes of an existing entry, so Učitaj has to run before the
 * user changes one. Spremi collects the texts, has UpisŠifarnika check and convert them, and
 * writes only what passed.
 */
#include "core/sifarnici/frmStavkaSifarnika.h"

#include "core/pokretanje/OkvirDijaloga.h"
#include "core/sifarnici/KomponentaSifarnika.h"

#include "Poruke.h"
#include "VelicinaProzora.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

frmStavkaŠifarnika::frmStavkaŠifarnika(KomponentaŠifarnika &lista, bool izmjena, const QVariant &šifra, QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_lista(lista), m_izmjena(izmjena), m_šifra(šifra)
{
    setWindowTitle(izmjena ? QStringLiteral("Izmjena podatka") : QStringLiteral("Novi podatak"));
    auto *forma = new QFormLayout;
    const QList<PoljeUpisa> &opisi = lista.Upis().polja;
    for (int i = 0; i < opisi.size(); ++i) {
        const PoljeUpisa &p = opisi[i];
        QWidget *okvir = nullptr;
        if (p.vrsta == PoljeUpisa::Vrsta::DaNe) {
            okvir = new QCheckBox(this);
        } else {
            auto *tekst = new QLineEdit(this);
            // A length of 0 means no limit of its own: the box keeps QLineEdit's default maximum.
            if (p.duljina > 0)
                tekst->setMaxLength(p.duljina);
            VeličinaProzora::ŠirinaPoDuljini(*tekst);
            tekst->setReadOnly(izmjena && i == 0); // the key others may name stays as it is
            okvir = tekst;
        }
        okvir->setObjectName(p.stupac);
        polja << okvir;
        forma->addRow(p.naslov + QLatin1Char(':'), okvir);
    }
    // For a new entry the passed key is a proposal in the first box, which stays editable. This
    // comes after the loop because PostaviTekst looks the box up in polja.
    if (!izmjena && !polja.isEmpty())
        PostaviTekst(opisi.first().stupac, šifra.toString());
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    // Enter in the last box saves, as in the program's other editors.
    cmdSpremi->setDefault(true);
    OkvirDijaloga::Složi(*this, forma, cmdSpremi, cmdOdustani, [this] { Spremi(); }, true);
}

int frmStavkaŠifarnika::Indeks(const QString &stupac) const
{
    // The first match wins and letter case is ignored; -1 makes Tekst return an empty text and
    // PostaviTekst do nothing.
    for (int i = 0; i < polja.size(); ++i)
        if (polja[i]->objectName().compare(stupac, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString frmStavkaŠifarnika::Tekst(const QString &stupac) const
{
    const int i = Indeks(stupac);
    if (i < 0)
        return {};
    if (auto *oznaka = qobject_cast<QCheckBox *>(polja[i]))
        return oznaka->isChecked() ? QStringLiteral("D") : QStringLiteral("N");
    // The constructor creates just two kinds of box, so one that is not a check box is a line
    // edit.
    return static_cast<QLineEdit *>(polja[i])->text();
}

void frmStavkaŠifarnika::PostaviTekst(const QString &stupac, const QString &tekst)
{
    const int i = Indeks(stupac);
    if (i < 0)
        return;
    // Only an exact "D" ticks the box; "N", "d" and an empty text clear it.
    if (auto *oznaka = qobject_cast<QCheckBox *>(polja[i]))
        oznaka->setChecked(tekst == QLatin1String("D"));
    else
        static_cast<QLineEdit *>(polja[i])->setText(tekst);
}

bool frmStavkaŠifarnika::Učitaj()
{
    QStringList tekstovi;
    if (const Greška g = UpisŠifarnika::Pročitaj(m_lista, m_šifra, tekstovi); g.Postoji()) {
        Poruke::PrikažiGrešku(g);
        return false;
    }
    // Texts and boxes pair up by position, and the shorter list ends the loop.
    for (int i = 0; i < tekstovi.size() && i < polja.size(); ++i)
        PostaviTekst(polja[i]->objectName(), tekstovi[i]);
    return true;
}

bool frmStavkaŠifarnika::Spremi()
{
    QStringList tekstovi;
    for (QWidget *p : polja)
        tekstovi << Tekst(p->objectName());
    QVariantList vrijednosti;
    Greška g = UpisŠifarnika::Provjeri(m_lista, tekstovi, vrijednosti);
    // m_šifra still holds the key the window was opened with, which tells Izmijeni which entry to
    // change.
    if (g.Uspjeh())
        g = m_izmjena ? UpisŠifarnika::Izmijeni(m_lista, m_šifra, vrijednosti) : UpisŠifarnika::Dodaj(m_lista, vrijednosti);
    if (g.Postoji()) {
        // These two kinds carry a text meant for the user and appear as a plain warning; the
        // others go through the general error display.
        if (g.vrsta == VrstaGreške::Ostalo || g.vrsta == VrstaGreške::Duplikat)
            Poruke::Prikaži(g.tekst, Poruke::Ikona::Upozorenje);
        else
            Poruke::PrikažiGrešku(g);
        return false;
    }
    // Position 0 is the key field. The key is taken over before accept(), so a caller that
    // continues when the window closes reads the stored entry's key from Šifra().
    m_šifra = vrijednosti.value(0);
    accept();
    return true;
}
