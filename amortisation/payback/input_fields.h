#pragma once
// The fields the user fills on the input screens Form2 and Form5: each one's
// name and the prompt in front of it. The screens show these prompts, the
// calculation names a field by its prompt when the field's text is no number,
// and inputs_for reads what a comparison needs from a screen by these names.

#include "amortisation/payback/payback.h"

#include <functional>
#include <string>
#include <string_view>

namespace payback {

struct InputField {
    const char* name;
    const char* prompt;
};

inline constexpr InputField kConversionCostField{"Text2",
                                                 "Bitte geben Sie hier die Umrüstkosten ein:"};
inline constexpr InputField kSubsidyField{"Text6", "Förderung durch Ihren Energieversorger:"};
inline constexpr InputField kInsuranceField{"Text7", "Reduzierung Ihres Versicherungstarifs:"};
inline constexpr InputField kMaintenanceField{"Text8", "Wartungsmehrkosten Erdgasfahrzeug:"};
inline constexpr InputField kMileageField{"Text9", "Kilometerleistung:"};
inline constexpr InputField kGasPriceField{"Text10", "Preis pro Kilogramm Kraftstoff / Erdgas-H:"};
inline constexpr InputField kPetrolPriceField{"Text11", "Preis pro Liter Kraftstoff / Benzin:"};
inline constexpr InputField kDieselPriceField{"Text12", "Preis pro Liter Kraftstoff / Diesel:"};
inline constexpr InputField kPetrolBeforeField{"Text20", "Benzinverbrauch vor der Umrüstung:"};
inline constexpr InputField kPetrolAfterField{"Text21", "Benzinverbrauch nach der Umrüstung:"};
inline constexpr InputField kGasAfterField{"Text22", "Gasverbrauch nach der Umrüstung:"};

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
