#include "posting/GeneratorNaloga.h"
#include "posting/OdjeljciNaloga.h"
#include "posting/OznakeNaloga.h"
#include "posting/RadNaloga.h"

#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/VrsteDokumenata.h"

#include "CuvarTransakcije.h"
#include "Dijalekt.h"
#include "Poruke.h"
#include "TransakcijaSPonavljanjem.h"

#include <optional>

namespace {

using Poruke::Ikona;

// A message of the run, kept to be shown once the run has ended.
Poruke::Poruka PorukaRada(const QString &tekst, Ikona ikona = Ikona::Nema)
{
    Poruke::Poruka p;
    p.tekst = tekst;
    p.ikona = ikona;
    return p;
}

const QString PorukaNeuspjehaKnjiženja = QStringLiteral(
    "Nije uspjelo generiranje naloga u financijama. Svi podaci su vraćeni na početno stanje. Popravite uočene greške i "
    "ponovite postupak!");
const QString PorukaNeuspjehaObilježavanja = QStringLiteral(
    "Nije uspjelo obilježavanje dokumenata da nisu prebačeni. Svi podaci su vraćeni na početno stanje. Popravite uočene "
    "greške i ponovite postupak!");

class Generator {
public:
    Generator(const ZahtjevNaloga &z, const NapredakNaloga &n)
        : m_z(z), m_n(n), m_početak(m_baza, z, DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj)
    {
    }
    ~Generator() { Završi(); }

    // The whole run, then its messages, once everything is rolled back or committed.
    IshodNaloga Pokreni();

private:
    IshodNaloga Izvrši();
    // One run of the transaction, from its begin to its commit.
    IshodNaloga Transakcija();
    void Zauzet(bool da)
    {
        if (m_zauzet != da && m_n.zauzet)
            m_n.zauzet(da);
        m_zauzet = da;
    }
    // Whatever is still open is rolled back and the connection closed.
    void Završi()
    {
        Zauzet(false);
        m_transakcija.reset();
        m_baza.ZatvoriVezu();
    }
    // A failure's own warning, then the mode's failure message; the failure of the database
    // that ended it, if one did, is the run's.
    IshodNaloga Neuspjeh(const QString &poruka)
    {
        m_greška = m_baza.TrenutnaGreška();
        if (!poruka.isEmpty())
            m_poruke.append(PorukaRada(poruka, Ikona::Upozorenje));
        m_poruke.append(PorukaRada(m_z.knjiženje ? PorukaNeuspjehaKnjiženja : PorukaNeuspjehaObilježavanja, Ikona::Informacija));
        return IshodNaloga::Neuspjeh;
    }
    // A write the database refused: its number and description in one plain message.
    IshodNaloga GreškaBaze() { return GreškaBaze(m_baza.TrenutnaGreška()); }
    IshodNaloga GreškaBaze(const Greška &g)
    {
        m_greška = g;
        m_poruke.append(PorukaRada(QStringLiteral("Desila se greška: ") + QString::number(g.broj) + QLatin1Char(' ') + g.tekst));
        return IshodNaloga::Greška;
    }

    QString UvjetNaloga() const
    {
        return QStringLiteral(" FROM NALOZI WHERE BrojNaloga = ? AND GodinaKnj = ? AND BrojPoduzeca = ?");
    }
    QVariantList KljučNaloga() const { return {m_z.brojNaloga, m_početak.Godina(), m_početak.Poduzeće()}; }

    std::optional<IshodNaloga> Zaglavlje();
    std::optional<IshodNaloga> Odjeljak(const OdjeljakNaloga &o);

