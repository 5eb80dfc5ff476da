/*
 * Turns catalogue bytes into Windows-1252 text (text_of), walks its lines with for_each_line, and
 * cuts vehicle and price lines into fields and numbers. All three vehicle files are filled the
 * same way through fill_vehicle: the first five fields stay texts, the other eleven go through
 * read_number. The *_in functions work on text a caller has already read, for instance through
 * read_together, while the read_* functions read one file themselves. Every vehicle lookup ends at
 * the first line without ";".
 */
#include "catalogue/records.h"

#include "catalogue/file_bytes.h"
#include "catalogue/file_encoding.h"
#include "catalogue/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace catalogue {

namespace fs = std::filesystem;

// When count is positive, the result always has exactly count entries, so fill_vehicle can index
// f[0] to f[15] without a check. Example: "a;b" with count 4 gives "a"; then "b", where the ";"
// run out; then "" and "".
std::vector<std::string> split_fields(std::string_view line, int count) {
    std::vector<std::string> fields;
    if (count <= 0) {
        return fields;
    }
    fields.reserve(static_cast<std::size_t>(count));
    std::string_view rest = line;
    bool exhausted = false;
    for (int i = 0; i < count; ++i) {
        if (exhausted) {
            fields.emplace_back();
        } else if (i == count - 1) {
            // The last field keeps any further ";": "a;b;c" with count 2 gives "a" and "b;c".
            fields.emplace_back(rest);
        } else if (const auto p = rest.find(';'); p == std::string_view::npos) {
            // No separator left: this field takes the whole rest.
            fields.emplace_back(rest);
            exhausted = true;
        } else {
            fields.emplace_back(rest.substr(0, p));
            rest.remove_prefix(p + 1);
        }
    }
    return fields;
}

