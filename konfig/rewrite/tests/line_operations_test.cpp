// Replacing, deleting and inserting lines, each case on the bytes of one file.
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
using rewrite_test::RewriteCase;
using testsupport::crlf;

// The pseudo-record: a gas line whose manufacturer is kConversion. The Gas cases below expect
// insert_gas_vehicle to put a new vehicle directly in front of it, and to append when the file has
// none.
const std::string P = testsupport::gas_line({.manufacturer = testsupport::kConversion});
// The counterpart in a comparison file: a comparison line with the conversion manufacturer and
// gas_ref 4. A petrol insert goes in front of the first such line, while a diesel insert ignores
// it and appends.
const std::string C =
    testsupport::comparison_line({.manufacturer = testsupport::kConversion, .gas_ref = "4"});
// A full gas record of 16 fields to insert. The cases only check that these bytes appear unchanged
// at the expected place.
const std::string NEW = "Neu;Fahrzeug;Erdgas;999;1;2;3;4;0;0;0;0;0;0;0;0";
// The pseudo-record as a text editor saves it in UTF-8 ("ü" as C3 BC).
const std::string kUtf8P = "Umr\xC3\xBCstungskalkulation;Umbau;Erdgas;0;0;6;7;8;0;0;0;0;0;0;0;0";

// Each RewriteCase carries a name, the file's bytes before, an edit on those bytes and the bytes
// expected after. The shared expect_rewrite compares the edit's result with the expected bytes.
class LineOperation : public ::testing::TestWithParam<rewrite_test::RewriteCase> {};

// One test per case. Which edit runs, and what it must yield, comes from the RewriteCase alone.
TEST_P(LineOperation, GivesTheNewContent) {
    rewrite_test::expect_rewrite(GetParam());
}

// Line ends as old files may have them: bare LF, and a last line without one.
const std::string kMixedLineEnds = "A\nB\r\nC";
// The first line end is a bare LF: the file is written with LF throughout.
const std::string kMixedLineEndsAfterDelete = "A\nC\n";
// "Müller" with the single byte 0xFC, and 0x81, which Windows-1252 leaves undefined.
const std::string kOddBytes = "M\xFCller;\x81;x";

