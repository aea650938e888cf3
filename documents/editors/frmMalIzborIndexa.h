#pragma once
// The picker of the price index, "Izbor artikla iz indeksa cijena": the keys typed build the
// search text (letters in upper case, the Croatian letters in lower case, digits, blank, "-";
// Backspace removes), which from 2 characters on lists the matching entries; Enter or a
// double click takes the row, Delete released on a row removes that entry after a question.
// A test fills it through OdaberiRed / Potvrdi / Prekini, or types into it with key clicks.
#include "documents/procedures/TrazenjeArtikala.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmMalIzborIndexa : public QDialog {
    Q_OBJECT
public:
    explicit frmMalIzborIndexa(QWidget *roditelj = nullptr);

    // Puts the start text into the search box and shows the window modally; returns when it hides.
    void Prikaži(const QString &naziv);
    bool IzašaoSaPrekidom = false;

    // The selected row (empty when none).
    RedArtikla IzabraniRed() const;
    QString TekstPretrage() const;
    int BrojRedova() const;
    void OdaberiRed(int red);
    // OK: hides when a row with a name is selected, else says so and stays.
    void Potvrdi();
    void Prekini();
    // The question and the delete of the selected row's entry.
    void ObrišiOdabrani();

    QTreeWidget *lvStanje = nullptr;
    QLineEdit *txtŠifraMat = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Esc, Prekid and closing the window cancel.
    void reject() override;

private:
    void PostaviTekst(const QString &tekst);
    // The key's effect on the search text; true when the key was one of the text's.
    bool DodajTipku(const QKeyEvent &e);
    QList<RedArtikla> m_redovi;
};
