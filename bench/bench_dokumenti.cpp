// The receipt list over 100,000 headers in 20 shops (rights, query, recordset, grid model and
// totals row, as the main window opens it) and the items window of one receipt with 20,000
// items (load, sums, header update), each beside the same queries run plainly with QSqlQuery
// on the same connection, on a temporary embedded database. Prints the times and the ratios.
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

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int Zaglavlja = 100000;
constexpr int Prodavaonica = 20;
constexpr int Stavki = 20000;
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

double Omjer(qint64 a, qint64 b) { return b > 0 ? double(a) / double(b) : 0.0; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir mapa;
    qputenv("ORVEDAL_DATA_DIR", mapa.path().toLocal8Bit());
    qputenv("ORVEDAL_CONFIG_DIR", (mapa.path() + QStringLiteral("/postavke")).toLocal8Bit());
    QApplication app(argc, argv);
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    const QString conn = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=bench;User ID=sa;Password=");
    if (const Greška g = StrukturaBaze::KreirajBazu(conn); g.Postoji()) {
        std::fprintf(stderr, "%s\n", qPrintable(g.tekst));
        return 1;
    }
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    baza.OtvoriVezu(conn);
    const QSqlDatabase db = baza.Veza();
    Napuni(db);
    DefVarijabli::ConString = conn;
    DefVarijabli::ImeOperatera = Operater;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2026;
    KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Prijemnice - kalkulacije")).Spremi(QStringLiteral("False"));

    // The best of three rounds, so a busy machine disturbs less.
    qint64 lista = -1, listaObično = -1, stavke = -1, stavkeObično = -1;
    int redova = 0, redovaObično = 0, stavkiUčitano = 0;
    for (int krug = 0; krug < 3; ++krug) {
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
            return 1;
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
    std::printf("receipt list, %d of %d headers in %d shops: list %6lld ms   plain %6lld ms (%d rows)   ratio %.2f (target 1.5)\n",
                redova, Zaglavlja, Prodavaonica, (long long)lista, (long long)listaObično, redovaObično, Omjer(lista, listaObično));
    std::printf("items window, %d items (load, sums, header): window %6lld ms   plain %6lld ms   ratio %.2f (target 1.5)\n",
                stavkiUčitano, (long long)stavke, (long long)stavkeObično, Omjer(stavke, stavkeObično));
    return 0;
}
