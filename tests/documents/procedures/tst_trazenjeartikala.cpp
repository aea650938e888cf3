/*
 * Runs the look-up of articles by the start of their name against real databases. A slot with a
 * _data partner runs once for each row that DodajPogone adds, makes its own database, points
 * DefVarijabli::ConString at it, fills PINDEXCIJENA and compares what ProcMal returns with the
 * rows put in. ConString has to be set before the look-up, which is given no connection. No match,
 * too many matches and a failed read all come back as a row carrying a message, so the checks look
 * at the text as well as the number of rows.
 */
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/procedures/TrazenjeArtikala.h"
#include "Dijalekt.h"
#include "Recordset.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace TestBaza;

namespace {

void Artikal(const QString &conn, const QString &naziv, int firma = 1, const QString &cijena = QStringLiteral("1.5"))
{
    Izvrši(conn, QStringLiteral("INSERT INTO PINDEXCIJENA (BrojPoduzeca, Naziv, JedMjere, TBroj, Cijena) VALUES (?, ?, 'kom', '10', ?)"),
           {firma, naziv, cijena.toDouble()});
}

// Sorting by character code makes the comparison independent of the order each database returns. A
// message row counts here like an article, by its naziv.
QStringList Nazivi(const QList<RedArtikla> &redovi)
{
    QStringList n;
    for (const RedArtikla &r : redovi)
        n << r.naziv;
    n.sort();
    return n;
}

// The statement with its values written in, for EXPLAIN (a prepared EXPLAIN takes no values).
QString SVrijednostima(QString sql, const QVariantList &parametri)
{
    // Each value replaces the first question mark still left, so the values must be in the order
    // of the placeholders, and none may contain a question mark itself.
    for (const QVariant &v : parametri) {
        const qsizetype i = sql.indexOf(QLatin1Char('?'));
        sql.replace(i, 1, v.typeId() == QMetaType::QString ? Dijalekt::Literal(v.toString()) : v.toString());
    }
    return sql;
}

// What the engine says it does with the statement, as one text.
QString Plan(const QString &conn, const QString &sql)
{
    // A statement that can't be opened gives the error text in place of the plan, so the caller's
    // check for the index prints it.
    Recordset rs;
    const bool sqlite = conn.contains(QStringLiteral("(local)"));
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(conn, (sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql, rs))
        return DefVarijabli::oRadSaBazom().OpisGreške();
    QStringList redovi;
    // The last column suits both engines: SQLite puts the description after three columns of
    // numbers, PostgreSQL returns a single column.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        redovi << rs.Polje(rs.BrojPolja() - 1).toString();
    return redovi.join(QLatin1Char('\n'));
}

} // namespace

