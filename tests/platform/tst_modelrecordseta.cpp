#include "LokalPrograma.h"
#include "ModelRecordseta.h"
#include "Novac.h"
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QtTest>

namespace {

const QLocale Hrvatski(QLocale::Croatian, QLocale::Croatia);

// Rows whose shown text sorts otherwise than their values: "10,25" before "9,50" as text,
// "10" before "2", "01.02.2026." before "31.12.2025.", and a NULL in each typed column.
bool NapraviTablicu(const QString &conn)
{
    cRadSaBazom b;
    if (!b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE LISTA (Oznaka INTEGER NOT NULL, Godina INTEGER NOT NULL, "
                                          "Naziv VARCHAR(35), Broj INTEGER, Iznos NUMERIC(19,4), Datum DATE, "
                                          "PRIMARY KEY (Oznaka, Godina))")))
        return false;
    const QList<QVariantList> redovi = {
        {1, 2026, QStringLiteral("čokolada"), 2, 9.5, QDate(2026, 2, 1)},
        {2, 2026, QStringLiteral("Banana"), 10, 1234.5, QDate(2025, 12, 31)},
        {3, 2025, QStringLiteral("cvijet"), 1, -3, QDate(2026, 1, 15)},
        {4, 2025, QStringLiteral("Ananas"), QVariant(QMetaType::fromType<int>()), 10.25, QVariant(QMetaType::fromType<QDate>())},
        {5, 2025, QStringLiteral("Dinja"), 7, QVariant(QMetaType::fromType<double>()), QDate(2024, 6, 30)},
    };
    for (const QVariantList &r : redovi)
        if (!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO LISTA (Oznaka, Godina, Naziv, Broj, Iznos, Datum) VALUES (?, ?, ?, ?, ?, ?)"), r))
            return false;
    return true;
}

const QList<ModelRecordseta::Stupac> Stupci = {
    {QStringLiteral("Naziv"), QStringLiteral("Naziv artikla"), ModelRecordseta::Vrsta::Tekst},
    {QStringLiteral("BROJ"), QStringLiteral("Broj"), ModelRecordseta::Vrsta::Cijeli},
    {QStringLiteral("iznos"), QStringLiteral("Iznos"), ModelRecordseta::Vrsta::Novac, 2},
    {QStringLiteral("Datum"), QStringLiteral("Datum"), ModelRecordseta::Vrsta::Datum},
};

// The table's rows in a recordset on a fresh embedded database.
bool OtvoriListu(Recordset &rs)
{
    const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"), false);
    cRadSaBazom b;
    return !conn.isEmpty() && NapraviTablicu(conn) && b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM LISTA ORDER BY Oznaka"), rs);
}

// The first key field (Oznaka) of every row, top to bottom.
QList<int> Oznake(const ModelRecordseta &m)
{
    QList<int> rez;
    for (int r = 0; r < m.rowCount(); ++r)
        rez.append(m.Ključ(r).value(0).toInt());
    return rez;
}

} // namespace

