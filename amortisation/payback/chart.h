#pragma once
// The payback as a picture: the cumulative cost of the gas vehicle and of the
// comparison vehicle, year by year, from the same carried figures as the
// five-year table, and what happens to the payback year when the gas price
// is 10 % lower or higher. Plain figures and texts; a screen draws them.

#include <optional>
#include <string>
#include <vector>

namespace payback {

// The fewest and the most years a chart spans.
inline constexpr int kFewestChartYears = 5;
inline constexpr int kMostChartYears = 20;

// The carried figures of the table the two lines are drawn from.
struct ChartFigures {
    double outlay = 0;            // the extra outlay less the subsidy: the gas line at year 0
    double gas_yearly = 0;        // G: what the gas vehicle costs each year
    double comparison_yearly = 0; // K: what the comparison vehicle costs each year
};

struct PaybackChart {
    // Cost at the end of year 0, 1, ..., last_year, in €. The difference of
    // the two at the end of years 1 to 5 is the table's balance.
    std::vector<double> gas;
    std::vector<double> comparison;
    // The payback year, when it lies within the chart, and its label
    // ("Amortisation im zweiten Jahr").
    std::optional<int> marked_year;
    std::string mark_label;
    // The two lines' names and the chart's title, naming both vehicles.
    std::string gas_name;
    std::string comparison_name;
    std::string title;
    // The two vehicle names as the title holds them, the gas vehicle's first;
    // empty where the title names no vehicle. A screen short of room cuts
    // these, not the words around them.
    std::vector<std::string> title_names;
    // In which year the vehicle pays off with the gas price 10 % lower and
    // 10 % higher, as one sentence.
    std::string gas_price_sentence;

    int last_year() const { return static_cast<int>(gas.size()) - 1; }
};

// The chart's years: 0 up to the year after the payback year, at least 5 and
// at most 20; 10 when the vehicle never pays off.
int chart_last_year(std::optional<double> payback_year);

// Both lines from year 0 to chart_last_year(payback_year), each point carried
// to 15 significant digits as the table carries its figures, and the mark
// with its label.
// Names, title and sentence are left empty.
PaybackChart chart_lines(const ChartFigures& figures, std::optional<double> payback_year);
// The same from year 0 to `last_year` (at least 1); the mark only where the
// payback year lies within.
PaybackChart chart_lines(const ChartFigures& figures, std::optional<double> payback_year,
                         int last_year);

// Names the two lines and the title after the vehicles ("Opel Zafira 1.6
// CNG (Erdgas)"); a conversion compares the user's own car with itself.
void name_vehicles(PaybackChart& chart, const std::string& gas_vehicle,
                   const std::string& comparison_vehicle, const std::string& comparison_fuel,
                   bool conversion);

// The chart in words, for a screen reader: the mark, then both lines' cost
// year by year ("Jahr 1: Opel Zafira 1.6 CNG (Erdgas) 3.321,00 €, Opel
// Zafira CDTI (Diesel) 2.850,00 €.").
std::string chart_in_words(const PaybackChart& chart);

// "Bei 10 % niedrigerem Erdgaspreis amortisiert sich Ihr Erdgasfahrzeug im
// zweiten Jahr, bei 10 % höherem im dritten Jahr." ("ebenfalls im zweiten
// Jahr" for the same year) and its forms for a vehicle that does not pay off.
std::string gas_price_sentence(std::optional<double> lower_price_year,
                               std::optional<double> higher_price_year, bool conversion = false);

// Who pays off in a sentence: the converted car's conversion or the new gas
// vehicle.
std::string payback_subject(bool conversion);

// The gas price a 10 % lower (-1) or higher (+1) price means, carried.
double changed_gas_price(double gas_price, int direction);

} // namespace payback
