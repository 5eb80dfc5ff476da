#pragma once
// The fields the user fills on the input screens Form2 and Form5: each one's
// name, the prompt in front of it, how a message names it and what it
// accepts. The screens show these prompts and check their fields with
// read_input before a result opens; the calculation reads its inputs the
// same way; inputs_for reads what a comparison needs from a screen by these
// names.

#include "amortisation/payback/chart.h"
#include "amortisation/payback/payback.h"

#include "catalogue/rulebook.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace payback {

// The fields the catalogue presets (maintenance, fuel prices, the
// conversion's consumptions) take the bounds of the catalogue's rule for the
// figure they are preset from (catalogue/rulebook.h), so that konfig stores
// only what these fields accept.
//
// An input field: its name on the screen, its prompt, how messages name it,
// and what it accepts. The upper bounds keep every figure the result shows
// inside its cell: with mileage, consumptions, fuel prices and amounts at
// their worst together (and catalogue prices within catalogue_fields.h),
// every cost and balance of the table stays within ±10 million euros, which
// the cells still show whole ("-9.999.999,99").
struct InputField {
    const char* name;   // objectName, "Text9"
    const char* prompt; // the screen's prompt, "Kilometerleistung:"
    // How a message names the field ("Kilometerleistung"), and the field
    // with its article for "Bitte geben Sie ... ein." ("die Kilometerleistung").
    const char* short_name;
    const char* accusative;
    // An empty field is refused where zero would be nonsense; elsewhere it
    // counts as 0.
    bool required;
    double min;
    double max;
    const char* range; // min and max as the message states them: "0 bis 999.999 km"
    // Whether only whole numbers count (years): "7,5" is refused, not rounded.
    bool whole = false;
};

inline constexpr InputField kConversionCostField{
    "Text2",        "Bitte geben Sie hier die Umrüstkosten ein:",
    "Umrüstkosten", "die Umrüstkosten",
    true,           0,
    99999.99,       "0 bis 99.999,99\u00A0€"};
inline constexpr InputField kSubsidyField{"Text6",     "Förderung durch Ihren Energieversorger:",
                                          "Förderung", "die Förderung",
                                          false,       0,
                                          99999.99,    "0 bis 99.999,99\u00A0€"};
// A dearer insurance and a cheaper maintenance are negative.
inline constexpr InputField kInsuranceField{"Text7",
                                            "Reduzierung Ihres Versicherungstarifs:",
                                            "Reduzierung des Versicherungstarifs",
                                            "die Reduzierung des Versicherungstarifs",
                                            false,
                                            -9999.99,
                                            9999.99,
                                            "-9.999,99 bis 9.999,99\u00A0€"};
inline constexpr InputField kMaintenanceField{"Text8",
                                              "Wartungsmehrkosten Erdgasfahrzeug:",
                                              "Wartungsmehrkosten",
                                              "die Wartungsmehrkosten",
                                              false,
                                              catalogue::kMaintenanceRule.min,
                                              catalogue::kMaintenanceRule.max,
                                              catalogue::kMaintenanceRule.range};
inline constexpr InputField kMileageField{
    "Text9", "Kilometerleistung:",   "Kilometerleistung", "die Kilometerleistung", true, 0,
    999999,  "0 bis 999.999\u00A0km"};
inline constexpr InputField kGasPriceField{"Text10",
                                           "Preis pro Kilogramm Kraftstoff / H-Gas:",
                                           "Preis H-Gas",
                                           "den Preis für H-Gas",
                                           true,
                                           catalogue::kHGasPriceRule.min,
                                           catalogue::kHGasPriceRule.max,
                                           catalogue::kHGasPriceRule.range};
inline constexpr InputField kPetrolPriceField{"Text11",
                                              "Preis pro Liter Kraftstoff / Benzin:",
                                              "Preis Benzin",
                                              "den Preis für Benzin",
                                              true,
                                              catalogue::kPetrolPriceRule.min,
                                              catalogue::kPetrolPriceRule.max,
                                              catalogue::kPetrolPriceRule.range};
inline constexpr InputField kDieselPriceField{"Text12",
                                              "Preis pro Liter Kraftstoff / Diesel:",
                                              "Preis Diesel",
                                              "den Preis für Diesel",
                                              true,
                                              catalogue::kDieselPriceRule.min,
                                              catalogue::kDieselPriceRule.max,
                                              catalogue::kDieselPriceRule.range};
inline constexpr InputField kPetrolBeforeField{"Text20",
                                               "Benzinverbrauch vor der Umrüstung:",
                                               "Benzinverbrauch vor der Umrüstung",
                                               "den Benzinverbrauch vor der Umrüstung",
                                               true,
                                               catalogue::kPetrolConsumptionRule.min,
                                               catalogue::kPetrolConsumptionRule.max,
                                               "0 bis 30\u00A0l\u00A0/\u00A0100\u00A0km"};
inline constexpr InputField kPetrolAfterField{"Text21",
                                              "Benzinverbrauch nach der Umrüstung:",
                                              "Benzinverbrauch nach der Umrüstung",
                                              "den Benzinverbrauch nach der Umrüstung",
                                              true,
                                              catalogue::kPetrolConsumptionRule.min,
                                              catalogue::kPetrolConsumptionRule.max,
                                              "0 bis 30\u00A0l\u00A0/\u00A0100\u00A0km"};
inline constexpr InputField kGasAfterField{"Text22",
                                           "Gasverbrauch nach der Umrüstung:",
                                           "Gasverbrauch nach der Umrüstung",
                                           "den Gasverbrauch nach der Umrüstung",
                                           true,
                                           catalogue::kHGasConsumptionRule.min,
                                           catalogue::kHGasConsumptionRule.max,
                                           "0 bis 30\u00A0kg\u00A0/\u00A0100\u00A0km"};

// The period of the "Was wäre, wenn …" panel: whole years, as many as a chart spans.
inline constexpr InputField kPeriodField{
    "PeriodBox", "Zeitraum:",       "Zeitraum",      "den Zeitraum",
    true,        kFewestChartYears, kMostChartYears, "5 bis 20\u00A0Jahren",
    true};
static_assert(kFewestChartYears == 5 && kMostChartYears == 20, "the period's range text");

// The value of an input field's text by N1, or the error that names the
// field: an empty field that must be filled in, a text that is no number, a
// "." where the decimal comma belongs, a value outside the field's range.
std::variant<double, CalculationError> read_input(const InputField& field, std::string_view text);

// The field of that name; throws std::out_of_range for a name no input
// screen has.
const InputField& input_field(std::string_view name);

// The text of the input screen's field `name` ("Text9"); empty when the
// screen has no such field.
using FieldText = std::function<std::string(std::string_view name)>;

// What the comparison reads from its input screen (Form2 for petrol and
// diesel, Form5 for the conversion): its fuel price from the field its
// description names, and the extra cost over the vehicle its link switches to.
InputTexts inputs_for(Comparison comparison, const FieldText& field_text);

} // namespace payback
