#pragma once
// The program's one main window: menus, the six tool-bar bands, the status bar and the MDI area
// in which the lists and dialogs of every subsystem open. Every command runs through the
// members below, so tests drive the window offscreen exactly as a user's clicks would.
#include "core/firme/cPodaciOFirmi.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <optional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;
class frmSplashUl;

class MDIMal : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMal(QWidget *parent = nullptr);
    ~MDIMal() override;

    // A menu item by its name ("mnuDok(0)", "mnuBackupDatabase", "mnuŠif", …); nullptr if unknown.
    QAction *Stavka(const QString &ime) const;
    // A menu by its name ("mnuDokumenti", "mnuServis", "mnuBris", …).
    QMenu *Izbornik(const QString &ime) const;
    // Status-bar panel 1 to 8.
    QLabel *Ploča(int broj) const;
    // A tool bar by its name ("tbDokumenti", …, "tbServis", "tbStanje", "tlbPredr").
    QToolBar *Traka(const QString &ime) const;
    // The bands of the cool bar in their order (1 to 6).
    QList<QToolBar *> Trake() const { return m_trake; }
    QMdiArea *Područje() const { return m_područje; }

    // The firm-data component of the window, kept for its life.
    cPodaciOFirmi podaciOFirmi;

    // The start-up road: connection, login, firm data, menus, defaults, the firm check; shows
    // the window at its end. The splash window (may be null) gets the progress texts.
    void Učitaj(frmSplashUl *splash);

    // Refresh of firm name, caption, status bar and menus.
    void OsvjeziStanje();
    void PostaviNaslovIStatus();
    // Menus by program rights: reset, rights, additional rules.
    void ResetirajIzbornike();
    void PostaviIzbornikePoPravima();
    void PostaviAdminIzbornike();

    // Commands (what a click on a menu item, a tool-bar button or a status panel runs).
    void NaredbaDokumenta(int indeks);
    void KlikTrake(const QString &ključ);
    void KlikStatusa(int ploča);
    void Izlaz();
    void NaredbaBackupa();
    void PromjenaServera();
    void NaredbaPrijave();
    void NaredbaIzmjeneLozinke();
    void NaredbaPodaciOFirmi();
    void NaredbaIzmjeneFirme();
    void NaredbaPravaPrograma();
    // The "Šifarnici" menu and the "Komitenti" button: the code lists for upkeep.
    void NaredbaKomitenti();
    void NaredbaKontniPlan();
    void NaredbaTarifePoreza();
    void NaredbaPoreziNaUsluge();
    void NaredbaMjesta();
    void NaredbaDržave();
    void NaredbaRegije();
    void NaredbaOpisiKnjiženja();
    // The background picture from the setting "Slika" (the built-in one when none is stored).
    void UčitajPozadinu();
    // The choice of the background picture; from a double-click on the picture after a question.
    void NaredbaPozadine(bool pitaj);
    QLabel *picDorvel = nullptr;   // background picture, left
    QLabel *picDorvel1 = nullptr;  // fixed picture, top

    // The tool-bar layout in the per-user settings store.
    void SpremiPostavkeTrake();
    void UčitajPostavkeTrake();
    // Whether a band starts a new row (the first band always does).
    bool NoviRed(QToolBar *traka) const;
    void PostaviNoviRed(QToolBar *traka, bool noviRed);

    // Commands of the "Servis" menu and the "Pokaži" button (MDIMalServis.cpp).
    void NaredbaVećegBrojaPodataka();
    void NaredbaKonfiguracijeTrake();
    void NaredbaOProgramu();
    void NaredbaPrintera();
    void NaredbaKalkulatora();
    void NaredbaObradeTeksta();
    void NaredbaZaAutora();
    void NaredbaUputa();
    // "Kaskadno"; the two tile items (okomito: side by side) share its first step.
    void PosložiKaskadno();
    void PrekrijProzore(bool okomito);
    // "Brisanje": the book year's documents of the current firm, of every shop or of one
    // (MDIMalBrisanje.cpp). PrBar shows the run.
    void BrisanjePodatakaZaGodinu();
    void BrisanjePodatakaZaMaloprodaju();
    QProgressBar *PrBar() const;
    // The book of income and expenses and the nine statutory books (index of mnuKnjige).
    void NaredbaKnjigePrihodaIRashoda();
    void NaredbaKnjige(int indeks);

    // The program's title line (panel 1).
    static QString NaslovnaLinija();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void NapraviIzbornike();
    void NapraviTrake();
    void NapraviStatus();
    void PoveziŠifarnike();
    void PoveziNaredbeServisa();
    void VisinaTrakaPromijenjena();
    // The deletion run in one transaction (nullopt: every shop); true once committed.
    bool IzbrišiDokumente(std::optional<qint32> maloprodaja);
    void UčitajFirmu();
    // How the operator is settled on a database just taken into use.
    enum class PrijavaNaBazu { Obavljena, Uvijek, AkoNijeValjana };
    // The one road after a database is chosen, at start-up and after a server change: the
    // operator on it, then its firm data, then the full refresh of caption and menus.
    void UzmiBazu(PrijavaNaBazu prijava, frmSplashUl *splash = nullptr);
    QAction *DodajStavku(QMenu *izbornik, const QString &ime, const QString &naslov, const QKeySequence &tipka = {});
    QMenu *DodajIzbornik(QMenu *roditelj, const QString &ime, const QString &naslov);
    static bool Dostupna(const QAction *stavka);

    QHash<QString, QAction *> m_stavke;
    QHash<QString, QMenu *> m_izbornici;
    QHash<QString, QToolBar *> m_trakePoImenu;
    QList<QToolBar *> m_trake;
    QList<QLabel *> m_ploče;
    QMdiArea *m_područje = nullptr;
    QProgressBar *m_prBar = nullptr;
    // The database and operator last told they hold no program right.
    QString m_javljenoBezPrava;
    bool m_vraćanjeTrake = false;
    bool m_trakaVraćena = false;   // the stored layout was restored once: height changes save it
    int m_visinaTraka = -1;
};
