#include "amortisation/payback/chosen_vehicle.h"

#include "amortisation/payback/input_defaults.h"

#include "catalogue/cp1252.h"
#include "catalogue/records.h"

#include <algorithm>
#include <cstdlib>

namespace payback {

namespace {

using catalogue::Comparison;

// manufacturer, blank, model of a catalogue line, as a list shows it.
std::string entry_of(const std::string& line) {
    return catalogue::vehicle_list({line}, catalogue::ListRule::EveryLine).front();
}

std::string quoted(const std::string& catalogue_text) {
    return "\u201E" + catalogue::cp1252_to_utf8(catalogue_text) + "\u201C";
}

// A comparison line without its gas_ref, which follows the gas vehicle's place.
std::optional<std::string_view> without_reference(const std::optional<std::string>& line) {
    if (!line) {
        return std::nullopt;
    }
    return std::string_view(*line).substr(0, line->rfind(';'));
}

const std::optional<std::string>& paired_line(const ChosenVehicle& chosen, Comparison comparison) {
    return comparison == Comparison::Diesel ? chosen.diesel_line : chosen.petrol_line;
}

} // namespace

std::vector<std::string> gas_vehicle_entries(const catalogue::CatalogueState& state) {
    auto entries = catalogue::vehicle_list_in(state.text(catalogue::kGasFile),
                                              catalogue::ListRule::StopAtNonRecord);
    if (entries.empty()) {
        throw no_vehicle_error(state.directory());
    }
    return entries;
}

std::vector<std::string> gas_vehicle_entries(const std::filesystem::path& directory) {
    // A change konfig could not finish is completed before anything is read.
    return gas_vehicle_entries(catalogue::CatalogueState::read(directory, {catalogue::kGasFile}));
}

std::optional<int> find_entry(const std::vector<std::string>& entries, std::string_view entry,
                              int line) {
    std::optional<int> nearest;
    for (int n = 1; n <= static_cast<int>(entries.size()); ++n) {
        if (entries[static_cast<std::size_t>(n - 1)] == entry &&
            (!nearest || std::abs(n - line) < std::abs(*nearest - line))) {
            nearest = n;
        }
    }
    return nearest;
}

ChosenVehicle chosen_at(const catalogue::CatalogueState& state, int n) {
    const auto lines = state.lines(catalogue::kGasFile);
    ChosenVehicle chosen;
    chosen.line = n;
    chosen.gas_line = lines.at(static_cast<std::size_t>(n - 1));
    chosen.entry = entry_of(chosen.gas_line);
    // A file a screen does not need may be missing (the conversion reads no
    // diesel.txt); the screen that needs it reports it.
    if (state.has(catalogue::kPetrolFile)) {
        chosen.petrol_line = state.comparison_line(Comparison::Petrol, n);
    }
    if (state.has(catalogue::kDieselFile)) {
        chosen.diesel_line = state.comparison_line(Comparison::Diesel, n);
    }
    if (state.has(catalogue::kFuelPricesFile)) {
        const auto prices = state.lines(catalogue::kFuelPricesFile);
        chosen.fuel_prices_line = prices.empty() ? std::string() : prices.front();
    }
    return chosen;
}

Location locate(const catalogue::CatalogueState& state, const ChosenVehicle& chosen,
                std::optional<Comparison> in_use) {
    const auto lines = state.lines(catalogue::kGasFile);
    const auto entries = catalogue::vehicle_list(lines, catalogue::ListRule::StopAtNonRecord);
    const auto n = find_entry(entries, chosen.entry, chosen.line);
    if (!n) {
        return {Found::Gone};
    }
    const std::string& line = lines[static_cast<std::size_t>(*n - 1)];
    if (std::count(line.begin(), line.end(), ';') < catalogue::kVehicleFieldCount - 1) {
        return {Found::Incomplete, *n};
    }
    if (chosen.gas_line.empty()) {
        return {Found::Same, *n}; // chosen on the list, nothing shown from it yet
    }
    const ChosenVehicle now = chosen_at(state, *n);
    bool changed =
        now.gas_line != chosen.gas_line || now.fuel_prices_line != chosen.fuel_prices_line;
    for (const Comparison comparison : {Comparison::Petrol, Comparison::Diesel}) {
        const auto& was = paired_line(chosen, comparison);
        const auto& is = paired_line(now, comparison);
        // The comparison vehicle in use must still be the same car; the
        // conversion's counterpart only presets figures, which may change.
        if (was && in_use == comparison && (!is || entry_of(*is) != entry_of(*was))) {
            return {Found::ComparisonGone, *n};
        }
        changed = changed || without_reference(was) != without_reference(is);
    }
    return {changed ? Found::Changed : Found::Same, *n};
}

namespace {

// The line's fields with those the input screen shows taken out (numbers
// from 1, as the files count them).
std::vector<std::string> unshown_fields(const std::optional<std::string>& line,
                                        const std::vector<int>& shown) {
    if (!line) {
        return {};
    }
    auto fields = catalogue::split_fields(*line, catalogue::kVehicleFieldCount);
    for (const int field : shown) {
        fields[static_cast<std::size_t>(field - 1)].clear();
    }
    return fields;
}

} // namespace

bool unshown_changed(const ChosenVehicle& before, const ChosenVehicle& now, bool conversion) {
    // Price 5 and maintenance 15 show on the new vehicle's screen, a
    // comparison vehicle's price 5 as its extra cost; the conversion's screen
    // shows the gas consumption 6, the petrol consumption 8 and maintenance 15
    // of its record, and the price 5 and consumption 8 of its counterpart. A
    // comparison line's reference 16 only follows the gas vehicle's place.
    const std::vector<int> gas_shown = conversion ? std::vector{6, 8, 15} : std::vector{5, 15};
    const std::vector<int> petrol_shown = conversion ? std::vector{5, 8, 16} : std::vector{5, 16};
    return unshown_fields(before.gas_line, gas_shown) != unshown_fields(now.gas_line, gas_shown) ||
           unshown_fields(before.petrol_line, petrol_shown) !=
               unshown_fields(now.petrol_line, petrol_shown) ||
           (!conversion && unshown_fields(before.diesel_line, {5, 16}) !=
                               unshown_fields(now.diesel_line, {5, 16}));
}

std::string gone_message(const ChosenVehicle& chosen) {
    return quoted(chosen.entry) +
           " ist nicht mehr im Fahrzeugkatalog: Die Fahrzeugdaten wurden geändert, seit Sie "
           "das Fahrzeug ausgewählt haben.\n\nBitte wählen Sie Ihr Fahrzeug erneut aus der Liste "
           "aus.";
}

namespace {

std::string comparison_gone(const ChosenVehicle& chosen, Comparison comparison) {
    const auto& was = paired_line(chosen, comparison);
    const std::string kind = comparison == Comparison::Diesel ? "Dieselfahrzeug" : "Benzinfahrzeug";
    return "Das vergleichbare " + kind + " " + (was ? quoted(entry_of(*was)) + " " : "") + "zu " +
           quoted(chosen.entry) +
           " ist nicht mehr im Fahrzeugkatalog: Die Fahrzeugdaten wurden geändert, seit Sie "
           "das Fahrzeug ausgewählt haben.";
}

} // namespace

std::string comparison_gone_message(const ChosenVehicle& chosen, Comparison comparison) {
    return comparison_gone(chosen, comparison) +
           "\n\nBitte wählen Sie Ihr Fahrzeug erneut aus der Liste aus.";
}

std::string other_comparison_gone_message(const ChosenVehicle& chosen, Comparison comparison) {
    const std::string shown =
        comparison == Comparison::Diesel ? "Benzinfahrzeug" : "Dieselfahrzeug";
    return comparison_gone(chosen, comparison) + "\n\nEin Vergleich mit " +
           (comparison == Comparison::Diesel ? "einem Diesel" : "einem Benziner") +
           " ist daher nicht möglich; Ihr Ergebnis im Vergleich mit dem " + shown +
           " bleibt stehen.";
}

catalogue::FileError incomplete_line_error(int n) {
    return catalogue::FileError(catalogue::kGasFile,
                                "ist in Zeile " + std::to_string(n) +
                                    " unvollständig: Ein Fahrzeug braucht 16 durch „;“ "
                                    "getrennte Angaben.");
}

} // namespace payback
