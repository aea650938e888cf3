#include "documents/editors/LogikaObrasca.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/StanjeDokumenta.h"

#include "Poruke.h"

QString LogikaObrasca::Aktiviraj()
{
    if (!m_aktiviran) {
        m_aktiviran = true;
        m_fokusAktivacije = PrvaAktivacija();
    }
    return m_fokusAktivacije;
}

std::optional<QString> LogikaObrasca::PrvaNeispravna(const QList<Provjera> &provjere)
{
    for (const Provjera &p : provjere)
        if (p.ne()) {
            Poruke::Prikaži(p.poruka, Poruke::Ikona::Upozorenje);
            return p.fokus;
        }
    return std::nullopt;
}

bool LogikaObrasca::ObrišiRed(Recordset &rs)
{
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.Delete();
    }
    // A refused deletion stays pending, so that a second press tries it again.
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!rs.ImaPromjena() || baza.SpremiRecordset(DefVarijabli::ConString, rs))
        return true;
    if (baza.Vrsta() == VrstaGreške::UVezi)
        Poruke::Prikaži(StanjeDokumenta::PorukaUVezi(), Poruke::Ikona::Upozorenje);
    else
        Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + baza.OpisGreške(), Poruke::Ikona::Upozorenje);
    return false;
}
