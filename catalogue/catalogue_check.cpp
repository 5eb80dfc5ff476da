/*
 * Checks a catalogue's four files in one pass each and collects every problem it finds, in German,
 * for konfig. check_catalogue takes each file's text from the state, or the reason it could not be
 * read, and hands them to a Check. Check::run reads the gas file's facts first, then the three
 * vehicle files, then the gas lines no comparison vehicle refers to, then the fuel prices, and
 * finally sorts the problems by file and line. Each line is cut into views of the state's own
 * text, so that text must outlive the check. Duplicate names are found with a table of line
 * numbers that costs no allocation per line.
 */
#include "catalogue/catalogue_check.h"

#include "catalogue/catalogue_state.h"
#include "catalogue/cp1252.h"
#include "catalogue/errors.h"
#include "catalogue/file_bytes.h"
#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

// A line cut as split_fields cuts it, into views of the line: each field but
// the last ends at the next ";", the last is the whole rest.
struct Fields {
    // Views into the checked text; fields past `count` stay empty views.
    std::array<std::string_view, kVehicleFieldCount> field{};
    int count = 0; // the fields the line has: its ";" plus one
};

// One pass over the line: the check cuts every line of a catalogue.
Fields cut(std::string_view line, int wanted) {
    // `wanted` must be at least 1 and no more than the array's size, or `last` points past it. For
    // "a;b;c" with wanted 2: field[0] is "a", field[1] is "b;c", count is 3. With wanted 16 and
    // "a;b", field[0] is "a", field[1] is "b", the rest are empty, and count is 2.
    Fields fields;
    std::string_view* field = fields.field.data();
    std::string_view* const last = field + (wanted - 1);
    const char* start = line.data();
    const char* const end = start + line.size();
    int separators = 0;
    for (const char* c = start; c != end; ++c) {
        if (*c == ';') {
            ++separators;
            // Once the last wanted field is reached, separators are still counted but no longer
            // cut, so the last field keeps the rest of the line.
            if (field != last) {
                *field++ = std::string_view(start, static_cast<std::size_t>(c - start));
                start = c + 1;
            }
        }
    }
    *field = std::string_view(start, static_cast<std::size_t>(end - start));
    fields.count = separators + 1;
    return fields;
}

// Windows-1252 letters in lower case: A-Z, À-Þ but ×, and Š Œ Ž Ÿ.
constexpr std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        int lower = byte;
        // Upper case letters sit 0x20 below their lower case forms in these ranges; 0xD7 is
        // skipped as the comment above excludes it.
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
            lower = byte + 0x20;
        } else if (byte == 0x8A || byte == 0x8C || byte == 0x8E) {
            lower = byte + 0x10;
        } else if (byte == 0x9F) {
            lower = 0xFF;
        }
        // Every other byte maps to itself, so the table folds only letters and leaves digits and
        // punctuation as they are.
        table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(lower);
    }
    return table;
}();

unsigned char folded(char c) {
    return kFolded[static_cast<unsigned char>(c)];
}

// A vehicle's maker and model, trimmed, compared without regard to case: two
// lines that a maintainer cannot tell apart in a list.
struct Name {
    std::string_view manufacturer;
    std::string_view model;
};

bool same_text(std::string_view a, std::string_view b) {
    // Unequal lengths are never equal, because this form of std::equal also compares the ends.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return folded(x) == folded(y); });
}

// A cheap hash (a rotate and an exclusive or a byte): equal names are told
// apart by comparing them anyway.
std::size_t name_hash(const Name& name) {
    // Starting from the maker's length makes "ab"+"c" and "a"+"bc" hash apart, since the loop
    // alone sees the same bytes.
    std::size_t hash = name.manufacturer.size();
    for (const auto part : {name.manufacturer, name.model}) {
        for (const char c : part) {
            // Bytes are folded before mixing, so names that differ only in case hash alike, as
            // same_name requires.
            hash = ((hash << 5) | (hash >> 59)) ^ folded(c);
        }
    }
    // The multiplication spreads the bits upward and the shift drops the low ones before the
    // caller masks the result.
    return hash * 0x9E3779B97F4A7C15ULL >> 16;
}

