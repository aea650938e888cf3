#pragma once
// The program-level rights of one operator (area "Orvedal"): the main window reads them to
// show or hide its menu items, the rights hub grants them through the edit dialog.
//
//   cMalProgPrava prava;                       // main window
//   prava.PostaviConnString(DefVarijabli::ConString);
//   prava.Pročitaj(DefVarijabli::ImeOperatera);
//   mnuPostPrava->setVisible(prava.PostavljanjePrava());
#include "RedoviPrava.h"

#include <QString>
#include <QtGlobal>

class cMalProgPrava {
public:
    // The area and the seven keys of the program rights.
    static inline const QString Program = QStringLiteral("Orvedal");
    static inline const QString KljučPostavljanjePrava = QStringLiteral("POSTAVLJANJEPRAVA");
    static inline const QString KljučMijenjanjePodatakaOFirmi = QStringLiteral("MIJENJANJEPODATAKAOFIRMI");
    static inline const QString KljučUnosNazivaServera = QStringLiteral("UNOSNAZIVASERVERA");
    static inline const QString KljučBackupPodataka = QStringLiteral("BACKUPPODATAKA");
    static inline const QString KljučBRISGOD = QStringLiteral("BRISGOD");
    static inline const QString KljučBRISSKL = QStringLiteral("BRISSKL");
    static inline const QString KljučUFin = QStringLiteral("UFINMAL");

    // Reads the operator's program rights into the seven flags (all 0 when none can be read).
    // Without an argument: the logged-in operator.
    void Pročitaj(const QString &ImeOperatera = RedoviPrava::NijeDefiniran);
    // Gives the operator a row for every program right that has none, then shows the edit
    // dialog modally; returns when it has closed.
    void Dodijeli(const QString &ImeOperatera);

    // Whether Pročitaj tells an operator without any program right to set them up; the main
    // window tells it once per operator and database, however often it reads the rights.
    bool JaviBezPrava = true;
    // Whether the last reading found no program right of the operator at all.
    bool BezPrava() const { return m_bezPrava; }

    QString ConnString() const { return m_connString; }
    // Also becomes the program-wide DefVarijabli::ConString, on which every statement runs.
    void PostaviConnString(const QString &connString);

    // The flags: 1 allowed, 0 not.
    quint8 PostavljanjePrava() const { return m_postavljanjePrava; }
    void PostaviPostavljanjePrava(quint8 v) { m_postavljanjePrava = v; }
    quint8 MijenjanjePodatakaOFirmi() const { return m_mijenjanjePodatakaOFirmi; }
    void PostaviMijenjanjePodatakaOFirmi(quint8 v) { m_mijenjanjePodatakaOFirmi = v; }
    quint8 UnosNazivaServera() const { return m_unosNazivaServera; }
    void PostaviUnosNazivaServera(quint8 v) { m_unosNazivaServera = v; }
    quint8 BackupPodataka() const { return m_backupPodataka; }
    void PostaviBackupPodataka(quint8 v) { m_backupPodataka = v; }
    quint8 BRISGOD() const { return m_brisGod; }
    void PostaviBRISGOD(quint8 v) { m_brisGod = v; }
    quint8 BRISSKL() const { return m_brisSkl; }
    void PostaviBRISSKL(quint8 v) { m_brisSkl = v; }
    quint8 UFin() const { return m_uFin; }
    void PostaviUFin(quint8 v) { m_uFin = v; }

private:
    // The seven keys with their flags, in the order the rows are created.
    QList<RedoviPrava::Zastavica> Zastavice();

    QString m_operater;
    QString m_connString;
    quint8 m_postavljanjePrava = 0;
    quint8 m_mijenjanjePodatakaOFirmi = 0;
    quint8 m_unosNazivaServera = 0;
    quint8 m_backupPodataka = 0;
    quint8 m_brisGod = 0;
    quint8 m_brisSkl = 0;
    quint8 m_uFin = 0;
    bool m_bezPrava = false;
};
