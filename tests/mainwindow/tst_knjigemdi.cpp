/*
 * Checks that the two retail books open from their menu items and tool-bar buttons for the current
 * year. Scripted handlers stand in for the user: each notes the title and row count of the book it
 * is given, and the collected list is compared at the end.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "documents/procedures/KnjigeMaloprodaje.h"
#include "KorisnikSustava.h"
#include "MDIMal.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include <QAction>
#include <QtTest>

class TestKnjigeMDI : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { KorisnikSustava::PostaviZaTest(QStringLiteral("blagajna")); }

    // "Trgovačka knjiga na malo" and "Evidencija poreza", from the menu and from their
    // buttons, show their book of the current firm and year; nothing while the item is
    // disabled.
    void knjige()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        DefVarijabli::ConString = conn;
        DefVarijabli::GodinaKnj = 2024;
        // One row in 2024 and one in 2023: a count of 1 proves that the book is limited to the
        // working year.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž) "
                                              "VALUES (1, 3, 1, '2024-02-01'), (1, 3, 1, '2023-02-01')"));
        MDIMal mdi;
        QStringList prikazano;
        SkriptiraniDijalozi dijalozi;
        // Four handlers for five attempts, since the last one, with the item disabled, must open
        // nothing.
        for (int i = 0; i < 4; ++i)
            dijalozi.Dodaj([&prikazano](QDialog &d) {
                // The cast to a reference throws if another kind of dialog opens, so a wrong
                // window can't pass unnoticed.
                auto &k = dynamic_cast<ProzorKnjigeMaloprodaje &>(d);
                prikazano.append(k.windowTitle() + QStringLiteral(": ") + QString::number(k.Model()->rowCount()));
                return 0;
            });
        mdi.Stavka(QStringLiteral("mnuDok(12)"))->trigger();
        mdi.KlikTrake(QStringLiteral("TrgKnj"));
        mdi.Stavka(QStringLiteral("mnuDok(13)"))->trigger();
        mdi.KlikTrake(QStringLiteral("EvPor"));
        mdi.Stavka(QStringLiteral("mnuDok(12)"))->setEnabled(false);
        mdi.KlikTrake(QStringLiteral("TrgKnj"));
        QCOMPARE(prikazano, (QStringList{"Trgovačka knjiga na malo 2024: 1", "Trgovačka knjiga na malo 2024: 1",
                                         "Evidencija poreza 2024: 0", "Evidencija poreza 2024: 0"}));
    }
};

QTEST_MAIN(TestKnjigeMDI)
#include "tst_knjigemdi.moc"
