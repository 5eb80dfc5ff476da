/*
 * Builds the ranking table of every gas vehicle in the catalogue. rank_vehicles first refuses
 * panel figures it cannot use, then indexes the gas and comparison files once through RecordIndex.
 * For each vehicle and comparison it makes one row: it feeds texts shaped like typed inputs
 * through the same calculate the result screens use, then through the what-if figures for the
 * chosen period. When one vehicle fails, the failure becomes that row's note and the rest of the
 * table still stands. ranking_changes compares two such tables vehicle by vehicle to say what a
 * catalogue change altered.
 */
#include "amortisation/payback/ranking.h"

#include "amortisation/payback/chosen_vehicle.h"
#include "amortisation/payback/input_defaults.h"
#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/loader.h"
#include "amortisation/payback/payback.h"

#include "catalogue/cp1252.h"
#include "catalogue/number_text.h"
#include "catalogue/records.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace payback {

namespace {

using catalogue::Comparison;
using catalogue::LocaleNumberText;

// The records of every gas line, read from the state in one pass per file:
// what load_records gives for each n, without reading each file from its
// top once per vehicle.
class RecordIndex {
  public:
    // Only files the state holds are indexed; a comparison file the state lacks stays out of the
    // map and is reported only when a row asks for it.
    explicit RecordIndex(const catalogue::CatalogueState& state)
        : state_(state), gas_lines_(state.lines(catalogue::kGasFile)) {
        // The conversion has no file of its own here; per loader.h its counterpart lives in the
        // petrol file.
        for (const char* file : {catalogue::kPetrolFile, catalogue::kDieselFile}) {
            if (state.has(file)) {
                comparison_lines_.emplace(file, catalogue::comparison_lines_in(state.text(file)));
            }
        }
    }

    const std::vector<std::string>& gas_lines() const { return gas_lines_; }

    // Gas line n (a listed line) and its comparison record.
    Records records(Comparison comparison, int n) const {
        Records records;
        records.n = n;
        // n counts from 1, so gas line n is element n - 1, and its line number is set to n for
        // messages.
        records.gas = catalogue::parse_gas_vehicle(gas_lines_[static_cast<std::size_t>(n - 1)]);
        records.gas.line = n;
        const char* name = catalogue::describe(comparison).file;
        const auto file = comparison_lines_.find(name);
        if (file == comparison_lines_.end()) {
            // A missing file is the error of the reader that needs it, as the state says it.
            (void)state_.text(name);
        }
        // No comparison line for n leaves records.comparison empty, which vehicle_row turns into
        // the missing note.
        if (const auto found = file->second.find(n); found != file->second.end()) {
            records.comparison = catalogue::parse_comparison_vehicle(found->second.line);
            records.comparison->line = found->second.number;
        }
        return records;
    }

