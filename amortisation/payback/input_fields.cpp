/*
 * Defines the input fields the calculation reads, reads a field's text as a checked number, and
 * gathers the texts a comparison needs. read_input returns a value or a CalculationError carrying
 * the field's name, wording and range. inputs_for asks its FieldText callback only for the fields
 * the comparison uses.
 */
#include "amortisation/payback/input_fields.h"

#include "catalogue/number_text.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace payback {

namespace {

constexpr std::array kInputFields = {
    kConversionCostField, kSubsidyField,     kInsuranceField,   kMaintenanceField,
    kMileageField,        kGasPriceField,    kPetrolPriceField, kDieselPriceField,
    kPetrolBeforeField,   kPetrolAfterField, kGasAfterField,
};

} // namespace

// Linear search over the eleven fields; an unknown name throws std::out_of_range.
const InputField& input_field(std::string_view name) {
    for (const InputField& field : kInputFields) {
        if (name == field.name) {
            return field;
        }
    }
    throw std::out_of_range("no input field " + std::string(name));
}

// Checks run in order: a blank required field is EmptyInput before any range test, then min and
// max, then wholeness. A reading too large for a number is reported as InputRange, like one
// outside min and max.
std::variant<double, CalculationError> read_input(const InputField& field, std::string_view text) {
    const catalogue::NumberReading reading = catalogue::ReadLocaleNumber(text);
    CalculationError error;
    error.field = field.name;
    error.name = field.short_name;
    error.accusative = field.accusative;
    error.text = std::string(text);
    error.range = field.range;
    switch (reading.fault) {
    case catalogue::NumberFault::None:
        if (reading.blank && field.required) {
            error.kind = CalculationError::Kind::EmptyInput;
            return error;
        }
        if (reading.value < field.min || reading.value > field.max) {
            error.kind = CalculationError::Kind::InputRange;
            return error;
        }
        if (field.whole && reading.value != std::floor(reading.value)) {
            error.kind = CalculationError::Kind::WholeNumber;
            return error;
        }
        return reading.value;
    case catalogue::NumberFault::NoNumber:
        error.kind = CalculationError::Kind::Input;
        return error;
    case catalogue::NumberFault::DecimalPoint:
        error.kind = CalculationError::Kind::DecimalPoint;
        return error;
    case catalogue::NumberFault::TooLarge:
        error.kind = CalculationError::Kind::InputRange;
        return error;
    }
    return error;
}

// The comparison's description picks the price field. The switch vehicle's extra cost and the four
// conversion fields are asked for only when the description names them.
InputTexts inputs_for(Comparison comparison, const FieldText& field_text) {
    const catalogue::ComparisonDescription& described = catalogue::describe(comparison);
    InputTexts in;
    in.subsidy = field_text(kSubsidyField.name);
    in.insurance = field_text(kInsuranceField.name);
    in.maintenance = field_text(kMaintenanceField.name);
    in.mileage = field_text(kMileageField.name);
    in.gas_price = field_text(kGasPriceField.name);
    in.comparison_price = field_text(described.price_field);
    if (described.switch_to) {
        in.switch_extra_cost =
            field_text(catalogue::describe(*described.switch_to).extra_cost_field);
    }
    if (described.conversion) {
        in.conversion_cost = field_text(kConversionCostField.name);
        in.petrol_before = field_text(kPetrolBeforeField.name);
        in.petrol_after = field_text(kPetrolAfterField.name);
        in.gas_after = field_text(kGasAfterField.name);
    }
    return in;
}

} // namespace payback
