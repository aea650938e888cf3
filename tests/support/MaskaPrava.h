#pragma once
// File rights in the tests: the process's umask set for a test's span (the old one back after),
// and a file's permission bits as stat gives them.
#include <QFile>
#include <QString>

#include <sys/stat.h>

class MaskaPrava {
public:
    explicit MaskaPrava(mode_t maska)
        : m_stara(::umask(maska))
    {
    }
    ~MaskaPrava() { ::umask(m_stara); }
    MaskaPrava(const MaskaPrava &) = delete;
    MaskaPrava &operator=(const MaskaPrava &) = delete;

private:
    mode_t m_stara;
};

// The permission bits of a file (0777 and the like); -1 when it can't be read.
inline int NačinDatoteke(const QString &put)
{
    struct stat s {};
    if (::stat(QFile::encodeName(put).constData(), &s) != 0)
        return -1;
    return int(s.st_mode & 07777);
}
