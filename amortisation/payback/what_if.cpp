/*
 * Builds the what-if panel's figures and sentences by rebuilding the result's table with the
 * panel's mileage, prices and period in place of the result's. Every figure goes through
 * table_for, which swaps those values into basis.table and passes the tax saving only when the
 * switch is on. The chart, payback year, balance and cost per 100 km come from such a table. Each
 * tipping point reruns the table many times, varying one input over its field's grid while the
 * others stay, and words the outcome as a German sentence. Nothing is kept between calls.
 */
#include "amortisation/payback/what_if.h"

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/payback.h"
#include "amortisation/payback/payback_year.h"

#include "catalogue/number_text.h"

#include <cmath>

namespace payback {

namespace {

using catalogue::AmountText;
using catalogue::Carry15;
using catalogue::CountText;

// Joins a figure and its unit, so that a sentence never breaks its line
// between them ("0,90 € je kg", "12.575 km").
const std::string kNoBreak = "\u00a0";

// The table's inputs with the panel's values in place of the result's.
TableInputs changed_inputs(const WhatIfBasis& basis, const WhatIfValues& values) {
    // Only these three inputs change. The years are not set here: they go straight to chart_lines,
    // balance_after and pays_off_within.
    TableInputs in = basis.table;
    in.mileage = values.mileage;
    in.gas_price = values.gas_price;
    in.other_price = values.comparison_price;
    return in;
}

std::optional<double> counted_tax(const WhatIfBasis& basis, const WhatIfValues& values) {
    // Yields nullopt when the switch is off, and also when it is on but the basis has no tax
    // saving, so compute_table then counts no tax in either case.
    return values.with_tax ? basis.tax_saving : std::nullopt;
}

Table table_for(const WhatIfBasis& basis, const WhatIfValues& values) {
    return compute_table(changed_inputs(basis, values), counted_tax(basis, values));
}

const catalogue::ComparisonDescription& described(const WhatIfBasis& basis) {
    return catalogue::describe(basis.comparison);
}

// "Innerhalb von 8 Jahren amortisiert sich Ihr Erdgasfahrzeug "
std::string within(const WhatIfValues& values, bool conversion) {
    return "Innerhalb von " + std::to_string(values.years) + kNoBreak + "Jahren amortisiert sich " +
           payback_subject(conversion) + " ";
}

// The values of an input's range that are searched: (first + i) / divisor for
// i = 0 to steps, whole km or cents. Each is the same double as the text of
// that value reads as ("0,87", "12.346").
struct Grid {
    double first;
    double divisor;
    int steps;
    // Example: a price field from 0,50 to 1,50 gives first 50, divisor 100 and steps 100, and
    // at(37) = 87 / 100 = 0,87.
    double at(int i) const { return (first + i) / divisor; }
};

Grid whole_km() {
    // Steps is max − min, so at(0) is the field's minimum, at(steps) its maximum, and neighbours
    // are one km apart.
    return {kMileageField.min, 1, static_cast<int>(kMileageField.max - kMileageField.min)};
}

Grid cents(const InputField& field) {
    // Rounding to whole cents before the int cast keeps a limit that is stored inexactly from
    // being truncated one cent short.
    const double first = std::round(field.min * 100);
    return {first, 100, static_cast<int>(std::round(field.max * 100) - first)};
}

// Searches the grid for the value where `pays` changes. Paying off within a
// period grows with the mileage and the comparison fuel's price and falls
// with the gas price (the balances are linear in each of them), so it changes
// at most once; which end of the range pays tells the direction, and halving
// the range finds the value.
TippingPoint search(const Grid& grid, const WhatIfValues& values, double WhatIfValues::*input,
                    const WhatIfBasis& basis) {
    // Each probe copies the panel values, replaces only `input` with the grid's i-th value and
    // recomputes the whole table.
    const auto pays = [&](int i) {
        WhatIfValues changed = values;
        changed.*input = grid.at(i);
        return pays_off_within(basis, changed);
    };
    // Both ends are probed first. Since the outcome changes at most once, equal ends mean it holds
    // across the whole range.
    const bool at_low = pays(0);
    const bool at_high = pays(grid.steps);
    TippingPoint point;
    if (at_low == at_high) {
        point.kind = at_low ? TippingPoint::Kind::Always : TippingPoint::Kind::Never;
        return point;
    }
    // pays(low) stays at_low and pays(high) stays at_high.
    int low = 0;
    int high = grid.steps;
    // Keeps pays(low) == at_low and pays(high) == at_high while halving the gap, and stops when
    // high == low + 1. Example: steps 10, paying from index 7 on: middle 5 fails (low 5), 7 pays
    // (high 7), 6 fails (low 6), stop.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (pays(middle) == at_low ? low : high) = middle;
    }
    // Paying at the high end gives From with the first paying index (high). Paying only at the low
    // end gives UpTo with the last paying index (low).
    point.kind = at_high ? TippingPoint::Kind::From : TippingPoint::Kind::UpTo;
    point.value = grid.at(at_high ? high : low);
    return point;
}

// The sentence of a tipping point: `from` and `up_to` precede the value's
// text, `always` and `never` stand alone.
struct Wording {
    std::string from;
    std::string up_to;
    std::string unit;
    std::string always;
    std::string never;
};

void word(TippingPoint& point, const WhatIfValues& values, bool conversion,
          const Wording& wording, const std::string& value_text) {
    std::string tail;
    // Only From and UpTo use value_text and the unit. Always and Never carry their range limit
    // inside the wording.
    switch (point.kind) {
    case TippingPoint::Kind::From:
        tail = wording.from + value_text + wording.unit;
        break;
    case TippingPoint::Kind::UpTo:
        tail = wording.up_to + value_text + wording.unit;
        break;
    case TippingPoint::Kind::Always:
        tail = wording.always;
        break;
    case TippingPoint::Kind::Never:
        tail = wording.never;
        break;
    }
    // Example: From, value text "12.346" and the mileage wording give "Innerhalb von 8 Jahren
    // amortisiert sich Ihr Erdgasfahrzeug ab 12.346 km im Jahr."
    point.sentence = within(values, conversion) + tail + ".";
}

std::string euros(double value) {
    return cents_text(value) + kNoBreak + "€";
}

// The comparison line's name says when it carries the vehicle tax the
// comparison vehicle costs more than the gas vehicle.
std::string vehicle_tax_fuel(const WhatIfBasis& basis, const WhatIfValues& values) {
    const std::string fuel = described(basis).fuel;
    // The suffix appears only when counted_tax yields a value, that is, the switch is on and the
    // basis has a saving.
    return counted_tax(basis, values) ? fuel + ", mit Kfz-Steuer" : fuel;
}

// Each vehicle's whole cost at the end of the period, per 100 km driven.
CostPer100Km cost_per_100_km(const WhatIfBasis& basis, const WhatIfValues& values,
                             const PaybackChart& chart) {
    CostPer100Km cost;
    const auto& how = described(basis);
    const std::string years = std::to_string(values.years);
    // Total kilometres over the period: for example, 15.000 km a year for 8 years gives 120.000
    // km.
    const double km = Carry15(values.mileage * values.years);
    // The test is written as !(km > 0) so that zero, negative and NaN totals all return here
    // before any division. Both costs then stay nullopt.
    if (!(km > 0)) {
        cost.sentence =
            "Kosten je 100" + kNoBreak + "km: ohne Kilometerleistung nicht zu berechnen.";
        return cost;
    }
    // Adds comparison_purchase to a cost line's last value and scales by the kilometres: a total
    // of 30.000 € over 120.000 km gives 25 € per 100 km.
    const auto per_100_km = [&](double line_end) {
        const double whole = Carry15(basis.comparison_purchase + line_end);
        return Carry15((whole / km) * 100);
    };
    // back() is read unchecked, so each chart line must hold at least one point.
    cost.gas = per_100_km(chart.gas.back());
    cost.comparison = per_100_km(chart.comparison.back());
    const std::string what =
        how.conversion ? "Umrüstkosten abzüglich Förderung" : "Kaufpreis abzüglich Förderung";
    const std::string tax =
        counted_tax(basis, values) ? ", Mehrkosten und Kfz-Steuer-Mehrkosten" : " und Mehrkosten";
    const std::string gas = how.conversion ? "mit Erdgas" : "Erdgasfahrzeug";
    const std::string other =
        how.conversion ? std::string("mit ") + how.fuel : std::string(how.fuel) + "fahrzeug";
    cost.sentence = "Kosten je 100" + kNoBreak + "km, gemittelt über " + years + kNoBreak +
                    "Jahre (" + what +
                    ", Kraftstoff" + tax + "): " + gas + " " + euros(*cost.gas) + ", " + other +
                    " " + euros(*cost.comparison) + ".";
    return cost;
}

std::optional<std::string> tax_sentence(const WhatIfBasis& basis, const WhatIfValues& values) {
    // There are three outcomes: nothing when the comparison has no vehicle tax; the fixed caption
    // when it has one but no saving was computed; otherwise the sentence.
    if (!described(basis).tax_per_100_ccm) {
        return std::nullopt;
    }
    if (!basis.tax_saving) {
        return std::string(kNoTaxCaption);
    }
    // Forces the tax on regardless of the panel switch, so this payback year includes the saving
    // that the branch above ensured exists.
    WhatIfValues taxed = values;
    taxed.with_tax = true;
    return "Mit der Kfz-Steuerersparnis von " + euros(*basis.tax_saving) +
           " im Jahr amortisiert sich Ihr Erdgasfahrzeug " +
           payback_year_phrase(table_payback_year(table_for(basis, taxed))) + ".";
}

} // namespace

