#include "BazaPrava.h"
#include "core/pokretanje/DefVarijabli.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "cMalProgPrava.h"
#include "frmDefProgPravaMal.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace BazaPrava;
using namespace TestBaza;

namespace {

const QString Orvedal = QStringLiteral("Orvedal");

// The seven flags in the order of the class, as text for one comparison.
QString Zastavice(const cMalProgPrava &p)
{
    return QStringLiteral("%1%2%3%4%5%6%7")
        .arg(p.PostavljanjePrava())
        .arg(p.MijenjanjePodatakaOFirmi())
        .arg(p.UnosNazivaServera())
        .arg(p.BackupPodataka())
        .arg(p.BRISGOD())
        .arg(p.BRISSKL())
        .arg(p.UFin());
}

void PostaviSve(cMalProgPrava &p)
{
    p.PostaviPostavljanjePrava(1);
    p.PostaviMijenjanjePodatakaOFirmi(1);
    p.PostaviUnosNazivaServera(1);
    p.PostaviBackupPodataka(1);
    p.PostaviBRISGOD(1);
    p.PostaviBRISSKL(1);
    p.PostaviUFin(1);
}

QString NemaPrava(const QString &ključ)
{
    return QStringLiteral("Operater ") + ključ + QStringLiteral(" do sada nema definirano nikakvo pravo. Postavite prava!");
}

} // namespace

