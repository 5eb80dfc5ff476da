// The calculation of the three result screens, step by step as the screens
// fill their fields. Every money result and the CO2 figure is carried as the
// screen carries it: written as locale text and read back, that is rounded to
// 15 significant digits (Carry15). The operation order of each formula is kept
// as written, since it decides the last digit.

#include "amortisation/payback/catalogue_fields.h"
#include "amortisation/payback/chart.h"
#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/payback.h"
#include "amortisation/payback/payback_year.h"
#include "amortisation/payback/table.h"
#include "amortisation/payback/what_if.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

#include <array>
#include <cmath>

namespace payback {

namespace {

using catalogue::AmountText;
using catalogue::Carry15;
using catalogue::ComparisonDescription;
using catalogue::CountText;
using catalogue::LocaleNumber;
using catalogue::LocaleNumberText;

// Internal signal of an input or catalogue field that cannot be used;
// calculate() turns it into its error value.
struct Failure {
    CalculationError error;
};

std::string shown(const std::string& catalogue_bytes) {
    return catalogue::cp1252_to_utf8(catalogue_bytes);
}

// The value, or its error thrown as the calculation's failure.
double checked(std::variant<double, CalculationError> value) {
    if (auto* error = std::get_if<CalculationError>(&value)) {
        throw Failure{std::move(*error)};
    }
    return std::get<double>(value);
}

double input_number(const std::string& text, const InputField& field) {
    return checked(read_input(field, text));
}

// A catalogue consumption, shown as locale text and used as read back.
double consumption(const CatalogueNumber& number, double value, const char* file, int line) {
    return checked(check_catalogue_number(number, value, file, line));
}

// A catalogue price shown as an amount (N4), to be read back as the price used.
std::string price_text(const catalogue::VehicleRecord& record, const char* file) {
    return AmountText(
        checked(read_catalogue_text(kCataloguePrice, record.price_eur, file, record.line)));
}

// The table's inputs: the usage, the two consumptions and the first year's
// outlay, with the subsidy, insurance and maintenance texts read where the
// first formula takes them, as the screen reads them.
TableInputs table_inputs(double mileage, double gas_consumption, double other_consumption,
                         double gas_price, double other_price, double first_year_outlay,
                         const InputTexts& texts) {
    TableInputs in{mileage,   gas_consumption, other_consumption,
                   gas_price, other_price,     first_year_outlay};
    in.subsidy = input_number(texts.subsidy, kSubsidyField);
    in.insurance = input_number(texts.insurance, kInsuranceField);
    in.maintenance = input_number(texts.maintenance, kMaintenanceField);
    return in;
}

// Z: the comparison's yearly CO2 minus the gas vehicle's, in kg, rounded half
// up, carried as the screen carries it.
double co2_reduction(const TableInputs& in, double other_factor) {
    const double m = in.mileage;
    const double cc = in.other_consumption;
    const double cg = in.gas_consumption;
    return Carry15(std::floor(0.5 + 0.1 * (((cc / 100) * other_factor) * m -
                                           ((cg / 100) * catalogue::kGasCo2Factor) * m)));
}

// The table's cells, the fuel saving and the payback sentence.
void put_table(const Table& t, PaybackResult& result) {
    result.fuel_saving = AmountText(t.fuel_saving);
    for (std::size_t row = 0; row < result.years.size(); ++row) {
        result.years[row] = YearRow{
            .gas_quantity = CountText(t.gas_quantity),
            .gas_cost = AmountText(row == 0 ? t.first_year_cost : t.yearly_cost),
            .comparison_quantity = CountText(t.comparison_quantity),
            .comparison_cost = AmountText(t.comparison_cost),
            .balance = AmountText(t.balances[row]),
        };
    }
    result.payback.year = table_payback_year(t);
    if (result.payback.year) {
        result.payback.text = payback_year_ordinal(*result.payback.year);
        result.payback.sentence = std::string(kPaybackSentenceStart) + " " + result.payback.text +
                                  " " + kPaybackSentenceEnd;
    }
}

std::string vehicle_name(const VehicleColumn& vehicle) {
    return vehicle.model.empty() ? vehicle.manufacturer
                                 : vehicle.manufacturer + " " + vehicle.model;
}

// What the table was computed from, and the chart drawn from it: both cost
// lines and the payback years at a gas price 10 % lower and higher, computed
// as the table is.
void put_chart(const TableInputs& in, double comparison_purchase,
               const ComparisonDescription& described, PaybackResult& result) {
    WhatIfBasis& basis = result.what_if;
    basis.comparison = described.comparison;
    basis.table = in;
    basis.comparison_purchase = comparison_purchase;
    basis.gas_vehicle = vehicle_name(result.gas);
    basis.comparison_vehicle = vehicle_name(result.comparison);
    basis.period = chart_last_year(result.payback.year);
    result.chart = what_if_chart(basis, starting_values(basis));
}

// The CO2 figure as a whole number, or, where the comparison says so, the
// message that there is no reduction.
void put_co2(double co2, const ComparisonDescription& described, PaybackResult& result) {
    result.co2.kg = co2;
    if (described.co2_message_below_one_kg && co2 < 1) {
        result.co2.text = LocaleNumberText(co2);
        result.co2.shown = false;
        result.co2.caption = kNoCo2Caption;
        return;
    }
    result.co2.text = CountText(co2);
}

// Mileage and the two prices as the screen shows and reads them (C3.1, C3.2).
struct Usage {
    double mileage;
    double gas_price;
    double other_price;
};

Usage read_usage(const InputTexts& in, const ComparisonDescription& described,
                 PaybackResult& result) {
    Usage usage{};
    usage.mileage = input_number(in.mileage, kMileageField);
    result.inputs.mileage = CountText(usage.mileage);
    result.inputs.fuel = "H-Gas";
    usage.gas_price = input_number(in.gas_price, kGasPriceField);
    usage.other_price = input_number(in.comparison_price, input_field(described.price_field));
    // Shown as prices are written, "1,20" also where "1,2" was typed.
    result.inputs.gas_price = catalogue::PriceText(usage.gas_price);
    result.inputs.comparison_price = catalogue::PriceText(usage.other_price);
    return usage;
}

// T: the comparison vehicle's yearly tax minus the gas vehicle's, both from
// their engine sizes. Only the tax saving needs them: an engine size that is
// no number leaves the rest of the result standing and says why there is no
// tax saving.
void put_tax_saving(double rate, const Records& records, const ComparisonDescription& described,
                    PaybackResult& result) {
    auto gas_ccm = read_catalogue_text(kCatalogueDisplacement, records.gas.displacement_ccm,
                                       catalogue::kGasFile, records.gas.line);
    auto other_ccm =
        read_catalogue_text(kCatalogueDisplacement, records.comparison->displacement_ccm,
                            described.file, records.comparison->line);
    for (auto* ccm : {&gas_ccm, &other_ccm}) {
        if (auto* error = std::get_if<CalculationError>(ccm)) {
            result.tax_error = std::move(*error);
            result.tax_caption = kNoTaxCaption;
            return;
        }
    }
    const double saving =
        Carry15(((std::get<double>(other_ccm) * rate) / 100) -
                ((std::get<double>(gas_ccm) * catalogue::kGasTaxPer100Ccm) / 100));
    result.tax_saving = AmountText(saving);
    result.what_if.tax_saving = saving;
}

PaybackResult compare_with_model(const ComparisonDescription& described, const InputTexts& in,
                                 const Records& records) {
    if (!records.comparison) {
        CalculationError error;
        error.kind = CalculationError::Kind::MissingComparison;
        error.file = described.file;
        error.n = records.n;
        throw Failure{error};
    }
    const catalogue::GasVehicle& gas = records.gas;
    const catalogue::ComparisonVehicle& other = *records.comparison;

    PaybackResult result;
    result.gas.manufacturer = shown(gas.manufacturer);
    result.gas.model = shown(gas.model);
    result.gas.engine = "Erdgas";
    result.gas.displacement = shown(gas.displacement_ccm);
    result.comparison.manufacturer = shown(other.manufacturer);
    result.comparison.model = shown(other.model);
    result.comparison.engine = described.fuel;
    result.comparison.displacement = shown(other.displacement_ccm);
    result.link_visible =
        described.switch_to &&
        in.switch_extra_cost != catalogue::describe(*described.switch_to).missing_note;

    const Usage usage = read_usage(in, described, result);

    result.gas.price = price_text(gas, catalogue::kGasFile);
    result.comparison.price = price_text(other, described.file);
    const double gas_price_eur = *LocaleNumber(result.gas.price);
    const double other_price_eur = *LocaleNumber(result.comparison.price);

    // Consumptions go through their locale texts, as shown.
    const double gas_consumption =
        consumption(kCatalogueGasConsumption, gas.consumption_h_gas, catalogue::kGasFile, gas.line);
    const double other_consumption = consumption(
        liquid_consumption(described.file), other.consumption_liquid, described.file, other.line);
    const double gas_liquid_consumption = consumption(
        kCataloguePetrolConsumption, gas.consumption_liquid, catalogue::kGasFile, gas.line);
    result.gas.gas_consumption = LocaleNumberText(gas_consumption);
    result.comparison.liquid_consumption = LocaleNumberText(other_consumption);
    result.gas.liquid_consumption = LocaleNumberText(gas_liquid_consumption);

    const TableInputs inputs =
        table_inputs(usage.mileage, Carry15(gas_consumption), Carry15(other_consumption),
                     usage.gas_price, usage.other_price, gas_price_eur - other_price_eur, in);
    put_table(compute_table(inputs), result);
    put_chart(inputs, other_price_eur, described, result);
    put_co2(co2_reduction(inputs, described.co2_factor), described, result);
    if (described.tax_per_100_ccm) {
        put_tax_saving(*described.tax_per_100_ccm, records, described, result);
    }
    return result;
}

PaybackResult convert(const ComparisonDescription& described, const InputTexts& in,
                      const Records& records) {
    PaybackResult result;
    // Both columns are the user's own car, before and after; the records'
    // maker "Umrüstungskalkulation" names no car.
    result.gas.manufacturer = kConvertedCar;
    result.gas.engine = "Erdgas";
    result.comparison.manufacturer = kConvertedCar;
    // The counterpart only gives the engine size; without one it stays empty.
    if (records.comparison) {
        result.comparison.displacement = shown(records.comparison->displacement_ccm);
    }
    result.comparison.engine = described.fuel;

    const Usage usage = read_usage(in, described, result);

    result.comparison.price = AmountText(input_number(in.conversion_cost, kConversionCostField));
    const double conversion_cost = *LocaleNumber(result.comparison.price);

    result.gas.gas_consumption = in.gas_after;
    result.comparison.liquid_consumption = in.petrol_before;
    result.gas.liquid_consumption = in.petrol_after;
    const double gas_consumption = input_number(in.gas_after, kGasAfterField);
    const double petrol_consumption = input_number(in.petrol_before, kPetrolBeforeField);

    const TableInputs inputs =
        table_inputs(usage.mileage, gas_consumption, petrol_consumption, usage.gas_price,
                     usage.other_price, conversion_cost, in);
    put_table(compute_table(inputs), result);
    // The converted car is the user's already: only the conversion is bought.
    put_chart(inputs, 0, described, result);
    put_co2(co2_reduction(inputs, described.co2_factor), described, result);
    return result;
}

} // namespace

Outcome calculate(Comparison comparison, const InputTexts& inputs, const Records& records) {
    const ComparisonDescription& described = catalogue::describe(comparison);
    try {
        return described.conversion ? convert(described, inputs, records)
                                    : compare_with_model(described, inputs, records);
    } catch (const Failure& failure) {
        return failure.error;
    }
}

} // namespace payback
