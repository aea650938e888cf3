#pragma once
// The tax tariffs (sales tax, and the service taxes kept for old data): keyed by the tariff
// number TBroj, each with its name, its rate in percent and its output-tax account. Both lists
// are shared by every firm; the firm a caller gives is context only.
//
//   TarifePoreza tarifa;
//   tarifa.ConnString = DefVarijabli::ConString;
//   tarifa.PostaviTBroj(QStringLiteral("1"));
//   tarifa.Stopa();           // Novac 25
//   tarifa.NazivSaStopom();   // "PDV 25%"
#include "core/sifarnici/KomponentaSifarnika.h"

#include "Novac.h"

class PoreziPoTarifama : public KomponentaŠifarnika {
public:
    // Looks the tariff up; Naziv is then its name, "" when there is none.
    Greška PostaviTBroj(const QString &tBroj);
    QString TBroj() const { return Ključ().toString(); }
    QString Naziv() const { return Ime(); }
    // The rate in percent (0 when no tariff is loaded).
    Novac Stopa() const;
    QString Konto() const;
    // The name, a blank, the rate and "%", as the editors show a tariff ("" when none is loaded).
    QString NazivSaStopom() const;
    // The rate as the editors show it: its decimals only where it has them ("25", "12,5").
    static QString TekstStope(const Novac &stopa);

    // The picker or the upkeep list over the owner, for the firm given.
    bool Prikaži(qint16 brojPoduzeća, QWidget *vlasnik);

    static const QString PorukaNeispravneŠifre;

protected:
    explicit PoreziPoTarifama(const QString &tablica);
};

class TarifePoreza : public PoreziPoTarifama {
public:
    TarifePoreza();
};

// Upkeep only: no document reads them any more.
class PoreziNaUsluge : public PoreziPoTarifama {
public:
    PoreziNaUsluge();
};
