#include "catalogue/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace catalogue;

struct TextCase {
    double value;
    const char* text;
};

TEST(LocaleNumber, ReadsGermanNumberTexts) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"30.000", 30000},
        {"1.410", 1410},
        {"0,79", 0.79},
        {"1.234,5", 1234.5},
        {"1.234.567", 1234567},
        {"-1200", -1200},
        {" 12 ", 12},
        {"", 0},
        {"   ", 0},
        {",5", 0.5},
        {"-0,5", -0.5},
        {"12500,5", 12500.5},
        {"2.500,00", 2500},
        {"1.000.000", 1000000},
        {"+3", 3},
        {"1234.567,00", 1234567},
        {"-1.000,5", -1000.5},
    };
    for (const auto& c : cases) {
        const auto value = LocaleNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

TEST(LocaleNumber, RefusesTextsThatAreNoNumber) {
    for (const char* text :
         {"abc", "12a", "1,2,3", "1-2", "-", ",", "1 000", "1,5.0", "12€", "--1"}) {
        EXPECT_FALSE(LocaleNumber(text).has_value()) << text;
    }
}

TEST(ReadLocaleNumber, TellsWhyATextHasNoValue) {
    const struct {
        std::string text;
        NumberFault fault;
    } cases[] = {
        // A "." that cannot be a grouping point was meant as a decimal point.
        {"0.79", NumberFault::DecimalPoint},
        {"1.15", NumberFault::DecimalPoint},
        {"587.5", NumberFault::DecimalPoint},
        {"1.0000", NumberFault::DecimalPoint},
        {"12.", NumberFault::DecimalPoint},
        {".500", NumberFault::DecimalPoint},
        {"-.500", NumberFault::DecimalPoint},
        {"1..000", NumberFault::DecimalPoint},
        {"1.000.00", NumberFault::DecimalPoint},
        {"1.000,5.000", NumberFault::DecimalPoint}, // behind the comma
        {"1,5.0", NumberFault::DecimalPoint},
        // Letters decide before a misplaced point.
        {"0.79 EUR", NumberFault::NoNumber},
        {"abc", NumberFault::NoNumber},
        {"1,2,3", NumberFault::NoNumber},
        {"", NumberFault::None},
        // Beyond a double: 1 followed by 400 zeros, with and without sign.
        {"1" + std::string(400, '0'), NumberFault::TooLarge},
        {"-1" + std::string(400, '0') + ",5", NumberFault::TooLarge},
        // Too small to be told from 0 is 0.
        {"0," + std::string(400, '0') + "1", NumberFault::None},
    };
    for (const auto& c : cases) {
        const NumberReading reading = ReadLocaleNumber(c.text);
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        if (!reading.ok()) {
            EXPECT_EQ(reading.value, 0) << c.text;
            EXPECT_FALSE(LocaleNumber(c.text).has_value()) << c.text;
        }
    }
    EXPECT_EQ(ReadLocaleNumber("0," + std::string(400, '0') + "1").value, 0);
    // The largest double's digits still read.
    const std::string largest = "1" + std::string(308, '0');
    EXPECT_EQ(ReadLocaleNumber(largest).value, 1e308);
}

TEST(ReadLocaleNumber, MarksABlankText) {
    for (const char* text : {"", "  ", "\t"}) {
        const NumberReading reading = ReadLocaleNumber(text);
        EXPECT_TRUE(reading.ok());
        EXPECT_TRUE(reading.blank);
        EXPECT_EQ(reading.value, 0);
    }
    EXPECT_FALSE(ReadLocaleNumber("0").blank);
}

TEST(ReadCatalogueNumber, RefusesOnlyANumberBeyondADouble) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(ReadCatalogueNumber(huge).fault, NumberFault::TooLarge);
    EXPECT_EQ(ReadCatalogueNumber(" -" + huge + ".5x").fault, NumberFault::TooLarge);
    EXPECT_EQ(ReadCatalogueNumber("4.7").value, 4.7);
    EXPECT_EQ(ReadCatalogueNumber("6,5").value, 6);
    EXPECT_TRUE(ReadCatalogueNumber("abc").blank);
    EXPECT_TRUE(ReadCatalogueNumber("abc").ok());
    EXPECT_EQ(ReadCatalogueNumber("." + std::string(400, '0') + "1").value, 0);
}

