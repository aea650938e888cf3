/*
 * Builds the dialog around a text box handed in by a derived viewer: find bar, question line,
 * answer buttons, printing and saving. A viewer calls Pripremi, which loads the window position if
 * needed, picks the button mode, sets the text and resets the search, and then Izvrši to run the
 * window modally. The text is read and selected through m_kontrola, while m_okvir serves for
 * layout and focus. Key presses go through one event filter into Tipka before the widgets handle
 * them. m_učitan tells whether the position is loaded: "&Ok" and the close box save it and clear
 * the flag, while "&Da" and "&Ne" leave the window loaded.
 */
#include "reports/PrikazTekstaOsnova.h"
#include "reports/frmIspisCR.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "DatotekaVlasnika.h"
#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QPushButton *Gumb(const QString &tekst, QWidget *roditelj)
{
    auto *g = new QPushButton(tekst, roditelj);
    // A push button in a QDialog is auto-default unless told otherwise, so Enter in the find box
    // would click one. With this off, Enter acts only where Tipka gives it a meaning or a button
    // has the focus.
    g->setAutoDefault(false);
    return g;
}

QPushButton *GumbSaSlikom(QStyle::StandardPixmap slika, const QString &opis, QWidget *roditelj)
{
    auto *g = Gumb(QString(), roditelj);
    g->setIcon(roditelj->style()->standardIcon(slika));
    g->setToolTip(opis);
    return g;
}

} // namespace

