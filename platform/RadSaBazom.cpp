#include "RadSaBazom.h"
#include "BrojacNaredbi.h"
#include "ImenaIzUpita.h"
#include "PogonBaze.h"
#include "PripremljenaNaredba.h"
#include "VezeBaze.h"
#include "VrijednostZaBazu.h"

#include <QAtomicInt>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

QAtomicInt g_brojač;

QString NovoImeVeze(const char *vrsta)
{
    return QStringLiteral("orvedal-%1-%2").arg(QLatin1String(vrsta)).arg(g_brojač.fetchAndAddRelaxed(1));
}

void UkloniVezu(const QString &ime)
{
    if (ime.isEmpty() || !QSqlDatabase::contains(ime))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(ime, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(ime);
}

bool JeIdentifikator(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    return re.match(s).hasMatch();
}

// The table a single-table query reads from (write-back target).
QString TablicaIzUpita(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("\\bFROM\\s+(?:dbo\\.)?([\\p{L}_][\\p{L}\\p{N}_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

using VrijednostZaBazu::ZaVezanje;

bool JeBrisanje(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*DELETE\\b"), QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// A statement that makes, changes or drops a table, an index or a view.
bool MijenjaStrukturu(const QString &sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"), QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// q, new on db, prepared for sql. The embedded engine looks at the structure first and prepares
// in the picture of the database it looked in, held in slika until the statement has run when it
// reads rows: a change another connection committed in between would reach Qt's driver unseen.
bool PripremiNovu(QSqlDatabase &db, const QString &sql, QSqlQuery &q, VezeBaze::DržanaSlika &slika)
{
    slika = VezeBaze::UskladiStrukturu(db);
    q = QSqlQuery(db);
    q.setForwardOnly(true);
    const bool ok = BrojacNaredbi::Pripremi(q, sql);
    slika.SamoZaČitanje(q);
    return ok;
}

} // namespace

cRadSaBazom::cRadSaBazom() = default;

cRadSaBazom::~cRadSaBazom()
{
    ZatvoriVezu();
}

void cRadSaBazom::OčistiGrešku()
{
    if (!m_transakcija)
        m_doKrajaTransakcije.clear();
    m_greška = {};
}

void cRadSaBazom::PostaviGrešku(long broj, const QString &opis, VrstaGreške vrsta)
{
    m_greška = {broj, opis, vrsta};
}

QString cRadSaBazom::PorukaZaključano()
{
    return QStringLiteral("Podaci su zaključani: drugi korisnik upravo mijenja iste podatke. "
                          "Pokušajte ponovo za nekoliko trenutaka.");
}

void cRadSaBazom::PostaviGrešku(const QSqlError &e, const QString &sql, const QSqlDatabase &db)
{
    const QString opis = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    VrstaGreške vrsta = VrstaGreške::Ostalo;
    switch (PogonBaze::Za(db).VrstaOdbijanja(e)) {
    case PogonBaze::Odbijanje::Zaključano:
        PostaviGrešku(GreškaZaključano, PorukaZaključano(), VrstaGreške::Zakljucano);
        return;
    case PogonBaze::Odbijanje::StraniKljuč:
        if (JeBrisanje(sql)) {
            PostaviGrešku(GreškaUVezi, opis, VrstaGreške::UVezi);
            return;
        }
        [[fallthrough]];
    case PogonBaze::Odbijanje::Duplikat:
        PostaviGrešku(GreškaDuplikat, opis, VrstaGreške::Duplikat);
        return;
    case PogonBaze::Odbijanje::PromijenjenaStruktura:
        vrsta = VrstaGreške::ZastarjelaNaredba;
        break;
    case PogonBaze::Odbijanje::Ostalo:
        break;
    }
    bool brojčan = false;
    const long broj = e.nativeErrorCode().toLong(&brojčan);
    PostaviGrešku(brojčan ? broj : GreškaOpća, opis.isEmpty() ? e.text() : opis, vrsta);
}

bool cRadSaBazom::Veza(const QString &connString, QSqlDatabase &db)
{
    if (connString.isEmpty()) {
        db = m_ime.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(m_ime, false);
        if (!db.isValid() || !db.isOpen()) {
            PostaviGrešku(GreškaOpća, QStringLiteral("Veza s bazom podataka nije otvorena."), VrstaGreške::Veza);
            return false;
        }
        // The program's wait, changed meanwhile or undone by a rollback; a failure shows at the
        // statement itself.
        VezeBaze::PrimijeniČekanje(db);
        return true;
    }
    // A second connection to the database whose transaction this component holds open would
    // wait for that transaction, that is for itself.
    if (m_transakcija && VezeBaze::IstaBaza(connString, m_connStringVeze)) {
        PostaviGrešku(GreškaOpća,
                      QStringLiteral("Naredba je odbijena: na istoj bazi podataka otvorena je transakcija ove veze, "
                                     "pa bi naredba čekala samu sebe."),
                      VrstaGreške::Ostalo);
        return false;
    }
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni) {
        PostaviGrešku(GreškaOpća, p.greška, VrstaGreške::Veza);
        return false;
    }
    const VezeBaze::Ishod radna = VezeBaze::Radna(p, connString);
    if (!radna.Uspjeh()) {
        PostaviGrešku(GreškaOpća, radna.greška, VrstaGreške::Veza);
        return false;
    }
    db = QSqlDatabase::database(radna.ime, false);
    return true;
}

QSqlDatabase cRadSaBazom::Veza() const
{
    if (m_ime.isEmpty())
        return QSqlDatabase();
    QSqlDatabase db = QSqlDatabase::database(m_ime, false);
    return db.isOpen() ? db : QSqlDatabase();
}

const PogonBaze &cRadSaBazom::PogonZa(const QString &connString) const
{
    if (connString.isEmpty())
        return PogonBaze::Za(m_pogonVeze);
    return PogonBaze::Za(connString);
}

const Dijalekt &cRadSaBazom::DijalektZa(const QString &connString) const
{
    return PogonZa(connString);
}

int cRadSaBazom::VrijemeČekanjaVeze() const
{
    return VezeBaze::VrijemeČekanja();
}

void cRadSaBazom::PostaviVrijemeČekanjaVeze(int sekundi)
{
    VezeBaze::PostaviVrijemeČekanja(sekundi);
}

bool cRadSaBazom::OtvoriVezu(const QString &connString)
{
    OčistiGrešku();
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni) {
        PostaviGrešku(GreškaOpća, p.greška, VrstaGreške::Veza);
        return false;
    }
    ZatvoriVezu();
    const VezeBaze::Ishod veza = VezeBaze::Posudi(p, connString);
    if (!veza.Uspjeh()) {
        PostaviGrešku(GreškaOpća, veza.greška, VrstaGreške::Veza);
        return false;
    }
    m_ime = veza.ime;
    m_pogonVeze = p.pogon;
    m_connStringVeze = connString;
    return true;
}

bool cRadSaBazom::ZatvoriVezu()
{
    OčistiGrešku();
    // An open transaction ends with the connection, unconfirmed.
    m_transakcija = false;
    m_connStringVeze.clear();
    if (!m_ime.isEmpty())
        VezeBaze::Vrati(m_ime); // rolled back there, then free for the next user
    m_ime.clear();
    m_doKrajaTransakcije.clear();
    return true;
}

bool cRadSaBazom::Izvrši(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, QSqlQuery &q,
                         VezeBaze::Posudba *posudba)
{
    bool ok;
    if (parametri.isEmpty()) {
        VezeBaze::DržanaSlika slika;
        if (PogonBaze::Za(db).JeUgrađen()) {
            ok = PripremiNovu(db, sql, q, slika) && BrojacNaredbi::Izvrši(q);
        } else {
            // A server runs the text at once, nothing prepared.
            q = QSqlQuery(db);
            q.setForwardOnly(true);
            ok = BrojacNaredbi::Izvrši(q, sql);
        }
    } else {
        ok = IzvršiSVrijednostima(db, sql, parametri, q, posudba);
        // A kept statement whose table another workplace has changed since: prepared anew and
        // run once more, where its failure has undone nothing else.
        if (!ok && posudba && *posudba
            && PogonBaze::Za(db).VrstaOdbijanja(q.lastError()) == PogonBaze::Odbijanje::PromijenjenaStruktura) {
            QSqlQuery neuspjela;
            neuspjela.swap(q); // not given back with the statement, which is dropped
            *posudba = {};
            VezeBaze::StrukturaPromijenjena();
            if (VezeBaze::UTransakciji(db)) {
                q.swap(neuspjela); // the transaction has failed: its owner rolls back, a retry finds it anew
            } else {
                neuspjela = QSqlQuery();
                ok = IzvršiSVrijednostima(db, sql, parametri, q, posudba);
            }
        }
    }
    if (!ok) {
        PostaviGrešku(q.lastError(), sql, db);
        Parkiraj(q);
    } else if (MijenjaStrukturu(sql)) {
        VezeBaze::StrukturaPromijenjena();
    }
    return ok;
}

bool cRadSaBazom::IzvršiSVrijednostima(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, QSqlQuery &q,
                                      VezeBaze::Posudba *posudba)
{
    VezeBaze::Posudba pripremljena;
    if (posudba)
        pripremljena = VezeBaze::Naredba(db, sql, VezeBaze::Vezanje::Redom);
    bool ok;
    VezeBaze::DržanaSlika slika;
    if (pripremljena && pripremljena->pripremljena) {
        pripremljena.Upit(q);
        ok = true;
    } else {
        if (pripremljena)
            pripremljena.Upit(q);
        ok = PripremiNovu(db, sql, q, slika);
        if (ok && pripremljena)
            pripremljena->pripremljena = true;
    }
    if (ok) {
        for (int i = 0; i < parametri.size(); ++i)
            q.bindValue(i, ZaVezanje(parametri[i]));
        ok = BrojacNaredbi::Izvrši(q);
    }
    if (posudba)
        *posudba = std::move(pripremljena);
    return ok;
}

void cRadSaBazom::Parkiraj(const QSqlQuery &q)
{
    // After a failed statement PostgreSQL refuses everything, freeing a prepared statement
    // included, until the transaction ends: keep the statement until then.
    m_doKrajaTransakcije.append(q);
}

void cRadSaBazom::Vrati(QSqlDatabase &db)
{
    // The failure that led here stays the current error, not the rollback's outcome.
    const Greška greška = m_greška;
    QSqlQuery q;
    Izvrši(db, QStringLiteral("ROLLBACK"), {}, q);
    m_doKrajaTransakcije.clear();
    m_greška = greška;
}

bool cRadSaBazom::PripremiNaVezi(PripremljenaNaredba &naredba, const QString &sql)
{
    OčistiGrešku();
    QSqlDatabase db;
    if (!Veza(QString(), db))
        return false;
    if (naredba.Pripremi(sql))
        return true;
    PostaviGrešku(naredba.Greška(), sql, db);
    Parkiraj(naredba.Upit());
    return false;
}

bool cRadSaBazom::IzvršiPripremljenu(PripremljenaNaredba &naredba, const QVariantList &vrijednosti)
{
    OčistiGrešku();
    // Copied only when a value needs its stored form (a row of a long run seldom does).
    const bool mijenja = std::any_of(vrijednosti.cbegin(), vrijednosti.cend(), [](const QVariant &v) {
        return v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::QDateTime;
    });
    QVariantList zaVezanje = vrijednosti;
    if (mijenja)
        for (QVariant &v : zaVezanje)
            v = ZaVezanje(v);
    if (naredba.Izvrši(zaVezanje))
        return true;
    QSqlDatabase db;
    if (Veza(QString(), db)) {
        PostaviGrešku(naredba.Greška(), naredba.Tekst(), db);
        Parkiraj(naredba.Upit());
    }
    return false;
}

bool cRadSaBazom::ZapočniTransakciju()
{
    OčistiGrešku();
    QSqlDatabase db;
    if (!Veza(QString(), db))
        return false;
    if (m_transakcija) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Transakcija je već otvorena."), VrstaGreške::Ostalo);
        return false;
    }
    QSqlQuery q;
    if (!Izvrši(db, PogonBaze::Za(db).PočetakTransakcije(), {}, q))
        return false;
    m_transakcija = true;
    return true;
}

bool cRadSaBazom::PotvrdiTransakciju()
{
    OčistiGrešku();
    QSqlDatabase db;
    if (!Veza(QString(), db))
        return false;
    if (!m_transakcija) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Nema otvorene transakcije."), VrstaGreške::Ostalo);
        return false;
    }
    QSqlQuery q;
    if (!Izvrši(db, QStringLiteral("COMMIT"), {}, q)) {
        // A refused commit leaves nothing of the transaction behind.
        Vrati(db);
        m_transakcija = false;
        return false;
    }
    m_transakcija = false;
    m_doKrajaTransakcije.clear();
    return true;
}

