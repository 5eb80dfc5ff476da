/*
 * Builds, once, the list of faulty catalogues: each is a fresh copy of konfig_catalogue() altered
 * by one lambda, paired with the problems the check is expected to report, and write_catalogue
 * puts one into a folder. The faults replace lines whole or edit them field by field through
 * set_field, which counts semicolons. The missing-file case cannot be expressed by a lambda over
 * the files alone, so it is built after the list and marked through its missing field.
 */
#include "testsupport/faulty_catalogues.h"

#include "testsupport/catalogue_lines.h"

#include <functional>

namespace testsupport {

namespace {

// konfig's catalogue: 1 Opel (petrol and diesel), 2 VW (both), 3 Fiat (petrol
// only), 4 Mercedes (both), 5 the conversion record with its counterpart.
FaultyCatalogue faulty(const char* name, const std::function<void(CatalogueFiles&)>& fault,
                       std::vector<ExpectedProblem> problems) {
    // The missing list starts empty, and only the missing-file case fills it.
    FaultyCatalogue catalogue{name, konfig_catalogue(), {}, std::move(problems)};
    // The fault works on this copy, so each entry starts from an unaltered catalogue.
    fault(catalogue.files);
    return catalogue;
}

// Field `index` (0-based) of a catalogue line set to `value`.
void set_field(std::string& line, int index, const std::string& value) {
    // Skips `index` semicolons, so the line must hold at least that many. For example, index 1 on
    // "a;b;c" gives start 2 and end 3, and the line becomes "a;X;c". The last field, with no
    // semicolon after it, is replaced to the end of the line.
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = line.find(';', start) + 1;
    }
    const std::size_t end = line.find(';', start);
    line.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

} // namespace

void write_catalogue(const TempFolder& folder, const FaultyCatalogue& catalogue) {
    // All four files are written first and the missing ones removed afterwards, since the plain
    // write_catalogue writes all four.
    write_catalogue(folder, catalogue.files);
    for (const std::string& file : catalogue.missing) {
        folder.remove(file);
    }
}

const std::vector<FaultyCatalogue>& faulty_catalogues() {
    // The list is built on the first call and kept for the program's run, and callers get a
    // reference to the same list.
    static const std::vector<FaultyCatalogue> catalogues = [] {
        std::vector<FaultyCatalogue> list{
            faulty("consumption beyond its range",
                   [](CatalogueFiles& f) { set_field(f.gas[1], 5, "1000"); },
                   {{"gas.txt", 2, "„Verbrauch H-Gas“ enthält „1000“; zulässig sind 0 bis 30"}}),
            faulty("negative price", [](CatalogueFiles& f) { set_field(f.gas[0], 4, "-1"); },
                   {{"gas.txt", 1, "„Preis“ enthält „-1“; zulässig sind 0 bis 2.000.000\u00A0€"}}),
            faulty("empty price", [](CatalogueFiles& f) { set_field(f.petrol[1], 4, ""); },
                   {{"benzin.txt", 2, "„Preis“ enthält keinen Wert"}}),
            // A price written with a decimal point: "." only groups thousands.
            faulty("price with a decimal point",
                   [](CatalogueFiles& f) { set_field(f.gas[0], 4, "17.99"); },
                   {{"gas.txt", 1,
                     "„Preis“: „17.99“ ist kein ganzer Euro-Betrag (der Punkt trennt nur "
                     "Tausender)"}}),
            faulty("engine size in words",
                   [](CatalogueFiles& f) { set_field(f.gas[2], 3, "ca. 1400"); },
                   {{"gas.txt", 3, "„Hubraum“ enthält keine Zahl: „ca. 1400“"}}),
            faulty("consumption with a decimal comma",
                   [](CatalogueFiles& f) { set_field(f.diesel[0], 7, "6,4"); },
                   {{"diesel.txt", 1, "„Verbrauch Diesel“ enthält keine Zahl: „6,4“"}}),
            faulty("short line",
                   [](CatalogueFiles& f) { f.petrol[2] = "Fiat;Punto 1.4;Benzin;1368;14990;0;0"; },
                   {{"gas.txt", 3, "Kein Benzin- und kein Dieselfahrzeug"},
                    {"benzin.txt", 3, "7 statt 16 Felder"}}),
            faulty("empty line",
                   [](CatalogueFiles& f) { f.petrol.insert(f.petrol.begin() + 1, ""); },
                   {{"benzin.txt", 2, "Die Zeile ist leer."}}),
            faulty("nameless vehicle",
                   [](CatalogueFiles& f) {
                       // The model is set to blanks, not emptied, and is still expected to be
                       // reported as empty.
                       set_field(f.gas[1], 0, "");
                       set_field(f.gas[1], 1, "  ");
                   },
                   {{"gas.txt", 2, "„Hersteller“ ist leer"},
                    {"gas.txt", 2, "„Fahrzeugtyp“ ist leer"}}),
            faulty("comparison vehicle without gas vehicle",
                   [](CatalogueFiles& f) { set_field(f.diesel[2], 15, "0"); },
                   {{"diesel.txt", 3, "keinem Erdgasfahrzeug zugeordnet"}}),
            faulty("reference beyond gas.txt",
                   [](CatalogueFiles& f) { set_field(f.diesel[1], 15, "57"); },
                   {{"diesel.txt", 2,
                     "verweist auf Zeile 57 der Datei „gas.txt“, die nur 5 Zeilen hat"}}),
            faulty("gas vehicle without comparison vehicle",
                   [](CatalogueFiles& f) { set_field(f.petrol[2], 15, "0"); },
                   {{"gas.txt", 3, "Kein Benzin- und kein Dieselfahrzeug"},
                    {"benzin.txt", 3, "keinem Erdgasfahrzeug zugeordnet"}}),
            faulty("same maker and model twice",
                   [](CatalogueFiles& f) {
                       f.petrol.insert(
                           f.petrol.begin() + 4,
                           "opel ;ZAFIRA 1.6;Benzin;1598;21000;0;0;7.5;0;0;0;0;0;0;0;1");
                   },
                   {{"benzin.txt", 5, "stehen schon in Zeile 1"}}),
            faulty("no conversion record", [](CatalogueFiles& f) { f.gas.pop_back(); },
                   {{"gas.txt", 0, "„Umrüstungskalkulation“"},
                    {"benzin.txt", 5,
                     "verweist auf Zeile 5 der Datei „gas.txt“, die nur 4 Zeilen hat"}}),
            faulty("no conversion counterpart", [](CatalogueFiles& f) { f.petrol.pop_back(); },
                   {{"benzin.txt", 0, "Gegenstück „Umrüstungskalkulation“"}}),
            faulty("counterpart referring elsewhere",
                   [](CatalogueFiles& f) { set_field(f.petrol[4], 15, "4"); },
                   {{"benzin.txt", 5, "verweist auf Zeile 4 statt auf den Umrüstungsdatensatz"}}),
            faulty("petrol vehicle referring to the conversion record",
                   [](CatalogueFiles& f) { set_field(f.petrol[3], 15, "5"); },
                   {{"benzin.txt", 4, "verweist auf den Umrüstungsdatensatz"}}),
            faulty("fuel price beyond its range",
                   [](CatalogueFiles& f) { f.fuel_prices = "-1;0.72;1.15;0.99;2026-11-02"; },
                   {{"kraftstoff.txt", 1, "„Preis H-Gas“ enthält „-1“; zulässig sind 0 bis 5"}}),
            faulty("short fuel-price line",
                   [](CatalogueFiles& f) { f.fuel_prices = "0.85;0.72;1.15"; },
                   {{"kraftstoff.txt", 1, "3 statt 4 Felder"}}),
        };
        // The fault does nothing, because this case alters no line and only leaves diesel.txt out
        // when written.
        FaultyCatalogue missing = faulty("missing file", [](CatalogueFiles&) {},
                                         {{"diesel.txt", 0, "fehlt im Katalogordner"}});
        missing.missing = {"diesel.txt"};
        list.push_back(missing);
        return list;
    }();
    return catalogues;
}

} // namespace testsupport
