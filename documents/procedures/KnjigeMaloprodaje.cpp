#include "KnjigeMaloprodaje.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "export/modUExcel.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "reports/frmIspisCR.h"
#include "reports/templates/PredlosciDokumenata.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Stupac = ModelRecordseta::Stupac;
using V = ModelRecordseta::Vrsta;

Stupac S(const char *polje, const char *naslov, V vrsta = V::Tekst)
{
    return {QString::fromUtf8(polje), QString::fromUtf8(naslov), vrsta};
}

// The print's definition: the window's columns in order, money summed at the end.
DefinicijaPredloška Predložak(const OpisKnjige &opis)
{
    DefinicijaPredloška d;
    d.ime = opis.predložak;
    d.vrsta = VrstaPredloska::Knjiga;
    d.naslov = opis.naslov;
    d.polja = PoljaIzOpisa(opis.poljaIspisa);
    d.tekstovi = QStringList{QStringLiteral("NazivFirme"), QStringLiteral("Filter")};
    for (const Stupac &s : opis.stupci) {
        StupacIspisa st{s.naslov, s.polje, OblikVrijednosti::Tekst, 1.0};
        switch (s.vrsta) {
        case V::Novac: st.oblik = OblikVrijednosti::Iznos; st.zbroj = true; break;
        case V::Cijeli: st.oblik = OblikVrijednosti::Cijeli; st.širina = 0.5; break;
        case V::Datum: st.oblik = OblikVrijednosti::Datum; st.širina = 0.8; break;
        default: st.širina = 2.0; break;
        }
        d.stupci.append(st);
    }
    return d;
}

void PrikažiKnjigu(const OpisKnjige &opis, const QString &connString, qint16 firma, qint16 godina)
{
    ProzorKnjigeMaloprodaje prozor(opis);
    if (prozor.Učitaj(connString, firma, godina))
        ModalniPrikaz::Izvrši(prozor);
}

} // namespace

const OpisKnjige &OpisTrgovačkeKnjige()
{
    static const OpisKnjige o{
        QStringLiteral("Trgovačka knjiga na malo"),
        QStringLiteral("SELECT T.BrojProd AS Prod, K.ImeKomit1 AS Maloprodaja, T.RedniBroj, T.DatumKnjiž, T.OpisKnjiženja, "
                       "T.NabVrijBezPP, T.PorezNaPromet, T.PorezNaUsl, T.ProdVrijSaPor FROM TRGKNJIGANAMALO T LEFT JOIN KOMITENT K "
                       "ON T.BrojProd = K.SifKomit WHERE T.BrojPoduzeca = ? AND %1 = ? ORDER BY T.BrojProd, T.RedniBroj"),
        QStringLiteral("T.DatumKnjiž"),
        {S("Prod", "Prod.", V::Cijeli), S("Maloprodaja", "Maloprodaja"), S("RedniBroj", "Red.br.", V::Cijeli),
         S("DatumKnjiž", "Datum", V::Datum), S("OpisKnjiženja", "Opis knjiženja"), S("NabVrijBezPP", "Vrijednost bez PP", V::Novac),
         S("PorezNaPromet", "Porez na promet", V::Novac), S("PorezNaUsl", "Porez na usluge", V::Novac),
         S("ProdVrijSaPor", "Prodajna vrijednost", V::Novac)},
        {QStringLiteral("NabVrijBezPP"), QStringLiteral("PorezNaPromet"), QStringLiteral("PorezNaUsl"), QStringLiteral("ProdVrijSaPor")},
        QStringLiteral("KnjigaTrgovačkaNaMalo"),
        QStringLiteral("Prod L, Maloprodaja T50, RedniBroj L, DatumKnjiž D, OpisKnjiženja T80, NabVrijBezPP C, "
                       "PorezNaPromet C, PorezNaUsl C, ProdVrijSaPor C")};
    return o;
}

const OpisKnjige &OpisEvidencijePoreza()
{
    static const OpisKnjige o{
        QStringLiteral("Evidencija poreza"),
        QStringLiteral("SELECT E.BrojProd AS Prod, K.ImeKomit1 AS Maloprodaja, E.Datum, E.Opis, E.TBroj, E.Osnovica, "
                       "E.IznosPoreza, E.Promet, E.Uplaćeno FROM EVIDPOREZA E LEFT JOIN KOMITENT K ON E.BrojProd = K.SifKomit "
                       "WHERE E.BrojPoduzeca = ? AND %1 = ? ORDER BY E.BrojProd, E.Datum, E.IDENT"),
        QStringLiteral("E.Datum"),
        {S("Prod", "Prod.", V::Cijeli), S("Maloprodaja", "Maloprodaja"), S("Datum", "Datum", V::Datum), S("Opis", "Opis"),
         S("TBroj", "Tarifa"), S("Osnovica", "Osnovica", V::Novac), S("IznosPoreza", "Iznos poreza", V::Novac),
         S("Promet", "Promet", V::Novac), S("Uplaćeno", "Uplaćeno", V::Novac)},
        {QStringLiteral("Osnovica"), QStringLiteral("IznosPoreza"), QStringLiteral("Promet"), QStringLiteral("Uplaćeno")},
        QStringLiteral("KnjigaEvidencijaPoreza"),
        QStringLiteral("Prod L, Maloprodaja T50, Datum D, Opis T80, TBroj T4, Osnovica C, IznosPoreza C, Promet C, Uplaćeno C")};
    return o;
}

