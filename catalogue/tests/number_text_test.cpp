#include "catalogue/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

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
        {"30.000", 30000},  {"1.410", 1410},
        {"0,79", 0.79},     {"1.234,5", 1234.5},
        {"587.5", 5875},    {"-1200", -1200},
        {" 12 ", 12},       {"", 0},
        {"   ", 0},         {",5", 0.5},
        {"-0,5", -0.5},     {"12500,5", 12500.5},
        {"2.500,00", 2500}, {"1.000.000", 1000000},
        {"+3", 3},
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

TEST(CountText, GroupsOnlyWholeValuesOnce) {
    const TextCase cases[] = {
        {1410, "1.410"},   {30000, "30.000"},     {987, "987"},     {-250, "-250"},
        {-1406, "-1.406"}, {1000000, "1000.000"}, {587.5, "587.5"}, {12345.6, "12345.6"},
        {0, "0"},          {-1272, "-1.272"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountText(c.value), c.text) << c.value;
    }
}

TEST(AmountText, ShowsTwoDecimalsAndOneGroupPoint) {
    const TextCase cases[] = {
        {1163.9, "1.163,90"},
        {-1095.4, "-1.095,40"},
        {-234.5, "-234,50"},
        {259.2, "259,20"},
        {0.5, ",50"},
        {-0.5, "-,50"},
        {0, "0,00"},
        {1234567.8, "1234.567,80"},
        {-1234.5, "-1.234,50"},
        {4323, "4.323,00"},
        {1410 * 0.79, "1.113,90"},
        // More than two decimals: half away from zero on the 15-digit text.
        {184.8774, "184,88"},
        {1.005, "1,01"},
        {0.125, ",13"},
        {-0.125, "-,13"},
        {0.995, "1,00"},
        {999.995, "1.000,00"},
        {1311 * 0.799, "1.047,49"},
        {0.004, "0,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountText(c.value), c.text) << c.value;
    }
}

TEST(AmountTextUngrouped, IsTheAmountWithoutGroupPoint) {
    const TextCase cases[] = {
        {50, "50,00"},     {49.5, "49,50"}, {1234, "1234,00"},
        {1000, "1000,00"}, {0.5, ",50"},    {0, "0,00"},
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
        {"23450", "23.450,00"},     {"9990", "9.990,00"},    {"990", "990,00"},
        {"1234567", "1234.567,00"}, {"21.500", "21.500,00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CataloguePriceText(c.price), c.text) << c.price;
    }
    EXPECT_FALSE(CataloguePriceText("teuer").has_value());
}
