/*
 * Checks a settings store that keeps one INI file per application and finds an entry by
 * application, section and name. Values go in through the Spremi that takes arguments and are read
 * back with Pročitaj, Postoji and Imena. Several tests then call Spremi() without arguments and
 * open the file with a QSettings of their own, so that memory and disk are checked separately. One
 * test points the folder variable at an impossible path and puts it back, and the last forks a
 * child to see what the exit routine saves.
 */
#include "KrajPrograma.h"
#include "PostavkeKorisnika.h"
#include "TestOkolina.h"
#include "TestPlatforme.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

namespace PK = PostavkeKorisnika;

// Qt Test runs the private slots in the order declared here and pairs a test with its rows by
// name: x() gets its rows from x_data(), so both must be renamed together.
class TestPostavkeKorisnika : public TestPlatforme {
    Q_OBJECT
private slots:
    void mapaIzOkoline();
    void povratnoPutovanje_data();
    void povratnoPutovanje();
    void imenaBezObziraNaVelikaSlova_data();
    void imenaBezObziraNaVelikaSlova();
    void pisanjeZadrzavaPostojeciZapis();
    void imeDatoteke_data();
    void imeDatoteke();
    void praznoNijeNedostajuce();
    void brisanje();
    void logickeVrijednosti_data();
    void logickeVrijednosti();
    void mapaBezPrava();
    void krajProgramaSpremaPromjene();
};

void TestPostavkeKorisnika::mapaIzOkoline()
{
    QCOMPARE(PK::Mapa(), TestOkolina::MapaPostavki());
}

void TestPostavkeKorisnika::povratnoPutovanje_data()
{
    QTest::addColumn<QString>("vrijednost");
    // An unquoted comma in an INI value makes QSettings read a list, so text with commas has to be
    // written quoted.
    QTest::newRow("zarez") << "a,b";
    QTest::newRow("zarez i razmak na kraju") << "a, b,";
    // QSettings marks its own typed values with a leading @, so plain text that begins with one
    // must be escaped on writing and restored on reading.
    QTest::newRow("@ na početku") << "@x";
    QTest::newRow("izgleda kao varijanta") << "@Variant(x)";
    QTest::newRow("jednako i točka-zarez") << "a=b;c";
    QTest::newRow("navodnici") << "\"q\" 'r'";
    QTest::newRow("razmaci na rubovima") << "  lijevo i desno ";
    QTest::newRow("samo razmak") << " ";
    QTest::newRow("hrvatska slova") << "čćđšž ČĆĐŠŽ";
    QTest::newRow("kosa crta") << "C:\\Podaci\\dorvel /tmp/x";
    QTest::newRow("tab i novi red") << "x\ty\nz";
    QTest::newRow("postotak i uglate") << "%20[Settings]#;";
    QTest::newRow("True kao tekst") << "true";
    QTest::newRow("dugačak") << QString(5000, u'ž');
}

// Through the open store and, after Spremi(), from the file itself as another process reads it.
void TestPostavkeKorisnika::povratnoPutovanje()
{
    QFETCH(QString, vrijednost);
    // The row's tag doubles as the entry's name, so names with spaces, @ and Croatian letters make
    // the same round trip as the values.
    const QString ime = QString::fromUtf8(QTest::currentDataTag());
    QVERIFY(PK::Spremi("Povrat", "Settings", ime, vrijednost));
    QCOMPARE(PK::Pročitaj("Povrat", "Settings", ime, "zadano"), vrijednost);

    PK::Spremi();
    QSettings sa_diska(TestOkolina::MapaPostavki() + "/povrat.ini", QSettings::IniFormat);
    const QVariant v = sa_diska.value("Settings/" + ime);
    // The type is checked before the text, because a value split at a comma would arrive as a
    // QStringList.
    QCOMPARE(v.typeId(), QMetaType::QString);
    QCOMPARE(v.toString(), vrijednost);
}

void TestPostavkeKorisnika::imenaBezObziraNaVelikaSlova_data()
{
    QTest::addColumn<QStringList>("zapisano");
    QTest::addColumn<QStringList>("čitano");
    QTest::newRow("ASCII") << QStringList{"Dorvel", "Settings", "MPSQLServera"}
                           << QStringList{"DORVEL", "settings", "mpsqlservera"};
    // These names match only if case is folded for Unicode letters; folding A to Z alone would
    // leave Č and č different.
    QTest::newRow("hrvatska slova") << QStringList{"Čitač", "Šifre Đaka", "Ćelija Ž"}
                                    << QStringList{"čITAČ", "šifre đaka", "ćELIJA ž"};
    QTest::newRow("razmak u imenu") << QStringList{"Orvedal 27", "Settings", "Lokacija AVI"}
                                    << QStringList{"orvedal 27", "SETTINGS", "lokacija avi"};
}

