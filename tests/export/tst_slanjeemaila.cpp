/*
 * Drives the e-mail window and its address picker as a user would and checks what leaves the
 * program. The forms are real, but modal dialogs and messages are answered from queues, so a test
 * queues its answers first and then does the step that uses them. Mail goes down three roads: an
 * SMTP sink, a mail program and Thunderbird, the last two replaced by shell scripts that write
 * down their arguments. Settings, the PATH and that record are shared by the tests, so init()
 * resets them before each one.
 */
#include "PostavkeTestnogSMTP.h"
#include "SMTPPonor.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "ZapisnikPokretanja.h"
#include "export/PrivremenaMapaSesije.h"
#include "export/frmKupciEMail.h"
#include "export/frmSlanjeeMaila.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliEMail.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file of the test's own, with some bytes in it.
QString Datoteka(const QTemporaryDir &mapa, const QString &ime)
{
    const QString put = mapa.filePath(ime);
    QFile f(put);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4 izvještaj");
    return put;
}

// Works the e-mail window from inside its modal display.
using Radnja = std::function<void(frmSlanjeeMaila &)>;
// This just queues the action; it runs later, when Prikaži() shows the window. What a test's
// lambda captures by reference must therefore live until that call returns. The action is copied
// into the queued closure, and the window's own result is passed back as the dialog's, so a click
// inside decides how the display ends.
void NaProzoru(SkriptiraniDijalozi &dijalozi, Radnja radnja)
{
    dijalozi.Dodaj([radnja](QDialog &d) {
        auto &w = dynamic_cast<frmSlanjeeMaila &>(d);
        radnja(w);
        return w.result();
    });
}

void Popuni(frmSlanjeeMaila &w, const QString &za = QStringLiteral("b@test.local"))
{
    w.txtPrimatelj->setText(za);
    w.txtPredmet->setText(QStringLiteral("Račun"));
    w.txtPoruka->setPlainText(QStringLiteral("Tekst"));
}

QStringList ZapisArgumenata(const QString &put)
{
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Each argument ends with NUL, so two arguments split into three texts, and the empty last one
    // is dropped. NUL can't occur inside an argument, so line breaks in a message body come
    // through whole.
    QStringList a = QString::fromUtf8(f.readAll()).split(QChar(0));
    a.removeLast();
    return a;
}

} // namespace

class TestSlanjeEMaila : public TestPrograma {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void ispravniEMailovi_data();
    void ispravniEMailovi();
    void prilogPozivateljaNestajeNaIzlazu();
    void provjereSlanjaRedom();
    void bojaAdreseINepostojeciNacin();
    void smtpIzPrikazaDoPosluzitelja();
    void izborKomitentaDodajeCijeleAdrese();
    void programPosteDobivaArgumente();
    void programPosteNedostajeIliGrijesi();
    void thunderbirdDobivaTekstPoruke();
    void thunderbirdNedostajeIliOdbija();
    void potpis();

    void pretragaKomitenata_data();
    void pretragaKomitenata();

private:
    QTemporaryDir m_programi;
    // The PATH as it was before the first test; init() and LažniProgram() both start from it.
    QByteArray m_put;
    QString m_zapis;
    void LažniProgram(const QString &ime);
};

void TestSlanjeEMaila::initTestCase()
{
    // This slot hides the base class's slot of the same name, so the base setup has to be called
    // by hand.
    TestPrograma::initTestCase();
    m_put = qgetenv("PATH");
    m_zapis = m_programi.filePath(QStringLiteral("argumenti"));
}

// No test may see what an earlier one left: a stored way of sending changes which checks run, a
// fake program on the PATH would still be found, and an old record would pass for a new start.
void TestSlanjeEMaila::init()
{
    TestSMTP::NoviKeyring();
    TestSMTP::ObrišiPostavke();
    QFile::remove(m_zapis);
    qputenv("PATH", m_put);
}

