#include "catalogue/line_writers.h"

#include "catalogue/number_text.h"

#include <cmath>
#include <initializer_list>

namespace catalogue {
namespace {

using Problem = FieldError::Problem;

// A ";" would shift every later field of the record, a line break would split it.
void refuse_separators(std::string_view text, const char* field) {
    if (text.find_first_of(";\r\n") != std::string_view::npos) {
        throw FieldError(field);
    }
}

// The entry read as the input screens read numbers.
double entry_number(std::string_view text, const char* field) {
    refuse_separators(text, field);
    const std::optional<double> value = LocaleNumber(text);
    if (!value) {
        throw FieldError(field, Problem::NotANumber);
    }
    return *value;
}

std::string number_field(std::string_view text, const char* field) {
    return catalogue_number_text(entry_number(text, field));
}

// Price and engine size are read back as German number texts, where a "."
// groups thousands; a fraction could not be written so that it reads the same.
std::string whole_number_field(std::string_view text, const char* field) {
    const double value = entry_number(text, field);
    if (value != std::trunc(value)) {
        throw FieldError(field, Problem::NotWhole);
    }
    return catalogue_number_text(value);
}

std::string text_field(std::string_view text, const char* field) {
    refuse_separators(text, field);
    return trim_blanks(text);
}

std::string joined(std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            line += ';';
        }
        first = false;
        line += field;
    }
    return line;
}

// Fields 1 to 8 of a vehicle line, with the fuel word in the third. The
// entries are checked in the order of the boxes on screen, so that the field
// named is the first one the maintainer sees.
template <typename Entry> std::string leading_fields(const Entry& entry, std::string_view fuel) {
    const std::string manufacturer = text_field(entry.manufacturer, "manufacturer");
    const std::string model = text_field(entry.model, "model");
    const std::string displacement = whole_number_field(entry.displacement_ccm, "displacement_ccm");
    const std::string price = whole_number_field(entry.price_eur, "price_eur");
    const std::string h_gas = number_field(entry.consumption_h_gas, "consumption_h_gas");
    const std::string l_gas = number_field(entry.consumption_l_gas, "consumption_l_gas");
    const std::string liquid = number_field(entry.consumption_liquid, "consumption_liquid");
    return joined({manufacturer, model, fuel, displacement, price, h_gas, l_gas, liquid});
}

} // namespace

std::string trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string catalogue_number_text(double value) {
    std::string text = PlainNumberText(value);
    // read_number takes ".5" too, but "0.5" is how the files were always written.
    const std::size_t point = text.front() == '-' ? 1 : 0;
    if (text[point] == '.') {
        text.insert(point, 1, '0');
    }
    return text;
}

std::string gas_vehicle_line(const GasVehicleEntry& entry) {
    std::string line = leading_fields(entry, "Erdgas");
    const std::string maintenance =
        number_field(entry.maintenance_extra_eur, "maintenance_extra_eur");
    line += ";0;0;0;0;0;0;";
    line += maintenance;
    line += ";0";
    return line;
}

std::string comparison_vehicle_line(const ComparisonVehicleEntry& entry, Comparison comparison) {
    std::string line = leading_fields(entry, describe(comparison).fuel);
    line += ";0;0;0;0;0;0;0;";
    line += std::to_string(entry.gas_ref);
    return line;
}

std::string fuel_price_line(const std::array<std::string, 4>& entries) {
    static constexpr const char* kFields[] = {"price_h_gas", "price_l_gas", "price_petrol",
                                              "price_diesel"};
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (trim_blanks(entries[i]).empty()) {
            // Nobody pays nothing for fuel by accident: an empty box is a slip.
            throw FieldError(kFields[i], Problem::NotANumber);
        }
        if (i > 0) {
            line += ';';
        }
        line += number_field(entries[i], kFields[i]);
    }
    return line;
}

std::string refusal_text(const FieldError& error, std::string_view label) {
    std::string text = "Das Feld \u201E";
    text += label;
    switch (error.problem()) {
    case Problem::Separator:
        text += "\u201C darf weder \u201E;\u201C noch einen Zeilenumbruch enthalten, sonst "
                "verrutschen die Felder im Katalog.";
        break;
    case Problem::NotANumber:
        text += "\u201C enth\u00E4lt keine Zahl. Bitte eine Zahl eingeben, mit Komma f\u00FCr "
                "Nachkommastellen (z. B. 5,5).";
        break;
    case Problem::NotWhole:
        text += "\u201C muss eine ganze Zahl sein (ohne Nachkommastellen).";
        break;
    case Problem::ConversionName:
        text += "\u201C darf nicht mit \u201EUmr\u00FCstungskalkulation\u201C beginnen: So "
                "hei\u00DFt nur der Datensatz der Umr\u00FCstung.";
        break;
    }
    text += " Es wurde nichts gespeichert.";
    return text;
}

} // namespace catalogue
