#pragma once
// The document kinds of the two invoice books (output invoices, KIF; input invoices, KUF) in
// the kind boxes of the invoice-book number dialog, and the last number of each book.
#include <QString>
#include <QtGlobal>

class QComboBox;

namespace DefVarijabli {

// Mode 3 (filter) adds a single blank item and selects it; any other mode selects the kind
// of the code.
void NapuniVrsteKIF(QComboBox *okvir, const QString &šifra, qint32 način);
// bezAvansa leaves out AVA, AVN and PPP.
void NapuniVrsteKUF(QComboBox *okvir, const QString &šifra, qint32 način, bool bezAvansa);
// Selects the first item whose first three characters are the code; none: the selection stays.
void IzaberiVrstuPoŠifri(QComboBox *okvir, const QString &šifra);
// The first three characters of the current text ("KO " for the KO kinds).
QString ŠifraVrste(const QComboBox *okvir);

} // namespace DefVarijabli

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// The highest output-invoice number of the current firm and book year for the unit and kind;
// 0 when none. An empty connection string reads over DefVarijabli::ConString.
qint32 ZadnjiBrojIFakture(qint32 orgJed, const QString &vrsta, const QString &connString);
// The highest input-invoice number of the current firm and book year; unit 9999999 means every
// unit and an empty kind every kind. "" = the held connection.
qint32 ZadnjiBrojKUFa(qint32 orgJed, const QString &vrsta, const QString &connString);

} // namespace OpćeProcedure
#endif
