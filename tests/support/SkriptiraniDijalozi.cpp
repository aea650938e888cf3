#include "SkriptiraniDijalozi.h"

#include <QDialog>
#include <QTest>

SkriptiraniDijalozi::SkriptiraniDijalozi()
{
    ModalniPrikaz::PostaviObrađivač([this](QDialog &d) {
        m_naslovi.append(d.windowTitle());
        if (m_koraci.isEmpty()) {
            m_neočekivan = true;
            QTest::qFail(qPrintable(QStringLiteral("Neočekivan dijalog: \"%1\" (%2)")
                                        .arg(d.windowTitle(), QString::fromLatin1(d.metaObject()->className()))),
                         __FILE__, __LINE__);
            return int(QDialog::Rejected);
        }
        return m_koraci.takeFirst()(d);
    });
    ModalniPrikaz::PostaviObrađivačDatoteke([this](const ModalniPrikaz::DatotečniUpit &u) {
        m_upiti.append(u);
        if (m_datoteke.isEmpty()) {
            m_neočekivan = true;
            QTest::qFail(qPrintable(QStringLiteral("Neočekivan datotečni dijalog: \"%1\"").arg(u.naslov)), __FILE__, __LINE__);
            return QString();
        }
        return m_datoteke.takeFirst();
    });
    ModalniPrikaz::PostaviObrađivačPisača([this](QPrinter &) {
        if (m_pisači.isEmpty()) {
            m_neočekivan = true;
            QTest::qFail("Neočekivan dijalog pisača", __FILE__, __LINE__);
            return false;
        }
        return m_pisači.takeFirst();
    });
}

SkriptiraniDijalozi::~SkriptiraniDijalozi()
{
    ModalniPrikaz::PostaviObrađivač(nullptr);
    ModalniPrikaz::PostaviObrađivačDatoteke(nullptr);
    ModalniPrikaz::PostaviObrađivačPisača(nullptr);
}

void SkriptiraniDijalozi::Dodaj(ModalniPrikaz::ObrađivačDijaloga korak) { m_koraci.append(std::move(korak)); }
void SkriptiraniDijalozi::DodajDatoteku(const QString &putanja) { m_datoteke.append(putanja); }
void SkriptiraniDijalozi::DodajPisač(bool potvrđen) { m_pisači.append(potvrđen); }
