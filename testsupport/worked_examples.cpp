/*
 * Builds the fixed table of worked examples once, and looks examples up by name. Each example
 * pairs a gas-side catalogue line with its comparison line, the inputs typed into the screen, and
 * the expected figures. Variants reuse the same vehicles and input helpers and change one or two
 * inputs. They state only the figures that the change affects. The stated figures agree with plain
 * arithmetic on the inputs, so each can be traced by hand.
 */
#include "testsupport/worked_examples.h"

#include "testsupport/catalogue_lines.h"

#include <stdexcept>

namespace testsupport {

namespace {

using catalogue::Comparison;
using Inputs = std::vector<std::pair<std::string, std::string>>;

// The gas vehicle of the new-vehicle examples and its two models.
const GasLine kGasVehicle{.manufacturer = "Opel",
                          .model = "Zafira 1.6 CNG",
                          .displacement = "1600",
                          .price = "23450",
                          .h_gas = "4.7",
                          .l_gas = "0",
                          .liquid = "7"};
// The petrol comparison line for the gas vehicle. Its consumption of 7,3 over 30.000 km gives the
// expected comparison quantity: 30.000 × 7,3 / 100 = 2.190.
const ComparisonLine kPetrolModel{.manufacturer = "Opel",
                                  .model = "Zafira 1.6",
                                  .displacement = "1600",
                                  .price = "21000",
                                  .liquid = "7.3"};
// Only the consumption varies between the diesel examples, 5.5 and 4.5. For 4,5 over 30.000 km the
// quantity is 1.350, and 1.350 × 0,95 = 1.282,50, the comparison cost stated there.
ComparisonLine diesel_model(const std::string& liquid) {
    return {.manufacturer = "Opel",
            .model = "Zafira CDTI",
            .fuel = "Diesel",
            .displacement = "1900",
            .price = "22500",
            .liquid = liquid};
}

// The conversion pseudo-record and its counterpart.
const GasLine kConversionRecord{.manufacturer = kConversion,
                                .model = "Benziner",
                                .displacement = "0",
                                .price = "0",
                                .h_gas = "5.5",
                                .l_gas = "0",
                                .liquid = "1"};
// Its price of 2500 matches the "2.500,00" typed into Text2 and the expected comparison price of
// the conversion examples.
const ComparisonLine kCounterpart{.manufacturer = kConversion,
                                  .model = "Benziner",
                                  .displacement = "1400",
                                  .price = "2500",
                                  .liquid = "8"};

// Form2 as the worked examples fill it.
Inputs cost_inputs(const std::string& mileage) {
    // Values are typed in the screen's format, with dots for thousands and commas for decimals.
    // Only the mileage in Text9 varies between examples.
    return {{"Text6", "0,00"},  {"Text7", "0,00"},  {"Text8", "50,00"}, {"Text9", mileage},
            {"Text10", "0,79"}, {"Text11", "1,15"}, {"Text12", "0,95"}};
}

// Form5 as the worked examples fill it.
Inputs conversion_inputs(const std::string& mileage, const std::string& petrol_price,
                         const std::string& before, const std::string& gas_after) {
    // Only the mileage, Text11, Text20 and Text22 vary between the conversion examples. With
    // 30.000, "8" and "5,5" the figures follow: 2.400 × 1,15 = 2.760,00, and 1.650 × 0,79 + 50,00
    // = 1.353,50.
    return {{"Text2", "2.500,00"},   {"Text6", "0,00"},     {"Text7", "0,00"},
            {"Text8", "50,00"},      {"Text9", mileage},    {"Text20", before},
            {"Text21", "1"},         {"Text22", gas_after}, {"Text10", "0,79"},
            {"Text11", petrol_price}};
}

// Figures left out of an initializer stay empty and are not checked. In "Petrol" the yearly cost
// is 1.410 × 0,79 + 50,00 = 1.163,90, and the first year adds the price gap of 2.450: 3.613,90.
// The first balance is 2.518,50 − 3.613,90 = −1.095,40, and each later year adds 2.518,50 −
// 1.163,90 = 1.354,60. In "ConversionYear18" the first balance of −2.359 gains 141 a year, so it
// first reaches zero or more in year 18.
std::vector<WorkedExample> build() {
    return {
        {"Petrol",
         Comparison::Petrol,
         kGasVehicle,
         kPetrolModel,
         cost_inputs("30.000"),
         {.gas_price = "23.450,00",
          .comparison_price = "21.000,00",
          .mileage = "30.000",
          .gas_quantity = "1.410",
          .first_year_cost = "3.613,90",
          .yearly_cost = "1.163,90",
          .comparison_quantity = "2.190",
          .comparison_cost = "2.518,50",
          .balances = {{"-1.095,40", "259,20", "1.613,80", "2.968,40", "4.323,00"}},
          .payback = "zweiten",
          .fuel_saving = "1.404,60",
          .co2 = "1.501",
          .tax_saving = ""}},
        {"PetrolMileage10000",
         Comparison::Petrol,
         kGasVehicle,
         kPetrolModel,
         cost_inputs("10.000"),
         {.mileage = "10.000",
          .gas_quantity = "470",
          .first_year_cost = "2.871,30",
          .yearly_cost = "421,30",
          .comparison_quantity = "730",
          .comparison_cost = "839,50",
          .balances = {{"-2.031,80", "-1.613,60", "-1.195,40", "-777,20", "-359,00"}},
          .payback = "sechsten"}},
        // S = 419,75 - 235,65 = 184.1
        {"PetrolMileage5000",
         Comparison::Petrol,
         kGasVehicle,
         kPetrolModel,
         cost_inputs("5.000"),
         {.yearly_cost = "235,65", .comparison_cost = "419,75", .payback = "14.", .co2 = "250"}},
        {"Diesel",
         Comparison::Diesel,
         kGasVehicle,
         diesel_model("5.5"),
         cost_inputs("30.000"),
         {.gas_price = "23.450,00",
          .comparison_price = "22.500,00",
          .mileage = "30.000",
          .gas_quantity = "1.410",
          .first_year_cost = "2.113,90",
          .yearly_cost = "1.163,90",
          .comparison_quantity = "1.650",
          .comparison_cost = "1.567,50",
          .balances = {{"-546,40", "-142,80", "260,80", "664,40", "1.068,00"}},
          .payback = "dritten",
          .fuel_saving = "453,60",
          .co2 = "651",
          .tax_saving = "185,36"}},
        // S = 1.282,50 - 1.163,90 = 118.6; Z = -150 is not shown.
        {"DieselConsumption4.5",
         Comparison::Diesel,
         kGasVehicle,
         diesel_model("4.5"),
         cost_inputs("30.000"),
         {.yearly_cost = "1.163,90",
          .comparison_cost = "1.282,50",
          .payback = "neunten",
          .co2 = ""}},
        {"Conversion",
         Comparison::Conversion,
         kConversionRecord,
         kCounterpart,
         conversion_inputs("30.000", "1,15", "8", "5,5"),
         {.comparison_price = "2.500,00",
          .mileage = "30.000",
          .gas_quantity = "1.650",
          .first_year_cost = "3.853,50",
          .yearly_cost = "1.353,50",
          .comparison_quantity = "2.400",
          .comparison_cost = "2.760,00",
          .balances = {{"-1.093,50", "313,00", "1.719,50", "3.126,00", "4.532,50"}},
          .payback = "zweiten",
          .fuel_saving = "1.456,50",
          .co2 = "1.366",
          .tax_saving = ""}},
        {"ConversionPetrol0.95",
         Comparison::Conversion,
         kConversionRecord,
         kCounterpart,
         conversion_inputs("30.000", "0,95", "8", "5,5"),
         {.comparison_cost = "2.280,00",
          .balances = {{"-1.573,50", "-647,00", "279,50", "1.206,00", "2.132,50"}},
          .payback = "dritten",
          .fuel_saving = "976,50"}},
        {"ConversionYear18",
         Comparison::Conversion,
         kConversionRecord,
         kCounterpart,
         conversion_inputs("10.000", "0,95", "7", "6"),
         {.gas_quantity = "600",
          .first_year_cost = "3.024,00",
          .yearly_cost = "524,00",
          .comparison_quantity = "700",
          .comparison_cost = "665,00",
          .balances = {{"-2.359,00", "-2.218,00", "-2.077,00", "-1.936,00", "-1.795,00"}},
          .payback = "18.",
          .co2 = "82"}},
    };
}

} // namespace

// Linear search that returns the first match. A field that is not listed yields the same empty
// string as a field typed empty.
std::string WorkedExample::input(std::string_view field) const {
    for (const auto& [name, text] : inputs) {
        if (name == field) {
            return text;
        }
    }
    return {};
}

// The function-local static is built on the first call with thread-safe initialization. Returned
// references stay valid for the rest of the program.
const std::vector<WorkedExample>& worked_examples() {
    static const std::vector<WorkedExample> examples = build();
    return examples;
}

// Names are matched exactly and case-sensitively; an unknown name throws instead of returning a
// default.
const WorkedExample& worked_example(std::string_view name) {
    for (const WorkedExample& example : worked_examples()) {
        if (example.name == name) {
            return example;
        }
    }
    throw std::out_of_range("no worked example " + std::string(name));
}

} // namespace testsupport
