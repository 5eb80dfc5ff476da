#pragma once
// The five-year table of a result as numbers: the yearly quantities and costs
// of both vehicles and the running balance, computed from the values of the
// inputs and catalogue figures. The result screens show it, the chart draws
// it, and the chart window computes it again for other figures; all of them
// go through compute_table, so every figure keeps the table's operation
// order and its 15-digit carry.

#include <array>
#include <optional>

namespace payback {

// The values the table is computed from.
struct TableInputs {
    double mileage = 0;           // M
    double gas_consumption = 0;   // Cg
    double other_consumption = 0; // Cc
    double gas_price = 0;         // Pg
    double other_price = 0;       // Pc
    double first_year_outlay = 0; // Vg - Vc, or the conversion cost U
    double subsidy = 0;           // F
    double insurance = 0;         // R
    double maintenance = 0;       // W
};

struct Table {
    double outlay = 0;              // the extra outlay less the subsidy
    double gas_quantity = 0;        // Qg
    double comparison_quantity = 0; // Qc
    double first_year_cost = 0;     // G1
    double yearly_cost = 0;         // G
    double comparison_cost = 0;     // K
    std::array<double, 5> balances{};
    double fuel_saving = 0; // E
};

// The table. With `tax_saving` (T against a diesel) the comparison vehicle's
// yearly cost K includes the tax it costs more than the gas vehicle, carried
// like every other figure; without it the table is the result's.
Table compute_table(const TableInputs& in, std::optional<double> tax_saving = std::nullopt);

// The payback year the result names, decided on the table's figures.
std::optional<double> table_payback_year(const Table& table);

// The running balance after `year` (1 or later): the table's balances, and
// beyond year 5 the table's rule continued, one carried step a year.
double balance_after(const Table& table, int year);

} // namespace payback