bool same_name(const Name& a, const Name& b) {
    return same_text(a.manufacturer, b.manufacturer) && same_text(a.model, b.model);
}

// The names of one file seen so far: an open-addressing table of line
// numbers, so that a file of thousands of lines costs no allocation per line.
class SeenNames {
  public:
    // The slot count is a power of two, at least 16 and at least twice `lines`, so `& mask` picks
    // a slot and probing reaches an empty one. For 20 lines: 16, 32, then 64 slots.
    explicit SeenNames(std::size_t lines) {
        std::size_t size = 16;
        while (size < 2 * lines) {
            size *= 2;
        }
        // A slot holding 0 is empty; this works because line numbers start at 1.
        slots_.assign(size, 0);
        // Indexed by line number, hence one more than the lines.
        names_.resize(lines + 1);
    }

    // The line that had the name before, or 0 when it is new (and recorded
    // for line `number`).
    int first_with(const Name& name, int number) {
        const std::size_t mask = slots_.size() - 1;
        // Linear probing: on a collision the next slot is tried, wrapping at the end.
        for (std::size_t slot = name_hash(name) & mask;; slot = (slot + 1) & mask) {
            const int seen = slots_[slot];
            if (seen == 0) {
                slots_[slot] = number;
                names_[static_cast<std::size_t>(number)] = name;
                return 0;
            }
            // A hash collision between different names is told apart here, so the probe goes on.
            if (same_name(names_[static_cast<std::size_t>(seen)], name)) {
                return seen;
            }
        }
    }

  private:
    std::vector<int> slots_;
    std::vector<Name> names_; // by line number
};

std::string fault_reason(const FieldRule& rule, FieldFault fault, std::string_view text) {
    const std::string field = "Das Feld „" + std::string(rule.name) + "“";
    // A text field is only faulted for being empty, so its reason needs no text.
    if (rule.kind == FieldKind::Text) {
        return field + " ist leer.";
    }
    // The stored bytes are Windows-1252; the message is UTF-8.
    const std::string shown = cp1252_to_utf8(text);
    // "17.99" in a whole-euro field was meant with a decimal point.
    if (fault == FieldFault::NoNumber && rule.whole_entry && std::string_view(rule.unit) == "€" &&
        shown.find('.') != std::string::npos) {
        return field + ": " + quoted_text(shown) +
               " ist kein ganzer Euro-Betrag (der Punkt trennt nur Tausender).";
    }
    return field + " enthält " + stored_fault_text(rule.range, fault, shown) + ".";
}

// Maker and model joined by a space, trimmed; a line with one field gives the maker alone.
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
    // Has lines+1 entries once read, so a line number indexes it directly; stays empty if the file
    // could not be read.
    std::vector<char> referred; // by line number: some comparison vehicle refers to it
};

// One file of the state as the check reads it: its text, or why there is none.
struct CatalogueText {
    const char* file;
    // Points into the state, which must outlive the check.
    const std::string* text = nullptr; // the state's own
    std::string unreadable;
};

CatalogueText text_of(const CatalogueState& state, const char* file) {
    CatalogueText result{file};
    // A missing or unreadable file is kept as its message and reported later by readable().
    try {
        result.text = &state.text(file);
    } catch (const FileError& missing) {
        result.unreadable = missing.what();
    }
    return result;
}

struct CatalogueTexts {
    CatalogueText gas;
    CatalogueText petrol;
    CatalogueText diesel;
    CatalogueText fuel_prices;
};

class Check {
  public:
    // Keeps a reference to `catalogue`, so the texts must live as long as the Check.
    Check(const CatalogueTexts& catalogue, Date today) : catalogue_(catalogue), today_(today) {}

