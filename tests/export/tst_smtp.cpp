#include "PostavkeTestnogSMTP.h"
#include "SMTPPonor.h"
#include "SkriptiranePoruke.h"
#include "TestOkolina.h"
#include "TestPrograma.h"
#include "export/SMTPVeza.h"
#include "export/frmSMTPPostavke.h"
#include "export/modSMTPEMail.h"

#include "PostavkeKorisnika.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The text of a header's encoded words.
QString Dekodiraj(const QString &vrijednost)
{
    static const QRegularExpression riječ(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=\\s*"));
    QByteArray utf8;
    qsizetype kraj = 0;
    for (auto i = riječ.globalMatch(vrijednost); i.hasNext();) {
        const auto m = i.next();
        utf8 += vrijednost.mid(kraj, m.capturedStart() - kraj).toUtf8();
        utf8 += QByteArray::fromBase64(m.captured(1).toLatin1());
        kraj = m.capturedEnd();
    }
    return QString::fromUtf8(utf8 + vrijednost.mid(kraj).toUtf8());
}

// The decoded bytes of the part whose headers hold the marker ("filename=\"r.pdf\"", "text/plain").
QByteArray DioPoruke(const QByteArray &poruka, const QByteArray &oznaka)
{
    const qsizetype z = poruka.indexOf(oznaka);
    if (z < 0)
        return {};
    const qsizetype početak = poruka.indexOf("\r\n\r\n", z) + 4;
    const qsizetype kraj = poruka.indexOf("\r\n--", početak);
    return QByteArray::fromBase64(poruka.mid(početak, kraj < 0 ? -1 : kraj - početak));
}

bool SadržiLozinku(const QString &mapa)
{
    for (const QFileInfo &f : QDir(mapa).entryInfoList(QDir::Files)) {
        QFile d(f.filePath());
        if (d.open(QIODevice::ReadOnly) && d.readAll().contains(TestSMTP::Lozinka.toUtf8()))
            return true;
    }
    return false;
}

} // namespace

class TestSMTP_ : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        TestSMTP::NoviKeyring();
        TestSMTP::ObrišiPostavke();
    }

    void porukaStizeSaZaglavljimaIPrilogom();
    void poslanePrilogeBriseSamoNaZahtjev();
    void odbijeniPrimateljUProzoruGreske();
    void posluziteljKojiNePozdravi();
    void nepostojeciPrilogNeSaljeNista();
    void nedostajuPostavke();
    void lozinkaNigdjeUTekstu();
    void lozinkaNikadNesifriranoVanRacunala();
    void bezKeyringaLozinkaZaOvajRad();
    void dijalogSpremaIProvjerava();
    void testnaPoruka();
    void opisNeuspjeha_data();
    void opisNeuspjeha();
    void posluziteljBezPrijave();
};

void TestSMTP_::porukaStizeSaZaglavljimaIPrilogom()
{
    SMTPPonor ponor;
    TestSMTP::PostaviSMTP(ponor.Port());
    QTemporaryDir mapa;
    const QString pdf = mapa.filePath(QStringLiteral("r.pdf"));
    QByteArray bajtovi("%PDF-1.4\n");
    for (int i = 0; i < 3000; ++i)
        bajtovi += char(i * 7 % 256);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bajtovi) == bajtovi.size());
    f.close();

    SkriptiranePoruke poruke;
    QVERIFY(modSMTPEMail::PošaljiSMTP(QStringLiteral("Račun 5/2024"), QStringLiteral("b@test.local;c@test.local"),
                                      QStringLiteral("Poštovani,\nšaljemo račun."), pdf, QStringLiteral("d@test.local"),
                                      QStringLiteral("e@test.local"), false, QString(), QString()));
    QVERIFY(poruke.Prikazane().isEmpty());

    const QStringList n = ponor.Naredbe();
    QVERIFY2(n.contains(QStringLiteral("MAIL FROM:<a@test.local>")), qPrintable(n.join('\n')));
    QStringList rcpt = n.filter(QStringLiteral("RCPT TO:"));
    QCOMPARE(rcpt, (QStringList{"RCPT TO:<b@test.local>", "RCPT TO:<c@test.local>", "RCPT TO:<d@test.local>",
                                "RCPT TO:<e@test.local>"}));
    QCOMPARE(ponor.Poruke().size(), 1);
    const QByteArray p = ponor.Poruke().first();
    QCOMPARE(TestSMTP::Zaglavlje(p, "From"), QStringLiteral("a@test.local"));
    QCOMPARE(TestSMTP::Zaglavlje(p, "To"), QStringLiteral("b@test.local, c@test.local"));
    QCOMPARE(TestSMTP::Zaglavlje(p, "Cc"), QStringLiteral("d@test.local"));
    // The blind copy goes only in RCPT: no header names it (the Message-ID may end in "e@test.local").
    QVERIFY(TestSMTP::Zaglavlje(p, "Bcc").isEmpty());
    for (const char *ime : {"From", "To", "Cc"})
        QVERIFY(!TestSMTP::Zaglavlje(p, ime).contains(QStringLiteral("e@test.local")));
    QCOMPARE(Dekodiraj(TestSMTP::Zaglavlje(p, "Subject")), QStringLiteral("Račun 5/2024"));
    QVERIFY(!TestSMTP::Zaglavlje(p, "Date").isEmpty());
    QCOMPARE(QString::fromUtf8(DioPoruke(p, "text/plain")), QStringLiteral("Poštovani,\r\nšaljemo račun."));
    QCOMPARE(p.count("filename="), 1);
    QCOMPARE(DioPoruke(p, "filename=\"r.pdf\""), bajtovi);
    QVERIFY(QFile::exists(pdf));
}

