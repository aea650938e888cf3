#include "CLokalNiti.h"

CLokalNiti::CLokalNiti()
{
    // Only numbers and messages change; text encoding and the rest stay the user's.
    if (const locale_t korisnikov = duplocale(LC_GLOBAL_LOCALE)) {
        m_c = newlocale(LC_NUMERIC_MASK | LC_MESSAGES_MASK, "C", korisnikov);
        if (!m_c)
            freelocale(korisnikov);
    }
    if (m_c)
        m_prije = uselocale(m_c);
}

CLokalNiti::~CLokalNiti()
{
    if (!m_c)
        return;
    uselocale(m_prije);
    freelocale(m_c);
}