class TestModelRecordseta : public TestPlatforme {
    Q_OBJECT
private slots:
    // Captions, shown texts in the user's locale, alignment and typed values, on both engines
    // (SQLite gives money as doubles and dates as text, PostgreSQL as NUMERIC text and dates).
    void prikaz_data() { TestBaza::DodajPogone(); }
    void prikaz()
    {
        NOVA_BAZA_S(conn, false);
        QVERIFY(NapraviTablicu(conn));
        cRadSaBazom b;
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM LISTA ORDER BY Oznaka"), rs));
        rs.MoveNext();
        ModelRecordseta m;
        m.PostaviLokal(Hrvatski);
        QVERIFY(m.Napuni(rs, Stupci, {QStringLiteral("Oznaka"), QStringLiteral("Godina")}));
        // The caller's cursor stays where it was.
        QCOMPARE(rs.Polje(QStringLiteral("Oznaka")).toInt(), 2);

        QCOMPARE(m.rowCount(), 5);
        QCOMPARE(m.columnCount(), 4);
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Naziv artikla"));
        QCOMPARE(m.StupacPolja(QStringLiteral("IZNOS")), 2);
        QCOMPARE(m.StupacPolja(QStringLiteral("Oznaka")), -1);

        auto tekst = [&m](int r, int s) { return m.data(m.index(r, s)).toString(); };
        QCOMPARE(tekst(1, 0), QStringLiteral("Banana"));
        QCOMPARE(tekst(1, 1), QStringLiteral("10"));
        QCOMPARE(tekst(1, 2), QStringLiteral("1.234,50"));
        QCOMPARE(tekst(2, 2), Hrvatski.negativeSign() + QStringLiteral("3,00"));
        // Dates in the system's short date form, whatever the list's own locale.
        QCOMPARE(tekst(1, 3), LokalPrograma::Datum(QDate(2025, 12, 31)));
        m.PostaviLokal(QLocale::c());
        QCOMPARE(tekst(1, 3), LokalPrograma::Datum(QDate(2025, 12, 31)));
        m.PostaviLokal(Hrvatski);
        // NULLs show nothing, not a zero.
        QCOMPARE(tekst(3, 1), QString());
        QCOMPARE(tekst(3, 3), QString());
        QCOMPARE(tekst(4, 2), QString());

        QCOMPARE(m.Vrijednost(1, 2).value<Novac>(), Novac::IzTeksta(QStringLiteral("1234.5")).value());
        QCOMPARE(m.data(m.index(0, 3), ModelRecordseta::UlogaVrijednosti).toDate(), QDate(2026, 2, 1));
        QCOMPARE(m.Vrijednost(0, 1).toLongLong(), 2);
        QVERIFY(m.Vrijednost(4, 2).isNull());

        const auto poravnanje = [&m](int s) { return m.data(m.index(0, s), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask; };
        QCOMPARE(poravnanje(0), Qt::AlignLeft);
        QCOMPARE(poravnanje(1), Qt::AlignRight);
        QCOMPARE(poravnanje(2), Qt::AlignRight);

        // A field the recordset does not have leaves the model empty.
        QVERIFY(!m.Napuni(rs, {{QStringLiteral("Nema"), QStringLiteral("Nema")}}));
        QCOMPARE(m.rowCount(), 0);
        QVERIFY(!m.Napuni(rs, Stupci, {QStringLiteral("Nema")}));
        QCOMPARE(m.columnCount(), 0);
    }

    // Sorting compares values (NULL first going up); each row keeps its key, and a persistent
    // index (a view's current row) stays on its record.
    void sortiranje_data()
    {
        QTest::addColumn<int>("stupac");
        QTest::addColumn<int>("redoslijed");
        QTest::addColumn<QList<int>>("oznake");
        QTest::newRow("tekst, hrvatski, bez velikih slova") << 0 << int(Qt::AscendingOrder) << QList<int>{4, 2, 3, 1, 5};
        QTest::newRow("broj") << 1 << int(Qt::AscendingOrder) << QList<int>{4, 3, 1, 5, 2};
        QTest::newRow("iznos") << 2 << int(Qt::AscendingOrder) << QList<int>{5, 3, 1, 4, 2};
        QTest::newRow("iznos silazno") << 2 << int(Qt::DescendingOrder) << QList<int>{2, 4, 1, 3, 5};
        QTest::newRow("datum") << 3 << int(Qt::AscendingOrder) << QList<int>{4, 5, 2, 3, 1};
    }
    void sortiranje()
    {
        QFETCH(int, stupac);
        QFETCH(int, redoslijed);
        QFETCH(QList<int>, oznake);
        Recordset rs;
        QVERIFY2(OtvoriListu(rs), qPrintable(TestBaza::ZadnjaGreška()));
        rs.PostaviTablicu(QStringLiteral("LISTA"), {QStringLiteral("Oznaka"), QStringLiteral("Godina")});
        ModelRecordseta m;
        m.PostaviLokal(Hrvatski);
        QVERIFY(m.Napuni(rs, Stupci)); // the recordset's own key fields
        const QPersistentModelIndex tekući = m.index(2, 0);

        m.sort(stupac, Qt::SortOrder(redoslijed));
        QCOMPARE(Oznake(m), oznake);
        const int red = m.RedKljuča({3, 2025});
        QCOMPARE(red, int(oznake.indexOf(3)));
        QCOMPARE(m.data(m.index(red, 0)).toString(), QStringLiteral("cvijet"));
        QCOMPARE(m.data(m.index(red, 0), ModelRecordseta::UlogaKljuča).toList(), (QVariantList{3, 2025}));
        QCOMPARE(tekući.row(), red);
        QCOMPARE(m.RedKljuča({3, 2026}), -1);
    }

    // A document number shows as its last 8 digits, zero-padded, and sorts by value; a flag
    // shows "DA" or "NE", NULL as "NE".
    void nuleIZastavice()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"), false);
        QVERIFY(NapraviTablicu(conn));
        cRadSaBazom b;
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Oznaka * 10 + CASE WHEN Oznaka = 2 THEN 1234567890 ELSE 0 END AS Dok, "
                                                       "Broj FROM LISTA ORDER BY Oznaka"), rs));
        ModelRecordseta m;
        QVERIFY(m.Napuni(rs, {{QStringLiteral("Dok"), QStringLiteral("Broj"), ModelRecordseta::Vrsta::Cijeli, 0, 8},
                              {QStringLiteral("Broj"), QStringLiteral("Proknjižen"), ModelRecordseta::Vrsta::DaNe}},
                         {QStringLiteral("Dok")}));
        auto tekst = [&m](int r, int s) { return m.data(m.index(r, s)).toString(); };
        QCOMPARE(tekst(0, 0), QStringLiteral("00000010"));
        QCOMPARE(tekst(1, 0), QStringLiteral("34567910"));
        QCOMPARE(m.Ključ(1).value(0).toLongLong(), 1234567910LL);
        QCOMPARE(tekst(0, 1), QStringLiteral("DA"));
        QCOMPARE(tekst(3, 1), QStringLiteral("NE"));
        m.sort(0, Qt::DescendingOrder);
        QCOMPARE(m.Ključ(0).value(0).toLongLong(), 1234567910LL);
    }

    // Rows deleted in the recordset and not yet written back are not listed.
    void obrisaniRedovi()
    {
        Recordset rs;
        QVERIFY2(OtvoriListu(rs), qPrintable(TestBaza::ZadnjaGreška()));
        QVERIFY(rs.Delete());
        ModelRecordseta m;
        QVERIFY(m.Napuni(rs, Stupci, {QStringLiteral("Oznaka")}));
        QCOMPARE(Oznake(m), (QList<int>{2, 3, 4, 5}));
    }
};

QTEST_MAIN(TestModelRecordseta)
#include "tst_modelrecordseta.moc"