    std::vector<CatalogueProblem> run() {
        // Must come first: the vehicle files' checks use the gas line count, the conversion line
        // and `referred`.
        read_gas_facts();
        vehicle_file(catalogue_.gas);
        vehicle_file(catalogue_.petrol);
        vehicle_file(catalogue_.diesel);
        // Runs after all three vehicle files, since it relies on `referred` being filled by their
        // references.
        gas_vehicles_without_comparison();
        fuel_prices();
        std::stable_sort(problems_.begin(), problems_.end(), [this](const auto& a, const auto& b) {
            const int fa = file_order(a.file);
            const int fb = file_order(b.file);
            return fa != fb ? fa < fb : a.line < b.line;
        });
        // Moves the problems out, so run is meant to be called once.
        return std::move(problems_);
    }

  private:
    int file_order(const std::string& file) const {
        const CatalogueText* order[] = {&catalogue_.gas, &catalogue_.petrol, &catalogue_.diesel,
                                        &catalogue_.fuel_prices};
        for (int i = 0; i < 4; ++i) {
            if (file == order[i]->file) {
                return i;
            }
        }
        // A name not among the four files sorts after all of them.
        return 4;
    }

    void add(const char* file, int line, std::string vehicle, std::string reason) {
        problems_.push_back({file, line, std::move(vehicle), std::move(reason)});
    }

    void note(const char* file, int line, const std::string& reason) {
        // Notes carry no vehicle; the "Hinweis: " prefix is what the header's reasons promise.
        problems_.push_back({file, line, {}, "Hinweis: " + reason, true});
    }

    bool readable(const CatalogueText& file) {
        if (!file.text) {
            add(file.file, 0, {}, file.unreadable);
            return false;
        }
        return true;
    }

    void read_gas_facts() {
        const auto& text = catalogue_.gas.text;
        if (!text) {
            return;
        }
        gas_.known = true;
        for_each_line(*text, [this](std::string_view line) {
            ++gas_.lines;
            // Only the first field is needed, so the line is cut into two. Only the first marker
            // line counts.
            if (gas_.conversion_line == 0 && cut(line, 2).field[0] == kConversionMarker) {
                gas_.conversion_line = gas_.lines;
            }
            return true;
        });
        // Sized after counting, since the line count is only then known.
        gas_.referred.assign(static_cast<std::size_t>(gas_.lines) + 1, 0);
    }

    void vehicle_file(const CatalogueText& file) {
        if (!readable(file)) {
            return;
        }
        const bool gas = file.file == std::string_view(kGasFile);
        const bool petrol = file.file == std::string_view(kPetrolFile);
        // An unreadable gas file returns above and gets its own problem, not this one.
        if (gas && gas_.lines == 0) {
            add(file.file, 0, {}, "Die Datei enthält kein Fahrzeug.");
        }
        if (gas && gas_.conversion_line == 0) {
            add(file.file, 0, {},
                "Der Datensatz „Umrüstungskalkulation“ für die Umrüstung fehlt (er gehört in die "
                "letzte Zeile).");
        }
        // About 70 bytes a line.
        SeenNames names(file.text->size() / 32);
        const auto rules = line_rules(file.file);
        const auto conversion_rules = line_rules(file.file, true);
        bool counterpart = false;
        int number = 0;
        for_each_line(*file.text, [&](std::string_view line) {
            ++number;
            const Fields fields = cut(line, kVehicleFieldCount);
            // The conversion record is checked against its own rules.
            const bool conversion = fields.field[0] == kConversionMarker;
            // A line without a vehicle's fields gives no name or reference to check, so the rest
            // is skipped.
            if (!vehicle_line(file.file, number, line, fields,
                              conversion ? conversion_rules : rules)) {
                return true;
            }
            // Only the first conversion line of the petrol file counts as the counterpart and has
            // its reference checked.
            if (petrol && conversion && !counterpart) {
                counterpart = true;
                counterpart_reference(number, fields);
            }
            // Leading and trailing spaces are ignored, so " Nordwerk" and "nordwerk" are a
            // duplicate of the earlier line.
            if (const int first = names.first_with(
                    Name{trimmed(fields.field[0]), trimmed(fields.field[1])}, number)) {
                add(file.file, number, vehicle_text(fields),
                    "Hersteller und Fahrzeugtyp stehen schon in Zeile " + std::to_string(first) +
                        ".");
            }
            // Gas vehicles refer to no gas line; only comparison vehicles do.
            if (!gas) {
                reference(file.file, number, fields, petrol && conversion);
            }
            return true;
        });
        // The missing counterpart is reported only when there is a conversion record it could
        // match.
        if (petrol && !counterpart && gas_.conversion_line > 0) {
            add(file.file, 0, {},
                "Das Gegenstück „Umrüstungskalkulation“ zum Umrüstungsdatensatz (Zeile " +
                    std::to_string(gas_.conversion_line) + " der gas.txt) fehlt.");
        }
    }

