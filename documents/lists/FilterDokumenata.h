#pragma once
// The condition of a document list: always the current firm and the shops the operator may work
// with, and, after a filter, what was typed into the kind's header editor in filter mode, in the
// order of the kind's filter inputs (VrstaDokumenta::uvjetiFiltera), with the readable text of
// it. Every typed value reaches the database as a bound value.
//
//   UvjetListe u = FilterDokumenata::Izgradi(*vrsta, editor->UlazFiltera());
//   DefFilter = u.uvjet; ParametriFiltera = u.parametri; StrFilter = u.tekst;
#include "PregledZaglavlja.h"
#include "VrsteDokumenata.h"

#include <QString>
#include <QVariantList>

struct UvjetListe {
    QString uvjet;           // " WHERE …"
    QVariantList parametri;  // the values of its placeholders, in order
    QString tekst;           // readable filter text; "" when nothing was typed
};

// Hidden from moc, which stops at letters outside ASCII in names.
#ifndef Q_MOC_RUN
namespace FilterDokumenata {

// The list before any filter: the given book year, the firm and the operator's shops.
UvjetListe Početni(const VrstaDokumenta &v, int godina);
// The list after the filter dialog was left through its save button.
UvjetListe Izgradi(const VrstaDokumenta &v, const UlazFilteraZaglavlja &ulaz);

} // namespace FilterDokumenata
#endif