class tst_ProgramskaPrava : public TestPrograma {
    Q_OBJECT
private slots:
    // The hub's road: rows created once with the column default, the dialog saves all seven;
    // the operator counts by the first 10 characters of the name, in any letter case.
    void dodijeliStvaraRedoveJednomISpremaSvaPrava_data() { TestBaza::DodajPogone(); }
    void dodijeliStvaraRedoveJednomISpremaSvaPrava()
    {
        NOVA_BAZA(conn);
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        const QString ključ = QStringLiteral("O'Brien Ić");

        QString operaterUDijalogu;
        int označenih = -1;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDefProgPravaMal &>(d);
            operaterUDijalogu = f.lblOperater->text();
            označenih = 0;
            for (QCheckBox *c : f.findChildren<QCheckBox *>())
                označenih += c->isChecked();
            f.chkPostavljanjePrava->setChecked(true);
            f.chkBrisGodina->setChecked(true);
            f.chkPrenosUFin->setChecked(true);
            f.cdmSpremi->click();
            return f.result();
        });
        {
            cMalProgPrava prava;
            prava.PostaviConnString(conn);
            QCOMPARE(DefVarijabli::ConString, conn);
            prava.Dodijeli(QStringLiteral("O'Brien Ićević"));
        }
        QCOMPARE(dijalozi.Naslovi(), QStringList{QStringLiteral("Definiranje prava za program Orvedal")});
        QCOMPARE(operaterUDijalogu, ključ);
        QCOMPARE(označenih, 0); // the column default grants nothing
        QCOMPARE(Redovi(conn, ključ, Orvedal),
                 (QStringList{"BACKUPPODATAKA=0", "BRISGOD=1", "BRISSKL=0", "MIJENJANJEPODATAKAOFIRMI=0", "POSTAVLJANJEPRAVA=1",
                              "UFINMAL=1", "UNOSNAZIVASERVERA=0"}));

        // Another name with the same first 10 characters, upper-cased: the same rows.
        cMalProgPrava čitač;
        čitač.PostaviConnString(conn);
        čitač.Pročitaj(QStringLiteral("O'BRIEN IĆ-DRUGI"));
        QCOMPARE(Zastavice(čitač), QStringLiteral("1000101"));

        // A second grant inserts nothing, shows the stored values, and "&Prekid" writes nothing.
        QString prikazano;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmDefProgPravaMal &>(d);
            for (QCheckBox *c : {f.chkPostavljanjePrava, f.chkMijenjanjePodatakaOFirmi, f.chkUnosNazivaServera,
                                 f.chkBackupPodataka, f.chkPrenosUFin, f.chkBrisGodina, f.chkBrisSklad})
                prikazano += c->isChecked() ? u'1' : u'0';
            f.cmdObrišiOznačene->click();
            f.cdmPrekid->click();
            return f.result();
        });
        cMalProgPrava drugi;
        drugi.PostaviConnString(conn);
        drugi.Dodijeli(ključ);
        QCOMPARE(prikazano, QStringLiteral("1000110"));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA")), 7L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE DOZVOLJENO = 1")), 3L);
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    // Rows made elsewhere: keys in any case, NULL and unknown keys; a grant then adds only the
    // missing keys and its save reaches the lower-case row.
    void kljuceviBezObziraNaVelicinuSlova_data() { TestBaza::DodajPogone(); }
    void kljuceviBezObziraNaVelicinuSlova()
    {
        NOVA_BAZA(conn);
        const QString ins = QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES ('Iva', ?, ?, ?)");
        Izvrši(conn, ins, {QStringLiteral("orvedal"), QStringLiteral("postavljanjeprava"), 1});
        Izvrši(conn, ins, {Orvedal, QStringLiteral("BrisSkl"), QVariant()});
        Izvrši(conn, ins, {Orvedal, QStringLiteral("NEPOZNATO"), 1});
        Izvrši(conn, ins, {QStringLiteral("Mal.Prijemnice"), QStringLiteral("UFINMAL"), 1}); // another area

        SkriptiranePoruke poruke;
        cMalProgPrava prava;
        prava.PostaviConnString(conn);
        PostaviSve(prava);
        prava.Pročitaj(QStringLiteral("IVA"));
        QCOMPARE(Zastavice(prava), QStringLiteral("1000000"));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmDefProgPravaMal &>(d);
            f.cmdOznačiSve->click();
            f.chkUnosNazivaServera->setChecked(false);
            f.cdmSpremi->click();
            return f.result();
        });
        prava.Dodijeli(QStringLiteral("Iva"));
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA")), 9L); // 4 + the 5 missing keys
        // Broj, not Vrijednost: a failed query gives -1 there and can't pass for the 0 expected.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT DOZVOLJENO FROM PRAVA WHERE PRAVO = 'postavljanjeprava'")), 1L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT DOZVOLJENO FROM PRAVA WHERE PRAVO = 'BrisSkl'")), 1L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT DOZVOLJENO FROM PRAVA WHERE PRAVO = 'UNOSNAZIVASERVERA'")), 0L);
        prava.Pročitaj(QStringLiteral("Iva"));
        QCOMPARE(Zastavice(prava), QStringLiteral("1101111"));
    }

    // Without any row the main window's reader is told so, and every right is off; without the
    // argument it reads the logged-in operator.
    void bezRedovaSvaPravaIskljucena_data() { TestBaza::DodajPogone(); }
    void bezRedovaSvaPravaIskljucena()
    {
        NOVA_BAZA(conn);
        Izvrši(conn, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES ('Marko', 'Mal.Inventure', 'PRISTUP', 1)"));
        DefVarijabli::ImeOperatera = QStringLiteral("Marko Marulić");
        SkriptiranePoruke poruke;
        poruke.Očekuj(NemaPrava(QStringLiteral("Marko Maru")));
        cMalProgPrava prava;
        prava.PostaviConnString(conn);
        PostaviSve(prava);
        prava.Pročitaj();
        QCOMPARE(Zastavice(prava), QStringLiteral("0000000"));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
    }

    // A database without the rights table: every step reports and the next one still runs,
    // the dialog opens all the same and its save reports each failed right.
    void greskeBazeSePrijavljujuIDijalogSeOtvara_data() { TestBaza::DodajPogone(); }
    void greskeBazeSePrijavljujuIDijalogSeOtvara()
    {
        NOVA_BAZA_S(conn, false);
        const QString pristup = QStringLiteral("Desila se greška u pristupu podacima o pravima !");
        SkriptiranePoruke poruke;
        for (int i = 0; i < 7; ++i)
            poruke.Očekuj(pristup);
        poruke.Očekuj(QStringLiteral("Desila se greška u pristupu podacima o operaterima!"));
        for (int i = 0; i < 7; ++i)
            poruke.Očekuj(pristup);
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmDefProgPravaMal &>(d);
            f.cdmSpremi->click();
            return f.result();
        });
        cMalProgPrava prava;
        prava.PostaviConnString(conn);
        PostaviSve(prava);
        prava.Dodijeli(QStringLiteral("Ana"));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(Zastavice(prava), QStringLiteral("0000000"));
        QCOMPARE(poruke.Prikazane().value(7).ikona, Poruke::Ikona::Upozorenje);
    }

    // Saving a right whose row is missing changes nothing and says nothing.
    void spremanjeBezRedaNistaNeMijenja_data() { TestBaza::DodajPogone(); }
    void spremanjeBezRedaNistaNeMijenja()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        frmDefProgPravaMal f;
        f.PostaviCImeOperatera(QStringLiteral("Nitko"));
        f.cmdOznačiSve->click();
        f.Spremi();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA")), 0L);
    }

    // Enter on any box saves, as "&Spremi" is the default button; Space ticks the box first.
    void enterSprema_data() { TestBaza::DodajPogone(); }
    void enterSprema()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (const char *ključ : {"POSTAVLJANJEPRAVA", "MIJENJANJEPODATAKAOFIRMI", "UNOSNAZIVASERVERA", "BACKUPPODATAKA",
                                  "UFINMAL", "BRISGOD", "BRISSKL"})
            DodajPravo(conn, QStringLiteral("Ana"), Orvedal, QString::fromLatin1(ključ), 0);
        SkriptiranePoruke poruke;
        frmDefProgPravaMal f;
        f.PostaviCImeOperatera(QStringLiteral("Ana"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.chkBrisGodina->setFocus();
        QTest::keyClick(f.chkBrisGodina, Qt::Key_Space);
        QTest::keyClick(f.chkBrisGodina, Qt::Key_Return);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE DOZVOLJENO = 1 AND PRAVO = 'BRISGOD'")), 1L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE DOZVOLJENO = 1")), 1L);
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    void bezConnStringaNistaNeCita()
    {
        DefVarijabli::ConString.clear();
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije definiran ConnString!"));
        cMalProgPrava prava;
        PostaviSve(prava);
        prava.Pročitaj(QStringLiteral("Ana"));
        QCOMPARE(Zastavice(prava), QStringLiteral("1111111"));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Nema);
    }
};

QTEST_MAIN(tst_ProgramskaPrava)
#include "tst_programskaprava.moc"