bool cRadSaBazom::PoništiTransakciju()
{
    OčistiGrešku();
    QSqlDatabase db;
    if (!Veza(QString(), db))
        return false;
    if (!m_transakcija) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Nema otvorene transakcije."), VrstaGreške::Ostalo);
        return false;
    }
    m_transakcija = false;
    QSqlQuery q;
    const bool ok = Izvrši(db, QStringLiteral("ROLLBACK"), {}, q);
    m_doKrajaTransakcije.clear();
    return ok;
}

bool cRadSaBazom::IzvršiSQL(const QString &connString, const QString &sql, const QVariantList &parametri)
{
    long broj = 0;
    return IzvršiSQLBrojZapisa(connString, sql, broj, parametri);
}

bool cRadSaBazom::IzvršiSQLBrojZapisa(const QString &connString, const QString &sql, long &brojZapisa,
                                      const QVariantList &parametri)
{
    OčistiGrešku();
    brojZapisa = 0;
    QSqlDatabase db;
    if (!Veza(connString, db))
        return false;
    QSqlQuery q;
    VezeBaze::Posudba posudba;
    if (!Izvrši(db, sql, parametri, q, &posudba))
        return false;
    brojZapisa = q.numRowsAffected();
    return true;
}

bool cRadSaBazom::Učitaj(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, Recordset &rs)
{
    QSqlQuery q;
    VezeBaze::Posudba posudba;
    if (!Izvrši(db, sql, parametri, q, &posudba))
        return false;
    const QSqlRecord zapis = q.record();
    const int n = zapis.count();
    QStringList stupci;
    stupci.reserve(n);
    for (int i = 0; i < n; ++i)
        stupci.append(zapis.fieldName(i));
    ImenaIzUpita::Vrati(sql, stupci);
    std::vector<Recordset::Red> redovi;
    while (q.next()) {
        Recordset::Red red;
        red.v.reserve(n);
        for (int i = 0; i < n; ++i)
            red.v.append(q.value(i));
        redovi.push_back(std::move(red));
    }
    BrojacNaredbi::DodajRetke(qint64(redovi.size()));
    if (q.lastError().isValid()) {
        PostaviGrešku(q.lastError(), sql, db);
        return false;
    }
    rs = Recordset();
    rs.Postavi(stupci, std::move(redovi));
    QList<Recordset::VrstaPolja> vrste;
    for (int i = 0; i < n; ++i)
        vrste.append(Recordset::VrstaZaTip(zapis.field(i).metaType()));
    rs.PostaviVrste(vrste);
    rs.m_tablica = TablicaIzUpita(sql);
    return true;
}