    // The line's form and every field against its rule; false when the line
    // has not the fields of a vehicle, so that nothing else can be read from it.
    bool vehicle_line(const char* file, int number, std::string_view line, const Fields& fields,
                      std::span<const FieldRule> rules) {
        // A blank line is reported alone, not also as having too few fields.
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
        // Field faults do not stop the line from being checked further; fixed fields are skipped.
        for (const FieldRule& rule : rules) {
            if (rule.kind != FieldKind::Fixed) {
                field(file, number, fields, rule);
            }
        }
        return true;
    }

    void field(const char* file, int number, const Fields& fields, const FieldRule& rule) {
        // Rule positions count from 1.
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
        // A faulty reference number is left to the field rules; without the gas file's line count
        // nothing can be compared.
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
                    " der Datei „gas.txt“, die nur " + std::to_string(gas_.lines) +
                    (gas_.lines == 1 ? " Zeile hat." : " Zeilen hat."));
        } else {
            // Marked only for a line that exists, so the index stays within `referred`.
            gas_.referred[static_cast<std::size_t>(ref)] = 1;
            // A petrol line that is not a conversion line and refers to the conversion record
            // would be taken for the counterpart.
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
        // Checked only when "gas.txt" has a conversion record to compare against.
        if (value.ok() && gas_.conversion_line > 0 && value.value != gas_.conversion_line) {
            add(kPetrolFile, number, vehicle_text(fields),
                "Das Gegenstück der Umrüstung verweist auf Zeile " +
                    std::to_string(static_cast<long long>(value.value)) +
                    " statt auf den Umrüstungsdatensatz (Zeile " +
                    std::to_string(gas_.conversion_line) + " der gas.txt).");
        }
    }

    void gas_vehicles_without_comparison() {
        // Without all three files, `referred` is incomplete and every gas line would seem
        // unreferred.
        if (!gas_.known || !catalogue_.petrol.text || !catalogue_.diesel.text) {
            return;
        }
        int number = 0;
        for_each_line(*catalogue_.gas.text, [this, &number](std::string_view line) {
            ++number;
            // The conversion record needs no comparison vehicle; it is referred to by the
            // counterpart.
            if (number == gas_.conversion_line ||
                gas_.referred[static_cast<std::size_t>(number)] != 0) {
                return true;
            }
            const Fields fields = cut(line, kVehicleFieldCount);
            // A gas line with the wrong field count was already reported by vehicle_file.
            if (fields.count == kVehicleFieldCount) {
                add(kGasFile, number, vehicle_text(fields),
                    "Kein Benzin- und kein Dieselfahrzeug ist diesem Erdgasfahrzeug zugeordnet; "
                    "der Rechner kann es mit nichts vergleichen.");
            }
            return true;
        });
    }

    void fuel_prices() {
        const CatalogueText& file = catalogue_.fuel_prices;
        if (!readable(file)) {
            return;
        }
        std::optional<std::string_view> first;
        // Returning false stops after the first line; later lines are not read.
        for_each_line(*file.text, [&first](std::string_view line) {
            first = line;
            return false;
        });
        if (!first) {
            add(file.file, 0, {},
                "Die Datei ist leer; ihre erste Zeile muss die vier Preise enthalten.");
            return;
        }
        const std::string_view line = *first;
        // Four prices, and the day they were stored behind them.
        const Fields fields = cut(line, kDatedFuelPriceFieldCount);
        // Example: 3 fields asks for 4, 6 fields asks for 5; 4 and 5 are both accepted.
        if (fields.count < kFuelPriceFieldCount || fields.count > kDatedFuelPriceFieldCount) {
            const int wanted = fields.count < kFuelPriceFieldCount ? kFuelPriceFieldCount
                                                                   : kDatedFuelPriceFieldCount;
            add(file.file, 1, {},
                "Die Zeile hat " + std::to_string(fields.count) + " statt " +
                    std::to_string(wanted) + " Felder.");
            return;
        }
        for (const FieldRule& rule : line_rules(file.file)) {
            const std::string_view text = fields.field[static_cast<std::size_t>(rule.position - 1)];
            const FieldValue value = read_stored(rule, text);
            if (!value.ok()) {
                add(file.file, 1, {}, fault_reason(rule, value.fault, text));
            }
        }
        // The day is checked even when a price is faulty, since its notes stand apart.
        fuel_price_day(fields);
    }

    // The calculator shows the prices' day, or that it is unknown: neither
    // stops it, so each is a note.
    void fuel_price_day(const Fields& fields) {
        static constexpr const char* kStoreAgain =
            "Mit „Abspeichern“ unter „Treibstoffpreise“ speichert konfig die Preise mit dem "
            "heutigen Datum.";
        const char* file = catalogue_.fuel_prices.file;
        // Four fields means the prices were stored without a day.
        if (fields.count == kFuelPriceFieldCount) {
            note(file, 1,
                 std::string("Das Datum der Preise fehlt; der Rechner zeigt „Stand der "
                             "Kraftstoffpreise unbekannt“. ") +
                     kStoreAgain);
            return;
        }
        const std::string_view text = fields.field[kDatedFuelPriceFieldCount - 1];
        const auto day = read_date_field(text);
        if (!day) {
            note(file, 1,
                 "Das Feld „Datum“ enthält kein Datum (JJJJ-MM-TT): " +
                     quoted_text(cp1252_to_utf8(text)) +
                     "; der Rechner zeigt „Stand der Kraftstoffpreise unbekannt“. " + kStoreAgain);
        } else if (std::chrono::sys_days(*day) > std::chrono::sys_days(today_)) {
            note(file, 1,
                 "Das Datum der Preise, der " + german_date_text(*day) +
                     ", liegt in der Zukunft; bitte prüfen Sie die Uhr dieses Computers. " +
                     kStoreAgain);
        }
    }

    const CatalogueTexts& catalogue_;
    Date today_;
    GasFacts gas_;
    std::vector<CatalogueProblem> problems_;
};

} // namespace

