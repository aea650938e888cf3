#pragma once
// For the span of a scope the calling thread writes and reads numbers, and gets the C
// library's messages, as the C locale has them. Qt puts the user's regional settings on the
// whole process at start, and libraries that print numbers with printf (the workbook writer:
// "1,5" is no number in a workbook) or translate their messages (the PostgreSQL client, whose
// English texts the program turns into its own) would follow them.
#include <locale.h>

class CLokalNiti {
public:
    CLokalNiti();
    ~CLokalNiti();
    CLokalNiti(const CLokalNiti &) = delete;
    CLokalNiti &operator=(const CLokalNiti &) = delete;

private:
    locale_t m_c = locale_t(0);
    locale_t m_prije = locale_t(0);
};
