// Replacing, deleting and inserting lines, each case on a fresh catalogue folder.
#include "catalogue/records.h"
#include "konfig/rewrite/rewrite.h"
#include "support/rewrite_cases.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using catalogue::Comparison;
using catalogue::kDieselFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;
using CatalogueDir = testsupport::TempFolder;
using rewrite_test::RewriteCase;
using testsupport::crlf;
namespace fs = std::filesystem;

const std::string P = testsupport::gas_line({.manufacturer = testsupport::kConversion});
const std::string C =
    testsupport::comparison_line({.manufacturer = testsupport::kConversion, .gas_ref = "4"});
const std::string NEW = "Neu;Fahrzeug;Erdgas;999;1;2;3;4;0;0;0;0;0;0;0;0";

class LineOperation : public ::testing::TestWithParam<rewrite_test::RewriteCase> {};

TEST_P(LineOperation, RewritesTheFileAndLeavesNoTemporaryFile) {
    rewrite_test::expect_rewrite(GetParam());
}

// Line ends as old files may have them: bare LF, and a last line without one.
const std::string kMixedLineEnds = "A\nB\r\nC";
// "Müller" with the single byte 0xFC, and 0x81, which Windows-1252 leaves undefined.
const std::string kOddBytes = "M\xFCller;\x81;x";

INSTANTIATE_TEST_SUITE_P(
    Cases, LineOperation,
    ::testing::Values(
        RewriteCase{
            "ReplaceOnlyLine", kGasFile, crlf({"A"}),
            [](const fs::path& d) { rewrite::replace_line(d, kGasFile, 1, "N", "zwi1.dat"); },
            crlf({"N"})},
        RewriteCase{
            "ReplaceLastLine", kPetrolFile, crlf({"A", "B", "C"}),
            [](const fs::path& d) { rewrite::replace_line(d, kPetrolFile, 3, "N", "zwi1.dat"); },
            crlf({"A", "B", "N"})},
        RewriteCase{
            "ReplaceKeepsOtherBytes", kGasFile, crlf({kOddBytes, "B", kOddBytes}),
            [](const fs::path& d) { rewrite::replace_line(d, kGasFile, 2, "N", "zwi1.dat"); },
            crlf({kOddBytes, "N", kOddBytes})},
        RewriteCase{"DeleteLastLine", kDieselFile, crlf({"A", "B", "C"}),
                    [](const fs::path& d) { rewrite::delete_line(d, kDieselFile, 3, "zwi.dat"); },
                    crlf({"A", "B"})},
        RewriteCase{"DeleteFirstLine", kDieselFile, crlf({"A", "B", "C"}),
                    [](const fs::path& d) { rewrite::delete_line(d, kDieselFile, 1, "zwi.dat"); },
                    crlf({"B", "C"})},
        RewriteCase{"DeleteOnlyLineLeavesEmptyFile", kDieselFile, crlf({"D1"}),
                    [](const fs::path& d) { rewrite::delete_line(d, kDieselFile, 1, "zwi.dat"); },
                    ""},
        RewriteCase{"CopiedLinesGetCrLf", kPetrolFile, kMixedLineEnds,
                    [](const fs::path& d) { rewrite::delete_line(d, kPetrolFile, 2, "zwi.dat"); },
                    crlf({"A", "C"})},
        RewriteCase{"GasInsertInFrontOfPseudoRecord", kGasFile, crlf({"A", "B", P}),
                    [](const fs::path& d) { rewrite::insert_gas_vehicle(d, NEW); },
                    crlf({"A", "B", NEW, P})},
        RewriteCase{"GasInsertKeepsLinesBehindPseudoRecord", kGasFile, crlf({"A", P, "Z"}),
                    [](const fs::path& d) { rewrite::insert_gas_vehicle(d, NEW); },
                    crlf({"A", NEW, P, "Z"})},
        RewriteCase{"GasInsertWithoutPseudoRecordAppends", kGasFile, crlf({"A", "B"}),
                    [](const fs::path& d) { rewrite::insert_gas_vehicle(d, NEW); },
                    crlf({"A", "B", NEW})},
        RewriteCase{"PetrolInsertInFrontOfCounterpart", kPetrolFile, crlf({"X", "Y", C}),
                    [](const fs::path& d) {
                        rewrite::insert_comparison_vehicle(d, Comparison::Petrol, "N");
                    },
                    crlf({"X", "Y", "N", C})},
        RewriteCase{"PetrolInsertOnlyInFrontOfFirstCounterpart", kPetrolFile, crlf({"X", C, C}),
                    [](const fs::path& d) {
                        rewrite::insert_comparison_vehicle(d, Comparison::Petrol, "N");
                    },
                    crlf({"X", "N", C, C})},
        RewriteCase{"PetrolInsertWithoutCounterpartAppends", kPetrolFile, crlf({"X", "Y"}),
                    [](const fs::path& d) {
                        rewrite::insert_comparison_vehicle(d, Comparison::Petrol, "N");
                    },
                    crlf({"X", "Y", "N"})},
        RewriteCase{"DieselInsertAppends", kDieselFile, crlf({"D1", "D2"}),
                    [](const fs::path&
                           d) { rewrite::insert_comparison_vehicle(d, Comparison::Diesel, "N"); },
                    crlf({"D1", "D2", "N"})},
        RewriteCase{"DieselInsertIgnoresConversionMarker", kDieselFile, crlf({C, "D2"}),
                    [](const fs::path& d) {
                        rewrite::insert_comparison_vehicle(d, Comparison::Diesel, "N");
                    },
                    crlf({C, "D2", "N"})},
        RewriteCase{"DieselInsertIntoEmptyFile", kDieselFile, "",
                    [](const fs::path&
                           d) { rewrite::insert_comparison_vehicle(d, Comparison::Diesel, "N"); },
                    crlf({"N"})},
        RewriteCase{"FuelPricesReplaceTheWholeFile", catalogue::kFuelPricesFile,
                    crlf({"1;2;3;4", "stray second line"}),
                    [](const fs::path& d) { rewrite::write_fuel_prices(d, "0.85;0.72;1.15;0.99"); },
                    crlf({"0.85;0.72;1.15;0.99"})}),
    [](const auto& info) { return std::string(info.param.name); });