  private:
    const catalogue::CatalogueState& state_;
    std::vector<std::string> gas_lines_;
    std::unordered_map<std::string, std::unordered_map<int, catalogue::NumberedLine>>
        comparison_lines_;
};

// The first failing check wins, in this order: period, mileage, prices. A period out of bounds is
// reported even when the mileage is negative too.
std::optional<RankingRefusal> refusal(const RankingValues& values) {
    if (values.years < kShortestPeriod || values.years > kLongestPeriod) {
        return RankingRefusal{"Der Zeitraum muss zwischen " + std::to_string(kShortestPeriod) +
                              " und " + std::to_string(kLongestPeriod) + " Jahren liegen."};
    }
    if (!std::isfinite(values.mileage) || values.mileage < 0) {
        return RankingRefusal{"Die Kilometerleistung muss eine Zahl von 0 an sein."};
    }
    // Only NaN and infinity are refused here; a price's range is left to the calculation's reading
    // of the field texts.
    for (const double price : {values.gas_price, values.petrol_price, values.diesel_price}) {
        if (!std::isfinite(price)) {
            return RankingRefusal{"Jeder Kraftstoffpreis muss eine Zahl sein."};
        }
    }
    return std::nullopt;
}

// The user's figures as the input screen's fields would hold them after
// typing them: their texts read back give the same values (15 digits).
InputTexts typed(const RankingValues& values, double comparison_price) {
    // Subsidy and insurance are zero for every row; the maintenance and the conversion's fields
    // are set by the callers, and any field not set stays empty.
    InputTexts in;
    in.subsidy = kZeroAmount;
    in.insurance = kZeroAmount;
    // The texts carry the decimal comma and enough digits, so reading them back gives the same
    // value and no DecimalPoint error.
    in.mileage = LocaleNumberText(values.mileage);
    in.gas_price = LocaleNumberText(values.gas_price);
    in.comparison_price = LocaleNumberText(comparison_price);
    return in;
}

// The conversion falls to the petrol price, since it compares the car with itself on petrol.
double comparison_price(const RankingValues& values, Comparison comparison) {
    return comparison == Comparison::Diesel ? values.diesel_price : values.petrol_price;
}

// A message as one line of a table: its first paragraph.
std::string first_paragraph(const std::string& message) {
    // Without a "\n\n", find returns npos and the whole message is kept.
    return message.substr(0, message.find("\n\n"));
}

// The result's calculation, then the panel's figures for the period, with
// the vehicle tax counted wherever the comparison has one.
void put_figures(RankingRow& row, const Outcome& outcome, const RankingValues& values) {
    if (const auto* error = std::get_if<CalculationError>(&outcome)) {
        row.note = first_paragraph(error->message());
        return;
    }
    const PaybackResult& result = std::get<PaybackResult>(outcome);
    const WhatIfBasis& basis = result.what_if;
    // The panel starts from the result screen's own starting values; only the period and the tax
    // switch come from the ranking, so the tax counts whenever the basis has a tax saving.
    WhatIfValues panel = starting_values(basis);
    panel.years = values.years;
    panel.with_tax = basis.tax_saving.has_value();
    const WhatIfFigures shown = what_if_figures(basis, panel);

    RankingFigures figures;
    // The extra price is the first year's outlay of the basis table, the same whatever period is
    // ranked.
    figures.extra_price = basis.table.first_year_outlay;
    figures.fuel_saving = shown.table.fuel_saving;
    figures.payback_year = shown.payback_year;
    figures.payback_text = ranking_payback_text(shown.payback_year, values.years);
    figures.balance = shown.balance;
    figures.gas_cost_per_100_km = shown.cost_per_100_km.gas;
    figures.comparison_cost_per_100_km = shown.cost_per_100_km.comparison;
    figures.co2_kg = result.co2.kg;
    figures.tax_saving = basis.tax_saving;
    row.figures = figures;
}

RankingRow named_row(int n, const std::string& entry, const catalogue::GasVehicle& gas,
                     Comparison comparison) {
    RankingRow row;
    row.n = n;
    row.entry = entry;
    row.comparison = comparison;
    // Catalogue texts are CP1252; the row holds them as UTF-8.
    row.manufacturer = catalogue::cp1252_to_utf8(gas.manufacturer);
    row.model = catalogue::cp1252_to_utf8(gas.model);
    row.gas_vehicle = vehicle_name(gas);
    return row;
}

RankingRow vehicle_row(const RecordIndex& index, int n, const std::string& entry,
                       Comparison comparison, const RankingValues& values) {
    const Records records = index.records(comparison, n);
    RankingRow row = named_row(n, entry, records.gas, comparison);
    // Without a comparison record there is no calculation; the missing note serves as both the
    // counterpart's name and the row's note, and figures stay unset.
    if (!records.comparison) {
        row.comparison_vehicle = catalogue::describe(comparison).missing_note;
        row.note = row.comparison_vehicle;
        return row;
    }
    row.comparison_vehicle = vehicle_name(*records.comparison);
    InputTexts in = typed(values, comparison_price(values, comparison));
    // A catalogue field the maintenance preset cannot read throws FileError; the row then carries
    // that message's first paragraph and no figures.
    try {
        // The maintenance as the input screen presets it.
        in.maintenance = maintenance_text(records.gas);
    } catch (const catalogue::FileError& error) {
        row.note = first_paragraph(error.what());
        return row;
    }
    put_figures(row, calculate(comparison, in, records), values);
    return row;
}

RankingRow conversion_row(const catalogue::CatalogueState& state, const RecordIndex& index, int n,
                          const std::string& entry, const RankingValues& values) {
    const Records records = index.records(Comparison::Conversion, n);
    RankingRow row = named_row(n, entry, records.gas, Comparison::Conversion);
    row.gas_vehicle = kConversionRowName;
    row.comparison_vehicle = kConversionRowCounterpart;
    row.conversion = true;
    InputTexts in = typed(values, values.petrol_price);
    try {
        // conversion_defaults can throw FileError as well, which is caught below in the same way.
        const ConversionDefaults presets = conversion_defaults(state, n);
        in.maintenance = presets.maintenance;
        in.conversion_cost = presets.conversionCost;
        in.petrol_before = presets.petrolBefore;
        in.petrol_after = presets.petrolAfter;
        in.gas_after = presets.gasAfter;
        // A preset the catalogue cannot give is said as the input screen says it.
        for (const std::string* note : {&presets.conversionCostNote, &presets.petrolBeforeNote}) {
            // The conversion cost's note is checked before the petrol consumption's, so only the
            // first note shows, and a row with a note gets no figures.
            if (!note->empty()) {
                row.note = *note;
                return row;
            }
        }
    } catch (const catalogue::FileError& error) {
        row.note = first_paragraph(error.what());
        return row;
    }
    put_figures(row, calculate(Comparison::Conversion, in, records), values);
    return row;
}

} // namespace

