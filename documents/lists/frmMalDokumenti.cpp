/*
 * Runs the list window of one kind: it takes the kind, checks the rights, loads the headers, then
 * passes a new or selected row to the header editor and reloads. PostaviTipDokumenta must come
 * before Prikaži, because the rights check, the data source and the settings key depend on the
 * kind. The commands meet in OsvjeziZapise, which renews the loaded records, sums and count
 * together; m_idiNaKraj asks that load to end on the last row after a new document.
 */
#include "frmMalDokumenti.h"

#include "core/pokretanje/DefVarijabli.h"
#include "FilterDokumenata.h"
#include "IzvozDokumenata.h"
#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "Poruke.h"
#include "PorukeDokumenata.h"
#include "PostavkeKorisnika.h"
#include "rights/PravaDokumenta.h"
#include "TvornicaUredivaca.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>

namespace {

// Shared by all list windows and empty until set; until then IspišiOdabrani prints nothing.
frmMalDokumenti::IspisDokumenta g_ispis;

// The key of a list row: number, shop and year, in the order of the list's first columns.
const QStringList KljučReda{QStringLiteral("Broj"), QStringLiteral("Prod"), QStringLiteral("God")};

} // namespace

frmMalDokumenti::frmMalDokumenti(QWidget *roditelj)
    : ProzorDokumenata(roditelj)
{
    setWindowTitle(QStringLiteral("Mal. dokument"));
    mnu(Ispis)->setText(QStringLiteral("Is&pis - izvještaji"));
    auto *postavke = izbornik->findChild<QMenu *>(QStringLiteral("mnuPost"));
    mnuPostFiltera = new QAction(QStringLiteral("&Postavljanje filtera na početku"), this);
    mnuSelektMisem = new QAction(QStringLiteral("&Selektiranje kretanjem miša"), this);
    for (QAction *a : {mnuPostFiltera, mnuSelektMisem}) {
        a->setCheckable(true);
        postavke->insertAction(mnuOpisiNaTipkama, a);
    }
    // triggered comes from the user's click and not from setChecked, so loading the options in
    // PostaviTipDokumenta does not write them back. The key is worked out at the click, so it
    // follows the kind set by then.
    connect(mnuPostFiltera, &QAction::triggered, this, [this](bool da) {
        KljučeviPostavki::PostaviFilterNaPočetku(KljučPostavki()).Spremi(PostavkeKorisnika::UTekst(da));
    });
    connect(mnuSelektMisem, &QAction::triggered, this, [this](bool da) {
        KljučeviPostavki::SelektiranjeKretanjemMiša(KljučPostavki()).Spremi(PostavkeKorisnika::UTekst(da));
    });
    // Without tracking, Qt reports mouse moves only while a button is held, and entered would not
    // follow plain movement.
    ListView->setMouseTracking(true);
    connect(ListView, &QAbstractItemView::entered, this, [this](const QModelIndex &i) {
        if (mnuSelektMisem->isChecked())
            OdaberiRed(i.row());
    });
    NapraviIzbornikIspisa();
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

QString frmMalDokumenti::KljučPostavki() const
{
    // The caption doubles as the key of the stored options, so a changed naslovListe no longer
    // finds the old ones.
    return m_vrsta ? m_vrsta->naslovListe : QStringLiteral("Mal. dokument");
}

void frmMalDokumenti::PostaviIspisDokumenta(IspisDokumenta ispis)
{
    g_ispis = std::move(ispis);
}

void frmMalDokumenti::IspišiOdabrani(int izgled)
{
    const QVariantList ključ = Model()->Ključ(OdabraniRed());
    // Three parts mean a row is selected. A row with 45, 12 and 2024 prints number 45 of shop 12;
    // the layout goes in before the year.
    if (ključ.size() == 3 && g_ispis)
        g_ispis(m_tip, qint32(ključ[0].toLongLong()), qint32(ključ[1].toLongLong()), izgled, qint16(ključ[2].toInt()));
}

void frmMalDokumenti::PostaviTipDokumenta(int tip)
{
    m_tip = tip;
    m_vrsta = VrstaDokumentaZaTip(tip);
    setWindowTitle(KljučPostavki());
    if (m_vrsta)
        PostaviIzbornikIspisa();
    KursorČekanja kursor(this);
    const QString ključ = KljučPostavki();
    mnuPostFiltera->setChecked(PostavkeKorisnika::UBool(KljučeviPostavki::PostaviFilterNaPočetku(ključ).Pročitaj(), true));
    mnuSelektMisem->setChecked(PostavkeKorisnika::UBool(KljučeviPostavki::SelektiranjeKretanjemMiša(ključ).Pročitaj(), false));
    PrimijeniOpiseNaTipkama();
}

bool frmMalDokumenti::Prikaži(int vrstaPrikaza, QWidget *vlasnik)
{
    Q_UNUSED(vrstaPrikaza);
    // Checked before any data is read. deleteLater and not delete, because the window is still
    // running its own method.
    if (!ProvjeriPrava(m_tip)) {
        deleteLater();
        return false;
    }
    if (QMdiArea *područje = vlasnik ? vlasnik->findChild<QMdiArea *>() : nullptr)
        područje->addSubWindow(this);
    else if (vlasnik)
        setParent(vlasnik, Qt::Window);
    UčitajPoložaj();
    PostaviIzvorPodataka();
    m_idiNaKraj = false;
    // With the option on, PostaviFilter does the first load; if its dialog is cancelled, nothing
    // is loaded and the window opens without rows.
    if (mnuPostFiltera->isChecked() && mnu(Filter)->isVisible())
        PostaviFilter();
    else
        OsvjeziZapise();
    PrvaVeličina();
    // addSubWindow wraps the window in a QMdiSubWindow, which has to be shown itself.
    if (auto *pod = qobject_cast<QMdiSubWindow *>(parentWidget()))
        pod->show();
    show();
    return true;
}

void frmMalDokumenti::PostaviIzvorPodataka()
{
    const VrstaDokumenta &v = *m_vrsta;
    DefRecSource = v.izvorListe;
    DefOrder = v.redoslijedListe;
    const UvjetListe u = FilterDokumenata::Početni(v, mRadnaGodina);
    DefFilter = u.uvjet;
    ParametriFiltera = u.parametri;
    PostaviStupceUkupno(v.ukupnoListe);
    setWhatsThis(QString::number(v.pomoćListe));
}

void frmMalDokumenti::PostaviFilter()
{
    if (!m_vrsta)
        return;
    // Without a filter dialog the list says so and keeps its condition.
    std::unique_ptr<PregledZaglavlja> dijalog = TvornicaUređivača::Filter(m_tip);
    if (!dijalog) {
        PorukeDokumenata::NemaUređivača(m_vrsta->tipFiltera, false);
        OsvjeziZapise();
        return;
    }
    dijalog->PostaviITipDokumenta(m_tip);
    dijalog->PostaviTipRada(TipRada::Filtriranje);
    dijalog->Prikaži(1);
    if (dijalog->IzišaoSaPrekidom)
        return;
    // Built while the dialog still holds the input. Condition and parameters must be replaced
    // together, as they belong to one another.
    const UvjetListe u = FilterDokumenata::Izgradi(*m_vrsta, dijalog->UlazFiltera());
    DefFilter = u.uvjet;
    ParametriFiltera = u.parametri;
    StrFilter = u.tekst;
    strfilterSQL = DefFilter;
    OsvjeziZapise();
}

void frmMalDokumenti::OsvjeziZapise()
{
    if (!m_vrsta)
        return;
    KursorČekanja kursor(this);
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    const auto suma = [this](const QString &polje) { return Suma(polje); };
    // Opened into a local recordset, so a failed query leaves the records, sums and count as they
    // were, and the totals row is drawn from them again.
    if (!OtvoriZapise(rs)) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + baza.OpisGreške(),
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
        PrikažiUkupno(QStringLiteral("UKUPNO"), suma, m_brojZapisa);
        // The request for the last row is used up here too, or a later reload would jump there.
        if (m_idiNaKraj) {
            m_idiNaKraj = false;
            IdiNaZadnjiRed();
        }
        return;
    }
    m_zapisi = std::move(rs);
    // Sums in fixed point while reading; the totals need no second pass.
    m_sume.clear();
    QStringList imena;
    QList<int> indeksi;
    for (const StupacUkupno &s : m_vrsta->ukupnoListe)
        for (QString p : s.polja) {
            // The minus is not part of the field's name: -Iznos is looked up as Iznos. p is a
            // copy, so the table of kinds keeps its sign, and a field named in two columns is
            // summed once.
            if (p.startsWith(QLatin1Char('-')))
                p.remove(0, 1);
            if (!imena.contains(p.toLower())) {
                imena.append(p.toLower());
                indeksi.append(m_zapisi.IndeksNužnogPolja(p));
            }
        }
    std::vector<Novac> sume(size_t(imena.size()));
    for (m_zapisi.MoveFirst(); !m_zapisi.Eof(); m_zapisi.MoveNext())
        for (size_t i = 0; i < sume.size(); ++i)
            sume[i] += Novac::Iz(m_zapisi.Polje(indeksi[qsizetype(i)]));
    for (qsizetype i = 0; i < imena.size(); ++i)
        m_sume.insert(imena[i], sume[size_t(i)]);
    // Summing left the records past the last row.
    m_zapisi.MoveFirst();
    m_brojZapisa = m_zapisi.RecordCount();
    NapuniListu(m_zapisi, m_vrsta->stupciListe, KljučReda, m_idiNaKraj);
    m_idiNaKraj = false;
    PrikažiUkupno(QStringLiteral("UKUPNO"), suma, m_brojZapisa);
}

