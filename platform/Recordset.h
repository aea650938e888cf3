#pragma once
// The program's recordset: the rows of a query held in memory with a cursor, fields by name
// (without regard to case, Croatian letters too), and local additions, changes and deletions
// that cRadSaBazom::SpremiRecordset writes back by the table's primary key. A recordset opened
// with cRadSaBazom::OtvoriRecordsetNaVezi writes each Update and Delete at once instead.
//
// A field named that the recordset doesn't hold is a programming error (a misspelt column would
// otherwise read as empty or be saved without its value): Polje, PostaviPolje and Find report it
// as a critical message of the category "orvedal.recordset" naming the field and the columns held,
// which the tests turn into a failure. A column that may rightly be missing (an older database, an
// optional column of a query) is read with PoljeAkoPostoji or asked with ImaPolje first.
#include "Greska.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class cRadSaBazom;

class Recordset {
public:
    enum class Stanje { Nepromijenjen, Dodan, Promijenjen, Obrisan };
    // A field's data type, as far as the query or the maker of the rows tells it (the grid of
    // records formats and filters by it). Nepoznata where nobody said.
    enum class VrstaPolja { Nepoznata, Cijeli8, Cijeli16, Cijeli32, Cijeli64, Novac, Decimalni, Realni,
                            Bool, Datum, DatumVrijeme, Tekst, Bajtovi };

    Recordset() = default;

    bool Otvoren() const { return m_otvoren; }
    void Zatvori();
    // Opens an empty recordset of these fields held only in memory (rows come with AddNew);
    // it names no table, so it is never written back.
    void Otvori(const QStringList &polja, const QList<VrstaPolja> &vrste = {});

    // Fields
    int BrojPolja() const { return int(m_stupci.size()); }
    QString ImePolja(int i) const { return m_stupci.value(i); }
    QStringList ImenaPolja() const { return m_stupci; }
    int IndeksPolja(const QString &ime) const;
    bool ImaPolje(const QString &ime) const { return IndeksPolja(ime) >= 0; }
    // The index of a field the reader needs (read by position in a loop); -1 when it is missing,
    // reported as a programming error like Polje's.
    int IndeksNužnogPolja(const QString &ime) const { return NužnoPolje(ime, "IndeksNužnogPolja"); }
    // Value of the current row; an invalid QVariant when there is no current row, and when there
    // is no such field (reported as a programming error).
    QVariant Polje(const QString &ime) const;
    // Value of the current row where the field may rightly be missing: zadano when it is.
    QVariant PoljeAkoPostoji(const QString &ime, const QVariant &zadano = {}) const;
    QVariant Polje(int i) const;
    VrstaPolja Vrsta(int i) const { return m_vrste.value(i, VrstaPolja::Nepoznata); }
    QList<VrstaPolja> Vrste() const { return m_vrste; }
    // The field type of a value's type, as far as it tells (the engines don't tell 16-bit from
    // 32-bit, or money from other numbers, so those come back as the wider kinds).
    static VrstaPolja VrstaZaTip(QMetaType tip);
    // One type per field, in field order (a shorter list leaves the rest unknown).
    void PostaviVrste(const QList<VrstaPolja> &vrste);
    // Changes the current row locally; false when there is no current row or no such field (the
    // latter reported as a programming error). A caller that gets false has not stored the value.
    [[nodiscard]] bool PostaviPolje(const QString &ime, const QVariant &vrijednost);
    [[nodiscard]] bool PostaviPolje(int i, const QVariant &vrijednost);
    // Sets several fields of the current row in turn; on failure the error names the first field
    // that could not be set, and the fields after it are left as they were.
    [[nodiscard]] Greška PostaviPolja(std::initializer_list<std::pair<QString, QVariant>> polja);
    // The error of a field that could not be set (no current row, or no such field).
    static Greška GreškaPolja(const QString &ime);

    // Cursor (deleted rows are skipped)
    int RecordCount() const { return m_brojŽivih; }
    bool Bof() const;
    bool Eof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Moves to the first row from the top whose field equals the value (text without regard to
    // case); false leaves the cursor at EOF (an unknown field is reported as for Polje).
    bool Find(const QString &ime, const QVariant &vrijednost);

    // For a reader that walks every row without moving the cursor (a grid model): the rows held,
    // deleted ones included, and a row's values by position (nullptr for a deleted row). The
    // values are shared, not copied.
    qsizetype BrojDržanihRedova() const { return qsizetype(m_redovi.size()); }
    const QList<QVariant> *VrijednostiReda(qsizetype red) const
    {
        return red < 0 || red >= qsizetype(m_redovi.size()) || m_redovi[size_t(red)].stanje == Stanje::Obrisan
                   ? nullptr
                   : &m_redovi[size_t(red)].v;
    }

    // Local changes
    void AddNew();
    // Ends the edit of the current row; in the immediate mode writes it at once.
    bool Update();
    // Marks the current row deleted (a row added and not yet written simply goes away); in the
    // immediate mode deletes it at once. The cursor stays on the deleted position until moved.
    bool Delete();
    Stanje StanjeReda() const;
    bool ImaPromjena() const;

    // Write-back target: the single table of the query and its key columns (empty = the
    // table's primary key, read from the database).
    QString Tablica() const { return m_tablica; }
    QStringList KljučnaPolja() const { return m_ključevi; }
    void PostaviTablicu(const QString &tablica, const QStringList &ključnaPolja = {});

    // Takes one row as read again from the database, with no change pending: the held row whose
    // field equals the value gets izvor's current row (same fields, same order), or goes away
    // when izvor has no row; a row not held yet goes before the first held row whose field is
    // greater, so rows read in that field's order keep it. The cursor goes to the first row.
    // False, changing nothing, when the fields differ.
    bool PreuzmiRed(const QString &polje, const QVariant &vrijednost, const Recordset &izvor);

    // Rows the database component has handed to recordsets since the program started: what an
    // action reads, for measuring it.
    static qint64 PročitanihRedova();

private:
    friend class cRadSaBazom;

    struct Red {
        QList<QVariant> v;
        QList<QVariant> izvorno; // original values, kept once the row changes
        Stanje stanje = Stanje::Nepromijenjen;
    };

    void Postavi(const QStringList &stupci, std::vector<Red> &&redovi);
    // The index of a field the caller must find; -1 after reporting it when it is missing.
    int NužnoPolje(const QString &ime, const char *radnja) const;
    bool NaRedu() const;
    void PreskočiObrisaneNaprijed();
    void PreskočiObrisaneNatrag();
    // After a successful write-back: deleted rows dropped, all rows unchanged.
    void PotvrdiPromjene();

    bool m_otvoren = false;
    QStringList m_stupci;
    QList<VrstaPolja> m_vrste;
    QHash<QString, int> m_indeks; // case-folded name -> column
    QHash<QString, int> m_točno;  // the same under the names as spelled
    std::vector<Red> m_redovi;
    qsizetype m_pozicija = -1; // -1 = BOF, size = EOF
    int m_brojŽivih = 0;
    QString m_tablica;
    QStringList m_ključevi;
    // Immediate mode: writes one row (by index) at once.
    std::function<bool(Recordset &, qsizetype)> m_neposredno;
};
