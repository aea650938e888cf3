#pragma once
// The partners: suppliers, customers, and the firm's own retail shops, warehouses and units,
// one list keyed by a whole number. A shop field restricts the list to retail shops
// (SamoSkl = false, SamoMalop = true), the dispatch-note warehouse field to warehouses; the
// restriction holds for the look-up as for the picker, so a shop field never takes a supplier.
//
//   Komitenti skladište;
//   skladište.ConnString = DefVarijabli::ConString;
//   skladište.Operater = DefVarijabli::ImeOperatera;
//   skladište.SamoSkl = false;
//   skladište.SamoMalop = true;
//   skladište.PostaviŠifru(7);          // Naziv() "" when 7 is no retail shop
//   skladište.BrojDecCijena();          // the shop's price decimals
#include "core/sifarnici/KomponentaSifarnika.h"

class Komitenti : public ŠifarnikSaŠifrom<qint32> {
public:
    Komitenti();

    bool SamoSkl = false;   // warehouses only
    bool SamoMalop = false; // retail shops only
    bool SamoOrgJ = false;  // organisational units only

    QString Adresa() const;
    QString Mjesto() const; // the place of the partner's postal code
    // A note to show whoever picks the partner ("" when none).
    QString Upozorenje() const;
    // The loaded shop's decimals of prices and quantities (2 and 3 when none is loaded or the
    // partner keeps none).
    qint16 BrojDecCijena() const;
    qint16 BrojDecKoličina() const;

    // The picker or the upkeep list. sviObjekti: the picker offers "Svi objekti" as code 0
    // first (the posting of all shops); samoAktivne: it lists no partner marked inactive.
    bool Prikaži(QWidget *vlasnik, bool sviObjekti = false, bool samoAktivne = false);

    QString UvjetPretrage() const override;
    QString UvjetListe() const override;
    bool PosebanRed(QVariant &šifra, QString &naziv) const override;

    static const QString PorukaNeispravneŠifre;
    static const QString SviObjekti;

private:
    bool m_sviObjekti = false;
    bool m_samoAktivne = false;
};
