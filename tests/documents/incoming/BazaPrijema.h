#pragma once
// A receipt's surroundings for the editor tests: two shops, a supplier and two tariffs on a
// fresh database, the program set to it (book year 2024, 15 March 2024), and the items window
// replaced by a record of what it was opened with.
#include "TestBaza.h"
#include "core/pokretanje/DefVarijabli.h"
#include "SkriptiraniDijalozi.h"
#include "documents/editors/DijalogUredivaca.h"
#include "documents/editors/UredivacStavke.h"
#include "documents/editors/frmMalIzborIndexa.h"
#include "documents/lists/PregledStavke.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/clsMalSt.h"

#include "KljuceviPostavki.h"
#include "Sat.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace BazaPrijema {

inline QStringList g_otvoreneStavke; // "number/shop/kind" of each items window opened

inline void Pripremi(const QString &conn, qint16 godina = 2024)
{
    using TestBaza::Izvrši;
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, BrojDecCijena, BrojDecKoličina) "
                                "VALUES (5, 'Dućan Centar', 'D', 2, 3), (6, 'Dućan Luka', 'D', 1, 0), "
                                "(100, 'Dobavljač d.o.o.', 'N', 2, 3)"));
    Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, NAZIV, STOPA) VALUES ('10', 'PDV', 25), ('5', 'PDV snižena', 13)"));
    DefVarijabli::ConString = conn;
    DefVarijabli::GodinaKnj = godina;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::ImeOperatera = QStringLiteral("Aleksandar Petrović");
    Sat::Postavi(QDateTime(QDate(godina, 3, 15), QTime(10, 0)));
    g_otvoreneStavke.clear();
    clsMalSt::ZamijeniOtvaranje([](const clsMalSt &s) {
        g_otvoreneStavke << QStringLiteral("%1/%2/%3").arg(s.BrojDokumenta()).arg(s.BrojSkladišta()).arg(s.TipDokumenta());
    });
}

inline void Zaglavlje(const QString &conn, int skladište, int broj, bool knjižen = false)
{
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, DatPrijem, "
                                          "SifDobavlj, OznakaOtpr, UlazniPorez, Knjižen) VALUES (1, 2024, ?, ?, ?, 100, 'R-1', 12.5, %1)")
                               .arg(knjižen ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
                     {skladište, broj, QDate(2024, 2, 1)});
}

// The recordset the list or the items window hands over.
inline std::shared_ptr<Recordset> Otvori(const QString &sql, const QVariantList &parametri)
{
    auto rs = std::make_shared<Recordset>();
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, sql, *rs, -1, 0, parametri))
        qWarning("%s", qPrintable(DefVarijabli::oRadSaBazom().OpisGreške()));
    return rs;
}

// The items window's recordset of one item of the kind (an empty one for a number no item has).
inline std::shared_ptr<Recordset> StavkaVrste(int tip, int redniBroj)
{
    return Otvori(QStringLiteral("SELECT * FROM %1 WHERE RedniBroj = ?").arg(VrstaDokumentaZaTip(tip)->tablicaStavki), {redniBroj});
}

// A kind's item editor logic as the items window sets it up: the mode, the document's number
// and shop, and the item (0: a new one).
inline void PostaviStavku(UređivačStavke &s, int tip, int tipRada, int broj, int skladište, int redniBroj = 0)
{
    s.PostaviTipRada(tipRada);
    s.TekBrojDokumenta = broj;
    s.BrojSkladišta = skladište;
    s.rsTekStavka = StavkaVrste(tip, redniBroj);
}

// The kind's item editor from the factory as the items window opens it for a new item.
inline std::unique_ptr<PregledStavke> NovaStavkaVrste(int tip, int broj, int skladište, int šifraKupca = 0)
{
    std::unique_ptr<PregledStavke> ur = TvornicaUređivača::Stavka(tip);
    ur->PostaviTipRada(TipRada::Upis);
    ur->TekBrojDokumenta = broj;
    ur->BrojSkladišta = skladište;
    ur->ŠifraKupca = šifraKupca;
    ur->rsTekStavka = StavkaVrste(tip, 0);
    return ur;
}

inline QLineEdit *Okvir(const DijalogUredivaca &d, const QString &ime) { return qobject_cast<QLineEdit *>(d.Kontrola(ime)); }

inline void Upiši(const DijalogUredivaca &d, const QString &ime, const QString &tekst)
{
    QLineEdit *t = Okvir(d, ime);
    QVERIFY2(t, qPrintable(ime));
    t->setText(tekst);
}

// Puts the focus into a field as the user would (the window active, no check of the field left).
inline void Fokus(DijalogUredivaca &d, const QString &ime)
{
    QApplication::setActiveWindow(&d);
    d.Kontrola(ime)->setFocus();
}

inline Novac N(const char *t) { return *Novac::IzTeksta(QString::fromLatin1(t)); }

// The item editors' cases: numbers typed the Croatian way and no tariff remembered from
// another case; afterwards the program's locale and the items window as they were.
inline void PočniStavke()
{
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    KljučeviPostavki::MalPorSif().Obriši();
}

inline void ZavršiStavke()
{
    QLocale::setDefault(QLocale::c());
    clsMalSt::ZamijeniOtvaranje(nullptr);
}

// A picture of a window with its values, into the folder ORVEDAL_SNIMKE names (none: nothing).
inline void Snimi(QWidget &w, const QString &ime)
{
    if (const QString mapa = qEnvironmentVariable("ORVEDAL_SNIMKE"); !mapa.isEmpty())
        w.grab().save(QDir(mapa).filePath(ime));
}

// The price index's picker takes its first row.
inline void PrviIzIndeksa(SkriptiraniDijalozi &dijalozi)
{
    dijalozi.Dodaj([](QDialog &izbor) {
        auto &i = dynamic_cast<frmMalIzborIndexa &>(izbor);
        i.OdaberiRed(0);
        i.Potvrdi();
        return 0;
    });
}

inline QString Fokusirano() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

} // namespace BazaPrijema
