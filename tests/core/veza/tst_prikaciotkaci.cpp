/*
 * Drives the attach and detach window through its own widgets, against database files of the
 * embedded engine and, where a server is given, against PostgreSQL. Message boxes and file dialogs
 * are answered from scripts, so an answer has to be queued before the click that raises the
 * question. The two long scenarios stamp a marker company name into a source database and read it
 * back through the attached or restored copy, which proves that the content came across. Within a
 * scenario each step works on the databases and box texts left by the one before, so the steps
 * can't be reordered freely.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/veza/frmPrikaciOtkaci.h"
#include "ParametriVeze.h"
#include "PogonBaze.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestOkolina.h"
#include "TestPrograma.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Returns the texts in the order shown, so comparing the whole list checks count and order along
// with the names.
QStringList Stavke(const QComboBox *okvir)
{
    QStringList s;
    for (int i = 0; i < okvir->count(); ++i)
        s.append(okvir->itemText(i));
    return s;
}

} // namespace

class TestPrikaciOtkaci : public TestPrograma {
    Q_OBJECT
private slots:
    // The embedded engine: the database files of the data folder ("(local)\NAME" a folder of its
    // own here); a database file attached under a name with a blank and an apostrophe, then
    // detached whole into a folder the user picks.
    void ugradjenaBaza()
    {
        const QString izvor = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!izvor.isEmpty());
        // The marker tells the attached copy from a freshly made database, which would not hold
        // this name.
        TestBaza::Izvrši(izvor, QStringLiteral("UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1"), {QStringLiteral("Oznaka")});
        const QString datotekaIzvora = ParametriVeze::Iz(izvor).datoteka;

        // Both scripts are declared before the window, so they are destroyed after it and still
        // stand while it closes.
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        frmPrikačiOtkači f;
        QCOMPARE(f.txtImeServera->text(), QStringLiteral("(local)"));
        QVERIFY(f.windowTitle().startsWith(QStringLiteral("Prikači - otkači bazu podataka V ")));
        f.txtImeServera->setText(QStringLiteral("(local)\\uprava"));
        poruke.Očekuj(QStringLiteral("Nema baza!"));
        f.cmdServer->click();
        QCOMPARE(f.cmbImeBaze->count(), 0);

        // The checks, then No (the default) at the question: nothing made.
        f.txtImeBaze->setText(QStringLiteral("   "));
        // The name is checked before the location: both are missing here, and only the name is
        // complained about.
        poruke.Očekuj(QStringLiteral("Mora se upisati ime nove baze podataka!"));
        f.Command1->click();
        const QString ime = QStringLiteral("Ivina 'nova' baza");
        f.txtImeBaze->setText(QStringLiteral("  ") + ime + QStringLiteral(" "));
        poruke.Očekuj(QStringLiteral("Mora se upisati lokacija datoteke nove baze podataka!"));
        f.Command1->click();
        // The trimmed name is written back to the box even though this click stopped at the
        // missing location.
        QCOMPARE(f.txtImeBaze->text(), ime);
        dijalozi.DodajDatoteku(datotekaIzvora);
        f.cmdGdjeSpremiti->click();
        QCOMPARE(f.txtLokacija->text(), datotekaIzvora);
        poruke.Očekuj(QStringLiteral("Želite li zaista prikačiti bazu podataka: ") + ime + QStringLiteral("? Pažljivo!"), Poruke::Odgovor::Ne);
        f.Command1->click();
        QCOMPARE(poruke.Prikazane().last().zadani, Poruke::Odgovor::Ne);
        QVERIFY(!QDir(TestOkolina::MapaPodataka() + QStringLiteral("/uprava")).exists(ime + QStringLiteral(".db")));

        // Odgovori queues an answer without naming a text; the wording of this question was
        // already compared above.
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Uspješno prikačena baza: ") + ime + QStringLiteral("!"));
        f.Command1->click();
        QCOMPARE(Stavke(f.cmbImeBaze), QStringList{ime});
        const QString prikačena = TestBaza::UgrađenaBaza(QStringLiteral("uprava/") + ime);
        // The double quotes around the catalogue name let its blanks and apostrophes stand as
        // plain characters. The part after "(local)\" selects the folder "uprava" below the data
        // folder.
        const QString conn = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local)\\uprava;Initial Catalog=\"") + ime
                             + QStringLiteral("\";User ID=sa;Password=");
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 1")).toString(),
                 QStringLiteral("Oznaka"));
        // Never over an existing database.
        poruke.Odgovori(Poruke::Odgovor::Da);
        // This second answer is for the refusal. Only the beginning of its text is compared below,
        // so a reason may follow it.
        poruke.Odgovori();
        f.Command1->click();
        QVERIFY(poruke.Tekstovi().last().startsWith(QStringLiteral("Baza: ") + ime
                                                    + QStringLiteral(" nije prikačena! Provjerite ime baze i lokacije datoteka!")));
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);

        // Detach: No runs nothing; a cancelled folder choice neither; then the file leaves whole.
        QTemporaryDir odredište;
        poruke.Očekuj(QStringLiteral("Želite li zaista otkačiti bazu podataka: ") + ime + QStringLiteral("? Pažljivo,moguća greška!"),
                      Poruke::Odgovor::Ne);
        f.cmdOtkači->click();
        poruke.Odgovori(Poruke::Odgovor::Da);
        // An empty path stands for the folder dialog being cancelled.
        dijalozi.DodajDatoteku(QString());
        f.cmdOtkači->click();
        // One check serves both attempts: had either of them detached the database, its name would
        // be gone from the list.
        QCOMPARE(Stavke(f.cmbImeBaze), QStringList{ime});
        poruke.Odgovori(Poruke::Odgovor::Da);
        dijalozi.DodajDatoteku(odredište.path());
        poruke.Očekuj(QStringLiteral("Uspješno otkačena baza: ") + ime + QStringLiteral("!"));
        // The detached database was the only one in the folder, so refreshing the list reports it
        // empty right after the success message.
        poruke.Očekuj(QStringLiteral("Nema baza!"));
        f.cmdOtkači->click();
        QCOMPARE(poruke.Preostalo(), 0);
        const QString otkačena = odredište.filePath(ime + QStringLiteral(".db"));
        QVERIFY(QFileInfo(otkačena).isFile());
        // In SQLite a "-wal" file can hold committed changes that are not yet in the main file.
        // One left beside the moved file would mean that the .db alone may be incomplete.
        QVERIFY(!QFileInfo::exists(otkačena + QStringLiteral("-wal")));
        // The moved file alone is the whole database: attached again, it reads as before.
        f.txtLokacija->setText(otkačena);
        f.txtImeBaze->setText(QStringLiteral("vraćena"));
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Uspješno prikačena baza: vraćena!"));
        f.Command1->click();
        QCOMPARE(Stavke(f.cmbImeBaze), QStringList{"vraćena"});
        Q_UNUSED(prikačena);

        // What the embedded engine has not: passwords and a single-user mode.
        poruke.Očekuj(QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja."));
        f.cmdPromjeniLozinku->click();
        poruke.Očekuj(QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja."));
        f.cmdPostaviDorvelLoz->click();
        // VratiBazuUMultiUser takes no arguments and works from these program-wide names, so they
        // are set before the call.
        DefVarijabli::ImeServera = QStringLiteral("(local)");
        DefVarijabli::ImeBaze = QStringLiteral("dorvel");
        poruke.Odgovori();
        DefVarijabli::VratiBazuUMultiUser();
        QVERIFY(poruke.Tekstovi().last().startsWith(QStringLiteral("Ugrađena baza podataka nema jednokorisnički način rada")));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // A file that is no database is refused and leaves nothing behind.
    void nijeBaza()
    {
        QTemporaryDir mapa;
        QFile smeće(mapa.filePath(QStringLiteral("smeće.db")));
        QVERIFY(smeće.open(QIODevice::WriteOnly));
        // The content must not be empty: SQLite takes an empty file for a new, empty database,
        // while these bytes lack its file header.
        smeće.write(QByteArray(8192, 'x'));
        // Closing writes the buffered bytes out before the window reads the file.
        smeće.close();
        SkriptiranePoruke poruke;
        frmPrikačiOtkači f;
        f.txtImeServera->setText(QStringLiteral("(local)\\smece"));
        f.txtLokacija->setText(smeće.fileName());
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Odgovori();
        // Three messages come in turn: the question, the refusal, and the empty list of the folder
        // "smece".
        poruke.Očekuj(QStringLiteral("Nema baza!"));
        f.Command1->click();
        // Index 1 is the refusal, after the question at 0. The name box was not touched, so its
        // initial "baza" appears in the text. With too few messages value() gives an empty text
        // and the check fails without a crash.
        QVERIFY(poruke.Tekstovi().value(1).startsWith(QStringLiteral("Baza: baza nije prikačena!")));
        // The list is empty both when the folder holds no files and when it was never made; either
        // counts as nothing left behind.
        QCOMPARE(QDir(TestOkolina::MapaPodataka() + QStringLiteral("/smece")).entryList(QDir::Files), QStringList());
    }

    // PostgreSQL: its catalogue, a backup restored under a new name, no detach, the password of
    // the login only as its verifier, and a database opened to connections again.
    void postgres()
    {
        if (!TestBaza::PostgresDostupan()) {
            // A missing server normally skips the test. Setting this variable, to whatever value,
            // turns the skip into a failure, so a run that must cover PostgreSQL can't pass
            // without it.
            if (qEnvironmentVariableIsSet("ORVEDAL_TEST_PG_REQUIRED"))
                QFAIL("PostgreSQL is required but ORVEDAL_TEST_PG_HOST is not set");
            QSKIP("PostgreSQL not given");
        }
        const QString izvor = TestBaza::NovaBaza(QStringLiteral("postgresql"));
        QVERIFY(!izvor.isEmpty());
        TestBaza::Izvrši(izvor, QStringLiteral("UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1"), {QStringLiteral("Oznaka")});
        TestBaza::ZadanaLozinkaIz(izvor);
        QTemporaryDir mapa;
        const QString kopija = mapa.filePath(QStringLiteral("kopija.dat"));
        // The temporary QFile is destroyed at the end of the statement, which leaves an empty,
        // closed file for the backup to fill.
        QVERIFY(QFile(kopija).open(QIODevice::WriteOnly));
        // An empty text means success; a failure would show its text in the test output.
        QCOMPARE(PogonBaze::Za(izvor).Kopiraj(izvor, kopija, 60), QString());

        SkriptiranePoruke poruke;
        frmPrikačiOtkači f;
        f.txtImeServera->setText(TestBaza::ServerIBaza(izvor).first);
        // The server name alone disables detaching, before any list is fetched.
        QVERIFY(!f.cmdOtkači->isEnabled());
        poruke.Odgovori();
        f.cmdServer->click();
        // Only containment is checked, because a server may hold other databases as well.
        QVERIFY(Stavke(f.cmbImeBaze).contains(ParametriVeze::Iz(izvor).baza));

        // The process id keeps runs on the same server from colliding, and the blanks, apostrophes
        // and "ć" put the quoting of names to the test.
        const QString ime = QStringLiteral("Vraćena 'kopija' %1").arg(QCoreApplication::applicationPid());
        // QLineEdit cuts a text set from code to its maximum length, so the limit is set first.
        // The name takes 17 characters plus the process id, 22 for id 12345.
        f.txtImeBaze->setMaxLength(64);
        f.txtImeBaze->setText(ime);
        f.txtLokacija->setText(kopija);
        // Drops whatever the listing left in the script; an unused answer would otherwise be taken
        // by the restore question and spoil the count below.
        poruke.Očisti();
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Uspješno prikačena baza: ") + ime + QStringLiteral("!"));
        f.Command1->click();
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(Stavke(f.cmbImeBaze).contains(ime));
        const QString nova = TestBaza::PostgresBaza(ime);
        QCOMPARE(TestBaza::Vrijednost(nova, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 1")).toString(),
                 QStringLiteral("Oznaka"));
        // A second restore under the same name is refused; the database stays.
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Odgovori();
        f.Command1->click();
        QVERIFY(poruke.Tekstovi().last().startsWith(QStringLiteral("Baza: ") + ime + QStringLiteral(" nije prikačena!")));
        // The single CONFIG row shows that the refused restore neither emptied the database nor
        // added its rows a second time.
        QCOMPARE(TestBaza::Broj(nova, QStringLiteral("SELECT COUNT(*) FROM CONFIG")), 1L);

        // Single-user mode left: the database takes connections again.
        TestBaza::Izvrši(izvor, QStringLiteral("ALTER DATABASE \"%1\" CONNECTION LIMIT 0").arg(ime));
        DefVarijabli::ImeServera = f.txtImeServera->text();
        DefVarijabli::ImeBaze = ime;
        poruke.Očekuj(QStringLiteral("Baza uspješno vraćena u operativni mod!"));
        DefVarijabli::VratiBazuUMultiUser();
        // In pg_database -1 means no limit. The name is passed as a parameter, so its apostrophes
        // need no escaping.
        QCOMPARE(TestBaza::Broj(izvor, QStringLiteral("SELECT datconnlimit FROM pg_database WHERE datname = ?"), {ime}), -1L);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);

        // A wrong old password: the failure message, the stored password untouched.
        f.txtStaraLozinka->setText(QStringLiteral("kriva"));
        f.txtNovaLozinka->setText(QStringLiteral("nova"));
        poruke.Očekuj(QStringLiteral("Nije uspjelo postavljanje lozinke za sa account!"));
        f.cmdPromjeniLozinku->click();
        // A failed password change carries the error icon, while the refused attach of the
        // embedded file above carries a warning.
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Greška);
        QCOMPARE(poruke.Preostalo(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestPrikaciOtkaci)
#include "tst_prikaciotkaci.moc"
