#include "catalogue/cp1252.h"

#include <gtest/gtest.h>

using namespace catalogue;

TEST(Cp1252, ConvertsGermanLettersAndTheEuroSign) {
    EXPECT_EQ(cp1252_to_utf8("Umr\xFCstungskalkulation"), "Umrüstungskalkulation");
    EXPECT_EQ(cp1252_to_utf8("\x80 \xE4\xF6\xDF \x84quoted\x93"), "€ äöß „quoted“");
    EXPECT_EQ(utf8_to_cp1252("Umrüstungskalkulation"), "Umr\xFCstungskalkulation");
    EXPECT_EQ(utf8_to_cp1252("5 €"), "5 \x80");
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
    // A catalogue line with an umlaut and a byte that has no character.
    const std::string line = "M\xFCller;Typ \x81;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0";
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(line)), line);
}

TEST(Cp1252, RefusesWhatItCannotWrite) {
    EXPECT_FALSE(utf8_to_cp1252("Łódź").has_value());
    EXPECT_FALSE(utf8_to_cp1252("\xC2\x80").has_value()); // U+0080 has no byte of its own
    EXPECT_FALSE(utf8_to_cp1252("\xFF").has_value());     // not UTF-8
    EXPECT_FALSE(utf8_to_cp1252("\xC3").has_value());     // cut off
}

// Only the shortest form of a character is UTF-8; a decoder that took the long
// forms would let a ";" or a line break in through the back door.
TEST(Cp1252, RefusesOverlongAndOtherInvalidSequences) {
    const struct {
        const char* bytes;
        const char* what;
    } cases[] = {
        {"\xE0\x80\xBB", "';' in three bytes"},
        {"\xC0\xBB", "';' in two bytes"},
        {"\xC1\x8A", "LF in two bytes"},
        {"\xF0\x80\x80\xBB", "';' in four bytes"},
        {"\xF0\x82\x82\xAC", "the euro sign in four bytes"},
        {"\xED\xA0\x80", "a surrogate"},
        {"\xF4\x90\x80\x80", "beyond U+10FFFF"},
        {"\xF8\x88\x80\x80\x80", "a five-byte form"},
        {"\xBB", "a continuation byte alone"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(utf8_to_cp1252(c.bytes).has_value()) << c.what;
    }
    // The shortest forms of the same characters still pass.
    EXPECT_EQ(utf8_to_cp1252(";\n\xE2\x82\xAC"), ";\n\x80");
}
