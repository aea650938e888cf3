#include "frmMalDokumentiST.h"

#include "core/pokretanje/DefVarijabli.h"
#include "IzvozDokumenata.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "PorukeDokumenata.h"
#include "rights/PravaDokumenta.h"
#include "StanjeDokumenta.h"
#include "TvornicaUredivaca.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableView>

namespace {

frmMalDokumentiST::KopiranjeStavki g_kopiranje;
frmMalDokumentiST::IspisDokumenta g_ispis;

const QString NaslovGreške = QStringLiteral("Greška u pristupu podacima");

} // namespace

frmMalDokumentiST::frmMalDokumentiST(QWidget *roditelj)
    : ProzorDokumenata(roditelj)
{
    // One window per opening, owned by whoever opened it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Stavke dokumenta"));
    mnu(Filter)->setVisible(false);
    mnu(Filter)->setEnabled(false);
    Gumb(QStringLiteral("Filter"))->setVisible(false);
    Gumb(QStringLiteral("Obriši"))->setText(QStringLiteral("Brisanje"));
    Gumb(QStringLiteral("Obriši"))->setData(QStringLiteral("Brisanje"));
    Gumb(QStringLiteral("Prenesi"))->setVisible(false);
    mnuStavkeIz = new QMenu(QStringLiteral("Stavke iz"), this);
    mnuStavkeIz->setObjectName(QStringLiteral("mnu(11)"));
    izbornik->insertMenu(mnuUExcel, mnuStavkeIz);
    mnuPreko1 = mnuStavkeIz->addAction(QString());
    connect(mnuPreko1, &QAction::triggered, this, &frmMalDokumentiST::StavkeIzDrugogDokumenta);
    mnuStavkeIz->addSeparator()->setObjectName(QStringLiteral("mnuPreko(2)"));
    mnuPreko3 = mnuStavkeIz->addAction(QStringLiteral("Otpremnice za vl.maloprodaju iz mat/velepr."));
    connect(mnuPreko3, &QAction::triggered, this, &frmMalDokumentiST::StavkeIzOtpremnice);
    ListView->setMouseTracking(false);
    // Items stand in entry order until a column is clicked.
    BezPočetnogSortiranja();
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

void frmMalDokumentiST::PostaviKopiranjeStavki(KopiranjeStavki kopiranje)
{
    g_kopiranje = std::move(kopiranje);
}

void frmMalDokumentiST::PostaviIspisDokumenta(IspisDokumenta ispis)
{
    g_ispis = std::move(ispis);
}

QString frmMalDokumentiST::KljučPostavki() const
{
    return m_vrsta ? m_vrsta->naslovStavki : QStringLiteral("Stavke dokumenta");
}

void frmMalDokumentiST::PostaviTipSifarnika(int tip)
{
    m_tip = tip;
    m_vrsta = VrstaDokumentaZaTip(tip);
    setWindowTitle(KljučPostavki());
}

bool frmMalDokumentiST::Prikaži(int vrstaPrikaza)
{
    std::unique_ptr<PravaDokumenta> prava = ProvjeriPrava(m_tip);
    if (!prava)
        return false;
    // Both ways of copying add items.
    if (!prava->UpisNovog())
        mnuStavkeIz->menuAction()->setVisible(false);
    {
        KursorČekanja kursor(this);
        UčitajPoložaj();
        PrimijeniOpiseNaTipkama();
    }
    m_idiNaKraj = false;
    PostaviIzvorPodataka();
    setWindowTitle(QStringLiteral("%1 %2-%3/%4").arg(m_vrsta->naslovStavki).arg(BrojSkladišta).arg(TekBrojDokumenta)
                       .arg(DefVarijabli::GodinaKnj));
    OsvjeziZapise();
    PrvaVeličina();
    if (vrstaPrikaza == 1)
        ModalniPrikaz::Izvrši(*this);
    else
        show();
    return true;
}

void frmMalDokumentiST::PostaviIzvorPodataka()
{
    const VrstaDokumenta &v = *m_vrsta;
    const UpitStavki upit = UpitStavkiDokumenta(v, TekBrojDokumenta, BrojSkladišta);
    DefRecSource = upit.izvor;
    DefFilter = upit.uvjet;
    ParametriFiltera = upit.vrijednosti;
    DefOrder = upit.redoslijed;
    StrFilter = QStringLiteral("Godina=%1 i Broj=%2 i Broj skl.=%3").arg(DefVarijabli::GodinaKnj).arg(TekBrojDokumenta).arg(BrojSkladišta);
    PostaviStupceUkupno(v.ukupnoStavki);
    mnuPreko1->setText(v.stavkeIzDrugog);
    const bool otpremnice = v.stavkeIzOtpremnice;
    mnuStavkeIz->actions().value(1)->setVisible(otpremnice);
    mnuPreko3->setVisible(otpremnice);
    setWhatsThis(QString::number(v.pomoćStavki));
}

void frmMalDokumentiST::OsvjeziZapise()
{
    if (!m_vrsta)
        return;
    KursorČekanja kursor(this);
    PrikažiFilter();
    Recordset rs;
    const StanjeDokumenta::PisanjeStavki ishod = StanjeDokumenta::UčitajStavke(*m_vrsta, TekBrojDokumenta, BrojSkladišta, rs);
    if (!rs.Otvoren()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n%1 %2").arg(ishod.greška.broj).arg(ishod.greška.tekst),
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, NaslovGreške);
        m_idiNaKraj = false;
        return;
    }
    m_zapisi = std::move(rs);
    PrikažiZapiseIZbrojeve();
    if (ishod.greška.Postoji())
        Poruke::Prikaži(QStringLiteral("Nije uspjelo spremanje iznosa u dokumentu. Ponovo uđite u stavke da bi se ažurirali "
                                       "iznosi u knjizi dokumenta!"),
                        Poruke::Ikona::Informacija);
}