INSTANTIATE_TEST_SUITE_P(
    Cases, LineOperation,
    ::testing::Values(
        RewriteCase{"ReplaceOnlyLine", crlf({"A"}),
                    [](std::string_view b) { return rewrite::replace_line(b, kGasFile, 1, "N"); },
                    crlf({"N"})},
        RewriteCase{
            "ReplaceLastLine", crlf({"A", "B", "C"}),
            [](std::string_view b) { return rewrite::replace_line(b, kPetrolFile, 3, "N"); },
            crlf({"A", "B", "N"})},
        RewriteCase{"ReplaceKeepsOtherBytes", crlf({kOddBytes, "B", kOddBytes}),
                    [](std::string_view b) { return rewrite::replace_line(b, kGasFile, 2, "N"); },
                    crlf({kOddBytes, "N", kOddBytes})},
        RewriteCase{"DeleteLastLine", crlf({"A", "B", "C"}),
                    [](std::string_view b) { return rewrite::delete_line(b, kDieselFile, 3); },
                    crlf({"A", "B"})},
        RewriteCase{"DeleteFirstLine", crlf({"A", "B", "C"}),
                    [](std::string_view b) { return rewrite::delete_line(b, kDieselFile, 1); },
                    crlf({"B", "C"})},
        RewriteCase{"DeleteOnlyLineLeavesEmptyFile", crlf({"D1"}),
                    [](std::string_view b) { return rewrite::delete_line(b, kDieselFile, 1); }, ""},
        // Every line gets the file's own line end, the one of its first line.
        RewriteCase{"CopiedLinesGetTheFilesLineEnd", kMixedLineEnds,
                    [](std::string_view b) { return rewrite::delete_line(b, kPetrolFile, 2); },
                    kMixedLineEndsAfterDelete},
        RewriteCase{"GasInsertInFrontOfPseudoRecord", crlf({"A", "B", P}),
                    [](std::string_view b) { return rewrite::insert_gas_vehicle(b, NEW).content; },
                    crlf({"A", "B", NEW, P})},
        RewriteCase{"GasInsertKeepsLinesBehindPseudoRecord", crlf({"A", P, "Z"}),
                    [](std::string_view b) { return rewrite::insert_gas_vehicle(b, NEW).content; },
                    crlf({"A", NEW, P, "Z"})},
        RewriteCase{"GasInsertWithoutPseudoRecordAppends", crlf({"A", "B"}),
                    [](std::string_view b) { return rewrite::insert_gas_vehicle(b, NEW).content; },
                    crlf({"A", "B", NEW})},
        RewriteCase{"PetrolInsertInFrontOfCounterpart", crlf({"X", "Y", C}),
                    [](std::string_view b) {
                        // Unlike insert_gas_vehicle, this call's result serves as the new content
                        // directly, with no .content and no reported move.
                        return rewrite::insert_comparison_vehicle(b, Comparison::Petrol, "N");
                    },
                    crlf({"X", "Y", "N", C})},
        RewriteCase{"PetrolInsertOnlyInFrontOfFirstCounterpart", crlf({"X", C, C}),
                    [](std::string_view b) {
                        // With two counterparts, the new line goes in front of the first one only:
                        // X, C, C becomes X, N, C, C.
                        return rewrite::insert_comparison_vehicle(b, Comparison::Petrol, "N");
                    },
                    crlf({"X", "N", C, C})},
        RewriteCase{"PetrolInsertWithoutCounterpartAppends", crlf({"X", "Y"}),
                    [](std::string_view b) {
                        // With no counterpart in the file, the line is appended and ends in CRLF
                        // like the rest.
                        return rewrite::insert_comparison_vehicle(b, Comparison::Petrol, "N");
                    },
                    crlf({"X", "Y", "N"})},
        RewriteCase{
            "DieselInsertAppends", crlf({"D1", "D2"}),
            [](std::string_view
                   b) { return rewrite::insert_comparison_vehicle(b, Comparison::Diesel, "N"); },
            crlf({"D1", "D2", "N"})},
        RewriteCase{
            "DieselInsertIgnoresConversionMarker", crlf({C, "D2"}),
            [](std::string_view
                   b) { return rewrite::insert_comparison_vehicle(b, Comparison::Diesel, "N"); },
            crlf({C, "D2", "N"})},
        RewriteCase{
            "DieselInsertIntoEmptyFile", "",
            [](std::string_view
                   b) { return rewrite::insert_comparison_vehicle(b, Comparison::Diesel, "N"); },
            crlf({"N"})},
        // Only the first line is the prices; a note behind it stays byte for byte.
        RewriteCase{
            "FuelPricesKeepEveryByteBehindTheFirstLine",
            crlf({"1;2;3;4"}) + "Notiz: Preise vom M\xE4rz\nohne Zeilenende",
            [](std::string_view b) { return rewrite::fuel_price_file(b, "0.85;0.72;1.15;0.99"); },
            crlf({"0.85;0.72;1.15;0.99"}) + "Notiz: Preise vom M\xE4rz\nohne Zeilenende"},
        RewriteCase{
            "FuelPricesIntoAMissingOrOneLineFile", "1;2;3;4",
            [](std::string_view b) { return rewrite::fuel_price_file(b, "0.85;0.72;1.15;0.99"); },
            crlf({"0.85;0.72;1.15;0.99"})},
        // A file a text editor saved with bare LF keeps them.
        RewriteCase{"ReplaceKeepsBareLineFeeds", "A\nB\nC\n",
                    [](std::string_view b) { return rewrite::replace_line(b, kGasFile, 2, "N"); },
                    "A\nN\nC\n"},
        // A file saved as UTF-8 stays UTF-8: the byte order mark is kept, the
        // conversion record behind it recognised, the new line written in UTF-8.
        RewriteCase{"InsertIntoAUtf8FileWithByteOrderMark", "\xEF\xBB\xBF" + crlf({"A", kUtf8P}),
                    [](std::string_view b) {
                        // The new line is passed with ü as the single byte 0xFC. The expected
                        // bytes show it written as C3 BC, because the file starts with a UTF-8
                        // byte order mark. The UTF-8 pseudo-record is still found, so the line
                        // lands in front of it.
                        return rewrite::insert_gas_vehicle(b, "M\xFCller;x").content;
                    },
                    "\xEF\xBB\xBF" + crlf({"A", "M\xC3\xBCller;x", kUtf8P})},
        RewriteCase{
            "ReplaceInAUtf8FileWithoutByteOrderMark",
            crlf({"S\xC3\xBC"
                  "d;a",
                  "B"}),
            [](std::string_view b) { return rewrite::replace_line(b, kPetrolFile, 2, "\x80 5;x"); },
            crlf({"S\xC3\xBC"
                  "d;a",
                  "\xE2\x82\xAC 5;x"})},
        RewriteCase{"PetrolInsertFindsTheUtf8Counterpart", "\xEF\xBB\xBF" + crlf({"X", kUtf8P}),
                    [](std::string_view b) {
                        // Finding the counterpart also works on the UTF-8 spelling of the
                        // conversion manufacturer behind a byte order mark.
                        return rewrite::insert_comparison_vehicle(b, Comparison::Petrol, "N");
                    },
                    "\xEF\xBB\xBF" + crlf({"X", "N", kUtf8P})}),
    [](const auto& info) { return std::string(info.param.name); });

// A case for the second result of insert_gas_vehicle: where the pseudo-record stood before the
// insert and where it stands after.
struct InsertGasCase {
    // Used as the test name, and printed by PrintTo in place of the file's bytes.
    const char* name;
    std::string before;
    rewrite::ReferenceMove expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const InsertGasCase& c, std::ostream* os) {
    *os << c.name;
}

// Checks only the reported move. The LineOperation cases check the resulting bytes.
class InsertGasVehicle : public ::testing::TestWithParam<InsertGasCase> {};

TEST_P(InsertGasVehicle, ReportsWhereThePseudoRecordWent) {
    const InsertGasCase& c = GetParam();
    // NEW is inserted and only the move is kept; the new content is dropped here.
    const rewrite::ReferenceMove move = rewrite::insert_gas_vehicle(c.before, NEW).move;
    // The three fields are compared one by one. This needs no operator== on ReferenceMove, and a
    // failure names the field that differs.
    EXPECT_EQ(move.old_line, c.expected.old_line);
    EXPECT_EQ(move.new_line, c.expected.new_line);
    EXPECT_EQ(move.moved, c.expected.moved);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertGasVehicle,
                         ::testing::Values(InsertGasCase{"ABP", crlf({"A", "B", P}), {3, 4, true}},
                                           InsertGasCase{"OnlyP", crlf({P}), {1, 2, true}},
                                           InsertGasCase{
                                               "NoPseudoRecord", crlf({"A", "B"}), {3, 3, false}},
                                           InsertGasCase{"EmptyFile", "", {1, 1, false}},
                                           InsertGasCase{"Utf8WithByteOrderMark",
                                                         "\xEF\xBB\xBF" + crlf({"A", kUtf8P}),
                                                         {2, 3, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
