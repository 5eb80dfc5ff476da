/*
 * Builds the payback chart's figures and texts from the table's carried figures. chart_last_year
 * sets how many years a chart spans. chart_lines sums both cost lines up to that year and marks
 * the payback year when it falls inside. name_vehicles, chart_in_words and gas_price_sentence then
 * add names, a spoken form and the sentence for a changed gas price.
 */
#include "amortisation/payback/chart.h"

#include "amortisation/payback/payback_year.h"

#include "catalogue/number_text.h"

#include <algorithm>

namespace payback {

namespace {

// Span used when there is no payback year at all.
constexpr int kYearsWithoutPayback = 10;

std::string joined(const std::string& manufacturer_and_model, const std::string& fuel) {
    return manufacturer_and_model + " (" + fuel + ")";
}

} // namespace

int chart_last_year(std::optional<double> payback_year) {
    if (!payback_year) {
        return kYearsWithoutPayback;
    }
    // Compared as doubles: a payback year may be far beyond any int.
    const double after = *payback_year + 1;
    // The year after payback, kept within 5 to 20 and truncated: a payback year of 2 gives 5, 7.5
    // gives 8, and 30 gives 20.
    return static_cast<int>(std::clamp(after, double(kFewestChartYears), double(kMostChartYears)));
}

PaybackChart chart_lines(const ChartFigures& figures, std::optional<double> payback_year) {
    return chart_lines(figures, payback_year, chart_last_year(payback_year));
}

PaybackChart chart_lines(const ChartFigures& figures, std::optional<double> payback_year,
                         int last) {
    using catalogue::Carry15;
    PaybackChart chart;
    // The gas line starts from the outlay and the comparison line from zero, so each later point
    // is a running total of its yearly cost.
    chart.gas.push_back(Carry15(figures.outlay));
    chart.comparison.push_back(0);
    // Each year adds the yearly cost to the carried total, as the table adds
    // the yearly difference to the carried balance.
    for (int year = 1; year <= last; ++year) {
        chart.gas.push_back(Carry15(chart.gas.back() + figures.gas_yearly));
        chart.comparison.push_back(Carry15(chart.comparison.back() + figures.comparison_yearly));
    }
    if (payback_year && *payback_year <= last) {
        // Truncated to the whole year, so a payback year of 2.4 is marked at year 2.
        chart.marked_year = static_cast<int>(*payback_year);
        chart.mark_label = "Amortisation " + payback_year_phrase(payback_year);
    }
    return chart;
}

void name_vehicles(PaybackChart& chart, const std::string& gas_vehicle,
                   const std::string& comparison_vehicle, const std::string& comparison_fuel,
                   bool conversion) {
    if (conversion) {
        // A conversion's names come only from the fuel, and title_names stays empty because the
        // title names no vehicle.
        chart.gas_name = "Ihr Fahrzeug mit Erdgas";
        chart.comparison_name = "Ihr Fahrzeug mit " + comparison_fuel;
        chart.title = "Umrüstung auf Erdgas: Ihr Fahrzeug mit Erdgas und mit " + comparison_fuel;
        return;
    }
    chart.gas_name = joined(gas_vehicle, "Erdgas");
    chart.comparison_name = joined(comparison_vehicle, comparison_fuel);
    chart.title = "Kosten im Vergleich: " + gas_vehicle + " und " + comparison_vehicle;
    chart.title_names = {gas_vehicle, comparison_vehicle};
}

std::string chart_in_words(const PaybackChart& chart) {
    // Amounts as the tables show them.
    const auto euros = [](double value) { return catalogue::AmountText(value) + "\u00A0€"; };
    // Years are counted from 0, so the first sentence gives the starting points; only as many
    // years as the shorter line holds are read.
    std::string words = chart.mark_label.empty() ? std::string() : chart.mark_label + ". ";
    for (std::size_t year = 0; year < chart.gas.size() && year < chart.comparison.size();
         ++year) {
        words += "Jahr " + std::to_string(year) + ": " + chart.gas_name + " " +
                 euros(chart.gas[year]) + ", " + chart.comparison_name + " " +
                 euros(chart.comparison[year]) + ".";
        if (year + 1 < chart.gas.size()) {
            words += " ";
        }
    }
    return words;
}

std::string gas_price_sentence(std::optional<double> lower_price_year,
                               std::optional<double> higher_price_year, bool conversion) {
    const std::string lower = payback_year_phrase(lower_price_year);
    std::string higher = payback_year_phrase(higher_price_year);
    // When both years give the same phrase, the second gets "auch" before a "nicht" phrase and
    // "ebenfalls" otherwise.
    if (lower == higher) {
        higher = (lower.starts_with("nicht") ? "auch " : "ebenfalls ") + higher;
    }
    return "Bei 10\u00A0% niedrigerem Erdgaspreis amortisiert sich " + payback_subject(conversion) +
           " " + lower + ", bei 10\u00A0% höherem " + higher + ".";
}

std::string payback_subject(bool conversion) {
    return conversion ? "Ihre Umrüstung" : "Ihr Erdgasfahrzeug";
}

double changed_gas_price(double gas_price, int direction) {
    // Any negative direction gives 90 % and zero or positive gives 110 %; a price of 1.2 becomes
    // 1.08 or 1.32 once carried.
    return catalogue::Carry15(gas_price * (direction < 0 ? 0.9 : 1.1));
}

} // namespace payback
