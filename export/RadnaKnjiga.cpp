#include "RadnaKnjiga.h"

#include "CLokalNiti.h"

#include "export/VrijednostiIzvoza.h"

#include "DatotekaVlasnika.h"
#include "PrivremeneProcesa.h"

#include <QCoreApplication>
#include <QStringEncoder>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace RadnaKnjiga {

namespace {

using VrijednostiIzvoza::DatumIVrijeme;

// A date a sheet can show as a date (its calendar starts in 1900).
bool UKalendaru(const DatumIVrijeme &t)
{
    return t.Valjan() && t.datum.year() >= 1900 && t.datum.year() <= 9999;
}

lxw_datetime UDatum(const DatumIVrijeme &t)
{
    const QDate d = t.datum;
    const QTime v = t.vrijeme;
    return lxw_datetime{d.year(), d.month(), d.day(), v.hour(), v.minute(), v.second() + v.msec() / 1000.0};
}

// Per column: its name, whether its texts are stored dates or its numbers flags, and the
// widest text it shows.
struct Stupac {
    QString ime;
    bool tekstJeDatum = false;
    bool zastavica = false;
    int širina = 0;
};

QString Opis(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

class Pisač {
public:
    Pisač(const QString &datoteka, const Opcije &opcije)
        : m_opcije(opcije)
    {
        m_put = QFile::encodeName(datoteka);
        lxw_workbook_options o{};
        o.constant_memory = LXW_TRUE; // rows go to disk as they are written
        m_mapa = QFile::encodeName(QFileInfo(datoteka).absolutePath());
        o.tmpdir = m_mapa.data();
        m_knjiga = workbook_new_opt(m_put.constData(), &o);
    }
    ~Pisač()
    {
        if (m_knjiga) // not closed: throw the half-made book away
            lxw_workbook_free(m_knjiga);
    }

    Greška Zapiši(const Recordset &rs, Ishod &ishod)
    {
        if (!m_knjiga)
            return Greška::Ostalo(QStringLiteral("Radna knjiga se ne može napraviti."));
        const QByteArray imeLista = m_opcije.imeLista.toUtf8();
        if (!m_opcije.imeLista.isEmpty()) {
            const lxw_error e = workbook_validate_sheet_name(m_knjiga, imeLista.constData());
            if (e != LXW_NO_ERROR)
                return Greška::Ostalo(QStringLiteral("Ime lista \"%1\" nije dozvoljeno: %2").arg(m_opcije.imeLista, Opis(e)));
        }
        m_list = workbook_add_worksheet(m_knjiga, m_opcije.imeLista.isEmpty() ? nullptr : imeLista.constData());
        if (!m_list)
            return Greška::Ostalo(QStringLiteral("List radne knjige se ne može dodati."));
        m_datum = workbook_add_format(m_knjiga);
        format_set_num_format(m_datum, "dd.mm.yyyy");
        m_datumIVrijeme = workbook_add_format(m_knjiga);
        format_set_num_format(m_datumIVrijeme, "dd.mm.yyyy hh:mm:ss");
        m_zaglavlje = workbook_add_format(m_knjiga);
        format_set_bold(m_zaglavlje);

        const int polja = rs.BrojPolja();
        std::vector<Stupac> stupci(static_cast<size_t>(polja));
        const std::vector<bool> tekstDatumi = VrijednostiIzvoza::StupciDatumaUTekstu(rs);
        const std::vector<bool> zastavice = VrijednostiIzvoza::StupciZastavica(rs);
        for (size_t k = 0; k < stupci.size(); ++k) {
            stupci[k].ime = rs.ImePolja(int(k));
            stupci[k].tekstJeDatum = tekstDatumi[k];
            stupci[k].zastavica = zastavice[k];
        }

        lxw_row_t red = 0;
        if (!m_opcije.bezZaglavlja) {
            for (int k = 0; k < polja; ++k) {
                const QString ime = rs.ImePolja(k);
                stupci[size_t(k)].širina = std::max(stupci[size_t(k)].širina, int(ime.size()));
                if (const Greška g = Tekst(red, k, ime, m_zaglavlje, ishod); g.Postoji())
                    return g;
            }
            ++red;
        }
        const qsizetype mjesta = NajvišeRedaka - qsizetype(red);
        // The rows as the cursor would walk them, read in place.
        for (qsizetype r = 0; r < rs.BrojDržanihRedova(); ++r) {
            const QList<QVariant> *vrijednosti = rs.VrijednostiReda(r);
            if (!vrijednosti)
                continue;
            if (ishod.zapisa == mjesta) {
                ishod.izostavljenih = rs.RecordCount() - ishod.zapisa;
                break;
            }
            for (int k = 0; k < polja && k < vrijednosti->size(); ++k)
                if (const Greška g = Ćelija(red, k, (*vrijednosti)[k], stupci[size_t(k)], ishod); g.Postoji())
                    return g;
            ++red;
            ++ishod.zapisa;
        }
        for (int k = 0; k < polja; ++k) {
            const int znakova = stupci[size_t(k)].širina;
            if (znakova > 0)
                worksheet_set_column(m_list, lxw_col_t(k), lxw_col_t(k), std::min(255.0, znakova * 1.1 + 2), nullptr);
        }
        const lxw_error e = workbook_close(m_knjiga);
        m_knjiga = nullptr;
        if (e != LXW_NO_ERROR)
            return Greška::Ostalo(QStringLiteral("Radna knjiga se ne može spremiti: ") + Opis(e));
        return {};
    }

private:
    Greška Tekst(lxw_row_t red, int k, QStringView t, lxw_format *format, Ishod &ishod)
    {
        if (t.size() > NajvišeZnakova) {
            qsizetype n = NajvišeZnakova;
            if (t[n - 1].isHighSurrogate())
                --n;
            t.truncate(n);
            ++ishod.skraćenihĆelija;
        }
        // One buffer for every cell: the library copies the text.
        m_utf8.resize(m_uUtf8.requiredSpace(t.size()) + 1);
        *m_uUtf8.appendToBuffer(m_utf8.data(), t) = '\0';
        return Provjeri(worksheet_write_string(m_list, red, lxw_col_t(k), m_utf8.constData(), format));
    }

    Greška Ćelija(lxw_row_t red, int k, const QVariant &v, Stupac &s, Ishod &ishod)
    {
        if (v.isNull() || !v.isValid())
            return {};
        if (v.typeId() == QMetaType::Bool || (s.zastavica && VrijednostiIzvoza::JeBroj(v))) {
            const bool da = v.typeId() == QMetaType::Bool ? v.toBool() : VrijednostiIzvoza::Broj(v) != 0;
            s.širina = std::max(s.širina, 5);
            return Provjeri(worksheet_write_boolean(m_list, red, lxw_col_t(k), da, nullptr));
        }
        if (VrijednostiIzvoza::JeBroj(v)) {
            const double d = VrijednostiIzvoza::Broj(v);
            if (std::isfinite(d)) {
                s.širina = std::max(s.širina, VrijednostiIzvoza::ZnakovaBroja(d));
                return Provjeri(worksheet_write_number(m_list, red, lxw_col_t(k), d, nullptr));
            }
            if (VrijednostiIzvoza::IzvanRaspona(v))
                return VrijednostiIzvoza::GreškaIzvanRaspona(s.ime, ishod.zapisa + 1);
        } else if (VrijednostiIzvoza::JeDatum(v) || s.tekstJeDatum) {
            const DatumIVrijeme t = VrijednostiIzvoza::Datum(v);
            if (UKalendaru(t)) {
                const bool sVremenom = t.SVremenom();
                s.širina = std::max(s.širina, sVremenom ? 19 : 10);
                lxw_datetime d = UDatum(t);
                return Provjeri(worksheet_write_datetime(m_list, red, lxw_col_t(k), &d,
                                                         sVremenom ? m_datumIVrijeme : m_datum));
            }
        }
        const QString tekst = v.toString();
        if (tekst.isEmpty())
            return {};
        s.širina = std::max(s.širina, int(std::min<qsizetype>(tekst.size(), 255)));
        return Tekst(red, k, tekst, nullptr, ishod);
    }

    static Greška Provjeri(lxw_error e)
    {
        if (e == LXW_NO_ERROR)
            return {};
        return Greška::Ostalo(QStringLiteral("Ćelija se ne može zapisati: ") + Opis(e));
    }

    Opcije m_opcije;
    QByteArray m_put, m_mapa;
    lxw_workbook *m_knjiga = nullptr;
    lxw_worksheet *m_list = nullptr;
    lxw_format *m_datum = nullptr, *m_datumIVrijeme = nullptr, *m_zaglavlje = nullptr;
    QStringEncoder m_uUtf8{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    QByteArray m_utf8;
};

} // namespace

Greška Zapiši(const Recordset &rs, const QString &datoteka, const Opcije &opcije, Ishod &ishod)
{
    ishod = {};
    const QFileInfo cilj(datoteka);
    if (datoteka.isEmpty() || !cilj.absoluteDir().exists())
        return Greška::Ostalo(QStringLiteral("Mapa datoteke %1 ne postoji.").arg(QDir::toNativeSeparators(datoteka)));
    const auto neMože = [&](const QString &zašto) {
        return Greška::Ostalo(QStringLiteral("Datoteka %1 se ne može zapisati: %2").arg(QDir::toNativeSeparators(datoteka), zašto));
    };
    // Written beside the target under a name of its own, and renamed over it only when complete.
    // The name carries this machine and process: what killed exports left in the folder (of this
    // target, or of the temporary folder's workbooks) is removed here.
    const QString početak = QStringLiteral(".orvedal-izvoz-");
    PrivremeneProcesa::ObrišiNapuštene(cilj.absolutePath(), početak);
    QTemporaryFile privremena(cilj.absolutePath() + u'/' + PrivremeneProcesa::Prefiks(početak, QCoreApplication::applicationPid())
                              + cilj.fileName() + QStringLiteral(".XXXXXX"));
    // The data are the user's alone while they are written.
    if (!privremena.open() || !privremena.setPermissions(DatotekaVlasnika::Prava()))
        return neMože(privremena.errorString());
    privremena.close();
    {
        const CLokalNiti cBrojevi;
        Pisač pisač(privremena.fileName(), opcije);
        if (const Greška g = pisač.Zapiši(rs, ishod); g.Postoji())
            return g;
    }
    // A replaced file keeps who may read it; a new one stays the user's alone.
    const QString put = cilj.absoluteFilePath();
    if (QFileInfo::exists(put) && !privremena.setPermissions(QFile::permissions(put)))
        return neMože(privremena.errorString());
    if (std::rename(QFile::encodeName(privremena.fileName()).constData(), QFile::encodeName(put).constData()) != 0)
        return neMože(QString::fromLocal8Bit(std::strerror(errno)));
    privremena.setAutoRemove(false);
    return {};
}

} // namespace RadnaKnjiga
