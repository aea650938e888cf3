#include "RegistracijaPrograma.h"
#include "StrukturaBaze.h"
#include "TestPlatforme.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QSet>
#include <QtTest>

class tst_RegistracijaPrograma : public TestPlatforme {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestPlatforme::initTestCase();
        RegistrirajSve();
    }

    // After the program's one registration every kind of the table gets a fresh header editor,
    // item editor and filter dialog from the factory; a second registration adds nothing.
    void uredjivaciSvakeVrste()
    {
        for (const VrstaDokumenta &v : VrsteDokumenata()) {
            const QByteArray vrsta = v.naslovListe.toUtf8();
            const std::unique_ptr<PregledZaglavlja> zaglavlje = TvornicaUređivača::Zaglavlje(v.tip);
            QVERIFY2(zaglavlje, vrsta);
            QVERIFY2(zaglavlje != TvornicaUređivača::Zaglavlje(v.tip), vrsta);
            QVERIFY2(TvornicaUređivača::Stavka(v.tip), vrsta);
            QVERIFY2(TvornicaUređivača::Filter(v.tip), vrsta);
        }
        const qsizetype migracija = StrukturaBaze::Sve().size();
        QVERIFY(migracija > 0);
        RegistrirajSve();
        QCOMPARE(StrukturaBaze::Sve().size(), migracija);
    }

    // Every kind opens from its own item of the main menu and has a print layout for each print
    // the list offers; a kind without layouts gives none instead of a layout read from nowhere.
    void izbornikIIspisSvakeVrste()
    {
        QSet<int> mjesta;
        for (const VrstaDokumenta &v : VrsteDokumenata()) {
            const QByteArray vrsta = v.naslovListe.toUtf8();
            QVERIFY2(!mjesta.contains(v.mjestoUIzborniku), vrsta);
            mjesta.insert(v.mjestoUIzborniku);
            QCOMPARE(VrstaDokumentaZaIzbornik(v.mjestoUIzborniku), &v);
            for (int izgled : {0, 1, 2})
                QVERIFY2(v.Izgled(izgled) && !v.Izgled(izgled)->predložak.isEmpty() && !v.Izgled(izgled)->izvor.isEmpty(), vrsta);
        }
        for (int drugo : {1, 4, 7, 11, 12, 13})
            QVERIFY(!VrstaDokumentaZaIzbornik(drugo));
        QVERIFY(!VrstaDokumenta().Izgled(0));
    }
};

QTEST_MAIN(tst_RegistracijaPrograma)
#include "tst_registracijaprograma.moc"