double read_number(std::string_view text) {
    const NumberReading reading = ReadCatalogueNumber(text);
    // The reading's value is 0 on this fault, so the sign is taken from the first non-blank
    // character: a too-long number behind "-" gives -HUGE_VAL.
    if (reading.fault == NumberFault::TooLarge) {
        const auto first = text.find_first_not_of(" \t");
        const bool negative = first != std::string_view::npos && text[first] == '-';
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return reading.value;
}

bool is_record_line(std::string_view line) {
    return line.find(';') != std::string_view::npos;
}

namespace {

// A short line still yields 16 fields; its missing numeric fields are empty and read as 0.
void fill_vehicle(VehicleRecord& record, std::string_view line) {
    auto f = split_fields(line, kVehicleFieldCount);
    record.manufacturer = std::move(f[0]);
    record.model = std::move(f[1]);
    record.fuel = std::move(f[2]);
    record.displacement_ccm = std::move(f[3]);
    record.price_eur = std::move(f[4]);
    record.consumption_h_gas = read_number(f[5]);
    record.consumption_l_gas = read_number(f[6]);
    record.consumption_liquid = read_number(f[7]);
    record.reserved_9 = read_number(f[8]);
    record.reserved_10 = read_number(f[9]);
    record.reserved_11 = read_number(f[10]);
    record.reserved_12 = read_number(f[11]);
    record.reserved_13 = read_number(f[12]);
    record.reserved_14 = read_number(f[13]);
    record.maintenance_extra_eur = read_number(f[14]);
    record.gas_ref = read_number(f[15]);
}

// The last of the 16 fields without cutting the others (what split_fields
// would return last): the rest behind the 15th ";", or empty when there are fewer.
std::string_view gas_ref_text(std::string_view line) {
    // After the loop has run i times, start stands just past the i-th ";", so 15 passes reach the
    // 16th field. Any further ";" stay in the returned text, and read_number stops at the first of
    // them.
    const auto separators = std::count(line.begin(), line.end(), ';');
    if (separators < kVehicleFieldCount - 1) {
        return {};
    }
    // The usual line needs only one search from the end.
    if (separators == kVehicleFieldCount - 1) { // the usual line: the text after the last ";"
        return line.substr(line.rfind(';') + 1);
    }
    std::size_t start = 0;
    for (int i = 1; i < kVehicleFieldCount; ++i) {
        start = line.find(';', start) + 1;
    }
    return line.substr(start);
}

} // namespace

GasVehicle parse_gas_vehicle(std::string_view line) {
    GasVehicle record;
    fill_vehicle(record, line);
    return record;
}

ComparisonVehicle parse_comparison_vehicle(std::string_view line) {
    ComparisonVehicle record;
    fill_vehicle(record, line);
    return record;
}

std::string text_of(std::string bytes) {
    const FileEncoding encoding = detect_encoding(bytes);
    // A file that is already Windows-1252 is passed on unchanged; any other detected encoding is
    // converted.
    if (encoding.encoding == Encoding::Windows1252) {
        return bytes;
    }
    return windows1252_text(bytes, encoding);
}

namespace {

std::string read_file(const fs::path& directory, const char* file_name) {
    return text_of(read_file_bytes(directory, file_name));
}

} // namespace

std::vector<std::string> lines_of(std::string_view bytes) {
    std::vector<std::string> lines;
    for_each_line(text_of(std::string(bytes)), [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

std::vector<std::string> read_lines(const fs::path& directory, const char* file_name) {
    return lines_of(read_file_bytes(directory, file_name));
}

std::optional<GasVehicle> gas_vehicle_in(std::string_view text, int n) {
    // Only the last line cut is the result, so only that one is parsed.
    std::string_view last; // points into text
    int number = 0;
    for_each_line(text, [&](std::string_view line) {
        if (number >= n || !is_record_line(line)) {
            return false;
        }
        last = line;
        ++number;
        return true;
    });
    if (number == 0) {
        return std::nullopt;
    }
    GasVehicle result = parse_gas_vehicle(last);
    result.line = number;
    return result;
}

std::optional<NumberedLine> comparison_line_in(std::string_view text, int n) {
    std::optional<NumberedLine> result;
    int number = 0;
    for_each_line(text, [&](std::string_view line) {
        // Every line is counted, including the one that ends the search, so number is the file
        // line of a match.
        ++number;
        if (!is_record_line(line)) {
            return false;
        }
        // Compared as a double: "7" and "7.0" match 7, "7.5" matches nothing.
        if (read_number(gas_ref_text(line)) != n) {
            return true;
        }
        result = NumberedLine{number, line};
        return false;
    });
    return result;
}

// Stops at the first line without ";", as comparison_line_in does, so both agree on which lines
// are searched.
std::unordered_map<int, NumberedLine> comparison_lines_in(std::string_view text) {
    std::unordered_map<int, NumberedLine> found;
    int number = 0;
    for_each_line(text, [&](std::string_view line) {
        ++number;
        if (!is_record_line(line)) {
            return false;
        }
        const double reference = read_number(gas_ref_text(line));
        // Only a whole number can equal a line number; the first line wins.
        if (reference == std::floor(reference) && std::abs(reference) <= 2e9) {
            // try_emplace keeps the first line for each reference, as the first match of
            // comparison_line_in.
            found.try_emplace(static_cast<int>(reference), NumberedLine{number, line});
        }
        return true;
    });
    return found;
}

std::optional<ComparisonVehicle> comparison_vehicle_in(std::string_view text, int n) {
    const auto found = comparison_line_in(text, n);
    if (!found) {
        return std::nullopt;
    }
    ComparisonVehicle result = parse_comparison_vehicle(found->line);
    result.line = found->number;
    return result;
}

std::optional<GasVehicle> read_gas_vehicle(const fs::path& directory, int n) {
    return gas_vehicle_in(read_file(directory, kGasFile), n);
}

std::optional<ComparisonVehicle> find_comparison_vehicle(const fs::path& directory,
                                                         Comparison comparison, int n) {
    return comparison_vehicle_in(read_file(directory, describe(comparison).file), n);
}

FuelPrices fuel_prices_of(const std::vector<std::string>& lines, const fs::path& directory) {
    // Only the first line counts; any further lines are ignored.
    if (lines.empty()) {
        throw file_error(directory, kFuelPricesFile, "ist leer.");
    }
    // Cut into four, as every reader of the prices always has: the diesel
    // price's field runs on to the end of the line, its number ends at the
    // ";" in front of the day.
    const auto f = split_fields(lines.front(), kFuelPriceFieldCount);
    return FuelPrices{read_number(f[0]), read_number(f[1]), read_number(f[2]), read_number(f[3]),
                      fuel_price_date_of(lines.front())};
}

FuelPrices read_fuel_prices(const fs::path& directory) {
    return fuel_prices_of(read_lines(directory, kFuelPricesFile), directory);
}

namespace {

// Manufacturer, one blank and model: the first two fields, the model ending
// at the next ";" (or the whole rest of a line with only one ";"). Built in
// one piece, without a string for each field.
std::string list_entry(std::string_view line) {
    // Example: "VW;Golf;Benzin" gives "VW Golf". A line without ";" gives the whole line followed
    // by one blank.
    const std::size_t first = line.find(';');
    const std::string_view manufacturer = line.substr(0, first);
    std::string_view model;
    if (first != std::string_view::npos) {
        model = line.substr(first + 1);
        model = model.substr(0, model.find(';'));
    }
    std::string entry;
    entry.reserve(manufacturer.size() + 1 + model.size());
    entry.append(manufacturer).append(1, ' ').append(model);
    return entry;
}

} // namespace

std::vector<std::string> vehicle_list(const std::vector<std::string>& lines, ListRule rule) {
    std::vector<std::string> entries;
    entries.reserve(lines.size());
    for (const auto& line : lines) {
        // Under EveryLine, a line without ";" still gives an entry, the whole line with a trailing
        // blank.
        if (rule == ListRule::StopAtNonRecord && !is_record_line(line)) {
            break;
        }
        entries.push_back(list_entry(line));
    }
    return entries;
}

std::vector<std::string> vehicle_list_in(std::string_view text, ListRule rule) {
    std::vector<std::string> entries;
    // The count of line feeds plus one is at least the number of lines cut, so the vector is never
    // reallocated.
    entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for_each_line(text, [&entries, rule](std::string_view line) {
        if (rule == ListRule::StopAtNonRecord && !is_record_line(line)) {
            return false;
        }
        entries.push_back(list_entry(line));
        return true;
    });
    return entries;
}

} // namespace catalogue
