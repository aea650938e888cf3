/*
 * Runs a modal partner search that queries the database on each change of the name box and leaves
 * the outcome in public members. The caller sets the connection and the flags, calls Prikaži, and
 * after it returns reads IzišaoSaPrekidom first, then the code and name. A text change leads to
 * the query, the query fills the grid's model, and Izaberi reads the picked row back from that
 * model. UIzlazu is shared by these steps: it is raised around text changes made by the code, so
 * that they start no search.
 */
#include "reports/frmKupci.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "ModelRecordseta.h"
#include "RadSaBazom.h"
#include "Tekst.h"
#include "Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The name matched with its wildcards live (an underscore stands for any one character), the
// typed text only ever a bound value. Distinct rows, then sorted as names are in Croatian.
QString UpitKomitenata(const cRadSaBazom &baza, const QString &conn, const frmKupci &k)
{
    // The flags add up: each one set narrows the result by a further AND, and with none set only
    // the name pattern filters.
    QString uvjet;
    if (k.SamoOrgJ)
        uvjet += QStringLiteral(" AND K.OrgJed = 'D'");
    if (k.SamoSkl)
        uvjet += QStringLiteral(" AND K.Skladište = 'D'");
    if (k.SamoMalop)
        uvjet += QStringLiteral(" AND K.Maloprodaja = 'D'");
    // A NULL in Neaktivan counts as active; without the IS NULL test such partners would drop out,
    // as a comparison with NULL is not true.
    if (k.SamoAktivne)
        uvjet += QStringLiteral(" AND (K.Neaktivan = 0 OR K.Neaktivan IS NULL)");
    // DISTINCT stays in the inner query and the sort outside it, because databases commonly refuse
    // to order DISTINCT rows by an expression that is not selected. The inner join leaves out
    // partners whose postal code has no row in PTTMJESTA.
    return QStringLiteral("SELECT * FROM (SELECT DISTINCT K.ImeKomit1 AS Naziv, K.SifKomit AS SifKomit, "
                          "K.AdresaKom AS Adresa, Mj.MJESTOKOM AS Mjesto FROM KOMITENT K "
                          "INNER JOIN PTTMJESTA Mj ON K.PTTBROJKOM = Mj.PTTBROJKOM "
                          "WHERE lower(K.ImeKomit1) LIKE lower(?)")
           + uvjet + QStringLiteral(") X ORDER BY ") + baza.DijalektZa(conn).HrvatskiRedoslijed(QStringLiteral("X.Naziv"));
}

// The order matters beyond display: Izaberi reads the name from column 0 and the code from column
// 1, and PostaviStupce sets widths by the same numbers.
const QList<ModelRecordseta::Stupac> &Stupci()
{
    static const QList<ModelRecordseta::Stupac> stupci = {
        {QStringLiteral("Naziv"), QStringLiteral("Naziv")},
        {QStringLiteral("SifKomit"), QStringLiteral("SifKomit"), ModelRecordseta::Vrsta::Cijeli},
        {QStringLiteral("Adresa"), QStringLiteral("Adresa")},
        {QStringLiteral("Mjesto"), QStringLiteral("Mjesto")},
    };
    return stupci;
}

} // namespace

