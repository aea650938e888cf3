/*
 * Lists the operators and hands the key of the selected one to the editor of the chosen rights
 * area. The constructor makes a button for each entry of PodručjaPrava(), bound to the index of
 * that entry, and PravaZaPodručje finds the entry again by this index and calls its dodijeli. The
 * key is not stored anywhere: KljučOperatera cuts it from the text of the selected line, so the
 * lines must keep it in their first 10 characters. The list is filled again after work on the
 * operators and after a deletion.
 */
#include "frmMalPostavljanjePravaPrograma.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliUpiti.h"
#include "RedoviPrava.h"
#include "PodrucjaPrava.h"
#include "Poruke.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "Tekst.h"
#include "core/firme/cPravaPoduzeca.h"
#include "frmPOSDefDefiniranjePravaProdav.h"
#include "frmSifarnikOperatera.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

QLabel *Naslov(const QString &tekst, QWidget *roditelj)
{
    auto *oznaka = new QLabel(tekst, roditelj);
    QFont slova = oznaka->font();
    slova.setPointSize(12);
    slova.setBold(true);
    oznaka->setFont(slova);
    return oznaka;
}

} // namespace

// Qt::CustomizeWindowHint drops the default title bar buttons, so only the title and the close
// button named here remain.
frmMalPostavljanjePravaPrograma::frmMalPostavljanjePravaPrograma(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Prava za program Orvedal"));

    auto *okvirUpute = new QFrame(this);
    okvirUpute->setFrameShape(QFrame::Box);
    lblUputa = new QLabel(QStringLiteral("Prvo izaberite operatera u listi, te onda odgovarajuću tipku na desnoj strani, "
                                         "da definirate pravo."),
                          okvirUpute);
    lblUputa->setWordWrap(true);
    (new QVBoxLayout(okvirUpute))->addWidget(lblUputa);

    lblOperateri = Naslov(QStringLiteral("Operateri:"), this);
    ListOperater = new QListWidget(this);
    // The lines are padded to columns: they line up only in a fixed-pitch font.
    ListOperater->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListOperater->setMinimumSize(380, 420);

    lblPrava = Naslov(QStringLiteral("Prava:"), this);
    cmdPravaZaSkladišta = new QPushButton(QStringLiteral("Definiranje sa kojim maloprodajama operater može raditi"), this);
    cmdPoduzKonf = new QPushButton(QStringLiteral("Definiranje sa kojim poduzećima operater može raditi"), this);
    cmdNoviOperater = new QPushButton(QStringLiteral("Rad sa šif.operatera"), this);
    cmdBrisanjeOperatera = new QPushButton(QStringLiteral("Brisanje svih prava za op."), this);
    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"), this);

    auto *mrežaPrava = new QGridLayout;
    // Counts the places in a grid of two columns: the fifth area has i = 4 and lands in row 2,
    // column 0. It is separate from područje.indeks, the key in cmdPrava, which need not follow
    // the order of the areas.
    int i = 0;
    for (const PodručjePrava &područje : PodručjaPrava()) {
        auto *gumb = new QPushButton(područje.naslov, this);
        cmdPrava.insert(područje.indeks, gumb);
        mrežaPrava->addWidget(gumb, i / 2, i % 2);
        ++i;
        // The index is copied into the lambda, because the loop's reference is gone by the time of
        // a click.
        connect(gumb, &QPushButton::clicked, this, [this, indeks = područje.indeks] { PravaZaPodručje(indeks); });
    }

    // Enter on the list and Esc anywhere close the window; Enter on a button presses that one.
    for (QPushButton *gumb : findChildren<QPushButton *>())
        gumb->setAutoDefault(false);
    // The loop above reaches only buttons that exist by then, so new ones belong before it. With
    // automatic defaults off, moving the focus to another button does not take the default from
    // this one.
    cmdIzlaz->setDefault(true);

    auto *lijevo = new QVBoxLayout;
    lijevo->addWidget(okvirUpute);
    lijevo->addWidget(lblOperateri);
    lijevo->addWidget(ListOperater, 1);

    auto *operaterGumbi = new QHBoxLayout;
    operaterGumbi->addWidget(cmdNoviOperater);
    operaterGumbi->addWidget(cmdBrisanjeOperatera);
    auto *desno = new QVBoxLayout;
    desno->addWidget(cmdPravaZaSkladišta);
    desno->addWidget(cmdPoduzKonf);
    desno->addSpacing(12);
    desno->addWidget(lblPrava);
    desno->addLayout(operaterGumbi);
    desno->addLayout(mrežaPrava);
    desno->addStretch();

    auto *sredina = new QHBoxLayout;
    sredina->addLayout(lijevo);
    sredina->addLayout(desno);

    connect(cmdPravaZaSkladišta, &QPushButton::clicked, this, [this] { PravaZaSkladišta(); });
    connect(cmdPoduzKonf, &QPushButton::clicked, this, [this] { PoduzKonf(); });
    connect(cmdNoviOperater, &QPushButton::clicked, this, [this] { NoviOperater(); });
    connect(cmdBrisanjeOperatera, &QPushButton::clicked, this, [this] { BrisanjeOperatera(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);

    NapuniListu();
    OkvirDijaloga::Složi(*this, sredina, OkvirDijaloga::RedGumba({cmdIzlaz}), true);
}

QString frmMalPostavljanjePravaPrograma::KljučOperatera() const
{
    const QListWidgetItem *red = ListOperater->currentItem();
    // Cut first, then trimmed: "ANA" padded to 10 characters and followed by the full name gives
    // "ANA". Trimming first would shift the columns of a line that begins with blanks.
    return red ? Tekst::Trim(red->text().left(10)) : QString();
}

void frmMalPostavljanjePravaPrograma::NapuniListu()
{
    DefVarijabli::NapuniListuOperatera(ListOperater);
}

void frmMalPostavljanjePravaPrograma::PravaZaPodručje(int indeks)
{
    const QListWidgetItem *red = ListOperater->currentItem();
    // An empty line counts as no selection, so no editor is opened without an operator.
    if (!red || red->text().isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Prvo izaberite operatera u listi !"));
        return;
    }
    const QString ključ = KljučOperatera();
    // An index that no area has opens nothing; only the focus goes back to the list.
    for (const PodručjePrava &područje : PodručjaPrava()) {
        if (područje.indeks != indeks)
            continue;
        // A rights class that fails leaves the hub as it was, without a word of its own.
        try {
            područje.dodijeli(ključ, this);
        } catch (const std::exception &) {
        }
        break;
    }
    // Back to the list, so the next operator can be picked from the keyboard at once.
    ListOperater->setFocus();
}

void frmMalPostavljanjePravaPrograma::PravaZaSkladišta()
{
    // No check of the selection here: for an empty key Prikaži shows its own message and opens
    // nothing.
    frmPOSDefDefiniranjePravaProdav::Prikaži(KljučOperatera(), this);
}

void frmMalPostavljanjePravaPrograma::PoduzKonf()
{
    cPravaPoduzeća prava;
    // Set before the call below, as the object carries its own connection string.
    prava.ConnString = DefVarijabli::ConString;
    prava.DodijeliPoduzeća(KljučOperatera(), this);
}

void frmMalPostavljanjePravaPrograma::NoviOperater()
{
    frmŠifarnikOperatera šifarnik;
    šifarnik.Izbor = true;
    // This is the logged-in operator, not the one selected in the list.
    šifarnik.Operater = DefVarijabli::ImeOperatera;
    šifarnik.Prikaži(this);
    // Operators may have been added or changed in the window just closed, so the lines are read
    // again.
    NapuniListu();
    ListOperater->setFocus();
}

void frmMalPostavljanjePravaPrograma::BrisanjeOperatera()
{
    const QString ključ = KljučOperatera();
    // Only an explicit yes goes on; any other answer leaves the rights as they are.
    if (Poruke::Prikaži(QStringLiteral("Želite li zaista obrisati sva prava za operatera ") + ključ
                            + QStringLiteral(" u svim programima? Pažnja!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da)
        return;
    // Every area, the other programs' of the package too: the operator keeps no right anywhere.
    if (!RedoviPrava::ObrišiSvaPravaOperatera(ključ))
        Poruke::Prikaži(QStringLiteral("Desila se greška pri brisanju podataka o pravima!"), Poruke::Ikona::Upozorenje);
    // Done after a failed deletion too; the selection goes back to the first line.
    NapuniListu();
}