std::vector<CatalogueProblem> check_catalogue(const CatalogueState& catalogue, Date today) {
    // The texts live on this frame until run returns, as Check requires.
    const CatalogueTexts texts{text_of(catalogue, kGasFile), text_of(catalogue, kPetrolFile),
                               text_of(catalogue, kDieselFile),
                               text_of(catalogue, kFuelPricesFile)};
    return Check(texts, today).run();
}

std::vector<CatalogueProblem> check_catalogue_folder(const fs::path& directory, Date today) {
    try {
        return check_catalogue(CatalogueState::read(directory), today);
    } catch (const FileError& error) {
        return {{error.file(), 0, {}, error.what()}};
    }
}

bool has_faults(const std::vector<CatalogueProblem>& problems) {
    // Only notes, or nothing at all, count as no fault.
    return std::any_of(problems.begin(), problems.end(),
                       [](const CatalogueProblem& problem) { return !problem.note; });
}

std::string findings_text(const std::vector<CatalogueProblem>& problems) {
    const auto notes = std::count_if(problems.begin(), problems.end(),
                                     [](const CatalogueProblem& problem) { return problem.note; });
    const auto faults = static_cast<std::ptrdiff_t>(problems.size()) - notes;
    // Example: 2 faults and 1 note give "2 Probleme und 1 Hinweis".
    const auto counted = [](std::ptrdiff_t count, const char* one, const char* many) {
        return count == 1 ? std::string("1 ") + one : std::to_string(count) + ' ' + many;
    };
    std::string text;
    if (faults > 0) {
        text = counted(faults, "Problem", "Probleme");
    }
    if (notes > 0) {
        text += (text.empty() ? "" : " und ") + counted(notes, "Hinweis", "Hinweise");
    }
    return text;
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
