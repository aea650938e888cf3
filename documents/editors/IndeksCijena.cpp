#include "documents/editors/IndeksCijena.h"
#include "documents/editors/frmMalIzborIndexa.h"
#include "core/pokretanje/DefVarijabli.h"

#include "ModalniPrikaz.h"

void cIndexCijena::IzaberiNaziv(const QString &početniNaziv)
{
    Naziv.clear();
    JedMjere.clear();
    TBroj.clear();
    Cijena = {};
    frmMalIzborIndexa izbor;
    izbor.Prikaži(početniNaziv);
    if (izbor.IzašaoSaPrekidom)
        return;
    const RedArtikla red = izbor.IzabraniRed();
    // A message row has no tariff; an empty list no row.
    if (red.poruka || red.tBroj.trimmed().isEmpty())
        return;
    Naziv = red.naziv;
    JedMjere = red.jedMjere;
    TBroj = red.tBroj;
    Cijena = Novac::IzLokalnogTeksta(red.cijena, 2).value_or(Novac{});
}

Greška cIndexCijena::AžurirajNovi(const QString &naziv, const QString &jedMjere, const QString &tBroj, Novac cijena)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString,
                              QStringLiteral("SELECT * FROM PINDEXCIJENA WHERE BrojPoduzeca = ? AND ")
                                  + Dijalekt::JednakBezVelikihSlova(QStringLiteral("Naziv")),
                              rs, -1, 0, {DefVarijabli::BrojPoduzeća, naziv}))
        return baza.TrenutnaGreška();
    if (rs.RecordCount() == 0)
        rs.AddNew();
    else
        rs.MoveFirst();
    if (Greška g = rs.PostaviPolja({{QStringLiteral("Naziv"), naziv},
                                    {QStringLiteral("BrojPoduzeca"), DefVarijabli::BrojPoduzeća},
                                    {QStringLiteral("JedMjere"), jedMjere},
                                    {QStringLiteral("TBroj"), tBroj},
                                    {QStringLiteral("Cijena"), cijena.UVarijantu()}});
        g.Postoji())
        return g;
    rs.Update();
    if (!baza.SpremiRecordset(DefVarijabli::ConString, rs))
        return baza.TrenutnaGreška();
    return {};
}

Greška ObrišiIzIndeksaCijena(const QString &naziv)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!baza.IzvršiSQL(DefVarijabli::ConString,
                        QStringLiteral("DELETE FROM PINDEXCIJENA WHERE ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("Naziv"))
                            + QStringLiteral(" AND BrojPoduzeca = ?"),
                        {naziv, DefVarijabli::BrojPoduzeća}))
        return baza.TrenutnaGreška();
    return {};
}
