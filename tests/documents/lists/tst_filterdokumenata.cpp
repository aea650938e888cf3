#include "KljuceviPostavki.h"
#include "LazniUredivaci.h"
#include "LokalPrograma.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "VrsteDokumenata.h"
#include "clsMal.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/incoming/frmMalPrijemnicePregled.h"
#include "frmMalDokumenti.h"
#include "Sat.h"
#include "UnosDatuma.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QApplication>
#include <QtTest>

using namespace TestBaza;

namespace {

// Long enough that only its first 10 characters name the rights rows.
const QString Operater = QStringLiteral("Aleksandar Petrović");

// Shops 12 Centar and 13 Luka (the operator's), 14 Sjever (not his), supplier 50.
void Pripremi(const QString &conn, const QString &program)
{
    for (const QVariantList &k : QList<QVariantList>{{12, "Centar", "D"}, {13, "Luka", "D"}, {14, "Sjever", "D"}, {50, "Dobavljač", "N"}})
        Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (?, ?, ?)"), k);
    for (const char *p : {"Pristup", "Filtriranje"})
        DodajPravo(conn, Operater.left(10), program, QString::fromLatin1(p));
    for (const char *s : {"12", "13"})
        DodajPravo(conn, Operater.left(10), QStringLiteral("MALOPROBJEKT"), QString::fromLatin1(s));
    DefVarijabli::ConString = conn;
}

void Prijemnica(const QString &conn, int godina, int skladište, int broj, QDate datum, const QString &opis = {})
{
    Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem, OpisRobe) "
                                "VALUES (1, ?, ?, ?, 50, ?, ?)"),
           {godina, skladište, broj, datum, opis});
}

// The rows of the list as "number/shop/year", in the list's order.
QStringList Redovi(const frmMalDokumenti &f)
{
    QStringList r;
    for (int i = 0; i < f.Model()->rowCount(); ++i) {
        const QVariantList k = f.Model()->Ključ(i);
        r << QStringLiteral("%1/%2/%3").arg(k.value(0).toInt()).arg(k.value(1).toInt()).arg(k.value(2).toInt());
    }
    return r;
}

QPointer<frmMalDokumenti> Lista(const QString &conn, int tip)
{
    clsMal mal;
    mal.PostaviConString(conn);
    mal.PostaviGodinaKnj(2024);
    mal.PostaviTipDokumenta(tip);
    return mal.Show(nullptr);
}

QLineEdit *Okvir(QDialog &d, const char *ime)
{
    return qobject_cast<QLineEdit *>(dynamic_cast<DijalogUredivaca &>(d).Kontrola(QString::fromUtf8(ime)));
}

} // namespace

