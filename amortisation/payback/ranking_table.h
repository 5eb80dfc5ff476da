#pragma once
// The vehicle ranking as a table: its columns with their titles, each row's
// cell texts as the window shows them, the values the window sorts by, and
// the table as a CSV file a German spreadsheet opens as it is. The window and
// the file show the same texts.

#include "amortisation/payback/ranking.h"

#include <optional>
#include <string>
#include <vector>

namespace payback {

enum class RankingColumn {
    GasVehicle,
    ComparisonVehicle,
    ExtraPrice,
    FuelSaving,
    Payback,
    Balance,
    GasCostPer100Km,
    ComparisonCostPer100Km,
    Co2Reduction,
    TaxSaving,
};

// The columns shown: the vehicle-tax saving only where diesel models are
// compared.
std::vector<RankingColumn> ranking_columns(RankedComparisons comparisons);

// "Bilanz nach 8 Jahren (€)"
std::string ranking_column_title(RankingColumn column, int years);

// What the cell shows: names as they are, amounts to the cent ("1.234,56"),
// CO2 in whole kg. A row without figures shows why in its payback column
// (unless its comparison column says it already) and leaves the others empty.
std::string ranking_cell_text(const RankingRow& row, RankingColumn column);

// The number a figure column sorts by (the payback year beyond the period
// included; a vehicle that never pays off sorts as infinitely late); none for
// the names and for a row without that figure.
std::optional<double> ranking_cell_value(const RankingRow& row, RankingColumn column);

// The rows as a CSV file: UTF-8 with a byte order mark, ";" between the
// fields, the decimal comma and no thousands point, CR LF line ends, a field
// holding ";", '"' or a line break quoted.
std::string ranking_csv(const std::vector<const RankingRow*>& rows,
                        const std::vector<RankingColumn>& columns, int years);

} // namespace payback