void TestPostavkeKorisnika::imenaBezObziraNaVelikaSlova()
{
    QFETCH(QStringList, zapisano);
    QFETCH(QStringList, čitano);
    QVERIFY(PK::Spremi(zapisano[0], zapisano[1], zapisano[2], "vrijednost"));
    QCOMPARE(PK::Pročitaj(čitano[0], čitano[1], čitano[2]), QString("vrijednost"));
    QVERIFY(PK::Postoji(čitano[0], čitano[1], čitano[2]));
    // The name comes back as it was written, not as it was asked for. The whole list is compared,
    // so the section must hold no other entry at this point.
    QCOMPARE(PK::Imena(čitano[0], čitano[1]), QStringList{zapisano[2]});
}

// A second spelling must not add a second entry the file could disagree on.
void TestPostavkeKorisnika::pisanjeZadrzavaPostojeciZapis()
{
    QVERIFY(PK::Spremi("Dorvel", "PostavkePrikaza", "KolikoZapisaTresh", "100"));
    QVERIFY(PK::Spremi("dorvel", "POSTAVKEPRIKAZA", "kolikozapisatresh", "200"));
    QCOMPARE(PK::Pročitaj("DorVel", "postavkePrikaza", "KolikoZapisaTresh"), QString("200"));
    PK::Spremi();

    QSettings sa_diska(TestOkolina::MapaPostavki() + "/dorvel.ini", QSettings::IniFormat);
    // The filter ignores case, so a second group spelled POSTAVKEPRIKAZA would make the list two
    // long and fail here.
    QCOMPARE(sa_diska.childGroups().filter("postavkeprikaza", Qt::CaseInsensitive),
             QStringList{"PostavkePrikaza"});
    sa_diska.beginGroup("PostavkePrikaza");
    QCOMPARE(sa_diska.childKeys(), QStringList{"KolikoZapisaTresh"});
    QCOMPARE(sa_diska.value("KolikoZapisaTresh").toString(), QString("200"));
}

void TestPostavkeKorisnika::imeDatoteke_data()
{
    QTest::addColumn<QString>("aplikacija");
    QTest::addColumn<QString>("datoteka");
    QTest::newRow("mala slova") << "Dorvel" << "dorvel.ini";
    QTest::newRow("razmak ostaje") << "Orvedal 27" << "orvedal 27.ini";
    QTest::newRow("hrvatska slova") << "Lista ŠIFRI" << "lista šifri.ini";
    // The colon, slash, backslash and question mark each become an underscore while the space
    // stays. Replacing the slash also keeps the name from pointing into a subfolder.
    QTest::newRow("nedopušteni znakovi") << "Unos: a/b\\c?" << "unos_ a_b_c_.ini";
    // The underscore goes in front and both dots stay: "_" + ".." + ".ini" gives "_...ini", which
    // is neither a parent folder nor a hidden file.
    QTest::newRow("točka na početku") << ".." << "_...ini";
}

void TestPostavkeKorisnika::imeDatoteke()
{
    QFETCH(QString, aplikacija);
    QFETCH(QString, datoteka);
    QVERIFY(PK::Spremi(aplikacija, "Settings", "MainLeft", "1440"));
    PK::Spremi();
    QVERIFY2(QFile::exists(TestOkolina::MapaPostavki() + "/" + datoteka),
             qPrintable(QDir(TestOkolina::MapaPostavki()).entryList().join(" | ")));
}

void TestPostavkeKorisnika::praznoNijeNedostajuce()
{
    QVERIFY(PK::Spremi("Dorvel", "Settings", "PrijServer3", ""));
    // A default is passed on purpose: a stored empty text must win over it. Postoji then confirms
    // that the entry itself is there.
    QCOMPARE(PK::Pročitaj("Dorvel", "Settings", "PrijServer3", "zadano"), QString(""));
    QVERIFY(PK::Postoji("Dorvel", "Settings", "PrijServer3"));

    // The default has to come back whichever level is absent: the name, the section or the whole
    // application.
    QCOMPARE(PK::Pročitaj("Dorvel", "Settings", "PrijServer4", "zadano"), QString("zadano"));
    QVERIFY(!PK::Postoji("Dorvel", "Settings", "PrijServer4"));
    QCOMPARE(PK::Pročitaj("Dorvel", "NemaSekcije", "PrijServer3", "zadano"), QString("zadano"));
    QCOMPARE(PK::Pročitaj("NemaAplikacije", "Settings", "PrijServer3", "zadano"), QString("zadano"));
    QVERIFY(PK::Imena("Dorvel", "NemaSekcije").isEmpty());
    QVERIFY(!PK::Spremi("Dorvel", "Settings", "", "x"));
}

