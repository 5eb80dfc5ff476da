/*
 * Holds the one table of the three comparison descriptions and hands out the entry asked for.
 * describe indexes the table by the enum's underlying value, so the entries must stay in the order
 * of Comparison's enumerators: Petrol, then Diesel, then Conversion. at() throws std::out_of_range
 * for a value outside the table.
 */
#include "catalogue/comparison.h"

#include "catalogue/records.h"

#include <array>

namespace catalogue {

namespace {

// Petrol and Diesel name each other in switch_to, so a result screen's link toggles between them.
// The conversion entry names no switch and leaves extra_cost_field and missing_note null, which
// any reader of those fields has to allow for.
constexpr std::array<ComparisonDescription, 3> kComparisons{{
    {.comparison = Comparison::Petrol,
     .file = kPetrolFile,
     .fuel = "Benzin",
     .counterpart_last = true,
     .conversion = false,
     .co2_factor = 24,
     .co2_message_below_one_kg = false,
     .tax_per_100_ccm = std::nullopt,
     .price_field = "Text11",
     .extra_cost_field = "Text3",
     .missing_note = "Kein vergleichbares Benzinfahrzeug vorhanden",
     .result_screen = "Form3",
     .switch_to = Comparison::Diesel},
    {.comparison = Comparison::Diesel,
     .file = kDieselFile,
     .fuel = "Diesel",
     .counterpart_last = false,
     .conversion = false,
     .co2_factor = 26.7,
     .co2_message_below_one_kg = true,
     .tax_per_100_ccm = 15.44,
     .price_field = "Text12",
     .extra_cost_field = "Text5",
     .missing_note = "Kein vergleichbares Dieselfahrzeug vorhanden",
     .result_screen = "Form33",
     .switch_to = Comparison::Petrol},
    {.comparison = Comparison::Conversion,
     .file = kPetrolFile,
     .fuel = "Benzin",
     .counterpart_last = true,
     .conversion = true,
     .co2_factor = 24,
     .co2_message_below_one_kg = false,
     .tax_per_100_ccm = std::nullopt,
     .price_field = "Text11",
     .extra_cost_field = nullptr,
     .missing_note = nullptr,
     .result_screen = "Form333",
     .switch_to = std::nullopt},
}};

} // namespace

const ComparisonDescription& describe(Comparison comparison) {
    return kComparisons.at(static_cast<std::size_t>(comparison));
}

} // namespace catalogue