    ZahtjevNaloga m_z;
    NapredakNaloga m_n;
    cRadSaBazom m_baza; // the run's own connection
    std::optional<ČuvarTransakcije> m_transakcija;
    RadNaloga m_početak;            // what the run read before its transaction (the tariffs)
    std::optional<RadNaloga> m_rad; // the transaction's, made anew from m_početak for each run of it
    bool m_zauzet = false;
    // The messages, shown once the run is over; the failure of the database that ended it.
    QList<Poruke::Poruka> m_poruke;
    Greška m_greška;
};

IshodNaloga Generator::Pokreni()
{
    const IshodNaloga ishod = Izvrši();
    Završi();
    for (const Poruke::Poruka &p : std::as_const(m_poruke))
        Poruke::Prikaži(p);
    return ishod;
}

IshodNaloga Generator::Izvrši()
{
    if (m_n.vrsta)
        m_n.vrsta(0);
    if (m_n.dokumenti)
        m_n.dokumenti(100, 1);
    if (!m_baza.OtvoriVezu(DefVarijabli::ConString))
        return Neuspjeh(QStringLiteral("Nije uspjelo otvaranje veze sa serverom!"));

    if (m_z.knjiženje) {
        if (!m_početak.UčitajTarife()) {
            Poruke::PrikažiGrešku(m_baza.OpisGreške());
            return IshodNaloga::Odustao;
        }
        Recordset nalog;
        if (!m_baza.OtvoriRecordset(QString(), QStringLiteral("SELECT BrojNaloga") + UvjetNaloga(), nalog, -1, 0, KljučNaloga())) {
            Poruke::Prikaži(QStringLiteral("Greška u čitanju naloga u financijama!"), Ikona::Upozorenje);
            return IshodNaloga::Odustao;
        }
        if (!nalog.Eof()
            && Poruke::Prikaži(QStringLiteral("Već postoji nalog sa brojem %1/%2! Želite li dodati stavke iz materijalnog u već "
                                              "postojeći nalog ?")
                                   .arg(m_z.brojNaloga)
                                   .arg(m_početak.Godina()),
                               Ikona::Pitanje, Poruke::Gumbi::DaNe)
                   != Poruke::Odgovor::Da)
            return IshodNaloga::Odustao;
        Zauzet(true);
    }

    // Run once more from its begin when a statement kept from before another workplace changed
    // a table failed it: nothing the failed run computed, marked or said is kept.
    IshodNaloga ishod = IshodNaloga::Neuspjeh;
    TransakcijaSPonavljanjem([&] {
        m_poruke.clear();
        m_greška = {};
        m_rad.emplace(m_početak);
        ishod = Transakcija();
        m_transakcija.reset(); // rolled back unless committed
        return m_greška;
    });
    return ishod;
}

IshodNaloga Generator::Transakcija()
{
    if (!m_transakcija.emplace(m_baza, DefVarijabli::ConString).Započeta())
        return Neuspjeh(QStringLiteral("Nije uspio start transakcije!"));
    if (m_z.knjiženje)
        if (const auto kraj = Zaglavlje())
            return *kraj;

    for (size_t i = 0; i < OdjeljciNaloga().size(); ++i) {
        if (m_n.vrsta)
            m_n.vrsta(int(i) + 1);
        if (!m_z.vrste[i])
            continue;
        if (const auto kraj = Odjeljak(OdjeljciNaloga()[i]))
            return *kraj;
    }

    if (!m_rad->ZapišiStavke())
        return GreškaBaze();
    if (m_z.knjiženje && m_rad->BrojStavki() == 0) {
        m_poruke.append(PorukaRada(QStringLiteral("Nije generiran nalog, jer nije pronađeno ništa za prebaciti!"), Ikona::Informacija));
        return IshodNaloga::NištaZaPrebaciti;
    }
    if (!m_transakcija->Potvrdi())
        return Neuspjeh(QStringLiteral("Greška u spremanju podataka!"));
    m_poruke.append(PorukaRada(m_z.knjiženje ? QStringLiteral("Uspješno prebačeni podaci u financijsko knjigovodstvo!")
                                             : QStringLiteral("Za izabrane dokumente i u zadanom periodu, dokumenti su obilježeni kao "
                                                              "neprebačeni u financijsko knjigovodstvo!"),
                               Ikona::Informacija));
    return IshodNaloga::Prebačeno;
}

std::optional<IshodNaloga> Generator::Zaglavlje()
{
    // The accounts as they are now, whatever the window read when it opened.
    bool postoji = false;
    if (!m_rad->UčitajKonfiguraciju(postoji))
        return Neuspjeh(QStringLiteral("Desila se greška: ") + QStringLiteral(" u dohvatu konfiguracije maloprodaje: ")
                        + m_baza.OpisGreške());
    if (!postoji)
        return Neuspjeh(QStringLiteral("Niste definirali konfiguraciju konta maloprodaje! Uradite to (meni "
                                       "Dokumenti>Prijenos u financije>Konfiguracija konta). "));
    // Another workplace appending to the same order waits here for this run's end.
    Recordset nalog;
    if (!m_baza.OtvoriRecordset(QString(),
                                QStringLiteral("SELECT BrojNaloga") + UvjetNaloga() + m_baza.DijalektZa(QString()).ZaključajRedove(),
                                nalog, -1, 0, KljučNaloga()))
        return Neuspjeh(QStringLiteral("Greška u čitanju naloga u financijama!"));
    if (nalog.Eof()
        && !m_baza.IzvršiSQL(QString(),
                             QStringLiteral("INSERT INTO NALOZI (BrojPoduzeca, BrojNaloga, GodinaKnj, DatumKnjiz, OpisNaloga) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {m_rad->Poduzeće(), m_z.brojNaloga, m_rad->Godina(), m_z.doDatuma,
                              QStringLiteral("Prijenos iz maloprodaje")}))
        return GreškaBaze();
    return std::nullopt;
}

std::optional<IshodNaloga> Generator::Odjeljak(const OdjeljakNaloga &o)
{
    const VrstaDokumenta &v = *VrstaDokumentaZaTip(o.tipDokumenta);
    const QString staro = m_z.knjiženje ? QStringLiteral("FALSE") : QStringLiteral("TRUE");
    // The selection's condition, its columns under an alias where another table joins it.
    auto uvjet = [&](const QString &alias) {
        QString u = QStringLiteral("%1GodinaKnj = ? AND %1BrojPoduzeca = ? AND %1Prebačeno = %2").arg(alias, staro);
        if (m_z.skladište != 0)
            u += QStringLiteral(" AND %1%2 = ?").arg(alias, v.stupacSkladišta);
        return u + QStringLiteral(" AND %1%2 >= ? AND %1%2 <= ?").arg(alias, v.stupacDatuma);
    };
    QVariantList parametri{m_rad->Godina(), m_rad->Poduzeće()};
    if (m_z.skladište != 0)
        parametri << m_z.skladište;
    parametri << m_z.od << m_z.doDatuma;

    // The selected documents stay locked until the run ends: a run started alongside waits, then
    // no longer finds them unposted. An item write takes its header's lock before it changes the
    // items and the totals together, so the items read below are those of the totals read here.
    Recordset dokumenti;
    if (!m_baza.OtvoriRecordset(QString(),
                                QStringLiteral("SELECT * FROM ") + v.tablicaZaglavlja + QStringLiteral(" WHERE ") + uvjet(QString())
                                    + m_baza.DijalektZa(QString()).ZaključajRedove(),
                                dokumenti, -1, 0, parametri))
        return Neuspjeh(o.porukaČitanja);
    if (dokumenti.RecordCount() <= 0)
        return std::nullopt;
    m_rad->PostaviOdabir(uvjet(QStringLiteral("H.")), parametri);

    // Marked by batches, only where not marked yet: nothing is posted twice.
    OznakeNaloga oznake(m_baza, v, m_z.knjiženje, m_rad->Poduzeće(), m_rad->Godina());
    const int maks = dokumenti.RecordCount() + 1;
    int vrijednost = 1;
    if (m_n.dokumenti)
        m_n.dokumenti(maks, vrijednost);
    for (dokumenti.MoveFirst(); !dokumenti.Eof(); dokumenti.MoveNext()) {
        // The lines wait in the run's batch, written with the next documents' lines.
        if (m_z.knjiženje) {
            switch (o.knjiži(*m_rad, dokumenti)) {
            case IshodDokumenta::UReda:
                break;
            case IshodDokumenta::StavkeNečitljive:
                return Neuspjeh(o.porukaStavki);
            case IshodDokumenta::Greška:
                return GreškaBaze(m_rad->TrenutnaGreška());
            }
        }
        if (!oznake.Dodaj(dokumenti.Polje(v.stupacSkladišta), dokumenti.Polje(v.stupacBroja)))
            return GreškaBaze(oznake.TrenutnaGreška());
        if (m_n.dokumenti)
            m_n.dokumenti(maks, ++vrijednost);
    }
    if (!oznake.Zapiši())
        return GreškaBaze(oznake.TrenutnaGreška());
    return std::nullopt;
}

} // namespace

IshodNaloga GenerirajNalog(const ZahtjevNaloga &zahtjev, const NapredakNaloga &napredak)
{
    Generator g(zahtjev, napredak);
    return g.Pokreni();
}
