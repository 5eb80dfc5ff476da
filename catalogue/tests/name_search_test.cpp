#include "catalogue/name_search.h"

#include <gtest/gtest.h>

using catalogue::name_matches;

namespace {

TEST(NameSearch, FindsAnyPartAsAGermanUserExpects) {
    const struct {
        const char* name;
        const char* query;
        bool found;
    } cases[] = {
        // Any part, not only the start.
        {"Korvus Transa 2.0 CNG", "Korvus T", true},
        {"Korvus Vela 1.0 CNG", "Korvus T", false},
        {"Korvus Transa 2.0 CNG", "transa", true},
        {"Korvus Transa 2.0 CNG", "2.0 cng", true},
        {"Korvus Transa 2.0 CNG", "  Transa  ", true},
        // Every word somewhere, in any order, each with its own spelling.
        {"Fiat Punto Citt\xE0 1.2 Metano", "citta metano", true},
        {"Fiat Punto Citt\xE0 1.2 Metano", "metano  fiat", true},
        {"Fiat Punto Citt\xE0 1.2 Metano", "citta diesel", false},
        {"M\xFCller Kombi CNG", "mueller cng", true},
        {"Korvus Transa 2.0 CNG", "Korvus Vela", false},
        // Umlauts with or without their "e", either way round.
        {"M\xFCller Kombi", "Muller", true},
        {"M\xFCller Kombi", "Mueller", true},
        {"M\xFCller Kombi", "m\xFCLLER", true},
        {"Mueller Kombi",
         "M\xFC"
         "ller",
         true},
        {"\xC4rger Van", "aerger", true},
        {"Gro\xDF"
         "raum",
         "grossraum", true},
        {"Citro\xEBn C3", "citroen", true},
        {"\x8Akoda Octavia", "skoda", true},
        // No match, and the empty query that lists everything.
        {"Nordwerk Kompakt", "Vela", false},
        {"Nordwerk Kompakt", "", true},
        {"Nordwerk Kompakt", "   ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name_matches(c.name, c.query), c.found) << c.name << " / " << c.query;
    }
}

} // namespace
