#pragma once
// The catalogue figures the calculator shows or computes with, each read by
// its row of the catalogue's rulebook (catalogue/rulebook.h), which names it
// as the screens do and bounds it so that a figure built from it still fits
// its cell. A field outside its range, or no number where one is read, is an
// error naming the file, the line and the field; it stops only the path that
// needs the field.

#include "amortisation/payback/payback.h"

#include "catalogue/errors.h"
#include "catalogue/rulebook.h"

#include <limits>
#include <string_view>
#include <variant>

namespace payback {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

using CatalogueNumber = catalogue::FieldRule;

inline constexpr const CatalogueNumber& kCataloguePrice = catalogue::kPriceRule;
inline constexpr const CatalogueNumber& kCatalogueDisplacement = catalogue::kDisplacementRule;
inline constexpr const CatalogueNumber& kCatalogueGasConsumption = catalogue::kHGasConsumptionRule;
inline constexpr const CatalogueNumber& kCataloguePetrolConsumption =
    catalogue::kPetrolConsumptionRule;
inline constexpr const CatalogueNumber& kCatalogueDieselConsumption =
    catalogue::kDieselConsumptionRule;
// Figures that only preset an input field, whose own range (the same rule's)
// the screen checks when the user goes on.
inline constexpr const CatalogueNumber& kCatalogueMaintenance = catalogue::kMaintenanceRule;
inline constexpr const CatalogueNumber& kCatalogueGasPrice = catalogue::kHGasPriceRule;
inline constexpr const CatalogueNumber& kCataloguePetrolPrice = catalogue::kPetrolPriceRule;
inline constexpr const CatalogueNumber& kCatalogueDieselPrice = catalogue::kDieselPriceRule;

// The liquid consumption of a comparison file's vehicles: "Verbrauch Benzin"
// in "benzin.txt" and "gas.txt", "Verbrauch Diesel" in "diesel.txt".
const CatalogueNumber& liquid_consumption(std::string_view file);

// A text field read by N1 (price_eur, displacement_ccm), by its rule; else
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
