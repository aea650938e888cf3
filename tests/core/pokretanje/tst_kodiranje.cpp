#include "core/pokretanje/Kodiranje.h"
#include "SistemskePostavke.h"
#include "TestOkolina.h"
#include "TestPrograma.h"
#include "Windows1250.h"
#include "core/veza/modTBRegistry.h"

#include <QFileInfo>
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString KljučBaze = QStringLiteral("Ab3#kQ9zŽ");            // 9 characters
const QString KljučOp = QStringLiteral("operaterski-ključ1");      // 18 characters

QByteArray B(std::initializer_list<int> kodovi)
{
    QByteArray b;
    for (int k : kodovi)
        b.append(char(k));
    return b;
}

QByteArray Spremljeno()
{
    return SistemskePostavke::PročitajBajtove("Software/Dorvel", "SaPwd").value_or(QByteArray("<nema>"));
}

} // namespace

class TestKodiranje : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        QFile::remove(TestOkolina::SistemskaDatoteka());
        QVERIFY(SistemskePostavke::Spremi("Kodiranje", "KljucLozinkeBaze", KljučBaze));
        QVERIFY(SistemskePostavke::Spremi("Kodiranje", "KljucOperatera", KljučOp));
    }

    void kodirajXOR_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QByteArray>("kljuc");
        QTest::addColumn<QByteArray>("ocekivano");
        QTest::newRow("prazan tekst") << QByteArray() << QByteArray("abc") << QByteArray();
        // Text positions 1..5 meet key positions 2, 3, 1, 2, 3.
        QTest::newRow("kljuc od tri") << QByteArray("\x01\x02\x04\x08\x10") << QByteArray("\x20\x40\x60", 3)
                                      << B({0x41, 0x62, 0x24, 0x48, 0x70});
        QTest::newRow("kljuc od jednog") << QByteArray("abc") << QByteArray("\x01") << QByteArray("`cb");
        // A text character equal to the key character it meets gives byte 0, which is kept.
        QTest::newRow("nula ostaje") << QByteArray("BxB") << QByteArray("AB") << B({0, 'x' ^ 'A', 0});
        QTest::newRow("prazan kljuc") << QByteArray("abc") << QByteArray() << QByteArray();
    }
    void kodirajXOR()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QByteArray, kljuc);
        QFETCH(QByteArray, ocekivano);
        const QByteArray kodirano = DefVarijabli::KodirajXOR(tekst, kljuc);
        QCOMPARE(kodirano, ocekivano);
        if (!kljuc.isEmpty()) {
            QCOMPARE(kodirano.size(), tekst.size());
            QCOMPARE(DefVarijabli::KodirajXOR(kodirano, kljuc), tekst);
        }
    }

    // On the Windows-1250 codes of the characters: č is E8, Ž 8E; a character the code page
    // lacks becomes '?' first and does not come back.
    void kodirajXORTekst()
    {
        const QByteArray kod = DefVarijabli::KodirajXOR(QStringLiteral("čA"), QStringLiteral("xŽ\x01"));
        QCOMPARE(kod, B({0xE8 ^ 0x8E, 'A' ^ 0x01}));
        QCOMPARE(Windows1250::Dekodiraj(DefVarijabli::KodirajXOR(kod, Windows1250::Kodiraj(QStringLiteral("xŽ\x01")))),
                 QStringLiteral("čA"));
        const QByteArray kineski = DefVarijabli::KodirajXOR(QStringLiteral("中"), QStringLiteral("ab"));
        QCOMPARE(DefVarijabli::KodirajXOR(kineski, QByteArray("ab")), QByteArray("?"));
    }

    void kljuceviInstalacije()
    {
        QCOMPARE(KljučeviKodiranja::KljučLozinkeBaze(), std::optional(Windows1250::Kodiraj(KljučBaze)));
        QCOMPARE(KljučeviKodiranja::KljučOperatera(), std::optional(Windows1250::Kodiraj(KljučOp)));
        // A key of another length is no key.
        QVERIFY(SistemskePostavke::Spremi("Kodiranje", "KljucLozinkeBaze", "kratak"));
        QCOMPARE(KljučeviKodiranja::KljučLozinkeBaze(), std::nullopt);
        QVERIFY(SistemskePostavke::Obriši("Kodiranje", "KljucOperatera"));
        QCOMPARE(KljučeviKodiranja::KljučOperatera(), std::nullopt);
    }

    // Nothing stored: the installation's default, or nothing at all (the embedded engine needs none).
    void bezSpremljeneLozinke()
    {
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QString());
        QVERIFY(SistemskePostavke::Spremi("Software/Dorvel", "ZadanaLozinkaBaze", "Zad123"));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Zad123"));
        // A value longer than 1023 bytes reads as missing.
        QVERIFY(SistemskePostavke::SpremiBajtove("Software/Dorvel", "SaPwd", QByteArray(1100, 'x')));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Zad123"));
        // An empty value means none.
        QVERIFY(SistemskePostavke::SpremiBajtove("Software/Dorvel", "SaPwd", QByteArray()));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Zad123"));
    }

    void spremiIProcitaj()
    {
        QVERIFY(SistemskePostavke::Spremi("Software/Dorvel", "ZadanaLozinkaBaze", "Zad123"));
        // The group is created on the first write; blanks around the password are dropped.
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("  Tajna ž;\"1  ")));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Tajna ž;\"1"));
        // Stored scrambled with the database-password key, never in the clear.
        QCOMPARE(Spremljeno(), DefVarijabli::KodirajXOR(QStringLiteral("Tajna ž;\"1"), KljučBaze));
        QFile datoteka(TestOkolina::SistemskaDatoteka());
        QVERIFY(datoteka.open(QIODevice::ReadOnly));
        QVERIFY(!datoteka.readAll().contains("Tajna"));

        // A key character met by the same character gives byte 0, kept through the file.
        const QString sNulom = QString(QChar(KljučBaze[1])) + "x";
        QVERIFY(modTBRegistry::SpremiSaLozinku(sNulom));
        QCOMPARE(Spremljeno().at(0), '\0');
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), sNulom);

        // A blank password removes the stored one (true), then there is nothing to remove (false).
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("   ")));
        QCOMPARE(Spremljeno(), QByteArray("<nema>"));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Zad123"));
        QVERIFY(!modTBRegistry::SpremiSaLozinku(QString()));
    }

    // Without the key the password can be neither stored nor read; what was stored stays.
    void bezKljuca()
    {
        QVERIFY(modTBRegistry::SpremiSaLozinku("staro"));
        const QByteArray prije = Spremljeno();
        QVERIFY(SistemskePostavke::Obriši("Kodiranje", "KljucLozinkeBaze"));
        QVERIFY(!modTBRegistry::SpremiSaLozinku("novo"));
        QCOMPARE(Spremljeno(), prije);
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QString());
    }

    // A user who may not write the machine-wide file: false, and the stored password stays.
    void bezPravaPisanja()
    {
        QVERIFY(modTBRegistry::SpremiSaLozinku("staro"));
        const QString datoteka = TestOkolina::SistemskaDatoteka();
        const QString sustav = QFileInfo(datoteka).absolutePath();
        const QString korijen = QFileInfo(sustav).absolutePath();
        const auto pravaDatoteke = QFile::permissions(datoteka);
        const auto pravaSustava = QFile::permissions(sustav);
        const auto pravaKorijena = QFile::permissions(korijen);
        const auto citljivo = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const auto prolaz = citljivo | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(datoteka, citljivo));
        QVERIFY(QFile::setPermissions(sustav, prolaz));
        QVERIFY(QFile::setPermissions(korijen, prolaz | QFileDevice::WriteOwner));

        int izlaz = -1;
        if (::geteuid() == 0) {
            // root writes whatever the mode says: the attempt runs as an ordinary user.
            const pid_t dijete = ::fork();
            if (dijete == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
                const bool spremljeno = modTBRegistry::SpremiSaLozinku("novo");
                const bool obrisano = modTBRegistry::SpremiSaLozinku("");
                ::_exit(!spremljeno && !obrisano && modTBRegistry::PročitajSaLozinku() == "staro" ? 0 : 1);
            }
            int stanje = 0;
            ::waitpid(dijete, &stanje, 0);
            izlaz = WIFEXITED(stanje) ? WEXITSTATUS(stanje) : -2;
        } else {
            const bool spremljeno = modTBRegistry::SpremiSaLozinku("novo");
            const bool obrisano = modTBRegistry::SpremiSaLozinku("");
            izlaz = !spremljeno && !obrisano && modTBRegistry::PročitajSaLozinku() == "staro" ? 0 : 1;
        }
        QFile::setPermissions(korijen, pravaKorijena);
        QFile::setPermissions(sustav, pravaSustava);
        QFile::setPermissions(datoteka, pravaDatoteke);
        QCOMPARE(izlaz, 0);
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("staro"));
    }
};

QTEST_MAIN(TestKodiranje)
#include "tst_kodiranje.moc"
