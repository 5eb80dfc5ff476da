#pragma once
// Records, inputs and expectations shared by the payback tests.

#include "amortisation/payback/payback.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace payback::testing {

catalogue::GasVehicle gas_vehicle(std::string price_eur, std::string displacement_ccm,
                                  double consumption_h_gas, double consumption_liquid);
catalogue::ComparisonVehicle comparison_vehicle(std::string price_eur, std::string displacement_ccm,
                                                double consumption_liquid);

// The cost inputs of the worked examples on Form2: mileage 30.000, gas 0,79,
// petrol 1,15, diesel 0,95, no subsidy or insurance reduction, maintenance 50,00.
InputTexts cost_inputs();
// The conversion inputs of the worked example on Form5: cost 2.500,00, the
// same mileage, prices and maintenance, petrol 8 before, gas 5,5 after.
InputTexts conversion_inputs();

// Gas price 23450, 1600 ccm, 4.7 kg; petrol model 21000, 7.3 l; diesel model
// 22500, 1900 ccm, 5.5 l.
Records petrol_example();
Records diesel_example();
// The pseudo-record and its petrol counterpart.
Records conversion_example();

using Expected = std::vector<std::pair<std::string, std::string>>;

// The five rows of the table: quantities and costs alike in every row, the
// first gas cost apart, the five balances.
Expected table_rows(const std::string& gas_quantity, const std::string& first_year_cost,
                    const std::string& yearly_cost, const std::string& other_quantity,
                    const std::string& other_cost, const std::vector<std::string>& balances);

// One case of a data-driven test: how it changes the example, and the field
// texts it must show.
struct ResultCase {
    std::string name;
    std::function<void(InputTexts&, Records&)> change;
    Expected fields;
};

// Both lists, one after the other.
Expected operator+(Expected a, const Expected& b);

// Applies the case's change to the example, calculates and checks the fields.
void expect_case(Comparison comparison, InputTexts inputs, Records records, const ResultCase& c);

// Test names instead of byte dumps in the test log.
void PrintTo(const ResultCase& c, std::ostream* out);

// The result, failing the current test when the calculation gave an error.
PaybackResult result_of(const Outcome& outcome);
// Checks every expected field as text.
void expect_fields(const PaybackResult& result, const Expected& expected);
// The names of the fields whose texts differ between two results.
std::vector<std::string> changed_fields(const PaybackResult& before, const PaybackResult& after);

} // namespace payback::testing
