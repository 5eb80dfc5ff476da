#pragma once
// The worked examples of the calculation, written out once for every test
// and benchmark: the catalogue lines a result is computed from, what the
// user types into the input screen, and the figures the result shows.

#include "catalogue/comparison.h"
#include "testsupport/catalogue_lines.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// What a result shows, as text. A figure an example does not state is left
// out (no value) and not checked.
struct Figures {
    std::optional<std::string> gas_price;        // the gas vehicle's price
    std::optional<std::string> comparison_price; // the comparison vehicle's, or the conversion cost
    std::optional<std::string> mileage;
    std::optional<std::string> gas_quantity;
    std::optional<std::string> first_year_cost;
    std::optional<std::string> yearly_cost; // years 2 to 5
    std::optional<std::string> comparison_quantity;
    std::optional<std::string> comparison_cost;
    std::array<std::optional<std::string>, 5> balances;
    std::optional<std::string> payback; // the year's word or digits
    std::optional<std::string> fuel_saving;
    std::optional<std::string> co2;        // empty: the result shows no figure
    std::optional<std::string> tax_saving; // empty: the result shows none
};

struct WorkedExample {
    std::string name;
    catalogue::Comparison comparison;
    // The gas vehicle (for the conversion, the pseudo-record) as line 1 of
    // "gas.txt", and its comparison vehicle referring to it.
    GasLine gas_vehicle;
    ComparisonLine comparison_vehicle;
    // Every field of the input screen the user may change, as typed
    // ("Text9" -> "30.000").
    std::vector<std::pair<std::string, std::string>> inputs;
    Figures expected;

    // The text typed into `field`; empty for a field not listed.
    std::string input(std::string_view field) const;
};

// All of them, and one by name ("Petrol", "Diesel", "Conversion", ...).
const std::vector<WorkedExample>& worked_examples();
const WorkedExample& worked_example(std::string_view name);

} // namespace testsupport
