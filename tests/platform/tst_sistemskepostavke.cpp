/*
 * Tests the settings store by writing text, bytes and secrets to an INI file and reading them
 * back, in some tests after the file, its mode or its path was changed from outside. Reads answer
 * with an optional, so a missing key (nullopt) stays apart from an empty value, while writes and
 * deletes answer with a bool. Tests that bend the path or the folder's mode collect their results
 * first and check them after putting it back.
 */
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "TestOkolina.h"
#include "TestPlatforme.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <unistd.h>

namespace SP = SistemskePostavke;

class TestSistemskePostavke : public TestPlatforme {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so none finds a value left by the one before. The
    // result is ignored because there may be no file to remove.
    void init() { QFile::remove(SP::Putanja()); }

    void putanjaIzOkoline();
    void prvoPisanjeStvaraDatotekuSamoZaVlasnika();
    void povratnoPutovanje_data();
    void povratnoPutovanje();
    void bajtovi_data();
    void bajtovi();
    void najvecaDuljina();
    void nedostajuceIPrazno();
    void brisanje();
    void imenaBezObziraNaVelikaSlova();
    void citaPromjenuDrugogProcesa();
    void bezPravaPisanja_data();
    void bezPravaPisanja();
    void datotekaSamoZaCitanje();
    void tajnaSamoUDatotekuKojuDrugiNeCitaju();
};

void TestSistemskePostavke::putanjaIzOkoline()
{
    // init() deletes whatever file Putanja() names, so this has to be the test's own file.
    QCOMPARE(SP::Putanja(), TestOkolina::SistemskaDatoteka());
}

void TestSistemskePostavke::prvoPisanjeStvaraDatotekuSamoZaVlasnika()
{
    QVERIFY(!QFile::exists(SP::Putanja()));
    QVERIFY(SP::Spremi("Baza", "SaPwd", "tajna"));
    const auto samoVlasnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Bits that must be off, the owner's execute bit among them. Masking with both sets also drops
    // Qt's ReadUser and WriteUser flags, which describe whoever runs the test and would break an
    // exact comparison.
    const auto ostali = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther
                        | QFileDevice::ExeOwner;
    QCOMPARE(QFile::permissions(SP::Putanja()) & (samoVlasnik | ostali), samoVlasnik);
    // Rewrites replace the file; the mode must survive them.
    QVERIFY(SP::Spremi("Baza", "SaPwd", "druga"));
    QVERIFY(SP::Spremi("Kljucevi", "Kod", "1"));
    QCOMPARE(QFile::permissions(SP::Putanja()) & (samoVlasnik | ostali), samoVlasnik);
    // The write to another group in between must leave this value as it was last saved.
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::optional<QString>("druga"));
}

// Most rows hold something an INI reader can take for syntax: a bare comma splits a list, a
// leading @ marks a typed value, a backslash escapes, and unquoted blanks at the edges are
// trimmed.
void TestSistemskePostavke::povratnoPutovanje_data()
{
    QTest::addColumn<QString>("vrijednost");
    QTest::newRow("zarez") << "a,b";
    QTest::newRow("@ na početku") << "@ByteArray(x)";
    QTest::newRow("jednako i točka-zarez") << "Password=x;User ID=sa";
    QTest::newRow("navodnici") << "\"prog\" --arg 'x'";
    QTest::newRow("razmaci na rubovima") << "  a  ";
    QTest::newRow("hrvatska slova") << "čćđšž ČĆĐŠŽ";
    QTest::newRow("obrnuta kosa crta") << "\\\\server\\dijeljeno";
    // đ takes two bytes in UTF-8, so these 1023 characters make 2046 bytes; a limit counted in
    // encoded bytes would treat this row differently from one counted in characters.
    QTest::newRow("točno 1023") << QString(1023, u'đ');
}

void TestSistemskePostavke::povratnoPutovanje()
{
    QFETCH(QString, vrijednost);
    QVERIFY(SP::Spremi("Naredbe", "Vrijednost", vrijednost));
    QCOMPARE(SP::Pročitaj("Naredbe", "Vrijednost"), std::optional<QString>(vrijednost));
}

void TestSistemskePostavke::bajtovi_data()
{
    QTest::addColumn<QByteArray>("bajtovi");
    // Runs from 255 down to 0, so the array ends in a zero byte, which a reader that treats it as
    // a C string would lose.
    QByteArray svi;
    for (int i = 255; i >= 0; --i)
        svi.append(char(i));
    QTest::newRow("svih 256") << svi;
    // The length 4 has to be given: built from the literal alone, the array would stop at the
    // leading zero and be empty.
    QTest::newRow("nula na početku i kraju") << QByteArray("\0ab\0", 4);
    QTest::newRow("samo nule") << QByteArray(3, '\0');
    QTest::newRow("izgleda kao tekst") << QByteArray("@Variant(x), y");
    QTest::newRow("prazno") << QByteArray("");
}

