/*
 * Checks the partner search form against a newly filled database: which partners a text finds
 * under the form's filters, what the form holds after a pick, a cancel or an empty Enter, and how
 * the search mode is kept between forms. One test calls the search method directly; another opens
 * the form through Prikaži, where queued handlers act as the user inside the dialog. Both set
 * DefVarijabli::ConString before they build the form and load the same six partners, so the
 * expected codes refer to that one list. The test of the search mode uses only the settings.
 */
#include "reports/frmKupci.h"

#include "core/pokretanje/DefVarijabli.h"
#include "KljuceviPostavki.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace {

// Partners with and without a place row, inactive, a unit, and a name with an apostrophe.
void NapuniKomitente(const QString &conn)
{
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('10000', 'Zagreb')"));
    const QList<QVariantList> redovi = {
        {1, QStringLiteral("O'Brien d.o.o."), QStringLiteral("Ilica 1"), QStringLiteral("10000"), 0, QStringLiteral("N")},
        {2, QStringLiteral("Abc trgovina"), QStringLiteral("Vlaška 2"), QStringLiteral("10000"), 0, QStringLiteral("N")},
        {3, QStringLiteral("Kabel ab"), QString(), QStringLiteral("10000"), QVariant(), QStringLiteral("N")},
        {4, QStringLiteral("Abeceda"), QString(), QStringLiteral("21000"), 0, QStringLiteral("N")}, // no place row
        {5, QStringLiteral("Ab neaktivan"), QString(), QStringLiteral("10000"), 1, QStringLiteral("N")},
        {6, QStringLiteral("Dućan ab"), QString(), QStringLiteral("10000"), 0, QStringLiteral("D")},
    };
    // The values are bound, so the apostrophe of O'Brien needs no escaping and the empty QVariant
    // of partner 3 goes in as NULL.
    for (const QVariantList &r : redovi)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, AdresaKom, PTTBROJKOM, Neaktivan, OrgJed) "
                                        "VALUES (?, ?, ?, ?, ?, ?)"),
                         r);
}

// The codes come in the order shown, which the tests compare too; each is read from column 1 under
// Qt::UserRole.
QList<qint32> Šifre(const frmKupci &k)
{
    QList<qint32> šifre;
    for (int r = 0; r < k.BrojRedova(); ++r)
        šifre << k.fgŠifre->model()->index(r, 1).data(Qt::UserRole).toInt();
    return šifre;
}

} // namespace

class TestKupci : public TestPrograma {
    Q_OBJECT
private slots:
    // Each test starts from the search anywhere in the name, whatever mode an earlier one left in
    // the settings.
    void init() { KljučeviPostavki::PretragaKomitenataPoPočetku().Spremi(QStringLiteral("0")); }