std::string cents_text(double value) {
    // The tables' amounts read as a sentence says them: "0,76".
    return AmountText(value);
}

WhatIfValues starting_values(const WhatIfBasis& basis) {
    // with_tax starts off, so the starting figures leave the tax saving out.
    return {.mileage = basis.table.mileage,
            .gas_price = basis.table.gas_price,
            .comparison_price = basis.table.other_price,
            .years = basis.period,
            .with_tax = false};
}

PaybackChart what_if_chart(const WhatIfBasis& basis, const WhatIfValues& values) {
    const Table table = table_for(basis, values);
    // The payback year is passed with the period to chart_lines, which marks it on the chart.
    const std::optional<double> year = table_payback_year(table);
    PaybackChart chart =
        chart_lines({table.outlay, table.yearly_cost, table.comparison_cost}, year, values.years);
    name_vehicles(chart, basis.gas_vehicle, basis.comparison_vehicle,
                  vehicle_tax_fuel(basis, values), described(basis).conversion);
    // Recomputes the payback year at the gas price that changed_gas_price shifts in the given
    // direction. −1 and +1 feed the sentence for a lower and a higher price.
    const auto year_at = [&](int direction) {
        WhatIfValues changed = values;
        changed.gas_price = changed_gas_price(values.gas_price, direction);
        return table_payback_year(table_for(basis, changed));
    };
    chart.gas_price_sentence =
        gas_price_sentence(year_at(-1), year_at(+1), described(basis).conversion);
    return chart;
}