// Takes ownership of kontrola, while okvir becomes a child widget that Qt deletes. On destruction
// the members go before the child widgets, so m_kontrola is gone while okvir still exists, and
// okvir must not call back into it from its own destructor.
PrikazTekstaOsnova::PrikazTekstaOsnova(QWidget *okvir, std::unique_ptr<modTextSearch::TekstualnaKontrola> kontrola,
                                       bool odPočetka, QWidget *roditelj)
    : QDialog(roditelj), m_okvir(okvir), m_kontrola(std::move(kontrola)), m_odPočetka(odPočetka)
{
    setWindowTitle(QStringLiteral("Prikaz rezultata"));
    okvir->setParent(this);

    lblTraži = new QLabel(QStringLiteral("Traži (Ctr-F,F3 sljedeći):"), this);
    txtFind = new QLineEdit(this);
    cmdFindPrev = GumbSaSlikom(QStyle::SP_ArrowUp, QStringLiteral("Prethodni"), this);
    cmdFindNext = GumbSaSlikom(QStyle::SP_ArrowDown, QStringLiteral("Sljedeći"), this);
    chkCase = new QCheckBox(QStringLiteral("Aa"), this);
    lblFindInfo = new QLabel(QStringLiteral("0 / 0"), this);
    lblPitanje = new QLabel(this);
    lblPitanje->setAlignment(Qt::AlignCenter);
    lblPitanje->setWordWrap(true);
    QFont podebljano = lblPitanje->font();
    podebljano.setBold(true);
    lblPitanje->setFont(podebljano);
    cmdSelectAll = Gumb(QStringLiteral("Selektiraj sav &tekst"), this);
    cmdDa = Gumb(QStringLiteral("&Da"), this);
    OKButton = Gumb(QStringLiteral("&Ok"), this);
    cmdNe = Gumb(QStringLiteral("&Ne"), this);
    cmdIspis = Gumb(QStringLiteral("Is&pis"), this);
    cmdSpremiTekst = Gumb(QStringLiteral("&Spremi tekst"), this);
    izbornik = new QMenuBar(this);
    mnuSpremiTekst = izbornik->addAction(QStringLiteral("&Spremiti prikazni tekst u datoteku"));

    m_redTraženja = new QHBoxLayout;
    m_redTraženja->addWidget(lblTraži);
    m_redTraženja->addWidget(txtFind, 1);
    m_redTraženja->addWidget(cmdFindPrev);
    m_redTraženja->addWidget(cmdFindNext);
    m_redTraženja->addWidget(chkCase);
    m_redTraženja->addWidget(lblFindInfo);
    m_redTraženja->addStretch();

    // "&Ok" in the middle with "&Da" and "&Ne" beside it; select-all at the left, print and
    // save at the right.
    auto *redGumba = new QHBoxLayout;
    redGumba->addWidget(cmdSelectAll);
    redGumba->addStretch();
    redGumba->addWidget(cmdDa);
    redGumba->addWidget(OKButton);
    redGumba->addWidget(cmdNe);
    redGumba->addStretch();
    redGumba->addWidget(cmdIspis);
    redGumba->addWidget(cmdSpremiTekst);

    auto *raspored = new QVBoxLayout(this);
    raspored->setMenuBar(izbornik);
    raspored->addLayout(m_redTraženja);
    raspored->addWidget(okvir, 1);
    raspored->addWidget(lblPitanje);
    raspored->addLayout(redGumba);

    // Tab runs from the text box along the button row from left to right and then up to the find
    // box. Qt skips the buttons that the current mode hides.
    setTabOrder(okvir, cmdSelectAll);
    setTabOrder(cmdSelectAll, cmdDa);
    setTabOrder(cmdDa, OKButton);
    setTabOrder(OKButton, cmdNe);
    setTabOrder(cmdNe, cmdIspis);
    setTabOrder(cmdIspis, cmdSpremiTekst);
    setTabOrder(cmdSpremiTekst, txtFind);

    // The position is saved before done() hides the window, so it is read from a window that is
    // still on the screen.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        Istovari();
        done(QDialog::Accepted);
    });
    // The flag is set before done(), because the caller reads it as soon as the modal loop
    // returns. The position is not saved on this path.
    connect(cmdDa, &QPushButton::clicked, this, [this] {
        PritisnutoDa = true;
        done(QDialog::Accepted);
    });
    connect(cmdNe, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(cmdSelectAll, &QPushButton::clicked, this, &PrikazTekstaOsnova::OznačiSve);
    // The focus moves to the text here and not inside TražiSljedeći, because TražiIspočetka calls
    // that method after each typed character and the user must stay in the find box.
    connect(cmdFindNext, &QPushButton::clicked, this, [this] {
        TražiSljedeći(1);
        m_okvir->setFocus();
    });
    connect(cmdFindPrev, &QPushButton::clicked, this, [this] {
        TražiSljedeći(-1);
        m_okvir->setFocus();
    });
    // textChanged also fires when code changes the text, which is why PoništiTraženje blocks
    // signals while it clears the box.
    connect(txtFind, &QLineEdit::textChanged, this, &PrikazTekstaOsnova::TražiIspočetka);
    connect(chkCase, &QCheckBox::clicked, this, &PrikazTekstaOsnova::TražiIspočetka);
    connect(cmdIspis, &QPushButton::clicked, this, &PrikazTekstaOsnova::Ispiši);
    connect(cmdSpremiTekst, &QPushButton::clicked, this, &PrikazTekstaOsnova::SpremiTekst);
    connect(mnuSpremiTekst, &QAction::triggered, this, &PrikazTekstaOsnova::SpremiTekst);

    DefVarijabli::PostaviIzgledForme(this);
    // The window sees the keys before its controls.
    installEventFilter(this);
    // Covers the children that exist at this point; a widget a viewer adds afterwards has to be
    // given the filter separately. A key that Tipka lets through can arrive again when Qt offers
    // it to the parent widget, so what Tipka does before returning false must bear being repeated,
    // as selecting all does.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

PrikazTekstaOsnova::~PrikazTekstaOsnova() = default;

QString PrikazTekstaOsnova::CijeliTekst() const
{
    return m_kontrola->Tekst();
}

// The order matters: the text must be in the box before the selection is collapsed to its start
// and the search reset, since both refer to the new text. Učitaj is skipped while the window is
// still loaded from an earlier "&Da" or "&Ne".
void PrikazTekstaOsnova::Pripremi(const QString &naslov, const QString &tekst, bool prikazDaNe, const QString &pitanje)
{
    if (!m_učitan)
        Učitaj();
    PritisnutoDa = false;
    // Must agree with the buttons shown below, because reject and Tipka choose the button to click
    // from m_daNe and not from what is visible.
    m_daNe = prikazDaNe;
    cmdDa->setVisible(prikazDaNe);
    cmdNe->setVisible(prikazDaNe);
    OKButton->setVisible(!prikazDaNe);
    PostaviTekst(tekst);
    m_kontrola->Označi(0, 0);
    PoništiTraženje();
    setWindowTitle(naslov);
    lblPitanje->setText(pitanje);
}

// The find bar as the window was designed: a search, its count and "Aa" belong to one text, so
// none of them outlives it into the next caller's.
void PrikazTekstaOsnova::PoništiTraženje()
{
    {
        // Without the blocker, clearing the box would run TražiIspočetka over the new text.
        const QSignalBlocker tiho(txtFind);
        txtFind->clear();
    }
    // setChecked does not emit clicked, the signal the search is connected to, so no blocker is
    // needed here.
    chkCase->setChecked(false);
    m_indeks = 0;
    m_broj = 0;
    lblFindInfo->setText(QStringLiteral("0 / 0"));
}

void PrikazTekstaOsnova::Izvrši()
{
    // The window is not shown yet; Qt remembers the focus widget and gives it the focus once the
    // window becomes active.
    m_okvir->setFocus();
    ModalniPrikaz::Izvrši(*this);
}

void PrikazTekstaOsnova::Učitaj()
{
    const auto položaj = KljučeviPostavki::PoložajPrikazaTeksta();
    OkvirDijaloga::UčitajPoložaj(*this, položaj);
    // One missing coordinate is enough to centre the window, since a left without a top, or the
    // reverse, is no usable position.
    if (!položaj.lijevo.Postoji() || !položaj.gore.Postoji())
        OkvirDijaloga::Centriraj(*this);
    m_učitan = true;
}

// Saves the position once per load: a second call finds m_učitan false and does nothing. The
// cleared flag makes the next Pripremi read the position again.
void PrikazTekstaOsnova::Istovari()
{
    if (!m_učitan)
        return;
    OkvirDijaloga::SpremiPoložaj(*this, KljučeviPostavki::PoložajPrikazaTeksta());
    m_učitan = false;
}

// Esc presses the cancel button of the mode: "&Ne" or "&Ok".
void PrikazTekstaOsnova::reject()
{
    (m_daNe ? cmdNe : OKButton)->click();
}

// The close box unloads the window in either mode.
void PrikazTekstaOsnova::closeEvent(QCloseEvent *e)
{
    // QDialog's own handler would go through reject(), which here clicks a button, and "&Ne" does
    // not save the position. Saving directly covers both modes.
    Istovari();
    done(QDialog::Rejected);
    e->accept();
}

bool PrikazTekstaOsnova::eventFilter(QObject *objekt, QEvent *događaj)
{
    // A child can be a window of its own, such as a pop-up; its keys are left alone by the
    // window() test.
    if (događaj->type() == QEvent::KeyPress && objekt->isWidgetType()
        && static_cast<QWidget *>(objekt)->window() == this)
        return Tipka(static_cast<QKeyEvent *>(događaj));
    return QDialog::eventFilter(objekt, događaj);
}

// F3 next (Shift alone: previous), Ctrl+F the find box, Ctrl+A select all, Enter "&Ok"; true when
// the key goes no further.
bool PrikazTekstaOsnova::Tipka(QKeyEvent *tipka)
{
    // The keypad flag is removed because the modifiers are compared as a whole: keypad or not,
    // Ctrl+F matches, while Ctrl+Shift+F does not. F3 goes backwards with exactly Shift and
    // forwards with any other combination.
    const auto modifikatori = tipka->modifiers() & ~Qt::KeypadModifier;
    switch (tipka->key()) {
    case Qt::Key_F3:
        TražiSljedeći(modifikatori == Qt::ShiftModifier ? -1 : 1);
        m_okvir->setFocus();
        return true;
    case Qt::Key_F:
        if (modifikatori != Qt::ControlModifier)
            return false;
        // Leaves the cursor behind the existing search text with nothing selected, so typing
        // extends the text instead of replacing it.
        txtFind->setFocus();
        txtFind->deselect();
        txtFind->end(false);
        return true;
    case Qt::Key_A:
        // Select-all, and the key still reaches the focused control.
        if (modifikatori == Qt::ControlModifier)
            OznačiSve();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With "&Ok" alone Enter closes the window as Esc does (the find box keeps its Enter).
        if (m_daNe || txtFind->hasFocus())
            return false;
        OKButton->click();
        return true;
    default:
        return false;
    }
}

// Elsewhere in this class m_indeks is only set to 0, so the position shown in the label comes from
// the modTextSearch call. An empty search text blanks the label, unlike a failed search, which
// shows "0 / 0".
void PrikazTekstaOsnova::TražiSljedeći(int smjer)
{
    const QString traženo = txtFind->text();
    if (traženo.isEmpty()) {
        lblFindInfo->clear();
        return;
    }
    const bool nađeno = modTextSearch::TražiSljedeći(*m_kontrola, traženo, smjer, chkCase->isChecked(), m_indeks, m_broj);
    PokaziBroj(nađeno);
}

// Counts the occurrences first and steps to one only if there are some, so a search text that is
// not found leaves the selection where it was.
void PrikazTekstaOsnova::TražiIspočetka()
{
    m_indeks = 0;
    m_broj = modTextSearch::BrojPojava(*m_kontrola, txtFind->text(), chkCase->isChecked());
    if (txtFind->text().isEmpty()) {
        lblFindInfo->clear();
        return;
    }
    if (m_broj == 0) {
        PokaziBroj(false);
        return;
    }
    // Collapsing the selection to the start makes the step below begin at the top; otherwise it
    // goes on from the current selection.
    if (m_odPočetka)
        m_kontrola->Označi(0, 0);
    TražiSljedeći(1);
}

void PrikazTekstaOsnova::PokaziBroj(bool nađeno)
{
    // With m_indeks 2 and m_broj 5 the label reads "2 / 5".
    lblFindInfo->setText(nađeno ? QStringLiteral("%1 / %2").arg(m_indeks).arg(m_broj) : QStringLiteral("0 / 0"));
}

void PrikazTekstaOsnova::OznačiSve()
{
    m_okvir->setFocus();
    // The size is counted in UTF-16 units, so a character outside the basic plane counts as two.
    m_kontrola->Označi(0, int(m_kontrola->Tekst().size()));
}

void PrikazTekstaOsnova::Ispiši()
{
    // Through the text template of the report viewer: the caption as its title, the whole text
    // as its message, no rows.
    frmIspisCR ispis(this);
    // Report must be set before PrikažiModalno, because the viewer builds its preview from it when
    // it is first shown.
    ispis.Report = Izvještaj::Novi(QStringLiteral("CRIspisPrikTeksta"));
    if (!ispis.Report)
        return;
    ispis.Report->SetText(QStringLiteral("Naslov"), windowTitle());
    ispis.Report->SetText(QStringLiteral("Poruka"), CijeliTekst());
    ispis.PrikažiModalno();
}

void PrikazTekstaOsnova::SpremiTekst()
{
    QString datoteka = ModalniPrikaz::SpremiDatoteku(QStringLiteral("Izaberite uređaj i direktoriju TXT datoteke za spremanje"),
                                                    QDir::home().filePath(QStringLiteral("Tekst poruke.txt")),
                                                    QStringLiteral("TXT datoteka (*.txt)"), this);
    if (datoteka.isEmpty())
        return;
    // "biljeska" becomes "biljeska.txt", while "biljeska.log" keeps its own suffix. This comes
    // before the check for an existing file, so the question is about the name really written.
    if (QFileInfo(datoteka).suffix().isEmpty())
        datoteka += QStringLiteral(".txt");
    if (QFileInfo::exists(datoteka)
        && Poruke::Prikaži(QStringLiteral("Datoteka sa tim imenom već postoji ! Želite li je prepisati?"), Poruke::Ikona::Pitanje,
                           Poruke::Gumbi::DaNe)
               != Poruke::Odgovor::Da)
        return;
    // The old file is replaced only once the new one is complete.
    QSaveFile izlaz(datoteka);
    bool uspjeh = DatotekaVlasnika::Otvori(izlaz);
    if (uspjeh) {
        const QByteArray bajtovi = CijeliTekst().toUtf8();
        // write() returns the number of bytes, or -1 on failure, so it is compared with the size
        // of the UTF-8 array and not with the text length: "č" is one character but two bytes.
        // Without commit() QSaveFile drops its temporary file and an existing file stays as it
        // was.
        uspjeh = izlaz.write(bajtovi) == bajtovi.size() && izlaz.commit();
    }
    if (!uspjeh)
        Poruke::PrikažiGrešku(QStringLiteral("Tekst nije spremljen u datoteku ") + QDir::toNativeSeparators(datoteka) + QStringLiteral(": ")
                                  + izlaz.errorString(),
                              Poruke::Ikona::Upozorenje);
}

