#pragma once
// The window of a code list: a search box over the list's rows (names containing the typed
// text, without regard to case). As a picker ("&Izaberi", Enter in the grid or in the search box,
// or a double click) it loads the highlighted entry into its component and closes; as the upkeep list it adds, changes and deletes
// entries, offering only the commands the operator's rights allow (an absent command is a null
// button and its member refuses); a picker offers them too where its caller grants them.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>
#include <QVariant>

class KomponentaŠifarnika;
class ModelRecordseta;
class QLineEdit;
class QPushButton;
class QTableView;

class frmŠifarnik : public QDialog, public NaredbeTipkovnice {
public:
    frmŠifarnik(KomponentaŠifarnika &lista, QWidget *vlasnik);
    ~frmŠifarnik() override;

    // Reads the rows whose names contain the text (the search box's text too).
    void Traži(const QString &tekst);
    int BrojRedova() const;
    // The key and the name of a shown row (in the shown order).
    QVariant ŠifraReda(int red) const;
    QString NazivReda(int red) const;
    // Makes a row current; false when there is no such row.
    bool IzaberiRed(int red);
    bool IzaberiŠifru(const QVariant &šifra);
    // The current row's key (null when no row is current).
    QVariant OdabranaŠifra() const;

    // Picker: the current row (or the extra entry "Svi objekti" where the list offers one)
    // becomes the component's entry and the window closes.
    void Izaberi();
    void IzaberiPosebanRed();
    void Izlaz();

    // Upkeep: the entry window for a new entry or the current one; true when it saved.
    bool Novi();
    bool Izmijeni();
    // Deletes the current entry after the user's Yes; an entry other data name stays, with the
    // message why.
    bool Obriši();

    QLineEdit *txtTraži;
    QTableView *grdZapisi;
    QPushButton *cmdIzaberi = nullptr;
    QPushButton *cmdSvi = nullptr;
    QPushButton *cmdNovi = nullptr;
    QPushButton *cmdIzmijeni = nullptr;
    QPushButton *cmdObriši = nullptr;
    QPushButton *cmdIzlaz;

    // The list keys: Enter picks (upkeep: changes), F9 or Insert adds, Delete deletes, F3 goes
    // to the search box, Esc closes.
    bool JeLista() const override { return true; }
    bool TipkaIzmjena() override;
    bool TipkaNovi() override { return Novi(); }
    bool TipkaBrisanje() override { return Obriši(); }
    bool TipkaFilter() override;

private:
    // The entry window over the current row (izmjena) or a new one; reads the list again after a
    // save and makes the saved entry current.
    bool Stavka(bool izmjena);
    void Osvježi(const QVariant &izabrana);
    bool Zapis(int red) const;

    KomponentaŠifarnika &m_lista;
    ModelRecordseta *m_model;
};