bool frmMalDokumenti::UčitajZapis(qint64 broj, qint64 skladište, bool prazan)
{
    const VrstaDokumenta &v = *m_vrsta;
    // A new object on each read, so an editor still holding the earlier one keeps its own row.
    rsTekZapis = std::make_shared<Recordset>();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    // prazan alone decides; 1 = 0 returns the columns without rows, for a new document. Table and
    // column names cannot be bound as parameters, so they go into the text, while the values
    // follow the order of the question marks: year, firm, number, shop.
    const bool ok = prazan
        ? baza.OtvoriRecordset(DefVarijabli::ConString, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(v.tablicaZaglavlja),
                               *rsTekZapis, -1, 0)
        : baza.OtvoriRecordset(DefVarijabli::ConString,
                               QStringLiteral("SELECT * FROM %1 WHERE GodinaKnj = ? AND BrojPoduzeca = ? AND %2 = ? AND %3 = ?")
                                   .arg(v.tablicaZaglavlja, v.stupacBroja, v.stupacSkladišta),
                               *rsTekZapis, -1, 0, {DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća, broj, skladište});
    if (!ok) {
        Poruke::PrikažiGrešku(QStringLiteral(" Čitanje tek.zapisa ") + baza.OpisGreške());
        return false;
    }
    rsTekZapis->PostaviTablicu(v.tablicaZaglavlja);
    return true;
}

