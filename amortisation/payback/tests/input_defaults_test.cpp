// The load step of the input screens: which one opens, the texts they show
// (the extra-cost rule, the number rules of the looked-up figures), and the
// errors that stop the load.

#include "amortisation/payback/input_defaults.h"
#include "catalogue/cp1252.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/example_catalogues.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace payback::testing {
namespace {

using testsupport::comparison_line;
using testsupport::gas_line;

// extra_cost_text switches format at one. From 1 upward it gives an amount with grouping points
// and two decimals, so 2500 gives 2.500,00. Below 1, zero and every negative included, it gives a
// plain number with a decimal comma and no grouping, so -1200 stays -1200.
TEST(ExtraCostText, FromOneEuroAnAmountBelowAPlainNumber) {
    const struct {
        double d;
        const char* text;
    } cases[] = {
        {2500, "2.500,00"}, {1690, "1.690,00"}, {1, "1,00"},      {0.5, "0,5"},
        {0, "0"},           {-0.5, "-0,5"},     {-1200, "-1200"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extra_cost_text(c.d), c.text) << c.d;
    }
}

// The input defaults' catalogue: three vehicles and the conversion
// pseudo-record (line 4).
class InputDefaults : public ::testing::Test {
  protected:
    // Overwrites one catalogue file in the fixture's folder and leaves the other files as SetUp
    // wrote them.
    void write(const char* name, const std::vector<std::string>& lines) {
        folder_.write_lines(name, lines);
    }

    testsupport::TempFolder folder_;
    // Initialised from folder_, which must stay declared first: members are built in declaration
    // order, so moving dir_ above it would read a folder not yet built.
    std::filesystem::path dir_ = folder_.path();

