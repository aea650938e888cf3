#include "KljuceviPostavki.h"

#include "PostavkeKorisnika.h"
#include "SistemskePostavke.h"

#include <QDir>
#include <QStandardPaths>

QString PostavkaKorisnika::Pročitaj() const
{
    return PostavkeKorisnika::Pročitaj(aplikacija, sekcija, ime, zadano);
}

bool PostavkaKorisnika::Postoji() const
{
    return PostavkeKorisnika::Postoji(aplikacija, sekcija, ime);
}

bool PostavkaKorisnika::Spremi(const QString &vrijednost) const
{
    return PostavkeKorisnika::Spremi(aplikacija, sekcija, ime, vrijednost);
}

bool PostavkaKorisnika::Obriši() const
{
    return PostavkeKorisnika::Obriši(aplikacija, sekcija, ime);
}

std::optional<QString> SistemskaPostavka::Pročitaj() const
{
    return SistemskePostavke::Pročitaj(grupa, ime);
}

std::optional<QByteArray> SistemskaPostavka::PročitajBajtove() const
{
    return SistemskePostavke::PročitajBajtove(grupa, ime);
}

bool SistemskaPostavka::SpremiTajnu(const QByteArray &vrijednost) const
{
    return SistemskePostavke::SpremiTajnu(grupa, ime, vrijednost);
}

bool SistemskaPostavka::Obriši() const
{
    return SistemskePostavke::Obriši(grupa, ime);
}