bool cRadSaBazom::OtvoriRecordset(const QString &connString, const QString &sql, Recordset &rs, int, int,
                                  const QVariantList &parametri)
{
    OčistiGrešku();
    QSqlDatabase db;
    if (!Veza(connString, db))
        return false;
    return Učitaj(db, sql, parametri, rs);
}

bool cRadSaBazom::OtvoriRecordsetNaVezi(const QString &sql, Recordset &rs, int, int, const QVariantList &parametri)
{
    OčistiGrešku();
    QSqlDatabase db;
    if (!Veza(QString(), db))
        return false;
    if (!Učitaj(db, sql, parametri, rs))
        return false;
    rs.m_neposredno = [this](Recordset &r, qsizetype red) {
        OčistiGrešku();
        QSqlDatabase veza;
        Vraćeno vraćeno;
        if (!Veza(QString(), veza) || !ZapišiRedove(veza, m_connStringVeze, r, red, vraćeno))
            return false;
        PrimijeniVraćeno(r, vraćeno);
        Recordset::Red &zapisan = r.m_redovi[size_t(red)];
        if (zapisan.stanje == Recordset::Stanje::Obrisan)
            zapisan.v.clear(); // gone from the table; the cursor still skips it
        else
            zapisan.stanje = Recordset::Stanje::Nepromijenjen;
        zapisan.izvorno.clear();
        return true;
    };
    return true;
}