bool pays_off_within(const WhatIfBasis& basis, const WhatIfValues& values) {
    const std::optional<double> year = table_payback_year(table_for(basis, values));
    // Having no payback year counts as not paying off. A year equal to values.years still counts,
    // so 8,0 within 8 years is true.
    return year && *year <= values.years;
}

TippingPoint mileage_tipping_point(const WhatIfBasis& basis, const WhatIfValues& values) {
    // Searches whole km across the mileage field's whole range; the panel's other values stay as
    // set.
    TippingPoint point = search(whole_km(), values, &WhatIfValues::mileage, basis);
    const std::string most = CountText(kMileageField.max);
    word(point, values, described(basis).conversion,
         {.from = "ab ",
          .up_to = "nur bis zu ",
          .unit = kNoBreak + "km im Jahr",
          .always = "bei jeder Kilometerleistung bis " + most + kNoBreak + "km im Jahr",
          .never = "auch bei " + most + kNoBreak + "km im Jahr nicht"},
         CountText(point.value));
    return point;
}

TippingPoint gas_price_tipping_point(const WhatIfBasis& basis, const WhatIfValues& values) {
    TippingPoint point = search(cents(kGasPriceField), values, &WhatIfValues::gas_price, basis);
    const std::string unit = kNoBreak + "€" + kNoBreak + "je" + kNoBreak + "kg";
    word(point, values, described(basis).conversion,
         {.from = "ab einem Erdgaspreis von ",
          .up_to = "bis zu einem Erdgaspreis von ",
          .unit = unit,
          .always = "bei jedem Erdgaspreis bis " + cents_text(kGasPriceField.max) + unit,
          .never =
              "auch bei einem Erdgaspreis von " + cents_text(kGasPriceField.min) + unit + " nicht"},
         cents_text(point.value));
    return point;
}