// A program of that name first on the PATH that writes its arguments (each ended by NUL)
// and exits with $IZLAZ.
void TestSlanjeEMaila::LažniProgram(const QString &ime)
{
    const QString mapa = m_programi.filePath(ime + QStringLiteral("-mapa"));
    QDir().mkpath(mapa);
    QFile f(mapa + QLatin1Char('/') + ime);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The arguments go to a .tmp file that mv then renames, so the record appears complete or not
    // at all; the Thunderbird tests wait for the file to exist and read it at once.
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + m_zapis.toUtf8() + ".tmp\"\n"
            "mv \"" + m_zapis.toUtf8() + ".tmp\" \"" + m_zapis.toUtf8() + "\"\nexit ${IZLAZ:-0}\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Built from the saved PATH, so a second call replaces the first fake; the rest of the path
    // must stay because the script needs mv.
    qputenv("PATH", QFile::encodeName(mapa) + ':' + m_put);
}

void TestSlanjeEMaila::ispravniEMailovi_data()
{
    QTest::addColumn<QString>("adrese");
    QTest::addColumn<bool>("ispravne");
    // Empty text is valid here; the send has its own message for a missing recipient.
    QTest::newRow("prazno") << "" << true;
    // The dot may stand before the @: a.b@c passes, while a@b below has no dot and fails.
    QTest::newRow("točka prije @") << "a.b@c" << true;
    QTest::newRow("velika slova") << "A@B.C" << true;
    QTest::newRow("dvije") << "a@b.hr;c@d.hr" << true;
    QTest::newRow("bez točke") << "a@b" << false;
    QTest::newRow("; na kraju") << "a@b.c;" << false;
    QTest::newRow("razmak iza ;") << "a@b.c; d@e.f" << false;
    QTest::newRow("@@") << "a@@b.c" << false;
    QTest::newRow("dva @") << "a@b@c.d" << false;
    // A line break in an address could start a new mail header, here a Bcc.
    QTest::newRow("prijelom reda") << "a@b.c\nBcc: x@y.z" << false;
    QTest::newRow("kontrolni znak") << QStringLiteral("a@b.c\x01") << false;
}

void TestSlanjeEMaila::ispravniEMailovi()
{
    QFETCH(QString, adrese);
    QFETCH(bool, ispravne);
    QCOMPARE(DefVarijabli::IspravniEMailovi(adrese), ispravne);
}

void TestSlanjeEMaila::prilogPozivateljaNestajeNaIzlazu()
{
    QTemporaryDir mapa;
    const QString pdf = Datoteka(mapa, QStringLiteral("izvještaj.pdf"));
    const QString odabrana = Datoteka(mapa, QStringLiteral("odabrana.txt"));
    SkriptiraniDijalozi dijalozi;
    // Two answers for the two clicks on the second box's button: a file, then an empty name, which
    // stands for Cancel.
    dijalozi.DodajDatoteku(odabrana);
    dijalozi.DodajDatoteku(QString());
    NaProzoru(dijalozi, [&](frmSlanjeeMaila &w) {
        QCOMPARE(w.txtPrilog[0]->text(), pdf);
        QVERIFY(w.txtPrilog[0]->isReadOnly() && !w.cmdLokacija[0]->isEnabled());
        QVERIFY(!w.txtPrilog[1]->isReadOnly() && w.cmdLokacija[1]->isEnabled() && w.cmdLokacija[2]->isEnabled());
        w.cmdLokacija[1]->click();
        QCOMPARE(w.txtPrilog[1]->text(), odabrana);
        w.cmdLokacija[1]->click(); // cancelled: the box keeps its file
        QCOMPARE(w.txtPrilog[1]->text(), odabrana);
        QCOMPARE(dijalozi.DatotečniUpiti().first().naslov, QStringLiteral("Izaberite direktoriju i naziv datoteke koju želite priložiti"));
        w.cmdPrekid->click();
    });
    frmSlanjeeMaila w;
    // Returns after the queued action has closed the window, so the checks below see the state
    // after the exit.
    w.Prikaži(QStringLiteral("Izvještaj"), QString(), QString(), QString(), QString(), pdf, QString(), QString());
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(QFile::exists(odabrana));
    QCOMPARE(dijalozi.Preostalo(), 0);

    // Without a file of the caller's nothing is removed, whichever way the window is left.
    NaProzoru(dijalozi, [&](frmSlanjeeMaila &w) {
        QVERIFY(!w.txtPrilog[0]->isReadOnly() && w.cmdLokacija[0]->isEnabled());
        w.txtPrilog[0]->setText(odabrana);
        QTest::keyClick(w.txtPredmet, Qt::Key_Escape);
    });
    frmSlanjeeMaila w2;
    w2.Prikaži(QStringLiteral("P"), QString(), QString(), QString(), QString(), QString(), QString(), QString());
    QVERIFY(QFile::exists(odabrana));
}

