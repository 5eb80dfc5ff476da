#include "amortisation/payback/input_fields.h"

#include <array>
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

const InputField& input_field(std::string_view name) {
    for (const InputField& field : kInputFields) {
        if (name == field.name) {
            return field;
        }
    }
    throw std::out_of_range("no input field " + std::string(name));
}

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
