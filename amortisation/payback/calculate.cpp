// The calculation of the three result screens, step by step as the screens
// fill their fields. Every money result and the CO2 figure is carried as the
// screen carries it: written as locale text and read back, that is rounded to
// 15 significant digits (Carry15). The operation order of each formula is kept
// as written, since it decides the last digit.

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/payback.h"
#include "amortisation/payback/payback_year.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"

#include <array>
#include <cmath>
#include <string_view>

namespace payback {

namespace {

using catalogue::AmountText;
using catalogue::Carry15;
using catalogue::CountText;
using catalogue::LocaleNumber;
using catalogue::LocaleNumberText;

// Internal signal of a text that holds no number; calculate() turns it into
// its error value.
struct Failure {
    CalculationError error;
};

// CO2 factors in tenths of a kg per litre or kg.
constexpr double kPetrolCo2 = 24;
constexpr double kDieselCo2 = 26.7;
constexpr double kGasCo2 = 26.63;
// Vehicle tax in euros per 100 ccm and year.
constexpr double kDieselTax = 15.44;
constexpr double kGasTax = 6.75;

double input_number(const std::string& text, const InputField& field) {
    const auto value = LocaleNumber(text);
    if (!value) {
        CalculationError error;
        error.kind = CalculationError::Kind::Input;
        error.field = field.name;
        error.prompt = field.prompt;
        throw Failure{error};
    }
    return *value;
}

[[noreturn]] void bad_catalogue_field(const char* file, int line, const char* field) {
    CalculationError error;
    error.kind = CalculationError::Kind::CatalogueField;
    error.file = file;
    error.line = line;
    error.field = field;
    throw Failure{error};
}

// A catalogue price shown as an amount (N4) and read back as the price used.
std::string price_text(const catalogue::VehicleRecord& record, const char* file) {
    auto text = catalogue::CataloguePriceText(record.price_eur);
    if (!text) {
        bad_catalogue_field(file, record.line, "price_eur");
    }
    return *text;
}

std::string field_name(int number) {
    return "Text" + std::to_string(number);
}

// The five-year table and the yearly fuel saving, computed from the values of
// the inputs. The subsidy, insurance and maintenance texts are read where they
// enter the first formula, as the screen reads them.
struct Table {
    double gas_quantity = 0;        // Qg
    double comparison_quantity = 0; // Qc
    double first_year_cost = 0;     // G1
    double yearly_cost = 0;         // G
    double comparison_cost = 0;     // K
    std::array<double, 5> balances{};
    double fuel_saving = 0; // E
};

struct TableInputs {
    double mileage;           // M
    double gas_consumption;   // Cg
    double other_consumption; // Cc
    double gas_price;         // Pg
    double other_price;       // Pc
    double first_year_outlay; // Vg - Vc, or the conversion cost U
};

Table compute_table(const TableInputs& in, const InputTexts& texts) {
    Table t;
    const double m = in.mileage;
    t.gas_quantity = Carry15((m / 100) * in.gas_consumption);
    t.comparison_quantity = Carry15((m / 100) * in.other_consumption);
    const double qg = t.gas_quantity;
    const double qc = t.comparison_quantity;
    const double pg = in.gas_price;
    const double pc = in.other_price;

    const double f = input_number(texts.subsidy, kSubsidyField);
    const double r = input_number(texts.insurance, kInsuranceField);
    const double w = input_number(texts.maintenance, kMaintenanceField);
    t.first_year_cost = Carry15((((in.first_year_outlay + qg * pg) - f) - r) + w);
    t.yearly_cost = Carry15(((qg * pg) - r) + w);
    t.comparison_cost = Carry15(qc * pc);

    const double k = t.comparison_cost;
    t.balances[0] = Carry15(k - t.first_year_cost);
    for (std::size_t year = 1; year < t.balances.size(); ++year) {
        t.balances[year] = Carry15((k - t.yearly_cost) + t.balances[year - 1]);
    }
    t.fuel_saving = Carry15(qc * pc - qg * pg);
    return t;
}

// Z: the comparison's yearly CO2 minus the gas vehicle's, in kg, rounded half
// up, carried as the screen carries it.
double co2_reduction(const TableInputs& in, double other_factor) {
    const double m = in.mileage;
    const double cc = in.other_consumption;
    const double cg = in.gas_consumption;
    return Carry15(
        std::floor(0.5 + 0.1 * (((cc / 100) * other_factor) * m - ((cg / 100) * kGasCo2) * m)));
}

// The table's cells, the fuel saving, the payback sentence and the CO2 figure
// (shown as a whole number; the diesel screen replaces it below).
void put_results(const Table& t, double co2, PaybackResult& result) {
    auto& texts = result.texts;
    texts["Text82"] = AmountText(t.fuel_saving);
    for (int row = 0; row < 5; ++row) {
        const int base = 10 * (row + 2);
        texts[field_name(base + 1)] = CountText(t.gas_quantity);
        texts[field_name(base + 2)] = AmountText(row == 0 ? t.first_year_cost : t.yearly_cost);
        texts[field_name(base + 3)] = CountText(t.comparison_quantity);
        texts[field_name(base + 4)] = AmountText(t.comparison_cost);
        texts[field_name(base + 5)] = AmountText(t.balances[static_cast<std::size_t>(row)]);
    }

    // S is read from row 5 of the table: its comparison cost minus its gas cost.
    const double saving = t.comparison_cost - t.yearly_cost;
    result.payback_year = payback_year(t.balances, saving);
    if (result.payback_year) {
        texts["Text81"] = payback_year_text(*result.payback_year);
    } else {
        texts["Text81"] = "";
        result.text81_visible = false;
        result.label17_caption = kNeverPaysOffSentence;
    }
    texts["Text83"] = CountText(co2);
}

// Mileage and the two prices as the screen shows and reads them (C3.1, C3.2).
struct Usage {
    double mileage;
    double gas_price;
    double other_price;
};

Usage read_usage(const InputTexts& in, const std::string& other_price_text,
                 const InputField& other_price_field, PaybackResult& result) {
    Usage usage{};
    usage.mileage = input_number(in.mileage, kMileageField);
    result.texts["Text14"] = CountText(usage.mileage);
    result.texts["Text16"] = in.gas_price;
    result.texts["Text17"] = other_price_text;
    usage.gas_price = input_number(in.gas_price, kGasPriceField);
    usage.other_price = input_number(other_price_text, other_price_field);
    return usage;
}

PaybackResult compare_with_model(catalogue::ComparisonFuel fuel, const InputTexts& in,
                                 const Records& records) {
    const bool diesel = fuel == catalogue::ComparisonFuel::Diesel;
    const char* other_file = catalogue::comparison_file_name(fuel);
    if (!records.comparison) {
        CalculationError error;
        error.kind = CalculationError::Kind::MissingComparison;
        error.file = other_file;
        error.n = records.n;
        throw Failure{error};
    }
    const catalogue::GasVehicle& gas = records.gas;
    const catalogue::ComparisonVehicle& other = *records.comparison;

    PaybackResult result;
    auto& texts = result.texts;
    texts["Text1"] = catalogue::cp1252_to_utf8(gas.manufacturer);
    texts["Text2"] = catalogue::cp1252_to_utf8(gas.model);
    texts["Text3"] = "Erdgas";
    texts["Text4"] = catalogue::cp1252_to_utf8(gas.displacement_ccm);
    texts["Text8"] = catalogue::cp1252_to_utf8(other.manufacturer);
    texts["Text9"] = catalogue::cp1252_to_utf8(other.model);
    texts["Text10"] = diesel ? "Diesel" : "Benzin";
    texts["Text11"] = catalogue::cp1252_to_utf8(other.displacement_ccm);
    texts["Text15"] = "H-Gas";
    result.link_visible =
        diesel ? in.petrol_extra_cost != kNoPetrolModel : in.diesel_extra_cost != kNoDieselModel;

    const Usage usage = diesel ? read_usage(in, in.diesel_price, kDieselPriceField, result)
                               : read_usage(in, in.petrol_price, kPetrolPriceField, result);

    texts["Text5"] = price_text(gas, catalogue::kGasFile);
    texts["Text12"] = price_text(other, other_file);
    const double gas_price_eur = *LocaleNumber(texts["Text5"]);
    const double other_price_eur = *LocaleNumber(texts["Text12"]);

    // Consumptions go through their locale texts, as shown.
    texts["Text6"] = LocaleNumberText(gas.consumption_h_gas);
    texts["Text13"] = LocaleNumberText(other.consumption_liquid);
    texts["Text7"] = LocaleNumberText(gas.consumption_liquid);

    const TableInputs table_inputs{usage.mileage,
                                   Carry15(gas.consumption_h_gas),
                                   Carry15(other.consumption_liquid),
                                   usage.gas_price,
                                   usage.other_price,
                                   gas_price_eur - other_price_eur};
    const Table table = compute_table(table_inputs, in);
    const double co2 = co2_reduction(table_inputs, diesel ? kDieselCo2 : kPetrolCo2);
    put_results(table, co2, result);

    if (diesel) {
        if (co2 < 1) {
            texts["Text83"] = LocaleNumberText(co2);
            result.co2_visible = false;
            result.label16_caption = kNoCo2Caption;
        }
        const auto gas_ccm = LocaleNumber(texts["Text4"]);
        if (!gas_ccm) {
            bad_catalogue_field(catalogue::kGasFile, gas.line, "displacement_ccm");
        }
        const auto other_ccm = LocaleNumber(texts["Text11"]);
        if (!other_ccm) {
            bad_catalogue_field(other_file, other.line, "displacement_ccm");
        }
        const double tax =
            Carry15(((*other_ccm * kDieselTax) / 100) - ((*gas_ccm * kGasTax) / 100));
        texts["Text84"] = AmountText(tax);
    }
    return result;
}

PaybackResult convert(const InputTexts& in, const Records& records) {
    PaybackResult result;
    auto& texts = result.texts;
    texts["Text1"] = catalogue::cp1252_to_utf8(records.gas.manufacturer);
    texts["Text3"] = "Erdgas";
    // The counterpart only names the car; without one these stay empty.
    texts["Text8"] = records.comparison
                         ? catalogue::cp1252_to_utf8(records.comparison->manufacturer)
                         : std::string();
    texts["Text10"] = "Benzin";
    texts["Text11"] = records.comparison
                          ? catalogue::cp1252_to_utf8(records.comparison->displacement_ccm)
                          : std::string();
    texts["Text15"] = "H-Gas";

    const Usage usage = read_usage(in, in.petrol_price, kPetrolPriceField, result);

    texts["Text12"] = AmountText(input_number(in.conversion_cost, kConversionCostField));
    const double conversion_cost = *LocaleNumber(texts["Text12"]);

    texts["Text6"] = in.gas_after;
    texts["Text13"] = in.petrol_before;
    texts["Text7"] = in.petrol_after;
    const double gas_consumption = input_number(in.gas_after, kGasAfterField);
    const double petrol_consumption = input_number(in.petrol_before, kPetrolBeforeField);

    const TableInputs table_inputs{usage.mileage,   gas_consumption,   petrol_consumption,
                                   usage.gas_price, usage.other_price, conversion_cost};
    const Table table = compute_table(table_inputs, in);
    put_results(table, co2_reduction(table_inputs, kPetrolCo2), result);
    return result;
}

} // namespace

const std::string& PaybackResult::text(const std::string& field) const {
    static const std::string empty;
    const auto found = texts.find(field);
    return found == texts.end() ? empty : found->second;
}

Outcome calculate(Comparison comparison, const InputTexts& inputs, const Records& records) {
    try {
        switch (comparison) {
        case Comparison::Petrol:
            return compare_with_model(catalogue::ComparisonFuel::Petrol, inputs, records);
        case Comparison::Diesel:
            return compare_with_model(catalogue::ComparisonFuel::Diesel, inputs, records);
        case Comparison::Conversion:
            return convert(inputs, records);
        }
    } catch (const Failure& failure) {
        return failure.error;
    }
    return CalculationError{};
}

} // namespace payback
