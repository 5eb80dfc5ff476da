// The records a result screen computes from, read from the catalogue folder.

#include "amortisation/payback/loader.h"
#include "support/payback_fixtures.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace payback::testing {
namespace {

using testsupport::comparison_line;
using testsupport::gas_line;

class Loader : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.write_lines("gas.txt",
                            {gas_line({.manufacturer = "Fiat"}), gas_line({.manufacturer = "Opel"}),
                             gas_line({.manufacturer = testsupport::kConversion})});
        folder_.write_lines(
            "benzin.txt",
            {comparison_line({.manufacturer = "Fiat", .gas_ref = "1"}),
             comparison_line({.manufacturer = "Opel", .model = "Zafira 1.6", .gas_ref = "2"}),
             comparison_line({.manufacturer = "Opel", .model = "Zafira later", .gas_ref = "2"}),
             comparison_line({.manufacturer = testsupport::kConversion, .gas_ref = "3"})});
        folder_.write_lines(
            "diesel.txt",
            {comparison_line({.manufacturer = "Opel", .fuel = "Diesel", .gas_ref = "2"})});
    }

    testsupport::TempFolder folder_;
};

TEST_F(Loader, TakesLineNAndTheFirstComparisonReferringToIt) {
    const Records records = load_records(folder_.path(), Comparison::Petrol, 2);
    EXPECT_EQ(records.n, 2);
    EXPECT_EQ(records.gas.manufacturer, "Opel");
    EXPECT_EQ(records.gas.line, 2);
    ASSERT_TRUE(records.comparison);
    EXPECT_EQ(records.comparison->model, "Zafira 1.6");
    // Zafira 1.6 is the second line of benzin.txt, so its own line number is 2 as well.
    EXPECT_EQ(records.comparison->line, 2);
}

TEST_F(Loader, EachComparisonReadsItsOwnFile) {
    EXPECT_EQ(load_records(folder_.path(), Comparison::Diesel, 2).comparison->fuel, "Diesel");
    EXPECT_FALSE(load_records(folder_.path(), Comparison::Diesel, 1).comparison);
    const Records conversion = load_records(folder_.path(), Comparison::Conversion, 3);
    EXPECT_EQ(conversion.gas.manufacturer, testsupport::kConversion);
    EXPECT_EQ(conversion.comparison->manufacturer, testsupport::kConversion);
}

TEST_F(Loader, MissingFileIsAnErrorNamingIt) {
    folder_.remove("diesel.txt");
    try {
        load_records(folder_.path(), Comparison::Diesel, 2);
        FAIL() << "no error";
    } catch (const catalogue::FileError& error) {
        // The error carries the bare file name, not the folder path.
        EXPECT_EQ(error.file(), "diesel.txt");
    }
}

TEST_F(Loader, GasFileWithoutRecordIsAnError) {
    // gas.txt is overwritten with a single line that holds no vehicle record.
    folder_.write_lines("gas.txt", {"no record here"});
    try {
        load_records(folder_.path(), Comparison::Petrol, 1);
        FAIL() << "no error";
    } catch (const catalogue::FileError& error) {
        EXPECT_STREQ(error.what(), "Die Datei „gas.txt“ enthält kein Erdgasfahrzeug.");
    }
}

} // namespace
} // namespace payback::testing
