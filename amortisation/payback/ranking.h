#pragma once
// "Welches Erdgasfahrzeug rechnet sich für Sie?": every gas vehicle of one
// reading of the catalogue against its petrol and diesel model, and the
// conversion with the catalogue's presets, for the user's own mileage, fuel
// prices and period. Each row is the calculation the result screen and its
// "Was wäre, wenn …" panel would make for that vehicle with the same figures
// (calculate, then what_if_figures): there is no formula of its own here.
// Plain figures and texts; a window places them.

#include "amortisation/payback/what_if.h"

#include "catalogue/catalogue_state.h"
#include "catalogue/comparison.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace payback {

// Which comparison models the ranking shows.
enum class RankedComparisons { Petrol, Diesel, Both };

// The user's figures, as read from the window's fields by read_input.
struct RankingValues {
    double mileage = 30000;
    double gas_price = 0;
    double petrol_price = 0;
    double diesel_price = 0;
    int years = 8;
    RankedComparisons comparisons = RankedComparisons::Both;
};

// The conversion's row, in place of a vehicle's name.
inline constexpr const char* kConversionRowName = "Umrüstung Ihres Benziners (Richtwerte)";
inline constexpr const char* kConversionRowCounterpart = "Ihr Benziner vor der Umrüstung";

// What a row shows when it has figures.
struct RankingFigures {
    double extra_price = 0;              // Vg - Vc, or the conversion cost
    double fuel_saving = 0;              // € a year
    std::optional<double> payback_year;  // as the result decides it (tax counted)
    std::string payback_text;            // "im 4. Jahr", "nicht innerhalb von 8 Jahren"
    double balance = 0;                  // at the end of the period
    std::optional<double> gas_cost_per_100_km;
    std::optional<double> comparison_cost_per_100_km;
    double co2_kg = 0;                   // yearly reduction
    std::optional<double> tax_saving;    // € a year, against a diesel only
    bool operator==(const RankingFigures&) const = default;
};

struct RankingRow {
    // The gas line and its list entry (catalogue bytes, manufacturer, blank,
    // model): what the start screen offers, and what a row is recognised by
    // after the catalogue changed.
    int n = 0;
    std::string entry;
    catalogue::Comparison comparison = catalogue::Comparison::Petrol;
    // UTF-8 texts.
    std::string manufacturer;
    std::string model;
    std::string gas_vehicle;        // "Nordwerk Kompakt 1.6 CNG", or kConversionRowName
    std::string comparison_vehicle; // "Nordwerk Kompakt 1.6", or why there is none
    bool conversion = false;        // the row of the conversion's presets
    // The figures, or (without them) why there are none: no comparison model
    // of that fuel, or a catalogue field that cannot be used.
    std::optional<RankingFigures> figures;
    std::string note;

    bool same_vehicle(const RankingRow& other) const {
        return entry == other.entry && comparison == other.comparison;
    }
};

// Figures outside what the window accepts: the ranking refuses them.
struct RankingRefusal {
    std::string reason; // German
};

using Ranking = std::variant<std::vector<RankingRow>, RankingRefusal>;

// One row per listed gas vehicle and comparison chosen (a vehicle without a
// model of that fuel gets a row saying so), and the conversion's row where
// the petrol comparison is shown. Rows in catalogue order.
Ranking rank_vehicles(const catalogue::CatalogueState& state, const RankingValues& values);

// What a new ranking of a changed catalogue shows differently, for the line
// under the table: "Der Katalog wurde geändert: 1 Zeile neu, 2 entfallen,
// 3 mit anderen Zahlen." Rows are matched by vehicle and comparison.
std::string ranking_changes(const std::vector<RankingRow>& before,
                            const std::vector<RankingRow>& after);

// The payback year as a row names it: "im 4. Jahr" within the period,
// "nicht innerhalb von 8 Jahren" otherwise.
std::string ranking_payback_text(std::optional<double> year, int years);

} // namespace payback
