/*
 * Builds the German messages of the catalogue errors. FileError puts the file name and the reason
 * into one sentence. FieldError takes a given message, or composes one from the field's screen
 * name and a fixed phrase for each problem. advice_for picks the advice text by the error's
 * dynamic type.
 */
#include "catalogue/errors.h"

#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace catalogue {

namespace {

// Appending piece by piece (rather than chaining operator+) also keeps GCC 12's
// -Wrestrict false positive on temporary strings away.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (auto part : parts) {
        text.append(part);
    }
    return text;
}

// Each phrase opens with the closing quote mark, because field_problem_text puts the field's name
// between the opening quote and this phrase: Empty for "Hersteller" gives Das Feld „Hersteller“
// ist leer.
const char* problem_text(FieldError::Problem problem) {
    switch (problem) {
    case FieldError::Problem::Separator:
        return "\u201C darf weder \u201E;\u201C noch einen Zeilenumbruch enthalten, sonst "
               "verrutschen die Felder im Katalog.";
    case FieldError::Problem::NotANumber:
        return "\u201C enth\u00E4lt keine Zahl.";
    case FieldError::Problem::NotWhole:
        return "\u201C muss eine ganze Zahl sein.";
    case FieldError::Problem::ConversionName:
        return "\u201C darf nicht mit \u201EUmr\u00FCstungskalkulation\u201C beginnen: So "
               "hei\u00DFt nur der Datensatz der Umr\u00FCstung.";
    case FieldError::Problem::Empty:
        return "\u201C ist leer.";
    case FieldError::Problem::OutOfRange:
        return "\u201C liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs.";
    case FieldError::Problem::TooLong:
        return "\u201C ist zu lang.";
    }
    return "";
}

// The field as the screens call it ("Hersteller"), wherever the rulebook
// knows it; else its record name.
std::string field_name(const std::string& field) {
    // The files are tried in this order, and an std::out_of_range from field_rule moves on to the
    // next one. A field that none of them knows, such as price_eur, keeps its record name.
    for (const char* file : {kGasFile, kFuelPricesFile, kPetrolFile}) {
        try {
            return field_rule(file, field).name;
        } catch (const std::out_of_range&) {
        }
    }
    return field;
}

} // namespace

FileError::FileError(std::string file, std::string reason)
    : std::runtime_error(joined({"Die Datei \u201E", file, "\u201C ", reason})),
      file_(std::move(file)), reason_(std::move(reason)) {}

std::string field_problem_text(std::string_view name, FieldError::Problem problem) {
    return joined({"Das Feld \u201E", name, problem_text(problem)});
}

FieldError::FieldError(std::string field, Problem problem, const std::string& message)
    : std::runtime_error(message.empty() ? field_problem_text(field_name(field), problem)
                                         : message),
      field_(std::move(field)), problem_(problem) {}

const char* advice_for(const FileError& error, const char* otherwise) {
    // The choice goes by dynamic type, so a FileError caught by reference still gets the advice of
    // the subclass that was thrown. Neither subclass derives from the other, so the order of the
    // two checks does not matter.
    if (dynamic_cast<const CatalogueBusy*>(&error) != nullptr) {
        return kBusyAdvice;
    }
    if (dynamic_cast<const AccessDenied*>(&error) != nullptr) {
        return kAccessAdvice;
    }
    return otherwise;
}

} // namespace catalogue