frmKupci::frmKupci(QWidget *roditelj) : QDialog(roditelj), ConnString(DefVarijabli::ConString)
{
    setWindowTitle(QStringLiteral("Komitenti ..."));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *lblFieldLabel16 = new QLabel(QStringLiteral("Naziv komitenta:"), this);
    lblFieldLabel16->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtImeKupca = new QLineEdit(this);
    txtImeKupca->setMaxLength(50);
    chkPrikazŠifriPretrPoPoč = new QCheckBox(QStringLiteral("Pretr. po početku naziva (ili bilo gdje u nazivu)"), this);
    // Any stored value other than "1" leaves the box unticked, which means a search anywhere in
    // the name.
    chkPrikazŠifriPretrPoPoč->setChecked(KljučeviPostavki::PretragaKomitenataPoPočetku().Pročitaj() == QLatin1String("1"));

    m_model = new ModelRecordseta(this);
    fgŠifre = new QTableView(this);
    fgŠifre->setModel(m_model);
    fgŠifre->verticalHeader()->hide();
    fgŠifre->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgŠifre->setSelectionMode(QAbstractItemView::SingleSelection);
    fgŠifre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgŠifre->setSortingEnabled(true);

    auto *red = new QHBoxLayout;
    red->addWidget(lblFieldLabel16);
    red->addWidget(txtImeKupca, 1);
    red->addWidget(chkPrikazŠifriPretrPoPoč);
    auto *sadržaj = new QVBoxLayout(this);
    sadržaj->addLayout(red);
    sadržaj->addWidget(fgŠifre, 1);
    resize(Twips::UPiksele(12045, this), Twips::UPiksele(5160, this));
    setTabOrder(txtImeKupca, fgŠifre);
    setTabOrder(fgŠifre, chkPrikazŠifriPretrPoPoč);

    // textChanged also fires for setText and clear, not just for typing, hence the test of
    // UIzlazu.
    connect(txtImeKupca, &QLineEdit::textChanged, this, [this](const QString &tekst) {
        if (!UIzlazu)
            NapuniIPrikažiSveŠifrePoPočZnaku(tekst);
    });
    connect(txtImeKupca, &QLineEdit::returnPressed, this, [this] { Izaberi(); });
    connect(fgŠifre, &QTableView::doubleClicked, this, [this] { Izaberi(); });
    txtImeKupca->installEventFilter(this);
    chkPrikazŠifriPretrPoPoč->installEventFilter(this);
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

frmKupci::~frmKupci() = default;

void frmKupci::Prikaži(const QString &početniNaziv, bool samoAktivne)
{
    // The argument replaces whatever the caller put into SamoAktivne; the other three flags are
    // used as the caller left them.
    SamoAktivne = samoAktivne;
    UIzlazu = true; // the box is filled here, searched once below
    txtImeKupca->setText(početniNaziv);
    UIzlazu = false;
    // Called directly because QLineEdit signals nothing when the new text equals the old, so a
    // second opening with the same name still searches.
    if (!početniNaziv.isEmpty())
        NapuniIPrikažiSveŠifrePoPočZnaku(početniNaziv);
    else
        IsprazniListu();
    txtImeKupca->setFocus();
    ModalniPrikaz::Izvrši(*this);
}

// The typed text becomes the pattern: "ab" gives "ab%" with the box ticked and "%ab%" without it.
// A single letter, even with blanks around it, never reaches the database.
void frmKupci::NapuniIPrikažiSveŠifrePoPočZnaku(const QString &šifraMNaz)
{
    if (Tekst::Trim(šifraMNaz).size() < 2) {
        IsprazniListu();
        return;
    }
    // Blanks at the ends count in the pattern, only not for the two-character minimum.
    const QString uzorak =
        (chkPrikazŠifriPretrPoPoč->isChecked() ? QString() : QStringLiteral("%")) + šifraMNaz + QLatin1Char('%');
    cRadSaBazom baza;
    Recordset rs;
    // A failing search leaves an empty list and says nothing.
    if (!baza.OtvoriRecordset(ConnString, UpitKomitenata(baza, ConnString, *this), rs, -1, 0, {uzorak})
        || !m_model->Napuni(rs, Stupci(), {QStringLiteral("SifKomit")})) {
        IsprazniListu();
        return;
    }
    PostaviStupce();
}

void frmKupci::IsprazniListu()
{
    m_model->Napuni(Recordset(), {});
}

void frmKupci::PostaviStupce()
{
    auto px = [this](int twips) { return Twips::UPiksele(twips, this); };
    // The name column gets 12015 - 7600 = 4415 twips; with 1800, 3200 and 2500 the columns take
    // 11915 of the window's 12045.
    fgŠifre->setColumnWidth(0, px(12015 - 7600));
    fgŠifre->setColumnWidth(1, px(1800));
    fgŠifre->setColumnWidth(2, px(3200));
    fgŠifre->setColumnWidth(3, px(2500));
}

int frmKupci::BrojRedova() const
{
    return m_model->columnCount() ? m_model->rowCount() : 0;
}

void frmKupci::Izaberi()
{
    // Raised before the box is touched: writing the picked name into it would otherwise run a new
    // search.
    UIzlazu = true;
    const QModelIndex tekući = fgŠifre->currentIndex();
    // An empty list still ends as an accepted pick, so a caller has to check for code 0 as well as
    // for a cancel.
    if (BrojRedova() == 0) {
        txtImeKupca->clear();
        ImeKupca.clear();
        ŠifKomit = 0;
    } else {
        // Enter in the name box usually comes with no current row in the grid; the first row is
        // then taken.
        const int red = tekući.isValid() ? tekući.row() : 0;
        ImeKupca = m_model->Vrijednost(red, 0).toString();
        ŠifKomit = qint32(m_model->Vrijednost(red, 1).toLongLong());
        txtImeKupca->setText(ImeKupca);
    }
    IzišaoSaPrekidom = false;
    hide();
    done(QDialog::Accepted);
}

void frmKupci::Prekini()
{
    UIzlazu = true;
    IzišaoSaPrekidom = true;
    txtImeKupca->clear();
    ŠifKomit = 0;
    hide();
    done(QDialog::Rejected);
}

bool frmKupci::TipkaOdustani()
{
    Prekini();
    return true;
}

bool frmKupci::TipkaIzmjena()
{
    Izaberi();
    return true;
}

bool frmKupci::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (objekt == txtImeKupca && događaj->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(događaj)->key() == Qt::Key_Down) {
        if (BrojRedova() > 0) {
            fgŠifre->setCurrentIndex(m_model->index(0, 0));
            fgŠifre->setFocus();
        }
        // The Down key is consumed even when the list is empty, so it has no other effect in the
        // name box.
        return true;
    }
    if (objekt == txtImeKupca && događaj->type() == QEvent::FocusIn)
        DefVarijabli::OznačiSveUTextBoxu(txtImeKupca);
    // The choice is stored when the focus leaves the box, not at each click. Ticking it does not
    // repeat the search; the next text change uses the new setting.
    if (objekt == chkPrikazŠifriPretrPoPoč && događaj->type() == QEvent::FocusOut)
        KljučeviPostavki::PretragaKomitenataPoPočetku().Spremi(chkPrikazŠifriPretrPoPoč->isChecked() ? QStringLiteral("1")
                                                                                                       : QStringLiteral("0"));
    return QDialog::eventFilter(objekt, događaj);
}

void frmKupci::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    OkvirDijaloga::Centriraj(*this);
}
