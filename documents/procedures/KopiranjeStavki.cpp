#include "documents/procedures/KopiranjeStavki.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/modGetUserName.h"
#include "documents/lists/StanjeDokumenta.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "documents/procedures/frmMalUpisBrojaDokumenta.h"
#include "KursorCekanja.h"
#include "Novac.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Recordset.h"
#include "Tekst.h"

#include <QLineEdit>
#include <optional>

namespace KopiranjeStavki {

namespace {

// The columns a copy never takes: the new row gets its own ordinal and starts unposted.
const QStringList NeKopiraSe{QStringLiteral("RedniBroj"), QStringLiteral("Proknjizen"), QStringLiteral("Storniran")};

QString Dokument(const QString &skladište, const QString &broj, const QString &godina)
{
    return skladište + QLatin1Char('-') + broj + QLatin1Char('/') + godina;
}

// What the document-number dialog gave: the texts as typed, and whether they are whole numbers.
struct Izvor {
    QString godina, skladište, broj;
    std::optional<qint64> g, s, b;
    QString Opis() const { return Dokument(skladište, broj, godina); }
    bool Cijeli() const { return g && s && b; }
};

std::optional<Izvor> PitajIzvor(int tip, qint32 skladište, bool otpremnica)
{
    frmMalUpisBrojaDokumenta d;
    d.TipDokumenta = tip;
    d.PostaviTipRada(1);
    d.txtGodinaKnj->setText(QString::number(DefVarijabli::GodinaKnj));
    d.txtGodinaKnj->setEnabled(true);
    d.txtSkladište->setText(QString::number(skladište));
    if (otpremnica) {
        d.cSkladište.SamoMalop = false;
        d.cSkladište.SamoSkl = true;
    }
    d.Prikaži(1);
    if (d.IzišaoSaPrekidom)
        return std::nullopt;
    Izvor i{d.txtGodinaKnj->text(), d.txtSkladište->text(), d.txtBroj->text(), {}, {}, {}};
    i.g = DefVarijabli::CijeliBrojUZnamenkama(i.godina);
    i.s = DefVarijabli::CijeliBrojUZnamenkama(i.skladište);
    i.b = DefVarijabli::CijeliBrojUZnamenkama(i.broj);
    return i;
}

void Upozori(const QString &tekst)
{
    Poruke::Prikaži(tekst, Poruke::Ikona::Upozorenje);
}

// The open document's items, to which the copies are added.
bool OtvoriCilj(const VrstaDokumenta &v, const frmMalDokumentiST &st, Recordset &cilj)
{
    const bool ok = DefVarijabli::oRadSaBazom().OtvoriRecordset(
        DefVarijabli::ConString,
        QStringLiteral("SELECT * FROM %1 WHERE BrojPoduzeca = ? AND GodinaKnj = ? AND BrojSklad = ? AND %2 = ?")
            .arg(v.tablicaStavki, v.stupacBroja),
        cilj, -1, 0, {DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj, st.BrojSkladišta, st.TekBrojDokumenta});
    if (!ok) {
        Upozori(QStringLiteral("Desila se greška: ") + QStringLiteral(" u dohvatu stavki dokumenta : ")
                + Dokument(QString::number(st.BrojSkladišta), QString::number(st.TekBrojDokumenta),
                           QString::number(DefVarijabli::GodinaKnj)));
        return false;
    }
    cilj.PostaviTablicu(v.tablicaStavki, {QStringLiteral("RedniBroj")});
    return true;
}

// The source's rows; false after the message when it can't be read or has none. A text that is
// no whole number names no document.
bool OtvoriIzvor(const Izvor &i, const QString &sql, Recordset &rs)
{
    if (i.Cijeli()
        && !DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, sql, rs, -1, 0,
                                                        {DefVarijabli::BrojPoduzeća, *i.g, *i.s, *i.b})) {
        Upozori(QStringLiteral("Desila se greška: ") + QStringLiteral(" u dohvatu stavki drugog dokumenta : ") + i.Opis());
        return false;
    }
    if (rs.RecordCount() == 0) {
        Poruke::Prikaži(QStringLiteral("Ne postoje stavke dokumenta : ") + i.Opis(), Poruke::Ikona::Informacija);
        return false;
    }
    return true;
}

// The new rows belong to the open document, whoever's they were.
Greška PripišiDokumentu(Recordset &cilj, const VrstaDokumenta &v, const frmMalDokumentiST &st, const QString &operater)
{
    return cilj.PostaviPolja({{v.stupacBroja, st.TekBrojDokumenta},
                              {QStringLiteral("GodinaKnj"), DefVarijabli::GodinaKnj},
                              {QStringLiteral("BrojSklad"), st.BrojSkladišta},
                              {QStringLiteral("Operater"), operater}});
}

// A row that could not be filled: nothing of the batch is written.
bool NijePopunjeno(const Greška &g)
{
    Upozori(QStringLiteral("Desila se greška !\n") + g.tekst);
    return false;
}

// One batch: every new row is written, or none (none while the open document was transferred
// or deleted meanwhile).
void Spremi(Recordset &cilj, const VrstaDokumenta &v, const frmMalDokumentiST &st)
{
    const StanjeDokumenta::PisanjeStavki p = StanjeDokumenta::SpremiStavke(v, st.TekBrojDokumenta, st.BrojSkladišta, cilj);
    if (!p.odbijeno.isEmpty())
        Upozori(p.odbijeno);
    else if (p.greška.Postoji())
        Upozori(QStringLiteral("Desila se greška !\n") + p.greška.tekst);
}

QString OznakaOperatera()
{
    return DefVarijabli::KljučOperatera(modGetUserName::PrijavljeniOperater());
}

} // namespace

