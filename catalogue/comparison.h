#pragma once
// What the calculator compares a gas vehicle with: its petrol model, its
// diesel model, or, for a petrol car converted to gas, the same car on
// petrol. Everything in which the three differ is described here once; the
// code of both programs asks the description instead of telling the
// comparisons apart itself, so another comparison fuel is one more entry
// (and its screen layout).

#include <optional>

namespace catalogue {

enum class Comparison { Petrol, Diesel, Conversion };

struct ComparisonDescription {
    Comparison comparison;

    // The catalogue file of the comparison vehicles, and the fuel word of
    // their third field, which the result also shows as their engine.
    const char* file;
    const char* fuel;
    // New vehicles go in front of the conversion counterpart, which stays
    // the file's last line; without that, they are appended.
    bool counterpart_last;

    // The car compared is the gas car itself before its conversion: the
    // conversion cost takes the place of the price difference.
    bool conversion;
    // Tenths of a kg of CO2 per litre of the comparison fuel, and whether a
    // reduction below one kg is replaced by the message that there is none.
    double co2_factor;
    bool co2_message_below_one_kg;
    // Vehicle tax of the comparison vehicle per 100 ccm and year; only a
    // comparison with a rate shows a tax saving.
    std::optional<double> tax_per_100_ccm;

    // The field of the cost-input screen that holds the comparison fuel's
    // price, and the one that shows the extra cost over the comparison
    // vehicle, or `missing_note` when no such vehicle refers to the gas
    // vehicle (the conversion has neither extra cost nor note).
    const char* price_field;
    const char* extra_cost_field;
    const char* missing_note;

    // The result screen, and the comparison its link switches to.
    const char* result_screen;
    std::optional<Comparison> switch_to;
};

const ComparisonDescription& describe(Comparison comparison);

// The other side of every comparison: the gas vehicle's vehicle tax per
// 100 ccm and year, and the tenths of a kg of CO2 per kg of H-gas.
inline constexpr double kGasTaxPer100Ccm = 6.75;
inline constexpr double kGasCo2Factor = 26.63;

} // namespace catalogue