class tst_FilterDokumenata : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
        Sat::Postavi(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // A default locale other than the system's: dates in texts follow the system's.
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::system());
        TestPrograma::cleanup();
    }

    // The receipt editor as the filter dialog when the list opens: number, shop and a date range
    // give the exact text and the rows (the last day of the range in); F3 and a cancelled dialog
    // change nothing; every box emptied gives every year and an empty text.
    void prijemnice_data() { DodajPogone(); }
    void prijemnice()
    {
        NOVA_BAZA(conn);
        Pripremi(conn, QStringLiteral("Mal.Prijemnice"));
        Prijemnica(conn, 2024, 12, 5, QDate(2024, 1, 31));
        Prijemnica(conn, 2024, 12, 6, QDate(2024, 1, 10));
        Prijemnica(conn, 2024, 13, 5, QDate(2024, 1, 10));
        Prijemnica(conn, 2024, 14, 5, QDate(2024, 1, 10));
        Prijemnica(conn, 2023, 12, 5, QDate(2024, 1, 10));
        Prijemnica(conn, 2024, 12, 7, QDate(2024, 2, 1));
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("True"));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrijemnicePregled &>(d);
            if (f.windowTitle() != QStringLiteral("Filtriranje prijemnica") || Okvir(d, "txtGodinaKnj")->text() != QStringLiteral("2024"))
                return 1;
            Okvir(d, "txtBroj")->setText(QStringLiteral("5"));
            // Leaving the shop box looks the shop up.
            if (!QTest::qWaitForWindowActive(&d))
                return 1;
            Okvir(d, "txtSkladište")->setFocus();
            QTest::keyClicks(Okvir(d, "txtSkladište"), QStringLiteral("12"));
            QTest::keyClick(Okvir(d, "txtSkladište"), Qt::Key_Return);
            qobject_cast<UnosDatuma *>(f.Kontrola(QStringLiteral("dpDatum1")))->setDate(QDate(2024, 1, 31));
            f.Spremi();
            return 0;
        });
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::Prijemnica);
        QVERIFY(f);
        QCOMPARE(f->StrFilter, QStringLiteral("Broj prijemnice=5 , Maloprodaja: 12 Centar, Godina: 2024 , Datum prijemnice od  ")
                                   + LokalPrograma::Datum(QDate(2024, 1, 1)) + QStringLiteral("  do ")
                                   + LokalPrograma::Datum(QDate(2024, 1, 31)) + u' ');
        QCOMPARE(f->txtFilter->toPlainText(), QStringLiteral("Filter : ") + f->StrFilter);
        QCOMPARE(Redovi(*f), QStringList{QStringLiteral("5/12/2024")});
        QCOMPARE(f->strfilterSQL, f->DefFilter);

        // F3 and the cancelled dialog: the condition, the text and the rows stay.
        const QString uvjet = f->DefFilter;
        Izvrši(conn, QStringLiteral("DELETE FROM PPRIJEM WHERE BrojPrijem = 5 AND BrojSklad = 12 AND GodinaKnj = 2024"));
        dijalozi.Dodaj([](QDialog &d) { dynamic_cast<DijalogUredivaca &>(d).Prekini(); return 0; });
        QVERIFY(f->Izvrši(frmMalDokumenti::Filter));
        QCOMPARE(f->DefFilter, uvjet);
        QCOMPARE(Redovi(*f), QStringList{QStringLiteral("5/12/2024")});
        Prijemnica(conn, 2024, 12, 5, QDate(2024, 1, 31));

        // Everything emptied: every year of the operator's shops, and no text.
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<DijalogUredivaca &>(d);
            Okvir(d, "txtGodinaKnj")->clear();
            qobject_cast<QCheckBox *>(f.Kontrola(QStringLiteral("chkPoDatumima")))->setChecked(false);
            f.Spremi();
            return 0;
        });
        QVERIFY(f->Izvrši(frmMalDokumenti::Filter));
        QCOMPARE(f->StrFilter, QString());
        QCOMPARE(f->txtFilter->toPlainText(), QStringLiteral("Filter : "));
        QCOMPARE(Redovi(*f).size(), 5);
        QVERIFY(Redovi(*f).contains(QStringLiteral("5/12/2023")));
        QVERIFY(!Redovi(*f).contains(QStringLiteral("5/14/2024")));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());
        f->ZatvoriFormu();
    }

    // Opened through its filter dialog (left with Page Down), the list's first row is the
    // selected one once the list has the focus: Enter opens it, Down and Enter the next, Delete
    // the row shown, each with no click.
    void tipkeNakonFiltera_data() { DodajPogone(); }
    void tipkeNakonFiltera()
    {
        NOVA_BAZA(conn);
        Pripremi(conn, QStringLiteral("Mal.Prijemnice"));
        for (const char *p : {"Izmjena", "Brisanje"})
            DodajPravo(conn, Operater.left(10), QStringLiteral("Mal.Prijemnice"), QString::fromLatin1(p));
        Prijemnica(conn, 2024, 12, 5, QDate(2024, 1, 31));
        Prijemnica(conn, 2024, 12, 6, QDate(2024, 1, 10));
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("True"));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            if (!QTest::qWaitForWindowActive(&d) || !QApplication::focusWidget())
                return 1;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            return d.result();
        });
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::Prijemnica);
        QVERIFY(f);
        QCOMPARE(dijalozi.Preostalo(), 0);
        const QStringList redovi = Redovi(*f);
        QCOMPARE(redovi.size(), 2);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), f->ListView);

        // Each editor the keys open says which document it shows, and is left with Esc.
        QStringList otvoreni;
        const auto zapiši = [&otvoreni](QDialog &d) {
            otvoreni << d.windowTitle() + u' ' + Okvir(d, "txtBroj")->text();
            dynamic_cast<DijalogUredivaca &>(d).Prekini();
            return 0;
        };
        dijalozi.Dodaj(zapiši);
        QTest::keyClick(f->ListView, Qt::Key_Return);
        dijalozi.Dodaj(zapiši);
        QTest::keyClick(f->ListView, Qt::Key_Down);
        QTest::keyClick(f->ListView, Qt::Key_Return);
        dijalozi.Dodaj(zapiši);
        QTest::keyClick(f->ListView, Qt::Key_Delete);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(otvoreni.size(), 3);
        const QString prvi = redovi[0].section(u'/', 0, 0), drugi = redovi[1].section(u'/', 0, 0);
        QVERIFY2(otvoreni[0].endsWith(u' ' + prvi), qPrintable(otvoreni.join(u'|')));
        QVERIFY2(otvoreni[1].endsWith(u' ' + drugi), qPrintable(otvoreni.join(u'|')));
        QVERIFY2(otvoreni[2].endsWith(u' ' + drugi), qPrintable(otvoreni.join(u'|')));
        QCOMPARE(Redovi(*f), redovi);
        f->ZatvoriFormu();
    }

    // In the filter's two dates Up goes from "Do" back to "Od" and leaves "Do" as it was, or as
    // typed: what is typed next goes into "Od", and the list is filtered by the two dates shown.
    void goreIzDoUOd_data() { DodajPogone(); }
    void goreIzDoUOd()
    {
        NOVA_BAZA(conn);
        Pripremi(conn, QStringLiteral("Mal.Prijemnice"));
        Prijemnica(conn, 2024, 12, 5, QDate(2024, 1, 31));
        Prijemnica(conn, 2024, 12, 6, QDate(2024, 1, 10));
        Prijemnica(conn, 2024, 12, 7, QDate(2024, 2, 1));
        Prijemnica(conn, 2024, 12, 8, QDate(2024, 1, 9));
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("True"));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                auto &f = dynamic_cast<DijalogUredivaca &>(d);
                auto *od = qobject_cast<UnosDatuma *>(f.Kontrola(QStringLiteral("dpDatum")));
                auto *doDatuma = qobject_cast<UnosDatuma *>(f.Kontrola(QStringLiteral("dpDatum1")));
                const QDate prviDo = doDatuma->date();
                doDatuma->setFocus(Qt::TabFocusReason);
                QTest::keyClick(doDatuma, Qt::Key_Up);
                QCOMPARE(QApplication::focusWidget(), od);
                QCOMPARE(doDatuma->date(), prviDo);
                QTest::keyClick(od, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), doDatuma);
                QTest::keyClicks(doDatuma, QStringLiteral("31.1.2024"));
                QTest::keyClick(doDatuma, Qt::Key_Up);
                QCOMPARE(QApplication::focusWidget(), od);
                QCOMPARE(doDatuma->date(), QDate(2024, 1, 31));
                QTest::keyClicks(od, QStringLiteral("10.1.2024"));
                QTest::keyClick(od, Qt::Key_PageDown);
                QCOMPARE(od->date(), QDate(2024, 1, 10));
                QCOMPARE(doDatuma->date(), QDate(2024, 1, 31));
            }();
            return d.result();
        });
        SkriptiranePoruke poruke;
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::Prijemnica);
        QVERIFY(f);
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QVERIFY2(f->StrFilter.contains(QStringLiteral("Datum prijemnice od  ") + LokalPrograma::Datum(QDate(2024, 1, 10)) + QStringLiteral("  do ")
                                       + LokalPrograma::Datum(QDate(2024, 1, 31))),
                 qPrintable(f->StrFilter));
        QStringList redovi = Redovi(*f);
        redovi.sort();
        QCOMPARE(redovi, (QStringList{QStringLiteral("5/12/2024"), QStringLiteral("6/12/2024")}));
        f->ZatvoriFormu();
    }

    // What each box gives, through a stand-in editor on a hand-over list: the number only when
    // it is one, shops and years as typed, texts matched from their start with % as a wildcard
    // and an apostrophe as a letter; the giving shop's rights hold whatever is filtered.
    void ulazi_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("broj");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("redovi");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            QTest::newRow(p + " broj 12a") << pogon << "12a" << "" << "" << " Godina: 2024 " << QStringList{"1/12/2024", "2/13/2024"};
            QTest::newRow(p + " broj") << pogon << " 2 " << "" << "" << "Broj= 2  , Godina: 2024 " << QStringList{"2/13/2024"};
            QTest::newRow(p + " prima") << pogon << "" << "14" << "" << " Maloprodaja prima: 14 Sjever, Godina: 2024 "
                                        << QStringList{"1/12/2024"};
            QTest::newRow(p + " prima slova") << pogon << "" << "1x" << "" << " Maloprodaja prima: 1x , Godina: 2024 "
                                              << QStringList{};
            QTest::newRow(p + " apostrof") << pogon << "" << "" << "O'Hara" << " Godina: 2024 , Opis: 'O'Hara...' "
                                           << QStringList{"2/13/2024"};
            QTest::newRow(p + " postotak") << pogon << "" << "" << "%ara" << " Godina: 2024 , Opis: '%ara...' "
                                           << QStringList{"2/13/2024"};
            QTest::newRow(p + " mala slova") << pogon << "" << "" << "čep" << " Godina: 2024 , Opis: 'čep...' "
                                             << QStringList{"1/12/2024"};
        }
    }
    void ulazi()
    {
        QFETCH(QString, broj);
        QFETCH(QString, prima);
        QFETCH(QString, opis);
        QFETCH(QString, tekst);
        QFETCH(QStringList, redovi);
        NOVA_BAZA(conn);
        Pripremi(conn, QStringLiteral("Mal.PrimopPredajnice"));
        const QString sql = QStringLiteral("INSERT INTO PPRIMOP (BrojPoduzeca, GodinaKnj, BrojPrimop, SifSklad1, SifSklad2, DatumPrimo, Opis) "
                                           "VALUES (1, 2024, ?, ?, ?, ?, ?)");
        Izvrši(conn, sql, {1, 12, 14, QDate(2024, 2, 1), QStringLiteral("ČEPOVI")});
        Izvrši(conn, sql, {2, 13, 12, QDate(2024, 2, 1), QStringLiteral("O'Hara")});
        // Given by shop 14, whose documents the operator may not see.
        Izvrši(conn, sql, {3, 14, 13, QDate(2024, 2, 1), QStringLiteral("O'Hara")});
        Izvrši(conn, sql, {4, 14, 14, QDate(2024, 2, 1), QString()});
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("PrimoPredajnice")).Spremi(QStringLiteral("False"));
        LažnaTvornica tvornica([&](LažnoZaglavlje &z) {
            z.ulaz.broj = broj;
            z.ulaz.godina = QStringLiteral("2024");
            z.ulaz.poDatumima = false;
            z.ulaz.skladište2 = prima;
            z.ulaz.skladište2Naziv = prima == QStringLiteral("14") ? QStringLiteral("Sjever") : QString();
            z.ulaz.tekstovi.insert(QStringLiteral("Opis"), opis);
        });
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::Primopredajnica);
        QVERIFY(f);
        SkriptiranePoruke poruke;
        QVERIFY(f->Izvrši(frmMalDokumenti::Filter));
        QCOMPARE(tvornica.z.pozivi, (QStringList{"iTip=6", "TipRada=3", "Prikaži=1"}));
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QCOMPARE(f->StrFilter, tekst);
        QCOMPARE(Redovi(*f), redovi);
        f->ZatvoriFormu();
    }

    // A list filtered by a shop, reloaded ten times with the operator's word rights beside his
    // shops in the rights table: the right rows each time and no message. On PostgreSQL the
    // program's connection plans its kept statements generically from the first run, as the
    // server does by itself after five; such a plan tests the shop before the area of the row.
    void generickiPlan_data() { DodajPogone(); }
    void generickiPlan()
    {
        NOVA_BAZA(conn);
        Pripremi(conn, QStringLiteral("Mal.Prijemnice"));
        for (const char *p : {"UpisNovog", "Izmjena", "Brisanje", "Ispis"})
            DodajPravo(conn, Operater.left(10), QStringLiteral("Mal.Prijemnice"), QString::fromLatin1(p));
        DodajPravo(conn, Operater.left(10), QStringLiteral("Orvedal"), QStringLiteral("BRISGOD"));
        for (int skladište : {12, 13, 14})
            Prijemnica(conn, 2024, skladište, skladište - 10, QDate(2024, 1, 10));
        Prijemnica(conn, 2024, 12, 7, QDate(2024, 1, 11));
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("False"));
        QFETCH(QString, pogon);
        if (pogon == QLatin1String("postgresql"))
            QVERIFY(DefVarijabli::oRadSaBazom().IzvršiSQL(conn, QStringLiteral("SET plan_cache_mode = force_generic_plan")));

        QString skladište;
        LažnaTvornica tvornica([&](LažnoZaglavlje &z) {
            z.ulaz.godina = QStringLiteral("2024");
            z.ulaz.skladište1 = skladište;
        });
        SkriptiranePoruke poruke;
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::Prijemnica);
        QVERIFY(f);
        // A shop of the operator's, and one that is not.
        for (const auto &[šifra, redovi] : {std::pair{"12", QStringList{"2/12/2024", "7/12/2024"}}, std::pair{"14", QStringList{}}}) {
            skladište = QString::fromLatin1(šifra);
            QVERIFY(f->Izvrši(frmMalDokumenti::Filter));
            for (int i = 0; i < 10; ++i) {
                QVERIFY(f->Izvrši(frmMalDokumenti::Osvjezi));
                QCOMPARE(poruke.Tekstovi(), QStringList());
                QCOMPARE(Redovi(*f), redovi);
            }
        }
        f->ZatvoriFormu();
    }
};

QTEST_MAIN(tst_FilterDokumenata)
#include "tst_filterdokumenata.moc"
