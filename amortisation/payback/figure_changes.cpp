/*
 * Compares the catalogue figures an input screen showed before with those it would show now, and
 * words the notice. Each screen kind has a table of Figure entries. changes_of walks a table in
 * order and makes a FigureChange for each text that differs, so the message lists changes in table
 * order. figure_changes_message then decides whether the vehicle's figures, the fuel prices or
 * both changed for its opening sentence. It prints each change with its unit, quotes notes and
 * shows empty texts as "leer".
 */
#include "amortisation/payback/figure_changes.h"

#include "amortisation/payback/input_fields.h"

#include <algorithm>
#include <cctype>

namespace payback {

namespace {

// One figure of a screen's defaults: where it stands and how it is named.
template <typename Defaults> struct Figure {
    const char* field;
    const char* label;
    const char* unit;
    // Pointer to the member of the defaults struct that holds the shown text, so one loop serves
    // both screen kinds.
    std::string Defaults::*text;
    bool editable;
};

// Price and extra costs use plain form names with fixed labels and are not editable. The editable
// figures take name and label from the shared input field definitions, which is what lets
// is_fuel_price match them by name.
constexpr Figure<NewVehicleDefaults> kNewVehicleFigures[] = {
    {"Text2", "Anschaffungspreis", "€", &NewVehicleDefaults::price, false},
    {"Text3", "Mehrkosten gegenüber dem Benziner", "€", &NewVehicleDefaults::petrolExtraCost,
     false},
    {"Text5", "Mehrkosten gegenüber dem Diesel", "€", &NewVehicleDefaults::dieselExtraCost, false},
    {kMaintenanceField.name, kMaintenanceField.short_name, "€", &NewVehicleDefaults::maintenance,
     true},
    {kGasPriceField.name, kGasPriceField.short_name, "€ je kg", &NewVehicleDefaults::gasPrice,
     true},
    {kPetrolPriceField.name, kPetrolPriceField.short_name, "€ je Liter",
     &NewVehicleDefaults::petrolPrice, true},
    {kDieselPriceField.name, kDieselPriceField.short_name, "€ je Liter",
     &NewVehicleDefaults::dieselPrice, true},
};

constexpr Figure<ConversionDefaults> kConversionFigures[] = {
    {kConversionCostField.name, kConversionCostField.short_name, "€",
     &ConversionDefaults::conversionCost, true},
    {kMaintenanceField.name, kMaintenanceField.short_name, "€", &ConversionDefaults::maintenance,
     true},
    {kPetrolBeforeField.name, kPetrolBeforeField.short_name, "l / 100 km",
     &ConversionDefaults::petrolBefore, true},
    {kPetrolAfterField.name, kPetrolAfterField.short_name, "l / 100 km",
     &ConversionDefaults::petrolAfter, true},
    {kGasAfterField.name, kGasAfterField.short_name, "kg / 100 km", &ConversionDefaults::gasAfter,
     true},
    {kGasPriceField.name, kGasPriceField.short_name, "€ je kg", &ConversionDefaults::gasPrice,
     true},
    {kPetrolPriceField.name, kPetrolPriceField.short_name, "€ je Liter",
     &ConversionDefaults::petrolPrice, true},
};

template <typename Defaults, std::size_t N>
std::vector<FigureChange> changes_of(const Figure<Defaults> (&figures)[N], const Defaults& before,
                                     const Defaults& now) {
    std::vector<FigureChange> changes;
    for (const auto& figure : figures) {
        if (before.*figure.text != now.*figure.text) {
            // kept stays empty here; the screen sets it where the user's own entry stays.
            changes.push_back({figure.field, figure.label, figure.unit, before.*figure.text,
                               now.*figure.text, figure.editable});
        }
    }
    return changes;
}

// The unit's words stay on the figure's line: "0,85 € je kg".
std::string unbroken(std::string unit) {
    // Each blank becomes a no-break space, so "€ je kg" cannot wrap away from its figure. The
    // search resumes at the replaced position, which no longer holds a blank.
    for (std::size_t at = unit.find(' '); at != std::string::npos; at = unit.find(' ', at)) {
        unit.replace(at, 1, "\u00A0");
    }
    return unit;
}

bool is_fuel_price(const FigureChange& change) {
    const std::string field = change.field;
    return field == kGasPriceField.name || field == kPetrolPriceField.name ||
           field == kDieselPriceField.name;
}

// What has changed: the vehicle's figures, the fuel prices, or both.
std::string changed_what(const std::string& vehicle, const std::vector<FigureChange>& changes,
                         bool unshown_changed) {
    const bool prices = std::any_of(changes.begin(), changes.end(), is_fuel_price);
    // Example: only Text10 changed gives prices true and figures false, so only the fuel prices
    // are named. Text10 with Text2, or Text10 with unshown_changed, names both. all_of on an empty
    // list is true, so without listed changes only unshown_changed counts as a vehicle change.
    const bool figures =
        unshown_changed || !std::all_of(changes.begin(), changes.end(), is_fuel_price);
    const std::string vehicle_data = "Die Fahrzeugdaten für „" + vehicle + "“";
    if (prices && figures) {
        return vehicle_data + " und die Kraftstoffpreise wurden";
    }
    return prices ? "Die Kraftstoffpreise wurden" : vehicle_data + " wurden";
}

// A figure with its unit; a note (the missing comparison vehicle) or an empty
// field as it reads.
std::string shown(const std::string& text, const char* unit) {
    if (text.empty()) {
        return "leer";
    }
    // A text without any letter counts as a figure and gets its unit, e.g. "1.500,00" becomes
    // "1.500,00 €". Text with a letter, such as a missing-comparison note, is quoted without a
    // unit.
    const bool figure = std::none_of(text.begin(), text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    return figure ? text + "\u00A0" + unbroken(unit) : "„" + text + "“";
}

} // namespace

std::vector<FigureChange> figure_changes(const NewVehicleDefaults& before,
                                         const NewVehicleDefaults& now) {
    return changes_of(kNewVehicleFigures, before, now);
}

std::vector<FigureChange> figure_changes(const ConversionDefaults& before,
                                         const ConversionDefaults& now) {
    return changes_of(kConversionFigures, before, now);
}

std::string figure_changes_message(const std::string& vehicle,
                                   const std::vector<FigureChange>& changes, bool unshown_changed) {
    // Neither a listed nor an unshown change: the message is empty.
    if (changes.empty() && !unshown_changed) {
        return {};
    }
    std::string text = changed_what(vehicle, changes, unshown_changed) + " inzwischen geändert.";
    if (!changes.empty()) {
        text += "\n";
        for (const FigureChange& change : changes) {
            text += "\n• " + std::string(change.label) + ": jetzt " +
                    shown(change.now, change.unit) + " (bisher " +
                    shown(change.before, change.unit) + ")";
            // Only a change the screen marked as kept adds that the user's entry stays instead of
            // the new figure.
            if (change.kept) {
                text += "; Ihre Eingabe " + shown(*change.kept, change.unit) + " bleibt stehen";
            }
        }
    }
    if (unshown_changed) {
        text += "\n\nAuch Angaben, die hier nicht angezeigt werden (etwa Verbrauch oder Hubraum), "
                "wurden geändert; die Berechnung verwendet die neuen Werte.";
    }
    text += "\n\nBitte prüfen Sie die Angaben, bevor Sie mit „weiter“ fortfahren.";
    return text;
}

} // namespace payback
