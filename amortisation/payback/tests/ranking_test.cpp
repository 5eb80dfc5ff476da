// Every car of the catalogue ranked for the user's own figures: each row must
// be what the user would get by choosing that vehicle on the start screen,
// typing the same figures into the input screen, and setting the period (and,
// against a diesel, the vehicle tax) in the chart's panel.

#include "support/payback_fixtures.h"

#include "amortisation/payback/input_defaults.h"
#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/loader.h"
#include "amortisation/payback/ranking.h"
#include "catalogue/number_text.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/example_catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace payback::testing {
namespace {

using catalogue::CatalogueState;
using catalogue::Comparison;
using catalogue::CountText;
using catalogue::LocaleNumberText;

// Checks rank_vehicles row by row against the single-vehicle road. full_calculation fills the
// input screen fields from the catalogue presets, types the user's figures over them, calculates
// the result from load_records and sets the period and tax in the chart panel; every figure of the
// matching ranking row must equal it exactly. This runs on the example catalogue and on a seeded
// generated catalogue written to a temporary folder. Further tests check rows without a model, the
// single conversion row, the diesel tax, the payback wording, refused figures, and the change line
// that ranking_changes writes after a catalogue edit.
const std::filesystem::path kExample = KALVARO_EXAMPLE_CATALOGUE;

// The other road: the input screen's fields as its load step fills them, the
// user's figures typed over them, the result's calculation, then the panel.
struct FullCalculation {
    PaybackResult result;
    WhatIf panel;
};

// Fields are keyed by their input-screen names: a conversion takes conversion_defaults and a new
// vehicle takes new_vehicle_defaults for line n. The user's figures are written after the presets,
// so they replace any preset stored under the same name.
FullCalculation full_calculation(const std::filesystem::path& folder, int n,
                                 Comparison comparison, const RankingValues& values) {
    std::map<std::string, std::string, std::less<>> fields;
    if (comparison == Comparison::Conversion) {
        const ConversionDefaults presets = conversion_defaults(folder, n);
        fields = {{"Text2", presets.conversionCost}, {"Text8", presets.maintenance},
                  {"Text20", presets.petrolBefore},  {"Text21", presets.petrolAfter},
                  {"Text22", presets.gasAfter}};
    } else {
        const NewVehicleDefaults presets = new_vehicle_defaults(folder, n);
        fields = {{"Text3", presets.petrolExtraCost}, {"Text5", presets.dieselExtraCost},
                  {"Text8", presets.maintenance}};
    }
    fields["Text6"] = kZeroAmount;
    fields["Text7"] = kZeroAmount;
    fields["Text9"] = CountText(values.mileage); // as a user writes it: "18.000"
    fields["Text10"] = LocaleNumberText(values.gas_price);
    fields["Text11"] = LocaleNumberText(values.petrol_price);
    fields["Text12"] = LocaleNumberText(values.diesel_price);
    // A name that is not in the map reads as an empty string.
    const InputTexts inputs = inputs_for(comparison, [&](std::string_view name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    });
    FullCalculation full;
    // The records are loaded for the same line and comparison that the ranking row carries.
    full.result = result_of(calculate(comparison, inputs, load_records(folder, comparison, n)));
    // The panel starts from the result's own starting values. Only the period and, against a
    // diesel, the tax switch are changed, as a user would change them in the panel.
    WhatIfValues panel = starting_values(full.result.what_if);
    panel.years = values.years;
    panel.with_tax = comparison == Comparison::Diesel;
    full.panel = what_if(full.result.what_if, panel);
    return full;
}

std::vector<RankingRow> ranked(const std::filesystem::path& folder, const RankingValues& values) {
    Ranking ranking = rank_vehicles(CatalogueState::read(folder), values);
    // A refusal fails the test and yields no rows, so a caller counting rows with figures fails
    // its count too.
    if (auto* refused = std::get_if<RankingRefusal>(&ranking)) {
        ADD_FAILURE() << "refused: " << refused->reason;
        return {};
    }
    return std::get<std::vector<RankingRow>>(ranking);
}

// Checks every row with figures against the full calculation of its vehicle;
// returns how many rows had figures.
int expect_rows_equal_full_calculation(const std::filesystem::path& folder,
                                       const RankingValues& values) {
    int with_figures = 0;
    for (const RankingRow& row : ranked(folder, values)) {
        SCOPED_TRACE(row.gas_vehicle + " / " + row.comparison_vehicle);
        // A row without figures is skipped; for a row that is not the conversion, the loader must
        // also find no comparison model for line n.
        if (!row.figures) {
            // Only where the single lookup finds no comparison model either.
            if (!row.conversion) {
                EXPECT_FALSE(load_records(folder, row.comparison, row.n).comparison);
            }
            continue;
        }
        ++with_figures;
        const RankingFigures& figures = *row.figures;
        const FullCalculation full = full_calculation(folder, row.n, row.comparison, values);
        // Doubles are compared with EXPECT_EQ, so the ranking must reach the same values bit for
        // bit, not merely to the cent.
        EXPECT_EQ(figures.payback_year, full.panel.payback_year);
        EXPECT_EQ(figures.balance, full.panel.balance);
        EXPECT_EQ(figures.gas_cost_per_100_km, full.panel.cost_per_100_km.gas);
        EXPECT_EQ(figures.comparison_cost_per_100_km, full.panel.cost_per_100_km.comparison);
        EXPECT_EQ(figures.co2_kg, full.result.co2.kg);
        // The result holds the fuel saving as text, so the ranking's number is formatted with
        // AmountText before comparing.
        EXPECT_EQ(catalogue::AmountText(figures.fuel_saving), full.result.fuel_saving);
        EXPECT_EQ(figures.tax_saving.has_value(), full.result.tax_saving.has_value());
        if (figures.tax_saving && full.result.tax_saving) {
            EXPECT_EQ(catalogue::AmountText(*figures.tax_saving), *full.result.tax_saving);
        }
        // The ranking's extra price is the first-year outlay of the result's what-if table.
        EXPECT_EQ(figures.extra_price, full.result.what_if.table.first_year_outlay);
    }
    return with_figures;
}

// Figures a user might bring: everyday ones, a short and a long period, no
// driving at all, and prices at which gas is dearer.
const RankingValues kValueSets[] = {
    {.mileage = 18000, .gas_price = 0.79, .petrol_price = 1.15, .diesel_price = 0.95, .years = 8},
    {.mileage = 30000, .gas_price = 1.09, .petrol_price = 1.799, .diesel_price = 1.659, .years = 5},
    {.mileage = 45000, .gas_price = 0.65, .petrol_price = 1.5, .diesel_price = 1.4, .years = 20},
    {.mileage = 0, .gas_price = 0.79, .petrol_price = 1.15, .diesel_price = 0.95, .years = 10},
    {.mileage = 12345, .gas_price = 2.5, .petrol_price = 0.9, .diesel_price = 0.8, .years = 13},
};

TEST(Ranking, EveryRowOfTheExampleCatalogueIsTheFullCalculation) {
    for (const RankingValues& values : kValueSets) {
        SCOPED_TRACE(values.mileage);
        // 8 vehicles: 7 petrol and 6 diesel models, and the conversion.
        EXPECT_EQ(expect_rows_equal_full_calculation(kExample, values), 7 + 6 + 1);
    }
}

// A catalogue of many vehicles with figures of every kind, some without a
// petrol or a diesel model, the conversion last.
testsupport::CatalogueFiles generated_catalogue(unsigned seed, int vehicles) {
    // A fixed seed makes the generated catalogue the same on every run.
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto tenths = [&](int low, int high) {
        const int value = between(low, high);
        // An integer in tenths is written as a decimal with a point: between(25, 90) giving 47
        // yields "4.7".
        return std::to_string(value / 10) + "." + std::to_string(value % 10);
    };
    testsupport::CatalogueFiles files;
    for (int n = 1; n <= vehicles; ++n) {
        const std::string name = "Modell " + std::to_string(n);
        files.gas.push_back(testsupport::gas_line({.manufacturer = "Hersteller",
                                                   .model = name,
                                                   .displacement = std::to_string(between(900, 3000)),
                                                   .price = std::to_string(between(12000, 60000)),
                                                   .h_gas = tenths(25, 90),
                                                   .liquid = tenths(40, 120),
                                                   .maintenance = std::to_string(between(0, 150))}));
        // A draw of 0 to 6 out of 0 to 9 gives about seven vehicles in ten a petrol model.
        if (between(0, 9) < 7) {
            files.petrol.push_back(testsupport::comparison_line(
                {.model = name, .fuel = "Benzin", .displacement = std::to_string(between(900, 3000)),
                 .price = std::to_string(between(10000, 60000)), .liquid = tenths(40, 120),
                 .gas_ref = std::to_string(n)}));
        }
        // About half the vehicles get a diesel model, so a vehicle may end up with neither.
        if (between(0, 9) < 5) {
            files.diesel.push_back(testsupport::comparison_line(
                {.model = name, .fuel = "Diesel", .displacement = std::to_string(between(900, 3000)),
                 .price = std::to_string(between(10000, 60000)), .liquid = tenths(35, 100),
                 .gas_ref = std::to_string(n)}));
        }
    }
    // A second petrol model of the first vehicle, which the first one hides,
    // and an empty line that hides the last diesel models.
    files.petrol.push_back(testsupport::comparison_line({.model = "zweites", .price = "1000", .gas_ref = "1"}));
    // The empty line goes before the last two diesel lines, or at the very start when there are
    // fewer than two; std::min keeps the offset within the vector.
    files.diesel.insert(files.diesel.end() - std::min<std::ptrdiff_t>(2, std::ssize(files.diesel)), "");
    // The conversion is the last gas line, number vehicles + 1, and its petrol counterpart below
    // refers to that number.
    files.gas.push_back(testsupport::gas_line({.manufacturer = testsupport::kConversion,
                                               .model = "(umrüsten)",
                                               .displacement = "0",
                                               .price = "0"}));
    files.petrol.push_back(testsupport::comparison_line({.manufacturer = testsupport::kConversion,
                                                         .price = "2800",
                                                         .liquid = "8.5",
                                                         .gas_ref = std::to_string(vehicles + 1)}));
    files.fuel_prices = testsupport::fuel_price_line();
    return files;
}

TEST(Ranking, EveryRowOfAGeneratedCatalogueIsTheFullCalculation) {
    testsupport::TempFolder folder;
    // Seed 31 and 60 vehicles: counting petrol and diesel rows together, more than 60 rows must
    // have figures.
    testsupport::write_catalogue(folder, generated_catalogue(31, 60));
    for (const RankingValues& values : kValueSets) {
        SCOPED_TRACE(values.mileage);
        EXPECT_GT(expect_rows_equal_full_calculation(folder.path(), values), 60);
    }
}

// Returns the first row for line n and comparison, or nullptr. The pointer stays valid only while
// rows lives unchanged.
const RankingRow* row_of(const std::vector<RankingRow>& rows, int n, Comparison comparison) {
    for (const RankingRow& row : rows) {
        if (row.n == n && row.comparison == comparison) {
            return &row;
        }
    }
    return nullptr;
}

TEST(Ranking, AVehicleWithoutAModelOfThatFuelHasARowSayingSo) {
    const std::vector<RankingRow> rows = ranked(kExample, kValueSets[0]);
    // 8 vehicles against both fuels, and the conversion.
    ASSERT_EQ(rows.size(), 17u);
    const RankingRow* transa = row_of(rows, 7, Comparison::Petrol); // Korvus Transa: diesel only
    ASSERT_NE(transa, nullptr);
    EXPECT_EQ(transa->gas_vehicle, "Korvus Transa 2.0 CNG");
    EXPECT_FALSE(transa->figures);
    EXPECT_EQ(transa->comparison_vehicle, "Kein vergleichbares Benzinfahrzeug vorhanden");
    // The note repeats the comparison text, which the table shows only once.
    EXPECT_EQ(transa->note, transa->comparison_vehicle);
    const RankingRow* vela = row_of(rows, 6, Comparison::Diesel); // Korvus Vela: petrol only
    ASSERT_NE(vela, nullptr);
    EXPECT_FALSE(vela->figures);
    EXPECT_EQ(vela->comparison_vehicle, "Kein vergleichbares Dieselfahrzeug vorhanden");
    const RankingRow* kompakt = row_of(rows, 1, Comparison::Diesel);
    ASSERT_NE(kompakt, nullptr);
    EXPECT_TRUE(kompakt->figures);
    EXPECT_EQ(kompakt->comparison_vehicle, "Nordwerk Kompakt 1.9 TDI");
}

TEST(Ranking, TheConversionIsOneMarkedRowWithTheCataloguePresets) {
    const RankingValues values = kValueSets[0];
    const std::vector<RankingRow> rows = ranked(kExample, values);
    int conversions = 0;
    for (const RankingRow& row : rows) {
        conversions += row.conversion ? 1 : 0;
    }
    EXPECT_EQ(conversions, 1);
    const RankingRow* conversion = row_of(rows, 9, Comparison::Conversion);
    ASSERT_NE(conversion, nullptr);
    EXPECT_TRUE(conversion->conversion);
    EXPECT_EQ(conversion->gas_vehicle, "Umrüstung Ihres Benziners (Richtwerte)");
    ASSERT_TRUE(conversion->figures);
    // The counterpart's price is the conversion cost.
    EXPECT_EQ(conversion->figures->extra_price, 2500);
    // There is no tax saving, since tax is counted only against a diesel.
    EXPECT_FALSE(conversion->figures->tax_saving);

    // Against the diesel models only, the conversion (a petrol car) has no row.
    RankingValues diesel = values;
    diesel.comparisons = RankedComparisons::Diesel;
    const std::vector<RankingRow> diesel_rows = ranked(kExample, diesel);
    EXPECT_EQ(diesel_rows.size(), 8u);
    for (const RankingRow& row : diesel_rows) {
        EXPECT_EQ(row.comparison, Comparison::Diesel);
    }
}

TEST(Ranking, AConversionWithoutItsCounterpartSaysWhatIsMissing) {
    testsupport::TempFolder folder;
    testsupport::CatalogueFiles files = generated_catalogue(5, 3);
    files.petrol.pop_back();
    testsupport::write_catalogue(folder, files);
    const std::vector<RankingRow> rows = ranked(folder.path(), kValueSets[0]);
    const RankingRow* conversion = row_of(rows, 4, Comparison::Conversion);
    ASSERT_NE(conversion, nullptr);
    EXPECT_FALSE(conversion->figures);
    EXPECT_EQ(conversion->note, kFillInNote);
}

TEST(Ranking, AgainstADieselTheVehicleTaxIsCounted) {
    const RankingValues values = kValueSets[0];
    const std::vector<RankingRow> rows = ranked(kExample, values);
    const RankingRow* row = row_of(rows, 1, Comparison::Diesel);
    ASSERT_TRUE(row && row->figures && row->figures->tax_saving);
    const FullCalculation full = full_calculation(kExample, 1, Comparison::Diesel, values);
    // Repeats the calculation with the period set but the tax switch left as starting_values gives
    // it. The ranking row's balance, which includes the tax, must come out higher.
    WhatIfValues untaxed = starting_values(full.result.what_if);
    untaxed.years = values.years;
    const WhatIf without_tax = what_if(full.result.what_if, untaxed);
    EXPECT_GT(row->figures->balance, without_tax.balance);
}

TEST(Ranking, PaybackTextNamesTheYearWithinThePeriod) {
    struct Case {
        std::optional<double> year;
        int years;
        const char* text;
    };
    // The ranking writes the year in digits with a full stop, not in words. A year past the
    // period, even 1e300, or no year at all gives the period instead.
    const Case cases[] = {{1.0, 8, "im 1. Jahr"},
                          {4.0, 8, "im 4. Jahr"},
                          {8.0, 8, "im 8. Jahr"},
                          {9.0, 8, "nicht innerhalb von 8 Jahren"},
                          {1e300, 20, "nicht innerhalb von 20 Jahren"},
                          {std::nullopt, 5, "nicht innerhalb von 5 Jahren"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ranking_payback_text(c.year, c.years), c.text);
    }
}

TEST(Ranking, FiguresOutsideTheWindowsRangesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CatalogueState state = CatalogueState::read(kExample);
    const auto refused = [&](RankingValues values) {
        return std::holds_alternative<RankingRefusal>(rank_vehicles(state, values));
    };
    RankingValues values = kValueSets[0];
    EXPECT_FALSE(refused(values));
    // Periods outside 5 to 20 years are refused; both ends of that range are accepted.
    for (int years : {4, 21, 0, -5}) {
        values = kValueSets[0];
        values.years = years;
        EXPECT_TRUE(refused(values)) << years;
    }
    for (int years : {5, 20}) {
        values = kValueSets[0];
        values.years = years;
        EXPECT_FALSE(refused(values)) << years;
    }
    // Mileage must be finite and not negative; zero, as in the fourth value set, is accepted.
    for (double mileage : {-1.0, nan, inf}) {
        values = kValueSets[0];
        values.mileage = mileage;
        EXPECT_TRUE(refused(values)) << mileage;
    }
    // Loops over pointers to members, so each price field gets each bad value in turn while the
    // other fields keep the first set's values.
    for (double RankingValues::*price :
         {&RankingValues::gas_price, &RankingValues::petrol_price, &RankingValues::diesel_price}) {
        for (double bad : {nan, inf, -inf}) {
            values = kValueSets[0];
            values.*price = bad;
            EXPECT_TRUE(refused(values));
        }
    }
}

} // namespace
} // namespace payback::testing

