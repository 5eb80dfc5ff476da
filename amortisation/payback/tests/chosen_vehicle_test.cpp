// The check behind the start screen's ">>>>>>> weiter": the line the user
// chose must still hold the vehicle the list showed, whole.

#include "amortisation/payback/chosen_vehicle.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace payback::testing {
namespace {

using testsupport::gas_line;

TEST(ChosenLine, TheChosenEntryMustStillStandWholeOnItsLine) {
    const std::vector<std::string> lines = {
        gas_line({.manufacturer = "Nordwerk", .model = "Kompakt"}),
        gas_line({.manufacturer = "Nordwerk", .model = "Familia"}),
        "Alvena;Citta;Erdgas;1368;17990",
        "Notiz ohne Trennzeichen",
        gas_line({.manufacturer = "Hinten", .model = "Versteckt"}),
    };
    const struct {
        int n;
        const char* entry;
        ChosenLine expected;
    } cases[] = {
        {1, "Nordwerk Kompakt", ChosenLine::Unchanged},
        {2, "Nordwerk Familia", ChosenLine::Unchanged},
        // Line 1 deleted under the calculator: line 1 now holds another car.
        {1, "Nordwerk Familia", ChosenLine::Changed},
        // The list stops at the first line without ";": line 5 is not listed.
        {5, "Hinten Versteckt", ChosenLine::Changed},
        // Shortened file, and numbers outside any list.
        {6, "Nordwerk Kompakt", ChosenLine::Changed},
        {0, "Nordwerk Kompakt", ChosenLine::Changed},
        {-1, "Nordwerk Kompakt", ChosenLine::Changed},
        // Listed, but five fields only: no page of zeros.
        {3, "Alvena Citta", ChosenLine::Incomplete},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check_chosen_line(lines, c.n, c.entry), c.expected) << c.n << " " << c.entry;
    }
}

TEST(ChosenLine, EntriesAreTheListedLinesAndAnEmptyListIsAnError) {
    testsupport::TempFolder folder;
    folder.write_lines("gas.txt", {gas_line({.manufacturer = "A", .model = "1"}),
                                   gas_line({.manufacturer = "B", .model = "2"}), "Ende"});
    EXPECT_EQ(gas_vehicle_entries(folder.path()), (std::vector<std::string>{"A 1", "B 2"}));

    folder.write_lines("gas.txt", {"keine Zeile mit Trennzeichen"});
    EXPECT_THROW(gas_vehicle_entries(folder.path()), catalogue::FileError);
    EXPECT_STREQ(incomplete_line_error(3).what(),
                 "Die Datei „gas.txt“ ist in Zeile 3 unvollständig: Ein Fahrzeug braucht 16 "
                 "durch „;“ getrennte Angaben.");
}

} // namespace
} // namespace payback::testing