struct InsertGasCase {
    const char* name;
    std::string before;
    rewrite::ReferenceMove expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const InsertGasCase& c, std::ostream* os) {
    *os << c.name;
}

class InsertGasVehicle : public ::testing::TestWithParam<InsertGasCase> {};

TEST_P(InsertGasVehicle, ReportsWhereThePseudoRecordWent) {
    const InsertGasCase& c = GetParam();
    CatalogueDir dir;
    dir.write(kGasFile, c.before);
    const rewrite::ReferenceMove move = rewrite::insert_gas_vehicle(dir.path(), NEW);
    EXPECT_EQ(move.old_line, c.expected.old_line);
    EXPECT_EQ(move.new_line, c.expected.new_line);
    EXPECT_EQ(move.moved, c.expected.moved);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertGasVehicle,
                         ::testing::Values(InsertGasCase{"ABP", crlf({"A", "B", P}), {3, 4, true}},
                                           InsertGasCase{"OnlyP", crlf({P}), {1, 2, true}},
                                           InsertGasCase{
                                               "NoPseudoRecord", crlf({"A", "B"}), {3, 3, false}},
                                           InsertGasCase{"EmptyFile", "", {1, 1, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuelPrices, MissingFileIsCreated) {
    CatalogueDir dir;
    rewrite::write_fuel_prices(dir.path(), ".85;0.72;1.15;0.99");
    EXPECT_EQ(dir.read(catalogue::kFuelPricesFile), crlf({".85;0.72;1.15;0.99"}));
}

} // namespace