void TestSMTP_::poslanePrilogeBriseSamoNaZahtjev()
{
    SMTPPonor ponor;
    TestSMTP::PostaviSMTP(ponor.Port());
    QTemporaryDir mapa;
    const QString a = mapa.filePath(QStringLiteral("a.txt")), b = mapa.filePath(QStringLiteral("b č.txt"));
    for (const QString &put : {a, b}) {
        QFile f(put);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    SkriptiranePoruke poruke;
    // Empty parts of a list are skipped rather than sent as empty addresses.
    QVERIFY(modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("b@test.local;"), QStringLiteral("T"), a,
                                      QString(), QString(), true, QStringLiteral("  "), b));
    QCOMPARE(ponor.Naredbe().filter(QStringLiteral("RCPT")), QStringList{"RCPT TO:<b@test.local>"});
    QVERIFY(ponor.Poruke().first().contains("filename*=UTF-8''b%20%C4%8D.txt"));
    QVERIFY(!QFile::exists(a) && !QFile::exists(b));
}

void TestSMTP_::odbijeniPrimateljUProzoruGreske()
{
    SMTPPonor ponor(SMTPPonor::Način::OdbijPrimatelja);
    TestSMTP::PostaviSMTP(ponor.Port());
    SkriptiranePoruke poruke;
    TestSMTP::ProzoriGreške greške;
    greške.Očekuj();
    QVERIFY(!modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"),
                                       QString(), QString(), QString(), false, QString(), QString()));
    QCOMPARE(greške.naslovi, QStringList{"Opis greške"});
    const QString g = greške.tekstovi.first();
    QVERIFY2(g.startsWith(QStringLiteral("Greška: ")) && g.contains(QStringLiteral("550 5.1.1 Nepoznat primatelj")), qPrintable(g));
    QVERIFY(ponor.Poruke().isEmpty());
}

void TestSMTP_::posluziteljKojiNePozdravi()
{
    SMTPPonor ponor(SMTPPonor::Način::BezPozdrava);
    // A wait longer than the default 5 s: having waited past the default shows the setting was
    // taken, as a busy machine only makes a wait longer; the upper bound lies far from it, below
    // the 30 s a silent server is otherwise given.
    TestSMTP::PostaviSMTP(ponor.Port(), 7);
    TestSMTP::ProzoriGreške greške;
    greške.Očekuj();
    QElapsedTimer t;
    t.start();
    QVERIFY(!modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"),
                                       QString(), QString(), QString(), false, QString(), QString()));
    QVERIFY2(t.elapsed() >= 6500 && t.elapsed() < 25000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(greške.naslovi, QStringList{"Opis greške"});
}

void TestSMTP_::nepostojeciPrilogNeSaljeNista()
{
    SMTPPonor ponor;
    TestSMTP::PostaviSMTP(ponor.Port());
    QTemporaryDir mapa;
    const QString prvi = mapa.filePath(QStringLiteral("prvi.txt"));
    QFile f(prvi);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TestSMTP::ProzoriGreške greške;
    greške.Očekuj();
    QVERIFY(!modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"), prvi,
                                       QString(), QString(), true, mapa.filePath(QStringLiteral("nema.pdf")), QString()));
    QVERIFY(greške.tekstovi.first().contains(QStringLiteral("nema.pdf")));
    QVERIFY(ponor.Naredbe().filter(QStringLiteral("MAIL FROM")).isEmpty());
    QVERIFY(QFile::exists(prvi));
}