void frmMalDokumentiST::NakonUređivača(const PregledStavke &ur, qint64 redniBroj)
{
    if (ur.IzišaoSaPrekidom)
        return;
    KursorČekanja kursor(this);
    // The write read every item of the document: the list shows them, with what others wrote.
    if (ur.StavkeDokumenta && ur.StavkeDokumenta->Otvoren()) {
        m_zapisi = std::move(*ur.StavkeDokumenta);
        PrikažiZapiseIZbrojeve();
        return;
    }
    // Nothing written (a row already gone): that one item again.
    const QString ključ = QStringLiteral(" AND %1.RedniBroj = ?").arg(m_vrsta->aliasStavki);
    Recordset rs;
    if (redniBroj == 0 || !m_zapisi.Otvoren()
        || !DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, DefRecSource + DefFilter + ključ, rs, -1, 0,
                                                        ParametriFiltera + QVariantList{redniBroj})
        || !m_zapisi.PreuzmiRed(QStringLiteral("RedniBroj"), redniBroj, rs)) {
        OsvjeziZapise();
        return;
    }
    PrikažiZapiseIZbrojeve();
}

void frmMalDokumentiST::PrikažiZapiseIZbrojeve()
{
    // Summed over every row held, in the list's order, as the write of the header's totals does.
    m_sume = {};
    m_sume.DodajSve(m_vrsta->zbrajanje, m_zapisi);
    NapuniListu(m_zapisi, m_vrsta->stupciStavki, {QStringLiteral("RedniBroj")}, m_idiNaKraj);
    m_idiNaKraj = false;
    // RedniBroj is read, never shown.
    ListView->setColumnHidden(Model()->StupacPolja(QStringLiteral("RedniBroj")), true);
    PrikažiUkupno(QStringLiteral("Novi+Proknjiženo"), [this](const QString &ime) { return m_sume.Po(ime); }, m_sume.BrojStavki);
    if (m_sume.IzvanRaspona())
        Poruke::Prikaži(QStringLiteral("Desila se greška: ") + SumeStavki::PorukaIzvanRaspona()
                            + QStringLiteral(" Iznosi u dokumentu nisu promijenjeni."),
                        Poruke::Ikona::Upozorenje);
}

bool frmMalDokumentiST::Prebačen() const
{
    return StanjeDokumenta::Prebačen(*m_vrsta, TekBrojDokumenta, BrojSkladišta);
}

bool frmMalDokumentiST::MijenjanjeDopušteno()
{
    if (!Prebačen())
        return true;
    Poruke::Prikaži(StanjeDokumenta::PorukaPrebačenog(), Poruke::Ikona::Informacija);
    return false;
}

qint64 frmMalDokumentiST::RedniBrojOdabranog() const
{
    return Model()->Ključ(OdabraniRed()).value(0).toLongLong();
}

bool frmMalDokumentiST::UčitajStavku(qint64 redniBroj)
{
    rsTekStavka = std::make_shared<Recordset>();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    const QString tablica = m_vrsta->tablicaStavki;
    const bool ok = redniBroj == 0
        ? baza.OtvoriRecordset(DefVarijabli::ConString, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tablica), *rsTekStavka, -1, 0)
        : baza.OtvoriRecordset(DefVarijabli::ConString, QStringLiteral("SELECT * FROM %1 WHERE RedniBroj = ?").arg(tablica),
                               *rsTekStavka, -1, 0, {redniBroj});
    if (!ok) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima stavke. Ponovite!\n%1 %2").arg(baza.BrojGreške()).arg(baza.OpisGreške()),
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, NaslovGreške);
        return false;
    }
    rsTekStavka->PostaviTablicu(tablica, {QStringLiteral("RedniBroj")});
    return true;
}

