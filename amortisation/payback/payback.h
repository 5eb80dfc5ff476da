#pragma once
// The payback calculation behind the three result screens: the gas vehicle
// against its petrol or diesel comparison model, and a converted petrol car
// against the same car on petrol. One pass from the input screen's texts and
// the two catalogue records to everything the result shows, each figure as
// the text to show (and, where the screen decides something on it, its
// value). No file access and no side effects; loader.h reads the records.

#include "amortisation/payback/chart.h"
#include "amortisation/payback/what_if.h"
#include "catalogue/comparison.h"
#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace payback {

using catalogue::Comparison;

// The texts of the input screen's fields as the user left them (UTF-8);
// input_fields.h reads them from a screen by its field names.
struct InputTexts {
    std::string subsidy;          // F
    std::string insurance;        // R
    std::string maintenance;      // W
    std::string mileage;          // M
    std::string gas_price;        // Pg
    std::string comparison_price; // Pc: the price of the comparison fuel
    // What the input screen shows as the extra cost over the vehicle the
    // result's link switches to: an amount, or the note that there is none.
    std::string switch_extra_cost;
    // The conversion's own fields.
    std::string conversion_cost; // U
    std::string petrol_before;   // Cc, litres per 100 km before the conversion
    std::string petrol_after;    // shown only
    std::string gas_after;       // Cg, kg per 100 km after the conversion
};

// The payback sentence is read as one: its start, the year's word in red, its end.
inline constexpr const char* kPaybackSentenceStart = "Ihr Erdgasfahrzeug amortisiert sich im";
inline constexpr const char* kPaybackSentenceEnd = "Jahr.";
// What a conversion's result calls the car in both columns.
inline constexpr const char* kConvertedCar = "Ihr Fahrzeug";
inline constexpr const char* kNeverPaysOffSentence = "Ihr Erdgasfahrzeug amortisiert sich nicht.";
inline constexpr const char* kCo2Caption = "Ihre jährlichen CO2-Emissionen reduzieren sich um etwa";
inline constexpr const char* kNoCo2Caption = "Sie erzielen leider keine CO2-Reduzierung.";
inline constexpr const char* kTaxCaption = "Ihre Kfz-Steuerersparnis beträgt etwa";
inline constexpr const char* kNoTaxCaption = "Ihre Kfz-Steuerersparnis lässt sich nicht berechnen.";

// The gas record number and the two records the calculation works on.
struct Records {
    int n = 0;
    catalogue::GasVehicle gas;
    std::optional<catalogue::ComparisonVehicle> comparison;
};

// One vehicle block of the result. The conversion shows the car after its
// conversion as the gas vehicle and before it as the comparison vehicle; it
// has no model, and only the comparison side has an engine size and a price
// (the conversion cost).
struct VehicleColumn {
    std::string manufacturer;
    std::string model;
    std::string engine;             // "Erdgas", or the comparison's fuel word
    std::string displacement;       // ccm, as stored
    std::string price;              // €
    std::string gas_consumption;    // kg H-gas per 100 km (gas vehicle)
    std::string liquid_consumption; // litres per 100 km
};

// "Ihre Eingaben:" as the result repeats them.
struct ShownInputs {
    std::string mileage;          // km per year
    std::string fuel;             // "H-Gas"
    std::string gas_price;        // as a price: "1,20"
    std::string comparison_price; // as a price
};

// One row of the five-year table.
struct YearRow {
    std::string gas_quantity;        // kg
    std::string gas_cost;            // €
    std::string comparison_quantity; // l
    std::string comparison_cost;     // €
    std::string balance;             // €, positive once the gas vehicle is ahead
};

// The yearly CO2 reduction. A diesel comparison does not show a figure below
// one kg; its caption says so instead.
struct Co2Reduction {
    double kg = 0;
    std::string text;
    bool shown = true;
    std::string caption = kCo2Caption;
};

// The year in which the gas vehicle has paid for itself, and the sentence
// around it.
struct PaybackYear {
    std::optional<double> year; // none when it never pays for itself
    std::string text;           // "zweiten", "14."; empty without a year
    // The whole sentence as it is read: "Ihr Erdgasfahrzeug amortisiert sich
    // im zweiten Jahr.", or that it never pays for itself.
    std::string sentence = kNeverPaysOffSentence;
};

// Why no result could be computed. `message()` is the German sentence a
// screen shows; it names the field in the words of the screens.
struct CalculationError {
    enum class Kind {
        Input,             // an input field holds no number
        EmptyInput,        // an input field that must be filled in is empty
        DecimalPoint,      // an input field holds a "." where the decimal comma belongs
        InputRange,        // an input lies outside its range (or beyond any number)
        WholeNumber,       // an input that counts whole units (years) has decimals
        CatalogueField,    // a catalogue field that is read as a number holds none
        CatalogueRange,    // a catalogue number lies outside its range (or beyond any number)
        MissingComparison, // no comparison vehicle refers to the gas vehicle
    };
    Kind kind = Kind::Input;
    // objectName of the input ("Text9") or record field ("price_eur").
    std::string field;
    // The field as the screens call it: "Kilometerleistung", "Hubraum".
    std::string name;
    // An input's name with its article, for the request to fill it in.
    std::string accusative;
    std::string text;  // the text that was refused, as typed or stored (UTF-8)
    std::string range; // what the field accepts: "0 bis 999.999 km"
    std::string file;  // catalogue file name
    int line = 0;      // line in that file
    int n = 0;         // gas record number (MissingComparison)
    // What is wrong with the catalogue field (CatalogueField, CatalogueRange).
    catalogue::FieldFault catalogue_fault = catalogue::FieldFault::NoNumber;

    bool is_input() const {
        return kind == Kind::Input || kind == Kind::EmptyInput || kind == Kind::DecimalPoint ||
               kind == Kind::InputRange || kind == Kind::WholeNumber;
    }
    std::string message() const;
    // For a catalogue fault, what the file holds, as it follows
    // "Die Datei „gas.txt“ ": "enthält in Zeile 3 im Feld „Preis“ keine Zahl: „ca. 2000“."
    std::string catalogue_reason() const;
};

struct PaybackResult {
    VehicleColumn gas;
    VehicleColumn comparison;
    ShownInputs inputs;
    std::array<YearRow, 5> years;
    std::string fuel_saving; // € per year
    Co2Reduction co2;
    // € per year, against a diesel only; none there when an engine size is
    // no number, which `tax_error` names while the rest of the result stands.
    std::optional<std::string> tax_saving;
    std::optional<CalculationError> tax_error;
    std::string tax_caption = kTaxCaption;
    PaybackYear payback;
    // The cost of both vehicles year by year, for the chart.
    PaybackChart chart;
    // What the table was computed from, for computing it again with other
    // figures ("Was wäre, wenn …").
    WhatIfBasis what_if;
    // The link to the other comparison and its help icon; never on the conversion.
    bool link_visible = false;
};

using Outcome = std::variant<PaybackResult, CalculationError>;

// Runs the whole calculation. Petrol and diesel need the comparison record;
// the conversion only shows its manufacturer and engine size.
Outcome calculate(Comparison comparison, const InputTexts& inputs, const Records& records);

} // namespace payback
