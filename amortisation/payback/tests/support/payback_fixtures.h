#pragma once
// The payback tests' view of the worked examples: their records and inputs
// as the calculation takes them, and the result checked figure by figure.

#include "amortisation/payback/payback.h"
#include "testsupport/worked_examples.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace payback::testing {

using testsupport::Figures;
using testsupport::WorkedExample;

// The example's two catalogue lines as the gas record 1 and its comparison record.
Records records_of(const WorkedExample& example);
// What the example's comparison reads from the input screen the example fills.
InputTexts inputs_of(const WorkedExample& example);
// The records and inputs of the named example.
Records records_of(const char* example);
InputTexts inputs_of(const char* example);

// The result, failing the current test when the calculation gave an error.
PaybackResult result_of(const Outcome& outcome);
// The error, failing the current test when the calculation gave a result.
CalculationError error_of(const Outcome& outcome);

// Checks every figure the expectation states.
void expect_figures(const PaybackResult& result, const Figures& expected);

// Every text the result shows, under the name of its member
// ("gas.displacement", "years[2].balance", "payback.text").
std::vector<std::pair<std::string, std::string>> shown_texts(const PaybackResult& result);
// The names of the texts that differ between two results.
std::vector<std::string> changed_texts(const PaybackResult& before, const PaybackResult& after);

// One case of a data-driven test: how it changes an example's inputs and
// records, the figures it must show and anything else to check.
struct ResultCase {
    std::string name;
    std::function<void(InputTexts&, Records&)> change;
    Figures expected;
    std::function<void(const PaybackResult&)> check = [](const PaybackResult&) {};
};
void PrintTo(const ResultCase& c, std::ostream* out);

// Applies the case's change to the example, calculates and checks.
void expect_case(const char* example, const ResultCase& c);

} // namespace payback::testing
