// One workbook export in a process of its own, which the workbook test kills half-way.
// Argument: the target file. The export stops for good at its last record, after writing
// "pisem" to standard output: the temporary workbook is open beside the target then.
#include "export/RadnaKnjiga.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>

#include <unistd.h>

namespace {

// A value whose text never comes: the cell writer waits on it.
struct Zaustavljač {};

} // namespace

Q_DECLARE_METATYPE(Zaustavljač)

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    QMetaType::registerConverter<Zaustavljač, QString>([](const Zaustavljač &) -> QString {
        static const char poruka[] = "pisem\n";
        if (::write(STDOUT_FILENO, poruka, sizeof poruka - 1) < 0)
            ::_exit(3);
        for (;;)
            ::pause();
    });
    Recordset rs;
    rs.Otvori({QStringLiteral("Naziv")});
    for (int i = 1; i <= 1000; ++i) {
        rs.AddNew();
        if (!rs.PostaviPolje(0, i < 1000 ? QVariant(QStringLiteral("tajni podatak %1").arg(i)) : QVariant::fromValue(Zaustavljač{})))
            return 2;
        rs.Update();
    }
    RadnaKnjiga::Ishod ishod;
    return RadnaKnjiga::Zapiši(rs, a.at(1), {}, ishod).Uspjeh() ? 0 : 1;
}
