#include "SMTPVeza.h"

#include <QHostAddress>
#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace SMTPVeza {

namespace {

struct Izvor {
    const QByteArray *podaci;
    qsizetype poslano = 0;
};

size_t Čitaj(char *spremnik, size_t veličina, size_t n, void *korisnički)
{
    auto *izvor = static_cast<Izvor *>(korisnički);
    const qsizetype koliko = std::min<qsizetype>(qsizetype(veličina * n), izvor->podaci->size() - izvor->poslano);
    std::copy_n(izvor->podaci->constData() + izvor->poslano, koliko, spremnik);
    izvor->poslano += koliko;
    return size_t(koliko);
}

// The conversation's command and reply lines, with whatever belongs to the login hidden.
struct Razgovor {
    QStringList redovi;
    bool uPrijavi = false;

    void Dodaj(bool odKlijenta, const QByteArray &blok)
    {
        for (QByteArray red : blok.split('\n')) {
            red = red.trimmed();
            if (red.isEmpty())
                continue;
            QString tekst = QString::fromUtf8(red);
            if (odKlijenta) {
                if (tekst.startsWith(QLatin1String("AUTH"), Qt::CaseInsensitive)) {
                    uPrijavi = true;
                    tekst = tekst.section(QLatin1Char(' '), 0, 1) + QStringLiteral(" …");
                } else if (uPrijavi) {
                    tekst = QStringLiteral("…");
                }
                redovi << QStringLiteral("C: ") + tekst;
            } else {
                // A reply other than a challenge (334) ends the login.
                if (uPrijavi && !tekst.startsWith(QLatin1String("334")))
                    uPrijavi = false;
                redovi << QStringLiteral("S: ") + tekst;
            }
        }
    }
};

int Zapiši(CURL *, curl_infotype vrsta, char *podaci, size_t n, void *korisnički)
{
    if (vrsta == CURLINFO_HEADER_IN || vrsta == CURLINFO_HEADER_OUT)
        static_cast<Razgovor *>(korisnički)->Dodaj(vrsta == CURLINFO_HEADER_OUT, QByteArray(podaci, qsizetype(n)));
    return 0;
}

QByteArray UOmotnici(const QString &adresa)
{
    return '<' + adresa.toUtf8() + '>';
}

// The server's last reply before the goodbye when it refused something (4xx, 5xx), else "".
QString OdbijanjePoslužitelja(const Razgovor &razgovor)
{
    for (auto i = razgovor.redovi.crbegin(); i != razgovor.redovi.crend(); ++i) {
        if (!i->startsWith(QLatin1String("S: ")) || i->startsWith(QLatin1String("S: 221")))
            continue;
        return i->at(3) == u'4' || i->at(3) == u'5' ? i->mid(3) : QString();
    }
    return {};
}

// What went wrong in the user's words, by libcurl's code and, where one code covers several
// steps, by the SMTP command its text names.
QString ŠtoNijeUspjelo(CURLcode ishod, const QString &opis, const PostavkeSMTP &postavke, long čekanje)
{
    const int port = postavke.port > 0 ? postavke.port : postavke.ssl ? 465 : 25;
    switch (ishod) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Poslužitelj e-pošte %1 nije pronađen: provjerite SMTP Host Name u SMTP postavkama.")
            .arg(postavke.poslužitelj);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Poslužitelj e-pošte %1 (port %2) nije dostupan: veza s njim nije uspostavljena.")
            .arg(postavke.poslužitelj)
            .arg(port);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Poslužitelj e-pošte %1 (port %2) nije odgovorio u %3 s.").arg(postavke.poslužitelj).arg(port).arg(čekanje);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Poslužitelj e-pošte je odbio prijavu: provjerite korisničko ime i lozinku u SMTP postavkama.");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("Poslužitelj e-pošte ne nudi šifriranu vezu (StartTLS), a poruka se nešifrirano ne šalje.");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Certifikat poslužitelja e-pošte nije valjan: šifrirana veza nije uspostavljena.");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("Šifrirana veza s poslužiteljem e-pošte nije uspostavljena: provjerite SSL, StartTLS i port u "
                              "SMTP postavkama.");
    default:
        break;
    }
    if (opis.contains(QLatin1String("RCPT"), Qt::CaseInsensitive))
        return QStringLiteral("Poslužitelj e-pošte je odbio primatelja poruke.");
    if (opis.contains(QLatin1String("MAIL"), Qt::CaseInsensitive))
        return QStringLiteral("Poslužitelj e-pošte je odbio pošiljatelja (SMTP From).");
    if (opis.contains(QLatin1String("DATA"), Qt::CaseInsensitive))
        return QStringLiteral("Poslužitelj e-pošte nije prihvatio poruku.");
    return QStringLiteral("Poruka nije poslana: veza s poslužiteljem e-pošte je prekinuta.");
}

