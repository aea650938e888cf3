#include "DatotekaVlasnika.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <mutex>
#include <sys/stat.h>

namespace DatotekaVlasnika {

namespace {

// The process's umask, read where it can be read without changing it.
mode_t Umask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &redak : status.readAll().split('\n'))
            if (redak.startsWith("Umask:")) {
                bool broj = false;
                const uint m = redak.mid(6).trimmed().toUInt(&broj, 8);
                if (broj)
                    return mode_t(m);
            }
    }
    static std::mutex zaštita; // umask() can only be read by setting it
    const std::lock_guard zaključano(zaštita);
    const mode_t m = ::umask(077);
    ::umask(m);
    return m;
}

} // namespace

QFileDevice::Permissions Prava()
{
    const mode_t m = Umask();
    QFileDevice::Permissions p;
    if (!(m & S_IRUSR))
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (!(m & S_IWUSR))
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return p;
}

bool Otvori(QSaveFile &f)
{
    // QSaveFile makes a new file as readable as the umask allows; asked before it is opened,
    // since it is then written beside the target.
    const bool nova = !QFileInfo::exists(f.fileName());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (nova && !f.setPermissions(Prava())) {
        f.cancelWriting();
        return false;
    }
    return true;
}

} // namespace DatotekaVlasnika
