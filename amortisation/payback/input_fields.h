#pragma once
// The fields the user fills on the input screens Form2 and Form5: each one's
// name and the prompt in front of it. The screens show these prompts, and the
// calculation names a field by its prompt when the field's text is no number.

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

} // namespace payback
