#include "catalogue/catalogue_check.h"

#include "catalogue/change_journal.h"
#include "catalogue/cp1252.h"
#include "catalogue/errors.h"
#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

// A line cut as split_fields cuts it, into views of the line: each field but
// the last ends at the next ";", the last is the whole rest.
struct Fields {
    std::array<std::string_view, kVehicleFieldCount> field{};
    int count = 0; // the fields the line has: its ";" plus one
};

Fields cut(std::string_view line, int wanted) {
    Fields fields;
    fields.count = static_cast<int>(std::count(line.begin(), line.end(), ';')) + 1;
    std::string_view rest = line;
    for (int i = 0; i < wanted; ++i) {
        const auto end = i == wanted - 1 ? std::string_view::npos : rest.find(';');
        fields.field[static_cast<std::size_t>(i)] = rest.substr(0, end);
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return fields;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Windows-1252 letters in lower case: A-Z, À-Þ but ×, and Š Œ Ž Ÿ.
unsigned char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<unsigned char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(byte + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return byte;
    }
}

// A vehicle's maker and model, trimmed, compared without regard to case: two
// lines that a maintainer cannot tell apart in a list.
struct Name {
    std::string_view manufacturer;
    std::string_view model;
};

bool same_text(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return folded(x) == folded(y); });
}

struct NameHash {
    std::size_t operator()(const Name& name) const {
        std::size_t hash = 14695981039346656037ULL;
        for (const auto part : {name.manufacturer, name.model}) {
            for (const char c : part) {
                hash = (hash ^ folded(c)) * 1099511628211ULL;
            }
            hash = (hash ^ ';') * 1099511628211ULL;
        }
        return hash;
    }
};

struct NameEqual {
    bool operator()(const Name& a, const Name& b) const {
        return same_text(a.manufacturer, b.manufacturer) && same_text(a.model, b.model);
    }
};

std::string fault_reason(const FieldRule& rule, FieldFault fault, std::string_view text) {
    const std::string field = "Das Feld „" + std::string(rule.name) + "“";
    if (rule.kind == FieldKind::Text) {
        return field + " ist leer.";
    }
    return field + " enthält " + stored_fault_text(rule.range, fault, cp1252_to_utf8(text)) + ".";
}

std::string vehicle_text(const Fields& fields) {
    std::string name(fields.field[0]);
    if (fields.count > 1) {
        name += ' ';
        name += fields.field[1];
    }
    return cp1252_to_utf8(trimmed(name));
}

// The line numbers of "gas.txt" that the check of the comparison files needs.
struct GasFacts {
    bool known = false;         // "gas.txt" could be read
    int lines = 0;              // its line count
    int conversion_line = 0;    // the conversion record's line; 0 without one
    std::vector<char> referred; // by line number: some comparison vehicle refers to it
};

class Check {
  public:
    explicit Check(const CatalogueLines& catalogue) : catalogue_(catalogue) {}

    std::vector<CatalogueProblem> run() {
        read_gas_facts();
        vehicle_file(catalogue_.gas);
        vehicle_file(catalogue_.petrol);
        vehicle_file(catalogue_.diesel);
        gas_vehicles_without_comparison();
        fuel_prices();
        std::stable_sort(problems_.begin(), problems_.end(), [this](const auto& a, const auto& b) {
            const int fa = file_order(a.file);
            const int fb = file_order(b.file);
            return fa != fb ? fa < fb : a.line < b.line;
        });
        return std::move(problems_);
    }

  private:
    int file_order(const std::string& file) const {
        const FileLines* order[] = {&catalogue_.gas, &catalogue_.petrol, &catalogue_.diesel,
                                    &catalogue_.fuel_prices};
        for (int i = 0; i < 4; ++i) {
            if (file == order[i]->file) {
                return i;
            }
        }
        return 4;
    }

    void add(const char* file, int line, std::string vehicle, std::string reason) {
        problems_.push_back({file, line, std::move(vehicle), std::move(reason)});
    }

    bool readable(const FileLines& file) {
        if (!file.lines) {
            add(file.file, 0, {}, file.unreadable);
            return false;
        }
        return true;
    }

