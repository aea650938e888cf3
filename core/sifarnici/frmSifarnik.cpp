/*
 * Shows a code list in a searchable grid, as a picker when the list's Izbor is set and otherwise
 * as an upkeep window. Traži fills the grid's model, and the other methods work from its current
 * row. A pick is loaded into the caller's list object before the dialog is accepted, so the caller
 * reads the result there. Adding and changing go through the entry window and deleting through
 * UpisŠifarnika; each then searches again to show the stored state. The window keeps a reference
 * to the list, which must outlive it.
 */
#include "core/sifarnici/frmSifarnik.h"

#include "core/pokretanje/OkvirDijaloga.h"
#include "core/sifarnici/KomponentaSifarnika.h"
#include "core/sifarnici/frmStavkaSifarnika.h"

#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "ModelRecordseta.h"
#include "Poruke.h"
#include "VelicinaProzora.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The grid's columns: the key, the name and the list's further outputs, captioned as the
// entry window captions them.
QList<ModelRecordseta::Stupac> Stupci(const KomponentaŠifarnika &lista)
{
    const OpisŠifarnika &o = lista.Lista().Opis();
    QStringList polja{o.stupacŠifre, o.stupacNaziva};
    polja += o.dodatniStupci;
    QList<ModelRecordseta::Stupac> stupci;
    for (const QString &polje : polja) {
        // The column's own name is the caption until a field of the upkeep description matches it.
        // Extra columns that aren't edited keep it.
        ModelRecordseta::Stupac s{polje, polje};
        for (const PoljeUpisa &p : lista.Upis().polja) {
            // Names are compared without case, as the two descriptions may spell the same column
            // differently.
            if (p.stupac.compare(polje, Qt::CaseInsensitive) != 0)
                continue;
            s.naslov = p.naslov;
            if (p.vrsta == PoljeUpisa::Vrsta::Cijeli16 || p.vrsta == PoljeUpisa::Vrsta::Cijeli32)
                s.vrsta = ModelRecordseta::Vrsta::Cijeli;
            else if (p.vrsta == PoljeUpisa::Vrsta::Stopa)
                s.vrsta = ModelRecordseta::Vrsta::Novac;
        }
        if (polje.compare(QLatin1String("MJESTOKOM"), Qt::CaseInsensitive) == 0)
            s.naslov = QStringLiteral("Mjesto");
        stupci << s;
    }
    return stupci;
}

} // namespace

