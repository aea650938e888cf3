#pragma once
// What a posting run holds while it works, and what each kind's section uses of it: the run's one
// connection (its transaction included), the firm's accounts read at the run's start, the tariff
// list, the analytic-account test and the writer of the order's lines.
//
//   StavkaNaloga s;  s.brojDokum = ref;  s.datum = datum;  s.opisDokum = opis;
//   s.sintKonto = rad.Konto("cDobavljači");  s.analitika = dobavljač;  s.potražuje = n + u;
//   s.protuSint = rad.Konto("cRobaUMaloprodaji");  s.protuAnalitika = skladište;
//   if (!rad.NovaStavkaNaloga(s)) return IshodDokumenta::Greška;
#include "posting/PoreziNaloga.h"
#include "posting/ZahtjevNaloga.h"

#include "Novac.h"
#include "PripremljenaNaredba.h"
#include "RadSaBazom.h"
#include "Recordset.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

// One ledger line as a kind's section gives it. The analytic codes are the ones the section names
// for each side; a side gets its code only when its account is analytic, else 0. Amounts are
// written rounded to 2 decimals, half to even.
struct StavkaNaloga {
    QString brojDokum;   // cut to 20 characters
    QVariant datum;      // the document's date: DatumDokum, Dvo and Valuta
    QString opisDokum;
    QVariant sintKonto;
    qint32 analitika = 0;
    Novac duguje;
    Novac potražuje;
    QVariant protuSint;
    qint32 protuAnalitika = 0;
};

class RadNaloga {
public:
    RadNaloga(cRadSaBazom &baza, const ZahtjevNaloga &zahtjev, qint16 poduzeće, qint16 godina);

    cRadSaBazom &Baza() { return m_baza; }
    const ZahtjevNaloga &Zahtjev() const { return m_zahtjev; }
    qint16 Poduzeće() const { return m_poduzeće; }
    qint16 Godina() const { return m_godina; }

    // The tariff list, all of POREZI in the order the database gives it.
    bool UčitajTarife();
    const QList<TarifaNaloga> &Tarife() const { return m_tarife; }
    QList<Novac> IzračunajPoreze(const QList<StavkaPoreza> &stavke) const { return ::IzračunajPoreze(m_tarife, stavke); }
    // The tax each tariff entry holds in one document's items (the kind's items table joined
    // with POREZI; jedCijena the SQL of the items' unit amount with the tax in it). False when
    // the items can't be read.
    bool PoreziDokumenta(int tipDokumenta, const QString &jedCijena, qint32 skladište, qint32 broj, QList<Novac> &porezi);
    // The condition (its columns under the alias H) and values that select the documents of the
    // kind in work: the first PoreziDokumenta then reads the items of all of them at once.
    void PostaviOdabir(const QString &uvjet, const QVariantList &parametri);

    // The firm's PMALCONF row as it is now; postoji false when the firm has none.
    bool UčitajKonfiguraciju(bool &postoji);
    // An account of the row by its column ("cDobavljači"); null when the column holds none.
    QVariant Konto(const QString &stupac) const { return m_konfiguracija.Polje(stupac); }

    // True when the account is an analytic one of the firm and book year ("D" exactly); a
    // failed look-up counts as not analytic. Remembered for the run.
    bool DaLiJeAnalKonto(const QVariant &konto);

    // Rows of a query on the run's connection (the statement prepared once per text), each
    // row's columns by position. False when it can't be read.
    bool Pročitaj(const QString &sql, const QVariantList &parametri, QList<QVariantList> &redovi);

    // Appends a line to the order with the columns every line shares and counts it. Lines are
    // written by batches across documents, in their order, at the latest by ZapišiStavke; false
    // (the current error on Baza()) when the database refuses them.
    bool NovaStavkaNaloga(const StavkaNaloga &stavka);
    // One credit line per tariff entry whose tax rounds to other than 0.00, on the entry's
    // account, in list order; the tax negated where obrnuto. The other columns as in s.
    bool StavkePoreza(StavkaNaloga s, const QList<Novac> &porezi, bool obrnuto = false);
    bool ZapišiStavke();
    qint32 BrojStavki() const { return m_brojStavki; }
    // Lines written by one statement: 16 values each, within SQLite's 32766 values to a statement.
    static constexpr int NajvišeStavkiOdjednom = 2000;
    // Why the last line was refused: an amount out of range, else the database's current error.
    const Greška &TrenutnaGreška() const { return m_greškaIznosa.Postoji() ? m_greškaIznosa : m_baza.TrenutnaGreška(); }

private:
    static quint64 KljučDokumenta(qint32 skladište, qint32 broj) { return (quint64(quint32(skladište)) << 32) | quint32(broj); }

    cRadSaBazom &m_baza;
    ZahtjevNaloga m_zahtjev;
    qint16 m_poduzeće;
    qint16 m_godina;
    QString m_operater;
    QList<TarifaNaloga> m_tarife;
    Recordset m_konfiguracija;
    QList<std::pair<QString, bool>> m_analitička; // a run posts to a handful of accounts
    QString m_odabir;
    QVariantList m_parametriOdabira;
    QString m_oblikStavki; // kind and unit amount of the items read at once
    QHash<quint64, QList<StavkaPoreza>> m_stavke;
    QHash<QString, QSqlQuery> m_upiti;
    // One statement per number of lines written at once; the lines still to write.
    QHash<int, std::shared_ptr<PripremljenaNaredba>> m_upisi;
    QVariantList m_čekaju;
    int m_brojČekaju = 0;
    qint32 m_brojStavki = 0;
    Greška m_greškaIznosa;
};
