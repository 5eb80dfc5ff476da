#pragma once
// Records and lookups of the four catalogue files. All texts are Windows-1252
// bytes: the file's own bytes, or, for a file saved as UTF-8, its text converted
// to Windows-1252 (see file_encoding.h).

#include "catalogue/comparison.h"
#include "catalogue/errors.h"
#include "catalogue/fuel_price_date.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace catalogue {

inline constexpr const char* kGasFile = "gas.txt";
inline constexpr const char* kPetrolFile = "benzin.txt";
inline constexpr const char* kDieselFile = "diesel.txt";
inline constexpr const char* kFuelPricesFile = "kraftstoff.txt";

// "Umrüstungskalkulation" in Windows-1252 (the ü is the single byte 0xFC).
inline constexpr std::string_view kConversionMarker = "Umr\xFCstungskalkulation";

inline constexpr int kVehicleFieldCount = 16;
inline constexpr int kFuelPriceFieldCount = 4;

// The 16 fields of a vehicle line; the same positions in all three files.
struct VehicleRecord {
    std::string manufacturer;
    std::string model;
    std::string fuel;
    std::string displacement_ccm;
    std::string price_eur;
    double consumption_h_gas = 0;
    double consumption_l_gas = 0;
    double consumption_liquid = 0;
    double reserved_9 = 0;
    double reserved_10 = 0;
    double reserved_11 = 0;
    double reserved_12 = 0;
    double reserved_13 = 0;
    double reserved_14 = 0;
    double maintenance_extra_eur = 0;
    double gas_ref = 0;
    // 1-based line in its file, so that messages can name where a bad field stands.
    int line = 0;
};

struct GasVehicle : VehicleRecord {};
struct ComparisonVehicle : VehicleRecord {};

struct FuelPrices {
    double price_h_gas = 0;
    double price_l_gas = 0;
    double price_petrol = 0;
    double price_diesel = 0;
    // The day konfig stored them (the line's fifth field); none when the
    // line has none or it holds no day.
    std::optional<Date> stored_on;
};

// Cuts a line into `count` fields: each field but the last ends at the next ";",
// the last is the whole rest. When the ";" run out early, the field that found
// none takes the whole rest and the fields behind it are empty.
std::vector<std::string> split_fields(std::string_view line, int count);

// Blanks are skipped, then the longest leading decimal number with "." as the
// decimal point is taken; no number at all reads as 0. "6,5" reads as 6.
// A number too large for a double reads as infinity with its sign, never as
// a figure: a user of the value refuses it (std::isfinite) and names the
// field. ReadCatalogueNumber (number_text.h) is the same rule with the fault.
double read_number(std::string_view text);

// True when the line holds at least one ";" (a line without one is no record).
bool is_record_line(std::string_view line);

// Fields 1-5 as texts, 6-16 through read_number.
GasVehicle parse_gas_vehicle(std::string_view line);
ComparisonVehicle parse_comparison_vehicle(std::string_view line);

// A catalogue file's text as Windows-1252 bytes: every text of a record is
// Windows-1252, whatever code page the file was saved in.
std::string text_of(std::string bytes);

// The lines of a catalogue file's bytes, as read_lines gives them.
std::vector<std::string> lines_of(std::string_view bytes);

// A line of a file's text with its 1-based number; the view points into the text.
struct NumberedLine {
    int number = 0;
    std::string_view line;
};

// The comparison line find_comparison_vehicle reads, as it stands in `text`.
std::optional<NumberedLine> comparison_line_in(std::string_view text, int n);

// comparison_line_in for every n at once, in one pass over the text: for
// each whole number a gas_ref reads as, the line comparison_line_in finds
// for it. A reader that needs the comparison line of every gas line reads
// the file once instead of once per vehicle.
std::unordered_map<int, NumberedLine> comparison_lines_in(std::string_view text);

// read_gas_vehicle and find_comparison_vehicle on a file's text (text_of).
std::optional<GasVehicle> gas_vehicle_in(std::string_view text, int n);
std::optional<ComparisonVehicle> comparison_vehicle_in(std::string_view text, int n);

// The fuel prices in the lines of "kraftstoff.txt" (its first line), as
// read_fuel_prices gives them: the four prices cut and read exactly as a
// reader that knows only them does, and the day behind them; an empty file throws FileError naming
// the folder.
FuelPrices fuel_prices_of(const std::vector<std::string>& lines,
                          const std::filesystem::path& directory);

// All lines of a catalogue file, without their line ends. Accepts CR LF and LF,
// a last line without a line end, and a file saved as UTF-8 (with or without
// a byte order mark), whose text is read as Windows-1252.
// Throws FileError when the file is missing or cannot be read.
std::vector<std::string> read_lines(const std::filesystem::path& directory, const char* file_name);

// Line N of "gas.txt", read from the top and stopping early at the end of the
// file or at a line without ";": the last line cut is the result. Empty when
// not even line 1 can be cut. Throws FileError.
std::optional<GasVehicle> read_gas_vehicle(const std::filesystem::path& directory, int n);

// The first line of the comparison's file whose gas_ref reads as n; the end of
// the file or a line without ";" ends the search without a result. Throws FileError.
std::optional<ComparisonVehicle> find_comparison_vehicle(const std::filesystem::path& directory,
                                                         Comparison comparison, int n);

// The first line of "kraftstoff.txt", four read_number values. Throws FileError
// when the file is missing, unreadable or empty.
FuelPrices read_fuel_prices(const std::filesystem::path& directory);

// The entries of a vehicle list: for each line from the top, manufacturer, one
// blank and model (the first two fields, untrimmed).
//  - StopAtNonRecord: the list ends before the first line without ";"
//    (the calculator's start screen);
//  - EveryLine: every line gives an entry (konfig's pick lists).
enum class ListRule { StopAtNonRecord, EveryLine };
std::vector<std::string> vehicle_list(const std::vector<std::string>& lines, ListRule rule);
// The same from a file's text, cut into lines as for_each_line cuts them,
// without a copy of each line.
std::vector<std::string> vehicle_list_in(std::string_view text, ListRule rule);

} // namespace catalogue
