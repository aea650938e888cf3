#pragma once
// What the build says about the program: title, product name, version and comments.
#include <QString>

namespace InformacijeOProgramu {

QString Naslov();    // "Orvedal 27"
QString Proizvod();
int VerzijaGlavna();
int VerzijaSporedna();
int VerzijaRevizija();
// Major, minor and revision joined by ".".
QString Verzija();
// "" when the build carries none.
QString Komentar();

} // namespace InformacijeOProgramu
