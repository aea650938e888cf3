/*
 * Checks the last document number lookup and the retail configuration read of ProcMal against
 * databases made for each test. The ProcMal calls take no connection, so a test passes its
 * database, firm and year through the globals of DefVarijabli, and ConString has to be set before
 * the first call. Rows go in with plain SQL, the routine is called, and its result is compared
 * together with the messages SkriptiranePoruke caught. Two tests point ConString at a missing
 * database to cover the failure path.
 */
#include "BrojeviDokumenata.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/firme/PodaciOFirmi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QtTest>

using namespace TestBaza;

class tst_BrojeviDokumenata : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each of its data rows, so a changed firm or
    // year can't leak onward. ConString isn't reset here; each test sets its own.
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
    }

    // The highest number of the kind in the shop, firm and year; other shops, years and firms
    // don't count, a hand-over counts in its giving shop, the dispatch notes in theirs.
    void zadnjiBroj_data() { DodajPogone(); }
    void zadnjiBroj()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA) VALUES (2)"));
        for (const VrstaDokumenta &v : VrsteDokumenata()) {
            // Zero at this point also shows that the rows earlier passes inserted for other kinds
            // aren't counted for this one.
            QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, v.tip), 0);
            const QString sql = QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, %2, %3) VALUES (?, ?, ?, ?)")
                                    .arg(v.tablicaZaglavlja, v.stupacSkladišta, v.stupacBroja);
            // Each row is firm, year, shop, number. The expected 5 stands between 1 and 2, so
            // neither the first nor the last row entered gives it. The numbers 90, 91 and 92
            // differ from the searched key in just one part (shop, year, firm) and exceed 5, so a
            // dropped condition shows up as that number.
            for (const QVariantList &r : QList<QVariantList>{{1, 2024, 3, 1}, {1, 2024, 3, 5}, {1, 2024, 3, 2},
                                                              {1, 2024, 4, 90}, {1, 2023, 3, 91}, {2, 2024, 3, 92}})
                Izvrši(conn, sql, r);
            QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, v.tip), 5);
            QCOMPARE(ProcMal::ZadnjiBrojDokumenta(7, v.tip), 0);
        }
        // Shop 8 gives and shop 3 receives. As 77 is above the 5 already in shop 3, matching the
        // receiving shop would change the next result.
        Izvrši(conn, QStringLiteral("INSERT INTO PPRIMOP (BrojPoduzeca, GodinaKnj, SifSklad1, SifSklad2, BrojPrimop) VALUES (1, 2024, 8, 3, 77)"));
        QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, TipDokumenta::Primopredajnica), 5);
        QCOMPARE(ProcMal::ZadnjiBrojDokumenta(8, TipDokumenta::Primopredajnica), 77);
        // Still 0 after the loop, so the loop entered nothing under this kind; its numbers come
        // from MOTPREMMALOP, where the 99 of 2025 must stay out.
        QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, TipDokumenta::Otpremnica), 0);
        Izvrši(conn, QStringLiteral("INSERT INTO MOTPREMMALOP (BROJPODUZECA, GODINAKNJ, BROJSKLAD, BROJOTPREM) VALUES (1, 2024, 3, 12), (1, 2024, 3, 40), (1, 2025, 3, 99)"));
        QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, TipDokumenta::Otpremnica), 40);
        QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, 99), 0);
    }

    // A failed read returns 0, the same as a shop without documents, so only the message tells the
    // two apart.
    void zadnjiBrojGreska()
    {
        DefVarijabli::ConString = NepostojećaBaza();
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, TipDokumenta::Prijemnica), 0);
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška: ")));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Greška);
    }

    // A firm without a configuration row: false, no message, an open empty recordset that
    // takes a new row and writes it back; with the row: true.
    void konfiguracija_data() { DodajPogone(); }
    void konfiguracija()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Recordset rs;
        QVERIFY(!ProcMal::UčitajKonfiguraciju(rs));
        QVERIFY(rs.Otvoren());
        rs.AddNew();
        QVERIFY(rs.PostaviPolje(QStringLiteral("BrojPoduzeca"), 1));
        QVERIFY(rs.PostaviPolje(QStringLiteral("cMaloprodajnaMarža"), QStringLiteral("6690")));
        QVERIFY(rs.Update());
        // Update completes the row within the recordset and this call writes it to the database.
        // The check below reads through a second recordset, so it can't pass on what rs holds in
        // memory.
        QVERIFY(DefVarijabli::oRadSaBazom().SpremiRecordset(conn, rs));
        Recordset rs2;
        QVERIFY(ProcMal::UčitajKonfiguraciju(rs2));
        QCOMPARE(rs2.Polje(QStringLiteral("cMaloprodajnaMarža")).toString(), QStringLiteral("6690"));

        DefVarijabli::ConString = NepostojećaBaza();
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        // rs2 held a row from the read before, yet a failed read still gives false; unlike the
        // missing row above, it comes with a message.
        QVERIFY(!ProcMal::UčitajKonfiguraciju(rs2));
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška:  u dohvatu konfiguracije maloprodaje: ")));
    }

    // Another workplace's newer program adds a column to the configuration, the firm data and a
    // document table between the operator's actions, ten times over: each action reads the
    // right rows again, with no message.
    void stupciDrugogRadnogMjesta_data() { DodajPogone(); }
    void stupciDrugogRadnogMjesta()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const VrstaDokumenta &prijemnice = *VrstaDokumentaZaTip(TipDokumenta::Prijemnica);
        Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Prva d.o.o.' WHERE BROJPODUZECA = 1"));
        Izvrši(conn, QStringLiteral("INSERT INTO PMALCONF (BrojPoduzeca, cMaloprodajnaMarža) VALUES (1, '6690')"));
        Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, %2, %3) VALUES (1, 2024, 3, 5)")
                         .arg(prijemnice.tablicaZaglavlja, prijemnice.stupacSkladišta, prijemnice.stupacBroja));
        SkriptiranePoruke poruke;
        for (int i = 0; i < 10; ++i) {
            Recordset rs;
            QVERIFY(ProcMal::UčitajKonfiguraciju(rs));
            QCOMPARE(rs.Polje(QStringLiteral("cMaloprodajnaMarža")).toString(), QStringLiteral("6690"));
            // Emptied on each pass, otherwise the name left by the previous pass would satisfy the
            // comparison without a new read.
            DefVarijabli::NazivFirme.clear();
            DefVarijabli::UčitajPodatkeOFirmi();
            QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Prva d.o.o."));
            QCOMPARE(DefVarijabli::rsFirma.Polje(QStringLiteral("BROJPODUZECA")).toInt(), 1);
            QCOMPARE(ProcMal::ZadnjiBrojDokumenta(3, TipDokumenta::Prijemnica), 5);
            QVERIFY(poruke.Prikazane().isEmpty());
            // The columns are added after the checks, so each pass but the first reads tables
            // changed since its last read. The pass number keeps the names distinct, Novi0 to
            // Novi9, since adding an existing column would fail.
            QVERIFY(IzvršiUDrugomProcesu(conn, QStringLiteral("ALTER TABLE PMALCONF ADD COLUMN Novi%1 INTEGER; "
                                                              "ALTER TABLE CONFIG ADD COLUMN Novi%1 INTEGER; "
                                                              "ALTER TABLE %2 ADD COLUMN Novi%1 INTEGER;")
                                                   .arg(i)
                                                   .arg(prijemnice.tablicaZaglavlja)));
        }
    }
};

QTEST_MAIN(tst_BrojeviDokumenata)
#include "tst_brojevidokumenata.moc"