    void read_gas_facts() {
        const auto& lines = catalogue_.gas.lines;
        if (!lines) {
            return;
        }
        gas_.known = true;
        gas_.lines = static_cast<int>(lines->size());
        gas_.referred.assign(lines->size() + 1, 0);
        for (std::size_t i = 0; i < lines->size(); ++i) {
            if (cut((*lines)[i], 2).field[0] == kConversionMarker) {
                gas_.conversion_line = static_cast<int>(i + 1);
                break;
            }
        }
    }

    void vehicle_file(const FileLines& file) {
        if (!readable(file)) {
            return;
        }
        const bool gas = file.file == std::string_view(kGasFile);
        const bool petrol = file.file == std::string_view(kPetrolFile);
        if (gas && file.lines->empty()) {
            add(file.file, 0, {}, "Die Datei enthält kein Fahrzeug.");
        }
        if (gas && gas_.conversion_line == 0) {
            add(file.file, 0, {},
                "Der Datensatz „Umrüstungskalkulation“ für die Umrüstung fehlt (er gehört in die "
                "letzte Zeile).");
        }
        std::unordered_map<Name, int, NameHash, NameEqual> names;
        names.reserve(file.lines->size());
        bool counterpart = false;
        int number = 0;
        for (const std::string& line : *file.lines) {
            ++number;
            const Fields fields = cut(line, kVehicleFieldCount);
            if (!vehicle_line(file.file, number, line, fields)) {
                continue;
            }
            const bool conversion = fields.field[0] == kConversionMarker;
            if (petrol && conversion && !counterpart) {
                counterpart = true;
                counterpart_reference(number, fields);
            }
            const auto [first, fresh] =
                names.try_emplace(Name{trimmed(fields.field[0]), trimmed(fields.field[1])}, number);
            if (!fresh) {
                add(file.file, number, vehicle_text(fields),
                    "Hersteller und Fahrzeugtyp stehen schon in Zeile " +
                        std::to_string(first->second) + ".");
            }
            if (!gas) {
                reference(file.file, number, fields, petrol && conversion);
            }
        }
        if (petrol && !counterpart && gas_.conversion_line > 0) {
            add(file.file, 0, {},
                "Das Gegenstück „Umrüstungskalkulation“ zum Umrüstungsdatensatz (Zeile " +
                    std::to_string(gas_.conversion_line) + " der gas.txt) fehlt.");
        }
    }

    // The line's form and every field against its rule; false when the line
    // has not the fields of a vehicle, so that nothing else can be read from it.
    bool vehicle_line(const char* file, int number, std::string_view line, const Fields& fields) {
        if (trimmed(line).empty()) {
            add(file, number, {}, "Die Zeile ist leer.");
            return false;
        }
        if (fields.count != kVehicleFieldCount) {
            add(file, number, vehicle_text(fields),
                "Die Zeile hat " + std::to_string(fields.count) + " statt " +
                    std::to_string(kVehicleFieldCount) + " Felder.");
            return false;
        }
        const bool conversion = fields.field[0] == kConversionMarker;
        for (const FieldRule& rule : line_rules(file, conversion)) {
            field(file, number, fields, rule);
        }
        return true;
    }

    void field(const char* file, int number, const Fields& fields, const FieldRule& rule) {
        const std::string_view text = fields.field[static_cast<std::size_t>(rule.position - 1)];
        const FieldValue value = read_stored(rule, text);
        if (!value.ok()) {
            add(file, number, vehicle_text(fields), fault_reason(rule, value.fault, text));
        }
    }

    // A comparison vehicle's gas vehicle: a line of "gas.txt", noted as
    // referred to. A faulty number is reported with the fields.
    void reference(const char* file, int number, const Fields& fields, bool counterpart) {
        const FieldValue value =
            read_stored(kGasReferenceRule, fields.field[kVehicleFieldCount - 1]);
        if (!value.ok() || !gas_.known) {
            return;
        }
        const int ref = static_cast<int>(value.value);
        if (value.value == 0) {
            add(file, number, vehicle_text(fields),
                "Das Fahrzeug ist keinem Erdgasfahrzeug zugeordnet (Erdgasfahrzeug 0).");
        } else if (value.value > gas_.lines) {
            add(file, number, vehicle_text(fields),
                "Das Fahrzeug verweist auf Zeile " + std::to_string(ref) +
                    " der gas.txt; sie hat " + std::to_string(gas_.lines) + " Zeilen.");
        } else {
            gas_.referred[static_cast<std::size_t>(ref)] = 1;
            if (ref == gas_.conversion_line && !counterpart &&
                file == std::string_view(kPetrolFile)) {
                add(file, number, vehicle_text(fields),
                    "Das Fahrzeug verweist auf den Umrüstungsdatensatz (Zeile " +
                        std::to_string(ref) +
                        " der gas.txt); das darf nur das Gegenstück „Umrüstungskalkulation“.");
            }
        }
    }