TippingPoint comparison_price_tipping_point(const WhatIfBasis& basis, const WhatIfValues& values) {
    const InputField& field = input_field(described(basis).price_field);
    // The comparison fuel's own price field gives the searched range, so each comparison has its
    // own limits.
    TippingPoint point = search(cents(field), values, &WhatIfValues::comparison_price, basis);
    const std::string price = std::string(described(basis).fuel) + "preis";
    const std::string unit = kNoBreak + "€" + kNoBreak + "je" + kNoBreak + "Liter";
    word(point, values, described(basis).conversion,
         {.from = "ab einem " + price + " von ",
          .up_to = "bis zu einem " + price + " von ",
          .unit = unit,
          .always = "bei jedem " + price + " bis " + cents_text(field.max) + unit,
          .never = "auch bei einem " + price + " von " + cents_text(field.max) + unit + " nicht"},
         cents_text(point.value));
    return point;
}

WhatIf what_if(const WhatIfBasis& basis, const WhatIfValues& values) {
    WhatIf result;
    // The chart and the figures each rebuild the table from the same basis and values; nothing is
    // shared between them.
    result.chart = what_if_chart(basis, values);
    const WhatIfFigures figures = what_if_figures(basis, values);
    result.payback_year = figures.payback_year;
    // A missing payback year gives the "amortisiert sich nicht" sentence instead of a year phrase.
    result.payback_sentence = result.payback_year
                                  ? payback_subject(described(basis).conversion) +
                                        " amortisiert sich " +
                                        payback_year_phrase(result.payback_year) + "."
                                  : payback_subject(described(basis).conversion) +
                                        " amortisiert sich nicht.";
    result.balance = figures.balance;
    result.balance_sentence =
        "Bilanz nach " + std::to_string(values.years) + kNoBreak + "Jahren: " + euros(result.balance);
    // Most of the work is in these searches: each computes two end tables plus about log2(steps)
    // more.
    result.mileage = mileage_tipping_point(basis, values);
    result.gas_price = gas_price_tipping_point(basis, values);
    result.comparison_price = comparison_price_tipping_point(basis, values);
    result.tax_sentence = tax_sentence(basis, values);
    result.cost_per_100_km = figures.cost_per_100_km;
    return result;
}

WhatIfFigures what_if_figures(const WhatIfBasis& basis, const WhatIfValues& values) {
    WhatIfFigures figures;
    figures.table = table_for(basis, values);
    figures.payback_year = table_payback_year(figures.table);
    // balance_after takes the period rather than the payback year, so the balance is the one at
    // the chart's last year.
    figures.balance = balance_after(figures.table, values.years);
    // The cost per 100 km takes the ends of the chart's cost lines; their
    // names do not enter it.
    const PaybackChart lines = chart_lines(
        {figures.table.outlay, figures.table.yearly_cost, figures.table.comparison_cost},
        figures.payback_year, values.years);
    figures.cost_per_100_km = cost_per_100_km(basis, values, lines);
    return figures;
}

} // namespace payback
