#include "BazaPrava.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/prijava/HashLozinke.h"
#include "DrugoRadnoMjesto.h"
#include "SifarnikOperatera.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestPrograma.h"
#include "frmSifarnikOperatera.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace BazaPrava;
using namespace TestBaza;
using ŠifarnikOperatera::PodaciOperatera;

namespace {

// "Ime|ImeIPrezime|Funkcija" of every operator, sorted.
QStringList SviOperateri(const QString &conn)
{
    return RedoviUpita(conn, QStringLiteral("SELECT Ime, ImeIPrezime, Funkcija FROM OPERATERI"));
}

QString Hash(const QString &conn, const QString &ime)
{
    return Vrijednost(conn, QStringLiteral("SELECT LozinkaHash FROM OPERATERI WHERE Ime = ?"), {ime}).toString();
}

} // namespace

class tst_SifarnikOperatera : public TestPrograma {
    Q_OBJECT
private slots:
    // Two workplaces add "MARKO" and "marko" at once: the second waits for the first and is
    // refused as a duplicate, so one row stays. (SQLite lets one writer in at a time.)
    void dodajIstodobno_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    void dodajIstodobno()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // The other workplace adds MARKO and keeps it uncommitted until this one's insert waits on it.
        DrugoRadnoMjesto drugi(conn, [](cRadSaBazom &b) {
            return !Operateri::Dodaj(b, QString(), QStringLiteral("MARKO"), QString(), QStringLiteral("lozinka1")).Postoji();
        });
        QVERIFY(drugi.Drži());

        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Već postoji operater čijih je prvih 10 znakova imena jednako: marko"));
        const bool dodan = ŠifarnikOperatera::Dodaj({QStringLiteral("marko"), QString(), QString()}, QStringLiteral("lozinka2"),
                                                   QStringLiteral("lozinka2"));
        QVERIFY(drugi.PotvrdaPoslana());
        QVERIFY(drugi.Završi());
        QVERIFY(!dodan);
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(SviOperateri(conn), QStringList{QStringLiteral("MARKO||")});
    }

    // A new operator: name trimmed, password only as a hash; every refusal stores nothing,
    // among them a name that agrees with another's first 10 characters in any letter case.
    void dodaj_data() { TestBaza::DodajPogone(); }
    void dodaj()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        QVERIFY(ŠifarnikOperatera::Dodaj({QStringLiteral("  Šime Šimić-Horvat "), QStringLiteral("Šime Šimić"),
                                          QStringLiteral("voditelj")},
                                         QStringLiteral("lozinka 1"), QStringLiteral("lozinka 1")));
        const QString hash = Hash(conn, QStringLiteral("Šime Šimić-Horvat"));
        QVERIFY(!hash.contains(QStringLiteral("lozinka")));
        QVERIFY(HashLozinke::Provjeri(hash, QStringLiteral("lozinka 1")));

        struct Slučaj {
            QString ime, lozinka, ponovljena, poruka;
        };
        const QList<Slučaj> odbijeni = {
            {"   ", "x", "x", "Upisati ime operatera!"},
            {"Ivo", "", "", "Upisati lozinku!"},
            {"Ivo", "   ", "   ", "Upisati lozinku!"},
            {"Ivo", "jedna", "druga", "Unesene lozinke nisu iste. Ponovite unos!"},
            {"šime šimić", "x", "x", "Već postoji operater čijih je prvih 10 znakova imena jednako: šime šimić"},
        };
        for (const Slučaj &s : odbijeni) {
            poruke.Očekuj(s.poruka);
            QVERIFY(!ŠifarnikOperatera::Dodaj({s.ime, QStringLiteral("Netko"), QString()}, s.lozinka, s.ponovljena));
            QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        }
        QCOMPARE(SviOperateri(conn), QStringList{"Šime Šimić-Horvat|Šime Šimić|voditelj"});
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // A change writes full name and job; the password only when typed, twice alike; a refused
    // change stores nothing at all; an operator removed meanwhile is reported.
    void izmijeni_data() { TestBaza::DodajPogone(); }
    void izmijeni()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        QVERIFY(ŠifarnikOperatera::Dodaj({QStringLiteral("Ana"), QStringLiteral("Ana Anić"), QString()}, QStringLiteral("stara"),
                                         QStringLiteral("stara")));
        QVERIFY(ŠifarnikOperatera::Izmijeni({QStringLiteral("Ana"), QStringLiteral("Ana Anić-Babić"), QStringLiteral("šefica")},
                                            QString(), QString()));
        QCOMPARE(SviOperateri(conn), QStringList{"Ana|Ana Anić-Babić|šefica"});
        QVERIFY(HashLozinke::Provjeri(Hash(conn, QStringLiteral("Ana")), QStringLiteral("stara")));

        poruke.Očekuj(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"));
        QVERIFY(!ŠifarnikOperatera::Izmijeni({QStringLiteral("Ana"), QStringLiteral("Druga"), QString()}, QStringLiteral("nova"),
                                             QStringLiteral("nov")));
        QCOMPARE(SviOperateri(conn), QStringList{"Ana|Ana Anić-Babić|šefica"});

        QVERIFY(ŠifarnikOperatera::Izmijeni({QStringLiteral("Ana"), QStringLiteral("Ana Anić-Babić"), QStringLiteral("šefica")},
                                            QStringLiteral("nova"), QStringLiteral("nova")));
        QVERIFY(HashLozinke::Provjeri(Hash(conn, QStringLiteral("Ana")), QStringLiteral("nova")));
        QVERIFY(!HashLozinke::Provjeri(Hash(conn, QStringLiteral("Ana")), QStringLiteral("stara")));

        poruke.Očekuj(QStringLiteral("Operater Ivo ne postoji!"));
        QVERIFY(!ŠifarnikOperatera::Izmijeni({QStringLiteral("Ivo"), QStringLiteral("Ivo Ivić"), QString()}, QString(), QString()));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // The list in Croatian order; with Izbor the selected operator is picked.
    void popisIIzbor_data() { TestBaza::DodajPogone(); }
    void popisIIzbor()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (const QString &ime : {QStringLiteral("Davor"), QStringLiteral("Ćiro"), QStringLiteral("Čedo"), QStringLiteral("cvijeta")})
            DodajOperatera(conn, ime, QStringLiteral("tajna"), ime);
        QList<PodaciOperatera> operateri;
        QVERIFY(ŠifarnikOperatera::Pročitaj(operateri));
        QStringList imena;
        for (const auto &o : operateri)
            imena.append(o.ime);
        QCOMPARE(imena, (QStringList{"cvijeta", "Čedo", "Ćiro", "Davor"}));

        frmŠifarnikOperatera f;
        f.Izbor = true;
        f.OsvjeziZapise(QStringLiteral("ĆIRO"));
        QCOMPARE(f.txtIme->text(), QStringLiteral("Ćiro"));
        QVERIFY(f.txtIme->isReadOnly());
        f.grdOperateri->setCurrentCell(3, 0);
        f.cmdIzaberi->click();
        QCOMPARE(f.Operater, QStringLiteral("Davor"));
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_SifarnikOperatera)
#include "tst_sifarnikoperatera.moc"
