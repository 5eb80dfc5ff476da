#include "amortisation/payback/catalogue_fields.h"

#include "catalogue/comparison.h"
#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

#include <cmath>

namespace payback {

namespace {

CalculationError catalogue_error(CalculationError::Kind kind, const CatalogueNumber& number,
                                 std::string text, const char* file, int line) {
    CalculationError error;
    error.kind = kind;
    error.field = number.field;
    error.name = number.name;
    error.text = std::move(text);
    error.range = number.range;
    error.file = file;
    error.line = line;
    return error;
}

} // namespace

const CatalogueNumber& liquid_consumption(std::string_view file) {
    return file == catalogue::describe(catalogue::Comparison::Diesel).file
               ? kCatalogueDieselConsumption
               : kCataloguePetrolConsumption;
}

std::variant<double, CalculationError> read_catalogue_text(const CatalogueNumber& number,
                                                           std::string_view text, const char* file,
                                                           int line) {
    const catalogue::NumberReading reading = catalogue::ReadLocaleNumber(text);
    const std::string shown = catalogue::cp1252_to_utf8(std::string(text));
    switch (reading.fault) {
    case catalogue::NumberFault::None:
        break;
    case catalogue::NumberFault::TooLarge:
        return catalogue_error(CalculationError::Kind::CatalogueRange, number, shown, file, line);
    case catalogue::NumberFault::NoNumber:
    case catalogue::NumberFault::DecimalPoint:
        return catalogue_error(CalculationError::Kind::CatalogueField, number, shown, file, line);
    }
    // An empty price or engine size is no figure of a vehicle.
    if (reading.blank) {
        return catalogue_error(CalculationError::Kind::CatalogueField, number, shown, file, line);
    }
    if (reading.value < number.min || reading.value > number.max) {
        return catalogue_error(CalculationError::Kind::CatalogueRange, number, shown, file, line);
    }
    return reading.value;
}

std::variant<double, CalculationError>
check_catalogue_number(const CatalogueNumber& number, double value, const char* file, int line) {
    if (!std::isfinite(value)) {
        return catalogue_error(CalculationError::Kind::CatalogueRange, number, "", file, line);
    }
    if (value < number.min || value > number.max) {
        return catalogue_error(CalculationError::Kind::CatalogueRange, number,
                               catalogue::LocaleNumberText(value), file, line);
    }
    return value;
}

catalogue::FileError as_file_error(const CalculationError& error) {
    return catalogue::FileError(error.file, error.catalogue_reason());
}

} // namespace payback
