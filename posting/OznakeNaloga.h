#pragma once
// The posted marks of one kind's selected documents, written by batches: one statement marks a
// batch, only where a document is not marked yet, and exactly the batch's rows must change. The
// selection holds the rows locked, so a shortfall means another workplace changed one of them.
//
//   OznakeNaloga oznake(baza, vrsta, true, poduzeće, godina);
//   for (each document) if (!oznake.Dodaj(skladište, broj)) return greška(oznake.TrenutnaGreška());
//   if (!oznake.Zapiši()) …
#include "Greska.h"

#include <QList>
#include <QVariant>

#include <memory>
#include <utility>

class cRadSaBazom;
class PripremljenaNaredba;
struct VrstaDokumenta;

class OznakeNaloga {
public:
    // knjiženje: mark as posted; false: mark the posted ones as not posted.
    OznakeNaloga(cRadSaBazom &baza, const VrstaDokumenta &vrsta, bool knjiženje, qint16 poduzeće, qint16 godina);
    ~OznakeNaloga();

    // Adds a document (shop, number) to the batch; writes the batch once it is full.
    bool Dodaj(const QVariant &skladište, const QVariant &broj);
    // Writes what the batch holds.
    bool Zapiši();
    // Why the last batch failed: the document another workplace changed, else the database's error.
    const Greška &TrenutnaGreška() const;

    // Documents marked by one statement: two values each, well within both engines' limits on
    // values bound to one statement (SQLite 32766).
    static constexpr int NajvišeOdjednom = 8000;

private:
    bool Pripremi(int dokumenata);
    Greška PromijenjeniDokument();

    cRadSaBazom &m_baza;
    const VrstaDokumenta &m_vrsta;
    QString m_staro, m_novo;
    qint16 m_poduzeće, m_godina;
    QList<std::pair<QVariant, QVariant>> m_čekaju;
    // One statement per batch size: a full batch's, then the remainder's.
    QList<std::pair<int, std::shared_ptr<PripremljenaNaredba>>> m_naredbe;
    Greška m_greška;
};
