#pragma once
// Test helpers of the reports: a template's rows built in memory (every field at a neutral value
// unless the row gives it) and the text of a PDF as pdftotext reads it.
#include "reports/Izvjestaj.h"

#include <QProcess>
#include <QVariantMap>
#include <QtTest>

inline Recordset ZapisiPredloška(const QString &predložak, const QList<QVariantMap> &redovi)
{
    const DefinicijaPredloška *d = Predložak(predložak);
    Recordset rs;
    rs.Otvori(d->ImenaPolja(), d->VrstePolja());
    for (const QVariantMap &red : redovi) {
        rs.AddNew();
        for (const PoljePredloška &p : d->polja) {
            QVariant v;
            switch (p.vrsta) {
            case Recordset::VrstaPolja::Tekst: v = QString(); break;
            case Recordset::VrstaPolja::Bool: v = false; break;
            case Recordset::VrstaPolja::DatumVrijeme: v = QDateTime(QDate(2024, 3, 5), QTime(0, 0)); break;
            default: v = 0; break;
            }
            if (!rs.PostaviPolje(p.ime, red.value(p.ime, v)))
                QTest::qFail(qPrintable(QStringLiteral("Polje nije postavljeno: ") + p.ime), __FILE__, __LINE__);
        }
    }
    rs.MoveFirst();
    return rs;
}

// The PDF's text, pages separated by form feeds; "" when pdftotext fails.
inline QString TekstPDF(const QString &putanja, const QStringList &dodatno = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), dodatno + QStringList{QStringLiteral("-layout"), putanja, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int BrojStranicaPDF(const QString &putanja)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {putanja});
    if (!p.waitForFinished(30000))
        return -1;
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QStringLiteral("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}
