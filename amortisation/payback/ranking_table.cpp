/*
 * Turns ranking rows into table cells and a CSV file. ranking_columns picks the columns,
 * ranking_column_title heads them, ranking_cell_text gives each cell's shown text and
 * ranking_cell_value the number the window sorts by. ranking_csv builds its header from the same
 * titles and its cells from the same texts, so the file and the window cannot drift apart. It
 * changes only cells that carry a number, dropping their grouping points. Amounts are formatted by
 * cents_text and CO2 by catalogue::CountText.
 */
#include "amortisation/payback/ranking_table.h"

#include "catalogue/number_text.h"

#include <limits>

namespace payback {

namespace {

// An absent figure, such as a comparison cost the row lacks, becomes an empty cell rather than
// "0,00".
std::string optional_cents(const std::optional<double>& value) {
    return value ? cents_text(*value) : std::string();
}

// A text as one CSV field: quoted, with its quotes doubled, where it holds
// a separator, a quote or a line break.
std::string csv_field(const std::string& text) {
    // Most texts pass through unchanged. One with a quote, e.g. Zafira "Tourer", becomes "Zafira
    // ""Tourer""", wrapped in quotes.
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Only the two name columns count as text. Payback counts as a figure here, so ranking_csv has to
// exclude it on its own.
bool is_figure(RankingColumn column) {
    return column != RankingColumn::GasVehicle && column != RankingColumn::ComparisonVehicle;
}

// A figure's cell without its thousands points, so that a spreadsheet reads
// it as a number whatever it makes of a grouped one.
std::string ungrouped(std::string text) {
    // Removes every '.', so "1.234,56" becomes "1234,56". It is applied only to number cells,
    // because it would also strip the point from a name like "Kompakt 1.6".
    std::erase(text, '.');
    return text;
}

} // namespace

std::vector<RankingColumn> ranking_columns(RankedComparisons comparisons) {
    std::vector<RankingColumn> columns{
        RankingColumn::GasVehicle,      RankingColumn::ComparisonVehicle,
        RankingColumn::ExtraPrice,      RankingColumn::FuelSaving,
        RankingColumn::Payback,         RankingColumn::Balance,
        RankingColumn::GasCostPer100Km, RankingColumn::ComparisonCostPer100Km,
        RankingColumn::Co2Reduction};
    // Diesel and Both add the tax column. It goes last, so every other column keeps its position
    // whichever comparisons are shown.
    if (comparisons != RankedComparisons::Petrol) {
        columns.push_back(RankingColumn::TaxSaving);
    }
    return columns;
}

std::string ranking_column_title(RankingColumn column, int years) {
    switch (column) {
    case RankingColumn::GasVehicle:
        return "Erdgasfahrzeug";
    case RankingColumn::ComparisonVehicle:
        return "Vergleichsfahrzeug";
    case RankingColumn::ExtraPrice:
        return "Mehrpreis (€)";
    case RankingColumn::FuelSaving:
        return "Ersparnis Kraftstoff im Jahr (€)";
    case RankingColumn::Payback:
        return "Amortisation";
    case RankingColumn::Balance:
        return "Bilanz nach " + std::to_string(years) + " Jahren (€)";
    case RankingColumn::GasCostPer100Km:
        return "Kosten je 100 km Erdgas (€)";
    case RankingColumn::ComparisonCostPer100Km:
        return "Kosten je 100 km Vergleich (€)";
    case RankingColumn::Co2Reduction:
        return "CO2-Minderung im Jahr (kg)";
    case RankingColumn::TaxSaving:
        return "Ersparnis Kfz-Steuer im Jahr (€)";
    }
    // Reached only for a value outside the enumerators. The column then gets an empty title.
    return {};
}

std::string ranking_cell_text(const RankingRow& row, RankingColumn column) {
    if (column == RankingColumn::GasVehicle) {
        return row.gas_vehicle;
    }
    if (column == RankingColumn::ComparisonVehicle) {
        return row.comparison_vehicle;
    }
    // A row without figures shows its note only in the Payback cell. It does so only when the note
    // differs from the comparison column's text, so the same reason does not appear twice in one
    // row.
    if (!row.figures) {
        return column == RankingColumn::Payback && row.note != row.comparison_vehicle ? row.note
                                                                                      : "";
    }
    const RankingFigures& f = *row.figures;
    switch (column) {
    case RankingColumn::ExtraPrice:
        return cents_text(f.extra_price);
    case RankingColumn::FuelSaving:
        return cents_text(f.fuel_saving);
    case RankingColumn::Payback:
        return f.payback_text;
    case RankingColumn::Balance:
        return cents_text(f.balance);
    case RankingColumn::GasCostPer100Km:
        return optional_cents(f.gas_cost_per_100_km);
    case RankingColumn::ComparisonCostPer100Km:
        return optional_cents(f.comparison_cost_per_100_km);
    case RankingColumn::Co2Reduction:
        return catalogue::CountText(f.co2_kg);
    case RankingColumn::TaxSaving:
        return optional_cents(f.tax_saving);
    // The name columns have already returned above. This branch only covers them for completeness.
    default:
        return {};
    }
}

std::optional<double> ranking_cell_value(const RankingRow& row, RankingColumn column) {
    if (!row.figures) {
        return std::nullopt;
    }
    const RankingFigures& f = *row.figures;
    switch (column) {
    case RankingColumn::ExtraPrice:
        return f.extra_price;
    case RankingColumn::FuelSaving:
        return f.fuel_saving;
    case RankingColumn::Payback:
        // A payback year beyond the period keeps its finite value. A missing one sorts as
        // infinity, after every finite year.
        return f.payback_year.value_or(std::numeric_limits<double>::infinity());
    case RankingColumn::Balance:
        return f.balance;
    case RankingColumn::GasCostPer100Km:
        return f.gas_cost_per_100_km;
    case RankingColumn::ComparisonCostPer100Km:
        return f.comparison_cost_per_100_km;
    case RankingColumn::Co2Reduction:
        return f.co2_kg;
    case RankingColumn::TaxSaving:
        return f.tax_saving;
    default:
        return std::nullopt;
    }
}

std::string ranking_csv(const std::vector<const RankingRow*>& rows,
                        const std::vector<RankingColumn>& columns, int years) {
    std::string csv = "\xEF\xBB\xBF";
    const auto line = [&](auto text_of) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The first field has no leading ";". Each field goes through csv_field, so a name
            // holding ";" cannot split a line.
            csv += (i == 0 ? "" : ";") + csv_field(text_of(columns[i]));
        }
        csv += "\r\n";
    };
    // The header line uses the same titles as the window, with the period's year count in the
    // balance title.
    line([&](RankingColumn column) { return ranking_column_title(column, years); });
    for (const RankingRow* row : rows) {
        line([&](RankingColumn column) {
            const std::string text = ranking_cell_text(*row, column);
            // Only figure cells with a value lose their points. Payback is never changed, because
            // its text is words like "im 4. Jahr" where the point belongs to the ordinal. A row
            // without figures has no value, so its note stays as written.
            return is_figure(column) && ranking_cell_value(*row, column) &&
                           column != RankingColumn::Payback
                       ? ungrouped(text)
                       : text;
        });
    }
    return csv;
}

} // namespace payback
