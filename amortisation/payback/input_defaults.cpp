#include "amortisation/payback/input_defaults.h"

#include "amortisation/payback/catalogue_fields.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

#include <algorithm>

namespace payback {

namespace {

using catalogue::Comparison;

// A figure the load step needs, or the file error naming where it stands.
double needed(std::variant<double, CalculationError> value) {
    if (const auto* error = std::get_if<CalculationError>(&value)) {
        throw as_file_error(*error);
    }
    return std::get<double>(value);
}

// price_eur read as a German number text; a price that is no number, or lies
// outside its range, stops the load.
double price(const catalogue::VehicleRecord& record, const char* file) {
    return needed(read_catalogue_text(kCataloguePrice, record.price_eur, file, record.line));
}

// A catalogue number that presets an input field, unless it lies beyond a
// double (it would show as 0). Its range is the input's, which the screen
// checks when the user goes on.
std::variant<double, CalculationError> preset_value(const CatalogueNumber& number, double value,
                                                    const char* file, int line) {
    CatalogueNumber any = number;
    any.min = -kUnbounded;
    any.max = kUnbounded;
    return check_catalogue_number(any, value, file, line);
}

double preset(const CatalogueNumber& number, double value, const char* file, int line) {
    return needed(preset_value(number, value, file, line));
}

// What the extra-cost field shows when the comparison vehicle's price cannot
// be read.
std::string bad_price_note(const CalculationError& error) {
    return "Preis ungültig (" + error.file + ", Zeile " + std::to_string(error.line) + ")";
}

// What a field shows whose preset the catalogue cannot give: the request to
// fill it in, and why.
std::string fill_in_note(const CalculationError& error) {
    return "Bitte ausfüllen: „" + error.name + "“ in " + error.file + ", Zeile " +
           std::to_string(error.line) + ", ist ungültig.";
}

catalogue::GasVehicle gas_vehicle(const catalogue::CatalogueState& state, int n) {
    if (auto record = state.gas_vehicle(n)) {
        return *record;
    }
    throw no_vehicle_error(state.directory());
}

// The extra cost against the comparison vehicle, or the note that there is none.
std::string extra_cost(const catalogue::CatalogueState& state, int n,
                       const catalogue::GasVehicle& gas, Comparison comparison) {
    const auto other = state.comparison_vehicle(comparison, n);
    const catalogue::ComparisonDescription& described = catalogue::describe(comparison);
    if (!other) {
        return described.missing_note;
    }
    // Only this comparison needs its vehicle's price: a price that cannot be
    // read shows here, and the other comparison still works.
    const auto other_price =
        read_catalogue_text(kCataloguePrice, other->price_eur, described.file, other->line);
    if (const auto* error = std::get_if<CalculationError>(&other_price)) {
        return bad_price_note(*error);
    }
    return extra_cost_text(price(gas, catalogue::kGasFile) - std::get<double>(other_price));
}

} // namespace

std::string vehicle_name(const catalogue::VehicleRecord& record) {
    return catalogue::cp1252_to_utf8(record.manufacturer + " " + record.model);
}

std::string extra_cost_text(double d) {
    return d >= 1 ? catalogue::AmountText(d) : catalogue::LocaleNumberText(d);
}

catalogue::FileError no_vehicle_error(const std::filesystem::path& directory) {
    return catalogue::FileError(catalogue::kGasFile,
                                "im Katalogordner „" + directory.string() +
                                    "“ enthält kein Fahrzeug: Schon ihre erste Zeile lässt sich "
                                    "nicht als Fahrzeug lesen (sie fehlt oder hat kein „;“).");
}

bool is_conversion_record(const std::filesystem::path& directory, int n) {
    return is_conversion_record(catalogue::CatalogueState::read(directory, {catalogue::kGasFile})
                                    .lines(catalogue::kGasFile),
                                n, directory);
}

bool is_conversion_record(const std::vector<std::string>& lines, int n,
                          const std::filesystem::path& directory) {
    if (lines.empty()) {
        throw no_vehicle_error(directory);
    }
    if (n < 1) {
        return false;
    }
    const std::size_t chosen = std::min(static_cast<std::size_t>(n), lines.size());
    const std::string& line = lines[chosen - 1];
    return line.substr(0, line.find(';')) == catalogue::kConversionMarker;
}

namespace {

struct ShownFuelPrices {
    std::string gas;
    std::string petrol;
    std::string diesel;
    std::optional<catalogue::Date> stored_on;
};

// The prices of "kraftstoff.txt" as the input fields show them; only those
// the screen shows are checked.
ShownFuelPrices fuel_prices(const catalogue::CatalogueState& state, bool with_diesel) {
    const catalogue::FuelPrices prices = state.fuel_prices();
    const auto shown = [](const CatalogueNumber& number, double value) {
        return catalogue::PriceText(preset(number, value, catalogue::kFuelPricesFile, 1));
    };
    ShownFuelPrices result;
    result.stored_on = prices.stored_on;
    result.gas = shown(kCatalogueGasPrice, prices.price_h_gas);
    result.petrol = shown(kCataloguePetrolPrice, prices.price_petrol);
    if (with_diesel) {
        result.diesel = shown(kCatalogueDieselPrice, prices.price_diesel);
    }
    return result;
}

} // namespace

std::string maintenance_text(const catalogue::GasVehicle& gas) {
    return catalogue::AmountTextUngrouped(
        preset(kCatalogueMaintenance, gas.maintenance_extra_eur, catalogue::kGasFile, gas.line));
}

NewVehicleDefaults new_vehicle_defaults(const std::filesystem::path& directory, int n) {
    return new_vehicle_defaults(catalogue::CatalogueState::read(directory), n);
}

ConversionDefaults conversion_defaults(const std::filesystem::path& directory, int n) {
    return conversion_defaults(catalogue::CatalogueState::read(directory), n);
}

NewVehicleDefaults new_vehicle_defaults(const catalogue::CatalogueState& state, int n) {
    const catalogue::GasVehicle gas = gas_vehicle(state, n);
    const ShownFuelPrices prices = fuel_prices(state, true);
    NewVehicleDefaults result;
    result.vehicle = vehicle_name(gas);
    result.price = catalogue::AmountText(price(gas, catalogue::kGasFile));
    result.maintenance = maintenance_text(gas);
    result.gasPrice = prices.gas;
    result.petrolPrice = prices.petrol;
    result.dieselPrice = prices.diesel;
    result.fuelPricesStoredOn = prices.stored_on;
    result.petrolExtraCost = extra_cost(state, n, gas, Comparison::Petrol);
    result.dieselExtraCost = extra_cost(state, n, gas, Comparison::Diesel);
    return result;
}

ConversionDefaults conversion_defaults(const catalogue::CatalogueState& state, int n) {
    const catalogue::GasVehicle gas = gas_vehicle(state, n);
    const ShownFuelPrices prices = fuel_prices(state, false);
    ConversionDefaults result;
    result.vehicle = vehicle_name(gas);
    result.maintenance = maintenance_text(gas);
    result.gasPrice = prices.gas;
    result.petrolPrice = prices.petrol;
    result.fuelPricesStoredOn = prices.stored_on;
    // The petrol counterpart only presets the conversion cost and the
    // consumption before the conversion. Without it, or where its field
    // cannot be used, the field stays empty and says that it must be filled in.
    const auto petrol = state.comparison_vehicle(Comparison::Conversion, n);
    if (!petrol) {
        result.conversionCostNote = kFillInNote;
        result.petrolBeforeNote = kFillInNote;
    } else {
        const auto cost = read_catalogue_text(kCataloguePrice, petrol->price_eur,
                                              catalogue::kPetrolFile, petrol->line);
        if (const auto* error = std::get_if<CalculationError>(&cost)) {
            result.conversionCostNote = fill_in_note(*error);
        } else {
            result.conversionCost = catalogue::AmountText(std::get<double>(cost));
        }
        const auto before = preset_value(kCataloguePetrolConsumption, petrol->consumption_liquid,
                                         catalogue::kPetrolFile, petrol->line);
        if (const auto* error = std::get_if<CalculationError>(&before)) {
            result.petrolBeforeNote = fill_in_note(*error);
        } else {
            result.petrolBefore = catalogue::LocaleNumberText(std::get<double>(before));
        }
    }
    result.petrolAfter = catalogue::LocaleNumberText(
        preset(kCataloguePetrolConsumption, gas.consumption_liquid, catalogue::kGasFile, gas.line));
    result.gasAfter = catalogue::LocaleNumberText(
        preset(kCatalogueGasConsumption, gas.consumption_h_gas, catalogue::kGasFile, gas.line));
    return result;
}

} // namespace payback