bool cRadSaBazom::StupciTablice(const QString &connString, const QString &tablica, QStringList &stupci)
{
    OčistiGrešku();
    stupci.clear();
    QSqlDatabase db;
    if (!Veza(connString, db))
        return false;
    if (!JeIdentifikator(tablica)) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Nepoznata tablica."), VrstaGreške::Ostalo);
        return false;
    }
    PogonBaze::OpisTablice opis;
    if (!OpišiTablicu(db, connString.isEmpty() ? m_connStringVeze : connString, tablica, opis))
        return false;
    stupci = opis.stupci;
    return true;
}

bool cRadSaBazom::OpišiTablicu(QSqlDatabase &db, const QString &connString, const QString &tablica, PogonBaze::OpisTablice &opis)
{
    // Read from the catalogue once per database, not at every save.
    if (VezeBaze::ZapamćeniOpis(connString, tablica, opis))
        return true;
    const PogonBaze::Upit upit = [&](const QString &sql, const QVariantList &parametri, QSqlQuery &q) {
        return Izvrši(db, sql, parametri, q);
    };
    if (!PogonBaze::Za(db).OpišiTablicu(tablica, upit, opis))
        return false;
    if (!opis.stupci.isEmpty()) // a table missing now may be made later
        VezeBaze::ZapamtiOpis(connString, tablica, opis);
    return true;
}

