/*
 * Checks catalogue figures against their rulebook rules and turns a failing figure into a
 * CalculationError that names the file, the line and the field. Both read_catalogue_text and
 * check_catalogue_number go through one helper. It returns the value when the rule accepts it;
 * otherwise it builds the error, carrying the figure's text as shown. liquid_consumption picks the
 * consumption rule by file name, and as_file_error rewords such an error for the input screens'
 * load steps.
 */
#include "amortisation/payback/catalogue_fields.h"

#include "catalogue/comparison.h"
#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

#include <cmath>

namespace payback {

namespace {

std::variant<double, CalculationError> checked(const CatalogueNumber& number,
                                               catalogue::FieldValue value, std::string text,
                                               const char* file, int line) {
    if (value.ok()) {
        return value.value;
    }
    CalculationError error;
    // Only an out-of-range fault becomes CatalogueRange; every other fault becomes CatalogueField.
    error.kind = value.fault == catalogue::FieldFault::OutOfRange
                     ? CalculationError::Kind::CatalogueRange
                     : CalculationError::Kind::CatalogueField;
    error.catalogue_fault = value.fault;
    error.field = number.field;
    error.name = number.name;
    error.text = std::move(text);
    // A preset's own range is its input's, which the screen states itself.
    error.range = std::isinf(number.min) && std::isinf(number.max) ? "" : number.range;
    error.file = file;
    error.line = line;
    return error;
}

} // namespace

// Any file other than the diesel comparison's, gas.txt included, is read by the petrol rule.
const CatalogueNumber& liquid_consumption(std::string_view file) {
    return file == catalogue::describe(catalogue::Comparison::Diesel).file
               ? kCatalogueDieselConsumption
               : kCataloguePetrolConsumption;
}

std::variant<double, CalculationError> read_catalogue_text(const CatalogueNumber& number,
                                                           std::string_view text, const char* file,
                                                           int line) {
    // The raw bytes are checked by the rule, while the error keeps their UTF-8 form so that the
    // message shows the text as the screen would.
    return checked(number, catalogue::read_stored(number, text), catalogue::cp1252_to_utf8(text),
                   file, line);
}

std::variant<double, CalculationError>
check_catalogue_number(const CatalogueNumber& number, double value, const char* file, int line) {
    // A non-finite value has no locale text, so its error carries an empty text.
    return checked(number, catalogue::check_value(number, value),
                   std::isfinite(value) ? catalogue::LocaleNumberText(value) : std::string(), file,
                   line);
}

catalogue::FileError as_file_error(const CalculationError& error) {
    return catalogue::FileError(error.file, error.catalogue_reason());
}

} // namespace payback
