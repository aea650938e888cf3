#include "SkriptiranePoruke.h"

#include <QCoreApplication>
#include <QTest>

SkriptiranePoruke::SkriptiranePoruke()
{
    Poruke::PostaviObrađivač([this](const Poruke::Poruka &p) { return Primi(p); });
    Poruke::PostaviObrađivačUnosa([this](const QString &upit, const QString &, const QString &) { return PrimiUnos(upit); });
}

SkriptiranePoruke::~SkriptiranePoruke()
{
    Poruke::PostaviObrađivač(nullptr);
    Poruke::PostaviObrađivačUnosa(nullptr);
}

void SkriptiranePoruke::Odgovori(Poruke::Odgovor odgovor) { m_odgovori.append({std::nullopt, odgovor}); }

void SkriptiranePoruke::Očekuj(const QString &tekst, Poruke::Odgovor odgovor) { m_odgovori.append({tekst, odgovor}); }

void SkriptiranePoruke::Unesi(const QString &tekst) { m_unosi.append(tekst); }

QStringList SkriptiranePoruke::Tekstovi() const
{
    QStringList rez;
    for (const auto &p : m_prikazane)
        rez.append(p.tekst);
    return rez;
}

void SkriptiranePoruke::Očisti()
{
    m_odgovori.clear();
    m_unosi.clear();
    m_prikazane.clear();
    m_upiti.clear();
    m_neočekivana = false;
}

Poruke::Odgovor SkriptiranePoruke::Primi(const Poruke::Poruka &p)
{
    m_prikazane.append(p);
    if (m_odgovori.isEmpty()) {
        m_neočekivana = true;
        QTest::qFail(qPrintable(QStringLiteral("Neočekivana poruka: \"%1\"").arg(p.tekst)), __FILE__, __LINE__);
        return p.zadani;
    }
    const Odgovor o = m_odgovori.takeFirst();
    if (o.tekst && *o.tekst != p.tekst) {
        QTest::qFail(qPrintable(QStringLiteral("Poruka \"%1\", očekivana \"%2\"").arg(p.tekst, *o.tekst)), __FILE__, __LINE__);
    }
    if (m_pokrećiDogađaje)
        QCoreApplication::processEvents();
    return o.odgovor;
}

QString SkriptiranePoruke::PrimiUnos(const QString &upit)
{
    m_upiti.append(upit);
    if (m_unosi.isEmpty()) {
        m_neočekivana = true;
        QTest::qFail(qPrintable(QStringLiteral("Neočekivan unos: \"%1\"").arg(upit)), __FILE__, __LINE__);
        return {};
    }
    return m_unosi.takeFirst();
}

char *Poruke::toString(Odgovor o)
{
    switch (o) {
    case Odgovor::URedu: return qstrdup("URedu");
    case Odgovor::Odustani: return qstrdup("Odustani");
    case Odgovor::Da: return qstrdup("Da");
    case Odgovor::Ne: return qstrdup("Ne");
    case Odgovor::Ponovi: return qstrdup("Ponovi");
    }
    return qstrdup("?");
}