namespace payback::testing {
namespace {

TEST(RankingChanges, TheLineCountsNewGoneAndChangedRows) {
    testsupport::TempFolder folder;
    testsupport::CatalogueFiles files = generated_catalogue(7, 6);
    testsupport::write_catalogue(folder, files);
    const std::vector<RankingRow> before = ranked(folder.path(), kValueSets[0]);
    // Comparing a ranking with itself gives the sentence saying the table is unchanged.
    EXPECT_EQ(ranking_changes(before, before),
              "Der Katalog wurde geändert; an dieser Tabelle ändert das nichts.");

    // A new vehicle at the top moves every line down: the rows are the same
    // cars all the same. A price change alters one car's rows.
    files.gas.insert(files.gas.begin(), testsupport::gas_line({.model = "Neu"}));
    for (auto* lines : {&files.petrol, &files.diesel}) {
        for (std::string& line : *lines) {
            // The empty diesel line has no number to raise, and std::stoi would throw on it.
            if (line.empty()) {
                continue;
            }
            // The text after the last semicolon is read as a number and raised by one, so a
            // reference 3 becomes 4 and each comparison still points at its own vehicle.
            const std::size_t last = line.rfind(';');
            line = line.substr(0, last + 1) + std::to_string(std::stoi(line.substr(last + 1)) + 1);
        }
    }
    testsupport::write_catalogue(folder, files);
    const std::vector<RankingRow> after = ranked(folder.path(), kValueSets[0]);
    // The new car has no models: a petrol and a diesel row saying so.
    EXPECT_EQ(ranking_changes(before, after), "Der Katalog wurde geändert: 2 Zeilen neu.");
    // Swapping the arguments reports the same two rows as gone.
    EXPECT_EQ(ranking_changes(after, before), "Der Katalog wurde geändert: 2 Zeilen entfallen.");
    std::vector<RankingRow> changed = after;
    const auto with_figures =
        std::find_if(changed.begin(), changed.end(), [](const RankingRow& row) { return row.figures.has_value(); });
    ASSERT_NE(with_figures, changed.end());
    // Raising one balance by one changes that row alone.
    with_figures->figures->balance += 1;
    EXPECT_EQ(ranking_changes(after, changed),
              "Der Katalog wurde geändert: 1 Zeile mit anderen Zahlen.");
}

} // namespace
} // namespace payback::testing