    void pretraga_data() { TestBaza::DodajPogone(); }
    void pretraga()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        NapuniKomitente(conn);
        struct Slučaj {
            QString tekst;
            bool početak;
            bool samoAktivne;
            bool samoOrgJ;
            QList<qint32> šifre;
        };
        // Results are compared in order. "ab" gives Ab neaktivan (5), Abc trgovina (2), Dućan ab
        // (6) and Kabel ab (3), so letter case doesn't matter. The length is judged without the
        // outer blanks: "  a  " has five characters and still finds nothing. The search itself
        // keeps the blank: "ab " from the start fits Ab neaktivan but not Abc trgovina.
        const QList<Slučaj> slučajevi = {
            {QStringLiteral("ab"), false, false, false, {5, 2, 6, 3}}, // anywhere, by name; 4 has no place
            {QStringLiteral("ab"), true, false, false, {5, 2}},
            {QStringLiteral("ab"), false, true, false, {2, 6, 3}},      // a NULL inactive flag is active
            {QStringLiteral("ab"), false, false, true, {6}},
            {QStringLiteral("o'b"), false, false, false, {1}},          // the apostrophe is a letter
            {QStringLiteral("a_c"), false, false, false, {2}},          // the underscore stays a wildcard
            {QStringLiteral("ab "), true, false, false, {5}},           // the trailing blank counts
            {QStringLiteral("a"), false, false, false, {}},
            {QStringLiteral("  a  "), false, false, false, {}},
        };
        // One form serves all the cases, so a row left over from the case before would show: "a"
        // must end empty right after "ab " has found partner 5.
        frmKupci k;
        for (const Slučaj &s : slučajevi) {
            k.chkPrikazŠifriPretrPoPoč->setChecked(s.početak);
            k.SamoAktivne = s.samoAktivne;
            k.SamoOrgJ = s.samoOrgJ;
            k.NapuniIPrikažiSveŠifrePoPočZnaku(s.tekst);
            QVERIFY2(Šifre(k) == s.šifre, qPrintable(s.tekst));
        }
        // A search that can't run leaves the list empty and says nothing.
        k.ConnString = TestBaza::NepostojećaBaza();
        k.NapuniIPrikažiSveŠifrePoPočZnaku(QStringLiteral("ab"));
        QCOMPARE(k.BrojRedova(), 0);
    }

    void izborIPrekid_data() { TestBaza::DodajPogone(); }
    void izborIPrekid()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        NapuniKomitente(conn);
        SkriptiraniDijalozi dijalozi;
        frmKupci k;
        // Opening on a text searches it, active partners only; typing searches again.
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmKupci &>(d);
            // On a wrong list nothing is picked and Rejected is returned, so the checks after
            // Prikaži fail.
            if (Šifre(f) != QList<qint32>{2, 6, 3})
                return int(QDialog::Rejected);
            // Setting the text runs the search at once, and Izaberi takes its only result, partner
            // 1.
            f.txtImeKupca->setText(QStringLiteral("O'B"));
            f.Izaberi();
            return f.result();
        });
        k.Prikaži(QStringLiteral("ab"), true);
        QCOMPARE(k.IzišaoSaPrekidom, false);
        QCOMPARE(k.ŠifKomit, 1);
        QCOMPARE(k.ImeKupca, QStringLiteral("O'Brien d.o.o."));
        QCOMPARE(k.txtImeKupca->text(), k.ImeKupca);

        // Esc after a pick: the code goes, the earlier name stays.
        dijalozi.Dodaj([](QDialog &d) {
            QTest::keyClick(static_cast<frmKupci &>(d).txtImeKupca, Qt::Key_Escape);
            return d.result();
        });
        k.Prikaži(QStringLiteral("ab"), false);
        QCOMPARE(k.IzišaoSaPrekidom, true);
        QCOMPARE(k.ŠifKomit, 0);
        QCOMPARE(k.ImeKupca, QStringLiteral("O'Brien d.o.o."));
        QCOMPARE(k.txtImeKupca->text(), QString());

        // Opened empty, the list stays empty below two characters; Enter picks nothing, no cancel.
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmKupci &>(d);
            f.txtImeKupca->setText(QStringLiteral("k"));
            if (f.BrojRedova() != 0)
                return int(QDialog::Rejected);
            QTest::keyClick(f.txtImeKupca, Qt::Key_Return);
            return f.result();
        });
        k.Prikaži(QString(), false);
        QCOMPARE(k.IzišaoSaPrekidom, false);
        QCOMPARE(k.ŠifKomit, 0);
        QCOMPARE(k.ImeKupca, QString());
        // Nothing left in the queue means that all three openings reached their handlers.
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // The search mode is the user's, kept when the check box loses the focus.
    void nacinPretrage()
    {
        KljučeviPostavki::PretragaKomitenataPoPočetku().Spremi(QStringLiteral("1"));
        {
            frmKupci k;
            QVERIFY(k.chkPrikazŠifriPretrPoPoč->isChecked());
            k.chkPrikazŠifriPretrPoPoč->setChecked(false);
            // The form isn't shown and has no focus to lose, so the event is sent by hand. The
            // block destroys this form before the setting is read, and the next form is a new one,
            // so the mode can reach it only through the settings.
            QFocusEvent izlaz(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(k.chkPrikazŠifriPretrPoPoč, &izlaz);
        }
        QCOMPARE(KljučeviPostavki::PretragaKomitenataPoPočetku().Pročitaj(), QStringLiteral("0"));
        QVERIFY(!frmKupci().chkPrikazŠifriPretrPoPoč->isChecked());
    }
};

QTEST_MAIN(TestKupci)
#include "tst_kupci.moc"
