#pragma once
// One entry of a code list: a box per field (a check box for a yes/no field), the key fixed
// when an existing entry is changed. "&Spremi" checks and writes it; a failure is shown and the
// window stays open with what was typed. The program's editor keys: Enter walks the boxes and
// saves from the last one, Page Up or Page Down saves, Esc cancels.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>
#include <QList>
#include <QVariant>

class KomponentaŠifarnika;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmStavkaŠifarnika : public QDialog, public NaredbeTipkovnice {
public:
    // izmjena: the entry with the key šifra, else a new one.
    frmStavkaŠifarnika(KomponentaŠifarnika &lista, bool izmjena, const QVariant &šifra, QWidget *vlasnik);

    // Reads the entry's stored values into the boxes; false (with its message) when it can't.
    bool Učitaj();
    // The text of a field's box by its column ("D"/"N" for a check box).
    QString Tekst(const QString &stupac) const;
    void PostaviTekst(const QString &stupac, const QString &tekst);
    // Checks and writes the entry; closes the window when it was stored.
    bool Spremi();
    // The key of the stored entry after a save.
    QVariant Šifra() const { return m_šifra; }

    bool TipkaSpremi() override { Spremi(); return true; }
    bool ZadnjePoljeSprema() const override { return true; }

    QList<QWidget *> polja; // QLineEdit, or QCheckBox for a yes/no field, in the fields' order
    QPushButton *cmdSpremi;
    QPushButton *cmdOdustani;

private:
    int Indeks(const QString &stupac) const;

    KomponentaŠifarnika &m_lista;
    bool m_izmjena;
    QVariant m_šifra;
};
