/*
 * Checks the petrol-line reference to a gas vehicle, the lines that point to one vehicle, and the
 * search for the last line with a given name.
 */
#include "catalogue/references.h"

#include "testsupport/catalogue_lines.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// Builds a full comparison line through testsupport, setting only model and gas_ref.
std::string petrol(const char* model, const char* gas_ref) {
    return testsupport::comparison_line({.model = model, .gas_ref = gas_ref});
}

// Only a whole number of 1 or more counts as a reference. Zero, fractions, empty text, words and
// negatives give nullopt.
TEST(References, AGasReferenceIsAWholeLineNumberOfOneOrMore) {
    const struct {
        const char* gas_ref;
        std::optional<int> line;
    } cases[] = {{"3", 3},
                 {"12", 12},
                 {"0", std::nullopt},
                 {"3.5", std::nullopt},
                 {"", std::nullopt},
                 {"drei", std::nullopt},
                 {"-1", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(gas_reference(petrol("Kombi", c.gas_ref)), c.line) << c.gas_ref;
    }
    EXPECT_EQ(gas_reference("Kurz;Zeile;3"), std::nullopt); // not the 16 fields of a vehicle
}

// Matching lines come back as 1-based numbers in file order.
TEST(References, EveryLineOfAGasVehicleTopFirst) {
    const std::vector<std::string> lines{petrol("A", "2"), petrol("B", "1"), petrol("C", "2"),
                                         petrol("D", "0")};
    EXPECT_EQ(lines_referring_to(lines, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(lines_referring_to(lines, 1), (std::vector<int>{2}));
    EXPECT_EQ(lines_referring_to(lines, 5), (std::vector<int>{}));
}

// A vehicle just added is the last of its name; blanks around names count
// for nothing, case does.
TEST(References, TheLastLineOfAName) {
    // Blanks around names are trimmed and case is compared. 0 means no line has the name. The
    // model must match whole, not only its start.
    const std::vector<std::string> lines{"Nordwerk;Kompakt;x", " Nordwerk ;Kompakt ;y",
                                         "Nordwerk;kompakt;z"};
    EXPECT_EQ(last_line_named(lines, "Nordwerk", "Kompakt"), 2);
    EXPECT_EQ(last_line_named(lines, "Nordwerk", "kompakt"), 3);
    EXPECT_EQ(last_line_named(lines, "Alvena", "Kompakt"), 0);
    EXPECT_TRUE(is_named(lines[1], "Nordwerk", "Kompakt"));
    EXPECT_FALSE(is_named(lines[0], "Nordwerk", "Kompakt 1.6"));
}

} // namespace
