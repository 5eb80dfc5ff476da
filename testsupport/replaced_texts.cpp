#include "testsupport/replaced_texts.h"

#include <regex>

namespace testsupport {

namespace {

// Each with the wording that replaced it.
constexpr const char* kReplaced[] = {
    "Erdgas-H",                        // H-Gas
    "Erdgas-L",                        // L-Gas
    "Erdgas H ",                       // H-Gas
    "Erdgas L ",                       // L-Gas
    "löschen ?",                       // löschen?
    "überschreiben ?",                 // überschreiben?
    "CO2 Reduzierung",                 // CO2-Reduzierung
    "3.500,- und",                     // 3.500 und 6.500 Euro
    "-KONFIGURATION-",                 // Kalvaro – Katalogpflege
    "Erfassen / Ändern",               // … erfassen und ändern
    "Treibstoff",                      // Kraftstoff
    "Mehrkosten Wartung",              // Wartungsmehrkosten
    "Wo es kippt",                     // Ab wann es sich lohnt
    "Bitte warten,",                   // Bitte warten Sie,
    "Bitte die Datei",                 // Bitte prüfen Sie die Datei
    "hinter ein Komma",                // mit einem Komma ab
    "Fahrzeugen passen;",              // passt / passen; mit ↑ und ↓ auswählen
    "z. B. 5,5",                       // z. B. 0,85
    "; sie hat",                       // der Datei „gas.txt“, die nur … hat
    "Was hier noch nicht gespeichert", // Noch nicht Gespeichertes
    "...",                             // …
};

// Older forms that depend on figures.
const std::regex& old_forms() {
    static const std::regex forms(
        // An amount without the "0" in front of its comma: ",59 €", "-,26".
        "(^|[^0-9])-?,[0-9][0-9]([^0-9]|$)"
        // A payback the panel cannot show: "im 645. Jahr".
        "|im (2[1-9]|[3-9][0-9]|[1-9][0-9][0-9]+)\\. Jahr"
        // "in 5 Jahren" for the cost per 100 km, "nur bis 13.710 km".
        "|100 km in [0-9]+ Jahren|nur bis [0-9]"
        // A figure and its unit with a breaking blank between them.
        // ("je 100 km" is the unit's own name).
        "|(^|[^0-9.,])(?!100 km)[0-9][0-9.,]* (€|%|Euro|km|ccm)([^A-Za-z]|$)");
    return forms;
}

} // namespace

std::vector<std::string> replaced_texts_in(std::string_view text) {
    std::vector<std::string> found;
    for (const char* old : kReplaced) {
        if (text.find(old) != std::string_view::npos) {
            found.emplace_back(old);
        }
    }
    const std::string whole(text);
    for (auto it = std::sregex_iterator(whole.begin(), whole.end(), old_forms());
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

} // namespace testsupport
