#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

namespace payback::testing {

namespace {

template <typename Record>
Record vehicle(std::string price_eur, std::string displacement_ccm, double consumption_h_gas,
               double consumption_liquid) {
    Record record;
    record.manufacturer = "Maker";
    record.model = "Model";
    record.price_eur = std::move(price_eur);
    record.displacement_ccm = std::move(displacement_ccm);
    record.consumption_h_gas = consumption_h_gas;
    record.consumption_liquid = consumption_liquid;
    record.line = 1;
    return record;
}

} // namespace

catalogue::GasVehicle gas_vehicle(std::string price_eur, std::string displacement_ccm,
                                  double consumption_h_gas, double consumption_liquid) {
    auto gas = vehicle<catalogue::GasVehicle>(std::move(price_eur), std::move(displacement_ccm),
                                              consumption_h_gas, consumption_liquid);
    gas.manufacturer = "Opel";
    gas.model = "Zafira 1.6 CNG";
    return gas;
}

catalogue::ComparisonVehicle comparison_vehicle(std::string price_eur, std::string displacement_ccm,
                                                double consumption_liquid) {
    auto other = vehicle<catalogue::ComparisonVehicle>(
        std::move(price_eur), std::move(displacement_ccm), 0, consumption_liquid);
    other.manufacturer = "Opel";
    other.model = "Zafira 1.6";
    other.gas_ref = 3;
    other.line = 2;
    return other;
}

InputTexts cost_inputs() {
    InputTexts in;
    in.subsidy = "0,00";
    in.insurance = "0,00";
    in.maintenance = "50,00";
    in.mileage = "30.000";
    in.gas_price = "0,79";
    in.petrol_price = "1,15";
    in.diesel_price = "0,95";
    in.petrol_extra_cost = "2.450,00";
    in.diesel_extra_cost = "950,00";
    return in;
}

InputTexts conversion_inputs() {
    InputTexts in;
    in.conversion_cost = "2.500,00";
    in.subsidy = "0,00";
    in.insurance = "0,00";
    in.maintenance = "50,00";
    in.mileage = "30.000";
    in.petrol_before = "8";
    in.petrol_after = "1";
    in.gas_after = "5,5";
    in.gas_price = "0,79";
    in.petrol_price = "1,15";
    return in;
}

Records petrol_example() {
    return Records{3, gas_vehicle("23450", "1600", 4.7, 7.0),
                   comparison_vehicle("21000", "1600", 7.3)};
}

Records diesel_example() {
    return Records{3, gas_vehicle("23450", "1600", 4.7, 7.0),
                   comparison_vehicle("22500", "1900", 5.5)};
}

Records conversion_example() {
    auto gas = gas_vehicle("0", "0", 5.5, 1);
    gas.manufacturer = std::string(catalogue::kConversionMarker);
    gas.model = "Benziner";
    gas.line = 7;
    auto other = comparison_vehicle("2500", "1400", 8);
    other.manufacturer = std::string(catalogue::kConversionMarker);
    other.gas_ref = 7;
    return Records{7, gas, other};
}

Expected table_rows(const std::string& gas_quantity, const std::string& first_year_cost,
                    const std::string& yearly_cost, const std::string& other_quantity,
                    const std::string& other_cost, const std::vector<std::string>& balances) {
    Expected rows;
    for (int row = 0; row < 5; ++row) {
        const std::string first = "Text" + std::to_string(row + 2);
        rows.emplace_back(first + "1", gas_quantity);
        rows.emplace_back(first + "2", row == 0 ? first_year_cost : yearly_cost);
        rows.emplace_back(first + "3", other_quantity);
        rows.emplace_back(first + "4", other_cost);
        rows.emplace_back(first + "5", balances.at(static_cast<std::size_t>(row)));
    }
    return rows;
}

Expected operator+(Expected a, const Expected& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void expect_case(Comparison comparison, InputTexts inputs, Records records, const ResultCase& c) {
    c.change(inputs, records);
    expect_fields(result_of(calculate(comparison, inputs, records)), c.fields);
}

void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.name;
}

PaybackResult result_of(const Outcome& outcome) {
    if (const auto* error = std::get_if<CalculationError>(&outcome)) {
        ADD_FAILURE() << "calculation failed: " << error->message();
        return {};
    }
    return std::get<PaybackResult>(outcome);
}

void expect_fields(const PaybackResult& result, const Expected& expected) {
    for (const auto& [field, text] : expected) {
        ASSERT_TRUE(result.texts.count(field)) << field << " missing";
        EXPECT_EQ(result.texts.at(field), text) << field;
    }
}

std::vector<std::string> changed_fields(const PaybackResult& before, const PaybackResult& after) {
    std::vector<std::string> changed;
    for (const auto& [field, text] : after.texts) {
        if (before.text(field) != text) {
            changed.push_back(field);
        }
    }
    return changed;
}

} // namespace payback::testing
