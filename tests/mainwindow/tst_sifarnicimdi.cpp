/*
 * Triggers entries of the main window's menu and tool bar and checks which list each one opens,
 * with how many rows and which commands. The tests first fill a fresh database and set the
 * connection and operator in the static fields of DefVarijabli, then queue handlers that run in
 * place of the modal windows. A handler notes what it sees in a string list, which is compared
 * with the expected one after the triggers.
 */
#include "MDIMal.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/frmSifarnik.h"
#include "rights/PravaSifarnika.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

class TestSifarniciMDI : public TestPrograma {
    Q_OBJECT
private slots:
    // "Komitenti" from the menu and from the tool bar opens the partners' upkeep (not a
    // picker) with the operator's commands: without the right to delete there is no delete.
    void komitentiUpkeep_data() { TestBaza::DodajPogone(); }
    void komitentiUpkeep()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
        for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena"})
            TestBaza::DodajPravo(conn, QStringLiteral("Ana"), PodručjaŠifarnika::Komitenti, QString::fromUtf8(pravo));
        // Stored with an explicit 0, unlike the three rights above; the expected "brisanje 0"
        // rests on it.
        TestBaza::DodajPravo(conn, QStringLiteral("Ana"), PodručjaŠifarnika::Komitenti, QStringLiteral("Brisanje"), 0);
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (1, 'Dobavljač', 'N')"));
        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        QStringList viđeno;
        // The cast to a reference throws if another kind of window opens. A command the operator
        // lacks is a null pointer and is noted as 0.
        const auto korak = [&](QDialog &d) {
            auto &f = dynamic_cast<frmŠifarnik &>(d);
            viđeno << QStringLiteral("%1: %2 redova, izbor %3, novi %4, brisanje %5")
                          .arg(f.windowTitle())
                          .arg(f.BrojRedova())
                          .arg(f.cmdIzaberi != nullptr)
                          .arg(f.cmdNovi != nullptr)
                          .arg(f.cmdObriši != nullptr);
            f.Izlaz();
            return f.result();
        };
        // Queued twice, once for the menu and once for the tool bar.
        dijalozi.Dodaj(korak);
        dijalozi.Dodaj(korak);
        mdi.Stavka(QStringLiteral("mnuKomitenti"))->trigger();
        mdi.KlikTrake(QStringLiteral("Komitenti"));
        QCOMPARE(viđeno, QStringList(2, QStringLiteral("Komitenti: 1 redova, izbor 0, novi 1, brisanje 0")));
    }

    // Without access the list doesn't open; each other item opens its own list for the current
    // firm and year.
    void ostaliSifarnici()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        DefVarijabli::ConString = conn;
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2026;
        // Only 1200 matches both firm 1 and year 2026; 1201 differs in year and 1202 in firm, so a
        // list that ignored either would count more than the expected 1.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, NAZIVKONTA) VALUES "
                                              "(1, 2026, '1200', 'Kupci'), (1, 2025, '1201', 'Stari'), (2, 2026, '1202', 'Druga')"));
        MDIMal mdi;
        SkriptiranePoruke poruke;
        // The message has to be expected before the trigger; nothing left over afterwards proves
        // that it appeared.
        poruke.Očekuj(QStringLiteral("Nemate pravo pristupa!"));
        mdi.Stavka(QStringLiteral("mnuKontniPlan"))->trigger();
        QCOMPARE(poruke.Preostalo(), 0);

        const QList<QPair<QString, QString>> stavke = {
            {QStringLiteral("mnuKontniPlan"), PodručjaŠifarnika::KontniPlan},
            {QStringLiteral("mnuPorezPr"), PodručjaŠifarnika::TarifePorezaNaPromet},
            {QStringLiteral("mnuPorezUsl"), PodručjaŠifarnika::TarifePorezaNaUsluge},
            {QStringLiteral("mnuMjesta"), PodručjaŠifarnika::Mjesta},
            {QStringLiteral("mnuDržave"), PodručjaŠifarnika::Države},
            {QStringLiteral("mnuRegije"), PodručjaŠifarnika::Regije},
            {QStringLiteral("mnuOpisiKnjiženja"), PodručjaŠifarnika::OpisiKnjiženja}};
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO OPISKPR (SifraOKPR, Opis) VALUES (3, 'Prijenos maloprodaje')"));
        SkriptiraniDijalozi dijalozi;
        QStringList tablice;
        for (const auto &[stavka, područje] : stavke) {
            // Granted after the main window was built, so the right has to be looked up when the
            // item is triggered.
            TestBaza::DodajPravo(conn, QStringLiteral("Ana"), područje, QStringLiteral("Pristup"));
            // The handler refers to the loop's variables, so it must run during the trigger() of
            // this same pass.
            dijalozi.Dodaj([&](QDialog &d) {
                auto &f = dynamic_cast<frmŠifarnik &>(d);
                tablice << QStringLiteral("%1 %2").arg(stavka).arg(f.BrojRedova());
                f.Izlaz();
                return f.result();
            });
            mdi.Stavka(stavka)->trigger();
        }
        QCOMPARE(tablice, (QStringList{"mnuKontniPlan 1", "mnuPorezPr 0", "mnuPorezUsl 0", "mnuMjesta 0", "mnuDržave 0", "mnuRegije 0",
                                       "mnuOpisiKnjiženja 1"}));
    }
};

QTEST_MAIN(TestSifarniciMDI)
#include "tst_sifarnicimdi.moc"
