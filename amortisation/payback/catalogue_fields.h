#pragma once
// The catalogue numbers the calculator shows or computes with, named as its
// screens name them, with the range in which a figure built from them still
// fits its cell. A field outside its range, or no number where one is read,
// is an error naming the file, the line and the field; it stops only the
// path that needs the field.

#include "amortisation/payback/payback.h"

#include "catalogue/errors.h"

#include <limits>
#include <string_view>
#include <variant>

namespace payback {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct CatalogueNumber {
    const char* field; // the record field, "price_eur"
    const char* name;  // as the screens call it, "Preis"
    double min;
    double max;
    const char* range; // "0 bis 999.999 €"
};

// A vehicle's price. Together with the input ranges (input_fields.h) it
// keeps every balance below ten million euros: a price difference of two
// million and five years of the dearest fuel bill stay inside "-9.999.999,99".
inline constexpr CatalogueNumber kCataloguePrice{"price_eur", "Preis", 0, 2000000,
                                                 "0 bis 2.000.000 €"};
inline constexpr CatalogueNumber kCatalogueDisplacement{"displacement_ccm", "Hubraum", 0, 99999,
                                                        "0 bis 99.999 ccm"};
inline constexpr CatalogueNumber kCatalogueGasConsumption{"consumption_h_gas", "Verbrauch H-Gas", 0,
                                                          30, "0 bis 30 kg/100 km"};
inline constexpr CatalogueNumber kCataloguePetrolConsumption{
    "consumption_liquid", "Verbrauch Benzin", 0, 30, "0 bis 30 l/100 km"};
inline constexpr CatalogueNumber kCatalogueDieselConsumption{
    "consumption_liquid", "Verbrauch Diesel", 0, 30, "0 bis 30 l/100 km"};
// Figures that only preset an input field, whose own range the screen
// checks when the user goes on.
inline constexpr CatalogueNumber kCatalogueMaintenance{
    "maintenance_extra_eur", "Wartungsmehrkosten", -kUnbounded, kUnbounded, ""};
inline constexpr CatalogueNumber kCatalogueGasPrice{"price_h_gas", "H-Gas", -kUnbounded, kUnbounded,
                                                    ""};
inline constexpr CatalogueNumber kCataloguePetrolPrice{"price_petrol", "Benzin", -kUnbounded,
                                                       kUnbounded, ""};
inline constexpr CatalogueNumber kCatalogueDieselPrice{"price_diesel", "Diesel", -kUnbounded,
                                                       kUnbounded, ""};

// The liquid consumption of a comparison file's vehicles: "Verbrauch Benzin"
// in "benzin.txt" and "gas.txt", "Verbrauch Diesel" in "diesel.txt".
const CatalogueNumber& liquid_consumption(std::string_view file);

// A text field read by N1 (price_eur, displacement_ccm), in its range; else
// the error naming `file`, `line` and the field. `text` is the file's bytes.
std::variant<double, CalculationError> read_catalogue_text(const CatalogueNumber& number,
                                                           std::string_view text, const char* file,
                                                           int line);

// A number the catalogue reader gave (read_number: infinite when beyond a
// double), in its range; else the error naming `file`, `line` and the field.
std::variant<double, CalculationError>
check_catalogue_number(const CatalogueNumber& number, double value, const char* file, int line);

// The error as the file error the input screens' load steps throw:
// "Die Datei „gas.txt“ enthält in Zeile 3 im Feld „Preis“ keine Zahl: …".
catalogue::FileError as_file_error(const CalculationError& error);

} // namespace payback
