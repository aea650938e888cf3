#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/procedures/TrazenjeArtikala.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace TestBaza;

namespace {

void Artikal(const QString &conn, const QString &naziv, int firma = 1, const QString &cijena = QStringLiteral("1.5"))
{
    Izvrši(conn, QStringLiteral("INSERT INTO PINDEXCIJENA (BrojPoduzeca, Naziv, JedMjere, TBroj, Cijena) VALUES (?, ?, 'kom', '10', ?)"),
           {firma, naziv, cijena.toDouble()});
}

QStringList Nazivi(const QList<RedArtikla> &redovi)
{
    QStringList n;
    for (const RedArtikla &r : redovi)
        n << r.naziv;
    n.sort();
    return n;
}

} // namespace

class TestTrazenjeArtikala : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); TestPrograma::cleanup(); }

    void ogranicenje_data() { DodajPogone(); }
    // The type-ahead list shows 30 entries, past that only the message; the picker all of them.
    void ogranicenje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (int i = 1; i <= 30; ++i)
            Artikal(conn, QStringLiteral("Kruh %1").arg(i, 2, 10, QLatin1Char('0')));
        Artikal(conn, QStringLiteral("Kruh tuđi"), 2);
        QList<RedArtikla> r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("kruh"), true);
        QCOMPARE(r.size(), 30);
        QVERIFY(!Nazivi(r).contains(QStringLiteral("Kruh tuđi")));
        QCOMPARE(r.first().jedMjere, QStringLiteral("kom"));
        QCOMPARE(r.first().tBroj, QStringLiteral("10"));
        QCOMPARE(r.first().cijena, QStringLiteral("1,50"));

        Artikal(conn, QStringLiteral("KRUH 31"));
        r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("kruh"), true);
        QCOMPARE(r.size(), 1);
        QVERIFY(r.first().poruka);
        QCOMPARE(r.first().naziv, QStringLiteral("Ima više od 30 art. sakruh"));
        QCOMPARE(ProcMal::TražiArtiklePoNazivu(QStringLiteral("kruh"), false).size(), 31);

        r = ProcMal::TražiArtiklePoNazivu(QStringLiteral("Kruh tuđi"), true);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().naziv, QStringLiteral("Nema art.sa : Kruh tuđi"));
        QVERIFY(r.first().poruka);
    }

    void posebniZnakovi_data() { DodajPogone(); }
    // The typed text is the start of the name: case and Croatian letters fold, "%", "_" and
    // apostrophes are plain characters.
    void posebniZnakovi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (const char *n : {"Čokolada mliječna", "čokolada tamna", "ČOKOLADICA", "Mlijeko 50% masti", "Mlijeko 500",
                              "Ulje_a", "Uljeba", "O'Brien sir", "OBrien", "Kruh bijeli"})
            Artikal(conn, QString::fromUtf8(n));
        struct Slučaj { const char *tekst; QStringList nazivi; };
        const Slučaj slučajevi[] = {
            {"čokolada", {QStringLiteral("čokolada tamna"), QStringLiteral("Čokolada mliječna")}},
            {"ČOKO", {QStringLiteral("čokolada tamna"), QStringLiteral("Čokolada mliječna"), QStringLiteral("ČOKOLADICA")}},
            {"Mlijeko 50%", {QStringLiteral("Mlijeko 50% masti")}},
            {"Ulje_", {QStringLiteral("Ulje_a")}},
            {"O'Br", {QStringLiteral("O'Brien sir")}},
            {"Kruh", {QStringLiteral("Kruh bijeli")}},
        };
        for (const Slučaj &s : slučajevi) {
            QStringList očekivano = s.nazivi;
            očekivano.sort();
            QCOMPARE(Nazivi(ProcMal::TražiArtiklePoNazivu(QString::fromUtf8(s.tekst), true)), očekivano);
        }
    }

    // A failed read is only a row of the list.
    void neuspjehCitanja()
    {
        DefVarijabli::ConString = NepostojećaBaza();
        QLineEdit okvir(QStringLiteral("Kruh"));
        QTreeWidget lista;
        lista.setColumnCount(4);
        ProcMal::TražiArtiklePoNazivu(okvir, lista, true);
        QCOMPARE(lista.topLevelItemCount(), 1);
        QCOMPARE(lista.topLevelItem(0)->text(0), QStringLiteral("Greška u čitanju art.sa : Kruh"));
        QCOMPARE(lista.topLevelItem(0)->text(2), QString());
    }
};

QTEST_MAIN(TestTrazenjeArtikala)
#include "tst_trazenjeartikala.moc"