void TestSlanjeEMaila::provjereSlanjaRedom()
{
    // With this setting, the Thunderbird road, the sender is required; the end of the test shows
    // SMTP going on without it.
    KljučeviPostavki::NačinSlanjaEMaila().Spremi(QStringLiteral("1"));
    frmSlanjeeMaila w;
    SkriptiranePoruke poruke;
    // In the order of the checks: a send stops at the first field that fails. Each step below
    // mends that field alone, so the next click gets one check further.
    const QStringList očekivane = {
        "Mora se zadati ime i e-mail pošiljatelja!", "Mora se zadati e-mail primatelja!",
        "E-mail primatelja nije u ispravnom formatu!", "E-mail CC nije u ispravnom formatu!",
        "E-mail BCC nije u ispravnom formatu!", "Mora se upisati predmet poruke!", "Mora se upisati tekst poruke!",
    };
    for (const QString &t : očekivane)
        poruke.Očekuj(t);
    w.cmdSlanje_Click();
    w.txtPošiljatelj->setText(QStringLiteral("Ana <ana@test.local>"));
    w.cmdSlanje_Click();
    w.txtPrimatelj->setText(QStringLiteral("x"));
    w.cmdSlanje_Click();
    // The spaces are cut before the check, so the address passes and the complaint moves on to CC.
    w.txtPrimatelj->setText(QStringLiteral("  b@test.local  "));
    w.txtCC->setText(QStringLiteral("c"));
    w.cmdSlanje_Click();
    w.txtCC->clear();
    w.txtBCC->setText(QStringLiteral("d"));
    w.cmdSlanje_Click();
    w.txtBCC->clear();
    w.cmdSlanje_Click();
    w.txtPredmet->setText(QStringLiteral(" Predmet "));
    w.cmdSlanje_Click();
    QCOMPARE(poruke.Tekstovi(), očekivane);
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
    QCOMPARE(w.txtPrimatelj->text(), QStringLiteral("b@test.local"));
    QCOMPARE(w.txtPredmet->text(), QStringLiteral("Predmet"));
    // The sender is stored though none of the sends went through.
    QCOMPARE(KljučeviPostavki::PošiljateljEMaila().Pročitaj(), QStringLiteral("Ana <ana@test.local>"));

    // Other roads ignore the sender and keep it unstored.
    KljučeviPostavki::PošiljateljEMaila().Obriši();
    w.PostaviNačinSlanja(frmSlanjeeMaila::SMTP);
    w.txtPošiljatelj->clear();
    w.txtPrimatelj->clear();
    poruke.Očekuj(QStringLiteral("Mora se zadati e-mail primatelja!"));
    w.cmdSlanje_Click();
    QVERIFY(!KljučeviPostavki::PošiljateljEMaila().Postoji());
}

