// The firm-rights component (rights on the firm list, firms an operator may use, their
// dialogs) and the firm-data component with its editor, on both engines.
#include "core/pokretanje/DefVarijabli.h"
#include "RadSaBazom.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/firme/cPodaciOFirmi.h"
#include "core/firme/cPravaPoduzeca.h"
#include "core/firme/frmDodjelaPoduzeca.h"
#include "core/firme/frmPodaciOFirmi.h"
#include "core/firme/frmPravaPoduzeca.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class TestPravaPoduzeca : public TestPrograma {
    Q_OBJECT
private slots:
    // While nobody holds a right of an area, everybody holds all of it; the first grant ends
    // that for its own area only. Operators are their first 10 characters, without regard to case.
    void pocetnoPraviloIKljucevi_data() { TestBaza::DodajPogone(); }
    void pocetnoPraviloIKljucevi()
    {
        NOVA_BAZA(conn);
        cPravaPoduzeća p;
        p.ConnString = conn;
        QVERIFY(p.MožeRaditiSaPoduzećem(QStringLiteral("Bilo tko"), 7));
        QVERIFY(p.Pročitaj(QStringLiteral("Bilo tko")));
        QVERIFY(p.Pristup && p.UpisNovog && p.Izmjena && p.Brisanje);

        // Rights of another area with the same key change nothing here.
        TestBaza::DodajPravo(conn, QStringLiteral("Bojan"), QStringLiteral("MALOPROBJEKT"), QStringLiteral("2"));
        QVERIFY(p.MožeRaditiSaPoduzećem(QStringLiteral("Ana"), 2));

        QVERIFY(p.SpremiPoduzeća(QStringLiteral("Ana Anić-Horvat"), {1, 3}));
        QVERIFY(p.MožeRaditiSaPoduzećem(QStringLiteral("ANA ANIĆ-HORVAT"), 3));
        QVERIFY(p.MožeRaditiSaPoduzećem(QStringLiteral("ana anić-hXYZ"), 1));
        QVERIFY(!p.MožeRaditiSaPoduzećem(QStringLiteral("Ana Anić-Horvat"), 2));
        QVERIFY(!p.MožeRaditiSaPoduzećem(QStringLiteral("Bojan"), 1));
        // The firm list is still nobody's.
        QVERIFY(p.Pročitaj(QStringLiteral("Bojan")));
        QVERIFY(p.Pristup && p.UpisNovog && p.Izmjena && p.Brisanje);

        QVERIFY(p.SpremiPrava(QStringLiteral("Ana"), {true, false, true, false}));
        QVERIFY(p.Pročitaj(QStringLiteral("ANA")));
        QVERIFY(p.Pristup && !p.UpisNovog && p.Izmjena && !p.Brisanje);
        QVERIFY(p.Pročitaj(QStringLiteral("Bojan")));
        QVERIFY(!p.Pristup && !p.UpisNovog && !p.Izmjena && !p.Brisanje);

        // Rows that grant nothing hold nothing: the area is free again.
        QVERIFY(p.SpremiPrava(QStringLiteral("Ana"), {}));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE PROGRAM = 'Sif.Poduzeca'")).toInt(), 4);
        QVERIFY(p.Pročitaj(QStringLiteral("Bojan")));
        QVERIFY(p.Pristup && p.UpisNovog && p.Izmjena && p.Brisanje);
    }

    // Saving replaces the operator's grants of the area and nothing else.
    void spremanjeZamjenjujeSamoSvoje_data() { TestBaza::DodajPogone(); }
    void spremanjeZamjenjujeSamoSvoje()
    {
        NOVA_BAZA(conn);
        TestBaza::DodajPravo(conn, QStringLiteral("Ana"), QStringLiteral("Orvedal"), QStringLiteral("PostavljanjePrava"));
        cPravaPoduzeća p;
        p.ConnString = conn;
        QVERIFY(p.SpremiPoduzeća(QStringLiteral("Ana"), {1, 2}));
        QVERIFY(p.SpremiPoduzeća(QStringLiteral("Bojan"), {2}));
        QVERIFY(p.SpremiPoduzeća(QStringLiteral("ANA"), {3}));

        QList<qint16> ana, bojan;
        QVERIFY(p.PročitajDodijeljenaPoduzeća(QStringLiteral("Ana"), ana));
        QVERIFY(p.PročitajDodijeljenaPoduzeća(QStringLiteral("Bojan"), bojan));
        QCOMPARE(ana, QList<qint16>{3});
        QCOMPARE(bojan, QList<qint16>{2});
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE PROGRAM = 'Orvedal'")).toInt(), 1);

        // A failed save says so and keeps what was there.
        p.ConnString = TestBaza::NepostojećaBaza();
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori();
            QVERIFY(!p.SpremiPoduzeća(QStringLiteral("Ana"), {}));
            QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška pri spremanju podataka o pravima!\n")));
        }
        p.ConnString = conn;
        QVERIFY(p.PročitajDodijeljenaPoduzeća(QStringLiteral("Ana"), ana));
        QCOMPARE(ana, QList<qint16>{3});
    }

    // The firms dialog lists every firm with the operator's marks; Spremi saves them, Odustani
    // and a failed save keep what was stored, and the dialog stays open after the failure.
    void dijalogPoduzeca_data() { TestBaza::DodajPogone(); }
    void dijalogPoduzeca()
    {
        NOVA_BAZA(conn);
        TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Orvedal d.o.o.' WHERE BROJPODUZECA = 1"));
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, NazivFirme) VALUES (2, 'Pekara Šimić'), (3, NULL)"));
        cPravaPoduzeća p;
        p.ConnString = conn;

        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        // Nobody holds a firm yet: the dialog says what that means.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDodjelaPoduzeca &>(d);
            [&] {
                QCOMPARE(f.lstPoduzeća->count(), 3);
                QCOMPARE(f.lstPoduzeća->item(1)->text(), QStringLiteral(" 2 - Pekara Šimić"));
                QCOMPARE(f.lstPoduzeća->item(2)->text(), QStringLiteral(" 3 - "));
                QVERIFY(f.Označena().isEmpty());
                QVERIFY(!f.lblNapomena->isHidden());
                f.Označi(2, true);
                f.cmdSpremi->click();
            }();
            return f.result();
        });
        p.DodijeliPoduzeća(QStringLiteral("Ana"));
        QList<qint16> ana;
        QVERIFY(p.PročitajDodijeljenaPoduzeća(QStringLiteral("Ana"), ana));
        QCOMPARE(ana, QList<qint16>{2});

        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDodjelaPoduzeca &>(d);
            [&] {
                QCOMPARE(f.Označena(), QList<qint16>{2});
                QVERIFY(f.lblNapomena->isHidden());
                f.Označi(1, true);
                f.cmdOdustani->click();
            }();
            return f.result();
        });
        p.DodijeliPoduzeća(QStringLiteral("Ana"));
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDodjelaPoduzeca &>(d);
            [&] {
                f.Označi(1, true);
                f.Označi(2, false);
                p.ConnString = TestBaza::NepostojećaBaza();
                poruke.Odgovori();
                f.Spremi();
                QCOMPARE(f.result(), int(QDialog::Rejected));
                // Nothing typed is lost: the second try saves the same marks.
                p.ConnString = conn;
                f.Spremi();
            }();
            return f.result();
        });
        p.DodijeliPoduzeća(QStringLiteral("Ana"));
        QVERIFY(p.PročitajDodijeljenaPoduzeća(QStringLiteral("Ana"), ana));
        QCOMPARE(ana, QList<qint16>{1});
        QCOMPARE(dijalozi.Preostalo(), 0);

        // Without an operator there is nobody to grant to.
        poruke.Očekuj(QStringLiteral("Nije izabran operater!"));
        p.DodijeliPoduzeća(QString());
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // The firm-list rights dialog shows the operator's own grants and saves the four marks.
    void dijalogPrava_data() { TestBaza::DodajPogone(); }
    void dijalogPrava()
    {
        NOVA_BAZA(conn);
        cPravaPoduzeća p;
        p.ConnString = conn;
        QVERIFY(p.SpremiPrava(QStringLiteral("Ana"), {true, true, false, false}));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPravaPoduzeca &>(d);
            [&] {
                QVERIFY(f.chkPristup->isChecked() && f.chkUpisNovog->isChecked());
                QVERIFY(!f.chkIzmjena->isChecked() && !f.chkBrisanje->isChecked());
                f.chkUpisNovog->setChecked(false);
                f.chkBrisanje->setChecked(true);
                f.cmdSpremi->click();
            }();
            return f.result();
        });
        p.Dodijeli(QStringLiteral("ana"));
        QVERIFY(p.Pročitaj(QStringLiteral("Ana")));
        QVERIFY(p.Pristup && !p.UpisNovog && !p.Izmjena && p.Brisanje);
    }

    // The firm data: read, edited and saved, the row inserted for a firm that has none; a blank
    // name or a failed read keeps the editor from saving anything.
    void podaciOFirmi_data() { TestBaza::DodajPogone(); }
    void podaciOFirmi()
    {
        NOVA_BAZA(conn);
        cPodaciOFirmi podaci;
        podaci.ConnString = conn;
        podaci.BrojPoduzeća = 1;
        QVERIFY(podaci.Učitaj().Uspjeh());
        QVERIFY(podaci.PostojiRed());
        QCOMPARE(podaci.NazivFirme, QString());

        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPodaciOFirmi &>(d);
            [&] {
                f.txtAdresa1->setText(QStringLiteral("Ilica 1"));
                poruke.Očekuj(QStringLiteral("Upišite naziv firme!"));
                f.Spremi();
                QCOMPARE(f.result(), int(QDialog::Rejected));
                f.txtNazivFirme->setText(QStringLiteral("  Orvedal d.o.o. "));
                f.cmdSpremi->click();
            }();
            return f.result();
        });
        QVERIFY(podaci.Prikaži());
        QCOMPARE(podaci.NazivFirme, QStringLiteral("Orvedal d.o.o."));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 1")).toString(),
                 QStringLiteral("Orvedal d.o.o."));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT Adresa1 FROM CONFIG WHERE BROJPODUZECA = 1")).toString(),
                 QStringLiteral("Ilica 1"));
        QVERIFY(TestBaza::Vrijednost(conn, QStringLiteral("SELECT Adresa2 FROM CONFIG WHERE BROJPODUZECA = 1")).isNull());

        // Cancel: nothing stored, the component keeps what it read.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPodaciOFirmi &>(d);
            [&] {
                QCOMPARE(f.txtNazivFirme->text(), QStringLiteral("Orvedal d.o.o."));
                f.txtNazivFirme->setText(QStringLiteral("Drugo ime"));
                f.cmdOdustani->click();
            }();
            return f.result();
        });
        QVERIFY(!podaci.Prikaži());
        QCOMPARE(podaci.NazivFirme, QStringLiteral("Orvedal d.o.o."));

        // A firm without a row gets one.
        podaci.BrojPoduzeća = 5;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmPodaciOFirmi &>(d);
            [&] {
                QCOMPARE(f.lblBrojPoduzeća->text(), QStringLiteral("5"));
                f.txtNazivFirme->setText(QStringLiteral("Pekara O'Brien"));
                f.Spremi();
            }();
            return f.result();
        });
        QVERIFY(podaci.Prikaži());
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 5")).toString(),
                 QStringLiteral("Pekara O'Brien"));

        // No firm, or data that could not be read: the editor does not open.
        podaci.BrojPoduzeća = 0;
        poruke.Očekuj(QStringLiteral("Nije izabrano poduzeće! Prvo izaberite poduzeće."));
        QVERIFY(!podaci.Prikaži());
        podaci.BrojPoduzeća = 1;
        podaci.ConnString = TestBaza::NepostojećaBaza();
        const Greška greška = podaci.Učitaj();
        QVERIFY(greška.Postoji());
        QVERIFY(!greška.tekst.isEmpty());
        poruke.Odgovori();
        QVERIFY(!podaci.Prikaži());
        QVERIFY(poruke.Tekstovi().last().startsWith(QStringLiteral("Desila se greška u pristupu podacima o firmi. Ponovite!\n")));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(poruke.Preostalo(), 0);
    }
};

QTEST_MAIN(TestPravaPoduzeca)
#include "tst_pravapoduzeca.moc"