struct OslobodiCurl {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct OslobodiPopis {
    void operator()(curl_slist *p) const { curl_slist_free_all(p); }
};

} // namespace

bool NaOvomRačunalu(const QString &poslužitelj)
{
    if (poslužitelj.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a;
    return a.setAddress(poslužitelj) && a.isLoopback();
}

bool Pošalji(const PostavkeSMTP &postavke, const QString &omotnicaOd, const QStringList &primatelji,
             const QByteArray &poruka, QString &greška)
{
    static const bool pripremljen = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!pripremljen) {
        greška = QStringLiteral("Biblioteka za slanje pošte nije se mogla pokrenuti.");
        return false;
    }
    if (primatelji.isEmpty()) {
        greška = QStringLiteral("Poruka nema nijednog primatelja.");
        return false;
    }
    if (postavke.port > 65535) {
        greška = QStringLiteral("SMTP port %1 nije ispravan (najviše 65535).").arg(postavke.port);
        return false;
    }
    const bool šifrirano = postavke.ssl || postavke.startTLS;
    if (!postavke.lozinka.isEmpty() && !šifrirano && !NaOvomRačunalu(postavke.poslužitelj)) {
        greška = QStringLiteral("Lozinka se ne šalje nešifriranom vezom: u SMTP postavkama uključite SSL ili StartTLS.");
        return false;
    }

    std::unique_ptr<CURL, OslobodiCurl> curl(curl_easy_init());
    if (!curl) {
        greška = QStringLiteral("Biblioteka za slanje pošte nije se mogla pokrenuti.");
        return false;
    }
    CURL *c = curl.get();
    QString host = postavke.poslužitelj;
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    QByteArray adresa = (postavke.ssl ? "smtps://" : "smtp://") + host.toUtf8();
    if (postavke.port > 0)
        adresa += ':' + QByteArray::number(postavke.port);
    const QByteArray korisnik = postavke.korisnik.toUtf8();
    const QByteArray lozinka = postavke.lozinka.toUtf8();
    const QByteArray od = UOmotnici(omotnicaOd);
    std::unique_ptr<curl_slist, OslobodiPopis> rcpt;
    for (const QString &p : primatelji)
        rcpt.reset(curl_slist_append(rcpt.release(), UOmotnici(p).constData()));

    Izvor izvor{&poruka};
    Razgovor razgovor;
    char opisGreške[CURL_ERROR_SIZE] = {};
    const long čekanje = std::max(1, postavke.vrijemeČekanja);

    curl_easy_setopt(c, CURLOPT_URL, adresa.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    if (postavke.startTLS && !postavke.ssl)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!korisnik.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, korisnik.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, lozinka.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, od.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Čitaj);
    curl_easy_setopt(c, CURLOPT_READDATA, &izvor);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(poruka.size()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, čekanje);
    // A server that greets and then stops answering is given up after a while.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(čekanje, 30L));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(čekanje, 30L));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, opisGreške);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Zapiši);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &razgovor);

    const CURLcode ishod = curl_easy_perform(c);
    if (ishod == CURLE_OK)
        return true;
    // What happened first, then the server's own refusal, then libcurl's text and the conversation.
    const QString opis = QString::fromUtf8(opisGreške[0] ? opisGreške : curl_easy_strerror(ishod));
    greška = ŠtoNijeUspjelo(ishod, opis, postavke, čekanje);
    if (const QString odgovor = OdbijanjePoslužitelja(razgovor); !odgovor.isEmpty())
        greška += QStringLiteral("\nOdgovor poslužitelja: ") + odgovor;
    greška += QStringLiteral("\n\n") + opis;
    if (!razgovor.redovi.isEmpty())
        greška += QStringLiteral("\n\nZadnji redovi razgovora s poslužiteljem:\n")
                  + razgovor.redovi.mid(std::max<qsizetype>(0, razgovor.redovi.size() - 8)).join(QLatin1Char('\n'));
    return false;
}

} // namespace SMTPVeza
