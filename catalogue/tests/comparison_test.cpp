// The one description of each comparison.

#include "catalogue/comparison.h"
#include "catalogue/records.h"

#include <gtest/gtest.h>

#include <string>

namespace catalogue {
namespace {

// The three kinds the first test walks through; a kind added to Comparison is checked for its own
// description only if it is also listed here.
constexpr Comparison kAll[] = {Comparison::Petrol, Comparison::Diesel, Comparison::Conversion};

TEST(Comparison, EachKindHasItsOwnDescription) {
    for (const Comparison comparison : kAll) {
        EXPECT_EQ(describe(comparison).comparison, comparison);
    }
}

// Petrol and Diesel name each other in switch_to; the conversion has no partner, so its switch_to
// stays empty.
TEST(Comparison, TheTwoNewVehicleComparisonsSwitchToEachOther) {
    EXPECT_EQ(describe(Comparison::Petrol).switch_to, Comparison::Diesel);
    EXPECT_EQ(describe(Comparison::Diesel).switch_to, Comparison::Petrol);
    EXPECT_FALSE(describe(Comparison::Conversion).switch_to.has_value());
}

// The conversion reads the petrol file, uses the same CO2 factor as the petrol comparison and has
// no missing_note, while the diesel comparison reads its own file.
TEST(Comparison, TheConversionComparesWithThePetrolFile) {
    const auto& conversion = describe(Comparison::Conversion);
    EXPECT_TRUE(conversion.conversion);
    EXPECT_EQ(std::string(conversion.file), kPetrolFile);
    EXPECT_EQ(conversion.co2_factor, describe(Comparison::Petrol).co2_factor);
    EXPECT_EQ(conversion.missing_note, nullptr);
    EXPECT_EQ(std::string(describe(Comparison::Diesel).file), kDieselFile);
    // Only the diesel comparison shows a tax saving.
    EXPECT_TRUE(describe(Comparison::Diesel).tax_per_100_ccm.has_value());
    EXPECT_FALSE(describe(Comparison::Petrol).tax_per_100_ccm.has_value());
}

} // namespace
} // namespace catalogue