std::unique_ptr<PregledZaglavlja> frmMalDokumenti::NoviUređivač()
{
    std::unique_ptr<PregledZaglavlja> ur = TvornicaUređivača::Zaglavlje(m_tip);
    if (!ur)
        PorukeDokumenata::NemaUređivača(m_tip, false);
    return ur;
}

void frmMalDokumenti::NoviZapis()
{
    std::unique_ptr<PregledZaglavlja> ur = NoviUređivač();
    // The editor is asked for first, so a kind without one reads nothing.
    if (!ur || !UčitajZapis(0, 0, true))
        return;
    ur->PostaviITipDokumenta(m_tip);
    ur->rsZapisi = rsTekZapis;
    ur->PostaviTipRada(TipRada::Upis);
    ur->Prikaži(1);
    if (!ur->IzišaoSaPrekidom) {
        m_idiNaKraj = true;
        OsvjeziZapise();
    }
}

void frmMalDokumenti::IzmjenaZapisa()
{
    IzmjenaIliBrisanje(TipRada::Izmjena, QStringLiteral("Za izmjenu zapisa morate se prebaciti u radnu godinu "));
}

void frmMalDokumenti::BrisanjeZapisa()
{
    IzmjenaIliBrisanje(TipRada::Brisanje, QStringLiteral("Za brisanje zapisa morate se prebaciti u radnu godinu "));
}

void frmMalDokumenti::IzmjenaIliBrisanje(int tipRada, const QString &porukaGodine)
{
    // The document comes from the row's key in the model, never from the text shown.
    const QVariantList ključ = Model()->Ključ(OdabraniRed());
    if (ključ.size() != 3)
        return;
    std::unique_ptr<PregledZaglavlja> ur = NoviUređivač();
    if (!ur)
        return;
    ur->PostaviITipDokumenta(m_tip);
    ur->PostaviTipRada(tipRada);
    ur->SetEdit(tipRada == TipRada::Izmjena);
    const qint64 godina = ključ[2].toLongLong();
    // UčitajZapis reads only the current book year, so a row of another year could bring up a
    // different document with the same number and shop. For a row of 2023 in book year 2024 only
    // the message ending in 2023 appears, and IzišaoSaPrekidom set to false lets the list reload
    // at the end.
    if (godina != DefVarijabli::GodinaKnj) {
        ur->IzišaoSaPrekidom = false;
        Poruke::Prikaži(porukaGodine + QString::number(godina));
    } else {
        if (!UčitajZapis(ključ[0].toLongLong(), ključ[1].toLongLong()))
            return;
        // Deleted meanwhile by another workplace: no editor on an empty row, the list shows why.
        if (rsTekZapis->RecordCount() == 0) {
            OsvjeziZapise();
            return;
        }
        rsTekZapis->MoveFirst();
        ur->rsZapisi = rsTekZapis;
        ur->Prikaži(1);
    }
    if (!ur->IzišaoSaPrekidom)
        OsvjeziZapise();
}

void frmMalDokumenti::NaredbaUExcel()
{
    // Exports the records of the last successful load, without a new query.
    IzvozDokumenata::UExcel(m_zapisi);
}