    // Each test starts from the full input-defaults catalogue and then replaces single files to
    // set up its case.
    void SetUp() override {
        testsupport::write_catalogue(folder_, testsupport::input_defaults_catalogue());
    }
};

TEST_F(InputDefaults, ConversionRecordDecidesTheRoute) {
    EXPECT_FALSE(is_conversion_record(dir_, 1));
    EXPECT_TRUE(is_conversion_record(dir_, 4));
    EXPECT_TRUE(is_conversion_record(dir_, 9)); // beyond the end: the last line decides
    const auto& gas = testsupport::input_defaults_catalogue().gas;
    write("gas.txt", {gas[0], gas[1]});
    EXPECT_FALSE(is_conversion_record(dir_, 4)); // shortened since the list was shown
    // A number below 1 names no line: nothing is read before the first.
    EXPECT_FALSE(is_conversion_record(dir_, 0));
    EXPECT_FALSE(is_conversion_record(dir_, -5));
    // An empty gas.txt has no last line to fall back on, so the check throws the same FileError
    // that no_vehicle_error builds for this folder.
    write("gas.txt", {});
    try {
        is_conversion_record(dir_, 1);
        FAIL() << "no error";
    } catch (const catalogue::FileError& error) {
        EXPECT_STREQ(error.what(), no_vehicle_error(dir_).what());
    }
}

// A text editor saved "gas.txt" as UTF-8 with a byte order mark: the
// pseudo-record still leads to the conversion, not to a car priced 0,00.
TEST_F(InputDefaults, ConversionRecordOfAUtf8FileIsRecognised) {
    std::string utf8 = "\xEF\xBB\xBF";
    // Each catalogue line is converted from CP1252 to UTF-8 and ended with CR LF, so the reader
    // must cope with the mark, the other encoding and the line ends together.
    for (const auto& line : testsupport::input_defaults_catalogue().gas) {
        utf8 += catalogue::cp1252_to_utf8(line) + "\r\n";
    }
    folder_.write("gas.txt", utf8);
    EXPECT_FALSE(is_conversion_record(dir_, 1));
    EXPECT_TRUE(is_conversion_record(dir_, 4));
}

TEST_F(InputDefaults, NewVehicleFromTheFiles) {
    const NewVehicleDefaults d = new_vehicle_defaults(dir_, 2);
    EXPECT_EQ(d.vehicle, "Alvena Citta Metano");
    // The price is an amount with grouping point and cents, while the maintenance below has two
    // decimals but no grouping.
    EXPECT_EQ(d.price, "17.990,00");
    // A negative extra cost is below one, so it is written as a plain number, as in ExtraCostText.
    EXPECT_EQ(d.petrolExtraCost, "-1200");
    EXPECT_EQ(d.dieselExtraCost, "1.690,00");
    EXPECT_EQ(d.maintenance, "49,00"); // "49,5" reads as 49
    EXPECT_EQ(d.gasPrice, "0,799");
    EXPECT_EQ(d.petrolPrice, "1,10"); // a price with its cents
    EXPECT_EQ(d.dieselPrice, "0,95");
}

TEST_F(InputDefaults, MissingCounterpartsGiveTheirTexts) {
    const NewVehicleDefaults d = new_vehicle_defaults(dir_, 3);
    EXPECT_EQ(d.petrolExtraCost, "Kein vergleichbares Benzinfahrzeug vorhanden");
    EXPECT_EQ(d.dieselExtraCost, "Kein vergleichbares Dieselfahrzeug vorhanden");
}

TEST_F(InputDefaults, ExtraCostFromOneEuroIsAnAmount) {
    write("benzin.txt", {comparison_line({.manufacturer = "P", .price = "21499", .gas_ref = "1"})});
    write("diesel.txt", {comparison_line({.manufacturer = "D",
                                          .fuel = "Diesel",
                                          .price = "21500,5",
                                          .liquid = "5",
                                          .gas_ref = "1"})});
    const NewVehicleDefaults d = new_vehicle_defaults(dir_, 1);
    EXPECT_EQ(d.petrolExtraCost, "1,00");
    EXPECT_EQ(d.dieselExtraCost, "-0,5");
}

TEST_F(InputDefaults, ConversionFromThePseudoRecords) {
    const ConversionDefaults d = conversion_defaults(dir_, 4);
    EXPECT_EQ(d.vehicle, "Umrüstungskalkulation "); // UTF-8, with the blank before the empty model
    // conversionCost and petrolBefore come from the counterpart's price and consumption; these are
    // the two fields that go empty when the counterpart is missing.
    EXPECT_EQ(d.conversionCost, "2.500,00");
    EXPECT_EQ(d.maintenance, "50,00");
    EXPECT_EQ(d.petrolBefore, "8");
    EXPECT_EQ(d.petrolAfter, "1,5");
    EXPECT_EQ(d.gasAfter, "5,5");
    EXPECT_EQ(d.gasPrice, "0,799");
    EXPECT_EQ(d.petrolPrice, "1,10"); // a price with its cents
}

TEST_F(InputDefaults, ConversionWithoutCounterpartLeavesFieldsEmpty) {
    // The last line read would be another car's: it must not fill the fields.
    write("benzin.txt",
          {comparison_line(
              {.manufacturer = "Nordwerk", .price = "19000", .liquid = "7.3", .gas_ref = "1"})});
    const ConversionDefaults d = conversion_defaults(dir_, 4);
    EXPECT_EQ(d.conversionCost, "");
    EXPECT_EQ(d.petrolBefore, "");
    // gasAfter keeps its value because it does not come from the counterpart.
    EXPECT_EQ(d.gasAfter, "5,5");
    // Beside the two empty fields: they must be filled in.
    EXPECT_EQ(d.conversionCostNote, "Bitte ausfüllen: Der Katalog enthält hierfür keinen Wert.");
    EXPECT_EQ(d.petrolBeforeNote, "Bitte ausfüllen: Der Katalog enthält hierfür keinen Wert.");
    EXPECT_EQ(conversion_defaults(dir_, 4).gasPrice, "0,799");
}

TEST_F(InputDefaults, ConversionWithCounterpartHasNoNotes) {
    const ConversionDefaults d = conversion_defaults(dir_, 4);
    EXPECT_EQ(d.conversionCostNote, "");
    EXPECT_EQ(d.petrolBeforeNote, "");
}

// A catalogue field that cannot be used stops only the path that needs it.
struct BadFieldCase {
    const char* name;
    const char* file;
    int line; // the line of `file` that is replaced
    // Written over that line; the rest of the file stays as in the catalogue.
    std::string replacement;
    // What still loads, and what it shows; empty: the load stops with `error`.
    std::string petrolExtraCost;
    std::string dieselExtraCost;
    std::string conversionCost;
    std::string conversionCostNote;
    std::string petrolBefore;
    std::string petrolBeforeNote;
    std::string error; // the file error of the load that stops
};
// gtest prints a parameter through PrintTo, so failures show the case name rather than the
// struct's bytes.
void PrintTo(const BadFieldCase& c, std::ostream* out) {
    *out << c.name;
}

class BadCatalogueField : public InputDefaults,
                          public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(BadCatalogueField, StopsOnlyThePathThatNeedsIt) {
    const BadFieldCase& c = GetParam();
    // A fresh copy of the catalogue's lines, so each case changes one line and rewrites only its
    // own file.
    auto files = testsupport::input_defaults_catalogue();
    // Any file name other than gas.txt and benzin.txt selects the diesel lines.
    auto& lines = std::string(c.file) == "gas.txt"      ? files.gas
                  : std::string(c.file) == "benzin.txt" ? files.petrol
                                                        : files.diesel;
    // c.line counts from 1, as the error texts do, so it is shifted to a vector index.
    lines[static_cast<std::size_t>(c.line - 1)] = c.replacement;
    write(c.file, lines);
    const bool conversion = std::string(c.file) == "benzin.txt" && c.line == 3;
    if (!c.error.empty()) {
        try {
            // The (void) casts give both branches one type, because the two loaders return
            // different structs.
            conversion ? (void)conversion_defaults(dir_, 4) : (void)new_vehicle_defaults(dir_, 1);
            FAIL() << "no error";
        } catch (const catalogue::FileError& error) {
            // The whole message is compared, so the file, line, field and quoting are all checked.
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        return;
    }
    if (conversion) {
        const ConversionDefaults d = conversion_defaults(dir_, 4);
        EXPECT_EQ(d.conversionCost, c.conversionCost);
        EXPECT_EQ(d.conversionCostNote, c.conversionCostNote);
        EXPECT_EQ(d.petrolBefore, c.petrolBefore);
        EXPECT_EQ(d.petrolBeforeNote, c.petrolBeforeNote);
        return;
    }
    const NewVehicleDefaults d = new_vehicle_defaults(dir_, 1);
    EXPECT_EQ(d.petrolExtraCost, c.petrolExtraCost);
    EXPECT_EQ(d.dieselExtraCost, c.dieselExtraCost);
}

// Ten to the power 400, far beyond the largest double, so reading it overflows instead of failing
// as text.
const std::string kHugeNumber = "1" + std::string(400, '0');

// Each case breaks one field. A broken comparison line turns only its own extra cost into a text
// naming file and line. A broken counterpart field empties only its own conversion field and adds
// a note. A broken gas.txt field stops the load with a FileError.
const BadFieldCase kBadFields[] = {
    // The diesel model's price is needed by the diesel comparison only.
    {.name = "DieselPriceNoNumber",
     .file = "diesel.txt",
     .line = 1,
     .replacement = comparison_line({.manufacturer = "Nordwerk",
                                     .fuel = "Diesel",
                                     .price = "ca. 21500",
                                     .liquid = "5.5",
                                     .gas_ref = "1"}),
     .petrolExtraCost = "2.500,00",
     .dieselExtraCost = "Preis ungültig (diesel.txt, Zeile 1)"},
    {.name = "PetrolPriceWithDecimalPoint",
     .file = "benzin.txt",
     .line = 1,
     .replacement =
         comparison_line({.manufacturer = "Nordwerk", .price = "190.00", .gas_ref = "1"}),
     .petrolExtraCost = "Preis ungültig (benzin.txt, Zeile 1)",
     .dieselExtraCost = "0"},
    // The conversion's counterpart only presets two fields.
    {.name = "CounterpartPriceNoNumber",
     .file = "benzin.txt",
     .line = 3,
     .replacement = comparison_line(
         {.manufacturer = "Umr\xFCstung", .price = "offen", .liquid = "8", .gas_ref = "4"}),
     .conversionCost = "",
     .conversionCostNote = "Bitte ausfüllen: „Preis“ in benzin.txt, Zeile 3, ist ungültig.",
     .petrolBefore = "8"},
    {.name = "CounterpartConsumptionBeyondADouble",
     .file = "benzin.txt",
     .line = 3,
     .replacement = comparison_line(
         {.manufacturer = "Umr\xFCstung", .price = "2500", .liquid = kHugeNumber, .gas_ref = "4"}),
     .conversionCost = "2.500,00",
     .petrolBefore = "",
     .petrolBeforeNote = "Bitte ausfüllen: „Verbrauch Benzin“ in benzin.txt, Zeile 3, ist "
                         "ungültig."},
    // Form2 shows the gas vehicle's own figures: they stop its load.
    {.name = "GasPriceNoNumber",
     .file = "gas.txt",
     .line = 1,
     .replacement = gas_line({.manufacturer = "Nordwerk", .price = "teuer"}),
     .error = "Die Datei „gas.txt“ enthält in Zeile 1 im Feld „Preis“ keine Zahl: „teuer“."},
    {.name = "MaintenanceBeyondADouble",
     .file = "gas.txt",
     .line = 1,
     .replacement = gas_line({.manufacturer = "Nordwerk", .maintenance = kHugeNumber}),
     .error = "Die Datei „gas.txt“ enthält in Zeile 1 im Feld „Wartungsmehrkosten“ eine zu große "
              "Zahl."},
};

// The lambda gives each instance its case's name instead of a running index.
INSTANTIATE_TEST_SUITE_P(InputDefaults, BadCatalogueField, ::testing::ValuesIn(kBadFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputDefaults, FuelPriceBeyondADoubleStopsOnlyTheScreensThatShowIt) {
    // The fourth field, named Preis Diesel in the error, is too large; the third is the petrol
    // price, which the conversion shows as 1,15.
    write("kraftstoff.txt", {"0.79;0.72;1.15;" + kHugeNumber});
    // The conversion shows no diesel price.
    EXPECT_EQ(conversion_defaults(dir_, 4).petrolPrice, "1,15");
    try {
        new_vehicle_defaults(dir_, 1);
        FAIL() << "no error";
    } catch (const catalogue::FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Die Datei „kraftstoff.txt“ enthält in Zeile 1 im Feld „Preis Diesel“ eine zu "
                  "große Zahl.");
    }
}

TEST_F(InputDefaults, FiguresFollowTheNumberRules) {
    // In price fields a point groups thousands, so 21.500 is 21500 and 190.00 is refused.
    // Consumption and maintenance take the point as the decimal mark, so 6.25 becomes 6,25 and
    // 49.5 becomes 49,50.
    const struct {
        const char* price; // of the vehicle, and of the conversion's counterpart
        const char* consumption;
        const char* maintenance;
        // Maintenance always gets two decimals but never grouping, so 1000 gives 1000,00, while
        // the price 1234567 gives 1.234.567,00.
        const char* amount;
        const char* consumptionText;
        const char* maintenanceText;
    } cases[] = {
        {"3500", "7.5", "1000", "3.500,00", "7,5", "1000,00"},
        {"950", "8", "49.5", "950,00", "8", "49,50"},
        {"21.500", "6.25", "0", "21.500,00", "6,25", "0,00"},       // grouping point in the price
        {"1234567", "10", "1234", "1.234.567,00", "10", "1234,00"}, // a million: grouped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        write("gas.txt", {gas_line({.manufacturer = "Nordwerk",
                                    .model = "Kompakt",
                                    .price = c.price,
                                    .h_gas = "4.7",
                                    .liquid = "7.4",
                                    .maintenance = c.maintenance}),
                          gas_line({.manufacturer = testsupport::kConversion,
                                    .model = "",
                                    .price = "0",
                                    .h_gas = "5.5",
                                    .liquid = "1.5",
                                    .maintenance = c.maintenance})});
        write("benzin.txt",
              {comparison_line({.manufacturer = "Nordwerk", .price = "19000", .gas_ref = "1"}),
               comparison_line({.manufacturer = "Umr\xFCstung",
                                .price = c.price,
                                .liquid = c.consumption,
                                .gas_ref = "2"})});
        // Form2: the price as an amount, the maintenance as an amount without grouping.
        const NewVehicleDefaults vehicle = new_vehicle_defaults(dir_, 1);
        EXPECT_EQ(vehicle.price, c.amount);
        EXPECT_EQ(vehicle.maintenance, c.maintenanceText);
        // Form5: the counterpart's price and consumption, the maintenance likewise.
        const ConversionDefaults conversion = conversion_defaults(dir_, 2);
        EXPECT_EQ(conversion.conversionCost, c.amount);
        EXPECT_EQ(conversion.petrolBefore, c.consumptionText);
        EXPECT_EQ(conversion.maintenance, c.maintenanceText);
    }
}

