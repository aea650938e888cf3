#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/KljuceviInstalacije.h"
#include "core/pokretanje/Kodiranje.h"
#include "core/prijava/PrijavaIzKomandneLinije.h"
#include "core/prijava/PrijavaOperatera.h"
#include "core/prijava/frmPrijava.h"
#include "core/veza/modTBRegistry.h"
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestPrograma.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the run command's key script for the file; its exit code, its output in `izlaz`.
int PokreniSkriptu(const QString &datoteka, QByteArray *izlaz = nullptr)
{
    QProcess p;
    QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
    okolina.insert(QStringLiteral("ORVEDAL_SYSTEM_CONFIG"), datoteka);
    p.setProcessEnvironment(okolina);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {QStringLiteral(ORVEDAL_SKRIPTA_KLJUCEVA)});
    if (!p.waitForFinished(30000))
        return -1;
    if (izlaz)
        *izlaz = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool Zapiši(const QString &datoteka, const QByteArray &sadržaj)
{
    QFile f(datoteka);
    return QDir().mkpath(QFileInfo(datoteka).path()) && f.open(QIODevice::WriteOnly) && f.write(sadržaj) == sadržaj.size();
}

QByteArray Sadržaj(const QString &datoteka)
{
    QFile f(datoteka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestKljuceviInstalacije : public TestPrograma {
    Q_OBJECT
    QTemporaryDir m_mapa;
    int m_broj = 0;

    // A path in a folder that does not exist yet; the program reads it from now on.
    QString NovaDatoteka()
    {
        const QString put = m_mapa.path() + QStringLiteral("/%1/orvedal/orvedal.ini").arg(++m_broj);
        qputenv("ORVEDAL_SYSTEM_CONFIG", QFile::encodeName(put));
        return put;
    }

private slots:
    // A missing file is made with keys the program accepts, readable by this user only, and
    // the keys are not printed; the program then says nothing at start and can store the
    // database password in the file.
    void skriptaStvaraKljuceve()
    {
        const QString put = NovaDatoteka();
        QByteArray izlaz;
        QCOMPARE(PokreniSkriptu(put, &izlaz), 0);
        // Owner read and write; nothing for the group and the others, on the file and its folder.
        const QFileDevice::Permissions grupaIOstali(0x0077);
        QCOMPARE(QFile::permissions(put) & (grupaIOstali | QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFileInfo(QFileInfo(put).path()).permissions() & grupaIOstali, QFileDevice::Permissions());

        QCOMPARE(KljučeviInstalacije::Nedostaju(), QStringList());
        const QByteArray ključOperatera = KljučeviKodiranja::KljučOperatera().value_or(QByteArray());
        const QByteArray ključBaze = KljučeviKodiranja::KljučLozinkeBaze().value_or(QByteArray());
        QVERIFY(!izlaz.contains(ključOperatera) && !izlaz.contains(ključBaze));
        QCOMPARE(DefVarijabli::KontrolniBrojLozinke(QStringLiteral("lozinka")).size(), 3);
        QCOMPARE(DefVarijabli::KontrolniBrojOperatera(QStringLiteral("ANA")).size(), 3);
        {
            SkriptiranePoruke poruke;
            KljučeviInstalacije::JaviNedostajuće();
            QCOMPARE(poruke.Tekstovi(), QStringList());
        }
        QVERIFY(modTBRegistry::SpremiSaLozinku(QStringLiteral("Lozinka-Servera")));
        QCOMPARE(modTBRegistry::PročitajSaLozinku(), QStringLiteral("Lozinka-Servera"));
        QCOMPARE(KljučeviKodiranja::KljučOperatera().value_or(QByteArray()), ključOperatera);

        // Another installation gets other keys.
        NovaDatoteka();
        QCOMPARE(PokreniSkriptu(QString::fromLocal8Bit(qgetenv("ORVEDAL_SYSTEM_CONFIG"))), 0);
        QVERIFY(KljučeviKodiranja::KljučOperatera().value_or(ključOperatera) != ključOperatera);
    }

    // An existing file is never rewritten, whatever it holds.
    void postojecaDatotekaOstaje_data()
    {
        QTest::addColumn<QByteArray>("sadrzaj");
        QTest::newRow("prazna") << QByteArray();
        QTest::newRow("svoji kljucevi") << QByteArray("[Kodiranje]\nKljucOperatera=vlastiti-kljuc-1234\n");
    }
    void postojecaDatotekaOstaje()
    {
        QFETCH(QByteArray, sadrzaj);
        const QString put = NovaDatoteka();
        QVERIFY(Zapiši(put, sadrzaj));
        QCOMPARE(PokreniSkriptu(put), 0);
        QCOMPARE(Sadržaj(put), sadrzaj);
    }

    // The message at start names the file and each key that is missing or of a wrong
    // length, and only those.
    void porukaImenujeKljuc_data()
    {
        QTest::addColumn<QByteArray>("sadrzaj");
        QTest::addColumn<QStringList>("nedostaju");
        const QByteArray komandna = "[KomandnaLinija]\nDjeliteljLozinke=211\nDjeliteljOperatera=577\n";
        QTest::newRow("bez datoteke") << QByteArray() << QStringList{
            "[Kodiranje] KljucOperatera", "[Kodiranje] KljucLozinkeBaze", "[KomandnaLinija] DjeliteljLozinke",
            "[KomandnaLinija] DjeliteljOperatera"};
        QTest::newRow("bez kljuca operatera") << "[Kodiranje]\nKljucLozinkeBaze=abcdefghi\n" + komandna
                                              << QStringList{"[Kodiranje] KljucOperatera"};
        QTest::newRow("kratak kljuc, djelitelj 0")
            << QByteArray("[Kodiranje]\nKljucLozinkeBaze=abcdefgh\nKljucOperatera=abcdefghijklmnopqr\n"
                          "[KomandnaLinija]\nDjeliteljLozinke=0\nDjeliteljOperatera=577\n")
            << QStringList{"[Kodiranje] KljucLozinkeBaze", "[KomandnaLinija] DjeliteljLozinke"};
    }
    void porukaImenujeKljuc()
    {
        QFETCH(QByteArray, sadrzaj);
        QFETCH(QStringList, nedostaju);
        const QString put = NovaDatoteka();
        if (!sadrzaj.isEmpty())
            QVERIFY(Zapiši(put, sadrzaj));
        QCOMPARE(KljučeviInstalacije::Nedostaju(), nedostaju);
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        KljučeviInstalacije::JaviNedostajuće();
        QCOMPARE(poruke.Prikazane().size(), 1);
        const QString tekst = poruke.Prikazane().first().tekst;
        QVERIFY2(tekst.contains(put), qPrintable(tekst));
        for (const QString &ključ : {QStringLiteral("KljucOperatera"), QStringLiteral("KljucLozinkeBaze"),
                                     QStringLiteral("DjeliteljLozinke"), QStringLiteral("DjeliteljOperatera")}) {
            const bool naveden = std::any_of(nedostaju.begin(), nedostaju.end(),
                                             [&](const QString &n) { return n.endsWith(ključ); });
            QCOMPARE(tekst.contains(ključ), naveden);
        }
    }

    // In an installation made by the run command a login through the dialog leaves its row
    // in the login log.
    void prijavaUpisujeDnevnik_data() { TestBaza::DodajPogone(); }
    void prijavaUpisujeDnevnik()
    {
        const QString put = NovaDatoteka();
        QCOMPARE(PokreniSkriptu(put), 0);
        NOVA_BAZA(conn);
        QVERIFY(TestBaza::DodajOperatera(conn, QStringLiteral("ANA"), QStringLiteral("Tajna-1")));
        DefVarijabli::ConString = conn;
        DefVarijabli::ImeOperatera.clear();
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &prozor = dynamic_cast<frmPrijava &>(d);
            prozor.txtOperater->setText(QStringLiteral("ANA"));
            prozor.txtLozinka->setText(QStringLiteral("Tajna-1"));
            prozor.Potvrdi();
            return prozor.result();
        });
        QString ime;
        OpćeProcedure::PrijavaOperatera(ime);
        QCOMPARE(DefVarijabli::ImeOperatera, QStringLiteral("ANA"));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM LINFO")), 1L);
        DefVarijabli::oRadSaBazom().ZatvoriVezu();
    }
};

QTEST_MAIN(TestKljuceviInstalacije)
#include "tst_kljuceviinstalacije.moc"
