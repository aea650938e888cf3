#include "export/ZapisCSV.h"

#include "export/VrijednostiIzvoza.h"

#include "DatotekaVlasnika.h"
#include "LokalPrograma.h"
#include "Novac.h"
#include "Tekst.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>
#include <QtEndian>

#include <charconv>

namespace ZapisCSV {

namespace {

const QString KrajRetka = QStringLiteral("\r\n");

} // namespace

bool SeparatorLomiRetke(QStringView separator)
{
    for (QChar c : separator)
        if (c == u'"' || c.isDigit() || c == u'+' || c == u'-' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

Redak::Redak(const Postavke &postavke)
    : m_p(postavke)
    , m_decimalnaTočka(postavke.decimalniZnak == QLatin1String("."))
{
}

// A value holding the separator, a quote or a line break would break its row unquoted.
bool Redak::MoraUNavodnike(QStringView t) const
{
    for (QChar c : t)
        if (c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return t.contains(m_p.separator);
}

void Redak::DodajUNavodnicima(QString &izlaz, QStringView t)
{
    izlaz += u'"';
    if (!t.contains(u'"')) {
        izlaz += t;
    } else {
        for (QChar c : t) {
            if (c == u'"')
                izlaz += u'"';
            izlaz += c;
        }
    }
    izlaz += u'"';
}

void Redak::DodajTekst(QString &izlaz, QStringView tekst, bool obrezati) const
{
    const QStringView t = obrezati ? ::Tekst::Trim(tekst) : tekst;
    if (!m_p.navodnici && !MoraUNavodnike(t))
        izlaz += t;
    else
        DodajUNavodnicima(izlaz, t);
}

// Numbers, dates and the like are written bare, unless what was written from izlaz[od] on holds
// the separator (a decimal sign, a date's dot): then between quotes, so that it stays one field.
void Redak::UNavodnikeAkoTreba(QString &izlaz, qsizetype od) const
{
    if (!MoraUNavodnike(QStringView(izlaz).sliced(od)))
        return;
    const QString vrijednost = izlaz.sliced(od);
    izlaz.truncate(od);
    DodajUNavodnicima(izlaz, vrijednost);
}

QString Redak::Zaglavlje(const QStringList &imena) const
{
    QString red;
    for (qsizetype i = 0; i < imena.size(); ++i) {
        if (i > 0)
            red += m_p.separator;
        DodajTekst(red, imena[i], false);
    }
    return red;
}

void Redak::DodajBroj(QString &izlaz, const QVariant &v) const
{
    char znakovi[VrijednostiIzvoza::NajvišeZnakovaBroja];
    int n = 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        n = VrijednostiIzvoza::TekstBroja(v.toDouble(), znakovi);
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
        n = int(std::to_chars(znakovi, znakovi + sizeof znakovi, v.toULongLong()).ptr - znakovi);
        break;
    default:
        if (v.metaType() == QMetaType::fromType<Novac>()) {
            QString t = v.value<Novac>().UTekst(4);
            while (t.endsWith(u'0'))
                t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
            if (!m_decimalnaTočka)
                t.replace(u'.', m_p.decimalniZnak);
            izlaz += t;
            return;
        }
        n = int(std::to_chars(znakovi, znakovi + sizeof znakovi, v.toLongLong()).ptr - znakovi);
        break;
    }
    for (int i = 0; i < n; ++i) {
        if (znakovi[i] == '.' && !m_decimalnaTočka)
            izlaz += m_p.decimalniZnak;
        else
            izlaz += QLatin1Char(znakovi[i]);
    }
}

const QString &Redak::TekstDatuma(QDate d)
{
    auto i = m_datumi.constFind(d.toJulianDay());
    if (i == m_datumi.cend()) {
        if (m_datumi.size() > 100000) // a bound, for an export of ever new days
            m_datumi.clear();
        i = m_datumi.insert(d.toJulianDay(), LokalPrograma::Datum(d));
    }
    return *i;
}

void Redak::DodajVrijednost(QString &izlaz, const QVariant &v, bool tekstJeDatum, bool zastavica)
{
    if (!v.isValid() || v.isNull())
        return;
    const qsizetype od = izlaz.size();
    if (v.typeId() == QMetaType::Bool || (zastavica && VrijednostiIzvoza::JeBroj(v))) {
        const bool da = v.typeId() == QMetaType::Bool ? v.toBool() : VrijednostiIzvoza::Broj(v) != 0;
        izlaz += da ? QStringLiteral("True") : QStringLiteral("False");
        UNavodnikeAkoTreba(izlaz, od);
        return;
    }
    if (VrijednostiIzvoza::JeBroj(v)) {
        DodajBroj(izlaz, v);
        UNavodnikeAkoTreba(izlaz, od);
        return;
    }
    if (VrijednostiIzvoza::JeDatum(v) || tekstJeDatum) {
        const VrijednostiIzvoza::DatumIVrijeme d = VrijednostiIzvoza::Datum(v);
        if (d.Valjan()) {
            izlaz += TekstDatuma(d.datum);
            if (d.SVremenom())
                izlaz += u' ' + m_p.lokal.toString(d.vrijeme, QStringLiteral("HH:mm:ss"));
            UNavodnikeAkoTreba(izlaz, od);
            return;
        }
    }
    if (v.typeId() != QMetaType::QString) {
        izlaz += v.toString();
        UNavodnikeAkoTreba(izlaz, od);
        return;
    }
    const QString s = v.toString();
    if (!s.isEmpty())
        DodajTekst(izlaz, s, !m_p.navodnici);
}

QString Redak::Vrijednost(const QVariant &v, bool tekstJeDatum, bool zastavica)
{
    QString t;
    DodajVrijednost(t, v, tekstJeDatum, zastavica);
    return t;
}

int Redak::DodajZapis(QString &izlaz, const QList<QVariant> &red, const std::vector<bool> &tekstDatumi,
                      const std::vector<bool> &zastavice)
{
    const auto ima = [](const std::vector<bool> &stupci, qsizetype k) { return size_t(k) < stupci.size() && stupci[size_t(k)]; };
    for (qsizetype k = 0; k < red.size(); ++k) {
        if (VrijednostiIzvoza::IzvanRaspona(red[k]))
            return int(k);
        if (k > 0)
            izlaz += m_p.separator;
        DodajVrijednost(izlaz, red[k], ima(tekstDatumi, k), ima(zastavice, k));
    }
    return -1;
}

Greška Zapiši(const Recordset &rs, const QString &datoteka, const Postavke &postavke, int veličinaSerije,
              const PoSeriji &poSeriji, Ishod &ishod)
{
    ishod = Ishod::Prekinuto;
    const auto neMože = [&](const QString &zašto) {
        return Greška::Ostalo(QStringLiteral("Datoteka %1 se ne može zapisati: %2").arg(QDir::toNativeSeparators(datoteka), zašto));
    };
    QSaveFile f(datoteka);
    if (!DatotekaVlasnika::Otvori(f))
        return neMože(f.errorString());
    QStringEncoder u16(QStringConverter::Utf16LE);
    const auto piši = [&](const QString &tekst) {
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) { // the text's own units are the file's bytes
            const qint64 n = tekst.size() * qint64(sizeof(char16_t));
            return f.write(reinterpret_cast<const char *>(tekst.utf16()), n) == n;
        } else {
            const QByteArray b = u16.encode(tekst);
            return f.write(b) == b.size();
        }
    };
    Redak redak(postavke);
    const std::vector<bool> tekstDatumi = VrijednostiIzvoza::StupciDatumaUTekstu(rs);
    const std::vector<bool> zastavice = VrijednostiIzvoza::StupciZastavica(rs);
    if (f.write("\xFF\xFE", 2) != 2 || !piši(redak.Zaglavlje(rs.ImenaPolja()) + KrajRetka))
        return neMože(f.errorString());

    const int serija = std::max(1, veličinaSerije);
    QString tekst;
    int uSeriji = 0;
    qsizetype zapisano = 0;
    // The rows as the cursor would walk them, read in place.
    for (qsizetype r = 0; r < rs.BrojDržanihRedova(); ++r) {
        const QList<QVariant> *red = rs.VrijednostiReda(r);
        if (!red)
            continue;
        if (const int k = redak.DodajZapis(tekst, *red, tekstDatumi, zastavice); k >= 0)
            return VrijednostiIzvoza::GreškaIzvanRaspona(rs.ImePolja(k), zapisano + 1);
        tekst += KrajRetka;
        ++zapisano;
        if (++uSeriji == serija) {
            if (!piši(tekst))
                return neMože(f.errorString());
            tekst.resize(0); // keeps its room for the next batch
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