void TestSistemskePostavke::bajtovi()
{
    QFETCH(QByteArray, bajtovi);
    QVERIFY(SP::SpremiBajtove("Lozinke", "SaPwd", bajtovi));
    QCOMPARE(SP::PročitajBajtove("Lozinke", "SaPwd"), std::optional<QByteArray>(bajtovi));
}

void TestSistemskePostavke::najvecaDuljina()
{
    // Saving one character over the limit still returns true, and it is the read that gives
    // nullopt. A caller can't take true from Spremi as proof that the value will read back.
    QVERIFY(SP::Spremi("G", "Tekst", QString(SP::NajvećaDuljina + 1, u'x')));
    QCOMPARE(SP::Pročitaj("G", "Tekst"), std::nullopt);
    QVERIFY(SP::SpremiBajtove("G", "Bajtovi", QByteArray(SP::NajvećaDuljina + 1, '\0')));
    QCOMPARE(SP::PročitajBajtove("G", "Bajtovi"), std::nullopt);
    // Replaces the oversized value under the same key. Exactly NajvećaDuljina bytes read back, so
    // the limit is inclusive.
    QVERIFY(SP::SpremiBajtove("G", "Bajtovi", QByteArray(SP::NajvećaDuljina, '\0')));
    QVERIFY(SP::PročitajBajtove("G", "Bajtovi").has_value());
}

void TestSistemskePostavke::nedostajuceIPrazno()
{
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::nullopt); // no file at all
    QVERIFY(SP::Spremi("Baza", "SaPwd", ""));
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::optional<QString>(""));
    QCOMPARE(SP::Pročitaj("Baza", "Drugo"), std::nullopt);
    QCOMPARE(SP::Pročitaj("Nema", "SaPwd"), std::nullopt);
    QVERIFY(!SP::Spremi("Baza", "", "x"));
}

void TestSistemskePostavke::brisanje()
{
    QVERIFY(!SP::Obriši("Baza", "SaPwd"));
    // A delete that finds nothing must not create the file as a side effect.
    QVERIFY(!QFile::exists(SP::Putanja()));
    QVERIFY(SP::Spremi("Baza", "SaPwd", "x"));
    QVERIFY(SP::Spremi("Baza", "Ostaje", "y"));
    QVERIFY(!SP::Obriši("Baza", "Nema"));
    QVERIFY(!SP::Obriši("NemaGrupe", "SaPwd"));
    // Names match without regard to case here too, so this removes Baza/SaPwd and the repeated
    // delete below finds nothing.
    QVERIFY(SP::Obriši("BAZA", "sapwd"));
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::nullopt);
    QVERIFY(!SP::Obriši("Baza", "SaPwd"));
    QCOMPARE(SP::Pročitaj("Baza", "Ostaje"), std::optional<QString>("y"));
}

void TestSistemskePostavke::imenaBezObziraNaVelikaSlova()
{
    // Š and č lie outside ASCII, so folding only A to Z would miss these names.
    QVERIFY(SP::Spremi("Šifrator", "Ključ", "1"));
    QCOMPARE(SP::Pročitaj("šIFRATOR", "KLJUČ"), std::optional<QString>("1"));
    QVERIFY(SP::Spremi("ŠIFRATOR", "ključ", "2"));
    QCOMPARE(SP::Pročitaj("Šifrator", "Ključ"), std::optional<QString>("2"));

    // Plain QSettings shows the spelling on disk: the second write must reuse the key as first
    // written, not add another that differs in case.
    QSettings sa_diska(SP::Putanja(), QSettings::IniFormat);
    QCOMPARE(sa_diska.allKeys(), QStringList{"Šifrator/Ključ"});
}

// The administrator edits the file by hand while the program runs.
void TestSistemskePostavke::citaPromjenuDrugogProcesa()
{
    QVERIFY(SP::Spremi("Baza", "SaPwd", "aaaa"));
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::optional<QString>("aaaa"));
    // The file closes as the lambda ends, so the content is written out before the next read. A
    // failed QVERIFY in here leaves only the lambda; the test is marked failed but runs on.
    auto zapiši = [](const QByteArray &sadržaj) {
        QFile f(SP::Putanja());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sadržaj);
    };
    zapiši("[baza]\nsapwd=bbbb\nNaredba=prog a, b\n"); // same length as before for SaPwd's value
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::optional<QString>("bbbb"));
    // Unquoted commas make a list in QSettings; it comes back as one text.
    QCOMPARE(SP::Pročitaj("Baza", "Naredba"), std::optional<QString>("prog a, b"));
    // The group stays but its key is gone, so a value remembered from the last read would show up
    // here.
    zapiši("[Baza]\n");
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::nullopt);
}