void TestSMTP_::nedostajuPostavke()
{
    KljučeviPostavki::SMTPOd().Spremi(QStringLiteral("a@test.local"));
    KljučeviPostavki::SMTPKorisnik().Spremi(QStringLiteral("u"));
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Nisu uneseni podaci o konfiguraciji za slanje putem SMTP-a:\n\nSMTP Host Name!\n"
                                 "SMTP Password (lozinka)!\n\n\nUnesite podatke u konfiguraciji"));
    QVERIFY(!modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"),
                                       QString(), QString(), QString(), false, QString(), QString()));
    QCOMPARE(poruke.Prikazane().first().naslov, QStringLiteral("Postavite konfiguraciju SMTP-a"));
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
}

void TestSMTP_::lozinkaNigdjeUTekstu()
{
    // A login on a server that then refuses the recipient: the error text shows the
    // conversation without the credentials.
    SMTPPonor ponor(SMTPPonor::Način::OdbijPrimatelja, true);
    TestSMTP::PostaviSMTP(ponor.Port());
    TestSMTP::ProzoriGreške greške;
    greške.Očekuj();
    QVERIFY(!modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"),
                                       QString(), QString(), QString(), false, QString(), QString()));
    QVERIFY(!ponor.Naredbe().filter(QStringLiteral("AUTH")).isEmpty());
    const QString tekst = greške.tekstovi.first();
    QVERIFY2(tekst.contains(QStringLiteral("550")), qPrintable(tekst));
    const QByteArray plain = QByteArray("\0u\0", 3) + TestSMTP::Lozinka.toUtf8();
    for (const QString &zabranjeno : {TestSMTP::Lozinka, QString::fromLatin1(plain.toBase64()),
                                      QString::fromLatin1(TestSMTP::Lozinka.toUtf8().toBase64())})
        QVERIFY2(!tekst.contains(zabranjeno), qPrintable(tekst));

    frmSMTPPostavke dijalog;
    dijalog.SpremiPostavke();
    PostavkeKorisnika::Spremi();
    QCOMPARE(dijalog.txtSMTPPassword->text(), TestSMTP::Lozinka);
    QVERIFY(!SadržiLozinku(PostavkeKorisnika::Mapa()));
}

void TestSMTP_::lozinkaNikadNesifriranoVanRacunala()
{
    TestSMTP::PostaviSMTP(25);
    KljučeviPostavki::SMTPPoslužitelj().Spremi(QStringLiteral("mail.example.invalid"));
    TestSMTP::ProzoriGreške greške;
    greške.Očekuj();
    QVERIFY(!modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"),
                                       QString(), QString(), QString(), false, QString(), QString()));
    QVERIFY2(greške.tekstovi.first().contains(QStringLiteral("SSL ili StartTLS")), qPrintable(greške.tekstovi.first()));
}

void TestSMTP_::bezKeyringaLozinkaZaOvajRad()
{
    TestSMTP::NoviKeyring(false);
    SMTPPonor ponor;
    TestSMTP::PostaviSMTP(ponor.Port());
    TestSMTP::NoviKeyring(false); // a new run of the program: nothing kept
    SkriptiranePoruke poruke;
    poruke.Unesi(TestSMTP::Lozinka);
    QVERIFY(modSMTPEMail::ProvjeriSMTPPostavke());
    QCOMPARE(poruke.Upiti().size(), 1);
    QVERIFY(modSMTPEMail::ProvjeriSMTPPostavke());
    QCOMPARE(poruke.Upiti().size(), 1);
    QCOMPARE(modSMTPEMail::Postavke().lozinka, TestSMTP::Lozinka);

    // A cancelled question leaves the password missing.
    TestSMTP::NoviKeyring(false);
    poruke.Unesi(QString());
    poruke.Odgovori();
    QVERIFY(!modSMTPEMail::ProvjeriSMTPPostavke());
    QVERIFY(poruke.Tekstovi().last().contains(QStringLiteral("SMTP Password (lozinka)!")));
}