ProzorKnjigeMaloprodaje::ProzorKnjigeMaloprodaje(const OpisKnjige &opis, QWidget *roditelj)
    : QDialog(roditelj), m_opis(opis)
{
    setWindowTitle(opis.naslov);
    m_model = new ModelRecordseta(this);
    lvKnjiga = new QTableView(this);
    lvKnjiga->setModel(m_model);
    lvKnjiga->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvKnjiga->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvKnjiga->setAlternatingRowColors(true);
    lvKnjiga->setSortingEnabled(false);
    lvKnjiga->horizontalHeader()->setStretchLastSection(true);
    lblUkupno = new QLabel(this);
    cmdIspis = new QPushButton(QStringLiteral("&Ispis"), this);
    cmdExcel = new QPushButton(QStringLiteral("U &Excel"), this);
    cmdIzlaz = new QPushButton(QStringLiteral("I&zlaz"), this);
    connect(cmdIspis, &QPushButton::clicked, this, &ProzorKnjigeMaloprodaje::cmdIspis_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &ProzorKnjigeMaloprodaje::cmdExcel_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
    auto *gumbi = new QHBoxLayout;
    gumbi->addWidget(lblUkupno, 1);
    gumbi->addWidget(cmdIspis);
    gumbi->addWidget(cmdExcel);
    gumbi->addWidget(cmdIzlaz);
    auto *raspored = new QVBoxLayout(this);
    raspored->addWidget(lvKnjiga, 1);
    raspored->addLayout(gumbi);
    resize(900, 500);
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

bool ProzorKnjigeMaloprodaje::Učitaj(const QString &connString, qint16 firma, qint16 godina)
{
    KursorČekanja kursor(this);
    setWindowTitle(m_opis.naslov + QStringLiteral(" ") + QString::number(godina));
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    const QString godinaSQL = baza.DijalektZa(connString).Godina(m_opis.stupacDatuma);
    Recordset rs;
    if (!baza.OtvoriRecordset(connString, m_opis.upit.arg(godinaSQL), rs, -1, 0, {firma, godina})) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + baza.OpisGreške(),
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
        return false;
    }
    m_zapisi = std::move(rs);
    m_model->Napuni(m_zapisi, m_opis.stupci);
    lvKnjiga->resizeColumnsToContents();
    m_zbrojevi.clear();
    for (m_zapisi.MoveFirst(); !m_zapisi.Eof(); m_zapisi.MoveNext())
        for (const QString &p : m_opis.zbrojevi)
            m_zbrojevi[p] += Novac::Iz(m_zapisi.Polje(p));
    m_zapisi.MoveFirst();
    QStringList ukupno;
    for (const ModelRecordseta::Stupac &s : m_opis.stupci)
        if (m_opis.zbrojevi.contains(s.polje))
            ukupno.append(s.naslov + QStringLiteral(": ") + Zbroj(s.polje).ULokalniTekst(2));
    lblUkupno->setText(QStringLiteral("UKUPNO  ") + ukupno.join(QStringLiteral("   ")) + QStringLiteral("   Broj zapisa: ")
                       + QString::number(m_zapisi.RecordCount()));
    return true;
}

Novac ProzorKnjigeMaloprodaje::Zbroj(const QString &polje) const
{
    return m_zbrojevi.value(polje);
}

void ProzorKnjigeMaloprodaje::cmdIspis_Click()
{
    frmIspisCR prozor(this);
    prozor.Report = Izvještaj::IzDefinicije(Predložak(m_opis));
    const Greška greška = prozor.Report->SetDataSource(m_zapisi, 3);
    if (greška.Postoji()) {
        Poruke::PrikažiGrešku(greška.tekst, Poruke::Ikona::Upozorenje);
        return;
    }
    prozor.Report->SetText(QStringLiteral("NazivFirme"), DefVarijabli::NazivFirme);
    prozor.Report->SetText(QStringLiteral("Filter"), windowTitle());
    prozor.rsZapisi = m_zapisi;
    prozor.setWindowTitle(windowTitle());
    prozor.PrikažiModalno();
}

void ProzorKnjigeMaloprodaje::cmdExcel_Click()
{
    modUExcel::PrebaciUExcel(m_zapisi, false, false, false, QString(), QString());
}

void TrgovačkaKnjigaNaMalo::Prikaži(const QString &connString, qint16 brojPoduzeća, qint16 godina)
{
    PrikažiKnjigu(OpisTrgovačkeKnjige(), connString, brojPoduzeća, godina);
}

void EvidencijaPoreza::Prikaži(const QString &connString, qint16 brojPoduzeća, qint16 godina)
{
    PrikažiKnjigu(OpisEvidencijePoreza(), connString, brojPoduzeća, godina);
}
