#include "posting/GeneratorNaloga.h"
#include "posting/OdjeljciNaloga.h"
#include "posting/OznakeNaloga.h"
#include "posting/RadNaloga.h"

#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/VrsteDokumenata.h"

#include "CuvarTransakcije.h"
#include "Dijalekt.h"
#include "Poruke.h"

#include <optional>

namespace {

using Poruke::Ikona;

const QString PorukaNeuspjehaKnjiženja = QStringLiteral(
    "Nije uspjelo generiranje naloga u financijama. Svi podaci su vraćeni na početno stanje. Popravite uočene greške i "
    "ponovite postupak!");
const QString PorukaNeuspjehaObilježavanja = QStringLiteral(
    "Nije uspjelo obilježavanje dokumenata da nisu prebačeni. Svi podaci su vraćeni na početno stanje. Popravite uočene "
    "greške i ponovite postupak!");

class Generator {
public:
    Generator(const ZahtjevNaloga &z, const NapredakNaloga &n)
        : m_z(z), m_n(n), m_rad(m_baza, z, DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj)
    {
    }
    ~Generator() { Završi(); }

    IshodNaloga Pokreni();

private:
    void Zauzet(bool da)
    {
        if (m_zauzet != da && m_n.zauzet)
            m_n.zauzet(da);
        m_zauzet = da;
    }
    // Whatever is still open is rolled back and the connection closed, before any message.
    void Završi()
    {
        Zauzet(false);
        m_transakcija.reset();
        m_baza.ZatvoriVezu();
    }
    // A failure's own warning, the rollback, then the mode's failure message.
    IshodNaloga Neuspjeh(const QString &poruka)
    {
        Završi();
        if (!poruka.isEmpty())
            Poruke::Prikaži(poruka, Ikona::Upozorenje);
        Poruke::Prikaži(m_z.knjiženje ? PorukaNeuspjehaKnjiženja : PorukaNeuspjehaObilježavanja, Ikona::Informacija);
        return IshodNaloga::Neuspjeh;
    }
    // A write the database refused: its number and description in one plain message.
    IshodNaloga GreškaBaze() { return GreškaBaze(m_baza.TrenutnaGreška()); }
    IshodNaloga GreškaBaze(const Greška &g)
    {
        const QString tekst = QStringLiteral("Desila se greška: ") + QString::number(g.broj) + QLatin1Char(' ') + g.tekst;
        Završi();
        Poruke::Prikaži(tekst);
        return IshodNaloga::Greška;
    }

    QString UvjetNaloga() const
    {
        return QStringLiteral(" FROM NALOZI WHERE BrojNaloga = ? AND GodinaKnj = ? AND BrojPoduzeca = ?");
    }
    QVariantList KljučNaloga() const { return {m_z.brojNaloga, m_rad.Godina(), m_rad.Poduzeće()}; }

    std::optional<IshodNaloga> Zaglavlje();
    std::optional<IshodNaloga> Odjeljak(const OdjeljakNaloga &o);

    ZahtjevNaloga m_z;
    NapredakNaloga m_n;
    cRadSaBazom m_baza; // the run's own connection
    std::optional<ČuvarTransakcije> m_transakcija;
    RadNaloga m_rad;
    bool m_zauzet = false;
};

IshodNaloga Generator::Pokreni()
{
    if (m_n.vrsta)
        m_n.vrsta(0);
    if (m_n.dokumenti)
        m_n.dokumenti(100, 1);
    if (!m_baza.OtvoriVezu(DefVarijabli::ConString))
        return Neuspjeh(QStringLiteral("Nije uspjelo otvaranje veze sa serverom!"));

    if (m_z.knjiženje) {
        if (!m_rad.UčitajTarife()) {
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
                                   .arg(m_rad.Godina()),
                               Ikona::Pitanje, Poruke::Gumbi::DaNe)
                   != Poruke::Odgovor::Da)
            return IshodNaloga::Odustao;
        Zauzet(true);
    }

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

    if (!m_rad.ZapišiStavke())
        return GreškaBaze();
    if (m_z.knjiženje && m_rad.BrojStavki() == 0) {
        Završi();
        Poruke::Prikaži(QStringLiteral("Nije generiran nalog, jer nije pronađeno ništa za prebaciti!"), Ikona::Informacija);
        return IshodNaloga::NištaZaPrebaciti;
    }
    if (!m_transakcija->Potvrdi())
        return Neuspjeh(QStringLiteral("Greška u spremanju podataka!"));
    Završi();
    Poruke::Prikaži(m_z.knjiženje ? QStringLiteral("Uspješno prebačeni podaci u financijsko knjigovodstvo!")
                                  : QStringLiteral("Za izabrane dokumente i u zadanom periodu, dokumenti su obilježeni kao "
                                                   "neprebačeni u financijsko knjigovodstvo!"),
                    Ikona::Informacija);
    return IshodNaloga::Prebačeno;
}

std::optional<IshodNaloga> Generator::Zaglavlje()
{
    // The accounts as they are now, whatever the window read when it opened.
    bool postoji = false;
    if (!m_rad.UčitajKonfiguraciju(postoji))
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
                             {m_rad.Poduzeće(), m_z.brojNaloga, m_rad.Godina(), m_z.doDatuma,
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
    QVariantList parametri{m_rad.Godina(), m_rad.Poduzeće()};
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
    m_rad.PostaviOdabir(uvjet(QStringLiteral("H.")), parametri);

    // Marked by batches, only where not marked yet: nothing is posted twice.
    OznakeNaloga oznake(m_baza, v, m_z.knjiženje, m_rad.Poduzeće(), m_rad.Godina());
    const int maks = dokumenti.RecordCount() + 1;
    int vrijednost = 1;
    if (m_n.dokumenti)
        m_n.dokumenti(maks, vrijednost);
    for (dokumenti.MoveFirst(); !dokumenti.Eof(); dokumenti.MoveNext()) {
        // The lines wait in the run's batch, written with the next documents' lines.
        if (m_z.knjiženje) {
            switch (o.knjiži(m_rad, dokumenti)) {
            case IshodDokumenta::UReda:
                break;
            case IshodDokumenta::StavkeNečitljive:
                return Neuspjeh(o.porukaStavki);
            case IshodDokumenta::Greška:
                return GreškaBaze(m_rad.TrenutnaGreška());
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