TEST_F(InputDefaults, PriceThatIsNoNumberStopsTheLoad) {
    write("gas.txt", {gas_line({.manufacturer = "Nordwerk",
                                .model = "Kompakt",
                                .price = "zwanzigtausend",
                                .h_gas = "4.7",
                                .liquid = "7.4",
                                .maintenance = "50"})});
    try {
        new_vehicle_defaults(dir_, 1);
        FAIL() << "no error";
    } catch (const catalogue::FileError& error) {
        // file() gives the file apart from the message, and the message quotes the offending text.
        EXPECT_EQ(error.file(), "gas.txt");
        EXPECT_NE(std::string(error.what()).find("zwanzigtausend"), std::string::npos);
    }
}

TEST_F(InputDefaults, GasFileWithoutVehicleStopsTheLoad) {
    // A line that is no record leaves gas.txt without any vehicle, so both the vehicle load and
    // the conversion load stop with no_vehicle_error's message.
    write("gas.txt", {"no record here"});
    for (const bool conversion : {false, true}) {
        try {
            conversion ? (void)conversion_defaults(dir_, 1) : (void)new_vehicle_defaults(dir_, 1);
            FAIL() << "no error";
        } catch (const catalogue::FileError& error) {
            EXPECT_STREQ(error.what(), no_vehicle_error(dir_).what());
        }
    }
}

} // namespace
} // namespace payback::testing
