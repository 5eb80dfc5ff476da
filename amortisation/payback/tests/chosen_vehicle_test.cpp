// The chosen vehicle is looked up by what it is whenever the catalogue is read
// again: found where it stands now, or reported gone, never replaced by the
// car that took its line.

#include "amortisation/payback/chosen_vehicle.h"
#include "amortisation/payback/figure_changes.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace payback::testing {
namespace {

using catalogue::Comparison;
using testsupport::comparison_line;
using testsupport::gas_line;

// One string per line of each catalogue file. fuel_prices is the single fuel price line; its first
// field is the H-gas price that the figure-changes message reports.
struct Lines {
    std::vector<std::string> gas;
    std::vector<std::string> petrol;
    std::vector<std::string> diesel;
    std::string fuel_prices = "0.799;0.72;1.1;0.95";
};

// Builds a catalogue in memory under "/katalog". Every line, the last one included, ends in CR LF.
catalogue::CatalogueState state_of(const Lines& lines) {
    const auto bytes = [](const std::vector<std::string>& file) {
        std::string text;
        for (const auto& line : file) {
            text += line + "\r\n";
        }
        return text;
    };
    return catalogue::CatalogueState("/katalog",
                                     {{catalogue::kGasFile, bytes(lines.gas)},
                                      {catalogue::kPetrolFile, bytes(lines.petrol)},
                                      {catalogue::kDieselFile, bytes(lines.diesel)},
                                      {catalogue::kFuelPricesFile, lines.fuel_prices + "\r\n"}});
}

// Nordwerk (line 1) with a petrol and a diesel model, Alvena (2) with a
// petrol model, Hellmark (3) without any, the conversion record (4).
Lines catalogue_before() {
    return {
        .gas = {gas_line(
                    {.manufacturer = "Nordwerk", .model = "Kompakt 1.6 CNG", .price = "21500"}),
                gas_line({.manufacturer = "Alvena", .model = "Citta 1.4 Metano", .price = "17990"}),
                gas_line({.manufacturer = "Hellmark", .model = "Stadt CNG", .price = "24890"}),
                gas_line({.manufacturer = testsupport::kConversion, .model = "Umbau"})},
        .petrol =
            {comparison_line({.manufacturer = "Nordwerk", .model = "Kompakt 1.6", .gas_ref = "1"}),
             comparison_line({.manufacturer = "Alvena", .model = "Citta 1.4", .gas_ref = "2"}),
             comparison_line({.manufacturer = testsupport::kConversion, .gas_ref = "4"})},
        .diesel = {comparison_line({.manufacturer = "Nordwerk",
                                    .model = "Kompakt 1.6 TDI",
                                    .fuel = "Diesel",
                                    .gas_ref = "1"})},
    };
}

// chosen_line and line are 1-based. A line of 0 skips the position check, for results where the
// vehicle has no place.
struct LocateCase {
    const char* name;
    int chosen_line; // of catalogue_before()
    std::optional<Comparison> in_use;
    std::function<void(Lines&)> change;
    Found found;
    int line; // where it stands then (0: not found)
};

void PrintTo(const LocateCase& c, std::ostream* os) {
    *os << c.name;
}

class Locate : public ::testing::TestWithParam<LocateCase> {};

// The vehicle is chosen in the original catalogue and then looked up in a changed copy. This
// mirrors re-reading after an edit.
TEST_P(Locate, FindsTheVehicleByWhatItIs) {
    const LocateCase& c = GetParam();
    const ChosenVehicle chosen = chosen_at(state_of(catalogue_before()), c.chosen_line);
    Lines after = catalogue_before();
    c.change(after);
    const Location where = locate(state_of(after), chosen, c.in_use);
    EXPECT_EQ(where.found, c.found);
    if (c.line != 0) {
        EXPECT_EQ(where.line, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CatalogueChanges, Locate,
    ::testing::Values(
        LocateCase{"Unchanged", 1, Comparison::Petrol, [](Lines&) {}, Found::Same, 1},
        LocateCase{"ChosenLineDeleted", 1, Comparison::Petrol,
                   [](Lines& l) {
                       l.gas.erase(l.gas.begin());
                       l.petrol = {comparison_line({.manufacturer = "Alvena", .gas_ref = "1"}),
                                   comparison_line(
                                       {.manufacturer = testsupport::kConversion, .gas_ref = "3"})};
                       l.diesel.clear();
                   },
                   Found::Gone, 0},
        LocateCase{"LineAboveDeleted", 2, Comparison::Petrol,
                   [](Lines& l) {
                       l.gas.erase(l.gas.begin());
                       l.petrol = {
                           comparison_line(
                               {.manufacturer = "Alvena", .model = "Citta 1.4", .gas_ref = "1"}),
                           comparison_line(
                               {.manufacturer = testsupport::kConversion, .gas_ref = "3"})};
                       l.diesel.clear();
                   },
                   Found::Same, 1},
        LocateCase{"RenamedInPlace", 1, Comparison::Petrol,
                   [](Lines& l) {
                       // Same line, different model: Gone. A line that now names another vehicle
                       // is not taken as the chosen one.
                       l.gas[0] = gas_line({.manufacturer = "Nordwerk",
                                            .model = "Kompakt 2.0 CNG",
                                            .price = "21500"});
                   },
                   Found::Gone, 0},
        LocateCase{
            "MovedByAnInsertAbove", 3, std::nullopt,
            [](Lines& l) {
                // Inserting a line above pushes Hellmark from 3 to 4, and every gas_ref rises by
                // one. With no comparison in use, Hellmark is found Same at 4.
                l.gas.insert(l.gas.begin(), gas_line({.manufacturer = "Neu"}));
                l.petrol = {
                    comparison_line(
                        {.manufacturer = "Nordwerk", .model = "Kompakt 1.6", .gas_ref = "2"}),
                    comparison_line(
                        {.manufacturer = "Alvena", .model = "Citta 1.4", .gas_ref = "3"}),
                    comparison_line({.manufacturer = testsupport::kConversion, .gas_ref = "5"})};
                l.diesel = {comparison_line({.manufacturer = "Nordwerk",
                                             .model = "Kompakt 1.6 TDI",
                                             .fuel = "Diesel",
                                             .gas_ref = "2"})};
            },
            Found::Same, 4},
        LocateCase{"ComparisonInUseDeleted", 1, Comparison::Petrol,
                   [](Lines& l) { l.petrol.erase(l.petrol.begin()); }, Found::ComparisonGone, 1},
        LocateCase{"ComparisonInUseRepointed", 1, Comparison::Diesel,
                   [](Lines& l) {
                       l.diesel = {comparison_line({.manufacturer = "Nordwerk",
                                                    .model = "Kompakt 1.6 TDI",
                                                    .fuel = "Diesel",
                                                    .gas_ref = "2"}),
                                   comparison_line({.manufacturer = "Alvena",
                                                    .model = "Citta TDI",
                                                    .fuel = "Diesel",
                                                    .gas_ref = "1"})};
                   },
                   Found::ComparisonGone, 1},
        LocateCase{"OtherComparisonDeleted", 1, Comparison::Petrol,
                   [](Lines& l) { l.diesel.clear(); }, Found::Changed, 1},
        LocateCase{"ComparisonNewlyThere", 3, Comparison::Petrol,
                   [](Lines& l) {
                       // Inserted before the conversion's line, Hellmark's new petrol model gives
                       // it a comparison it lacked, which counts as Changed.
                       l.petrol.insert(
                           l.petrol.begin() + 2,
                           comparison_line({.manufacturer = "Hellmark", .gas_ref = "3"}));
                   },
                   Found::Changed, 3},
        LocateCase{"PriceChanged", 3, std::nullopt,
                   [](Lines& l) {
                       l.gas[2] = gas_line(
                           {.manufacturer = "Hellmark", .model = "Stadt CNG", .price = "25890"});
                   },
                   Found::Changed, 3},
        LocateCase{"ComparisonPriceChanged", 1, Comparison::Petrol,
                   [](Lines& l) {
                       l.petrol[0] = comparison_line({.manufacturer = "Nordwerk",
                                                      .model = "Kompakt 1.6",
                                                      .price = "19000",
                                                      .gas_ref = "1"});
                   },
                   Found::Changed, 1},
        LocateCase{"FuelPricesChanged", 2, Comparison::Petrol,
                   [](Lines& l) { l.fuel_prices = "0.899;0.72;1.1;0.95"; }, Found::Changed, 2},
        LocateCase{"LineCutShort", 2, Comparison::Petrol,
                   [](Lines& l) { l.gas[1] = "Alvena;Citta 1.4 Metano;Erdgas;1368;17990"; },
                   Found::Incomplete, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindEntry, PrefersItsOwnLineThenTheNearestOne) {
    const std::vector<std::string> entries{"A 1", "B 2", "A 1", "C 3", "A 1"};
    // Positions are 1-based. An exact position wins; otherwise the nearest match is taken. From 4,
    // matches at 3 and 5 are equally near and 3 is returned, so ties go to the earlier line.
    EXPECT_EQ(find_entry(entries, "A 1", 3), 3);
    EXPECT_EQ(find_entry(entries, "A 1", 4), 3);
    EXPECT_EQ(find_entry(entries, "A 1", 6), 5);
    EXPECT_EQ(find_entry(entries, "B 2", 1), 2);
    EXPECT_EQ(find_entry(entries, "D 4", 1), std::nullopt);
}

TEST(ChosenVehicle, EntriesAreTheListedLinesAndAnEmptyListIsAnError) {
    testsupport::TempFolder folder;
    folder.write_lines("gas.txt", {gas_line({.manufacturer = "A", .model = "1"}),
                                   gas_line({.manufacturer = "B", .model = "2"}), "Ende"});
    // Entries are manufacturer, blank, model. The "Ende" line has no separators and is not listed.
    EXPECT_EQ(gas_vehicle_entries(folder.path()), (std::vector<std::string>{"A 1", "B 2"}));

    folder.write_lines("gas.txt", {"keine Zeile mit Trennzeichen"});
    // A file whose only line has no separator yields no entries and throws FileError instead of
    // returning an empty list.
    EXPECT_THROW(gas_vehicle_entries(folder.path()), catalogue::FileError);
    EXPECT_STREQ(incomplete_line_error(3).what(),
                 "Die Datei „gas.txt“ ist in Zeile 3 unvollständig: Ein Fahrzeug braucht 16 "
                 "durch „;“ getrennte Angaben.");
}

TEST(ChosenVehicle, MessagesNameTheVehicleAndItsComparison) {
    const ChosenVehicle chosen = chosen_at(state_of(catalogue_before()), 1);
    EXPECT_TRUE(gone_message(chosen).starts_with(
        "„Nordwerk Kompakt 1.6 CNG“ ist nicht mehr im Fahrzeugkatalog"));
    const std::string diesel = comparison_gone_message(chosen, Comparison::Diesel);
    EXPECT_NE(diesel.find("Das vergleichbare Dieselfahrzeug „Nordwerk Kompakt 1.6 TDI“ zu "
                          "„Nordwerk Kompakt 1.6 CNG“"),
              std::string::npos)
        << diesel;
    EXPECT_NE(diesel.find("erneut aus der Liste"), std::string::npos);
}

TEST(ChosenVehicle, TellsWhetherFiguresTheScreenDoesNotShowChanged) {
    const Lines before = catalogue_before();
    const ChosenVehicle was = chosen_at(state_of(before), 1);
    Lines price = before;
    price.gas[0] =
        gas_line({.manufacturer = "Nordwerk", .model = "Kompakt 1.6 CNG", .price = "22500"});
    // The purchase price is shown on the screen, so changing it does not count as an unshown
    // change.
    EXPECT_FALSE(unshown_changed(was, chosen_at(state_of(price), 1), false));
    Lines consumption = before;
    consumption.gas[0] = gas_line(
        {.manufacturer = "Nordwerk", .model = "Kompakt 1.6 CNG", .price = "21500", .h_gas = "5.1"});
    // A changed H-gas consumption and a changed diesel displacement are not shown on the vehicle's
    // screen, so both count.
    EXPECT_TRUE(unshown_changed(was, chosen_at(state_of(consumption), 1), false));
    Lines engine = before;
    engine.diesel[0] = comparison_line({.manufacturer = "Nordwerk",
                                        .model = "Kompakt 1.6 TDI",
                                        .fuel = "Diesel",
                                        .displacement = "1900",
                                        .gas_ref = "1"});
    EXPECT_TRUE(unshown_changed(was, chosen_at(state_of(engine), 1), false));
    // The conversion's screen shows its record's consumptions.
    const ChosenVehicle conversion = chosen_at(state_of(before), 4);
    Lines converted = before;
    converted.gas[3] =
        gas_line({.manufacturer = testsupport::kConversion, .model = "Umbau", .h_gas = "6.0"});
    // With the last argument true, the conversion's changed consumption counts as shown.
    EXPECT_FALSE(unshown_changed(conversion, chosen_at(state_of(converted), 4), true));
}

TEST(FigureChanges, NameEachChangedFigureAndTheEntriesThatStay) {
    const Lines before = catalogue_before();
    Lines after = before;
    after.gas[0] =
        gas_line({.manufacturer = "Nordwerk", .model = "Kompakt 1.6 CNG", .price = "22500"});
    after.fuel_prices = "0.85;0.72;1.1;0.95";
    auto changes = figure_changes(new_vehicle_defaults(state_of(before), 1),
                                  new_vehicle_defaults(state_of(after), 1));
    std::vector<std::string> fields;
    for (const auto& change : changes) {
        fields.emplace_back(change.field);
    }
    // The price, both extra costs that follow from it, and the gas price.
    EXPECT_EQ(fields, (std::vector<std::string>{"Text2", "Text3", "Text5", "Text10"}));
    // Setting kept on the gas price change makes the message add that the user's own entry stays.
    changes.back().kept = "0,90";
    const std::string message = figure_changes_message("Nordwerk Kompakt 1.6 CNG", changes, false);
    EXPECT_EQ(message.find("Die Fahrzeugdaten für „Nordwerk Kompakt 1.6 CNG“ und die "
                           "Kraftstoffpreise wurden inzwischen geändert."),
              0u)
        << message;
    EXPECT_NE(message.find("• Anschaffungspreis: jetzt 22.500,00\u00A0€ (bisher 21.500,00\u00A0€)"),
              std::string::npos)
        << message;
    EXPECT_NE(
        message.find("• Preis H-Gas: jetzt 0,85\u00A0€\u00A0je\u00A0kg (bisher "
                     "0,799\u00A0€\u00A0je\u00A0kg); Ihre Eingabe 0,90\u00A0€\u00A0je\u00A0kg "
                     "bleibt stehen"),
        std::string::npos)
        << message;
    // Only a fuel price changed: the vehicle's data did not.
    const std::vector<FigureChange> price_only(changes.end() - 1, changes.end());
    // When only the fuel price line changed, the message opens with the fuel prices alone and does
    // not mention the vehicle's data.
    EXPECT_EQ(figure_changes_message("Nordwerk Kompakt 1.6 CNG", price_only, false)
                  .find("Die Kraftstoffpreise wurden inzwischen geändert."),
              0u);
    EXPECT_EQ(message.find("hier nicht angezeigt"), std::string::npos);
    // With no listed changes, the last argument true still yields a note about figures not shown
    // here, while false yields an empty message.
    EXPECT_NE(figure_changes_message("X", {}, true).find("hier nicht angezeigt"),
              std::string::npos);
    EXPECT_EQ(figure_changes_message("X", {}, false), "");
}

} // namespace
} // namespace payback::testing
