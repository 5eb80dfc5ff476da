/*
 * Turns catalogue records into the texts the input screens start with. Both loaders read gas
 * record n and the fuel prices first, so a missing record or an unreadable file throws before any
 * field is set. Prices pass through price, which throws catalogue::FileError naming the file and
 * line when price_eur is no number. The extra costs and the conversion fields depend on finding
 * the comparison vehicle for n.
 */
#include "amortisation/screens/input_defaults.h"

#include "amortisation/screens/catalogue_text.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"
#include "catalogue/records.h"

namespace amortisation {

namespace {

using catalogue::ComparisonFuel;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// price_eur read as a German number text; a text that is no number stops the load.
double price(const catalogue::VehicleRecord& record, const char* file) {
    if (auto value = catalogue::LocaleNumber(record.price_eur)) {
        return *value;
    }
    // The message shows the record's price bytes converted from cp1252 to UTF-8.
    throw catalogue::FileError(
        file, "enthält in Zeile " + std::to_string(record.line) + " den Preis „" +
                  catalogue::cp1252_to_utf8(record.price_eur) + "“, der keine Zahl ist.");
}

catalogue::GasVehicle gasVehicle(const std::filesystem::path& directory, int n) {
    if (auto record = catalogue::read_gas_vehicle(directory, n)) {
        return *record;
    }
    throw noVehicleError(directory);
}

// The extra cost of the gas vehicle against its comparison vehicle in `fuel`:
// from one euro upwards as an amount, below that as a plain number (0, -1200).
QString extraCost(const std::filesystem::path& directory, int n, const catalogue::GasVehicle& gas,
                  ComparisonFuel fuel, const QString& missing) {
    const auto other = catalogue::find_comparison_vehicle(directory, fuel, n);
    // Without a comparison vehicle no price is read, so a bad price in its file cannot stop the
    // load.
    if (!other) {
        return missing;
    }
    const double d =
        price(gas, catalogue::kGasFile) - price(*other, catalogue::comparison_file_name(fuel));
    // Example: prices 25000 and 23800 give d = 1200, shown as an amount. 20000 against 21200 gives
    // -1200, shown as a plain number, as are 0,5 and 0.
    return text(d >= 1 ? catalogue::AmountText(d) : catalogue::LocaleNumberText(d));
}

} // namespace

NewVehicleDefaults loadNewVehicleDefaults(const std::filesystem::path& directory, int n) {
    const catalogue::GasVehicle gas = gasVehicle(directory, n);
    const catalogue::FuelPrices prices = catalogue::read_fuel_prices(directory);
    NewVehicleDefaults result;
    result.vehicle = vehicleName(gas);
    result.price = text(catalogue::AmountText(price(gas, catalogue::kGasFile)));
    result.maintenance = text(catalogue::AmountTextUngrouped(gas.maintenance_extra_eur));
    result.gasPrice = text(catalogue::LocaleNumberText(prices.price_h_gas));
    result.petrolPrice = text(catalogue::LocaleNumberText(prices.price_petrol));
    result.dieselPrice = text(catalogue::LocaleNumberText(prices.price_diesel));
    result.petrolExtraCost = extraCost(directory, n, gas, ComparisonFuel::Petrol, kNoPetrolVehicle);
    result.dieselExtraCost = extraCost(directory, n, gas, ComparisonFuel::Diesel, kNoDieselVehicle);
    return result;
}

ConversionDefaults loadConversionDefaults(const std::filesystem::path& directory, int n) {
    const catalogue::GasVehicle gas = gasVehicle(directory, n);
    const catalogue::FuelPrices prices = catalogue::read_fuel_prices(directory);
    ConversionDefaults result;
    result.vehicle = vehicleName(gas);
    result.maintenance = text(catalogue::AmountTextUngrouped(gas.maintenance_extra_eur));
    // Only the H-gas and petrol prices are taken from the fuel prices; the diesel price is not
    // used here.
    result.gasPrice = text(catalogue::LocaleNumberText(prices.price_h_gas));
    result.petrolPrice = text(catalogue::LocaleNumberText(prices.price_petrol));
    // Without a petrol counterpart the two fields stay empty for the user to fill.
    if (const auto petrol =
            catalogue::find_comparison_vehicle(directory, ComparisonFuel::Petrol, n)) {
        // The conversion cost is the petrol counterpart's price and the before consumption is that
        // counterpart's consumption; the gas record supplies both after values.
        result.conversionCost = text(catalogue::AmountText(price(*petrol, catalogue::kPetrolFile)));
        result.petrolBefore = text(catalogue::LocaleNumberText(petrol->consumption_liquid));
    }
    result.petrolAfter = text(catalogue::LocaleNumberText(gas.consumption_liquid));
    result.gasAfter = text(catalogue::LocaleNumberText(gas.consumption_h_gas));
    return result;
}

} // namespace amortisation