class TestTrazenjeArtikala : public TestPrograma {
    Q_OBJECT
private slots:
    // The expected price "1,50" has a decimal comma, hence the Croatian default. It is global to
    // the process, so cleanup puts the C locale back and then calls the base class's cleanup,
    // which this one hides.
    void init() { QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); TestPrograma::cleanup(); }

    void ogranicenje_data() { DodajPogone(); }
    // The type-ahead list shows 30 entries, past that only the message; the picker all of them.
    void ogranicenje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // Exactly the limit: "Kruh 01" to "Kruh 30" still come back as articles.
        for (int i = 1; i <= 30; ++i)
            Artikal(conn, QStringLiteral("Kruh %1").arg(i, 2, 10, QLatin1Char('0')));
        // Were company 2 counted too, this would be the 31st match and the next call would return
        // only the message.
        Artikal(conn, QStringLiteral("Kruh tuđi"), 2);
        QList<RedArtikla> r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("kruh"), true);
        QCOMPARE(r.size(), 30);
        QVERIFY(!Nazivi(r).contains(QStringLiteral("Kruh tuđi")));
        QCOMPARE(r.first().jedMjere, QStringLiteral("kom"));
        QCOMPARE(r.first().tBroj, QStringLiteral("10"));
        QCOMPARE(r.first().cijena, QStringLiteral("1,50"));

        // In capitals, so it passes the limit only if case is ignored when counting.
        Artikal(conn, QStringLiteral("KRUH 31"));
        r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("kruh"), true);
        QCOMPARE(r.size(), 1);
        QVERIFY(r.first().poruka);
        QCOMPARE(r.first().naziv, QStringLiteral("Ima više od 30 art. sakruh"));
        QCOMPARE(ProcMal::TražiArtiklePoNazivu(QStringLiteral("kruh"), false).size(), 31);

        // The only article with this start belongs to company 2, so the answer is the "none"
        // message, not an empty list.
        r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("Kruh tuđi"), true);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().naziv, QStringLiteral("Nema art.sa : Kruh tuđi"));
        QVERIFY(r.first().poruka);
    }

    void posebniZnakovi_data() { DodajPogone(); }
    // The typed text is the start of the name: case and Croatian letters fold, "%", "_" and
    // apostrophes are plain characters.
    void posebniZnakovi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // Names in near pairs: "%" as a wildcard would let "Mlijeko 50%" find "Mlijeko 500" too,
        // and "_" would let "Ulje_" find "Uljeba".
        for (const char *n : {"Čokolada mliječna", "čokolada tamna", "ČOKOLADICA", "Mlijeko 50% masti", "Mlijeko 500",
                              "Ulje_a", "Uljeba", "O'Brien sir", "OBrien", "Kruh bijeli"})
            Artikal(conn, QString::fromUtf8(n));
        struct Slučaj { const char *tekst; QStringList nazivi; };
        // "čokolada" leaves out "ČOKOLADICA", which differs at the eighth letter, while "ČOKO"
        // finds all three.
        const Slučaj slučajevi[] = {
            {"čokolada", {QStringLiteral("čokolada tamna"), QStringLiteral("Čokolada mliječna")}},
            {"ČOKO", {QStringLiteral("čokolada tamna"), QStringLiteral("Čokolada mliječna"), QStringLiteral("ČOKOLADICA")}},
            {"Mlijeko 50%", {QStringLiteral("Mlijeko 50% masti")}},
            {"Ulje_", {QStringLiteral("Ulje_a")}},
            {"O'Br", {QStringLiteral("O'Brien sir")}},
            {"Kruh", {QStringLiteral("Kruh bijeli")}},
        };
        for (const Slučaj &s : slučajevi) {
            QStringList očekivano = s.nazivi;
            očekivano.sort();
            QCOMPARE(Nazivi(ProcMal::TražiArtiklePoNazivu(QString::fromUtf8(s.tekst), true)), očekivano);
        }
    }

    void kaoPunoCitanje_data() { DodajPogone(); }
    // The look-up finds by the start what the whole table's plain LIKE finds, for case, Croatian
    // letters, digraphs and the characters that fold to another (Kelvin sign, long s, dotted İ).
    void kaoPunoCitanje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (const char *n : {"Kruh bijeli", "KRUŠKA", "kava", "\u212Aelvin kava", "Čokolada", "čaj", "ćevapi", "Ćuk", "Đak", "đumbir",
                              "Dževa", "\u01C4EM", "\u01C5em sok", "\u01C6us", "Džem", "ŽUTO", "žito", "Šećer", "šipak",
                              "\u017Fir", "Sir", "sirup", "İzmir", "i\u0307nci", "Iva", "ıslak", "Straße", "STRASSE",
                              "Mlijeko 50% masti", "Mlijeko 500", "Ulje_a", "Uljeba", "a!b", "O'Brien", "zz", "\u00C5ngstrom", "\u212Bm"})
            Artikal(conn, QString::fromUtf8(n));
        Artikal(conn, QStringLiteral("Kruh tuđi"), 2);
        const char *prefiksi[] = {"k", "K", "kr", "KRU", "kruh", "č", "Č", "čo", "ć", "Ć", "đ", "ĐA", "dž", "DŽ", "D\u017E",
                                  "\u01C6", "\u01C4e", "\u01C5", "ž", "ŽU", "š", "ŠeĆ", "s", "S", "si", "\u017F", "i", "I",
                                  "İ", "i\u0307", "ı", "straß", "strass", "Mlijeko 50%", "Ulje_", "a!", "O'B", "å", "\u212B",
                                  "x", "Kruh t"};
        cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
        for (const char *p : prefiksi) {
            const QString prefiks = QString::fromUtf8(p);
            Recordset rs;
            // The expected names come from the same engine, so engines may fold letters
            // differently as long as the look-up agrees with LIKE on its own engine.
            QVERIFY(baza.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM PINDEXCIJENA WHERE BrojPoduzeca = 1 AND ")
                                                   + Dijalekt::SadržiBezVelikihSlova(QStringLiteral("Naziv")),
                                         rs, -1, 0, {Dijalekt::UzorakPočinje(prefiks)}));
            QStringList očekivano;
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                očekivano << rs.Polje(0).toString();
            očekivano.sort();
            QStringList nađeno;
            // With nothing to find, the look-up would return a message row that Nazivi would count
            // as an article, so it is asked only when names are expected.
            if (!očekivano.isEmpty())
                nađeno = Nazivi(ProcMal::TražiArtiklePoNazivu(prefiks, true));
            QVERIFY2(nađeno == očekivano, qPrintable(prefiks + QStringLiteral(": ") + nađeno.join('|') + QStringLiteral(" / ") + očekivano.join('|')));
        }
    }

    void citaNajvise31_data() { DodajPogone(); }
    // Past 30 matches the type-ahead reads 31 entries, not all of them, and the database finds
    // them by the index: SQLite by the key's ranges, PostgreSQL by the start-of-name index.
    void citaNajvise31()
    {
        NOVA_BAZA(conn);
        QFETCH(QString, pogon);
        DefVarijabli::ConString = conn;
        const bool pg = pogon == QLatin1String("postgresql");
        // In a small table PostgreSQL may prefer to read everything whatever indexes exist. The
        // 20000 fillers make that costly, and none of them starts with "čokolada".
        if (pg)
            Izvrši(conn, QStringLiteral("INSERT INTO PINDEXCIJENA (BrojPoduzeca, Naziv, Cijena) "
                                        "SELECT 1, 'Artikal ' || lpad(g::text, 5, '0'), g FROM generate_series(1, 20000) g"));
        for (int i = 1; i <= 200; ++i)
            Artikal(conn, QStringLiteral("Čokolada %1").arg(i, 3, 10, QLatin1Char('0')));
        // Gives the planner current statistics on the rows just inserted, so its choice doesn't
        // rest on guesses about an unknown table.
        if (pg)
            Izvrši(conn, QStringLiteral("ANALYZE PINDEXCIJENA"));

        // The counter keeps running across recordsets, so only the difference is tested. 31 is the
        // 30 that may be shown plus one that proves there are more.
        qint64 prije = Recordset::PročitanihRedova();
        const QList<RedArtikla> r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("čokolada"), true);
        QCOMPARE(Recordset::PročitanihRedova() - prije, 31);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().naziv, QStringLiteral("Ima više od 30 art. sačokolada"));
        prije = Recordset::PročitanihRedova();
        // "ČOKOLADA 1" matches numbers 100 to 199. Reading exactly 100 rows shows that none is
        // fetched and then thrown away.
        QCOMPARE(ProcMal::TražiArtiklePoNazivu(QStringLiteral("ČOKOLADA 1"), false).size(), 100);
        QCOMPARE(Recordset::PročitanihRedova() - prije, 100);

        QVariantList parametri;
        // Fills parametri along with the statement, so it has to run before SVrijednostima.
        const QString sql = ProcMal::UpitArtikalaPoNazivu(DefVarijabli::oRadSaBazom().DijalektZa(conn), QStringLiteral("čoko"), true, parametri);
        const QString plan = Plan(conn, SVrijednostima(sql, parametri));
        // Both checks are needed: a plan of several parts could use the index in one and still
        // read the whole table in another.
        QVERIFY2(plan.contains(pg ? QStringLiteral("ix_pindexcijena_pocetak") : QStringLiteral("Naziv>? AND Naziv<?")), qPrintable(plan));
        QVERIFY2(!plan.contains(pg ? QStringLiteral("Seq Scan") : QStringLiteral("SCAN PINDEXCIJENA")), qPrintable(plan));
    }

    // A failed read is only a row of the list.
    void neuspjehCitanja()
    {
        // No engine rows and no new database here: the connection itself has to fail. The overload
        // called below writes its result into the tree, where the error takes one row and leaves
        // column 2 empty.
        DefVarijabli::ConString = NepostojećaBaza();
        QLineEdit okvir(QStringLiteral("Kruh"));
        QTreeWidget lista;
        lista.setColumnCount(4);
        ProcMal::TražiArtiklePoNazivu(okvir, lista, true);
        QCOMPARE(lista.topLevelItemCount(), 1);
        QCOMPARE(lista.topLevelItem(0)->text(0), QStringLiteral("Greška u čitanju art.sa : Kruh"));
        QCOMPARE(lista.topLevelItem(0)->text(2), QString());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestTrazenjeArtikala)
#include "tst_trazenjeartikala.moc"