frmŠifarnik::frmŠifarnik(KomponentaŠifarnika &lista, QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMaximizeButtonHint),
      m_lista(lista)
{
    setWindowTitle(lista.Izbor ? lista.Upis().naslov + QStringLiteral(" - izbor") : lista.Upis().naslov);
    txtTraži = new QLineEdit(this);
    txtTraži->setPlaceholderText(QStringLiteral("Traži po nazivu"));
    grdZapisi = new QTableView(this);
    m_model = new ModelRecordseta(this);
    grdZapisi->setModel(m_model);
    grdZapisi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdZapisi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdZapisi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdZapisi->verticalHeader()->hide();
    grdZapisi->horizontalHeader()->setStretchLastSection(true);
    grdZapisi->setMinimumSize(620, 320);

    QList<QPushButton *> lijevo;
    QList<QPushButton *> desno;
    auto gumb = [this](const QString &tekst, QList<QPushButton *> &red) {
        auto *b = new QPushButton(tekst, this);
        // In a QDialog, Enter would otherwise press an auto-default button while the user is in
        // the search box.
        b->setAutoDefault(false);
        red << b;
        return b;
    };
    // A picker offers the upkeep commands its caller granted, so that a list still empty can be
    // filled where an entry is needed.
    const bool upkeep = !lista.Upis().tablica.isEmpty();
    // A button is created only when its right is granted and the list has a table to write to. The
    // pointer stays null otherwise, and Novi, Izmijeni and Obriši test it as their permission
    // check.
    if (upkeep && lista.Prava.upisNovog)
        cmdNovi = gumb(QStringLiteral("&Novi"), lijevo);
    if (upkeep && lista.Prava.izmjena)
        cmdIzmijeni = gumb(QStringLiteral("I&zmjena"), lijevo);
    if (upkeep && lista.Prava.brisanje)
        cmdObriši = gumb(QStringLiteral("&Briši"), lijevo);
    QVariant šifra;
    QString naziv;
    // The list may offer a special row that stands outside its table; it gets a button captioned
    // with the row's name.
    if (lista.Izbor && lista.PosebanRed(šifra, naziv))
        cmdSvi = gumb(naziv, desno);
    if (lista.Izbor)
        cmdIzaberi = gumb(QStringLiteral("&Izaberi"), desno);
    cmdIzlaz = gumb(QStringLiteral("I&zlaz"), desno);

    auto *sadržaj = new QVBoxLayout;
    sadržaj->addWidget(txtTraži);
    sadržaj->addWidget(grdZapisi);
    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba(lijevo, desno), false);

    // textEdited fires for the user's typing but not for setText, so the setText inside Traži
    // doesn't start a second search.
    connect(txtTraži, &QLineEdit::textEdited, this, [this](const QString &t) { Traži(t); });
    // A picker takes the highlighted row from the search box as from the grid; with no row the
    // search box keeps the focus.
    connect(txtTraži, &QLineEdit::returnPressed, this, [this] {
        if (m_lista.Izbor && !OdabranaŠifra().isNull())
            Izaberi();
        else if (!m_lista.Izbor)
            grdZapisi->setFocus();
    });
    // Izmijeni returns a bool; the cast gives both branches of the conditional the same type.
    connect(grdZapisi, &QTableView::doubleClicked, this, [this] { m_lista.Izbor ? Izaberi() : void(Izmijeni()); });
    if (cmdNovi)
        connect(cmdNovi, &QPushButton::clicked, this, [this] { Novi(); });
    if (cmdIzmijeni)
        connect(cmdIzmijeni, &QPushButton::clicked, this, [this] { Izmijeni(); });
    if (cmdObriši)
        connect(cmdObriši, &QPushButton::clicked, this, [this] { Obriši(); });
    if (cmdSvi)
        connect(cmdSvi, &QPushButton::clicked, this, [this] { IzaberiPosebanRed(); });
    if (cmdIzaberi)
        connect(cmdIzaberi, &QPushButton::clicked, this, [this] { Izaberi(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, [this] { Izlaz(); });
    // The grid is filled before the first size is worked out and before an entry can be selected.
    Traži(QString());
    resize(VeličinaProzora::PrvaVeličina(*this, sizeHint()));
    // A picker opens on the entry its field holds.
    if (lista.Pronađen())
        IzaberiŠifru(lista.UčitanaŠifra());
}

frmŠifarnik::~frmŠifarnik() = default;

void frmŠifarnik::Traži(const QString &tekst)
{
    // Set only when it differs, because setText moves the cursor to the end and would disturb
    // typing in the middle of the text.
    if (txtTraži->text() != tekst)
        txtTraži->setText(tekst);
    KursorČekanja čekanje;
    // The rows live in the grid's model; the recordset is read once and let go.
    Recordset zapisi;
    if (const Greška g = m_lista.Traži(tekst, zapisi); g.Postoji()) {
        // The old rows are removed, so nothing from an earlier search can be picked or changed
        // under the new text.
        m_model->Napuni(Recordset(), {});
        Poruke::PrikažiGrešku(g);
        return;
    }
    const OpisŠifarnika &o = m_lista.Lista().Opis();
    // The code column is named as the row key, which ŠifraReda reads back.
    m_model->Napuni(zapisi, Stupci(m_lista), {o.stupacŠifre});
    grdZapisi->resizeColumnsToContents();
    // Highlights the first hit, so Enter in the search box can take it at once. With no rows the
    // call does nothing.
    IzaberiRed(0);
}

int frmŠifarnik::BrojRedova() const
{
    return m_model->rowCount();
}

QVariant frmŠifarnik::ŠifraReda(int red) const
{
    const QVariantList ključ = m_model->Ključ(red);
    return ključ.isEmpty() ? QVariant() : ključ.first();
}

QString frmŠifarnik::NazivReda(int red) const
{
    // Column 1 is the name, by the order in which Stupci lists the columns.
    return m_model->Vrijednost(red, 1).toString();
}

bool frmŠifarnik::IzaberiRed(int red)
{
    // Callers may pass any number, -1 for an empty grid included; a row out of range leaves the
    // selection as it is.
    if (red < 0 || red >= BrojRedova())
        return false;
    grdZapisi->setCurrentIndex(m_model->index(red, 0));
    return true;
}

bool frmŠifarnik::IzaberiŠifru(const QVariant &šifra)
{
    for (int red = 0; red < BrojRedova(); ++red)
        if (ŠifraReda(red).toString() == šifra.toString())
            return IzaberiRed(red);
    return false;
}

QVariant frmŠifarnik::OdabranaŠifra() const
{
    const QModelIndex i = grdZapisi->currentIndex();
    return i.isValid() ? ŠifraReda(i.row()) : QVariant();
}

void frmŠifarnik::Izaberi()
{
    if (!m_lista.Izbor)
        return;
    const QVariant šifra = OdabranaŠifra();
    if (šifra.isNull())
        return;
    // The entry is loaded by its key before the window closes. If that fails, the window stays
    // open and the user can pick again.
    if (const Greška g = m_lista.UčitajŠifru(šifra); g.Postoji()) {
        Poruke::PrikažiGrešku(g);
        return;
    }
    accept();
}

void frmŠifarnik::IzaberiPosebanRed()
{
    if (!cmdSvi)
        return;
    // Loads the special row in place of a table entry and closes as an ordinary pick does.
    m_lista.UčitajPosebanRed();
    accept();
}

void frmŠifarnik::Izlaz()
{
    reject();
}

void frmŠifarnik::Osvježi(const QVariant &izabrana)
{
    // Repeats the current search first, so the user's filter survives when the saved entry matches
    // it.
    Traži(txtTraži->text());
    if (!IzaberiŠifru(izabrana) && !txtTraži->text().isEmpty()) {
        // The saved entry may not match the search: show the whole list.
        Traži(QString());
        IzaberiŠifru(izabrana);
    }
}

bool frmŠifarnik::Stavka(bool izmjena)
{
    // A new entry has no key yet and passes a null one; a change needs a selected row.
    const QVariant šifra = izmjena ? OdabranaŠifra() : QVariant();
    if (izmjena && šifra.isNull())
        return false;
    frmStavkaŠifarnika stavka(m_lista, izmjena, šifra, this);
    // The stored fields are read before the window is shown, so an entry that can't be read
    // doesn't open an empty form.
    if (izmjena && !stavka.Učitaj())
        return false;
    if (ModalniPrikaz::Izvrši(stavka) != QDialog::Accepted)
        return false;
    // The key is taken from the entry window, because a new entry's key is known only there.
    Osvježi(stavka.Šifra());
    return true;
}

bool frmŠifarnik::Novi()
{
    return cmdNovi && Stavka(false);
}

bool frmŠifarnik::Izmijeni()
{
    return cmdIzmijeni && Stavka(true);
}

bool frmŠifarnik::Obriši()
{
    const QVariant šifra = OdabranaŠifra();
    if (!cmdObriši || šifra.isNull())
        return false;
    const QModelIndex i = grdZapisi->currentIndex();
    const QString opis = šifra.toString() + QLatin1Char(' ') + NazivReda(i.row());
    // The default answer is No, so a stray Enter deletes nothing.
    if (Poruke::Prikaži(QStringLiteral("Želite li obrisati podatak: ") + opis + QStringLiteral(" ?"), Poruke::Ikona::Pitanje,
                        Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Ne)
        != Poruke::Odgovor::Da)
        return false;
    if (const Greška g = UpisŠifarnika::Obriši(m_lista, šifra); g.Postoji()) {
        // An entry still in use is an expected refusal and gets a plain warning; other failures go
        // through the error display.
        if (g.vrsta == VrstaGreške::UVezi)
            Poruke::Prikaži(g.tekst, Poruke::Ikona::Upozorenje);
        else
            Poruke::PrikažiGrešku(g);
        return false;
    }
    // The row number is kept before Traži refills the model, after which the old index no longer
    // applies.
    const int red = i.row();
    Traži(txtTraži->text());
    // Selects the row that moved into the deleted one's place, or the new last one: deleting row 4
    // of rows 0 to 4 selects row 3. An emptied grid gives -1, which IzaberiRed refuses.
    IzaberiRed(qMin(red, BrojRedova() - 1));
    return true;
}

// The edit key does what a double click does: it picks in a picker and opens the entry in the
// upkeep window. It returns true even when no row is selected.
bool frmŠifarnik::TipkaIzmjena()
{
    if (m_lista.Izbor)
        Izaberi();
    else
        Izmijeni();
    return true;
}

bool frmŠifarnik::TipkaFilter()
{
    txtTraži->setFocus();
    // The old text is selected, so typing replaces it.
    txtTraži->selectAll();
    return true;
}
