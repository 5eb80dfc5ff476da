// The gas_ref upkeep in "benzin.txt" and "diesel.txt" after gas vehicles move.
#include "catalogue/records.h"
#include "konfig/rewrite/rewrite.h"
#include "support/rewrite_cases.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using catalogue::kDieselFile;
using catalogue::kPetrolFile;
using testsupport::crlf;

std::string ref(std::string_view gas_ref) {
    return testsupport::comparison_line({.manufacturer = "Opel", .gas_ref = std::string(gas_ref)});
}
std::string counterpart(std::string_view gas_ref) {
    return testsupport::comparison_line(
        {.manufacturer = testsupport::kConversion, .gas_ref = std::string(gas_ref)});
}

std::function<rewrite::NewContent(std::string_view)> move(int old_line, int new_line) {
    return [=](std::string_view b) { return rewrite::move_reference(b, old_line, new_line); };
}
std::function<rewrite::NewContent(std::string_view)> renumber(int k) {
    return [=](std::string_view b) { return rewrite::renumber_after_delete(b, k); };
}
std::function<rewrite::NewContent(std::string_view)> shift(int k) {
    return [=](std::string_view b) { return rewrite::renumber_after_insert(b, k); };
}

class ReferenceUpkeep : public ::testing::TestWithParam<rewrite_test::RewriteCase> {};

TEST_P(ReferenceUpkeep, RenumbersTheGasRefs) {
    rewrite_test::expect_rewrite(GetParam());
}

// A petrol file case: the file's bytes before, the upkeep, the bytes after.
rewrite_test::RewriteCase upkeep(const char* name, std::string before,
                                 std::function<rewrite::NewContent(std::string_view)> edit,
                                 std::string after) {
    return {name, std::move(before), std::move(edit), std::move(after)};
}

// A line of fewer than 16 fields whose last character would otherwise read as a reference.
const std::string kShortLine = "Kurz;3";
// Bytes that must survive unchanged in front of a renumbered gas_ref.
const std::string kOddBytes = "M\xFCller\x81";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceUpkeep,
    ::testing::Values(
        // The mirror of a delete: a gas line inserted as line 3 moves the vehicles
        // from line 3 on down by one, and every reference to them follows,
        // whether it is the counterpart's or not, and one naming no line
        // (5 of a four-line file) keeps naming none.
        upkeep("InsertMovesEveryReferenceAtOrBehindIt",
               crlf({ref("1"), ref("3"), ref("2"), ref("0"), ref("5"), counterpart("4")}), shift(3),
               crlf({ref("1"), ref("4"), ref("2"), ref("0"), ref("6"), counterpart("5")})),
        upkeep("InsertBelowLineOneChangesNothing", crlf({ref("1"), ref("2")}), shift(0),
               crlf({ref("1"), ref("2")})),
        upkeep("InsertKeepsFractionalAndShortLines", crlf({ref("3.5"), kShortLine}), shift(1),
               crlf({ref("3.5"), kShortLine})),
        upkeep("InsertMovesCounterpartOnly", crlf({ref("2"), counterpart("3")}), move(3, 4),
               crlf({ref("2"), counterpart("4")})),
        upkeep("MoveChangesEveryMatchingLine", crlf({ref("3"), ref("1"), counterpart("3")}),
               move(3, 4), crlf({ref("4"), ref("1"), counterpart("4")})),
        upkeep("MoveGrowsToTwoDigits", crlf({ref("9"), ref("99")}), move(9, 10),
               crlf({ref("10"), ref("99")})),
        upkeep("MoveGrowsToThreeDigits", crlf({ref("9"), ref("99")}), move(99, 100),
               crlf({ref("9"), ref("100")})),
        upkeep("MoveKeepsOtherBytes",
               crlf({testsupport::comparison_line({.manufacturer = kOddBytes, .gas_ref = "3"})}),
               move(3, 4),
               crlf({testsupport::comparison_line({.manufacturer = kOddBytes, .gas_ref = "4"})})),
        upkeep("MoveLeavesShortLines", crlf({kShortLine, "Kurz;12"}), move(3, 4),
               crlf({kShortLine, "Kurz;12"})),
        upkeep("DeleteOfLine2InABCP",
               crlf({ref("1"), ref("2"), ref("3"), ref("0"), counterpart("4")}), renumber(2),
               crlf({ref("1"), ref("0"), ref("2"), ref("0"), counterpart("3")})),
        upkeep("DeleteOfLine9", crlf({ref("10"), ref("9"), ref("8")}), renumber(9),
               crlf({ref("9"), ref("0"), ref("8")})),
        upkeep("GasRefZeroNeverChanges", crlf({ref("0"), ref("0")}), renumber(1),
               crlf({ref("0"), ref("0")})),
        upkeep("ThreeDigitGasRef", crlf({ref("120"), ref("100"), counterpart("200")}),
               renumber(100), crlf({ref("119"), ref("0"), counterpart("199")})),
        upkeep("RenumberLeavesShortLines", crlf({kShortLine, "", "Kurz;10"}), renumber(1),
               crlf({kShortLine, "", "Kurz;10"})),
        upkeep("RenumberKeepsOtherBytes",
               crlf({testsupport::comparison_line({.manufacturer = kOddBytes, .gas_ref = "5"})}),
               renumber(2),
               crlf({testsupport::comparison_line({.manufacturer = kOddBytes, .gas_ref = "4"})})),
        upkeep("FractionalGasRefNamesNoLineAndStays", crlf({ref("3.5")}), renumber(1),
               crlf({ref("3.5")}))),
    [](const auto& info) { return std::string(info.param.name); });

// A file with bare LF keeps them; its last line gets one.
TEST(MoveReference, DieselWithoutTheOldReferenceKeepsItsLines) {
    const std::string diesel =
        "D1;M;Diesel;1;2;0;0;5;0;0;0;0;0;0;0;1\nD2;M;Diesel;1;2;0;0;5;0;0;0;0;0;0;0;2";
    EXPECT_EQ(rewrite::move_reference(diesel, 3, 4).str(),
              "D1;M;Diesel;1;2;0;0;5;0;0;0;0;0;0;0;1\nD2;M;Diesel;1;2;0;0;5;0;0;0;0;0;0;0;2\n");
}

// Line numbers count from 1: a delete "of line 0" names no gas line, and the
// bytes stay as they are (so the file is not rewritten).
TEST(RenumberAfterDelete, LineBelowOneTouchesNothing) {
    const std::string petrol = ref("1") + "\n" + ref("0") + "\n";
    EXPECT_EQ(rewrite::renumber_after_delete(petrol, 0).str(), petrol);
    EXPECT_EQ(rewrite::renumber_after_delete(petrol, -1).str(), petrol);
}

// After an insertion into a "gas.txt" without pseudo-record, old and new are
// equal and the upkeep must leave the comparison files' bytes as they are
// (then they are not rewritten at all).
TEST(MoveReference, EqualNumbersKeepTheBytes) {
    const std::string petrol = ref("3") + "\n";
    const rewrite::ReferenceMove none{3, 3, false};
    EXPECT_EQ(rewrite::move_reference(petrol, none.old_line, none.new_line).str(), petrol);
}

} // namespace
