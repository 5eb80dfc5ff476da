#pragma once
// What the input screens Form2 and Form5 show after loading: their texts,
// taken from the catalogue files by the number-text rules, in UTF-8. The
// screens only place them.

#include "amortisation/payback/payback.h"

#include "catalogue/catalogue_state.h"
#include "catalogue/errors.h"
#include "catalogue/records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace payback {

// The initial texts of the fields that no file fills.
inline constexpr char kZeroAmount[] = "0,00";
inline constexpr char kDefaultMileage[] = "30.000";

struct NewVehicleDefaults {
    std::string vehicle;         // Text1: manufacturer, blank, model
    std::string price;           // Text2
    std::string petrolExtraCost; // Text3, or the petrol comparison's missing note
    std::string dieselExtraCost; // Text5, or the diesel comparison's missing note
    std::string maintenance;     // Text8
    std::string gasPrice;        // Text10
    std::string petrolPrice;     // Text11
    std::string dieselPrice;     // Text12
    // The day the prices were stored; none when the catalogue does not say.
    std::optional<catalogue::Date> fuelPricesStoredOn;
};

// Beside a field the catalogue cannot preset: it must be filled in.
inline constexpr char kFillInNote[] = "Bitte ausfüllen: Der Katalog enthält hierfür keinen Wert.";

struct ConversionDefaults {
    std::string vehicle;        // Text1
    std::string conversionCost; // Text2, empty without a petrol counterpart
    std::string maintenance;    // Text8
    std::string petrolBefore;   // Text20, empty without a petrol counterpart
    std::string petrolAfter;    // Text21
    std::string gasAfter;       // Text22
    std::string gasPrice;       // Text10
    std::string petrolPrice;    // Text11
    std::optional<catalogue::Date> fuelPricesStoredOn;
    // Beside Text2 and Text20 when they are empty: kFillInNote without a
    // petrol counterpart, or which of its fields cannot be used.
    std::string conversionCostNote;
    std::string petrolBeforeNote;
};

// manufacturer, one blank, model — as the list and the input screens show a vehicle.
std::string vehicle_name(const catalogue::VehicleRecord& record);

// The maintenance field's preset: the gas vehicle's maintenance_extra_eur
// as an amount without grouping. Throws catalogue::FileError when it lies
// beyond a double.
std::string maintenance_text(const catalogue::GasVehicle& gas);

// The extra cost d of the gas vehicle over its comparison vehicle: from one
// euro upwards as an amount, below that as a plain number (0, -1200).
std::string extra_cost_text(double d);

// "gas.txt" holds no line that can be listed or read as a vehicle.
catalogue::FileError no_vehicle_error(const std::filesystem::path& directory);

// Whether the vehicle chosen as gas line n is the conversion pseudo-record,
// which decides between Form2 and Form5 (or Form4). Reads "gas.txt" afresh: its
// manufacturer field decides, and a file shortened since the list was shown
// has its last line decide. Throws catalogue::FileError when the file cannot
// be read, and no_vehicle_error when it holds no line. A number n below 1
// names no line and is not the conversion record.
bool is_conversion_record(const std::filesystem::path& directory, int n);
// The same on the lines of "gas.txt" read already (`directory` for the message).
bool is_conversion_record(const std::vector<std::string>& gas_lines, int n,
                          const std::filesystem::path& directory);

// Both read gas record n, "kraftstoff.txt" and the comparison files of
// `directory`. They throw catalogue::FileError when a file is missing or
// unreadable, when line n cannot be read as a vehicle, when the gas vehicle's
// price_eur is no number or outside its range, or when a number they preset
// lies beyond a double. A comparison vehicle's price that cannot be read
// shows as a note in its extra-cost field, and a conversion counterpart's
// field that cannot be used leaves its input empty with a note: each stops
// only the path that needs it.
// The four files are read as one state of the catalogue.
NewVehicleDefaults new_vehicle_defaults(const std::filesystem::path& directory, int n);
ConversionDefaults conversion_defaults(const std::filesystem::path& directory, int n);
NewVehicleDefaults new_vehicle_defaults(const catalogue::CatalogueState& state, int n);
ConversionDefaults conversion_defaults(const catalogue::CatalogueState& state, int n);

} // namespace payback
