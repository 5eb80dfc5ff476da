/*
 * Tests the writers that turn a maintainer's typed entries into semicolon-separated catalogue
 * lines: gas vehicle lines, comparison vehicle lines and the four-price fuel line. Names are
 * trimmed, and numbers typed with a decimal comma and dot grouping are written with a decimal
 * point and no grouping. The writer fills in the fuel column itself. An entry holding a separator
 * or line break, no number, or a fraction where a whole number is needed makes the writer throw a
 * FieldError naming the field and the problem. refusal_text turns that error into the German
 * message for the user.
 */
#include "catalogue/line_writers.h"
#include "catalogue/number_text.h"
#include "catalogue/records.h"

#include <gtest/gtest.h>

#include <functional>

using namespace catalogue;

namespace {

using Problem = FieldError::Problem;

// A valid entry that each refusal case changes in one field. The order is manufacturer, model,
// engine size, price, maintenance extra, H gas, L gas, then liquid consumption.
GasVehicleEntry everyday_gas_entry() {
    return {"Nordwerk", "Kompakt", "1598", "23450", "50", "4,7", "5,2", "7,4"};
}

// "23.450" is written 23450 because the dot groups thousands, and the empty maintenance extra is
// written 0. That field is the fifteenth of the sixteen written fields, and negative values such
// as "-0,5" are accepted there.
TEST(GasVehicleLine, TrimsNamesAndWritesNumbersInTheCataloguesOwnForm) {
    GasVehicleEntry e{"  Nordwerk ", " Kompakt ", " 1598", "23.450 ", "", "5,5", " 4,1 ", "7"};
    EXPECT_EQ(gas_vehicle_line(e), "Nordwerk;Kompakt;Erdgas;1598;23450;5.5;4.1;7;0;0;0;0;0;0;0;0");
    // Typed with a decimal comma, read back by every reader as typed (not as 120).
    e.maintenance_extra_eur = " 120,50 ";
    EXPECT_EQ(gas_vehicle_line(e),
              "Nordwerk;Kompakt;Erdgas;1598;23450;5.5;4.1;7;0;0;0;0;0;0;120.5;0");
    e.consumption_h_gas = "0,85";
    e.maintenance_extra_eur = "-0,5";
    EXPECT_EQ(gas_vehicle_line(e),
              "Nordwerk;Kompakt;Erdgas;1598;23450;0.85;4.1;7;0;0;0;0;0;0;-0.5;0");
}

// What is written reads back through the catalogue's own reader as the value
// the maintainer typed, and the price through the calculator's reader.
TEST(GasVehicleLine, WrittenNumbersReadBackAsTyped) {
    // Grouped and decimal-comma forms must survive parse_gas_vehicle: "1.234.567" reads 1234567
    // through LocaleNumber, and "1.234,56" reads 1234.56.
    GasVehicleEntry e = everyday_gas_entry();
    e.price_eur = "1.234.567";
    e.maintenance_extra_eur = "1.234,56";
    e.consumption_l_gas = "12,345";
    const GasVehicle read = parse_gas_vehicle(gas_vehicle_line(e));
    EXPECT_EQ(LocaleNumber(read.price_eur), 1234567);
    EXPECT_EQ(read.maintenance_extra_eur, 1234.56);
    EXPECT_EQ(read.consumption_l_gas, 12.345);
    EXPECT_EQ(read.consumption_h_gas, 4.7);
}

// Zero-padded entries such as "0000" and "0,0" are written as a plain 0.
TEST(GasVehicleLine, NewVehicleDefaults) {
    const GasVehicleEntry e{"X", "Y", "0000", "00000", "", "0,0", "0,0", "0,0"};
    EXPECT_EQ(gas_vehicle_line(e), "X;Y;Erdgas;0;0;0;0;0;0;0;0;0;0;0;0;0");
}

// The FC byte passes through unchanged, the fuel column follows the comparison, and the integer 12
// ends the line as the sixteenth field.
TEST(ComparisonVehicleLine, WritesFuelAndBareGasRef) {
    const ComparisonVehicleEntry e{"S\xFC"
                                   "d",
                                   "Kombi",
                                   "1900",
                                   "22500",
                                   "0",
                                   "0",
                                   "5,5",
                                   12};
    EXPECT_EQ(comparison_vehicle_line(e, Comparison::Diesel),
              "S\xFC"
              "d;Kombi;Diesel;1900;22500;0;0;5.5;0;0;0;0;0;0;0;12");
    // The first 17 bytes cover "S", the FC byte and "d", then the model and the fuel column up to
    // and including the separator after "Benzin".
    EXPECT_EQ(comparison_vehicle_line(e, Comparison::Petrol).substr(0, 17), "S\xFC"
                                                                            "d;Kombi;Benzin;");
}

// A leading comma like ",85" reads as 0.85, surrounding spaces are trimmed, and "0,000" is written
// as 0.
TEST(FuelPriceLine, WritesEachPriceInTheCataloguesOwnForm) {
    const struct {
        std::array<std::string, 4> entries;
        const char* line;
    } cases[] = {
        {{"0,85", "0,72", "1,15", "0,99"}, "0.85;0.72;1.15;0.99"},
        {{",85", " 1,05", "0,95 ", "2"}, "0.85;1.05;0.95;2"},
        {{"0", "4,5", "1,5", "0,000"}, "0;4.5;1.5;0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fuel_price_line(c.entries), c.line);
    }
}

// The field name and the kind of problem a writer is expected to report.
struct Refusal {
    const char* field;
    Problem problem;
};

// Any exception other than FieldError is not caught here and escapes the test, which then fails
// differently.
void expect_refusal(const std::function<void()>& write, Refusal expected, const char* what) {
    try {
        write();
        ADD_FAILURE() << "accepted " << what;
    } catch (const FieldError& e) {
        EXPECT_EQ(e.field(), expected.field) << what;
        EXPECT_EQ(e.problem(), expected.problem) << what;
    }
}

// Semicolons and line breaks, including a lone "\r", are refused in any field, names included, as
// Problem::Separator.
TEST(LineWriters, RefuseSeparatorsAndLineBreaksNamingTheField) {
    const struct {
        GasVehicleEntry entry;
        const char* field;
    } cases[] = {
        {{"A;B", "m", "1", "1", "", "0", "0", "0"}, "manufacturer"},
        {{"A", "m\nx", "1", "1", "", "0", "0", "0"}, "model"},
        {{"A", "m", "1", "1", "5;0", "0", "0", "0"}, "maintenance_extra_eur"},
        {{"A", "m", "1", "1", "", "0", "0", "7\r"}, "consumption_liquid"},
    };
    for (const auto& c : cases) {
        expect_refusal([&] { gas_vehicle_line(c.entry); }, {c.field, Problem::Separator}, c.field);
    }
    expect_refusal(
        [] {
            comparison_vehicle_line({"A", "B", "1;2", "1", "0", "0", "0", 0}, Comparison::Petrol);
        },
        {"displacement_ccm", Problem::Separator}, "displacement");
    expect_refusal(
        [] {
            fuel_price_line({"0,79", "0;72", "1", "1"});
        },
        {"price_l_gas", Problem::Separator}, "fuel price");
}

// Every field that a program reads as a number must be one before anything is
// written; the price and the engine size are whole numbers.
TEST(LineWriters, RefuseEntriesThatAreNoNumberNamingTheField) {
    // Each case breaks one field of the valid entry, so the refusal can only come from that field.
    // "7.4" with a point is refused as no number, while "23.450" passes as a grouped whole number,
    // and "23450,50" is a number but not whole.
    const struct {
        void (*change)(GasVehicleEntry&);
        Refusal refusal;
    } cases[] = {
        {[](GasVehicleEntry& e) { e.price_eur = "zwanzigtausend"; },
         {"price_eur", Problem::NotANumber}},
        {[](GasVehicleEntry& e) { e.price_eur = "23450,50"; }, {"price_eur", Problem::NotWhole}},
        {[](GasVehicleEntry& e) { e.displacement_ccm = "1,6"; },
         {"displacement_ccm", Problem::NotWhole}},
        {[](GasVehicleEntry& e) { e.displacement_ccm = "ca. 1600"; },
         {"displacement_ccm", Problem::NotANumber}},
        {[](GasVehicleEntry& e) { e.maintenance_extra_eur = "120 Euro"; },
         {"maintenance_extra_eur", Problem::NotANumber}},
        {[](GasVehicleEntry& e) { e.consumption_h_gas = "4,1,2"; },
         {"consumption_h_gas", Problem::NotANumber}},
        {[](GasVehicleEntry& e) { e.consumption_l_gas = "5-2"; },
         {"consumption_l_gas", Problem::NotANumber}},
        {[](GasVehicleEntry& e) { e.consumption_liquid = "7.4"; },
         {"consumption_liquid", Problem::NotANumber}},
    };
    for (const auto& c : cases) {
        GasVehicleEntry e = everyday_gas_entry();
        c.change(e);
        expect_refusal([&] { gas_vehicle_line(e); }, c.refusal, c.refusal.field);
    }
    expect_refusal(
        [] {
            comparison_vehicle_line({"A", "B", "1600", "21000 EUR", "0", "0", "7,3", 1},
                                    Comparison::Diesel);
        },
        {"price_eur", Problem::NotANumber}, "comparison price");
}

// Fuel prices may be neither empty nor blank, and a negative price such as -1 is refused as
// OutOfRange.
TEST(FuelPriceLine, RefusesAnEntryThatIsEmptyOrNoNumber) {
    const struct {
        std::array<std::string, 4> entries;
        Refusal refusal;
    } cases[] = {
        {{"abc", "0,72", "1,15", "0,99"}, {"price_h_gas", Problem::NotANumber}},
        {{"0,79", "", "1,15", "0,99"}, {"price_l_gas", Problem::Empty}},
        {{"0,79", "0,72", "   ", "0,99"}, {"price_petrol", Problem::Empty}},
        {{"0,79", "0,72", "1,15", "0,9,9"}, {"price_diesel", Problem::NotANumber}},
        {{"-1", "0,72", "1,15", "0,99"}, {"price_h_gas", Problem::OutOfRange}},
    };
    for (const auto& c : cases) {
        expect_refusal([&] { fuel_price_line(c.entries); }, c.refusal, c.refusal.field);
    }
}

// Refusals the writers build without a rule's request say which field, by
// the name the screens give it, and that nothing was written.
TEST(RefusalText, NamesTheFieldAsTheScreensDoAndSaysNothingWasWritten) {
    // The text quotes the label the screens use, for example "Preis" for price_eur and "Preis
    // H-Gas" for price_h_gas. It then states the problem and ends, after a blank line, with the
    // note that nothing was saved.
    EXPECT_EQ(refusal_text(FieldError("price_eur", Problem::NotWhole)),
              "Das Feld \u201EPreis\u201C muss eine ganze Zahl sein.\n\nEs wurde nichts "
              "gespeichert.");
    EXPECT_EQ(refusal_text(FieldError("price_h_gas", Problem::NotANumber)),
              "Das Feld \u201EPreis H-Gas\u201C enth\u00E4lt keine Zahl.\n\nEs wurde nichts "
              "gespeichert.");
    // A FieldError built from a field name alone gives a text that labels the model field
    // "Fahrzeugtyp"; only that part of the text is checked.
    EXPECT_NE(refusal_text(FieldError("model")).find("Fahrzeugtyp\u201C darf weder"),
              std::string::npos);
}

} // namespace
