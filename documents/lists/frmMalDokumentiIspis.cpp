// The document list's print menu and what it prints besides a single document: the book of the
// listed documents and the supplier's copy of a return to a supplier; the recapitulation by
// tariff opens in its own window.
#include "frmMalDokumenti.h"

#include "core/firme/PodaciOFirmi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/Komitenti.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "reports/frmIspisCR.h"
#include "reports/frmMalIzvjestaji.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <optional>

namespace {

using Radnja = StavkaIspisaListe::Radnja;

// The supplier's copy: the return's items with the supplier and its post office, one row each;
// a postal code missing from the places leaves the place empty.
const QString UpitZaDobavljača = QStringLiteral(
    "SELECT P.BrojPovr AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.ŠifraKom,K1.ImeKomit1 AS Malopr,"
    "K.ImeKomit1 AS Dobavljač,K.ImeKomit2,K.ADRESAKOM,MJ.MJESTOKOM,K.PTTBROJKOM,K.MATBROJ,K.PORBROJ,P.DatumPovr,P.Opis,"
    "P.AdresaOtpr,P.IznosPovr,P.UkVrijednost,P.Knjižen,P.Prebačeno,PS.Naziv,PS.JedMjere,PS.Količina,PS.JedCijena,PS.Cijena "
    "FROM PPOVDOB P INNER JOIN KOMITENT K1 ON P.BrojSklad = K1.SifKomit INNER JOIN KOMITENT K ON P.ŠifraKom = K.SifKomit "
    "INNER JOIN PPOVDOBS PS ON P.BrojPoduzeca = PS.BrojPoduzeca AND P.BrojPovr = PS.BrojPovr AND P.GodinaKnj = PS.GodinaKnj "
    "AND P.BrojSklad = PS.BrojSklad LEFT JOIN PTTMJESTA MJ ON K.PTTBROJKOM = MJ.PTTBROJKOM "
    "WHERE P.BrojPoduzeca = ? AND P.BrojPovr = ? AND P.GodinaKnj = ? AND P.BrojSklad = ? ORDER BY PS.RedniBroj");

} // namespace

void frmMalDokumenti::NapraviIzbornikIspisa()
{
    m_izbornikIspisa = new QMenu(this);
    for (int i = 0; i < 10; ++i) {
        QAction *a = m_izbornikIspisa->addAction(QString());
        a->setObjectName(QStringLiteral("mnuispis(%1)").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] { mnuispis_Click(i); });
        m_mnuispis.append(a);
    }
    mnu(Ispis)->setMenu(m_izbornikIspisa);
}

void frmMalDokumenti::PostaviIzbornikIspisa()
{
    const auto postavi = [this](int i, const QString &naslov) {
        QAction *a = m_mnuispis[i];
        // A separator keeps no text: the menu's style would draw it beside the line.
        const bool razdjelnik = naslov == QStringLiteral("-");
        a->setSeparator(razdjelnik);
        a->setText(razdjelnik ? QString() : naslov);
        a->setVisible(true);
    };
    for (QAction *a : std::as_const(m_mnuispis))
        a->setVisible(false);
    postavi(0, m_vrsta->ispisSelektiranog);
    postavi(1, QStringLiteral("-"));
    postavi(2, QStringLiteral("Is&pis knjige ") + m_vrsta->imenicaKnjige);
    for (const StavkaIspisaListe &s : m_vrsta->ispisiListe)
        postavi(s.indeks, s.naslov);
}

void frmMalDokumenti::NaredbaIspis()
{
    // The tool-bar button opens the same menu as the menu bar's item.
    m_izbornikIspisa->popup(QCursor::pos());
}

void frmMalDokumenti::mnuispis_Click(int indeks)
{
    if (!m_vrsta || !mnu(Ispis)->isVisible() || indeks < 0 || indeks >= m_mnuispis.size()
        || !m_mnuispis[indeks]->isVisible())
        return;
    if (indeks == 0)
        return IspišiOdabrani(0);
    if (indeks == 2)
        return IspišiKnjigu();
    for (const StavkaIspisaListe &s : m_vrsta->ispisiListe) {
        if (s.indeks != indeks)
            continue;
        switch (s.radnja) {
        case Radnja::Dokument: return IspišiOdabrani(s.izgled);
        case Radnja::Rekapitulacija: (new frmMalIzvještaji)->Prikaži(0, this, 1); return;
        case Radnja::ZaDobavljaca: return IspišiZaDobavljača();
        case Radnja::Razdjelnik: return;
        }
    }
}

void frmMalDokumenti::IspišiKnjigu()
{
    KursorČekanja kursor(this);
    auto *v = new frmIspisCR(this);
    v->Report = Izvještaj::Novi(m_vrsta->predložakKnjige);
    if (!v->Report) {
        v->deleteLater();
        return;
    }
    v->setWindowTitle(v->Report->Definicija().naslov);
    v->Report->SetText(QStringLiteral("NazivFirme"), DefVarijabli::NazivFirme);
    v->Report->SetText(QStringLiteral("Filter"), StrFilter.isEmpty() ? QStringLiteral("Filter : Sve")
                                                                     : QStringLiteral("Filter : ") + StrFilter);
    // Exactly the list's rows and columns; a later reload of the list leaves the book as it is.
    v->rsZapisi = m_zapisi;
    v->Report->SetDataSource(m_zapisi);
    v->PrikažiUzVlasnika();
}

void frmMalDokumenti::IspišiZaDobavljača()
{
    const QVariantList ključ = Model()->Ključ(OdabraniRed());
    if (ključ.size() != 3)
        return;
    const qint32 broj = qint32(ključ[0].toLongLong()), skladište = qint32(ključ[1].toLongLong());
    const qint16 godina = qint16(ključ[2].toInt());
    Recordset rs;
    {
        std::optional<KursorČekanja> kursor(std::in_place);
        Komitenti k;
        k.ConnString = DefVarijabli::ConString;
        k.PostaviŠifru(skladište);
        DefVarijabliMal::BrojDecCijena = k.BrojDecCijena();
        DefVarijabliMal::BrojDecKoličina = k.BrojDecKoličina();
        DefVarijabli::UčitajPodatkeOFirmi();
        cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
        if (!baza.OtvoriRecordset(DefVarijabli::ConString, UpitZaDobavljača, rs, -1, 0,
                                  {DefVarijabli::BrojPoduzeća, broj, godina, skladište})) {
            const QString opis = baza.OpisGreške();
            kursor.reset();
            Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + opis, Poruke::Ikona::Upozorenje,
                            Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
            return;
        }
    }
    frmIspisCR v;
    v.Report = Izvještaj::Novi(QStringLiteral("CRMalPovratDobavljačuZaDob"));
    v.Report->SetDataSource(rs);
    v.Report->SetText(QStringLiteral("NazivFirme"), DefVarijabli::NazivFirme);
    v.Report->PostaviFormulu(QStringLiteral("BrojDecKoličina"), QString::number(DefVarijabliMal::BrojDecKoličina));
    v.Report->PostaviFormulu(QStringLiteral("BrojDecCijena"), QString::number(DefVarijabliMal::BrojDecCijena));
    v.setWindowTitle(QStringLiteral("Ispis povrata robe dobavljaču br. %1-%2/%3").arg(skladište).arg(broj).arg(godina));
    v.rsZapisi = rs;
    v.PrikažiModalno();
}