// Ways the file can't be written that hold for root too.
void TestSistemskePostavke::bezPravaPisanja_data()
{
    QTest::addColumn<QString>("putanja");
    const QString mapa = TestOkolina::MapaPodataka();
    // mkpath makes a folder named orvedal.ini, which can't be opened as a file.
    QDir(mapa).mkpath("mapa-umjesto-datoteke/orvedal.ini");
    QFile f(mapa + "/obicna-datoteka");
    // Opening creates the plain file that then stands where the second row's path needs a folder.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QTest::newRow("putanja je mapa") << mapa + "/mapa-umjesto-datoteke/orvedal.ini";
    QTest::newRow("mapa je datoteka") << mapa + "/obicna-datoteka/orvedal.ini";
}

void TestSistemskePostavke::bezPravaPisanja()
{
    QFETCH(QString, putanja);
    const QByteArray prije = qgetenv("ORVEDAL_SYSTEM_CONFIG");
    qputenv("ORVEDAL_SYSTEM_CONFIG", QFile::encodeName(putanja));
    const bool spremljeno = SP::Spremi("Baza", "SaPwd", "x");
    const bool bajtovi = SP::SpremiBajtove("Baza", "SaPwd", "x");
    const auto pročitano = SP::Pročitaj("Baza", "SaPwd");
    // Put back before the checks: a failed QVERIFY returns at once and would leave the bad path
    // set for init() and the tests that follow.
    qputenv("ORVEDAL_SYSTEM_CONFIG", prije);
    QVERIFY(!spremljeno);
    QVERIFY(!bajtovi);
    QCOMPARE(pročitano, std::nullopt);
}

// A file and folder the user can't write: the call fails and the old value stays, also for
// the reads of this process.
void TestSistemskePostavke::datotekaSamoZaCitanje()
{
    if (::geteuid() == 0)
        QSKIP("root writes despite the file mode; covered for root by bezPravaPisanja");
    QVERIFY(SP::Spremi("Baza", "SaPwd", "staro"));
    const QString mapa = QFileInfo(SP::Putanja()).absolutePath();
    const auto prava = QFile::permissions(mapa);
    QVERIFY(QFile::setPermissions(SP::Putanja(), QFileDevice::ReadOwner));
    // The folder loses its write bit too, because replacing a file by renaming a new one over it
    // needs write permission on the folder, not on the old file.
    QVERIFY(QFile::setPermissions(mapa, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool spremljeno = SP::Spremi("Baza", "SaPwd", "novo");
    const bool obrisano = SP::Obriši("Baza", "SaPwd");
    const auto pročitano = SP::Pročitaj("Baza", "SaPwd");
    // Without write permission on the folder, init() could not remove the file for the next test.
    QFile::setPermissions(mapa, prava);
    QFile::setPermissions(SP::Putanja(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!spremljeno);
    QVERIFY(!obrisano);
    QCOMPARE(pročitano, std::optional<QString>("staro"));
    QCOMPARE(SP::Pročitaj("Baza", "SaPwd"), std::optional<QString>("staro"));
}

// A secret stays out of a file that every user of the machine may read; owner and group only
// (the program's users) is private enough. Other values are written as before.
void TestSistemskePostavke::tajnaSamoUDatotekuKojuDrugiNeCitaju()
{
    QVERIFY(SP::SpremiTajnu("Baza", "SaPwd", "tajna"));
    QCOMPARE(SP::PročitajBajtove("Baza", "SaPwd"), std::optional<QByteArray>("tajna"));
    const auto vlasnik = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Read and write for the owner (6), read for the group (4) and for others (4) make the 0644
    // that the message must name.
    QVERIFY(QFile::setPermissions(SP::Putanja(), vlasnik | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Lozinka nije spremljena: datoteku postavki instalacije %1 (prava 0644) mogu čitati "
                                     "svi korisnici računala. Administrator je mora zaštititi (npr. chmod o-rwx).")
                          .arg(SP::Putanja()));
        QVERIFY(!SP::SpremiTajnu("Baza", "SaPwd", "nova"));
        QCOMPARE(poruke.Preostalo(), 0);
    }
    QCOMPARE(SP::PročitajBajtove("Baza", "SaPwd"), std::optional<QByteArray>("tajna"));
    QVERIFY(SP::Spremi("Baza", "Ostalo", "1"));
    // Now 0640: the group can still read, others can't, and the save refused above goes through.
    QVERIFY(QFile::setPermissions(SP::Putanja(), vlasnik | QFileDevice::ReadGroup));
    QVERIFY(SP::SpremiTajnu("Baza", "SaPwd", "nova"));
    QCOMPARE(SP::PročitajBajtove("Baza", "SaPwd"), std::optional<QByteArray>("nova"));
}

QTEST_GUILESS_MAIN(TestSistemskePostavke)
#include "tst_sistemskepostavke.moc"
