#include "export/ZapisCSV.h"

#include "export/VrijednostiIzvoza.h"

#include "Novac.h"
#include "Tekst.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>

namespace ZapisCSV {

namespace {

const QString KrajRetka = QStringLiteral("\r\n");

QString BrojUTekst(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Novac>()) {
        QString t = v.value<Novac>().UTekst(4);
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
        return t;
    }
    return v.toString(); // whole numbers
}

} // namespace

Redak::Redak(const Postavke &postavke)
    : m_p(postavke)
{
}

QString Redak::Tekst(const QString &tekst, bool obrezati) const
{
    const QString t = obrezati ? ::Tekst::Trim(tekst) : tekst;
    const bool mora = t.contains(m_p.separator) || t.contains(u'"') || t.contains(u'\r') || t.contains(u'\n');
    if (!m_p.navodnici && !mora)
        return t;
    QString rez = t;
    rez.replace(u'"', QStringLiteral("\"\""));
    return u'"' + rez + u'"';
}

QString Redak::Zaglavlje(const QStringList &imena) const
{
    QStringList dijelovi;
    dijelovi.reserve(imena.size());
    for (const QString &ime : imena)
        dijelovi.append(Tekst(ime, false));
    return dijelovi.join(m_p.separator);
}

QString Redak::Vrijednost(const QVariant &v, bool tekstJeDatum) const
{
    if (!v.isValid() || v.isNull())
        return {};
    if (VrijednostiIzvoza::JeBroj(v)) {
        QString t = BrojUTekst(v);
        if (m_p.decimalniZnak != QLatin1String("."))
            t.replace(u'.', m_p.decimalniZnak);
        return t;
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (VrijednostiIzvoza::JeDatum(v) || tekstJeDatum) {
        const QDateTime d = VrijednostiIzvoza::Datum(v);
        if (d.isValid()) {
            QString t = m_p.lokal.toString(d.date(), QLocale::ShortFormat);
            if (d.time() != QTime(0, 0))
                t += u' ' + m_p.lokal.toString(d.time(), QStringLiteral("HH:mm:ss"));
            return t;
        }
    }
    if (v.typeId() != QMetaType::QString)
        return v.toString();
    const QString s = v.toString();
    if (s.isEmpty())
        return {};
    return Tekst(s, !m_p.navodnici);
}

QString Redak::Zapis(const Recordset &rs, const std::vector<bool> &tekstDatumi) const
{
    QString red;
    const int n = rs.BrojPolja();
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            red += m_p.separator;
        red += Vrijednost(rs.Polje(k), size_t(k) < tekstDatumi.size() && tekstDatumi[size_t(k)]);
    }
    return red;
}

Greška Zapiši(Recordset &rs, const QString &datoteka, const Postavke &postavke, int veličinaSerije,
              const PoSeriji &poSeriji, Ishod &ishod)
{
    ishod = Ishod::Prekinuto;
    const auto neMože = [&](const QString &zašto) {
        return Greška::Ostalo(QStringLiteral("Datoteka %1 se ne može zapisati: %2").arg(QDir::toNativeSeparators(datoteka), zašto));
    };
    QSaveFile f(datoteka);
    if (!f.open(QIODevice::WriteOnly))
        return neMože(f.errorString());
    QStringEncoder u16(QStringConverter::Utf16LE);
    const auto piši = [&](const QString &tekst) {
        const QByteArray b = u16.encode(tekst);
        return f.write(b) == b.size();
    };
    const Redak redak(postavke);
    const std::vector<bool> tekstDatumi = VrijednostiIzvoza::StupciDatumaUTekstu(rs);
    if (f.write("\xFF\xFE", 2) != 2 || !piši(redak.Zaglavlje(rs.ImenaPolja()) + KrajRetka))
        return neMože(f.errorString());

    const int serija = std::max(1, veličinaSerije);
    QString tekst;
    int uSeriji = 0;
    qsizetype zapisano = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        tekst += redak.Zapis(rs, tekstDatumi);
        tekst += KrajRetka;
        ++zapisano;
        if (++uSeriji == serija) {
            if (!piši(tekst))
                return neMože(f.errorString());
            tekst.clear();
            uSeriji = 0;
            if (poSeriji && !poSeriji(zapisano)) {
                f.cancelWriting();
                return {};
            }
        }
    }
    if (!tekst.isEmpty() && !piši(tekst))
        return neMože(f.errorString());
    if (!f.commit())
        return neMože(f.errorString());
    ishod = Ishod::Zapisano;
    return {};
}

} // namespace ZapisCSV
