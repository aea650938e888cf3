#include "export/RadnaKnjigaJSON.h"
#include "export/PrivremenaKnjiga.h"
#include "export/RadnaKnjiga.h"

#include "CLokalNiti.h"

#include <QDir>

#include <xlsxwriter.h>

#include <algorithm>

namespace RadnaKnjigaJSON {

namespace {

QString ZaĆeliju(const QString &tekst)
{
    if (tekst.size() <= RadnaKnjiga::NajvišeZnakova)
        return tekst;
    qsizetype n = RadnaKnjiga::NajvišeZnakova - OznakaSkraćenog.size();
    if (tekst[n - 1].isHighSurrogate())
        --n;
    return tekst.left(n) + OznakaSkraćenog;
}

Greška GreškaKnjige(lxw_error kod, const QString &što)
{
    return Greška::Ostalo(što + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(kod)), long(kod));
}

Greška ZapišiList(lxw_workbook *knjiga, const modJSONUExcel::List &list, lxw_format *podebljano)
{
    lxw_worksheet *ws = workbook_add_worksheet(knjiga, list.ime.toUtf8().constData());
    if (!ws)
        return Greška::Ostalo(QStringLiteral("List \"%1\" se ne može dodati u radnu knjigu.").arg(list.ime));
    std::vector<int> širine(size_t(list.zaglavlja.size()), 0);
    auto tekst = [&](lxw_row_t r, int s, const QString &t, lxw_format *oblik) {
        const QString ćelija = ZaĆeliju(t);
        širine[size_t(s)] = std::max(širine[size_t(s)], int(std::min<qsizetype>(ćelija.size(), 255)));
        return worksheet_write_string(ws, r, lxw_col_t(s), ćelija.toUtf8().constData(), oblik);
    };
    for (int s = 0; s < list.zaglavlja.size(); ++s)
        if (lxw_error e = tekst(0, s, list.zaglavlja.at(s), podebljano); e != LXW_NO_ERROR)
            return GreškaKnjige(e, list.ime);
    lxw_row_t r = 1;
    for (const auto &redak : list.retci) {
        for (const auto &[s, vrijednost] : redak) {
            lxw_error e = LXW_NO_ERROR;
            if (const auto *broj = std::get_if<qint64>(&vrijednost)) {
                e = worksheet_write_number(ws, r, lxw_col_t(s), double(*broj), nullptr);
                širine[size_t(s)] = std::max(širine[size_t(s)], int(QString::number(*broj).size()));
            } else {
                e = tekst(r, s, std::get<QString>(vrijednost), nullptr);
            }
            if (e != LXW_NO_ERROR)
                return GreškaKnjige(e, list.ime);
        }
        ++r;
    }
    for (size_t s = 0; s < širine.size(); ++s)
        worksheet_set_column(ws, lxw_col_t(s), lxw_col_t(s), std::min(255.0, širine[s] * 1.1 + 2), nullptr);
    return {};
}

} // namespace

Greška Zapiši(const QList<modJSONUExcel::List> &listovi, const QString &datoteka)
{
    const CLokalNiti cBrojevi;
    lxw_workbook *knjiga = workbook_new(QFile::encodeName(datoteka).constData());
    if (!knjiga)
        return Greška::Ostalo(QStringLiteral("Radna knjiga se ne može napraviti: ") + QDir::toNativeSeparators(datoteka));
    lxw_format *podebljano = workbook_add_format(knjiga);
    format_set_bold(podebljano);
    Greška greška;
    for (auto l = listovi.crbegin(); l != listovi.crend() && greška.Uspjeh(); ++l)
        greška = ZapišiList(knjiga, *l, podebljano);
    const lxw_error kraj = workbook_close(knjiga);
    if (greška.Uspjeh() && kraj != LXW_NO_ERROR)
        greška = GreškaKnjige(kraj, QDir::toNativeSeparators(datoteka));
    return greška;
}

void ZapišiIOtvori(const QList<modJSONUExcel::List> &listovi)
{
    if (!listovi.isEmpty())
        PrivremenaKnjiga::ZapišiIOtvori([&](const QString &datoteka) { return Zapiši(listovi, datoteka); });
}

} // namespace RadnaKnjigaJSON