namespace KljučeviPostavki {

namespace {

const QString Dorvel = QStringLiteral("Dorvel");
const QString Settings = QStringLiteral("Settings");
const QString Trake = QStringLiteral("Orvedal 27");
const QString Instalacija = QStringLiteral("Software/Dorvel");

PostavkaKorisnika Dorvelova(const QString &ime, const QString &zadano = QString())
{
    return {Dorvel, Settings, ime, zadano};
}

PostavkaKorisnika Prikaza(const QString &ime, const QString &zadano)
{
    return {Dorvel, QStringLiteral("PostavkePrikaza"), ime, zadano};
}

PostavkaKorisnika TrakaPostavka(const char *ime, int traka, const QString &zadano)
{
    return {Trake, Settings, QString::fromLatin1(ime) + QString::number(traka), zadano};
}

} // namespace

PostavkaKorisnika SQLServer(const QString &oznakaPrograma)
{
    return Dorvelova(oznakaPrograma + QStringLiteral("SQLServera"), QStringLiteral("Nije upisan"));
}

PostavkaKorisnika SQLBaza(const QString &oznakaPrograma)
{
    return Dorvelova(oznakaPrograma + QStringLiteral("SQLBaze"), QStringLiteral("dorvel"));
}

PostavkaKorisnika PrijavljeniServer(int n) { return Dorvelova(QStringLiteral("PrijServer%1").arg(n)); }
PostavkaKorisnika PrijavljenaBaza(int n) { return Dorvelova(QStringLiteral("PrijBaza%1").arg(n)); }
PostavkaKorisnika OpisPrijave(int n) { return Dorvelova(QStringLiteral("PrijOpis%1").arg(n)); }
PostavkaKorisnika ŠirinaPrvogStupcaPrijava() { return Dorvelova(QStringLiteral("VelImSerPrij"), QStringLiteral("2000")); }
PostavkaKorisnika ŠirinaDrugogStupcaPrijava() { return Dorvelova(QStringLiteral("VelImSerPrij2"), QStringLiteral("1440")); }
PostavkaKorisnika MapaBackupa() { return Dorvelova(QStringLiteral("Direktorija BACKUP"), QDir::homePath()); }
PostavkaKorisnika SlikaPozadine() { return Dorvelova(QStringLiteral("Slika")); }
PostavkaKorisnika PrebacujUCSV() { return Dorvelova(QStringLiteral("PrebacujUCSV"), QStringLiteral("False")); }
PostavkaKorisnika MalPorSif() { return Dorvelova(QStringLiteral("MalPorSif"), QString()); }
PostavkaKorisnika ZaKomitentaUlaznogPoreza() { return Dorvelova(QStringLiteral("chkZaKomUlPorMal"), QStringLiteral("0")); }
PostavkaKorisnika ExpNazivDat() { return Dorvelova(QStringLiteral("ExpNazivDat"), QDir::home().filePath(QStringLiteral("Export.csv"))); }
PostavkaKorisnika ExpSeparator() { return Dorvelova(QStringLiteral("ExpSeparator"), QStringLiteral(";")); }
PostavkaKorisnika ExpDecTočka() { return Dorvelova(QStringLiteral("ExpDecTočka"), QStringLiteral(",")); }
PostavkaKorisnika ExpPrikazNavodnika() { return Dorvelova(QStringLiteral("ExpPrikazNavodnika"), QStringLiteral("1")); }
PostavkaKorisnika ExpAutomPokr() { return Dorvelova(QStringLiteral("ExpAutomPokr"), QStringLiteral("0")); }
PostavkaKorisnika ExpEXEDat() { return Dorvelova(QStringLiteral("ExpEXEDat")); }
PostavkaKorisnika ExportCSVBatchSize() { return Dorvelova(QStringLiteral("ExportCSVBatchSize"), QStringLiteral("2000")); }
PostavkaKorisnika DanaDnevnikaPrijava() { return Dorvelova(QStringLiteral("BrDROperL"), QStringLiteral("30")); }
PostavkaKorisnika ZapisaDnevnikaPrijava() { return Dorvelova(QStringLiteral("BrZapLinfo"), QStringLiteral("5000")); }
PostavkaKorisnika OsnovnaVrstaIzlaznogRačuna() { return Dorvelova(QStringLiteral("mnuUnosBrojaKUFKIFOsnVrsta"), QStringLiteral("0")); }
PostavkaKorisnika PrenosImenaOperateraURačun() { return Dorvelova(QStringLiteral("chkPrenosImenaOpUFakturirao"), QStringLiteral("0")); }
PostavkaKorisnika BrojKopijaRačuna() { return Dorvelova(QStringLiteral("BrojKopijaRačunaIspisViše"), QStringLiteral("2")); }
PostavkaKorisnika PretragaKomitenataPoPočetku() { return Dorvelova(QStringLiteral("chkPrikazKomPretrPoPoč"), QStringLiteral("0")); }

PostavkaKorisnika OpcijaPrikazaZapisa() { return Prikaza(QStringLiteral("OpcijaPrikazaZapisa"), QStringLiteral("3")); }
PostavkaKorisnika KolikoZapisaTresh() { return Prikaza(QStringLiteral("KolikoZapisaTresh"), QStringLiteral("300")); }

PostavkaKorisnika MapaPDF()
{
    return Dorvelova(QStringLiteral("DirektorijaGenPDF"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

PoložajProzora PoložajPrikazaZapisa()
{
    return {Dorvelova(QStringLiteral("PrikZapMainLeft"), QStringLiteral("0")), Dorvelova(QStringLiteral("PrikZapMainTop"), QStringLiteral("0")),
            Dorvelova(QStringLiteral("PrikZapMainWidth"), QStringLiteral("9645")),
            Dorvelova(QStringLiteral("PrikZapMainHeight"), QStringLiteral("5800"))};
}

PoložajProzora PoložajIspisa()
{
    return {Dorvelova(QStringLiteral("KIFModalLeft")), Dorvelova(QStringLiteral("KIFModalTop"), QStringLiteral("0")),
            Dorvelova(QStringLiteral("KIFModalWidth")), Dorvelova(QStringLiteral("KIFModalHeight"))};
}

PoložajProzora Položaj(const QString &naslovProzora)
{
    auto p = [&](const char *ime) { return PostavkaKorisnika{naslovProzora, Settings, QString::fromLatin1(ime), {}}; };
    return {p("MainLeft"), p("MainTop"), p("MainWidth"), p("MainHeight")};
}

PostavkaKorisnika PostaviFilterNaPočetku(const QString &naslovProzora)
{
    return {naslovProzora, Settings, QStringLiteral("PostaviFilterNaPočetku"), QStringLiteral("True")};
}

PostavkaKorisnika SelektiranjeKretanjemMiša(const QString &naslovProzora)
{
    return {naslovProzora, Settings, QStringLiteral("SelektiranjeKretanjemMiša"), QStringLiteral("False")};
}

PostavkaKorisnika OpisiNaTipkama(const QString &naslovProzora)
{
    return {naslovProzora, Settings, QStringLiteral("OpisiNaTipkama"), QStringLiteral("True")};
}

PoložajProzora PoložajPrikazaTeksta()
{
    return {Dorvelova(QStringLiteral("MainLeftPrikTeksta"), QStringLiteral("2715")),
            Dorvelova(QStringLiteral("MainTopPrikTeksta"), QStringLiteral("3315")),
            Dorvelova(QStringLiteral("MainWidthPrikTeksta"), QStringLiteral("8025")),
            Dorvelova(QStringLiteral("MainHeightPrikTeksta"), QStringLiteral("4995"))};
}

PostavkaKorisnika TrakaVidljiva(int traka) { return TrakaPostavka("Visible", traka, QStringLiteral("True")); }
PostavkaKorisnika ŠirinaTrake(int traka) { return TrakaPostavka("Width", traka, QStringLiteral("-1")); }
PostavkaKorisnika TrakaUNovomRedu(int traka) { return TrakaPostavka("NewRow", traka, QStringLiteral("True")); }
PostavkaKorisnika LokacijaAVI() { return {Trake, Settings, QStringLiteral("Lokacija AVI"), QString()}; }

SistemskaPostavka SpremljenaLozinkaBaze() { return {Instalacija, QStringLiteral("SaPwd")}; }
SistemskaPostavka ZadanaLozinkaBaze() { return {Instalacija, QStringLiteral("ZadanaLozinkaBaze")}; }
SistemskaPostavka ServisnaLozinkaHash() { return {Instalacija, QStringLiteral("ServisnaLozinkaHash")}; }
SistemskaPostavka KljučOperatera() { return {QStringLiteral("Kodiranje"), QStringLiteral("KljucOperatera")}; }
SistemskaPostavka KljučLozinkeBaze() { return {QStringLiteral("Kodiranje"), QStringLiteral("KljucLozinkeBaze")}; }
SistemskaPostavka DjeliteljLozinke() { return {QStringLiteral("KomandnaLinija"), QStringLiteral("DjeliteljLozinke")}; }
SistemskaPostavka DjeliteljOperatera() { return {QStringLiteral("KomandnaLinija"), QStringLiteral("DjeliteljOperatera")}; }
SistemskaPostavka ProgramKalkulatora() { return {QStringLiteral("Programi"), QStringLiteral("Kalkulator")}; }
SistemskaPostavka ProgramZaTekst() { return {QStringLiteral("Programi"), QStringLiteral("ObradaTeksta")}; }
SistemskaPostavka ProgramJačineZvuka() { return {QStringLiteral("Programi"), QStringLiteral("JacinaZvuka")}; }
SistemskaPostavka ProgramSistemskihInformacija() { return {QStringLiteral("Programi"), QStringLiteral("SistemskeInformacije")}; }
SistemskaPostavka KodAlataZaAutora() { return {QStringLiteral("Programi"), QStringLiteral("KodAlataZaAutora")}; }

} // namespace KljučeviPostavki