bool cRadSaBazom::DohvatiMetapodatke(QSqlDatabase &db, const QString &connString, const QString &tablica, Metapodaci &m)
{
    if (!JeIdentifikator(tablica)) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Zapisi se ne mogu spremiti: nepoznata tablica."), VrstaGreške::Ostalo);
        return false;
    }
    if (!OpišiTablicu(db, connString, tablica, m))
        return false;
    if (m.stupci.isEmpty()) {
        PostaviGrešku(GreškaOpća, QStringLiteral("Tablica %1 ne postoji.").arg(tablica), VrstaGreške::Ostalo);
        return false;
    }
    for (int i = 0; i < m.stupci.size(); ++i)
        m.indeks.insert(m.stupci[i].toCaseFolded(), i);
    return true;
}

bool cRadSaBazom::ProvjeriVezu(const QString &connString)
{
    OčistiGrešku();
    if (connString.isEmpty()) {
        QSqlDatabase db;
        return Veza(QString(), db);
    }
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni) {
        PostaviGrešku(GreškaOpća, p.greška, VrstaGreške::Veza);
        return false;
    }
    // A connection of its own, so that the check really reaches the server.
    const QString ime = NovoImeVeze("provjera");
    QString greška;
    bool ok;
    {
        QSqlDatabase db;
        ok = PogonBaze::Za(p).Otvori(p, ime, 5, db, greška);
    }
    UkloniVezu(ime);
    if (!ok)
        PostaviGrešku(GreškaOpća, greška, VrstaGreške::Veza);
    return ok;
}
