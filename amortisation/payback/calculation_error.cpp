#include "amortisation/payback/payback.h"

namespace payback {

namespace {

// A refused text as a message quotes it: a catalogue number of hundreds of
// digits is cut.
std::string quoted(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) {
        return "„" + text + "“";
    }
    return "„" + text.substr(0, kLongest) + "…“";
}

const char* const kCatalogueAdvice =
    "\n\nBitte lassen Sie die Fahrzeugdaten mit dem Konfigurationsprogramm prüfen.";

} // namespace

std::string CalculationError::catalogue_reason() const {
    const std::string place =
        "enthält in Zeile " + std::to_string(line) + " im Feld „" + name + "“ ";
    if (kind == Kind::CatalogueField) {
        return place + "keine Zahl: " + quoted(text) + ".";
    }
    const std::string value = text.empty() ? "eine zu große Zahl" : quoted(text);
    return place + value + (range.empty() ? "." : "; zulässig sind " + range + ".");
}

std::string CalculationError::message() const {
    switch (kind) {
    case Kind::Input:
        return "Bitte geben Sie bei „" + name + "“ eine Zahl ein.\n\n" + quoted(text) +
               " lässt sich nicht als Zahl lesen.";
    case Kind::EmptyInput:
        return "Bitte geben Sie " + accusative + " ein.";
    case Kind::DecimalPoint:
        return "Bitte schreiben Sie bei „" + name +
               "“ die Nachkommastellen hinter ein Komma, zum Beispiel „0,79“.\n\nIn " +
               quoted(text) +
               " kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in „30.000“.";
    case Kind::InputRange:
        return "Bitte geben Sie bei „" + name + "“ einen Wert von " + range + " ein.\n\n" +
               quoted(text) + " liegt außerhalb dieses Bereichs.";
    case Kind::CatalogueField:
    case Kind::CatalogueRange:
        return "Die Datei „" + file + "“ " + catalogue_reason() + kCatalogueAdvice;
    case Kind::MissingComparison:
        return "Die Datei " + file +
               " enthält kein Vergleichsfahrzeug zum Erdgasfahrzeug in Zeile " + std::to_string(n) +
               " der Datei gas.txt.";
    }
    return {};
}

} // namespace payback
