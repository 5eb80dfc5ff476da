#include "amortisation/payback/input_defaults.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

#include <algorithm>

namespace payback {

namespace {

using catalogue::Comparison;

// price_eur read as a German number text; a text that is no number stops the load.
double price(const catalogue::VehicleRecord& record, const char* file) {
    if (auto value = catalogue::LocaleNumber(record.price_eur)) {
        return *value;
    }
    throw catalogue::FileError(
        file, "enthält in Zeile " + std::to_string(record.line) + " den Preis „" +
                  catalogue::cp1252_to_utf8(record.price_eur) + "“, der keine Zahl ist.");
}

catalogue::GasVehicle gas_vehicle(const std::filesystem::path& directory, int n) {
    if (auto record = catalogue::read_gas_vehicle(directory, n)) {
        return *record;
    }
    throw no_vehicle_error(directory);
}

// The extra cost against the comparison vehicle, or the note that there is none.
std::string extra_cost(const std::filesystem::path& directory, int n,
                       const catalogue::GasVehicle& gas, Comparison comparison) {
    const auto other = catalogue::find_comparison_vehicle(directory, comparison, n);
    const catalogue::ComparisonDescription& described = catalogue::describe(comparison);
    if (!other) {
        return described.missing_note;
    }
    return extra_cost_text(price(gas, catalogue::kGasFile) - price(*other, described.file));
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
    const auto lines = catalogue::read_lines(directory, catalogue::kGasFile);
    if (lines.empty()) {
        throw no_vehicle_error(directory);
    }
    const std::size_t chosen = std::min(static_cast<std::size_t>(n), lines.size());
    const std::string& line = lines[chosen - 1];
    return line.substr(0, line.find(';')) == catalogue::kConversionMarker;
}

NewVehicleDefaults new_vehicle_defaults(const std::filesystem::path& directory, int n) {
    const catalogue::GasVehicle gas = gas_vehicle(directory, n);
    const catalogue::FuelPrices prices = catalogue::read_fuel_prices(directory);
    NewVehicleDefaults result;
    result.vehicle = vehicle_name(gas);
    result.price = catalogue::AmountText(price(gas, catalogue::kGasFile));
    result.maintenance = catalogue::AmountTextUngrouped(gas.maintenance_extra_eur);
    result.gasPrice = catalogue::LocaleNumberText(prices.price_h_gas);
    result.petrolPrice = catalogue::LocaleNumberText(prices.price_petrol);
    result.dieselPrice = catalogue::LocaleNumberText(prices.price_diesel);
    result.petrolExtraCost = extra_cost(directory, n, gas, Comparison::Petrol);
    result.dieselExtraCost = extra_cost(directory, n, gas, Comparison::Diesel);
    return result;
}

ConversionDefaults conversion_defaults(const std::filesystem::path& directory, int n) {
    const catalogue::GasVehicle gas = gas_vehicle(directory, n);
    const catalogue::FuelPrices prices = catalogue::read_fuel_prices(directory);
    ConversionDefaults result;
    result.vehicle = vehicle_name(gas);
    result.maintenance = catalogue::AmountTextUngrouped(gas.maintenance_extra_eur);
    result.gasPrice = catalogue::LocaleNumberText(prices.price_h_gas);
    result.petrolPrice = catalogue::LocaleNumberText(prices.price_petrol);
    // Without a petrol counterpart the two fields stay empty for the user to fill.
    if (const auto petrol =
            catalogue::find_comparison_vehicle(directory, Comparison::Conversion, n)) {
        result.conversionCost = catalogue::AmountText(price(*petrol, catalogue::kPetrolFile));
        result.petrolBefore = catalogue::LocaleNumberText(petrol->consumption_liquid);
    }
    result.petrolAfter = catalogue::LocaleNumberText(gas.consumption_liquid);
    result.gasAfter = catalogue::LocaleNumberText(gas.consumption_h_gas);
    return result;
}

} // namespace payback