void TestSlanjeEMaila::bojaAdreseINepostojeciNacin()
{
    // No way of sending has this number, so none is marked and NačinSlanja() gives -1.
    KljučeviPostavki::NačinSlanjaEMaila().Spremi(QStringLiteral("7"));
    frmSlanjeeMaila w;
    QCOMPARE(w.NačinSlanja(), -1);
    const QColor sustav = w.txtCC->palette().color(QPalette::Base);
    // ProvjeriBoju() judges the text as it stands, so the space at the end makes the box red.
    Popuni(w, QStringLiteral("b@test.local "));
    w.txtCC->setText(QStringLiteral("c@test.local"));
    w.ProvjeriBoju(w.txtPrimatelj);
    w.ProvjeriBoju(w.txtCC);
    QCOMPARE(w.txtPrimatelj->palette().color(QPalette::Base), QColor(255, 192, 192));
    QCOMPARE(w.txtCC->palette().color(QPalette::Base), QColor(192, 255, 192));
    QCOMPARE(w.txtBCC->palette().color(QPalette::Base), sustav);
    // The send trims first, so the red box passes; no road is marked, so nothing is sent.
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("E-mail nije uspješno generiran!"));
    w.cmdSlanje_Click();
    QCOMPARE(w.sBar->currentMessage(), QStringLiteral("E-mail nije uspješno poslan"));
}

void TestSlanjeEMaila::smtpIzPrikazaDoPosluzitelja()
{
    SMTPPonor ponor;
    TestSMTP::PostaviSMTP(ponor.Port());
    KljučeviPostavki::NačinSlanjaEMaila().Spremi(QStringLiteral("2"));
    QTemporaryDir mapa;
    SkriptiraniDijalozi dijalozi;
    SkriptiranePoruke poruke;

    // The close box cleared: the window stays and the file with it until "Izlaz".
    KljučeviPostavki::ZatvoriNakonSlanja().Spremi(QStringLiteral("0"));
    const QString pdf = Datoteka(mapa, QStringLiteral("r.pdf"));
    NaProzoru(dijalozi, [&](frmSlanjeeMaila &w) {
        QVERIFY(!w.chkZatvoriSlEmaila->isChecked());
        Popuni(w);
        poruke.Očekuj(QStringLiteral("E-mail uspješno generiran!"));
        QTest::keyClick(w.txtPredmet, Qt::Key_PageDown);
        QCOMPARE(w.sBar->currentMessage(), QStringLiteral("Uspješno poslan e-mail"));
        QVERIFY(w.isVisible() || w.result() == 0);
        QVERIFY(QFile::exists(pdf));
        w.cmdPrekid->click();
    });
    frmSlanjeeMaila(nullptr).Prikaži(QStringLiteral("Izvještaj"), QString(), QString(), QString(), QString(), pdf, QString(), QString());
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(ponor.Poruke().size(), 1);
    QVERIFY(ponor.Poruke().first().contains("filename=\"r.pdf\""));
    QCOMPARE(KljučeviPostavki::ProvjerenSMTP().Pročitaj(), QStringLiteral("1"));

    // The close box ticked: the window closes itself and takes the file along.
    const QString pdf2 = Datoteka(mapa, QStringLiteral("r2.pdf"));
    bool zatvoren = false;
    NaProzoru(dijalozi, [&](frmSlanjeeMaila &w) {
        // The box starts clear from the setting stored above, so one click ticks it, and the
        // choice is stored at once, before any send.
        w.chkZatvoriSlEmaila->click();
        QCOMPARE(KljučeviPostavki::ZatvoriNakonSlanja().Pročitaj(), QStringLiteral("1"));
        Popuni(w);
        poruke.Očekuj(QStringLiteral("E-mail uspješno generiran!"));
        connect(&w, &QDialog::finished, &w, [&] { zatvoren = true; });
        w.cmdSlanje->click();
    });
    frmSlanjeeMaila(nullptr).Prikaži(QStringLiteral("Izvještaj"), QString(), QString(), QString(), QString(), pdf2, QString(), QString());
    QVERIFY(zatvoren);
    QVERIFY(!QFile::exists(pdf2));
    QCOMPARE(ponor.Poruke().size(), 2);
    QCOMPARE(poruke.Preostalo(), 0);
}

