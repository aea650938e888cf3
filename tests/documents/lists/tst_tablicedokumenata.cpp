#include "TestBaza.h"
#include "TestPrograma.h"
#include "Novac.h"
#include "VrsteDokumenata.h"
#include "core/pokretanje/DefVarijabli.h"

#include <QtTest>

using namespace TestBaza;

namespace {

// Inserts a header of the kind with its key columns only, as a header editor leaves the
// amounts and flags to the database.
void DodajZaglavlje(const QString &conn, const VrstaDokumenta &v, int skladište, int broj, int godina = 2024)
{
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, %2, %3) VALUES (1, ?, ?, ?)")
                     .arg(v.tablicaZaglavlja, v.stupacSkladišta, v.stupacBroja),
           {godina, skladište, broj});
}

void DodajStavku(const QString &conn, const VrstaDokumenta &v, int skladište, int broj, int godina = 2024)
{
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, %2, Naziv, TBroj) VALUES (1, ?, ?, ?, 'Čaj', '1')")
                     .arg(v.tablicaStavki, v.stupacBroja),
           {godina, skladište, broj});
}

} // namespace

class tst_TabliceDokumenata : public TestPrograma {
    Q_OBJECT
private slots:
    // Every kind's list and items query runs on both engines over the tables as created, and
    // names every column its list shows; a header saved without amounts has zeros and false
    // flags; the same number in two shops is two documents; a header with items can't be
    // deleted and keeps them.
    void svakaVrsta_data() { DodajPogone(); }
    void svakaVrsta()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (const VrstaDokumenta &v : VrsteDokumenata()) {
            const QByteArray vrsta = v.tablicaZaglavlja.toUtf8();
            DodajZaglavlje(conn, v, 3, 7);
            DodajZaglavlje(conn, v, 4, 7);
            DodajStavku(conn, v, 3, 7);

            cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
            Recordset rs;
            QVERIFY2(baza.OtvoriRecordset(conn, v.izvorListe + QStringLiteral(" WHERE ") + v.aliasListe
                                                    + QStringLiteral(".BrojPoduzeca = 1") + v.redoslijedListe, rs),
                     qPrintable(vrsta + ": " + baza.OpisGreške()));
            for (const ModelRecordseta::Stupac &s : v.stupciListe)
                QVERIFY2(rs.ImaPolje(s.polje), qPrintable(vrsta + ": " + s.polje));
            QVERIFY2(baza.OtvoriRecordset(conn, v.izvorStavki + QStringLiteral(" WHERE ") + v.aliasStavki
                                                    + QStringLiteral(".GodinaKnj = 2024"), rs),
                     qPrintable(vrsta + ": " + baza.OpisGreške()));
            for (const ModelRecordseta::Stupac &s : v.stupciStavki)
                QVERIFY2(rs.ImaPolje(s.polje), qPrintable(vrsta + ": " + s.polje));

            QVERIFY(baza.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM %1 WHERE %2 = 4").arg(v.tablicaZaglavlja, v.stupacSkladišta), rs));
            QCOMPARE(rs.RecordCount(), 1);
            for (const QString &stupac : v.stupciVrijednosti + QStringList{"IznosPP", "IznosPU"})
                QVERIFY2(rs.Polje(stupac).isValid() && Novac::Iz(rs.Polje(stupac)).JeNula()
                             && !rs.Polje(stupac).isNull(), qPrintable(vrsta + ": " + stupac));
            QCOMPARE(rs.Polje(QStringLiteral("Knjižen")).toBool(), false);
            QVERIFY(!rs.Polje(QStringLiteral("Prebačeno")).isNull());

            QVERIFY(!baza.IzvršiSQL(conn, QStringLiteral("DELETE FROM %1 WHERE %2 = 3").arg(v.tablicaZaglavlja, v.stupacSkladišta)));
            QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(v.tablicaZaglavlja)), 2L);
            QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(v.tablicaStavki)), 1L);
            // A second header with the same key is refused as a duplicate.
            QVERIFY(!baza.IzvršiSQL(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, %2, %3) VALUES (1, 2024, 3, 7)")
                                              .arg(v.tablicaZaglavlja, v.stupacSkladišta, v.stupacBroja)));
            QCOMPARE(baza.BrojGreške(), cRadSaBazom::GreškaDuplikat);
        }
    }
};

QTEST_MAIN(tst_TabliceDokumenata)
#include "tst_tablicedokumenata.moc"