void TestSMTP_::dijalogSpremaIProvjerava()
{
    SkriptiranePoruke poruke;
    {
        frmSMTPPostavke d;
        QCOMPARE(d.ubSMTPPort->value(), 25);
        QCOMPARE(d.ubSMTPTimeout->value(), 5);
        d.cmdIzlaz_Click(); // nothing touched: no question
    }
    QVERIFY(poruke.Prikazane().isEmpty());
    {
        frmSMTPPostavke d;
        QTest::keyClicks(d.txtSMTPFrom, QStringLiteral("  a@test.local "));
        poruke.Očekuj(QStringLiteral("Mora se unijeti SMTP Host Name!"));
        d.cmdSpremi_Click();
        QCOMPARE(d.txtSMTPFrom->text(), QStringLiteral("a@test.local"));
        QVERIFY(!KljučeviPostavki::SMTPOd().Postoji());
        d.chkSMTPStartTLS->click();
        poruke.Očekuj(QStringLiteral("Mijenjali ste podatke, a niste izvršili spremanje. Želite li spremiti podatke?"),
                      Poruke::Odgovor::Da);
        d.cmdIzlaz_Click();
    }
    QCOMPARE(KljučeviPostavki::SMTPOd().Pročitaj(), QStringLiteral("a@test.local"));
    QCOMPARE(KljučeviPostavki::SMTPStartTLS().Pročitaj(), QStringLiteral("True"));
    QCOMPARE(KljučeviPostavki::SMTPPort().Pročitaj(), QStringLiteral("25"));
    QCOMPARE(poruke.Preostalo(), 0);
}

void TestSMTP_::testnaPoruka()
{
    SMTPPonor ponor;
    TestSMTP::PostaviSMTP(ponor.Port());
    frmSMTPPostavke d;
    SkriptiranePoruke poruke;
    poruke.Unesi(QStringLiteral("x"));
    poruke.Očekuj(QStringLiteral("Nije ispravan format e-mail adrese!"));
    d.cmdSlanjeTestEMail_Click();
    QCOMPARE(poruke.Prikazane().last().naslov, QStringLiteral("Greška"));
    QCOMPARE(KljučeviPostavki::SMTPTestniPrimatelj().Pročitaj(), QStringLiteral("@gmail.com"));

    poruke.Unesi(QStringLiteral(" t@test.local "));
    poruke.Odgovori();
    d.cmdSlanjeTestEMail_Click();
    QVERIFY2(poruke.Tekstovi().last().startsWith(QStringLiteral("Mail Sent! / Poruka poslana uspješno! Slanje trajalo: "))
                 && poruke.Tekstovi().last().endsWith(QStringLiteral(" s")),
             qPrintable(poruke.Tekstovi().last()));
    QCOMPARE(poruke.Prikazane().last().naslov, QStringLiteral("Ispravna konfiguracija"));
    QCOMPARE(KljučeviPostavki::SMTPTestniPrimatelj().Pročitaj(), QStringLiteral("t@test.local"));
    QCOMPARE(ponor.Naredbe().filter(QStringLiteral("RCPT")), QStringList{"RCPT TO:<t@test.local>"});
    QVERIFY(TestSMTP::Zaglavlje(ponor.Poruke().first(), "Subject").startsWith(QStringLiteral("This is a test / Ovo je test ")));

    // A failed test keeps what was typed.
    d.txtSMTPHostName->setText(QStringLiteral("127.0.0.1"));
    d.ubSMTPPort->setValue(1);
    poruke.Unesi(QStringLiteral("z@test.local"));
    TestSMTP::ProzoriGreške greške;
    greške.Očekuj();
    d.cmdSlanjeTestEMail_Click();
    QCOMPARE(greške.naslovi, QStringList{"Opis greške"});
    QCOMPARE(KljučeviPostavki::SMTPTestniPrimatelj().Pročitaj(), QStringLiteral("z@test.local"));
    QCOMPARE(KljučeviPostavki::SMTPPort().Pročitaj(), QStringLiteral("1"));
}

