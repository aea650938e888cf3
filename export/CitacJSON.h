#pragma once
// A JSON text read into a tree that keeps what a table of it needs: the members of an object in
// their order (a repeated name kept each time) and the text of every number as it was written.
// Nesting deeper than a limit is refused like a syntax error, so no input can exhaust the stack.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct JsonČvor {
    enum class Vrsta { Objekt, Niz, Null, Tekst, Broj, DaNe };
    Vrsta vrsta = Vrsta::Null;
    QString tekst;                 // a scalar's text: the string, the number as written, "true"/"false"
    QStringList imena;             // an object's member names, in order
    std::vector<JsonČvor> djeca;   // an object's member values (beside imena) or an array's elements
};

// How deep objects and arrays may nest.
constexpr int NajvećaDubinaJSON = 128;

// The tree of tekst; nullopt with the reason in greška when it is not valid JSON.
std::optional<JsonČvor> PročitajJSON(const QString &tekst, QString &greška, int najvećaDubina = NajvećaDubinaJSON);
