#pragma once
// The retail shops' two books of a firm and year, read only: the trade book (TRGKNJIGANAMALO)
// and the tax records (EVIDPOREZA), each in its window with its rows in ordinal order and their
// totals, printable through the report viewer and exportable to a workbook.
//
//   TrgovačkaKnjigaNaMalo knjiga;
//   knjiga.Operater = DefVarijabli::ImeOperatera;
//   knjiga.Prikaži(DefVarijabli::ConString, DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj);
#include "ModelRecordseta.h"
#include "Novac.h"
#include "Recordset.h"

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QPushButton;
class QTableView;

// What differs between the two books.
struct OpisKnjige {
    QString naslov;                         // window and print caption, followed by the year
    QString upit;                           // the rows of firm ? and year ? (the year's SQL at %1)
    QString stupacDatuma;                   // the date whose calendar year is the book's
    QList<ModelRecordseta::Stupac> stupci;
    QStringList zbrojevi;                   // money fields summed in the totals line
    QString predložak;                      // the print's template name
    QString poljaIspisa;                    // its field set, as the templates write it
};

class ProzorKnjigeMaloprodaje : public QDialog {
    Q_OBJECT
public:
    ProzorKnjigeMaloprodaje(const OpisKnjige &opis, QWidget *roditelj = nullptr);

    // Reads the book of the firm and year; false after the failure message.
    bool Učitaj(const QString &connString, qint16 firma, qint16 godina);
    const Recordset &Zapisi() const { return m_zapisi; }
    ModelRecordseta *Model() const { return m_model; }
    // The sum of a money field over the rows read.
    Novac Zbroj(const QString &polje) const;

    QTableView *lvKnjiga = nullptr;
    QLabel *lblUkupno = nullptr;
    QPushButton *cmdIspis = nullptr;
    QPushButton *cmdExcel = nullptr;
    QPushButton *cmdIzlaz = nullptr;

public slots:
    void cmdIspis_Click();
    void cmdExcel_Click();

private:
    OpisKnjige m_opis;
    Recordset m_zapisi;
    ModelRecordseta *m_model = nullptr;
    QHash<QString, Novac> m_zbrojevi;
};

// The trade book's and the tax records' descriptions.
const OpisKnjige &OpisTrgovačkeKnjige();
const OpisKnjige &OpisEvidencijePoreza();

// The two books as the main menu opens them: Operater set first, then Prikaži shows the book
// modally and returns when it is closed.
class TrgovačkaKnjigaNaMalo {
public:
    QString Operater;
    void Prikaži(const QString &connString, qint16 brojPoduzeća, qint16 godina);
};

class EvidencijaPoreza {
public:
    QString Operater;
    void Prikaži(const QString &connString, qint16 brojPoduzeća, qint16 godina);
};
