#include "amortisation/payback/payback.h"

namespace payback {

std::string CalculationError::message() const {
    switch (kind) {
    case Kind::Input:
        return "Bitte geben Sie bei \"" + prompt + "\" eine Zahl ein.";
    case Kind::CatalogueField:
        return "Die Datei " + file + " enthält in Zeile " + std::to_string(line) + " im Feld " +
               field + " keine Zahl.";
    case Kind::MissingComparison:
        return "Die Datei " + file +
               " enthält kein Vergleichsfahrzeug zum Erdgasfahrzeug in Zeile " + std::to_string(n) +
               " der Datei gas.txt.";
    }
    return {};
}

} // namespace payback