bool IzDrugogDokumenta(const frmMalDokumentiST &st)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(st.TipSifarnika());
    Recordset cilj;
    if (!v || !OtvoriCilj(*v, st, cilj))
        return false;
    const std::optional<Izvor> izvor = PitajIzvor(v->tip, st.BrojSkladišta, false);
    Recordset rs;
    if (!izvor
        || !OtvoriIzvor(*izvor,
                        QStringLiteral("SELECT * FROM %1 WHERE BrojPoduzeca = ? AND GodinaKnj = ? AND BrojSklad = ? AND %2 = ? "
                                       "ORDER BY RedniBroj")
                            .arg(v->tablicaStavki, v->stupacBroja),
                        rs))
        return false;
    Greška nepopunjeno;
    {
        KursorČekanja kursor;
        const QString operater = OznakaOperatera();
        // By name: the same table on both sides, whatever order its columns were added in.
        QList<QPair<int, int>> stupci;
        for (int i = 0; i < cilj.BrojPolja(); ++i)
            if (!NeKopiraSe.contains(cilj.ImePolja(i), Qt::CaseInsensitive) && rs.ImaPolje(cilj.ImePolja(i)))
                stupci.append({i, rs.IndeksPolja(cilj.ImePolja(i))});
        for (rs.MoveFirst(); !rs.Eof() && nepopunjeno.Uspjeh(); rs.MoveNext()) {
            cilj.AddNew();
            for (const auto &[c, iz] : std::as_const(stupci))
                if (nepopunjeno.Uspjeh() && !cilj.PostaviPolje(c, rs.Polje(iz)))
                    nepopunjeno = Recordset::GreškaPolja(cilj.ImePolja(c));
            if (nepopunjeno.Uspjeh())
                nepopunjeno = PripišiDokumentu(cilj, *v, st, operater);
            cilj.Update();
        }
    }
    if (nepopunjeno.Postoji())
        return NijePopunjeno(nepopunjeno);
    Spremi(cilj, *v, st);
    return true;
}

bool IzOtpremnice(const frmMalDokumentiST &st)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(st.TipSifarnika());
    Recordset cilj;
    if (!v || !OtvoriCilj(*v, st, cilj))
        return false;
    const std::optional<Izvor> izvor = PitajIzvor(TipDokumenta::Otpremnica, st.BrojSkladišta, true);
    Recordset rs;
    const VrstaOtpremnice &o = Otpremnice();
    // An item whose material the wholesale side no longer knows is not taken.
    if (!izvor
        || !OtvoriIzvor(*izvor,
                        QStringLiteral("SELECT S.Količina, S.JedCijena, S.Rabat, S.Cijena, S.StopaPP, S.T_broj, M.NazivMat, "
                                       "M.JedMjere FROM %1 S INNER JOIN SIFMAT M ON S.BrojPoduzeca = M.BrojPoduzeca AND "
                                       "S.SifraMat = M.ŠifraMat WHERE S.BrojPoduzeca = ? AND S.GODINAKNJ = ? AND "
                                       "S.%2 = ? AND S.%3 = ? ORDER BY S.RedniBroj")
                            .arg(o.tablicaStavki, o.stupacSkladišta, o.stupacBroja),
                        rs))
        return false;
    Greška nepopunjeno;
    {
        KursorČekanja kursor;
        const QString operater = OznakaOperatera();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            cilj.AddNew();
            // The retail price: the price without tax with the tax added.
            const Novac stopa = Novac::Iz(rs.Polje(QStringLiteral("StopaPP")));
            const Novac cijena = Novac::Iz(rs.Polje(QStringLiteral("Cijena")))
                                     .PutaKroz(Novac::IzCijelog(100) + stopa, Novac::IzCijelog(100))
                                     .value_or(Novac());
            auto iznos = [&](const char *stupac) { return Novac::Iz(rs.Polje(QString::fromUtf8(stupac))).UVarijantu(); };
            Greška g = cilj.PostaviPolja({{QStringLiteral("BrojPoduzeca"), DefVarijabli::BrojPoduzeća}});
            if (g.Uspjeh())
                g = PripišiDokumentu(cilj, *v, st, operater);
            if (g.Uspjeh())
                g = cilj.PostaviPolja({{QStringLiteral("Naziv"), rs.Polje(QStringLiteral("NazivMat")).toString().left(35)},
                                       {QStringLiteral("JedMjere"), rs.Polje(QStringLiteral("JedMjere"))},
                                       {QStringLiteral("Količina"), iznos("Količina")},
                                       {QStringLiteral("JedCijena"), iznos("JedCijena")},
                                       {QStringLiteral("Rabat"), iznos("Rabat")},
                                       {QStringLiteral("VeleProdCj"), cijena.UVarijantu()},
                                       {QStringLiteral("TBroj"), rs.Polje(QStringLiteral("T_broj"))}});
            if (g.Postoji()) {
                nepopunjeno = g;
                break;
            }
            cilj.Update();
        }
    }
    if (nepopunjeno.Postoji())
        return NijePopunjeno(nepopunjeno);
    Spremi(cilj, *v, st);
    return true;
}

} // namespace KopiranjeStavki

void RegistrirajKopiranjeStavki()
{
    frmMalDokumentiST::PostaviKopiranjeStavki([](frmMalDokumentiST &st, bool izOtpremnice) {
        return izOtpremnice ? KopiranjeStavki::IzOtpremnice(st) : KopiranjeStavki::IzDrugogDokumenta(st);
    });
}
