// The receipt list over 100,000 headers in 20 shops (rights, query, recordset, grid model and
// totals row, as the main window opens it) and the items window of one receipt with 20,000
// items (load, sums, header update), each beside the same queries run plainly with QSqlQuery
// on a plain connection of their own, on each engine of the run (OkolinaMjerenja.h). Prints
// the times and the ratios.
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "documents/lists/StrukturaDokumenata.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/clsMal.h"
#include "documents/lists/frmMalDokumenti.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "KljuceviPostavki.h"
#include "StrukturaBaze.h"
#include "ObicnoCitanje.h"
#include "OkolinaMjerenja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

const int Zaglavlja = Mjerenje::Veličina(100000);
constexpr int Prodavaonica = 20;
const int Stavki = Mjerenje::Veličina(20000);
const QString Operater = QStringLiteral("ANA");

void Napuni(QSqlDatabase db)
{
    QSqlQuery q(db);
    Izvrši(q, QStringLiteral("BEGIN"));
    for (int s = 1; s <= Prodavaonica; ++s) {
        Izvrši(q, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (%1, 'Prodavaonica %1', 'D')").arg(s));
        Izvrši(q, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES ('%1', 'MALOPROBJEKT', '%2', 1)")
                      .arg(Operater).arg(s));
    }
    Izvrši(q, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1) VALUES (500, 'Dobavljač')"));
    Izvrši(q, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA) VALUES ('25', 25)"));
    for (const char *p : {"PRISTUP", "UPISNOVOG", "IZMJENA", "BRISANJE"})
        Izvrši(q, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES ('%1', 'Mal.Prijemnice', '%2', 1)")
                      .arg(Operater, QString::fromLatin1(p)));
    q.prepare(QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem, OznakaOtpr, "
                             "OpisRobe, UkNabVrij, UkZavisni1, UkZavisni2, IznosPrij, IznosPP) VALUES (1, 2026, ?, ?, 500, ?, ?, "
                             "'Roba', ?, 1.5, 0.5, ?, ?)"));
    for (int i = 0; i < Zaglavlja; ++i) {
        q.addBindValue(i % Prodavaonica + 1);
        q.addBindValue(i / Prodavaonica + 1);
        q.addBindValue(QStringLiteral("2026-%1-15").arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("R-%1").arg(i));
        q.addBindValue(100.25 + i % 1000);
        q.addBindValue(150.5 + i % 1000);
        q.addBindValue(25.0 + i % 10);
        q.exec();
    }
    q.prepare(QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Naziv, JedMjere, Količina, "
                             "TBroj, Operater, JedCijena, Rabat, ZavisTroškovi1, ZavisTroškovi2, VelMarža, VeleProdCj) "
                             "VALUES (1, 1, 2026, 1, ?, 'kom', ?, '25', 'ANA', ?, 10, 5, 2, 20, ?)"));
    for (int i = 0; i < Stavki; ++i) {
        q.addBindValue(QStringLiteral("Artikl %1").arg(i));
        q.addBindValue(1.0 + i % 7);
        q.addBindValue(10.25 + i % 100);
        q.addBindValue(15.5 + i % 100);
        q.exec();
    }
    Izvrši(q, QStringLiteral("COMMIT"));
}

// The same query read plainly: every value of every row into memory.
qint64 ObičnoČitanje(QSqlDatabase db, const QString &sql, const QVariantList &parametri, int &redova)
{
    QElapsedTimer t;
    t.start();
    const std::vector<QVariantList> r = PročitajObično(db, sql, parametri);
    redova = int(r.size());
    return t.elapsed();
}

void Mjeri(const PogonMjerenja &pogon)
{
    const BazaMjerenja baza = Mjerenje::NovaBaza(pogon, QStringLiteral("bench"), true);
    ObičnaVeza obična(baza.conn);
    const QSqlDatabase db = obična.db();
    {
        ObičnaVeza punjenje(baza.connIzravno);
        Napuni(punjenje.db());
    }
    const QString conn = baza.conn;
    DefVarijabli::oRadSaBazom().OtvoriVezu(conn);
    DefVarijabli::ConString = conn;
    DefVarijabli::ImeOperatera = Operater;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2026;

    // The best of three rounds, so a busy machine disturbs less.
    const int krugova = Mjerenje::Krugova(3);
    qint64 lista = -1, listaObično = -1, stavke = -1, stavkeObično = -1;
    int redova = 0, redovaObično = 0, stavkiUčitano = 0;
    for (int krug = 0; krug < krugova; ++krug) {
        QElapsedTimer t;
        t.start();
        clsMal mal;
        mal.PostaviConString(conn);
        mal.PostaviGodinaKnj(2026);
        mal.PostaviTipDokumenta(TipDokumenta::Prijemnica);
        frmMalDokumenti *f = mal.Show(nullptr);
        const qint64 x = t.elapsed();
        if (!f) {
            std::fprintf(stderr, "the list did not open\n");
            std::exit(1);
        }
        redova = f->Model()->rowCount();
        const QString upit = f->DefRecSource + f->DefFilter + f->DefOrder;
        const QVariantList parametri = f->ParametriFiltera;
        delete f;
        const qint64 y = ObičnoČitanje(db, upit, parametri, redovaObično);
        lista = lista < 0 ? x : qMin(lista, x);
        listaObično = listaObično < 0 ? y : qMin(listaObično, y);

        t.restart();
        frmMalDokumentiST st;
        st.PostaviTipSifarnika(TipDokumenta::Prijemnica);
        st.TekBrojDokumenta = 1;
        st.BrojSkladišta = 1;
        st.Prikaži(0);
        const qint64 s = t.elapsed();
        stavkiUčitano = st.Model()->rowCount();
        t.restart();
        int n = 0;
        ObičnoČitanje(db, st.DefRecSource + st.DefFilter + st.DefOrder, st.ParametriFiltera, n);
        QSqlQuery u(db);
        u.prepare(QStringLiteral("UPDATE PPRIJEM SET UkNabVrij = ?, UkZavisni1 = ?, UkZavisni2 = ?, IznosPrij = ?, IznosPP = ? "
                                 "WHERE GodinaKnj = ? AND BrojPrijem = ? AND BrojPoduzeca = ? AND BrojSklad = ?"));
        for (const QVariant &v : QVariantList{1.0, 2.0, 3.0, 4.0, 5.0, 2026, 1, 1, 1})
            u.addBindValue(v);
        u.exec();
        const qint64 so = t.elapsed();
        stavke = stavke < 0 ? s : qMin(stavke, s);
        stavkeObično = stavkeObično < 0 ? so : qMin(stavkeObično, so);
    }
    Mjerenje::Ispiši(QStringLiteral("receipt list, %1 of %2 headers in %3 shops (%4 rows read plainly)")
                         .arg(redova)
                         .arg(Zaglavlja)
                         .arg(Prodavaonica)
                         .arg(redovaObično),
                     pogon.naziv, lista, listaObično, 1.5);
    Mjerenje::Ispiši(QStringLiteral("items window, %1 items (load, sums, header)").arg(stavkiUčitano), pogon.naziv, stavke,
                     stavkeObično, 1.5);
    DefVarijabli::oRadSaBazom().ZatvoriVezu();
    Mjerenje::UkloniBazu(baza);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir mapa;
    Mjerenje::PrivremeneMape(mapa.path());
    QApplication app(argc, argv);
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("False"));
    for (const PogonMjerenja &pogon : Mjerenje::Pogoni())
        Mjeri(pogon);
    return 0;
}
