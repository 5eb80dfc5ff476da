#include "catalogue/records.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace catalogue {

namespace fs = std::filesystem;

const char* comparison_file_name(ComparisonFuel fuel) {
    return fuel == ComparisonFuel::Petrol ? kPetrolFile : kDieselFile;
}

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
    std::string number;
    bool seen_digit = false;
    bool seen_point = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            seen_digit = true;
        } else if (c == '.' && !seen_point) {
            number += c;
            seen_point = true;
        } else {
            break;
        }
    }
    if (!seen_digit) {
        return 0;
    }
    const bool negative = number.front() == '-';
    const std::size_t start = (number.front() == '-' || number.front() == '+') ? 1 : 0;
    double value = 0;
    std::from_chars(number.data() + start, number.data() + number.size(), value);
    return negative ? -value : value;
}

bool is_record_line(std::string_view line) {
    return line.find(';') != std::string_view::npos;
}

namespace {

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

std::string folder_text(const fs::path& directory) {
    return "\u201E" + directory.string() + "\u201C";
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

std::vector<std::string> read_lines(const fs::path& directory, const char* file_name) {
    const fs::path path = directory / file_name;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        throw FileError(file_name, "fehlt im Katalogordner " + folder_text(directory) + ".");
    }
    if (!fs::is_regular_file(status)) {
        throw FileError(file_name,
                        "im Katalogordner " + folder_text(directory) + " ist keine Textdatei.");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(file_name, "im Katalogordner " + folder_text(directory) +
                                       " kann nicht geöffnet werden (keine Leseberechtigung?).");
    }
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw FileError(file_name, "im Katalogordner " + folder_text(directory) +
                                       " kann nicht gelesen werden.");
    }
    std::string_view rest = content;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
        rest.remove_prefix(3);
    }
    std::vector<std::string> lines;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<GasVehicle> read_gas_vehicle(const fs::path& directory, int n) {
    const auto lines = read_lines(directory, kGasFile);
    std::optional<GasVehicle> result;
    for (int i = 1; i <= n && i <= static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i - 1)];
        if (!is_record_line(line)) {
            break;
        }
        result = parse_gas_vehicle(line);
        result->line = i;
    }
    return result;
}

std::optional<ComparisonVehicle> find_comparison_vehicle(const fs::path& directory,
                                                         ComparisonFuel fuel, int n) {
    const auto lines = read_lines(directory, comparison_file_name(fuel));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_record_line(lines[i])) {
            break;
        }
        auto record = parse_comparison_vehicle(lines[i]);
        if (record.gas_ref == n) {
            record.line = static_cast<int>(i + 1);
            return record;
        }
    }
    return std::nullopt;
}

FuelPrices read_fuel_prices(const fs::path& directory) {
    const auto lines = read_lines(directory, kFuelPricesFile);
    if (lines.empty()) {
        throw FileError(kFuelPricesFile,
                        "im Katalogordner " + folder_text(directory) + " ist leer.");
    }
    const auto f = split_fields(lines.front(), kFuelPriceFieldCount);
    return FuelPrices{read_number(f[0]), read_number(f[1]), read_number(f[2]), read_number(f[3])};
}

std::vector<std::string> vehicle_list(const std::vector<std::string>& lines, ListRule rule) {
    std::vector<std::string> entries;
    entries.reserve(lines.size());
    for (const auto& line : lines) {
        if (rule == ListRule::StopAtNonRecord && !is_record_line(line)) {
            break;
        }
        // Three fields, so that the model ends at the next ";" (or is the whole
        // rest of a line with only one ";").
        const auto f = split_fields(line, 3);
        entries.push_back(f[0] + " " + f[1]);
    }
    return entries;
}

} // namespace catalogue
