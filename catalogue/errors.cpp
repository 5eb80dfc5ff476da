#include "catalogue/errors.h"

#include <initializer_list>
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

const char* problem_text(FieldError::Problem problem) {
    switch (problem) {
    case FieldError::Problem::Separator:
        return " darf weder \";\" noch einen Zeilenumbruch enthalten.";
    case FieldError::Problem::NotANumber:
        return " enth\u00E4lt keine Zahl.";
    case FieldError::Problem::NotWhole:
        return " muss eine ganze Zahl sein.";
    case FieldError::Problem::ConversionName:
        return " darf nicht mit \"Umr\u00FCstungskalkulation\" beginnen.";
    }
    return "";
}

} // namespace

FileError::FileError(std::string file, std::string reason)
    : std::runtime_error(joined({"Die Datei \u201E", file, "\u201C ", reason})),
      file_(std::move(file)), reason_(std::move(reason)) {}

FieldError::FieldError(std::string field, Problem problem)
    : std::runtime_error(joined({"Das Feld ", field, problem_text(problem)})),
      field_(std::move(field)), problem_(problem) {}

} // namespace catalogue
