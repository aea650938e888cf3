#pragma once
// Every settings key the program uses, each spelled once with its default: the per-user values
// (application, section, value name) and the machine-wide ones (group, value name). Callers read
// and write through these keys, never through names of their own.
#include <QByteArray>
#include <QString>
#include <optional>

// A per-user value; zadano is what reading gives while the value is missing.
struct PostavkaKorisnika {
    QString aplikacija;
    QString sekcija;
    QString ime;
    QString zadano;

    QString Pročitaj() const;
    bool Postoji() const;
    // False when it can't be written.
    bool Spremi(const QString &vrijednost) const;
    bool Obriši() const;
};

// A value of the machine-wide settings file of the installation.
struct SistemskaPostavka {
    QString grupa;
    QString ime;

    std::optional<QString> Pročitaj() const;
    std::optional<QByteArray> PročitajBajtove() const;
    // A secret: written only into a file other users can't read.
    bool SpremiTajnu(const QByteArray &vrijednost) const;
    bool Obriši() const;
    // "[group] name", as the administrator finds it in the file.
    QString Oznaka() const { return QLatin1Char('[') + grupa + QStringLiteral("] ") + ime; }
};

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace KljučeviPostavki {

// ---- per user: application "Dorvel", section "Settings" ----
// The server and database of the program with that mark ("MP" and the like).
PostavkaKorisnika SQLServer(const QString &oznakaPrograma);   // "<mark>SQLServera", "Nije upisan"
PostavkaKorisnika SQLBaza(const QString &oznakaPrograma);     // "<mark>SQLBaze", "dorvel"
// The remembered server/database pairs of the server dialog, numbered from 0.
PostavkaKorisnika PrijavljeniServer(int n);  // "PrijServer<n>"
PostavkaKorisnika PrijavljenaBaza(int n);    // "PrijBaza<n>"
PostavkaKorisnika OpisPrijave(int n);        // "PrijOpis<n>"
// Widths in twips of the first two columns of the server dialog's list.
PostavkaKorisnika ŠirinaPrvogStupcaPrijava();  // "VelImSerPrij", "2000"
PostavkaKorisnika ŠirinaDrugogStupcaPrijava(); // "VelImSerPrij2", "1440"
PostavkaKorisnika MapaBackupa();             // "Direktorija BACKUP", the home folder
PostavkaKorisnika SlikaPozadine();           // "Slika"
PostavkaKorisnika PrebacujUCSV();            // "PrebacujUCSV", "False"
// The tariff of the last item saved by any item editor, proposed for the next new item.
PostavkaKorisnika MalPorSif();               // "MalPorSif", ""
// The posting window's "Za komitenta ulaznog poreza šifra maloprodaje", "0" or "1".
PostavkaKorisnika ZaKomitentaUlaznogPoreza(); // "chkZaKomUlPorMal", "0"
// The CSV export's settings.
PostavkaKorisnika ExpNazivDat();             // "ExpNazivDat", Export.csv in the home folder
PostavkaKorisnika ExpSeparator();            // "ExpSeparator", ";"
PostavkaKorisnika ExpDecTočka();             // "ExpDecTočka", ","
PostavkaKorisnika ExpPrikazNavodnika();      // "ExpPrikazNavodnika", "1"
PostavkaKorisnika ExpAutomPokr();            // "ExpAutomPokr", "0"
PostavkaKorisnika ExpEXEDat();               // "ExpEXEDat", ""
PostavkaKorisnika ExportCSVBatchSize();      // "ExportCSVBatchSize", "2000"
PostavkaKorisnika DanaDnevnikaPrijava();     // "BrDROperL", "30"
PostavkaKorisnika ZapisaDnevnikaPrijava();   // "BrZapLinfo", "5000"
// The invoice-book number dialog (its server and database are SQLServer/SQLBaza of "KIF" and
// "KUF", defaulting to the program's own): the kind proposed in the output book (0 RPR, 1 NPO),
// the operator's name carried into "Fakturirao", the copies of a range print.
PostavkaKorisnika OsnovnaVrstaIzlaznogRačuna();    // "mnuUnosBrojaKUFKIFOsnVrsta", "0"
PostavkaKorisnika PrenosImenaOperateraURačun();    // "chkPrenosImenaOpUFakturirao", "0"
PostavkaKorisnika BrojKopijaRačuna();              // "BrojKopijaRačunaIspisViše", "2"
// The partner picker searches from the start of the name ("1") or anywhere in it ("0").
PostavkaKorisnika PretragaKomitenataPoPočetku();   // "chkPrikazKomPretrPoPoč", "0"

// ---- per user: application "Dorvel", section "PostavkePrikaza" ----
PostavkaKorisnika OpcijaPrikazaZapisa();     // "3"
PostavkaKorisnika KolikoZapisaTresh();       // "300"

// ---- per user: a window's place, application its title, section "Settings", in twips ----
struct PoložajProzora {
    PostavkaKorisnika lijevo, gore, širina, visina; // "MainLeft", "MainTop", "MainWidth", "MainHeight"
};
PoložajProzora Položaj(const QString &naslovProzora);

// ---- per user: the reports, application "Dorvel", section "Settings" ----
PostavkaKorisnika MapaPDF();                 // "DirektorijaGenPDF", the user's documents folder
// The record grid's place: "PrikZapMainLeft", "PrikZapMainTop", "PrikZapMainWidth", "PrikZapMainHeight".
PoložajProzora PoložajPrikazaZapisa();
// The report viewer's place when it keeps one: "KIFModalLeft", "KIFModalTop", "KIFModalWidth", "KIFModalHeight".
PoložajProzora PoložajIspisa();
// The options of a document list or items window, under its caption.
PostavkaKorisnika PostaviFilterNaPočetku(const QString &naslovProzora);    // "True"
PostavkaKorisnika SelektiranjeKretanjemMiša(const QString &naslovProzora); // "False"
PostavkaKorisnika OpisiNaTipkama(const QString &naslovProzora);            // "True"
// The place both result-text viewers share, application "Dorvel": "MainLeftPrikTeksta" 2715,
// "MainTopPrikTeksta" 3315, "MainWidthPrikTeksta" 8025, "MainHeightPrikTeksta" 4995.
PoložajProzora PoložajPrikazaTeksta();

// ---- per user: the main window's tool bars, application "Orvedal 27", section "Settings" ----
PostavkaKorisnika TrakaVidljiva(int traka);  // "Visible<n>", "True"
PostavkaKorisnika ŠirinaTrake(int traka);    // "Width<n>", "-1"
PostavkaKorisnika TrakaUNovomRedu(int traka); // "NewRow<n>", "True"
// The folder of the instruction videos, without a trailing separator.
PostavkaKorisnika LokacijaAVI();             // "Lokacija AVI", ""

// ---- machine-wide ----
SistemskaPostavka SpremljenaLozinkaBaze();   // [Software/Dorvel] SaPwd (scrambled bytes)
SistemskaPostavka ZadanaLozinkaBaze();       // [Software/Dorvel] ZadanaLozinkaBaze
SistemskaPostavka ServisnaLozinkaHash();     // [Software/Dorvel] ServisnaLozinkaHash
SistemskaPostavka KljučOperatera();          // [Kodiranje] KljucOperatera
SistemskaPostavka KljučLozinkeBaze();        // [Kodiranje] KljucLozinkeBaze
SistemskaPostavka DjeliteljLozinke();        // [KomandnaLinija] DjeliteljLozinke
SistemskaPostavka DjeliteljOperatera();      // [KomandnaLinija] DjeliteljOperatera
// Outside programs of the installation: a command line (program and arguments, quoted where
// they hold blanks), started without a shell.
SistemskaPostavka ProgramKalkulatora();      // [Programi] Kalkulator
SistemskaPostavka ProgramZaTekst();          // [Programi] ObradaTeksta
SistemskaPostavka ProgramJačineZvuka();      // [Programi] JacinaZvuka
SistemskaPostavka ProgramSistemskihInformacija(); // [Programi] SistemskeInformacije
// The author tool's six-digit access code, agreed between the main window and the tool.
SistemskaPostavka KodAlataZaAutora();        // [Programi] KodAlataZaAutora

} // namespace KljučeviPostavki
#endif
