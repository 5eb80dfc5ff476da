#include "amortisation/payback/payback.h"

#include <algorithm>
#include <string_view>

namespace payback {

using catalogue::quoted_text;

namespace {

// The typed number with its one decimal point made a comma ("1.15" gives
// "1,15", ".5" gives "0,5"); empty where the text is more than that
// ("1,000.5", "1.000.00", "12."), since no single mend would be sure.
std::string with_decimal_comma(const std::string& text) {
    const std::size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (point == std::string::npos || point + 1 == text.size() ||
        !digits(std::string_view(text).substr(sign, point - sign)) ||
        !digits(std::string_view(text).substr(point + 1))) {
        return {};
    }
    const std::string whole = text.substr(sign, point - sign);
    return text.substr(0, sign) + (whole.empty() ? "0" : whole) + "," + text.substr(point + 1);
}

} // namespace

// The catalogue's faults are said in the rulebook's words, as konfig's
// catalogue check says them.
std::string CalculationError::catalogue_reason() const {
    return "enthält in Zeile " + std::to_string(line) + " im Feld „" + name + "“ " +
           catalogue::stored_fault_text(range, catalogue_fault, text) + ".";
}

std::string CalculationError::message() const {
    switch (kind) {
    case Kind::Input:
        return "Bitte geben Sie bei „" + name + "“ eine Zahl ein.\n\n" + quoted_text(text) +
               " lässt sich nicht als Zahl lesen.";
    case Kind::EmptyInput:
        return "Bitte geben Sie " + accusative + " ein.";
    case Kind::DecimalPoint: {
        // The example is the user's own number, not a figure of another field.
        const std::string mended = with_decimal_comma(text);
        const bool points = std::count(text.begin(), text.end(), '.') > 1;
        return "Bitte trennen Sie bei „" + name + "“ die Nachkommastellen mit einem Komma ab" +
               (mended.empty() ? "" : ", also „" + mended + "“") + ".\n\nIn " + quoted_text(text) +
               (points ? " können die Punkte nicht stehen: Punkte trennen nur Tausender, wie in "
                         "„1.000.000“."
                       : " kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in "
                         "„30.000“.");
    }
    case Kind::InputRange:
        return "Bitte geben Sie bei „" + name + "“ einen Wert von " + range + " ein.\n\n" +
               quoted_text(text) + " liegt außerhalb dieses Bereichs.";
    case Kind::WholeNumber:
        return "Bitte geben Sie bei „" + name + "“ eine ganze Zahl von " + range + " ein.\n\n" +
               quoted_text(text) + " ist keine ganze Zahl.";
    case Kind::CatalogueField:
    case Kind::CatalogueRange:
        return "Die Datei „" + file + "“ " + catalogue_reason() + "\n\n" + catalogue::kCheckAdvice;
    case Kind::MissingComparison:
        return "Die Datei " + file +
               " enthält kein Vergleichsfahrzeug zum Erdgasfahrzeug in Zeile " + std::to_string(n) +
               " der Datei gas.txt.";
    }
    return {};
}

} // namespace payback