void TestSlanjeEMaila::izborKomitentaDodajeCijeleAdrese()
{
    frmSlanjeeMaila w;
    SkriptiraniDijalozi dijalozi;
    // Queues one picker that returns the given address without a search. The values are captured
    // by copy because the lambda runs later, when the arguments of this call are gone.
    auto odaberi = [&](const QString &adresa, bool odustani = false) {
        dijalozi.Dodaj([=](QDialog &d) {
            auto &p = dynamic_cast<frmKupciEMail &>(d);
            p.EMail = adresa;
            p.IzišaoSaPrekidom = odustani;
            return 1;
        });
    };
    w.txtPrimatelj->setText(QStringLiteral(" ivana@x.hr "));
    odaberi(QStringLiteral("ana@x.hr"));
    QTest::keyClick(w.txtPrimatelj, Qt::Key_F3);
    QCOMPARE(w.txtPrimatelj->text(), QStringLiteral("ivana@x.hr;ana@x.hr"));
    // Already a recipient when letter case is ignored, so CC stays empty.
    odaberi(QStringLiteral("ANA@x.hr"));
    w.cmdeMail[1]->click();
    QCOMPARE(w.txtCC->text(), QString());
    odaberi(QStringLiteral("iva@x.hr"));
    w.cmdeMail[2]->click();
    QCOMPARE(w.txtBCC->text(), QStringLiteral("iva@x.hr"));
    // The address is filled in but the picker was cancelled, so it isn't used.
    odaberi(QStringLiteral("novi@x.hr"), true);
    w.cmdeMail[1]->click();
    QCOMPARE(w.txtCC->text(), QString());
    QCOMPARE(dijalozi.Preostalo(), 0);
}

void TestSlanjeEMaila::programPosteDobivaArgumente()
{
    LažniProgram(QStringLiteral("xdg-email"));
    QTemporaryDir mapa;
    const QString pdf = Datoteka(mapa, QStringLiteral("r.pdf"));
    SkriptiraniDijalozi dijalozi;
    SkriptiranePoruke poruke;
    NaProzoru(dijalozi, [&](frmSlanjeeMaila &w) {
        // init() cleared the settings, so this is the default way of sending.
        QCOMPARE(w.NačinSlanja(), int(frmSlanjeeMaila::ProgramPošte));
        QVERIFY(!w.mnuEmailOutlookZatvori->isEnabled());
        QVERIFY(!w.mnuEmailOutlookZatvori->toolTip().isEmpty());
        w.txtPrimatelj->setText(QStringLiteral("a@x.hr;b@x.hr"));
        w.txtCC->setText(QStringLiteral("c@x.hr"));
        // Spaces alone count as empty: there is no --bcc and just one --attach in the arguments
        // below.
        w.txtBCC->setText(QStringLiteral("  "));
        w.txtPrilog[1]->setText(QStringLiteral("  "));
        w.txtPredmet->setText(QStringLiteral("Račun 5/2024"));
        w.txtPoruka->setPlainText(QStringLiteral("Poštovani,\nu prilogu."));
        poruke.Očekuj(QStringLiteral("E-mail uspješno generiran!"));
        w.cmdSlanje->click();
    });
    frmSlanjeeMaila(nullptr).Prikaži(QStringLiteral("P"), QString(), QString(), QString(), QString(), pdf, QString(), QString());
    // No wait is needed: the send runs xdg-email to its end, which is also how it can report the
    // exit code.
    const QStringList a = ZapisArgumenata(m_zapis);
    // Checked first, because at(8) below needs a list that long. Index 8 is the value after
    // --attach.
    QCOMPARE(a.size(), 11);
    const QString kopija = a.at(8);
    // The two recipients are split at the semicolon and come last as arguments of their own; the
    // body keeps its line break inside one argument.
    QCOMPARE(a, (QStringList{"--utf8", "--subject", "Račun 5/2024", "--body", "Poštovani,\nu prilogu.", "--cc", "c@x.hr",
                             "--attach", kopija, "a@x.hr", "b@x.hr"}));
    // The mail program reads the file when the user sends: a copy in the program's private
    // folder outlives the window, which removed the caller's file.
    QVERIFY(kopija.startsWith(PrivremenaMapaSesije::Mapa()));
    QCOMPARE(QFileInfo(kopija).fileName(), QStringLiteral("r.pdf"));
    QVERIFY(QFile::exists(kopija) && !QFile::exists(pdf));
    QCOMPARE(KljučeviPostavki::ProvjerenProgramPošte().Pročitaj(), QStringLiteral("1"));
}

