/*
 * Computes a result's table from TableInputs, reads the payback year from it, and extends its
 * balances past year five. Every intermediate goes through Carry15 in a fixed operation order, so
 * screens, chart and ranking that share compute_table agree to the cent. balance_after repeats the
 * same yearly K − G step, so later years continue the table exactly.
 */
#include "amortisation/payback/table.h"

#include "amortisation/payback/payback_year.h"

#include "catalogue/number_text.h"

namespace payback {

using catalogue::Carry15;

Table compute_table(const TableInputs& in, std::optional<double> tax_saving) {
    Table t;
    const double m = in.mileage;
    t.gas_quantity = Carry15((m / 100) * in.gas_consumption);
    t.comparison_quantity = Carry15((m / 100) * in.other_consumption);
    const double qg = t.gas_quantity;
    const double qc = t.comparison_quantity;
    const double pg = in.gas_price;
    const double pc = in.other_price;

    const double f = in.subsidy;
    const double r = in.insurance;
    const double w = in.maintenance;
    t.outlay = Carry15(in.first_year_outlay - f);
    // The grouping is kept as it stands: outlay plus gas cost, minus subsidy, minus insurance,
    // plus maintenance. Regrouping would change the carried results.
    t.first_year_cost = Carry15((((in.first_year_outlay + qg * pg) - f) - r) + w);
    t.yearly_cost = Carry15(((qg * pg) - r) + w);
    t.comparison_cost = Carry15(qc * pc);
    if (tax_saving) {
        t.comparison_cost = Carry15(t.comparison_cost + *tax_saving);
    }

    const double k = t.comparison_cost;
    // Year 1 subtracts G1, which includes the outlay. Each later year adds K − G to the previous
    // balance.
    t.balances[0] = Carry15(k - t.first_year_cost);
    for (std::size_t year = 1; year < t.balances.size(); ++year) {
        t.balances[year] = Carry15((k - t.yearly_cost) + t.balances[year - 1]);
    }
    t.fuel_saving = Carry15(qc * pc - qg * pg);
    return t;
}

std::optional<double> table_payback_year(const Table& t) {
    // S is read from row 5 of the table: its comparison cost minus its gas cost.
    const double saving = t.comparison_cost - t.yearly_cost;
    return payback_year(t.balances, saving);
}

double balance_after(const Table& t, int year) {
    const int last_row = static_cast<int>(t.balances.size());
    // The year is 1-based. For example, year 3 reads balances[2], while year 7 starts from
    // balances[4] and adds two carried K − G steps.
    if (year <= last_row) {
        return t.balances[static_cast<std::size_t>(year - 1)];
    }
    double balance = t.balances.back();
    for (int later = last_row + 1; later <= year; ++later) {
        balance = Carry15((t.comparison_cost - t.yearly_cost) + balance);
    }
    return balance;
}

} // namespace payback