std::string ranking_payback_text(std::optional<double> year, int years) {
    // The year is cut to whole digits. With years 10, year 3 gives "im 3. Jahr", while year 12 or
    // no year gives "nicht innerhalb von 10 Jahren".
    if (year && *year <= years) {
        return "im " + std::to_string(static_cast<int>(*year)) + ". Jahr";
    }
    return "nicht innerhalb von " + std::to_string(years) + " Jahren";
}

std::string ranking_changes(const std::vector<RankingRow>& before,
                            const std::vector<RankingRow>& after) {
    // Rows are matched by same_vehicle with a linear search, so comparing two tables takes time
    // quadratic in their length.
    const auto find = [](const std::vector<RankingRow>& rows, const RankingRow& row) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const RankingRow& other) { return other.same_vehicle(row); });
    };
    int added = 0;
    int changed = 0;
    for (const RankingRow& row : after) {
        const auto old = find(before, row);
        // A row found in both tables counts once as changed, whether its figures, its note or its
        // counterpart's name differ.
        if (old == before.end()) {
            ++added;
        } else if (old->figures != row.figures || old->note != row.note ||
                   old->comparison_vehicle != row.comparison_vehicle) {
            ++changed;
        }
    }
    int gone = 0;
    for (const RankingRow& row : before) {
        gone += find(after, row) == after.end() ? 1 : 0;
    }
    // Equal tables still get a sentence, saying the catalogue change leaves this table as it is.
    if (added + gone + changed == 0) {
        return "Der Katalog wurde geändert; an dieser Tabelle ändert das nichts.";
    }
    // Parts come in the order new, gone, changed. With 1 row added and 2 changed, the text is "Der
    // Katalog wurde geändert: 1 Zeile neu, 2 Zeilen mit anderen Zahlen."
    std::vector<std::string> parts;
    const auto rows = [](int count) {
        return std::to_string(count) + (count == 1 ? " Zeile" : " Zeilen");
    };
    if (added > 0) {
        parts.push_back(rows(added) + " neu");
    }
    if (gone > 0) {
        parts.push_back(rows(gone) + " entfallen");
    }
    if (changed > 0) {
        parts.push_back(rows(changed) + " mit anderen Zahlen");
    }
    std::string text = "Der Katalog wurde geändert: ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : ", ") + parts[i];
    }
    return text + ".";
}

Ranking rank_vehicles(const catalogue::CatalogueState& state, const RankingValues& values) {
    // A refusal is returned in place of any rows; no file is read for it.
    if (auto refused = refusal(values)) {
        return *refused;
    }
    // Any choice other than Diesel includes petrol, and any choice other than Petrol includes
    // diesel.
    const bool petrol = values.comparisons != RankedComparisons::Diesel;
    const bool diesel = values.comparisons != RankedComparisons::Petrol;
    std::vector<RankingRow> rows;
    const std::vector<std::string> entries = gas_vehicle_entries(state);
    const RecordIndex index(state);
    // Rows follow the catalogue's order, with petrol before diesel for each vehicle; n counts from
    // 1, as index.records expects.
    for (int n = 1; n <= static_cast<int>(entries.size()); ++n) {
        const std::string& entry = entries[static_cast<std::size_t>(n - 1)];
        // A conversion record gives at most one row, and only when petrol is ranked.
        if (is_conversion_record(index.gas_lines(), n, state.directory())) {
            // The conversion compares the car with itself on petrol.
            if (petrol) {
                rows.push_back(conversion_row(state, index, n, entry, values));
            }
            continue;
        }
        if (petrol) {
            rows.push_back(vehicle_row(index, n, entry, Comparison::Petrol, values));
        }
        if (diesel) {
            rows.push_back(vehicle_row(index, n, entry, Comparison::Diesel, values));
        }
    }
    return rows;
}

} // namespace payback