void TestSlanjeEMaila::programPosteNedostajeIliGrijesi()
{
    frmSlanjeeMaila w;
    Popuni(w);
    SkriptiranePoruke poruke;
    // Nowhere on the PATH: the first-use check fails without a word of its own.
    QTemporaryDir prazna;
    // The PATH is replaced, not extended, so an xdg-email installed on the machine isn't found.
    qputenv("PATH", QFile::encodeName(prazna.path()));
    poruke.Očekuj(QStringLiteral("E-mail nije uspješno generiran!"));
    w.cmdSlanje_Click();
    QCOMPARE(KljučeviPostavki::ProvjerenProgramPošte().Pročitaj(), QStringLiteral("0"));

    LažniProgram(QStringLiteral("xdg-email"));
    // The script inherits this and exits with it. No file is attached in this test, so the message
    // comes from the exit code alone.
    qputenv("IZLAZ", "2");
    poruke.Očekuj(QStringLiteral("Desila se greška: jedna od priloženih datoteka ne postoji (xdg-email, izlaz 2)"));
    poruke.Očekuj(QStringLiteral("E-mail nije uspješno generiran!"));
    w.cmdSlanje_Click();
    // init() doesn't reset IZLAZ, so it is cleared here, ahead of a check that could end the test
    // early.
    qunsetenv("IZLAZ");
    QCOMPARE(poruke.Preostalo(), 0);
}

void TestSlanjeEMaila::thunderbirdDobivaTekstPoruke()
{
    LažniProgram(QStringLiteral("thunderbird"));
    KljučeviPostavki::NačinSlanjaEMaila().Spremi(QStringLiteral("1"));
    QTemporaryDir mapa;
    // A comma separates attachments and an apostrophe closes a value in the compose text, so this
    // name would break both if passed as it is.
    const QString p1 = Datoteka(mapa, QStringLiteral("a,b'c.pdf"));
    const QString p3 = Datoteka(mapa, QStringLiteral("treći.txt"));
    frmSlanjeeMaila w;
    QVERIFY(!w.mnuEmailThunderbirdŠaljiiEnter->isEnabled());
    Popuni(w, QStringLiteral("a@x.hr"));
    w.txtPošiljatelj->setText(QStringLiteral("Ana <ana@x.hr>"));
    w.txtPrilog[0]->setText(p1);
    w.txtPrilog[2]->setText(p3);
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("E-mail uspješno generiran!"));
    w.cmdSlanje_Click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_zapis), 30000); // a program started on its own
    // File URLs: the comma and apostrophe of a name can't end the value or split the list.
    const QString url1 = "file://" + QUrl::toPercentEncoding(p1, "/");
    QVERIFY(url1.endsWith(QLatin1String("/a%2Cb%27c.pdf")));
    const QString url3 = "file://" + QUrl::toPercentEncoding(p3, "/");
    // The message is one argument made of name='value' pairs. Empty cc and bcc keep their pairs,
    // while attachment is left out altogether when there is none, as the second send shows.
    QCOMPARE(ZapisArgumenata(m_zapis),
             (QStringList{"-compose", "to='a@x.hr',subject='Račun',body='Tekst',cc='',bcc='',attachment='" + url1 + ","
                                          + url3 + "',from='Ana <ana@x.hr>',format=1,"}));
    QCOMPARE(KljučeviPostavki::ProvjerenThunderbird().Pročitaj(), QStringLiteral("1"));

    // Without attachments there is no attachment pair.
    QFile::remove(m_zapis);
    w.txtPrilog[0]->clear();
    w.txtPrilog[2]->clear();
    poruke.Očekuj(QStringLiteral("E-mail uspješno generiran!"));
    w.cmdSlanje_Click();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_zapis), 30000);
    QCOMPARE(ZapisArgumenata(m_zapis).last(),
             QStringLiteral("to='a@x.hr',subject='Račun',body='Tekst',cc='',bcc='',from='Ana <ana@x.hr>',format=1,"));
}

