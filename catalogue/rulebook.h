#pragma once
// The rules of a valid catalogue, in one table: for every field of every
// catalogue file its German name, its kind, its unit and the values it may
// hold. The calculator names and bounds the catalogue figures it reads by
// these rows, konfig checks every entry against them before it writes, and
// the catalogue check (catalogue_check.h) reports every stored field that
// breaks them, so that what konfig stores is what the calculator accepts.
//
// The ranges come from the result's cells: with every catalogue figure and
// every input at its worst together, every cost and balance of the table
// stays within ±10 million euros (see input_fields.h). Figures that only
// preset an input field of the calculator (the fuel prices, the maintenance,
// the conversion's figures) take that field's range, so that no catalogue
// value greets every user with a refusal.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace catalogue {

enum class FieldKind {
    Text,        // a name: never empty or blanks only
    Number,      // a figure
    WholeNumber, // a figure without a fraction: a line number
    Fixed,       // written by konfig as a constant and read by neither program
};

// How both programs read a stored figure: with the catalogue's own rule
// (read_number, "." as decimal point), or as a German number text (N1: the
// price and the engine size, where a "." groups thousands).
enum class StoredAs { CatalogueNumber, GermanNumber };

struct FieldRule {
    const char* field = ""; // the record field, "price_eur"
    int position = 0;       // 1-based place in the line
    const char* name = "";  // as screens and messages call it, "Preis"
    FieldKind kind = FieldKind::Fixed;
    StoredAs stored = StoredAs::CatalogueNumber;
    const char* unit = ""; // "€", "kg/100 km"
    double min = 0;
    double max = 0;
    const char* range = ""; // min and max as messages state them, "0 bis 30 kg/100 km"
    bool required = false;  // an empty number is refused; otherwise it counts as 0
    // konfig takes only a whole number and writes it as bare digits (the
    // price and the engine size). A stored fraction is read as it stands:
    // the calculator computes with it.
    bool whole_entry = false;
    std::size_t max_length = 0; // a new name's longest length in characters (Text only)
};

// The most characters a new maker and model name may have. Whether a new name
// shows uncut on the calculator's screens depends on the width of its letters
// in their font, which konfig measures (desktop/name_fields.h); this cap,
// above any name that fits, only keeps a line writer from taking a name of
// any length. A longer name of an older catalogue stays as it is; the screens
// cut it with "…".
inline constexpr std::size_t kMaxManufacturerLength = 40;
inline constexpr std::size_t kMaxModelLength = 60;

inline constexpr FieldRule kManufacturerRule{.field = "manufacturer",
                                             .position = 1,
                                             .name = "Hersteller",
                                             .kind = FieldKind::Text,
                                             .required = true,
                                             .max_length = kMaxManufacturerLength};
inline constexpr FieldRule kModelRule{.field = "model",
                                      .position = 2,
                                      .name = "Fahrzeugtyp",
                                      .kind = FieldKind::Text,
                                      .required = true,
                                      .max_length = kMaxModelLength};
// A figure that must be given, read with the catalogue's own rule.
constexpr FieldRule figure(const char* field, int position, const char* name, const char* unit,
                           double min, double max, const char* range) {
    return {.field = field,
            .position = position,
            .name = name,
            .kind = FieldKind::Number,
            .unit = unit,
            .min = min,
            .max = max,
            .range = range,
            .required = true};
}

// The price and the engine size: German number texts, whole numbers in konfig.
constexpr FieldRule whole_euros_or_ccm(const char* field, int position, const char* name,
                                       const char* unit, double max, const char* range) {
    FieldRule rule = figure(field, position, name, unit, 0, max, range);
    rule.stored = StoredAs::GermanNumber;
    rule.whole_entry = true;
    return rule;
}

inline constexpr FieldRule kDisplacementRule =
    whole_euros_or_ccm("displacement_ccm", 4, "Hubraum", "ccm", 99999, "0 bis 99.999\u00A0ccm");
// A price difference of two million and five years of the dearest fuel bill
// stay inside "-9.999.999,99".
inline constexpr FieldRule kPriceRule =
    whole_euros_or_ccm("price_eur", 5, "Preis", "€", 2000000, "0 bis 2.000.000\u00A0€");
// The price of the conversion counterpart in "benzin.txt" presets the
// calculator's conversion cost, whose input takes at most 99.999,99 €. (The
// calculator reads the preset by the price's rule and leaves the rest to
// that input's check.)
inline constexpr FieldRule kConversionCostRule =
    whole_euros_or_ccm("price_eur", 5, "Umrüstkosten", "€", 99999, "0 bis 99.999\u00A0€");
inline constexpr FieldRule kHGasConsumptionRule = figure(
    "consumption_h_gas", 6, "Verbrauch H-Gas", "kg/100 km", 0, 30, "0 bis 30\u00A0kg/100\u00A0km");
inline constexpr FieldRule kLGasConsumptionRule = figure(
    "consumption_l_gas", 7, "Verbrauch L-Gas", "kg/100 km", 0, 30, "0 bis 30\u00A0kg/100\u00A0km");
inline constexpr FieldRule kPetrolConsumptionRule = figure(
    "consumption_liquid", 8, "Verbrauch Benzin", "l/100 km", 0, 30, "0 bis 30\u00A0l/100\u00A0km");
