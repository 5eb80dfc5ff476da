// The ranking as a table and as a CSV file for a German spreadsheet.

#include "amortisation/payback/ranking_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace payback {
namespace {

// Tests the screen text and sort value of each ranking cell, the choice of columns and the CSV
// export. It uses two hand-built rows: with_figures, a diesel comparison with every figure filled
// in, and without_model, a row with no figures whose note repeats its comparison text.
RankingRow with_figures() {
    RankingRow row;
    row.gas_vehicle = "Nordwerk Kompakt 1.6 CNG";
    row.comparison_vehicle = "Nordwerk Kompakt 1.9 TDI";
    row.comparison = catalogue::Comparison::Diesel;
    RankingFigures f;
    f.extra_price = 1950;
    f.fuel_saving = 512.345;
    f.payback_year = 4;
    f.payback_text = "im 4. Jahr";
    f.balance = -1234.5;
    f.gas_cost_per_100_km = 0.5;
    f.comparison_cost_per_100_km = 21.07;
    f.co2_kg = 1234;
    f.tax_saving = 150.75;
    row.figures = f;
    return row;
}

// The note equals the comparison text, as for a vehicle that has no model of that fuel.
RankingRow without_model() {
    RankingRow row;
    row.gas_vehicle = "Korvus Transa 2.0 CNG";
    row.comparison_vehicle = "Kein vergleichbares Benzinfahrzeug vorhanden";
    row.note = row.comparison_vehicle;
    return row;
}

TEST(RankingTable, CellsShowAmountsToTheCentWithALeadingZero) {
    const RankingRow row = with_figures();
    EXPECT_EQ(ranking_cell_text(row, RankingColumn::ExtraPrice), "1.950,00");
    // Two decimals with a decimal comma: 512.345 shows as 512,35.
    EXPECT_EQ(ranking_cell_text(row, RankingColumn::FuelSaving), "512,35");
    EXPECT_EQ(ranking_cell_text(row, RankingColumn::Balance), "-1.234,50");
    // An amount below one keeps its leading zero: 0,50, not ,50.
    EXPECT_EQ(ranking_cell_text(row, RankingColumn::GasCostPer100Km), "0,50");
    EXPECT_EQ(ranking_cell_text(row, RankingColumn::Co2Reduction), "1.234");
    EXPECT_EQ(ranking_cell_text(row, RankingColumn::Payback), "im 4. Jahr");
    // The sort value is the raw number, not the rounded text; a text column such as the gas
    // vehicle has none.
    EXPECT_EQ(ranking_cell_value(row, RankingColumn::Balance), -1234.5);
    EXPECT_FALSE(ranking_cell_value(row, RankingColumn::GasVehicle));
}

TEST(RankingTable, ARowWithoutFiguresSaysWhyOnce) {
    const RankingRow missing = without_model();
    for (RankingColumn column : ranking_columns(RankedComparisons::Both)) {
        EXPECT_FALSE(ranking_cell_value(missing, column));
    }
    // When the note only repeats the comparison text, the payback cell stays empty so the reason
    // is said once.
    EXPECT_EQ(ranking_cell_text(missing, RankingColumn::Payback), "");
    RankingRow faulty = missing;
    faulty.comparison_vehicle = "Nordwerk Kompakt 1.6";
    faulty.note = "Die Datei „benzin.txt“ enthält in Zeile 1 im Feld „Preis“ keine Zahl.";
    // A note that differs from the comparison text, such as a file error, fills the payback cell.
    EXPECT_EQ(ranking_cell_text(faulty, RankingColumn::Payback), faulty.note);
}

TEST(RankingTable, NeverPayingOffSortsAfterEveryYear) {
    RankingRow never = with_figures();
    never.figures->payback_year.reset();
    // An empty payback_year gives an infinite sort value, so an ascending sort puts it after any
    // finite year.
    EXPECT_TRUE(std::isinf(*ranking_cell_value(never, RankingColumn::Payback)));
}

TEST(RankingTable, TheTaxColumnOnlyWhereDieselModelsAreCompared) {
    const auto has_tax = [](RankedComparisons comparisons) {
        const auto columns = ranking_columns(comparisons);
        return std::find(columns.begin(), columns.end(), RankingColumn::TaxSaving) !=
               columns.end();
    };
    EXPECT_FALSE(has_tax(RankedComparisons::Petrol));
    EXPECT_TRUE(has_tax(RankedComparisons::Diesel));
    EXPECT_TRUE(has_tax(RankedComparisons::Both));
}

TEST(RankingTable, CsvIsWhatAGermanSpreadsheetReads) {
    const RankingRow row = with_figures();
    RankingRow quoted = without_model();
    quoted.gas_vehicle = "Marke \"X\"; Sondermodell";
    const std::string csv = ranking_csv({&row, &quoted}, ranking_columns(RankedComparisons::Both), 8);
    // The CSV starts with the UTF-8 byte order mark, separates fields by semicolons and ends lines
    // with CR LF. Numbers get a decimal comma but no grouping point (1950,00 against the cell's
    // 1.950,00). A field holding a semicolon or quote is quoted with its quotes doubled, and every
    // figure cell of a figureless row is left empty.
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Erdgasfahrzeug;Vergleichsfahrzeug;Mehrpreis (€);Ersparnis Kraftstoff im Jahr (€);"
              "Amortisation;Bilanz nach 8 Jahren (€);Kosten je 100 km Erdgas (€);"
              "Kosten je 100 km Vergleich (€);CO2-Minderung im Jahr (kg);"
              "Ersparnis Kfz-Steuer im Jahr (€)\r\n"
              "Nordwerk Kompakt 1.6 CNG;Nordwerk Kompakt 1.9 TDI;1950,00;512,35;im 4. Jahr;"
              "-1234,50;0,50;21,07;1234;150,75\r\n"
              "\"Marke \"\"X\"\"; Sondermodell\";Kein vergleichbares Benzinfahrzeug vorhanden;;;;;;;;"
              "\r\n");
}

} // namespace
} // namespace payback
