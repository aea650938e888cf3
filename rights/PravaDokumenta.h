#pragma once
// The rights of one operator on one document kind: access, add, change, delete, filter and
// print. The eight classes below differ only in the area (PROGRAM key) their rows carry in
// PRAVA; the table of kinds names each kind's class (documents/lists/VrsteDokumenata.h). A list
// or items window reads them:
//
//   auto prava = PravaDokumentaZaTip(tipDokumenta);
//   prava->PostaviConnString(DefVarijabli::ConString);
//   prava->Pročitaj();
//   if (!prava->Pristup()) Poruke::Prikaži(QStringLiteral("Nemate pravo pristupa !"));
//
// the rights hub grants them with Dodijeli(operator key).
#include "RedoviPrava.h"

#include <QString>
#include <QtGlobal>

// Names of the six rights as their rows are created; they are read and saved upper-cased
// ("UPISNOVOG"), which PRAVA matches without regard to case.
namespace NaziviPravaDokumenta {
inline const QString Brisanje = QStringLiteral("Brisanje");
inline const QString Filtriranje = QStringLiteral("Filtriranje");
inline const QString Ispis = QStringLiteral("Ispis");
inline const QString Izmjena = QStringLiteral("Izmjena");
inline const QString Pristup = QStringLiteral("Pristup");
inline const QString UpisNovog = QStringLiteral("UpisNovog");
} // namespace NaziviPravaDokumenta

class PravaDokumenta {
public:
    virtual ~PravaDokumenta() = default;

    // Reads the operator's six rights of this kind (all 0 when there is no row or the reading
    // fails). Without an argument: the logged-in operator.
    void Pročitaj(const QString &ImeOperatera = RedoviPrava::NijeDefiniran);
    // Creates the operator's missing rows of this kind, reads them and shows the edit dialog
    // modally; returns when it has closed.
    void Dodijeli(const QString &ImeOperatera);

    QString ConnString() const { return m_connString; }
    // Also becomes the program-wide DefVarijabli::ConString, on which every statement runs.
    void PostaviConnString(const QString &connString);

    // 1 granted, 0 not.
    quint8 UpisNovog() const { return m_upisNovog; }
    void PostaviUpisNovog(quint8 v) { m_upisNovog = v; }
    quint8 Pristup() const { return m_pristup; }
    void PostaviPristup(quint8 v) { m_pristup = v; }
    quint8 Izmjena() const { return m_izmjena; }
    void PostaviIzmjena(quint8 v) { m_izmjena = v; }
    quint8 Ispis() const { return m_ispis; }
    void PostaviIspis(quint8 v) { m_ispis = v; }
    quint8 Filtriranje() const { return m_filtriranje; }
    void PostaviFiltriranje(quint8 v) { m_filtriranje = v; }
    quint8 Brisanje() const { return m_brisanje; }
    void PostaviBrisanje(quint8 v) { m_brisanje = v; }
    // Held for the callers only: no row, box or reader stands behind these two.
    quint8 Knjiženje() const { return m_knjiženje; }
    void PostaviKnjiženje(quint8 v) { m_knjiženje = v; }
    quint8 Storniranje() const { return m_storniranje; }
    void PostaviStorniranje(quint8 v) { m_storniranje = v; }

    // The area of this kind in PRAVA ("Mal.Prijemnice", …).
    const QString &ImePrograma() const { return m_program; }

protected:
    explicit PravaDokumenta(const QString &program) : m_program(program) {}

private:
    // The six rights with their flags, in the order the rows are created.
    QList<RedoviPrava::Zastavica> Zastavice();

    QString m_program;
    QString m_operater;
    QString m_connString;
    quint8 m_upisNovog = 0;
    quint8 m_pristup = 0;
    quint8 m_izmjena = 0;
    quint8 m_ispis = 0;
    quint8 m_filtriranje = 0;
    quint8 m_brisanje = 0;
    quint8 m_knjiženje = 0;
    quint8 m_storniranje = 0;
};

class cMalInventurePrava : public PravaDokumenta {
public:
    cMalInventurePrava() : PravaDokumenta(QStringLiteral("Mal.Inventure")) {}
};

class cMalPrijemnicePrava : public PravaDokumenta {
public:
    cMalPrijemnicePrava() : PravaDokumenta(QStringLiteral("Mal.Prijemnice")) {}
};

class cMalNivelacijePrava : public PravaDokumenta {
public:
    cMalNivelacijePrava() : PravaDokumenta(QStringLiteral("Mal.Nivelacije")) {}
};

class cMalPrimopPrava : public PravaDokumenta {
public:
    cMalPrimopPrava() : PravaDokumenta(QStringLiteral("Mal.PrimopPredajnice")) {}
};

class cMalPovratKupcaPrava : public PravaDokumenta {
public:
    cMalPovratKupcaPrava() : PravaDokumenta(QStringLiteral("Mal.PovratOdKupca")) {}
};

class cMalPovratDobPrava : public PravaDokumenta {
public:
    cMalPovratDobPrava() : PravaDokumenta(QStringLiteral("Mal.PovratDobavljaču")) {}
};

class cMalVišakPrava : public PravaDokumenta {
public:
    cMalVišakPrava() : PravaDokumenta(QStringLiteral("Mal.Višak-Manjak-Popis")) {}
};

class cMalOtpisPrava : public PravaDokumenta {
public:
    cMalOtpisPrava() : PravaDokumenta(QStringLiteral("Mal.Otpis-kalo-rastur-lom")) {}
};
