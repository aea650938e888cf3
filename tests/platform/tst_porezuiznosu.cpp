#include "Novac.h"
#include "PorezUIznosu.h"
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QtTest>

namespace {

Novac N(const char *t) { return *Novac::IzTeksta(QString::fromLatin1(t)); }

QString T(Novac n) { return n.IzvanRaspona() ? QStringLiteral("izvan") : n.UTekst(4); }

// Amounts × rates with every way's result written out: exactly in money (base, tax), the item
// totals' doubles (tax), the recapitulation's doubles (base, tax) and the report's SQL (tax, as
// the report reads it). Ties at the 5th decimal go to even; "izvan" is the value out of range;
// "-" where the way is not taken (a rate of −100 % breaks the SQL's division on PostgreSQL).
struct Slučaj {
    const char *naziv, *količina, *cijena, *stopa;
    const char *osnovica, *porez, *porezStavke, *osnovicaRekapitulacije, *porezRekapitulacije, *porezSQL;
};

const Slučaj Slučajevi[] = {
    {"cijeli", "1", "125", "25", "100.0000", "25.0000", "25.0000", "100.0000", "25.0000", "25.0000"},
    {"decimale", "2", "10.005", "25", "16.0080", "4.0020", "4.0020", "16.0080", "4.0020", "4.0020"},
    {"pola centa dolje", "1", "0.125", "25", "0.1000", "0.0250", "0.0250", "0.1000", "0.0250", "0.0250"},
    {"pola centa gore", "1", "0.175", "25", "0.1400", "0.0350", "0.0350", "0.1400", "0.0350", "0.0350"},
    {"periodično", "3", "33.3333", "13", "88.4955", "11.5044", "11.5044", "88.4955", "11.5044", "11.5044"},
    {"negativno", "-2", "12.5", "25", "-20.0000", "-5.0000", "-5.0000", "-20.0000", "-5.0000", "-5.0000"},
    {"negativno periodično", "-1", "10", "13", "-8.8496", "-1.1504", "-1.1504", "-8.8496", "-1.1504", "-1.1504"},
    // The ways part in the last decimal: money rounds the base before the tax, the doubles of
    // the item totals do not, the recapitulation's rounds the base like money but in doubles.
    {"redoslijed", "1", "0.05", "10", "0.0455", "0.0046", "0.0045", "0.0455", "0.0045", "0.0045"},
    {"redoslijed gore", "3", "1.23", "10", "3.3545", "0.3354", "0.3355", "3.3545", "0.3355", "0.3355"},
    {"redoslijed stavki", "1", "0.01", "13", "0.0088", "0.0011", "0.0012", "0.0088", "0.0011", "0.0012"},
    // Base 0.00015 and tax 0.00005 exactly: both ties go to even.
    {"pola desettisućinke", "0.075", "0.0025", "25", "0.0002", "0.0000", "0.0000", "0.0002", "0.0000", "0.0000"},
    {"pola desettisućinke na nulu", "0.025", "0.0025", "25", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"},
    {"stopa nula", "3", "7.77", "0", "23.3100", "0.0000", "0.0000", "23.3100", "0.0000", "0.0000"},
    {"stopa -100", "1", "10", "-100", "0.0000", "0.0000", "0.0000", "izvan", "izvan", "-"},
    {"izvan raspona", "1000000000", "1000000000", "25", "izvan", "izvan", "izvan", "izvan", "izvan", "izvan"},
};

} // namespace

class TestPorezUIznosu : public TestPlatforme {
    Q_OBJECT
private slots:
    // Every way over the same table; the SQL on each engine gives the same figures.
    void varijante_data() { TestBaza::DodajPogone(); }
    void varijante()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE IZNOSI (Red INTEGER, Količina NUMERIC(19,4), Cijena NUMERIC(19,4), "
                                                 "Stopa DOUBLE PRECISION)")));
        for (int i = 0; i < int(std::size(Slučajevi)); ++i) {
            const Slučaj &s = Slučajevi[i];
            if (qstrcmp(s.porezSQL, "-") != 0)
                QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO IZNOSI VALUES (?, ?, ?, ?)"),
                                    {i, N(s.količina).UVarijantu(), N(s.cijena).UVarijantu(), N(s.stopa).UDouble()}));
        }
        Recordset rs;
        QVERIFY2(b.OtvoriRecordset(conn,
                                   QStringLiteral("SELECT Red, SUM(%1) FROM IZNOSI GROUP BY Red ORDER BY Red")
                                       .arg(PorezUIznosu::IzrazSQL(QStringLiteral("Količina"), QStringLiteral("Cijena"),
                                                                   QStringLiteral("Stopa"))),
                                   rs),
                 qPrintable(b.OpisGreške()));
        QHash<int, QString> izSQL;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            izSQL.insert(rs.Polje(0).toInt(), T(Novac::Iz(rs.Polje(1))));

        for (int i = 0; i < int(std::size(Slučajevi)); ++i) {
            const Slučaj &s = Slučajevi[i];
            const Novac q = N(s.količina), c = N(s.cijena), p = N(s.stopa);
            const Novac osnovica = PorezUIznosu::Osnovica(q, c, p);
            const Novac osnovicaRekapitulacije = PorezUIznosu::OsnovicaRekapitulacije(q.UDouble(), c.UDouble(), p.UDouble());
            const QStringList dobiveno{T(osnovica),
                                       T(PorezUIznosu::PorezOsnovice(osnovica, p)),
                                       T(PorezUIznosu::DodajPorezStavke(Novac(), p.UDouble(), q.UDouble() * c.UDouble())),
                                       T(osnovicaRekapitulacije),
                                       T(PorezUIznosu::DodajPorezOsnoviceUDoubleu(Novac(), p.UDouble(), osnovicaRekapitulacije)),
                                       izSQL.value(i, QStringLiteral("-"))};
            const QStringList očekivano{QString::fromLatin1(s.osnovica), QString::fromLatin1(s.porez),
                                        QString::fromLatin1(s.porezStavke), QString::fromLatin1(s.osnovicaRekapitulacije),
                                        QString::fromLatin1(s.porezRekapitulacije), QString::fromLatin1(s.porezSQL)};
            QVERIFY2(dobiveno == očekivano, qPrintable(QString::fromUtf8(s.naziv) + QStringLiteral(": ") + dobiveno.join(u' ')));
        }
    }

    // A running sum that has left the range stays out of range in both double ways; the sums
    // in cents round their half-cent ties to even.
    void zbrojevi()
    {
        const Novac blizuGranice = Novac::IzJedinica(std::numeric_limits<int64_t>::max() - 10);
        QVERIFY(PorezUIznosu::DodajPorezStavke(blizuGranice, 25, 1e6).IzvanRaspona());
        QVERIFY(PorezUIznosu::DodajPorezStavke(Novac::Preljev(), 25, 0).IzvanRaspona());
        QVERIFY(PorezUIznosu::DodajPorezOsnoviceUDoubleu(blizuGranice, 25, N("1000000")).IzvanRaspona());
        QVERIFY(PorezUIznosu::DodajPorezOsnoviceUDoubleu(Novac(), 25, Novac::Preljev()).IzvanRaspona());
        QVERIFY(PorezUIznosu::PorezOsnovice(Novac::Preljev(), N("25")).IzvanRaspona());
        // Two items' tax 0.025 + 0.035 added and rounded to cents; each alone to even cents.
        Novac suma = PorezUIznosu::DodajPorezStavke(Novac(), 25, 0.125);
        QCOMPARE(suma.Zaokruži(2).UTekst(2), QStringLiteral("0.02"));
        suma = PorezUIznosu::DodajPorezStavke(suma, 25, 0.175);
        QCOMPARE(suma.UTekst(4), QStringLiteral("0.0600"));
        QCOMPARE(PorezUIznosu::PorezOsnovice(N("0.14"), N("25")).Zaokruži(2).UTekst(2), QStringLiteral("0.04"));
    }
};

QTEST_MAIN(TestPorezUIznosu)
#include "tst_porezuiznosu.moc"
