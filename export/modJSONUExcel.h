#pragma once
// A JSON object text laid out as linked tables in a new workbook: every object is a row on a
// sheet named by its place in the tree, nested objects become dotted columns of their holder's
// row, arrays become rows on sheets of their own, and JSON held in a string is unfolded the
// same way. Every row carries __id, __parentId and __path, so the sheets can be joined again.
// The workbook opens with the desktop's spreadsheet program.
#include "export/CitacJSON.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace modJSONUExcel {

// The entry of the viewer's "U Excel": reports its own failures.
void JSONUExcel(const QString &tekst);

// A sheet name Excel takes: ": \ / ? * [ ] ." become "_", an empty name "Sheet", at most 31
// characters.
QString ImeLista(const QString &tekst);

// A cell: a number (the ids) or a text.
using Vrijednost = std::variant<qint64, QString>;

// One row: column names in the order first set; setting a name again replaces its value.
class Redak {
public:
    void Postavi(const QString &ime, const Vrijednost &vrijednost);
    const QStringList &Imena() const { return m_imena; }
    const Vrijednost &VrijednostNa(int i) const { return m_vrijednosti.at(i); }

private:
    QStringList m_imena;
    QList<Vrijednost> m_vrijednosti;
};

// A sheet as it fills: its columns in the order they appeared, and its rows (each a list of
// column numbers from 0 with their values).
struct List {
    QString ime;
    QStringList zaglavlja;
    QHash<QString, int> stupci;
    QList<QList<std::pair<int, Vrijednost>>> retci;
};

// The tables of one JSON tree, in the order the sheets were made. A failure on the way (a sheet
// past Excel's limits) throws a Greška; what was laid out before it stays in Listovi().
class Izvoz {
public:
    void ObradiObjekt(const JsonČvor &objekt, const QString &list, const QString &put, qint64 roditelj);
    void IzravnajObjekt(const JsonČvor &objekt, const QString &prefiks, Redak &redak, qint64 roditelj, const QString &put,
                        const QString &list);
    void ObradiNiz(const JsonČvor &niz, const QString &list, const QString &put, qint64 roditelj);
    void ObradiVrijednost(const QString &vrijednost, const QString &ključ, Redak &redak, qint64 roditelj, const QString &put,
                          const QString &list);
    void UpišiRedak(const QString &list, const Redak &redak);

    const QList<List> &Listovi() const { return m_listovi; }

private:
    QList<List> m_listovi;
    // Sheet names compared without regard to case, as the workbook compares them.
    QHash<QString, int> m_registar;
    qint64 m_brojač = 0;
    int m_dubina = 0;
};

} // namespace modJSONUExcel
