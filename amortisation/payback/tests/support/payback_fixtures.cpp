/*
 * Turns a worked example into the records and input texts the payback calculation takes, unwraps
 * the calculation's outcome, and compares a result figure by figure. expect_case chains these:
 * fresh inputs and records from the example, the case's change, the calculation, then the figure
 * check and the case's own check. shown_texts flattens a result into named texts in a fixed order,
 * and changed_texts pairs two such lists to name the texts that differ.
 */
#include "support/payback_fixtures.h"

#include "amortisation/payback/input_fields.h"

#include <gtest/gtest.h>

namespace payback::testing {

Records records_of(const WorkedExample& example) {
    Records records;
    records.n = 1;
    records.gas = catalogue::parse_gas_vehicle(testsupport::gas_line(example.gas_vehicle));
    records.gas.line = 1;
    records.comparison = catalogue::parse_comparison_vehicle(
        testsupport::comparison_line(example.comparison_vehicle));
    records.comparison->line = 1;
    return records;
}

InputTexts inputs_of(const WorkedExample& example) {
    // inputs_for is given a lookup that answers each field name from the example's own inputs;
    // which fields it asks for depends on the comparison.
    return inputs_for(example.comparison,
                      [&example](std::string_view field) { return example.input(field); });
}

Records records_of(const char* example) {
    return records_of(testsupport::worked_example(example));
}

InputTexts inputs_of(const char* example) {
    return inputs_of(testsupport::worked_example(example));
}

PaybackResult result_of(const Outcome& outcome) {
    if (const auto* error = std::get_if<CalculationError>(&outcome)) {
        // ADD_FAILURE does not stop the test, so a default result is returned and the caller
        // carries on with empty figures.
        ADD_FAILURE() << "calculation failed: " << error->message();
        return {};
    }
    return std::get<PaybackResult>(outcome);
}

CalculationError error_of(const Outcome& outcome) {
    if (const auto* error = std::get_if<CalculationError>(&outcome)) {
        return *error;
    }
    // As in result_of, the failure is recorded and a default error lets the test continue.
    ADD_FAILURE() << "expected an error, got a result";
    return {};
}

void expect_figures(const PaybackResult& r, const Figures& expected) {
    // Only figures the expectation states are compared; an empty optional skips that figure
    // entirely.
    const auto expect = [](const std::optional<std::string>& want, const std::string& have,
                           const char* what) {
        if (want) {
            EXPECT_EQ(have, *want) << what;
        }
    };
    expect(expected.gas_price, r.gas.price, "gas price");
    expect(expected.comparison_price, r.comparison.price, "comparison price");
    expect(expected.mileage, r.inputs.mileage, "mileage");
    // expected.balances is indexed by row, so it needs an entry for every year the result has.
    for (std::size_t row = 0; row < r.years.size(); ++row) {
        const YearRow& year = r.years[row];
        const std::string in = " in year " + std::to_string(row + 1);
        expect(expected.gas_quantity, year.gas_quantity, ("gas quantity" + in).c_str());
        // Year 1 is checked against first_year_cost and every later year against yearly_cost,
        // because only the first year's gas cost is expected to differ.
        expect(row == 0 ? expected.first_year_cost : expected.yearly_cost, year.gas_cost,
               ("gas cost" + in).c_str());
        expect(expected.comparison_quantity, year.comparison_quantity,
               ("comparison quantity" + in).c_str());
        expect(expected.comparison_cost, year.comparison_cost, ("comparison cost" + in).c_str());
        expect(expected.balances[row], year.balance, ("balance" + in).c_str());
    }
    expect(expected.payback, r.payback.text, "payback year");
    expect(expected.fuel_saving, r.fuel_saving, "fuel saving");
    // A hidden CO2 text compares as an empty string, so an expected "" asserts that nothing is
    // shown.
    expect(expected.co2, r.co2.shown ? r.co2.text : std::string(), "CO2 reduction");
    // A missing tax saving likewise reads as "", so an expected "" asserts there is none.
    expect(expected.tax_saving, r.tax_saving.value_or(""), "tax saving");
}

std::vector<std::pair<std::string, std::string>> shown_texts(const PaybackResult& r) {
    std::vector<std::pair<std::string, std::string>> texts;
    const auto column = [&texts](const std::string& name, const VehicleColumn& c) {
        texts.emplace_back(name + ".manufacturer", c.manufacturer);
        texts.emplace_back(name + ".model", c.model);
        texts.emplace_back(name + ".engine", c.engine);
        texts.emplace_back(name + ".displacement", c.displacement);
        texts.emplace_back(name + ".price", c.price);
        texts.emplace_back(name + ".gas_consumption", c.gas_consumption);
        texts.emplace_back(name + ".liquid_consumption", c.liquid_consumption);
    };
    column("gas", r.gas);
    column("comparison", r.comparison);
    texts.emplace_back("inputs.mileage", r.inputs.mileage);
    texts.emplace_back("inputs.fuel", r.inputs.fuel);
    texts.emplace_back("inputs.gas_price", r.inputs.gas_price);
    texts.emplace_back("inputs.comparison_price", r.inputs.comparison_price);
    for (std::size_t row = 0; row < r.years.size(); ++row) {
        const std::string year = "years[" + std::to_string(row) + "].";
        texts.emplace_back(year + "gas_quantity", r.years[row].gas_quantity);
        texts.emplace_back(year + "gas_cost", r.years[row].gas_cost);
        texts.emplace_back(year + "comparison_quantity", r.years[row].comparison_quantity);
        texts.emplace_back(year + "comparison_cost", r.years[row].comparison_cost);
        texts.emplace_back(year + "balance", r.years[row].balance);
    }
    texts.emplace_back("fuel_saving", r.fuel_saving);
    texts.emplace_back("co2.text", r.co2.text);
    texts.emplace_back("co2.caption", r.co2.caption);
    texts.emplace_back("tax_saving", r.tax_saving.value_or("<none>"));
    texts.emplace_back("payback.text", r.payback.text);
    texts.emplace_back("payback.sentence", r.payback.sentence);
    return texts;
}

std::vector<std::string> changed_texts(const PaybackResult& before, const PaybackResult& after) {
    const auto old_texts = shown_texts(before);
    const auto new_texts = shown_texts(after);
    std::vector<std::string> changed;
    // Entries are paired by position, which matches names only while both results have the same
    // number of years; a difference is reported under the name from after.
    for (std::size_t i = 0; i < new_texts.size(); ++i) {
        if (old_texts[i].second != new_texts[i].second) {
            changed.push_back(new_texts[i].first);
        }
    }
    return changed;
}

// Lets gtest print a case by its name in test output instead of dumping its bytes.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.name;
}

void expect_case(const char* example, const ResultCase& c) {
    const WorkedExample& worked = testsupport::worked_example(example);
    // The case changes fresh copies, so the worked example itself stays as it was for later cases.
    InputTexts inputs = inputs_of(worked);
    Records records = records_of(worked);
    c.change(inputs, records);
    // The comparison comes from the worked example, so a case's change cannot alter it; a
    // calculation error fails the test through result_of.
    const PaybackResult result = result_of(calculate(worked.comparison, inputs, records));
    expect_figures(result, c.expected);
    c.check(result);
}

} // namespace payback::testing