    void counterpart_reference(int number, const Fields& fields) {
        const FieldValue value =
            read_stored(kGasReferenceRule, fields.field[kVehicleFieldCount - 1]);
        if (value.ok() && gas_.conversion_line > 0 && value.value != gas_.conversion_line) {
            add(kPetrolFile, number, vehicle_text(fields),
                "Das Gegenstück der Umrüstung verweist auf Zeile " +
                    std::to_string(static_cast<long long>(value.value)) +
                    " statt auf den Umrüstungsdatensatz (Zeile " +
                    std::to_string(gas_.conversion_line) + " der gas.txt).");
        }
    }

    void gas_vehicles_without_comparison() {
        if (!gas_.known || !catalogue_.petrol.lines || !catalogue_.diesel.lines) {
            return;
        }
        int number = 0;
        for (const std::string& line : *catalogue_.gas.lines) {
            ++number;
            const Fields fields = cut(line, kVehicleFieldCount);
            if (number == gas_.conversion_line || fields.count != kVehicleFieldCount ||
                gas_.referred[static_cast<std::size_t>(number)] != 0) {
                continue;
            }
            add(kGasFile, number, vehicle_text(fields),
                "Kein Benzin- und kein Dieselfahrzeug ist diesem Erdgasfahrzeug zugeordnet; der "
                "Rechner kann es mit nichts vergleichen.");
        }
    }

    void fuel_prices() {
        const FileLines& file = catalogue_.fuel_prices;
        if (!readable(file)) {
            return;
        }
        if (file.lines->empty()) {
            add(file.file, 0, {},
                "Die Datei ist leer; ihre erste Zeile muss die vier Preise "
                "enthalten.");
            return;
        }
        const std::string& line = file.lines->front();
        const Fields fields = cut(line, kFuelPriceFieldCount);
        if (fields.count != kFuelPriceFieldCount) {
            add(file.file, 1, {},
                "Die Zeile hat " + std::to_string(fields.count) + " statt " +
                    std::to_string(kFuelPriceFieldCount) + " Felder.");
            return;
        }
        for (const FieldRule& rule : line_rules(file.file)) {
            const std::string_view text = fields.field[static_cast<std::size_t>(rule.position - 1)];
            const FieldValue value = read_stored(rule, text);
            if (!value.ok()) {
                add(file.file, 1, {}, fault_reason(rule, value.fault, text));
            }
        }
    }

    const CatalogueLines& catalogue_;
    GasFacts gas_;
    std::vector<CatalogueProblem> problems_;
};

FileLines read_file_lines(const fs::path& directory, const char* file) {
    FileLines result{file, std::nullopt, {}};
    try {
        result.lines = read_lines(directory, file);
    } catch (const FileError& error) {
        result.unreadable = error.what();
    }
    return result;
}

} // namespace

CatalogueLines read_catalogue_lines(const fs::path& directory) {
    return {read_file_lines(directory, kGasFile), read_file_lines(directory, kPetrolFile),
            read_file_lines(directory, kDieselFile), read_file_lines(directory, kFuelPricesFile)};
}

std::vector<CatalogueProblem> check_catalogue(const CatalogueLines& catalogue) {
    return Check(catalogue).run();
}

std::vector<CatalogueProblem> check_catalogue_folder(const fs::path& directory) {
    try {
        finish_interrupted_change(directory);
    } catch (const FileError& error) {
        return {{error.file(), 0, {}, error.what()}};
    }
    return check_catalogue(read_catalogue_lines(directory));
}

std::string problem_line(const CatalogueProblem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) {
        text += ':';
        text += std::to_string(problem.line);
    }
    text += ": ";
    if (!problem.vehicle.empty()) {
        text += problem.vehicle;
        text += ": ";
    }
    text += problem.reason;
    return text;
}

} // namespace catalogue
