// The deletion of the book year's documents of the current firm, all shops or one.
#include "MDIMal.h"
#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/procedures/BrisanjeDokumenata.h"
#include "cMalProgPrava.h"
#include "KursorCekanja.h"
#include "Poruke.h"
#include "PravaMaloprodaja.h"

#include <QProgressBar>
#include <QRegularExpression>

#include <limits>
#include <optional>

namespace {

const QString NovaLinija = QStringLiteral("\r\n");
const QString NemaPrava = QStringLiteral("Nemate pravo pristupa !");

// "Ne" is the default: a stray Enter must not delete a year.
bool Potvrđeno(const QString &pitanje)
{
    // Only an explicit "Da" counts; any other answer stops the deletion.
    return Poruke::Prikaži(pitanje, Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Ne)
           == Poruke::Odgovor::Da;
}

// The program right of the command, read afresh: the menu may be older than the rights.
bool ImaPravo(bool godina)
{
    // The rights are read for the database and operator in use at this moment, into a fresh object
    // that shares nothing with the menus.
    cMalProgPrava prava;
    prava.PostaviConnString(DefVarijabli::ConString);
    prava.Pročitaj(DefVarijabli::ImeOperatera);
    return godina ? prava.BRISGOD() : prava.BRISSKL();
}

// The leading number of a typed text ("12abc" is 12; "abc" has none).
QString VodećiBroj(const QString &tekst)
{
    // Accepts leading spaces, a sign and a decimal part after a comma or a point: "12,5 x" gives
    // "12,5" and ",5" is a number too.
    static const QRegularExpression broj(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)"));
    const QRegularExpressionMatch m = broj.match(tekst);
    // The match keeps its spaces and sign, so "-3x" stays negative and the caller's lower limit
    // can reject it.
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

QProgressBar *MDIMal::PrBar() const { return m_prBar; }

// Shows the error itself, so the callers only have to report success.
bool MDIMal::IzbrišiDokumente(std::optional<qint32> maloprodaja)
{
    KursorČekanja čekanje(this);
    // The bar starts at 1, so 42 steps fill it; QProgressBar ignores a value beyond its range, and
    // further steps would leave it full.
    m_prBar->setRange(1, 43);
    m_prBar->setValue(1);
    m_prBar->setVisible(true);
    // Hides the bar on every way out of the method, so a new early return needs no code of its
    // own.
    struct Sakrij {
        QProgressBar *traka;
        ~Sakrij() { traka->setVisible(false); }
    } sakrij{m_prBar};

    // The last argument is called back during the run and moves the bar by one each time.
    const Greška greška = ProcMal::IzbrišiDokumenteGodine(DefVarijabli::ConString, DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća,
                                                         maloprodaja, [this] { m_prBar->setValue(m_prBar->value() + 1); });
    if (greška.Postoji())
        Poruke::Prikaži(greška.tekst, Poruke::Ikona::Informacija);
    return greška.Uspjeh();
}

// The right is checked first, then two questions must both be answered with "Da", and only then
// does the deletion start.
void MDIMal::BrisanjePodatakaZaGodinu()
{
    if (!ImaPravo(true)) {
        Poruke::Prikaži(NemaPrava);
        return;
    }
    const QString godina = QString::number(DefVarijabli::GodinaKnj);
    // The || stops at the first "Ne", so the second question appears only after the first was
    // confirmed.
    if (!Potvrđeno(QStringLiteral("Želite li izbrisati sve podatke u maloprodaji za ") + godina + QStringLiteral(" godinu?") + NovaLinija
                   + QStringLiteral("Pažljivo sa ovom opcijom, jer poslije izvšenja ove opcije gubite sve podatke. Preporučljivo je "
                                    "prije napraviti kopiju podataka!"))
        || !Potvrđeno(QStringLiteral("Morate još jednom potvrditi da li želite obristi sve podatke u maloprodaji za ") + godina
                      + QStringLiteral(" godinu.") + NovaLinija + QStringLiteral("Jeste li sigurni ?")))
        return;
    if (IzbrišiDokumente(std::nullopt))
        Poruke::Prikaži(QStringLiteral("Uspješno izbrisani podaci u radnoj godini ") + godina, Poruke::Ikona::Upozorenje);
}

void MDIMal::BrisanjePodatakaZaMaloprodaju()
{
    if (!ImaPravo(false)) {
        Poruke::Prikaži(NemaPrava);
        return;
    }
    // The offered "0" is below the lowest shop number, so confirming the dialog without typing
    // deletes nothing.
    const QString unos = Poruke::Unos(QStringLiteral("Upišite broj maloprodaje za koje želite izbrisati podatke:"),
                                      QStringLiteral("Broj maloprodaje za brisanje"), QStringLiteral("0"));
    // The number is read as 64 bits so that one too large for a shop number can still be
    // recognised: "12abc" gives 12.
    const std::optional<qint64> broj = DefVarijabli::CijeliBrojIzUnosa(VodećiBroj(unos));
    if (!broj || *broj < 1)
        return; // empty, cancelled, no number or below 1: nothing to say
    // Must stand before the conversion to 32 bits. The largest valid number is 2147483647; without
    // this test 4294967297 would turn into 1 and the wrong shop would be deleted.
    if (*broj > std::numeric_limits<qint32>::max()) {
        Poruke::Prikaži(ProcMal::PorukaNeuspjelogBrisanja(6, QStringLiteral("Overflow")), Poruke::Ikona::Informacija);
        return;
    }
    const qint32 maloprodaja = qint32(*broj);
    // Only a shop the operator may work with.
    bool dodijeljena = false;
    // A failed check and a shop that is not assigned are two cases: the first shows the error, the
    // second the refusal below. Both end before any question is asked.
    if (const Greška g = PravaMaloprodaja::ImaMaloprodaju(DefVarijabli::ImeOperatera, maloprodaja, dodijeljena); g.Postoji()) {
        Poruke::PrikažiGrešku(g);
        return;
    }
    if (!dodijeljena) {
        Poruke::Prikaži(QStringLiteral("Nemate pravo rada sa maloprodajom br. ") + QString::number(maloprodaja) + QStringLiteral(" !"));
        return;
    }
    const QString godina = QString::number(DefVarijabli::GodinaKnj);
    const QString prodavaonica = QString::number(maloprodaja);
    // The year and the shop stand in both questions, so the operator can notice a mistyped number
    // before anything is deleted.
    if (!Potvrđeno(QStringLiteral("Želite li izbrisati sve podatke u knjigovodstvu maloprodaje za ") + godina
                   + QStringLiteral(" godinu i za skladište br. ") + prodavaonica + QStringLiteral(" ?") + NovaLinija
                   + QStringLiteral("Pažljivo sa ovom opcijom, jer poslije izvršenja ove opcije gubite sve podatke. Preporučljivo je "
                                    "prije napraviti kopiju podataka!"))
        || !Potvrđeno(QStringLiteral("Morate još jednom potvrditi da li želite obristi sve podatke u malopr. knjigovodstvu za ") + godina
                      + QStringLiteral(" godinu i za maloprodaju br. ") + prodavaonica + QStringLiteral(".") + NovaLinija
                      + QStringLiteral(" Jeste li sigurni ?")))
        return;
    // The number limits the run to this shop; an empty value here would mean every shop.
    if (IzbrišiDokumente(maloprodaja))
        Poruke::Prikaži(QStringLiteral("Uspješno izbrisani podaci u radnoj godini ") + godina + QStringLiteral(" i za maloprodaju br. ")
                            + prodavaonica,
                        Poruke::Ikona::Upozorenje);
}
