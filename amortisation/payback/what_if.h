#pragma once
// "Was wäre, wenn …": the result's table computed again for the user's own
// mileage, fuel prices and period, and where the decision tips. Everything
// here goes through compute_table (table.h) with the result's own inputs and
// catalogue figures, so an unchanged set of values gives the result's own
// figures; only the changed values differ. Plain figures and texts; the chart
// window places them.

#include "amortisation/payback/chart.h"
#include "amortisation/payback/table.h"

#include "catalogue/comparison.h"

#include <optional>
#include <string>

namespace payback {

// The periods the chart may span, in years.
inline constexpr int kShortestPeriod = kFewestChartYears;
inline constexpr int kLongestPeriod = kMostChartYears;

// What a result's table was computed from, kept with the result.
struct WhatIfBasis {
    catalogue::Comparison comparison = catalogue::Comparison::Petrol;
    TableInputs table;
    // The comparison vehicle's price Vc: with the chart's cost lines it gives
    // each vehicle's whole cost. The converted car is paid for already: 0.
    double comparison_purchase = 0;
    // T, where the comparison has a vehicle tax and both engine sizes are numbers.
    std::optional<double> tax_saving;
    // "Opel Zafira 1.6 CNG", for the chart's names and title.
    std::string gas_vehicle;
    std::string comparison_vehicle;
    // The years the result's chart spans.
    int period = kShortestPeriod;
};

// What the user sets in the panel. Mileage and prices lie within the input
// screens' ranges, the period within kShortestPeriod and kLongestPeriod.
struct WhatIfValues {
    double mileage = 0;
    double gas_price = 0;
    double comparison_price = 0;
    int years = kShortestPeriod;
    // Whether the comparison vehicle's higher vehicle tax counts (only where
    // the basis has a tax saving).
    bool with_tax = false;
    bool operator==(const WhatIfValues&) const = default;
};

// The result's own values: its mileage and prices, the years of its chart,
// the tax not counted.
WhatIfValues starting_values(const WhatIfBasis& basis);

// Where the gas vehicle starts (or stops) paying for itself within the
// period when one value changes and the others stay.
struct TippingPoint {
    enum class Kind {
        From,   // from `value` upwards (and `value` is the first that does)
        UpTo,   // up to `value` (and `value` is the last that does)
        Always, // at every value of the range
        Never,  // at no value of the range
    };
    Kind kind = Kind::Never;
    double value = 0; // whole km, or € to the cent
    std::string sentence;
};

// The whole cost of each vehicle over the period per 100 km driven: price
// less subsidy (for the conversion its cost), fuel and the yearly extra costs,
// as the chart's lines add them up.
struct CostPer100Km {
    std::optional<double> gas; // none without any kilometres
    std::optional<double> comparison;
    std::string sentence;
};

struct WhatIf {
    PaybackChart chart;
    std::optional<double> payback_year;
    std::string payback_sentence; // "Ihr Erdgasfahrzeug amortisiert sich im fünften Jahr."
    double balance = 0;           // at the end of the period
    std::string balance_sentence; // "Bilanz nach 8 Jahren: 1.234,56 €"
    TippingPoint mileage;
    TippingPoint gas_price;
    TippingPoint comparison_price;
    // Where the comparison has a vehicle tax: the payback year with the tax
    // saving counted, whatever the switch says.
    std::optional<std::string> tax_sentence;
    CostPer100Km cost_per_100_km;
};

// The figures of the panel that need no search: the table for `values`,
// its payback year, the balance at the end of the period and the cost per
// 100 km. what_if() shows them; the vehicle ranking takes them for every car.
struct WhatIfFigures {
    Table table;
    std::optional<double> payback_year;
    double balance = 0;
    CostPer100Km cost_per_100_km;
};
WhatIfFigures what_if_figures(const WhatIfBasis& basis, const WhatIfValues& values);

// An amount to the cent as a sentence says it: "0,76", "1.234,50" (the
// result table's cells leave out the "0" in front of the comma).
std::string cents_text(double value);

// The chart alone: both cost lines over the period, the payback year marked,
// the names, and the payback years at a gas price 10 % lower and higher.
PaybackChart what_if_chart(const WhatIfBasis& basis, const WhatIfValues& values);

// Everything the panel shows for `values`.
WhatIf what_if(const WhatIfBasis& basis, const WhatIfValues& values);

// Whether the gas vehicle pays for itself within `values.years`: its payback
// year, as the result decides it, is that year or earlier.
bool pays_off_within(const WhatIfBasis& basis, const WhatIfValues& values);

// The tipping points, each searched on its input's range: the mileage in
// whole km, the prices in cents.
TippingPoint mileage_tipping_point(const WhatIfBasis& basis, const WhatIfValues& values);
TippingPoint gas_price_tipping_point(const WhatIfBasis& basis, const WhatIfValues& values);
TippingPoint comparison_price_tipping_point(const WhatIfBasis& basis, const WhatIfValues& values);

} // namespace payback
