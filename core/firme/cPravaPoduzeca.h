#pragma once
// Which operators may use the firm list and which firms each operator may work with. Both are
// rows of PRAVA in two areas of this component:
//   "Sif.Poduzeca": PRAVO = "Pristup", "UpisNovog", "Izmjena", "Brisanje" (the firm list);
//   "PODUZECA":     PRAVO = the firm number as text (the firm may be used).
// A right is held by a row with DOZVOLJENO = 1. While no operator holds any right of an area,
// every operator holds all of it, so a fresh database locks nobody out; the first grant ends
// that for the whole area. Operators are named by their key (the first 10 characters of the
// name); keys compare without regard to case.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

class QWidget;

class cPravaPoduzeća {
public:
    static const QString PodručjePopisa;    // "Sif.Poduzeca"
    static const QString PodručjePoduzeća;  // "PODUZECA"

    // Set before every call.
    QString ConnString;

    // The operator's rights on the firm list, filled by Pročitaj.
    bool Pristup = false;
    bool UpisNovog = false;
    bool Izmjena = false;
    bool Brisanje = false;

    // Reads the operator's four rights. A failure is shown and leaves all four false.
    bool Pročitaj(const QString &operater);
    // True when the operator may work with the firm. A failure is shown and answers false.
    bool MožeRaditiSaPoduzećem(const QString &operater, qint16 brojPoduzeća);

    // The component's own dialogs; each returns when it closes, having saved on "Spremi".
    void Dodijeli(const QString &operater, QWidget *vlasnik = nullptr);
    void DodijeliPoduzeća(const QString &operater, QWidget *vlasnik = nullptr);

    // What the dialogs read and save. Reading gives the operator's own grants (not the rule
    // for an area nobody holds); saving replaces them in one transaction. Failures are shown.
    struct PravaPopisa {
        bool pristup = false, upisNovog = false, izmjena = false, brisanje = false;
    };
    bool PročitajDodijeljenaPrava(const QString &operater, PravaPopisa &prava);
    bool PročitajDodijeljenaPoduzeća(const QString &operater, QList<qint16> &poduzeća);
    bool SpremiPrava(const QString &operater, const PravaPopisa &prava);
    bool SpremiPoduzeća(const QString &operater, const QList<qint16> &poduzeća);
    // Whether some operator holds a right of the area; nullopt when it could not be read
    // (nothing is shown).
    std::optional<bool> NetkoImaPravo(const QString &područje);

private:
    struct Red {
        QString pravo;
        int dozvoljeno;
    };
    // The operator's rows of the area replaced by these, in one transaction.
    bool ZamijeniRedove(const QString &operater, const QString &područje, const QList<Red> &redovi);
};
