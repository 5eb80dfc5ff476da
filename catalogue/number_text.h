#pragma once
// The number texts by which both programs read and show figures: German
// convention, "," as decimal comma and "." as grouping point.

#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

// Why a number text gives no value.
enum class NumberFault {
    None,
    // Letters, a second ",", a "-" inside, a blank inside, no digit at all.
    NoNumber,
    // A "." that cannot be a grouping point: not followed by exactly three
    // digits ("0.79", "1.15", "587.5", "1.0000"), without a digit in front
    // (".500") or behind the ",". Typed by someone who means a decimal point;
    // the German text is "0,79".
    DecimalPoint,
    // A number beyond what a double holds (some 309 digits and more).
    TooLarge,
};

// A number text read: its value, or the fault that leaves it without one.
struct NumberReading {
    double value = 0; // 0 whenever fault is not None
    NumberFault fault = NumberFault::None;
    bool blank = false; // the text was empty or only blanks; it reads as 0
    bool ok() const { return fault == NumberFault::None; }
};

// N1: "," is the decimal comma, a "." a grouping point that is skipped,
// blanks around the number are ignored, a leading "-" makes it negative.
// An empty (or all-blank) text reads as 0 with `blank` set. A grouping point
// stands between digits with exactly three digits behind it (30.000,
// 1.234,5, 1.000.000, 1234.567,00); any other "." is refused as
// DecimalPoint, since the text was meant with a decimal point.
NumberReading ReadLocaleNumber(std::string_view text);

// N1's value: none for a text with any fault (see ReadLocaleNumber).
std::optional<double> LocaleNumber(std::string_view text);

// The rule by which the catalogue files hold their numbers (read_number of
// records.h): blanks are skipped, then the longest leading decimal number
// with "." as the decimal point is taken; no number at all reads as 0 (with
// `blank` set). Its only fault is TooLarge: a number beyond a double is never
// read as some other figure.
NumberReading ReadCatalogueNumber(std::string_view text);

// The value rounded to 15 significant digits: what LocaleNumber reads back
// from LocaleNumberText(value). Every carried result goes through this.
double Carry15(double value);

// N2: at most 15 significant digits, "," as decimal comma, no grouping point,
// no trailing zeros, "0" in front of the comma below 1, "-" when negative.
std::string LocaleNumberText(double value);

// N3: as N2 but with "." as decimal point and no "0" in front of it below 1.
std::string PlainNumberText(double value);

// N5: at most 15 significant digits, a "." in front of every three integer
// digits (1.410, 1.000.000), "," as decimal comma for a fraction (587,5;
// 12.345,6), "0" in front of the comma below 1, "-" when negative. LocaleNumber
// reads every such text back as the value shown.
std::string CountText(double value);

// N6: exactly two decimals (rounded half away from zero on the 15-digit
// decimal text), a "." in front of every three integer digits (1.163,90;
// 1.234.567,80), "0" in front of the comma below 1 (0,59; -0,26).
std::string AmountText(double value);

// A fuel price as a price reads: N2 with at least two decimals (1,20; 0,85;
// 2,00) and every further decimal the value has (1,359), so that the value
// read back is the value shown.
std::string PriceText(double value);

// N6 without the grouping point.
std::string AmountTextUngrouped(double value);

// The value that AmountText shows: rounded to whole cents as N6 rounds, so
// that a decision made on it agrees with the figure the user sees. A value
// that rounds to zero cents gives 0 (never -0).
double AmountValue(double value);

// N4: a catalogue price_eur text read with N1 and shown with N6. No value when
// the text is no number.
std::optional<std::string> CataloguePriceText(std::string_view price_eur);

} // namespace catalogue
