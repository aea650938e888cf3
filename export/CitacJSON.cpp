/*
 * Turns a JSON text into a JsonČvor tree in a single pass of the nlohmann SAX parser, whose
 * callbacks build the tree directly. Scalars go straight to Dodaj, while an opening bracket pushes
 * an entry on m_stog and the closing one pops it and hands the finished node to the same Dodaj. A
 * callback that returns false ends the parse, and PročitajJSON then passes on the reason left in
 * greška.
 */
#include "export/CitacJSON.h"

#include "CLokalNiti.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Builds the tree from the parser's events; an open object or array waits on the stack until it
// ends and is then handed to its holder.
class Graditelj : public nlohmann::json_sax<Json> {
public:
    explicit Graditelj(int najvećaDubina) : m_najvećaDubina(najvećaDubina) {}

    std::optional<JsonČvor> korijen;
    QString greška;

    bool null() override { return Dodaj(Skalar(JsonČvor::Vrsta::Null, QString())); }
    bool boolean(bool v) override { return Dodaj(Skalar(JsonČvor::Vrsta::DaNe, v ? QStringLiteral("true") : QStringLiteral("false"))); }
    bool number_integer(number_integer_t v) override { return Dodaj(Skalar(JsonČvor::Vrsta::Broj, QString::number(v))); }
    bool number_unsigned(number_unsigned_t v) override { return Dodaj(Skalar(JsonČvor::Vrsta::Broj, QString::number(v))); }
    // s is the number's own text, so 1.50 keeps its last zero; an integer too large for 64 bits
    // also arrives here and keeps its digits.
    bool number_float(number_float_t, const string_t &s) override
    {
        return Dodaj(Skalar(JsonČvor::Vrsta::Broj, QString::fromStdString(s)));
    }
    bool string(string_t &v) override { return Dodaj(Skalar(JsonČvor::Vrsta::Tekst, QString::fromStdString(v))); }
    bool binary(binary_t &) override { return false; }
    bool start_object(std::size_t) override { return Otvori(JsonČvor::Vrsta::Objekt); }
    // The name waits in the object's own entry, so it is still there when a nested value, built on
    // entries above it, closes.
    bool key(string_t &v) override
    {
        m_stog.back().ključ = QString::fromStdString(v);
        return true;
    }
    bool end_object() override { return Zatvori(); }
    bool start_array(std::size_t) override { return Otvori(JsonČvor::Vrsta::Niz); }
    bool end_array() override { return Zatvori(); }
    bool parse_error(std::size_t položaj, const std::string &, const nlohmann::detail::exception &e) override
    {
        // The library's text without its "[json.exception.…]" prefix.
        QString opis = QString::fromUtf8(e.what());
        if (opis.startsWith(u'[') && opis.indexOf(QStringLiteral("] ")) > 0)
            opis = opis.mid(opis.indexOf(QStringLiteral("] ")) + 2);
        greška = QStringLiteral("greška na znaku %1: %2").arg(položaj).arg(opis);
        return false;
    }

private:
    struct Otvoreni {
        JsonČvor čvor;
        QString ključ;
    };

    static JsonČvor Skalar(JsonČvor::Vrsta vrsta, const QString &tekst)
    {
        JsonČvor č;
        č.vrsta = vrsta;
        č.tekst = tekst;
        return č;
    }

    bool Otvori(JsonČvor::Vrsta vrsta)
    {
        // Tested before the push: with a limit of 2, [[1]] passes, while the third bracket of
        // [[[1]]] finds two entries and is refused.
        if (int(m_stog.size()) >= m_najvećaDubina) {
            greška = QStringLiteral("JSON je ugniježđen dublje od %1 razina.").arg(m_najvećaDubina);
            return false;
        }
        m_stog.push_back({});
        m_stog.back().čvor.vrsta = vrsta;
        return true;
    }

    bool Zatvori()
    {
        // Moved out before the pop destroys the entry; Dodaj then finds the holder on top, or an
        // empty stack for the root.
        JsonČvor gotov = std::move(m_stog.back().čvor);
        m_stog.pop_back();
        return Dodaj(std::move(gotov));
    }

    bool Dodaj(JsonČvor č)
    {
        if (m_stog.empty()) {
            korijen = std::move(č);
            return true;
        }
        Otvoreni &nositelj = m_stog.back();
        // One name for each value keeps the two lists in step: imena[i] names djeca[i]. An array's
        // imena stays empty.
        if (nositelj.čvor.vrsta == JsonČvor::Vrsta::Objekt)
            nositelj.čvor.imena.append(nositelj.ključ);
        nositelj.čvor.djeca.push_back(std::move(č));
        return true;
    }

    int m_najvećaDubina;
    std::vector<Otvoreni> m_stog;
};

} // namespace

std::optional<JsonČvor> PročitajJSON(const QString &tekst, QString &greška, int najvećaDubina)
{
    Graditelj graditelj(najvećaDubina);
    const CLokalNiti cBrojevi; // the parser reads numbers with the C library's decimal point
    const bool uspjeh = Json::sax_parse(tekst.toStdString(), &graditelj);
    // Both are tested, since a root can be complete when the parse fails: in "1 2" the 1 is stored
    // before the rest is refused.
    if (!uspjeh || !graditelj.korijen) {
        greška = graditelj.greška.isEmpty() ? QStringLiteral("JSON tekst nije ispravan.") : graditelj.greška;
        return std::nullopt;
    }
    greška.clear();
    return graditelj.korijen;
}