TEST(LocaleNumberText, WritesUpTo15DigitsWithDecimalComma) {
    const TextCase cases[] = {
        {1163.9, "1163,9"},
        {0.5, "0,5"},
        {12, "12"},
        {0.850, "0,85"},
        {-1200, "-1200"},
        {0, "0"},
        {-0.25, "-0,25"},
        {0.1 + 0.2, "0,3"},
        {1e15, "1000000000000000"},
        {123456789.123456789, "123456789,123457"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocaleNumberText(c.value), c.text) << c.value;
    }
}

TEST(Carry15, IsWhatTheLocaleTextReadsBackAs) {
    for (double v : {0.1 + 0.2, 1410 * 0.79, 2190 * 1.15, -1095.4000000000001, 1.0 / 3, 184.8774}) {
        EXPECT_EQ(Carry15(v), *LocaleNumber(LocaleNumberText(v))) << v;
    }
    EXPECT_EQ(Carry15(0.1 + 0.2), 0.3);
    EXPECT_NE(0.1 + 0.2, 0.3);
}

TEST(PlainNumberText, HasNoLeadingZeroAndADecimalPoint) {
    const TextCase cases[] = {
        {1163.9, "1163.9"}, {0.5, ".5"},      {-0.5, "-.5"},
        {0, "0"},           {587.5, "587.5"}, {-1406, "-1406"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
    }
}

// The cases of the whole-number and the amount format: the examples that
// stay as they were, a quantity with a fraction (decimal comma, never a "."
// that a German reader takes for a thousands point), a million and more
// (a point in front of every three digits) and negative values.
TEST(CountText, GroupsEveryThousandAndWritesTheDecimalComma) {
    const TextCase cases[] = {
        // unchanged examples
        {1410, "1.410"},
        {30000, "30.000"},
        {987, "987"},
        {-250, "-250"},
        {-1406, "-1.406"},
        {-1272, "-1.272"},
        {0, "0"},
        // a fraction: the decimal comma
        {587.5, "587,5"},
        {580.215, "580,215"},
        {12345.6, "12.345,6"},
        {1087.5, "1.087,5"},
        {12500.5, "12.500,5"},
        {0.5, "0,5"},
        {-0.25, "-0,25"},
        {-1406.5, "-1.406,5"},
        // a million and more: every thousand grouped
        {1000000, "1.000.000"},
        {1234567, "1.234.567"},
        {-1234567, "-1.234.567"},
        {1e15, "1.000.000.000.000.000"},
        {1234567.25, "1.234.567,25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountText(c.value), c.text) << c.value;
    }
}

TEST(AmountText, ShowsTwoDecimalsAndGroupsEveryThousand) {
    const TextCase cases[] = {
        // unchanged examples
        {1163.9, "1.163,90"},
        {-1095.4, "-1.095,40"},
        {-234.5, "-234,50"},
        {259.2, "259,20"},
        // below one euro: the zero in front of the comma
        {0.5, "0,50"},
        {-0.5, "-0,50"},
        {0.59, "0,59"},
        {-0.26, "-0,26"},
        {0.01, "0,01"},
        {-0.005, "-0,01"},
        {0, "0,00"},
        {-1234.5, "-1.234,50"},
        {4323, "4.323,00"},
        {1410 * 0.79, "1.113,90"},
        {999999.99, "999.999,99"},
        // a million and more: every thousand grouped
        {1234567.8, "1.234.567,80"},
        {1115298.88, "1.115.298,88"},
        {-9999999.99, "-9.999.999,99"},
        {1000000, "1.000.000,00"},
        {123456789012.5, "123.456.789.012,50"},
        // More than two decimals: half away from zero on the 15-digit text.
        {184.8774, "184,88"},
        {1.005, "1,01"},
        {0.125, "0,13"},
        {-0.125, "-0,13"},
        {0.995, "1,00"},
        {999.995, "1.000,00"},
        {999999.995, "1.000.000,00"},
        {1311 * 0.799, "1.047,49"},
        {0.004, "0,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountText(c.value), c.text) << c.value;
    }
}

// Nothing the screens show reads back as another value than the one shown:
// the grouping points are skipped and the decimal comma is the fraction.
TEST(NumberTexts, ReadBackAsTheValueShown) {
    for (double v : {587.5, 580.215, 12345.6, 1087.5, 1000000.0, 1234567.25, -1406.5, 0.5, 1e15,
                     -9999999.99, 1115298.88, 184.8774, 0.125, 1410 * 0.79}) {
        EXPECT_EQ(LocaleNumber(CountText(v)), Carry15(v)) << v;
        EXPECT_EQ(LocaleNumber(AmountText(v)), AmountValue(v)) << v;
        EXPECT_EQ(LocaleNumber(AmountTextUngrouped(v)), AmountValue(v)) << v;
    }
}

// A fuel price shows its cents ("1,20", never "1,2") and keeps a third
// decimal it has, so that nothing is rounded away.
TEST(PriceText, ShowsAtLeastTwoDecimals) {
    const TextCase cases[] = {
        {1.2, "1,20"},  {0.85, "0,85"}, {2, "2,00"},        {1.359, "1,359"},
        {0.79, "0,79"}, {0, "0,00"},    {1.0001, "1,0001"}, {12.5, "12,50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PriceText(c.value), c.text) << c.value;
        EXPECT_EQ(LocaleNumber(PriceText(c.value)), c.value) << c.value;
    }
}

TEST(AmountTextUngrouped, IsTheAmountWithoutGroupPoint) {
    const TextCase cases[] = {
        {50, "50,00"}, {49.5, "49,50"},  {1234, "1234,00"}, {1000, "1000,00"},
        {0.5, "0,50"}, {-0.26, "-0,26"}, {0, "0,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountTextUngrouped(c.value), c.text) << c.value;
    }
}

TEST(CataloguePriceText, ReadsThePriceTheGermanWay) {
    const struct {
        const char* price;
        const char* text;
    } cases[] = {
        {"23450", "23.450,00"},      {"9990", "9.990,00"},    {"990", "990,00"},
        {"1234567", "1.234.567,00"}, {"21.500", "21.500,00"}, {"2000000", "2.000.000,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CataloguePriceText(c.price), c.text) << c.price;
    }
    EXPECT_FALSE(CataloguePriceText("teuer").has_value());
    // A "." that cannot be a grouping point would make the price a hundred
    // times too high.
    EXPECT_FALSE(CataloguePriceText("23450.00").has_value());
    EXPECT_FALSE(CataloguePriceText("199.9").has_value());
}

TEST(AmountValue, IsTheFigureTheAmountTextShows) {
    const struct {
        double value;
        double shown;
    } cases[] = {
        {5.7e-14, 0},
        {-5.7e-14, 0},
        {0.004, 0},
        {-0.004, 0},
        {0.005, 0.01},
        {-0.005, -0.01},
        {184.8774, 184.88},
        {1.005, 1.01},
        {-246.7, -246.7},
        {1163.9, 1163.9},
        {0, 0},
        {999.995, 1000},
        {1234567.8, 1234567.8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountValue(c.value), c.shown) << c.value;
        EXPECT_FALSE(std::signbit(AmountValue(c.value)) && c.shown == 0) << c.value;
    }
}