void TestSlanjeEMaila::thunderbirdNedostajeIliOdbija()
{
    KljučeviPostavki::NačinSlanjaEMaila().Spremi(QStringLiteral("1"));
    frmSlanjeeMaila w;
    Popuni(w);
    w.txtPošiljatelj->setText(QStringLiteral("ana@test.local"));
    QTemporaryDir prazna;
    qputenv("PATH", QFile::encodeName(prazna.path()));
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Nije moguće odrediti Thunderbird.exe lokaciju.\n\nProvjerite da li je Thunderbird instaliran i "
                                 "pokušajte ponovno.\nInače, kontaktirajte dorvel za daljnju pomoć."));
    poruke.Očekuj(QStringLiteral("E-mail nije uspješno generiran!"));
    w.cmdSlanje_Click();
    QCOMPARE(poruke.Prikazane().first().naslov, QStringLiteral("Operacija prekinuta!"));
    QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Greška);
    QCOMPARE(KljučeviPostavki::ProvjerenThunderbird().Pročitaj(), QStringLiteral("0"));

    // An apostrophe in the subject could close its value and add fields: refused, not started
    // (the program found on the PATH, so only the refusal stops it; every start is recorded).
    LažniProgram(QStringLiteral("thunderbird"));
    // Put between apostrophes as it is, this would end the subject and add an attachment pair
    // naming a system file.
    w.txtPredmet->setText(QStringLiteral("x',attachment='/etc/passwd"));
    poruke.Odgovori();
    poruke.Očekuj(QStringLiteral("E-mail nije uspješno generiran!"));
    const ZapisnikPokretanja pokretanja;
    w.cmdSlanje_Click();
    // Indexes 0 and 1 are the two messages of the first send; 2 is the refusal.
    QVERIFY(poruke.Tekstovi().at(2).contains(QStringLiteral("apostrof")));
    QCOMPARE(pokretanja.Naredbe(), QStringList());
}

void TestSlanjeEMaila::potpis()
{
    frmSlanjeeMaila w;
    SkriptiranePoruke poruke;
    poruke.Očekuj(QStringLiteral("Prvo je potrebno selektirati željeni tekst za potpis u tekstu poruke!"));
    w.butPostaviZaPotpis->click();
    w.txtPoruka->setPlainText(QStringLiteral("Tekst\nAna Anić\nDorvel"));
    QTextCursor c = w.txtPoruka->textCursor();
    // "Tekst" and its line break take 6 positions, so the selection starts at the name and runs to
    // the end.
    c.setPosition(6);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    w.txtPoruka->setTextCursor(c);
    // QTextCursor gives selected text with a paragraph separator (U+2029) between lines; the
    // question and the stored signature must have an ordinary line break.
    poruke.Očekuj(QStringLiteral("Želite li postaviti ovaj tekst:\n\nAna Anić\nDorvel\n\nza potpis koji će se uvijek dodavati na "
                                 "kraj e-mail-a?"),
                  Poruke::Odgovor::Da);
    w.butPostaviZaPotpis->click();
    QCOMPARE(poruke.Prikazane().last().naslov, QStringLiteral("Postavljanje potpisa"));
    QCOMPARE(KljučeviPostavki::PotpisEMaila().Pročitaj(), QStringLiteral("Ana Anić\nDorvel"));
}

