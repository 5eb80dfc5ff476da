#pragma once
// The number texts by which both programs read and show figures: German
// convention, "," as decimal comma and "." as grouping point.

#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

// N1: "," is the decimal comma, every "." a grouping point that is skipped,
// blanks around the number are ignored, a leading "-" makes it negative.
// An empty (or all-blank) text is 0. A text that is no number (letters, a
// second ",", a "-" inside, no digit at all) gives no value.
std::optional<double> LocaleNumber(std::string_view text);

// The value rounded to 15 significant digits: what LocaleNumber reads back
// from LocaleNumberText(value). Every carried result goes through this.
double Carry15(double value);

// N2: at most 15 significant digits, "," as decimal comma, no grouping point,
// no trailing zeros, "0" in front of the comma below 1, "-" when negative.
std::string LocaleNumberText(double value);

// N3: as N2 but with "." as decimal point and no "0" in front of it below 1.
std::string PlainNumberText(double value);

// N5: a whole value gets one "." in front of its last three digits when it has
// four or more; a value with a fraction is shown as N3.
std::string CountText(double value);

// N6: exactly two decimals (rounded half away from zero on the 15-digit
// decimal text), one grouping point for four or more integer digits, no "0"
// in front of the comma below 1.
std::string AmountText(double value);

// N6 without the grouping point.
std::string AmountTextUngrouped(double value);

// N4: a catalogue price_eur text read with N1 and shown with N6. No value when
// the text is no number.
std::optional<std::string> CataloguePriceText(std::string_view price_eur);

} // namespace catalogue