std::unique_ptr<PregledStavke> frmMalDokumentiST::NoviUređivač()
{
    std::unique_ptr<PregledStavke> ur = TvornicaUređivača::Stavka(m_tip);
    if (!ur)
        PorukeDokumenata::NemaUređivača(m_tip, true);
    else if (m_vrsta->partnerZaStavke)
        ur->ŠifraKupca = ŠifraKupca;
    return ur;
}

void frmMalDokumentiST::NoviZapis()
{
    if (!MijenjanjeDopušteno())
        return;
    std::unique_ptr<PregledStavke> ur = NoviUređivač();
    if (!ur || !UčitajStavku(0))
        return;
    ur->PostaviTipRada(TipRada::Upis);
    ur->TekBrojDokumenta = TekBrojDokumenta;
    ur->BrojSkladišta = BrojSkladišta;
    ur->rsTekStavka = rsTekStavka;
    ur->StavkeDokumenta = std::make_shared<Recordset>();
    ur->Prikaži(1);
    if (ur->IzišaoSaPrekidom)
        return;
    m_idiNaKraj = true;
    // The one row written comes back with its RedniBroj.
    qint64 redniBroj = 0;
    if (rsTekStavka->RecordCount() == 1) {
        rsTekStavka->MoveFirst();
        if (rsTekStavka->StanjeReda() == Recordset::Stanje::Nepromijenjen)
            redniBroj = rsTekStavka->Polje(QStringLiteral("RedniBroj")).toLongLong();
    }
    NakonUređivača(*ur, redniBroj);
}

void frmMalDokumentiST::IzmjenaZapisa()
{
    const qint64 redniBroj = RedniBrojOdabranog();
    if (redniBroj == 0 || !MijenjanjeDopušteno())
        return;
    std::unique_ptr<PregledStavke> ur = NoviUređivač();
    if (!ur || !UčitajStavku(redniBroj))
        return;
    ur->SetEdit(true);
    ur->TekBrojDokumenta = TekBrojDokumenta;
    ur->BrojSkladišta = BrojSkladišta;
    ur->PostaviTipRada(TipRada::Izmjena);
    ur->SetEdit(true);
    PrikažiUređivač(*ur, redniBroj);
}

void frmMalDokumentiST::BrisanjeZapisa()
{
    const qint64 redniBroj = RedniBrojOdabranog();
    if (redniBroj == 0 || !MijenjanjeDopušteno() || !UčitajStavku(redniBroj))
        return;
    std::unique_ptr<PregledStavke> ur = NoviUređivač();
    if (!ur)
        return;
    ur->PostaviTipRada(TipRada::Brisanje);
    ur->TekBrojDokumenta = TekBrojDokumenta;
    ur->BrojSkladišta = BrojSkladišta;
    ur->SetEdit(false);
    PrikažiUređivač(*ur, redniBroj);
}

void frmMalDokumentiST::PrikažiUređivač(PregledStavke &ur, qint64 redniBroj)
{
    // Deleted meanwhile by another workplace: no editor on an empty row.
    if (rsTekStavka->RecordCount() == 0) {
        Poruke::Prikaži(QStringLiteral("Nisam pronašao zapis sa rednim brojem ") + QString::number(redniBroj));
        return;
    }
    rsTekStavka->MoveFirst();
    ur.rsTekStavka = rsTekStavka;
    ur.StavkeDokumenta = std::make_shared<Recordset>();
    ur.Prikaži(1);
    NakonUređivača(ur, redniBroj);
}

void frmMalDokumentiST::IspišiZapise()
{
    if (g_ispis)
        g_ispis(m_tip, TekBrojDokumenta, BrojSkladišta);
}

void frmMalDokumentiST::StavkeIzDrugogDokumenta()
{
    if (mnuStavkeIz->menuAction()->isVisible() && MijenjanjeDopušteno() && g_kopiranje && g_kopiranje(*this, false))
        OsvjeziZapise();
}

void frmMalDokumentiST::StavkeIzOtpremnice()
{
    if (mnuStavkeIz->menuAction()->isVisible() && mnuPreko3->isVisible() && MijenjanjeDopušteno() && g_kopiranje
        && g_kopiranje(*this, true))
        OsvjeziZapise();
}

void frmMalDokumentiST::NaredbaUExcel()
{
    IzvozDokumenata::UExcel(m_zapisi);
}
