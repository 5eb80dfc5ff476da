#include "amortisation/payback/payback.h"

namespace payback {

using catalogue::quoted_text;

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
    case Kind::DecimalPoint:
        return "Bitte schreiben Sie bei „" + name +
               "“ die Nachkommastellen hinter ein Komma, zum Beispiel „0,79“.\n\nIn " +
               quoted_text(text) +
               " kann der Punkt nicht stehen: Ein Punkt trennt nur Tausender, wie in „30.000“.";
    case Kind::InputRange:
        return "Bitte geben Sie bei „" + name + "“ einen Wert von " + range + " ein.\n\n" +
               quoted_text(text) + " liegt außerhalb dieses Bereichs.";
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