void TestSlanjeEMaila::pretragaKomitenata_data()
{
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<QString>("unos");
    QTest::addColumn<bool>("odPočetka");
    QTest::addColumn<QStringList>("adrese");
    const QStringList ne;
    // One letter finds nothing, though several names contain it. An underscore in the input stands
    // for any one character, so t_mas finds Tomas. The apostrophe and the capital Ć must work on
    // both engines.
    for (const char *pogon : {"sqlite", "postgresql"}) {
        // Returns a pointer because a plain auto return would try to copy the QTestData that
        // newRow() gives by reference, and it can't be copied.
        const auto red = [&](const char *ime) { return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(pogon, ime))); };
        *red("jedan znak") << pogon << "m" << false << ne;
        *red("bilo gdje") << pogon << "ma" << false << QStringList{"ana@ma.hr", "bana@ma.hr", "marko@x.hr", "tomas@mail.hr"};
        *red("od početka") << pogon << "ma" << true << QStringList{"marko@x.hr"};
        *red("velika slova i slova s kvačicom") << pogon << "MARIĆ" << false << QStringList{"ana@ma.hr", "bana@ma.hr"};
        *red("apostrof") << pogon << "O'" << true << QStringList{"ohara@x.hr"};
        *red("zamjenski znak") << pogon << "t_mas" << true << QStringList{"tomas@mail.hr"};
    }
}

void TestSlanjeEMaila::pretragaKomitenata()
{
    QFETCH(QString, unos);
    QFETCH(bool, odPočetka);
    QFETCH(QStringList, adrese);
    NOVA_BAZA(conn);
    // The picker isn't given a connection, so the global one must point at this database before it
    // opens.
    DefVarijabli::ConString = conn;
    const QString k = QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, eMail) VALUES (?, ?, ?)");
    // Customers 2 and 4 share a name and address and give one row in the list; 3 has another
    // address and stays. 6 and 8 match "ma" but their address is empty or NULL, so they are left
    // out.
    const QList<QVariantList> komitenti = {
        {1, "Marko d.o.o.", "marko@x.hr"}, {2, "Ana Marić", "ana@ma.hr"}, {3, "Ana Marić", "bana@ma.hr"},
        {4, "Ana Marić", "ana@ma.hr"},     {5, "O'Hara d.o.o.", "ohara@x.hr"}, {6, "Bez adrese ma", ""},
        {7, "Tomas", "tomas@mail.hr"},     {8, "Mala trgovina", QVariant()},
    };
    for (const QVariantList &r : komitenti)
        QVERIFY(TestBaza::Izvrši(conn, k, r));
    KljučeviPostavki::EMailKomitentaOdPočetka().Spremi(odPočetka ? QStringLiteral("1") : QStringLiteral("0"));

    SkriptiraniDijalozi dijalozi;
    QStringList nađene;
    // Starts as the opposite of what is expected, so the test fails if the dialog never opens.
    bool označen = !odPočetka;
    dijalozi.Dodaj([&](QDialog &d) {
        auto &p = dynamic_cast<frmKupciEMail &>(d);
        označen = p.chkPrikazŠifriPretrPoPoč->isChecked();
        // The list is read right after this, so the search has to finish within the insertion.
        p.txtImeKupca->insert(unos);
        for (int r = 0; r < p.BrojRedaka(); ++r)
            nađene << p.fgŠifre->model()->index(r, 1).data().toString();
        // Down moves into the list on its first row, Enter takes it; Esc cancels.
        QTest::keyClick(p.txtImeKupca, Qt::Key_Down);
        if (p.BrojRedaka() > 0)
            QTest::keyClick(p.fgŠifre, Qt::Key_Return);
        else
            QTest::keyClick(p.txtImeKupca, Qt::Key_Escape);
        return p.result();
    });
    frmKupciEMail izbor;
    izbor.Prikaži(QString());
    QCOMPARE(označen, odPočetka);
    QCOMPARE(nađene, adrese);
    // An empty list goes with a cancelled picker; value(0) below then gives an empty text,
    // otherwise the first address.
    QCOMPARE(izbor.IzišaoSaPrekidom, adrese.isEmpty());
    QCOMPARE(izbor.EMail, adrese.value(0));
}

QTEST_MAIN(TestSlanjeEMaila)
#include "tst_slanjeemaila.moc"
