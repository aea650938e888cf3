/*
 * Drives operator login, password change, password hashing and the two operator logs against
 * freshly made databases, with the real windows filled in by scripted handlers. A handler is
 * queued first, then the OpćeProcedure call under test opens the dialog, and the outcome is read
 * from the global operator name, the shown messages and the tables. Expected messages are queued
 * before the code that shows them, and a zero Preostalo() proves that they came. Connection
 * string, operator name and login component live in static DefVarijabli state that outlasts a
 * test, so a test sets what it relies on before calling. The operator key in the system settings
 * is stored once for the whole run and must be there for log rows to be written.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/prijava/DnevnikPrijava.h"
#include "core/prijava/HashLozinke.h"
#include "core/pokretanje/Kodiranje.h"
#include "KrajPrograma.h"
#include "core/prijava/Operateri.h"
#include "PostavkeKorisnika.h"
#include "core/prijava/PrijavaOperatera.h"
#include "RadSaBazom.h"
#include "Sat.h"
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestOkolina.h"
#include "TestPrograma.h"
#include "Windows1250.h"
#include "core/prijava/cPrijava.h"
#include "core/prijava/frmIzmjenaLozinke.h"
#include "core/prijava/frmPrijava.h"
#include "core/prijava/frmPrviOperater.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QtTest>

namespace {

// The same constant is stored in the settings and used by RedLInfo to read rows back, so the two
// can't drift apart. Its č takes one byte in Windows-1250 and two in UTF-8, so the key is 18 bytes
// in the first and 19 in the second, and a wrong encoding would show as unreadable log fields.
const QString KljučOperatera = QStringLiteral("Ključ18znakova-abc");

// The login dialog fills name and password and presses "Prijava".
ModalniPrikaz::ObrađivačDijaloga Prijavi(const QString &ime, const QString &lozinka)
{
    // Captures by value, because the handler runs after Prijavi has returned and its parameters
    // are gone. The reference dynamic_cast throws if a different dialog turns up, so the wrong
    // window can't be filled unnoticed.
    return [=](QDialog &d) {
        auto &prozor = dynamic_cast<frmPrijava &>(d);
        prozor.txtOperater->setText(ime);
        prozor.txtLozinka->setText(lozinka);
        prozor.Potvrdi();
        // Hands back the dialog's own result instead of Potvrdi's answer, so a refused login
        // reaches the caller as the state the window was left in.
        return prozor.result();
    };
}

// Gives eight strings, the unscrambled text and then the stored byte count for v, o, p and t in
// that order. A failed query or a row count other than one gives an empty list, which can't equal
// the expected eight.
QStringList RedLInfo(const QString &conn)
{
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, QStringLiteral("SELECT v, o, p, t FROM LINFO ORDER BY B"), rs) || rs.RecordCount() != 1)
        return {};
    QStringList polja;
    for (const char *ime : {"v", "o", "p", "t"}) {
        const QByteArray bajtovi = rs.Polje(QString::fromLatin1(ime)).toByteArray();
        // XOR with the same key undoes itself, so the scrambling function also unscrambles. Key
        // and result both go through Windows-1250, one byte per character.
        polja.append(Windows1250::Dekodiraj(DefVarijabli::KodirajXOR(bajtovi, Windows1250::Kodiraj(KljučOperatera))));
        // The length is that of the stored bytes and not of the decoded text, so padding or a
        // two-byte encoding would show here.
        polja.append(QString::number(bajtovi.size()));
    }
    return polja;
}

// Every file under the folder whose bytes hold the text (UTF-8 or Windows-1250).
QStringList DatotekeSTekstom(const QString &mapa, const QString &tekst)
{
    // An empty tekst would match each readable file, since a byte array contains the empty one. A
    // file that can't be opened is passed over.
    QStringList nađene;
    QDirIterator it(mapa, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray sadržaj = f.readAll();
        // Both encodings are tried because a letter such as Š is two bytes in UTF-8 and one in
        // Windows-1250, so a search for one form would miss the other.
        if (sadržaj.contains(tekst.toUtf8()) || sadržaj.contains(Windows1250::Kodiraj(tekst)))
            nađene.append(it.filePath());
    }
    return nađene;
}

// Types each field's text by keys and presses Enter after it, the dialog shown as the user sees
// it: Enter moves on from every field but the last, and in the last one confirms.
void UpišiTipkama(QDialog &d, const QList<std::pair<QLineEdit *, QString>> &polja)
{
    // Key events need an active window, so the helper waits for it before typing. A failed check
    // in here returns from this helper alone: the test is marked as failed, but the caller goes on
    // with its next line.
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    for (const auto &[polje, tekst] : polja) {
        QVERIFY(d.isVisible());
        // Proves that the previous Enter moved the focus on, so polje must be listed in the order
        // in which the dialog visits its fields. For the first field it proves where the focus
        // starts.
        QCOMPARE(QApplication::focusWidget(), polje);
        QTest::keyClicks(polje, tekst);
        QTest::keyClick(polje, Qt::Key_Return);
    }
    // The visibility check in the loop rules out an early confirmation, and this one requires that
    // the Enter in the last field closed the dialog.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

} // namespace

class TestPrijava : public TestPrograma {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // This slot stands in for the base class's slot of the same name, so the base set-up runs
        // through this explicit call, and it comes before the first settings write.
        TestPrograma::initTestCase();
        QVERIFY(SistemskePostavke::Spremi(QStringLiteral("Kodiranje"), QStringLiteral("KljucOperatera"), KljučOperatera));
    }

    // Runs before each test and each data row. With the clock stopped at 08:30:15, the logged time
    // can be compared as exact text and row ages are counted from a known moment.
    void init() { Sat::Postavi(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15))); }

    // The first start: nobody in the table, the first operator is asked for, logged in and
    // logged; nowhere is the password kept in the clear.
    void prviOperater_data() { TestBaza::DodajPogone(); }
    void prviOperater()
    {
        // The macro supplies conn, the connection string of this test's database. It is copied to
        // ConString because PrijavaOperatera takes no connection of its own.
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        const QString lozinka = QStringLiteral("Tajna-Šifra-77");
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"));
        SkriptiraniDijalozi dijalozi;
        // Fills the window twice in one showing: the repetition first ends in a surplus x and is
        // refused, then it matches. If the mismatch were accepted, the handler would return at
        // once and the expected message would be left over for Preostalo() to catch.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &prozor = dynamic_cast<frmPrviOperater &>(d);
            // The blanks around the name are deliberate input: the operator is expected back as
            // BLAGAJNA1 without them.
            prozor.txtIme->setText(QStringLiteral(" BLAGAJNA1 "));
            prozor.txtImeIPrezime->setText(QStringLiteral("Ana Anić"));
            prozor.txtLozinka->setText(lozinka);
            prozor.txtPonovljenaLozinka->setText(lozinka + QLatin1Char('x'));
            if (prozor.Potvrdi())
                return int(QDialog::Accepted);
            prozor.txtPonovljenaLozinka->setText(lozinka);
            prozor.Potvrdi();
            return prozor.result();
        });
        QString ime;
        OpćeProcedure::PrijavaOperatera(ime);
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("BLAGAJNA1"));
        QCOMPARE(poruke.Preostalo(), 0);

        cRadSaBazom b;
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Ime, ImeIPrezime, LozinkaHash FROM OPERATERI"), rs));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Polje(QStringLiteral("ImeIPrezime")).toString(), QStringLiteral("Ana Anić"));
        // The hash is salted, so it can't be compared with a fixed value. The test checks its
        // algorithm prefix, that it doesn't contain the password, and that Provjeri accepts the
        // password against it.
        const QString hash = rs.Polje(QStringLiteral("LozinkaHash")).toString();
        QVERIFY(hash.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!hash.contains(lozinka));
        QVERIFY(HashLozinke::Provjeri(hash, lozinka));

        // The login row, and the password nowhere in the settings or the embedded database.
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), 1L);
        // The folder searches see files on this machine only, so the query further down looks in
        // the hash column itself, which also works for a database server.
        QCOMPARE(DatotekeSTekstom(TestOkolina::MapaPostavki(), lozinka), QStringList());
        QCOMPARE(DatotekeSTekstom(QFileInfo(TestOkolina::SistemskaDatoteka()).path(), lozinka), QStringList());
        QCOMPARE(DatotekeSTekstom(TestOkolina::MapaPodataka(), lozinka), QStringList());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM OPERATERI WHERE LozinkaHash LIKE ?"),
                                {QStringLiteral("%") + lozinka + QStringLiteral("%")}),
                 0L);
        // In memory only scrambled, for the check after a change of database.
        QCOMPARE(Windows1250::Dekodiraj(DefVarijabli::KodirajXOR(DefVarijabli::oPrijava().Lozinka(), Windows1250::Kodiraj(KljučOperatera))),
                 lozinka);
    }

    // Every check costs one slow comparison, against the operator's hash or, for an unknown
    // name and for a hash that asks for more than the program's own cost, against the stand-in.
    void provjeraUvijekKrozJednuUsporedbu_data() { TestBaza::DodajPogone(); }
    void provjeraUvijekKrozJednuUsporedbu()
    {
        NOVA_BAZA(conn);
        TestBaza::DodajOperatera(conn, QStringLiteral("ANA"), QStringLiteral("tajna1"));
        const QString hash = TestBaza::Vrijednost(conn, QStringLiteral("SELECT LozinkaHash FROM OPERATERI")).toString();
        const QString zamjenski = HashLozinke::ZamjenskiHash();
        // The stand-in has the program's own cost, so it takes as long as a real check.
        QCOMPARE(zamjenski.section(u'$', 0, 3), hash.section(u'$', 0, 3));
        // Cut at the dollar signs, a hash has an empty part 0, then algorithm, version and cost as
        // parts 1 to 3, then salt and digest. Keeping parts 4 onwards gives the planted hashes
        // ANA's real salt and digest, so they differ from hers in the head alone.
        const QString ostatak = u'$' + hash.section(u'$', 4);
        // Most rows bend one parameter: m counts KiB, so 4194304 asks for 4 GiB where 65536 is 64
        // MiB, then come 400 passes, four lanes and the argon2i variant. The last two are a hash
        // cut off after its memory cost and no hash at all.
        const struct {
            QString ime, podmetnut;
        } podmetnuti[] = {
            {QStringLiteral("MEMORIJA"), QStringLiteral("$argon2id$v=19$m=4194304,t=2,p=1") + ostatak},
            {QStringLiteral("VRIJEME"), QStringLiteral("$argon2id$v=19$m=65536,t=400,p=1") + ostatak},
            {QStringLiteral("NITI"), QStringLiteral("$argon2id$v=19$m=65536,t=2,p=4") + ostatak},
            {QStringLiteral("ARGON2I"), QStringLiteral("$argon2i$v=19$m=65536,t=2,p=1") + ostatak},
            {QStringLiteral("NEISPRAVAN"), QStringLiteral("$argon2id$v=19$m=65536")},
            {QStringLiteral("BEZLOZINKE"), QString()},
        };
        // A null QString is bound as a null variant, so BEZLOZINKE gets a real NULL in the column
        // and not an empty text.
        for (const auto &p : podmetnuti)
            TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO OPERATERI (Ime, LozinkaHash) VALUES (?, ?)"),
                             {p.ime, p.podmetnut.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(p.podmetnut)});

        QList<QByteArray> usporedbe;
        // The comparison installed below holds references to usporedbe and hash, locals of this
        // test. A failing check returns early, so the reset sits in a destructor; vrati is
        // declared after both and is therefore destroyed before them.
        struct Vrati {
            ~Vrati() { HashLozinke::PostaviUsporedbu(nullptr); }
        } vrati;
        // Replaces the slow comparison with one that notes the hash it was given and accepts just
        // ANA's hash with her password. No Argon2 work is done, so a planted 4 GiB hash that
        // slipped through would be recorded rather than computed.
        HashLozinke::PostaviUsporedbu([&](const QByteArray &h, const QByteArray &lozinka) {
            usporedbe << h;
            return h == hash.toLatin1() && lozinka == "tajna1";
        });
        cPrijava &prijava = DefVarijabli::oPrijava();
        prijava.ConnString = conn;
        // Checks the answer and that exactly one comparison was made, against the named hash. The
        // list is cleared first, so calls don't add up; the name in the failure text tells which
        // case broke.
        const auto provjeri = [&](const QString &ime, const QString &lozinka, bool očekivano, const QString &usporedba) {
            usporedbe.clear();
            QVERIFY2(prijava.ProvjeriLozinku(ime, lozinka) == očekivano, qPrintable(ime));
            QVERIFY2(usporedbe == QList<QByteArray>{usporedba.toLatin1()}, qPrintable(ime));
        };
        // The lower-case name must find ANA and compare with her own hash, so case is ignored in
        // the name.
        provjeri(QStringLiteral("ana"), QStringLiteral("tajna1"), true, hash);
        provjeri(QStringLiteral("ANA"), QStringLiteral("krivo"), false, hash);
        provjeri(QStringLiteral("NEPOSTOJI"), QStringLiteral("tajna1"), false, zamjenski);
        for (const auto &p : podmetnuti)
            provjeri(p.ime, QStringLiteral("tajna1"), false, zamjenski);
        // Puts the real comparison back before the last two checks, which are meant to run the
        // true hashing.
        HashLozinke::PostaviUsporedbu(nullptr);
        // libsodium's own comparison: the stand-in matches no password.
        QVERIFY(!HashLozinke::Provjeri(QString(), QString()));
        QVERIFY(HashLozinke::Provjeri(hash, QStringLiteral("tajna1")));
    }

    // BLAGAJNA1's login writes one row whose fields unscramble to time, name, text and kind,
    // each as long as its plain text; a 15-character name is logged by its first 10.
    void prijavaIRedDnevnika_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("ime");
        QTest::addColumn<QString>("uDnevniku");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            QTest::addRow("%s BLAGAJNA1", pogon) << QString::fromLatin1(pogon) << QStringLiteral("BLAGAJNA1") << QStringLiteral("BLAGAJNA1");
            // Đ, đ and Š fall within the first ten characters. In Windows-1250 the logged name is
            // 10 bytes, while UTF-8 would make it 13, so this row checks both the cut and the
            // encoding.
            QTest::addRow("%s 15 znakova", pogon) << QString::fromLatin1(pogon) << QStringLiteral("Đurđica Šarić12") << QStringLiteral("Đurđica Ša");
        }
    }
    void prijavaIRedDnevnika()
    {
        QFETCH(QString, ime);
        QFETCH(QString, uDnevniku);
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        TestBaza::DodajOperatera(conn, ime, QStringLiteral("lozinka1"));
        // A second operator with another password gives the first attempt a password that is
        // valid, but for somebody else.
        TestBaza::DodajOperatera(conn, QStringLiteral("DRUGI"), QStringLiteral("lozinka2"));

        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Pogrešno ime operatera ili lozinka!"));
        SkriptiraniDijalozi dijalozi;
        QString ponuđeno;
        bool lozinkaObrisana = false;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &prozor = dynamic_cast<frmPrijava &>(d);
            ponuđeno = prozor.txtOperater->text();
            // Typed in lower case so that the later check on ImeOperatera can tell the spelling
            // stored in the table from the one typed.
            prozor.txtOperater->setText(ime.toLower());
            prozor.txtLozinka->setText(QStringLiteral("lozinka2"));
            if (prozor.Potvrdi())
                return int(QDialog::Accepted);
            // Read between the two attempts, while the refused password would still be in the
            // field if it had not been cleared. The name is not set again, so the second attempt
            // relies on it having stayed.
            lozinkaObrisana = prozor.txtLozinka->text().isEmpty();
            prozor.txtLozinka->setText(QStringLiteral("lozinka1"));
            prozor.Potvrdi();
            return prozor.result();
        });
        DefVarijabli::ImeOperatera = QStringLiteral("DRUGI");
        QString zadano;
        OpćeProcedure::PrijavaOperatera(zadano);
        QCOMPARE(DefVarijabli::ImeOperatera, ime); // the stored spelling
        QCOMPARE(ponuđeno, QStringLiteral("DRUGI"));  // the current operator is offered
        QVERIFY(lozinkaObrisana);
        QCOMPARE(poruke.Preostalo(), 0);

        // The system locale may put characters in the time that Windows-1250 lacks. Sending the
        // expected text through the same encoding and back loses the same characters as the log
        // does.
        const QString vrijeme = Windows1250::Dekodiraj(Windows1250::Kodiraj(QLocale::system().toString(Sat::Sada(), QLocale::ShortFormat)));
        // Text and byte count alternate as RedLInfo returns them. Prijava MP is 10 characters with
        // its blank, hence 10 bytes.
        const QStringList očekivano = {vrijeme,                   QString::number(vrijeme.size()),
                                       uDnevniku,                 QString::number(uDnevniku.size()),
                                       QStringLiteral("Prijava MP"), QStringLiteral("10"),
                                       QStringLiteral("P"),       QStringLiteral("1")};
        QCOMPARE(RedLInfo(conn), očekivano);
    }

    // Cancel at the login ends the program, also with an operator logged in before.
    void prekidZavrsavaProgram_data() { TestBaza::DodajPogone(); }
    void prekidZavrsavaProgram()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        TestBaza::DodajOperatera(conn, QStringLiteral("ANA"), QStringLiteral("a"));
        DefVarijabli::ImeOperatera = QStringLiteral("ANA");
        SkriptiraniDijalozi dijalozi;
        // Clicks the real Cancel button, so the button's connection to the dialog is tested along
        // with what follows from it.
        dijalozi.Dodaj([](QDialog &d) {
            dynamic_cast<frmPrijava &>(d).cmdPrekid->click();
            return d.result();
        });
        bool završen = false;
        // The end of the program arrives as an exception, which lets the test see it and go on to
        // check the state left behind.
        try {
            QString ime;
            OpćeProcedure::PrijavaOperatera(ime);
        } catch (const KrajPrograma::Iznimka &) {
            završen = true;
        }
        QVERIFY(završen);
        // The operator logged in before is gone after the cancel, and no log row was written for
        // the attempt.
        QCOMPARE(DefVarijabli::ImeOperatera, QString());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), 0L);
    }

    // Without LINFO the login succeeds and nothing is shown (the scripted messages fail on any).
    void bezTabliceDnevnika_data() { TestBaza::DodajPogone(); }
    void bezTabliceDnevnika()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        TestBaza::DodajOperatera(conn, QStringLiteral("ANA"), QStringLiteral("a"));
        // Verified, because if the drop failed the login would find its table and the test would
        // pass without having tried the case.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("DROP TABLE LINFO")));
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj(Prijavi(QStringLiteral("ANA"), QStringLiteral("a")));
        QString ime;
        OpćeProcedure::PrijavaOperatera(ime);
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("ANA"));
        QVERIFY(poruke.Prikazane().isEmpty());
        QVERIFY(!DefVarijabli::oRadSaBazom().Veza().isValid()); // the connection it opened is closed
    }

    // A component holding its own connection writes the row there and keeps it open; without
    // the operator key nothing is written.
    void redNaPostojecojVezi_data() { TestBaza::DodajPogone(); }
    void redNaPostojecojVezi()
    {
        NOVA_BAZA(conn);
        // With no global connection string, the row can reach the database only through baza, the
        // connection passed in.
        DefVarijabli::ConString.clear();
        DefVarijabli::ImeOperatera = QStringLiteral("ANA");
        cRadSaBazom baza;
        QVERIFY(baza.OtvoriVezu(conn));
        DefVarijabli::UpišiULInfo(QStringLiteral("Prijava MP"), QStringLiteral("P"), baza);
        QVERIFY(baza.Veza().isValid());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), 1L);

        QVERIFY(SistemskePostavke::Obriši(QStringLiteral("Kodiranje"), QStringLiteral("KljucOperatera")));
        DefVarijabli::UpišiULInfo(QStringLiteral("Prijava MP"), QStringLiteral("P"), baza);
        // The key goes back before the count is checked. A failing check leaves the test at once,
        // and initTestCase does not run again to restore the key for the tests that follow.
        QVERIFY(SistemskePostavke::Spremi(QStringLiteral("Kodiranje"), QStringLiteral("KljucOperatera"), KljučOperatera));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), 1L);
    }

    // Two operators with the same first 10 characters, whatever their case, would share rights.
    void istiKljucOperatera_data() { TestBaza::DodajPogone(); }
    void istiKljucOperatera()
    {
        NOVA_BAZA(conn);
        cRadSaBazom b;
        // The first ten characters are "Čedomir Ćo". The next two names begin with the same ten
        // once case is ignored, Č and Ć included, so they are duplicates; "Čedomir Ž" differs at
        // the ninth character and is accepted. Both stored operators have the password x, which
        // the last check needs.
        QCOMPARE(Operateri::Dodaj(b, conn, QStringLiteral("Čedomir Ćosić"), QString(), QStringLiteral("x")).vrsta, VrstaGreške::Nema);
        QCOMPARE(Operateri::Dodaj(b, conn, QStringLiteral("ČEDOMIR ĆOVJEK"), QString(), QStringLiteral("y")).vrsta, VrstaGreške::Duplikat);
        QCOMPARE(Operateri::Dodaj(b, conn, QStringLiteral("čedomir ćosićka"), QString(), QStringLiteral("y")).vrsta, VrstaGreške::Duplikat);
        QCOMPARE(Operateri::Dodaj(b, conn, QStringLiteral("Čedomir Ž"), QString(), QStringLiteral("x")).vrsta, VrstaGreške::Nema);
        // The same password gives different hashes.
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(DISTINCT LozinkaHash) FROM OPERATERI")), 2L);
    }

    // The password change: the old one must be right and the new one typed twice; afterwards
    // only the new one logs in. A cancel keeps the operator.
    void izmjenaLozinke_data() { TestBaza::DodajPogone(); }
    void izmjenaLozinke()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        TestBaza::DodajOperatera(conn, QStringLiteral("Ana"), QStringLiteral("stara"));
        // IzmjenaLozinke takes no arguments, so the operator whose password changes has to be set
        // in the shared state first.
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
        DefVarijabli::oPrijava().ConnString = conn;
        QVERIFY(DefVarijabli::oPrijava().ProvjeriLozinku(QStringLiteral("ana"), QStringLiteral("stara")));

        // Three messages for three confirmations in one dialog, queued in the order they must
        // appear: wrong old password, differing repetition, success.
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Stara lozinka nije ispravna!"));
        poruke.Očekuj(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"));
        poruke.Očekuj(QStringLiteral("Lozinka je promijenjena."));
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &prozor = dynamic_cast<frmIzmjenaLozinke &>(d);
            prozor.txtStaraLozinka->setText(QStringLiteral("kriva"));
            prozor.txtNovaLozinka->setText(QStringLiteral("nova"));
            prozor.txtPonovljenaLozinka->setText(QStringLiteral("nova"));
            prozor.Potvrdi();
            // The new password stays in its field from the first attempt. Only the old password is
            // put right here, so the next refusal can come from the repetition alone.
            prozor.txtStaraLozinka->setText(QStringLiteral("stara"));
            prozor.txtPonovljenaLozinka->setText(QStringLiteral("nova2"));
            prozor.Potvrdi();
            prozor.txtPonovljenaLozinka->setText(QStringLiteral("nova"));
            prozor.Potvrdi();
            return prozor.result();
        });
        OpćeProcedure::IzmjenaLozinke();
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("Ana"));
        // A separate component, given nothing but the connection, has to get its answer from the
        // database and not from what the shared one remembers.
        cPrijava provjera;
        provjera.ConnString = conn;
        QVERIFY(provjera.ProvjeriLozinku(QStringLiteral("Ana"), QStringLiteral("nova")));
        QVERIFY(!provjera.ProvjeriLozinku(QStringLiteral("Ana"), QStringLiteral("stara")));
        QVERIFY(!provjera.ProvjeriLozinku(QStringLiteral("Nepoznat"), QStringLiteral("nova")));

        // Queued after the first change has finished, for the second call. Unlike a cancel at the
        // login, this one neither ends the program nor clears the operator.
        dijalozi.Dodaj([](QDialog &d) {
            dynamic_cast<frmIzmjenaLozinke &>(d).cmdPrekid->click();
            return d.result();
        });
        OpćeProcedure::IzmjenaLozinke();
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("Ana"));
    }

    // The first operator, the password change and the login are filled and confirmed from the
    // keyboard alone.
    void enterUZadnjemPoljuPotvrduje_data() { TestBaza::DodajPogone(); }
    void enterUZadnjemPoljuPotvrduje()
    {
        NOVA_BAZA(conn);
        cPrijava prijava;
        prijava.ConnString = conn;
        SkriptiranePoruke poruke;

        // The windows are built directly on a local cPrijava and shown by the helper, not opened
        // through OpćeProcedure, so no dialog script is needed. They share one component and one
        // database: the operator made in the first has the password changed in the second and logs
        // in through the third.
        frmPrviOperater prvi(prijava);
        UpišiTipkama(prvi, {{prvi.txtIme, "Ana"}, {prvi.txtImeIPrezime, "Ana Anic"}, {prvi.txtLozinka, "stara"},
                            {prvi.txtPonovljenaLozinka, "stara"}});
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM OPERATERI")), 1L);

        // Queued only now, because the first dialog must finish without showing a message.
        poruke.Očekuj(QStringLiteral("Lozinka je promijenjena."));
        frmIzmjenaLozinke izmjena(prijava, QStringLiteral("Ana"));
        UpišiTipkama(izmjena, {{izmjena.txtStaraLozinka, "stara"}, {izmjena.txtNovaLozinka, "nova"},
                               {izmjena.txtPonovljenaLozinka, "nova"}});
        QCOMPARE(poruke.Preostalo(), 0);

        // No name is offered, so typing has to start in the name field. The login uses the
        // lower-case name and the password just changed.
        frmPrijava prijavaProzor(prijava, QString());
        UpišiTipkama(prijavaProzor, {{prijavaProzor.txtOperater, "ana"}, {prijavaProzor.txtLozinka, "nova"}});
        // Covers the three dialogs together: the success message of the change is the single one
        // shown.
        QCOMPARE(poruke.Tekstovi(), QStringList({QStringLiteral("Lozinka je promijenjena.")}));
    }

    // Both dialogs that take a new password refuse a blank one with their own message and a
    // repetition that differs (clearing it); nothing is stored until both agree.
    void novaLozinkaOdbijena()
    {
        // There is no data slot here, so the test runs once and makes its own SQLite database.
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        cPrijava prijava;
        prijava.ConnString = conn;
        SkriptiranePoruke poruke;

        frmPrviOperater prvi(prijava);
        prvi.txtIme->setText(QStringLiteral("Ana"));
        // Both fields hold the same three blanks, so they agree and the refusal can only come from
        // the password being blank.
        prvi.txtLozinka->setText(QStringLiteral("   "));
        prvi.txtPonovljenaLozinka->setText(QStringLiteral("   "));
        poruke.Očekuj(QStringLiteral("Upisati lozinku!"));
        QVERIFY(!prvi.Potvrdi());
        prvi.txtLozinka->setText(QStringLiteral("stara"));
        // Differs from the password in the case of its first letter alone, so the repetition is
        // compared with case.
        prvi.txtPonovljenaLozinka->setText(QStringLiteral("Stara"));
        poruke.Očekuj(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"));
        QVERIFY(!prvi.Potvrdi());
        QCOMPARE(prvi.txtPonovljenaLozinka->text(), QString());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM OPERATERI")), 0L);
        // Only the repetition is refilled, as the refusal cleared it and left the other fields
        // alone.
        prvi.txtPonovljenaLozinka->setText(QStringLiteral("stara"));
        QVERIFY(prvi.Potvrdi());

        frmIzmjenaLozinke izmjena(prijava, QStringLiteral("Ana"));
        izmjena.txtStaraLozinka->setText(QStringLiteral("stara"));
        izmjena.txtNovaLozinka->setText(QStringLiteral(" "));
        izmjena.txtPonovljenaLozinka->setText(QStringLiteral(" "));
        poruke.Očekuj(QStringLiteral("Upisati novu lozinku!"));
        QVERIFY(!izmjena.Potvrdi());
        izmjena.txtNovaLozinka->setText(QStringLiteral("nova"));
        izmjena.txtPonovljenaLozinka->setText(QStringLiteral("nova2"));
        poruke.Očekuj(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"));
        QVERIFY(!izmjena.Potvrdi());
        QCOMPARE(izmjena.txtPonovljenaLozinka->text(), QString());
        // The old password still logs in after both refusals, so neither attempt reached the
        // table.
        QVERIFY(prijava.ProvjeriLozinku(QStringLiteral("Ana"), QStringLiteral("stara")));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // The purge: ROperL by age in days, LINFO to the rows within r of the newest; a setting
    // that is no whole number or negative counts as its default.
    void ciscenjeDnevnika_data()
    {
        // The expected counts are long because TestBaza::Broj returns that and QCOMPARE wants the
        // same type on both sides.
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("dana");
        QTest::addColumn<QString>("zapisa");
        QTest::addColumn<long>("ostaloROperL");
        QTest::addColumn<long>("ostaloLInfo");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QString p = QString::fromLatin1(pogon);
            // Three ROperL rows aged 1, 5 and 40 days and four LINFO rows are the start. Zero days
            // empties ROperL, while zero for LINFO still leaves the newest row.
            QTest::addRow("%s nula", pogon) << p << "0" << "0" << 0L << 1L;
            // A null text means that the setting is absent. The defaults drop only the 40-day row
            // and keep the four LINFO rows; abc and -5 must end the same way.
            QTest::addRow("%s zadano", pogon) << p << QString() << QString() << 2L << 4L;
            QTest::addRow("%s abc", pogon) << p << "abc" << "abc" << 2L << 4L;
            QTest::addRow("%s negativno", pogon) << p << "-5" << "-5" << 2L << 4L;
            // Two days keep the 1-day row alone. With LINFO numbered 1 to 4, the rows within 2 of
            // the newest are 2, 3 and 4, so three stay and not two.
            QTest::addRow("%s dva", pogon) << p << "2" << "2" << 1L << 3L;
        }
    }
    void ciscenjeDnevnika()
    {
        QFETCH(QString, dana);
        QFETCH(QString, zapisa);
        QFETCH(long, ostaloROperL);
        QFETCH(long, ostaloLInfo);
        NOVA_BAZA(conn);
        const QDateTime sada = Sat::Sada();
        // Each row is a minute older than its whole number of days, 86460 seconds for the first,
        // so no age falls exactly on a day limit.
        for (int starost : {1, 5, 40})
            QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO ROperL (VRIJEME, OPERATER) VALUES (?, 'X')"), {sada.addSecs(-starost * 86400 - 60)}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO LINFO (t) VALUES (?)"), {QByteArray("P")}));
        // A null value deletes the setting instead of storing an empty text, so a number saved by
        // an earlier data row can't pass for the default.
        for (const auto &[ime, vrijednost] : {std::pair{QStringLiteral("BrDROperL"), dana}, std::pair{QStringLiteral("BrZapLinfo"), zapisa}}) {
            if (vrijednost.isNull())
                PostavkeKorisnika::Obriši(QStringLiteral("Dorvel"), QStringLiteral("Settings"), ime);
            else
                QVERIFY(PostavkeKorisnika::Spremi(QStringLiteral("Dorvel"), QStringLiteral("Settings"), ime, vrijednost));
        }

        DefVarijabli::ConString.clear();
        DefVarijabli::OčistiDnevnike(); // no connection yet: nothing happens
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM ROperL")), 3L);

        DefVarijabli::ConString = conn;
        DefVarijabli::OčistiDnevnike();
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM ROperL")), ostaloROperL);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), ostaloLInfo);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO WHERE B = (SELECT MAX(B) FROM LINFO)")), 1L);
    }

    // A database that can't be read: the login tells the failure and changes no operator.
    void greskaKomponente()
    {
        // No dialog is scripted, since the failure has to come before a login window is needed.
        DefVarijabli::ConString = TestBaza::NepostojećaBaza();
        DefVarijabli::ImeOperatera = QStringLiteral("PRIJE");
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        QString ime;
        OpćeProcedure::PrijavaOperatera(ime);
        QCOMPARE(poruke.Prikazane().size(), 1);
        // Just the beginning is compared, which leaves the details of the failure free to differ.
        QVERIFY(poruke.Tekstovi().first().startsWith(QStringLiteral("Desila se greška: ")));
        // A failure keeps the previous operator, where a cancelled login clears it.
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("PRIJE"));
    }
};

// Creates a full QApplication, which the real windows and typed keys need.
QTEST_MAIN(TestPrijava)
#include "tst_prijava.moc"
