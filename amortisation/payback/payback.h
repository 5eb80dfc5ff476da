#pragma once
// The payback calculation behind the three result screens: the gas vehicle
// against its petrol or diesel comparison model, and a converted petrol car
// against the same car on petrol. One pass from the input screen's texts and
// the two catalogue records to the texts of every result field. No file access
// and no side effects; the loader in loader.h reads the records.

#include "catalogue/records.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace payback {

enum class Comparison { Petrol, Diesel, Conversion };

// The texts of the input screen's fields as the user left them (UTF-8). The
// petrol and diesel comparisons read Form2, the conversion reads Form5; both
// screens hold subsidy, insurance, maintenance, mileage and the two prices
// under the same field names.
struct InputTexts {
    std::string subsidy;      // Text6
    std::string insurance;    // Text7
    std::string maintenance;  // Text8
    std::string mileage;      // Text9
    std::string gas_price;    // Text10
    std::string petrol_price; // Text11
    // Form2 only.
    std::string diesel_price;      // Text12
    std::string petrol_extra_cost; // Text3: an amount, or the note that no petrol model exists
    std::string diesel_extra_cost; // Text5: an amount, or the note that no diesel model exists
    // Form5 only.
    std::string conversion_cost; // Text2
    std::string petrol_before;   // Text20, litres per 100 km before the conversion
    std::string petrol_after;    // Text21, shown only
    std::string gas_after;       // Text22, kg per 100 km after the conversion
};

// What Form2 shows instead of an extra cost when no comparison model refers to
// the gas vehicle; its ">>>>>>> weiter" and the calculation recognise it.
inline constexpr const char* kNoPetrolModel = "Kein vergleichbares Benzinfahrzeug vorhanden";
inline constexpr const char* kNoDieselModel = "Kein vergleichbares Dieselfahrzeug vorhanden";

inline constexpr const char* kPaybackSentence = "Ihr Erdgasfahrzeug amortisiert sich im Jahr.";
inline constexpr const char* kNeverPaysOffSentence = "Ihr Erdgasfahrzeug amortisiert sich nicht.";
inline constexpr const char* kCo2Caption = "Ihre jährliche CO2-Emissionen reduzieren sich um etwa";
inline constexpr const char* kNoCo2Caption = "Sie erzielen leider keine CO2-Reduzierung.";

// The gas record number and the two records the calculation works on.
struct Records {
    int n = 0;
    catalogue::GasVehicle gas;
    std::optional<catalogue::ComparisonVehicle> comparison;
};

struct PaybackResult {
    // Result field name ("Text1" ... "Text84") -> text to show, UTF-8. Only
    // the fields the screen of this comparison has.
    std::map<std::string, std::string> texts;
    // The payback year Y; none when the car never pays for itself.
    std::optional<double> payback_year;
    // Label99 and its help icon (Image4 on Form3, Image5 on Form33); never on Form333.
    bool link_visible = false;
    // Text83 and its "kg"; hidden on Form33 when there is no CO2 reduction.
    bool co2_visible = true;
    std::string label16_caption = kCo2Caption;
    std::string label17_caption = kPaybackSentence;
    bool text81_visible = true;

    // The text of a field; an empty text for a field this result does not hold.
    const std::string& text(const std::string& field) const;
};

// Why no result could be computed. `message()` is the German sentence a
// screen shows.
struct CalculationError {
    enum class Kind {
        Input,             // an input field holds no number
        CatalogueField,    // a catalogue field that is read as a number holds none
        MissingComparison, // no comparison vehicle refers to the gas vehicle
        File,              // a catalogue file is missing or unreadable (loader only)
    };
    Kind kind = Kind::Input;
    std::string field;  // objectName of the input ("Text9") or record field ("price_eur")
    std::string prompt; // the input's prompt ("Kilometerleistung:")
    std::string file;   // catalogue file name
    int line = 0;       // line in that file
    int n = 0;          // gas record number (MissingComparison)
    std::string reason; // FileError's reason (File)

    std::string message() const;
};

using Outcome = std::variant<PaybackResult, CalculationError>;

// Runs the whole calculation. Petrol and diesel need the comparison record;
// the conversion only shows its manufacturer and engine size.
Outcome calculate(Comparison comparison, const InputTexts& inputs, const Records& records);

} // namespace payback