void TestPostavkeKorisnika::brisanje()
{
    QVERIFY(PK::Spremi("Dorvel", "Settings", "PrijBaza7", "dorvel"));
    QVERIFY(PK::Spremi("Dorvel", "Settings", "PrijOpis7", "ostaje"));
    QVERIFY(PK::Obriši("DORVEL", "settings", "prijbaza7"));
    QVERIFY(!PK::Postoji("Dorvel", "Settings", "PrijBaza7"));
    // The entry is already gone, so a second delete reports false; true means that something was
    // removed.
    QVERIFY(!PK::Obriši("Dorvel", "Settings", "PrijBaza7"));
    QVERIFY(!PK::Obriši("Dorvel", "NemaSekcije", "PrijOpis7"));
    QCOMPARE(PK::Pročitaj("Dorvel", "Settings", "PrijOpis7"), QString("ostaje"));

    PK::Spremi();
    QSettings sa_diska(TestOkolina::MapaPostavki() + "/dorvel.ini", QSettings::IniFormat);
    QVERIFY(!sa_diska.contains("Settings/PrijBaza7"));
}

void TestPostavkeKorisnika::logickeVrijednosti_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("zadano");
    QTest::addColumn<bool>("očekivano");
    // The default is the opposite of the expected result here and in the next two rows, so the
    // answer can only come from the text.
    QTest::newRow("True") << "True" << false << true;
    QTest::newRow("true") << "true" << false << true;
    QTest::newRow("FALSE") << "FALSE" << true << false;
    // Empty text is the case that falls back to the default.
    QTest::newRow("prazno") << "" << true << true;
    QTest::newRow("1") << "1" << false << false;
    QTest::newRow("razmak") << "True " << false << false;
}

void TestPostavkeKorisnika::logickeVrijednosti()
{
    QFETCH(QString, tekst);
    QFETCH(bool, zadano);
    QFETCH(bool, očekivano);
    QCOMPARE(PK::UBool(tekst, zadano), očekivano);
    QCOMPARE(PK::UTekst(true), QString("True"));
    QCOMPARE(PK::UTekst(false), QString("False"));
}

// Works as root too: no folder can be made under a plain file.
void TestPostavkeKorisnika::mapaBezPrava()
{
    const QString datoteka = TestOkolina::MapaPodataka() + "/obicna-datoteka";
    QFile f(datoteka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray prije = qgetenv("ORVEDAL_CONFIG_DIR");
    qputenv("ORVEDAL_CONFIG_DIR", QFile::encodeName(datoteka + "/postavke"));
    const bool spremljeno = PK::Spremi("Dorvel", "Settings", "Slika", "x");
    const QString pročitano = PK::Pročitaj("Dorvel", "Settings", "Slika", "zadano");
    // Restored before the checks, because a failing QVERIFY returns from the function at once and
    // would leave later tests with the unusable folder.
    qputenv("ORVEDAL_CONFIG_DIR", prije);
    QVERIFY(!spremljeno);
    // The default shows that the refused value was not kept in memory either.
    QCOMPARE(pročitano, QString("zadano"));
}

// Values written just before the program's end routine (which leaves through exit()) reach
// the file without an explicit Spremi().
void TestPostavkeKorisnika::krajProgramaSpremaPromjene()
{
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        PK::Spremi("Kraj", "Settings", "MainLeft", "2880");
        // After the store's own step: leave before the static destructors, which would remove
        // the temporary folders this process shares with the test.
        KrajPrograma::DodajČišćenje([] { _exit(0); });
        KrajPrograma::PostaviObrađivač(nullptr);
        KrajPrograma::Završi();
        // Reached only if Završi() returns. The parent then sees 99 instead of the 0 that the
        // cleanup step exits with.
        _exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit code means something only after a normal exit, so a child killed by a signal fails
    // here first.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // The child's memory is separate from the parent's, so the value can be found here only if it
    // went through the file.
    QSettings sa_diska(TestOkolina::MapaPostavki() + "/kraj.ini", QSettings::IniFormat);
    QCOMPARE(sa_diska.value("Settings/MainLeft").toString(), QString("2880"));
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestPostavkeKorisnika)
#include "tst_postavkekorisnika.moc"