void TestSMTP_::opisNeuspjeha_data()
{
    QTest::addColumn<int>("način"); // -1: nobody listens on the port
    QTest::addColumn<bool>("prijava");
    QTest::addColumn<bool>("startTLS");
    QTest::addColumn<QString>("očekivano"); // %1 the port
    using N = SMTPPonor::Način;
    QTest::newRow("nedostupan") << -1 << false << false
                                << QStringLiteral("Poslužitelj e-pošte 127.0.0.1 (port %1) nije dostupan: veza s njim nije uspostavljena.");
    QTest::newRow("bez odgovora") << int(N::BezPozdrava) << false << false
                                  << QStringLiteral("Poslužitelj e-pošte 127.0.0.1 (port %1) nije odgovorio u 1 s.");
    QTest::newRow("prijava odbijena") << int(N::OdbijPrijavu) << true << false
                                      << QStringLiteral("Poslužitelj e-pošte je odbio prijavu: provjerite korisničko ime i lozinku u "
                                                        "SMTP postavkama.\nOdgovor poslužitelja: 535 5.7.8 Prijava odbijena");
    QTest::newRow("primatelj odbijen") << int(N::OdbijPrimatelja) << false << false
                                       << QStringLiteral("Poslužitelj e-pošte je odbio primatelja poruke.\nOdgovor poslužitelja: 550 5.1.1 "
                                                         "Nepoznat primatelj");
    QTest::newRow("bez šifriranja") << int(N::Normalno) << false << true
                                    << QStringLiteral("Poslužitelj e-pošte ne nudi šifriranu vezu (StartTLS), a poruka se nešifrirano ne "
                                                      "šalje.");
}

// A failed send says first, in the user's words, what happened, then the server's own refusal,
// then libcurl's text.
void TestSMTP_::opisNeuspjeha()
{
    QFETCH(int, način);
    QFETCH(bool, prijava);
    QFETCH(bool, startTLS);
    QFETCH(QString, očekivano);
    std::unique_ptr<SMTPPonor> ponor;
    quint16 port = 0;
    if (način >= 0) {
        ponor = std::make_unique<SMTPPonor>(SMTPPonor::Način(način), prijava);
        port = ponor->Port();
    } else {
        SMTPPonor zatvoreni;
        port = zatvoreni.Port();
    }
    PostavkeSMTP postavke;
    postavke.od = QStringLiteral("a@test.local");
    postavke.poslužitelj = QStringLiteral("127.0.0.1");
    postavke.korisnik = QStringLiteral("u");
    postavke.lozinka = TestSMTP::Lozinka;
    postavke.startTLS = startTLS;
    postavke.port = port;
    postavke.vrijemeČekanja = 1;
    QString greška;
    QVERIFY(!SMTPVeza::Pošalji(postavke, postavke.od, {QStringLiteral("x@test.local")}, "Subject: T\r\n\r\nT\r\n", greška));
    const QStringList dijelovi = greška.split(QStringLiteral("\n\n"));
    QCOMPARE(dijelovi.first(), očekivano.contains(QLatin1String("%1")) ? očekivano.arg(port) : očekivano);
    QVERIFY2(dijelovi.size() > 1 && !dijelovi[1].isEmpty(), qPrintable(greška)); // libcurl's own text follows
}

// Without a user name the server has no login: the settings are saved without a password, the
// check asks for none even without a keyring, and the message goes out without AUTH.
void TestSMTP_::posluziteljBezPrijave()
{
    TestSMTP::NoviKeyring(false);
    SMTPPonor ponor;
    SkriptiranePoruke poruke;
    {
        frmSMTPPostavke d;
        d.txtSMTPFrom->setText(QStringLiteral("a@test.local"));
        d.txtSMTPHostName->setText(QStringLiteral("127.0.0.1"));
        d.ubSMTPPort->setValue(ponor.Port());
        d.cmdSpremi_Click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QVERIFY(modSMTPEMail::ProvjeriSMTPPostavke());
    QVERIFY(modSMTPEMail::PošaljiSMTP(QStringLiteral("P"), QStringLiteral("x@test.local"), QStringLiteral("T"), QString(),
                                      QString(), QString(), false, QString(), QString()));
    QVERIFY(poruke.Prikazane().isEmpty() && poruke.Upiti().isEmpty());
    QVERIFY(ponor.Naredbe().filter(QStringLiteral("AUTH")).isEmpty());
    QCOMPARE(ponor.Poruke().size(), 1);

    // With a user name the password is asked for.
    {
        frmSMTPPostavke d;
        d.txtSMTPUserName->setText(QStringLiteral("u"));
        poruke.Očekuj(QStringLiteral("Mora se unijeti SMTP Password (lozinka)!"));
        d.cmdSpremi_Click();
        QCOMPARE(poruke.Preostalo(), 0);
    }
}

QTEST_MAIN(TestSMTP_)
#include "tst_smtp.moc"
