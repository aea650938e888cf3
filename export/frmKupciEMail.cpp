#include "frmKupciEMail.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include "KljuceviPostavkiEPoste.h"
#include "ModalniPrikaz.h"
#include "ModelRecordseta.h"
#include "RadSaBazom.h"
#include "Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

frmKupciEMail::frmKupciEMail(QWidget *roditelj)
    : QDialog(roditelj, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Komitenti - eMail-ovi ..."));
    txtImeKupca = new QLineEdit(this);
    txtImeKupca->setMaxLength(50);
    chkPrikazŠifriPretrPoPoč = new QCheckBox(QStringLiteral("Pretr. po početku naziva (ili bilo gdje u nazivu)"), this);
    fgŠifre = new QTableView(this);
    m_model = new ModelRecordseta(this);
    fgŠifre->setModel(m_model);
    fgŠifre->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgŠifre->setSelectionMode(QAbstractItemView::SingleSelection);
    fgŠifre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgŠifre->verticalHeader()->hide();
    fgŠifre->horizontalHeader()->setStretchLastSection(false);

    auto *traži = new QHBoxLayout;
    traži->addWidget(new QLabel(QStringLiteral("Naziv komitenta-eMail:"), this));
    traži->addWidget(txtImeKupca, 1);
    traži->addWidget(chkPrikazŠifriPretrPoPoč);
    auto *sve = new QVBoxLayout(this);
    sve->addLayout(traži);
    sve->addWidget(fgŠifre, 1);
    resize(Twips::UPiksele(9600, this), Twips::UPiksele(4800, this));

    chkPrikazŠifriPretrPoPoč->setChecked(KljučeviPostavki::EMailKomitentaOdPočetka().Pročitaj().trimmed() == QLatin1String("1"));
    DefVarijabli::PostaviIzgledForme(this);
    OkvirDijaloga::Centriraj(*this);

    connect(txtImeKupca, &QLineEdit::textChanged, this, &frmKupciEMail::NapuniIPrikažiSveŠifrePoPočZnaku);
    connect(fgŠifre, &QTableView::doubleClicked, this, &frmKupciEMail::PrihvatiIzbor);
    txtImeKupca->installEventFilter(this);
    chkPrikazŠifriPretrPoPoč->installEventFilter(this);
}

void frmKupciEMail::Prikaži(const QString &početniNaziv)
{
    txtImeKupca->setText(početniNaziv);
    if (!početniNaziv.isEmpty())
        NapuniIPrikažiSveŠifrePoPočZnaku(txtImeKupca->text());
    ModalniPrikaz::Izvrši(*this);
}

void frmKupciEMail::NapuniIPrikažiSveŠifrePoPočZnaku(const QString &tekst)
{
    Recordset rs;
    if (tekst.trimmed().size() < 2) {
        m_model->Napuni(rs, {});
        return;
    }
    // The typed text is a bound value: an apostrophe is just a letter, and the LIKE wildcards
    // the user types keep their meaning.
    const QString uzorak = (chkPrikazŠifriPretrPoPoč->isChecked() ? QString() : QStringLiteral("%")) + tekst + QLatin1Char('%');
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    const QString sql = QStringLiteral("SELECT ImeKomit1 AS Naziv, eMail AS eMail FROM KOMITENT "
                                       "WHERE length(trim(eMail)) > 0 AND (lower(ImeKomit1) LIKE lower(?) OR lower(eMail) LIKE lower(?)) "
                                       "GROUP BY ImeKomit1, eMail ORDER BY %1, eMail")
                            .arg(baza.DijalektZa(DefVarijabli::ConString).HrvatskiRedoslijed(QStringLiteral("ImeKomit1")));
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, sql, rs, -1, 0, {uzorak, uzorak})) {
        m_model->Napuni(Recordset(), {});
        return;
    }
    m_model->Napuni(rs, {{QStringLiteral("Naziv"), QStringLiteral("Naziv")}, {QStringLiteral("eMail"), QStringLiteral("eMail")}});
    const int emailTw = 3500;
    fgŠifre->setColumnWidth(1, Twips::UPiksele(emailTw, this));
    fgŠifre->setColumnWidth(0, std::max(Twips::UPiksele(1500, this), fgŠifre->viewport()->width() - Twips::UPiksele(emailTw, this)));
}

int frmKupciEMail::BrojRedaka() const { return m_model->rowCount(); }

void frmKupciEMail::PrihvatiIzbor()
{
    if (m_model->rowCount() == 0) {
        txtImeKupca->clear();
        EMail.clear();
    } else {
        const int red = std::max(0, fgŠifre->currentIndex().row());
        EMail = m_model->Vrijednost(red, 1).toString();
    }
    IzišaoSaPrekidom = false;
    accept();
}

void frmKupciEMail::Odustani()
{
    IzišaoSaPrekidom = true;
    txtImeKupca->clear();
    EMail.clear();
    reject();
}

bool frmKupciEMail::TipkaOdustani()
{
    Odustani();
    return true;
}

bool frmKupciEMail::TipkaIzmjena()
{
    PrihvatiIzbor();
    return true;
}

bool frmKupciEMail::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (objekt == chkPrikazŠifriPretrPoPoč && događaj->type() == QEvent::FocusOut)
        KljučeviPostavki::EMailKomitentaOdPočetka().Spremi(chkPrikazŠifriPretrPoPoč->isChecked() ? QStringLiteral("1")
                                                                                                : QStringLiteral("0"));
    if (objekt == txtImeKupca && događaj->type() == QEvent::FocusIn)
        DefVarijabli::OznačiSveUTextBoxu(txtImeKupca);
    if (objekt == txtImeKupca && događaj->type() == QEvent::KeyPress) {
        const int tipka = static_cast<QKeyEvent *>(događaj)->key();
        if (tipka == Qt::Key_Return || tipka == Qt::Key_Enter) {
            PrihvatiIzbor();
            return true;
        }
        if (tipka == Qt::Key_Down && m_model->rowCount() > 0) {
            fgŠifre->setCurrentIndex(m_model->index(0, 0));
            fgŠifre->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, događaj);
}
