/*
 * Checks the printout's fuel-price line. With the catalogue's prices it gives their date, and adds
 * a warning once that date is more than six months before today. With the user's own prices it
 * names the catalogue's date, or says that date is unknown.
 */
#include "amortisation/payback/fuel_price_line.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

constexpr catalogue::Date kToday{year(2026), December, day(1)};
constexpr catalogue::Date kMay{year(2026), May, day(1)};

TEST(PrintedFuelPriceLine, TheCataloguesDayOrTheUsersOwnPrices) {
    EXPECT_EQ(payback::printed_fuel_price_line(kToday, kToday, true),
              "Kraftstoffpreise vom 1. Dezember 2026");
    // May to December is seven months, so the warning sentence follows the date.
    EXPECT_EQ(payback::printed_fuel_price_line(kMay, kToday, true),
              "Kraftstoffpreise vom 1. Mai 2026. Sie sind älter als sechs Monate. Bitte "
              "vergleichen Sie sie mit den heutigen Preisen an der Tankstelle.");
    EXPECT_EQ(payback::printed_fuel_price_line(kMay, kToday, false),
              "Kraftstoffpreise wie von Ihnen eingegeben; die Preise des Fahrzeugkatalogs sind vom "
              "1. Mai 2026.");
    EXPECT_EQ(payback::printed_fuel_price_line(std::nullopt, kToday, false),
              "Kraftstoffpreise wie von Ihnen eingegeben; der Stand der Preise des "
              "Fahrzeugkatalogs ist unbekannt.");
}

} // namespace