inline constexpr FieldRule kDieselConsumptionRule = figure(
    "consumption_liquid", 8, "Verbrauch Diesel", "l/100 km", 0, 30, "0 bis 30\u00A0l/100\u00A0km");
// A cheaper maintenance is negative. Empty counts as 0.
inline constexpr FieldRule kMaintenanceRule = [] {
    FieldRule rule = figure("maintenance_extra_eur", 15, "Wartungsmehrkosten", "€", -9999.99,
                            9999.99, "-9.999,99 bis 9.999,99\u00A0€");
    rule.required = false;
    return rule;
}();
// A comparison vehicle's line number of its gas vehicle in "gas.txt"; 0 for
// none. Which numbers name a gas vehicle depends on "gas.txt", so the check
// of a whole catalogue decides that (catalogue_check.h).
inline constexpr FieldRule kGasReferenceRule = [] {
    FieldRule rule = figure("gas_ref", 16, "Erdgasfahrzeug", "Zeile in gas.txt", 0, 999999999,
                            "0 (keines) oder eine Zeile der gas.txt");
    rule.kind = FieldKind::WholeNumber;
    return rule;
}();

// The four fuel prices; each presets the calculator's price input.
inline constexpr FieldRule kHGasPriceRule =
    figure("price_h_gas", 1, "Preis H-Gas", "€ je kg", 0, 5, "0 bis 5\u00A0€\u00A0je\u00A0kg");
inline constexpr FieldRule kLGasPriceRule =
    figure("price_l_gas", 2, "Preis L-Gas", "€ je kg", 0, 5, "0 bis 5\u00A0€\u00A0je\u00A0kg");
inline constexpr FieldRule kPetrolPriceRule = figure(
    "price_petrol", 3, "Preis Benzin", "€ je Liter", 0, 5, "0 bis 5\u00A0€\u00A0je\u00A0Liter");
inline constexpr FieldRule kDieselPriceRule = figure(
    "price_diesel", 4, "Preis Diesel", "€ je Liter", 0, 5, "0 bis 5\u00A0€\u00A0je\u00A0Liter");

// The rules of a line of `file` ("gas.txt", "benzin.txt", "diesel.txt",
// "kraftstoff.txt"), one per field in field order; fields read by neither
// program are FieldKind::Fixed. The conversion counterpart's line of
// "benzin.txt" has the conversion cost as its price (`conversion_line`).
// Throws std::out_of_range for another file name.
std::span<const FieldRule> line_rules(std::string_view file, bool conversion_line = false);

// The rule of one field of a line of `file`. Throws std::out_of_range.
const FieldRule& field_rule(std::string_view file, std::string_view field,
                            bool conversion_line = false);

// What is wrong with a field, if anything.
enum class FieldFault {
    None,
    Empty,      // a name, or a required figure, is empty or blanks only
    NoNumber,   // a figure that is no number as its reader reads it
    NotWhole,   // a whole number with a fraction
    OutOfRange, // outside the rule's range, or beyond any number
    TooLong,    // a new name longer than the rule allows
};

struct FieldValue {
    double value = 0; // 0 whenever fault is not None (and for a name)
    FieldFault fault = FieldFault::None;
    bool ok() const { return fault == FieldFault::None; }
};

// A field as the file holds it (Windows-1252 bytes), read by the rule as the
// programs read it: a German number text for the price and the engine size
// (N1), else the catalogue's numbers with "." as decimal point. A stored
// figure must be a number as a whole ("7,4" is none, although read_number
// would take its 7); a Fixed field is never at fault.
FieldValue read_stored(const FieldRule& rule, std::string_view text);

// A field as the maintainer typed it (Windows-1252 bytes): every figure is
// read as the input screens read numbers (N1: "," decimal comma, "."
// grouping point), and must be whole where konfig writes whole numbers. A
// name is held to the rule's length when `new_name`.
FieldValue read_typed(const FieldRule& rule, std::string_view text, bool new_name = false);

// A figure a catalogue reader already gave (read_number: infinite beyond a
// double) against the rule's range and kind.
FieldValue check_value(const FieldRule& rule, double value);

// The text without the blanks and tabs around it, as the rules read a field.
std::string_view trimmed(std::string_view text);

// A text as messages quote it: in „…“, cut after 40 characters.
std::string quoted_text(std::string_view text);

// What a stored field holds that is wrong, in German (UTF-8) as it follows
// "… enthält im Feld „Preis“ ", without a full stop: "keine Zahl: „ca. 2000“",
// "„1000“; zulässig sind 0 bis 30 kg/100 km". `shown` is the field's text
// (UTF-8); empty with OutOfRange for a number beyond a double. The
// calculator's messages and the catalogue check say it alike.
std::string stored_fault_text(std::string_view range, FieldFault fault, std::string_view shown);

// The request to correct a typed entry, in German (UTF-8): it names the
// field, quotes what was typed (`shown`, UTF-8) and says what is allowed.
std::string typed_fault_text(const FieldRule& rule, FieldFault fault, std::string_view shown);

// konfig's menu entry that lists every problem of a catalogue, and the
// advice that a message about a faulty catalogue gives the user.
inline constexpr const char* kCheckMenuEntry = "Katalog prüfen";
inline constexpr const char* kCheckAdvice =
    "Bitte lassen Sie die Fahrzeugdaten mit dem Konfigurationsprogramm prüfen: Dort zeigt "
    "„Katalog prüfen“ jeden Fehler des Katalogs mit Datei und Zeile.";

} // namespace catalogue
