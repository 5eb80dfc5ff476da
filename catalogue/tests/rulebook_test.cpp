#include "catalogue/number_text.h"
#include "catalogue/records.h"
#include "catalogue/rulebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace catalogue;

namespace {

// Every figure a maintainer types, in every file: the entries at and beyond
// the edges of its range, derived from the rule itself, so that whatever a
// row says, konfig keeps to it.
struct TypedCase {
    std::string text;
    FieldFault fault;
};

std::vector<TypedCase> typed_cases(const FieldRule& rule) {
    // One step beyond an edge: a whole euro or ccm, else a hundredth.
    const double step = rule.whole_entry ? 1 : 0.01;
    return {
        {"", rule.required ? FieldFault::Empty : FieldFault::None},
        {"  ", rule.required ? FieldFault::Empty : FieldFault::None},
        {"zwanzig", FieldFault::NoNumber},
        {"1.5", FieldFault::NoNumber}, // a decimal point where the comma belongs
        {LocaleNumberText(rule.min), FieldFault::None},
        {LocaleNumberText(rule.max), FieldFault::None},
        {LocaleNumberText(rule.min - step), FieldFault::OutOfRange},
        {LocaleNumberText(rule.max + step), FieldFault::OutOfRange},
        {"1" + std::string(400, '0'), FieldFault::OutOfRange},
        {"1,5", rule.whole_entry ? FieldFault::NotWhole : FieldFault::None},
    };
}

TEST(Rulebook, EveryTypedFigureKeepsToItsRange) {
    for (const char* file : {kGasFile, kPetrolFile, kDieselFile, kFuelPricesFile}) {
        for (const bool conversion : {false, true}) {
            for (const FieldRule& rule : line_rules(file, conversion)) {
                if ((rule.kind != FieldKind::Number && rule.kind != FieldKind::WholeNumber) ||
                    std::string(rule.field) == "gas_ref") {
                    continue;
                }
                for (const TypedCase& c : typed_cases(rule)) {
                    EXPECT_EQ(read_typed(rule, c.text).fault, c.fault)
                        << file << " " << rule.name << " \"" << c.text << "\"";
                }
            }
        }
    }
}

// The ranges the calculator's cells were laid out for, and the names its
// messages use: a row changed by mistake shows here.
TEST(Rulebook, RowsOfTheCalculatorsFigures) {
    const struct {
        const char* file;
        const char* field;
        bool conversion;
        const char* name;
        double min;
        double max;
    } rows[] = {
        {kGasFile, "price_eur", false, "Preis", 0, 2000000},
        {kPetrolFile, "price_eur", true, "Umrüstkosten", 0, 99999},
        {kDieselFile, "displacement_ccm", false, "Hubraum", 0, 99999},
        {kGasFile, "consumption_h_gas", false, "Verbrauch H-Gas", 0, 30},
        {kGasFile, "consumption_liquid", false, "Verbrauch Benzin", 0, 30},
        {kDieselFile, "consumption_liquid", false, "Verbrauch Diesel", 0, 30},
        {kGasFile, "maintenance_extra_eur", false, "Wartungsmehrkosten", -9999.99, 9999.99},
        {kFuelPricesFile, "price_h_gas", false, "Preis H-Gas", 0, 5},
        {kFuelPricesFile, "price_diesel", false, "Preis Diesel", 0, 5},
    };
    for (const auto& row : rows) {
        const FieldRule& rule = field_rule(row.file, row.field, row.conversion);
        EXPECT_STREQ(rule.name, row.name) << row.file << " " << row.field;
        EXPECT_EQ(rule.min, row.min) << row.name;
        EXPECT_EQ(rule.max, row.max) << row.name;
    }
    EXPECT_EQ(line_rules(kGasFile).size(), 16u);
    EXPECT_EQ(line_rules(kFuelPricesFile).size(), 4u);
    EXPECT_THROW(line_rules("zwi.dat"), std::out_of_range);
}

TEST(Rulebook, StoredFiguresAreReadAsThePrograms) {
    const struct {
        const FieldRule& rule;
        std::string text;
        FieldFault fault;
        double value;
    } cases[] = {
        {kHGasConsumptionRule, "4.7", FieldFault::None, 4.7},
        {kHGasConsumptionRule, " 5 ", FieldFault::None, 5},
        // read_number would take the 7 of "7,4": a catalogue fault all the same.
        {kPetrolConsumptionRule, "7,4", FieldFault::NoNumber, 0},
        {kPetrolConsumptionRule, "7.4 l", FieldFault::NoNumber, 0},
        {kPetrolConsumptionRule, "", FieldFault::Empty, 0},
        {kPetrolConsumptionRule, "1000", FieldFault::OutOfRange, 0},
        {kPetrolConsumptionRule, "-1", FieldFault::OutOfRange, 0},
        {kMaintenanceRule, "", FieldFault::None, 0},
        {kMaintenanceRule, "120.5", FieldFault::None, 120.5},
        // Price and engine size are German number texts.
        {kPriceRule, "21.500", FieldFault::None, 21500},
        {kPriceRule, "21500.00", FieldFault::NoNumber, 0},
        // konfig writes whole prices; a stored fraction is computed with.
        {kPriceRule, "21.500,50", FieldFault::None, 21500.5},
        {kPriceRule, "", FieldFault::Empty, 0},
        {kPriceRule, "9e9", FieldFault::NoNumber, 0},
        {kGasReferenceRule, "3", FieldFault::None, 3},
        {kGasReferenceRule, "3.5", FieldFault::NotWhole, 0},
        {kManufacturerRule, " \t", FieldFault::Empty, 0},
        // A stored name of any length: only a new one is held to the limit.
        {kManufacturerRule, std::string(300, 'W'), FieldFault::None, 0},
    };
    for (const auto& c : cases) {
        const FieldValue value = read_stored(c.rule, c.text);
        EXPECT_EQ(value.fault, c.fault) << c.rule.name << " \"" << c.text << "\"";
        EXPECT_EQ(value.value, c.value) << c.rule.name << " \"" << c.text << "\"";
    }
    EXPECT_EQ(read_stored(kPriceRule, std::string(400, '9')).fault, FieldFault::OutOfRange);
    EXPECT_EQ(read_stored(kHGasConsumptionRule, "1" + std::string(400, '0')).fault,
              FieldFault::OutOfRange);
}

// Whether a new name fits the calculator's screens is measured in their font
// (konfig); the rulebook holds every new name to a cap in characters.
TEST(Rulebook, NewNamesMustBeGivenAndStayWithinTheirCap) {
    const std::string longest(kManufacturerRule.max_length, 'W');
    EXPECT_EQ(read_typed(kManufacturerRule, longest, true).fault, FieldFault::None);
    EXPECT_EQ(read_typed(kManufacturerRule, " " + longest + " ", true).fault, FieldFault::None);
    EXPECT_EQ(read_typed(kManufacturerRule, longest + "W", true).fault, FieldFault::TooLong);
    // A stored name keeps its length.
    EXPECT_EQ(read_typed(kManufacturerRule, longest + "W", false).fault, FieldFault::None);
    EXPECT_EQ(read_typed(kModelRule, std::string(kModelRule.max_length + 1, 'x'), true).fault,
              FieldFault::TooLong);
    EXPECT_EQ(read_typed(kModelRule, "   ", false).fault, FieldFault::Empty);
    // Real long names are far within the caps.
    EXPECT_EQ(read_typed(kManufacturerRule, "Mercedes-Benz", true).fault, FieldFault::None);
    EXPECT_EQ(read_typed(kModelRule, "Gro\xDFraumlimousine Extralang 2.0 TGI", true).fault,
              FieldFault::None);
}

TEST(Rulebook, RequestsNameTheFieldWhatWasTypedAndTheRange) {
    EXPECT_EQ(
        typed_fault_text(kHGasConsumptionRule, FieldFault::OutOfRange, "1000"),
        "Bitte geben Sie bei „Verbrauch H-Gas“ einen Wert von 0 bis 30\u00A0kg/100\u00A0km ein.\n\n"
        "„1000“ liegt außerhalb dieses Bereichs.");
    EXPECT_EQ(typed_fault_text(kPriceRule, FieldFault::Empty, ""),
              "Bitte geben Sie bei „Preis“ einen Wert von 0 bis 2.000.000\u00A0€ ein.");
    EXPECT_EQ(typed_fault_text(kPriceRule, FieldFault::NotWhole, "23450,50"),
              "Bitte geben Sie bei „Preis“ eine ganze Zahl von 0 bis 2.000.000\u00A0€ ein, ohne "
              "Nachkommastellen.\n\n„23450,50“ hat Nachkommastellen.");
    EXPECT_EQ(typed_fault_text(kManufacturerRule, FieldFault::TooLong, "Überlandfahrzeugwerk"),
              "Bitte kürzen Sie „Hersteller“ auf höchstens " +
                  std::to_string(kManufacturerRule.max_length) + " Zeichen (jetzt 20).");
    EXPECT_NE(typed_fault_text(kModelRule, FieldFault::Empty, "").find("leere Zeile"),
              std::string::npos);
}

TEST(Rulebook, StoredFaultsAreSaidAsTheCalculatorSaysThem) {
    EXPECT_EQ(stored_fault_text("0 bis 30\u00A0kg/100\u00A0km", FieldFault::OutOfRange, "1000"),
              "„1000“; zulässig sind 0 bis 30\u00A0kg/100\u00A0km");
    EXPECT_EQ(stored_fault_text("0 bis 30\u00A0kg/100\u00A0km", FieldFault::OutOfRange, ""),
              "eine zu große Zahl; zulässig sind 0 bis 30\u00A0kg/100\u00A0km");
    EXPECT_EQ(stored_fault_text("0 bis 2.000.000\u00A0€", FieldFault::NoNumber, "ca. 2000"),
              "keine Zahl: „ca. 2000“");
    EXPECT_EQ(stored_fault_text("0 bis 2.000.000\u00A0€", FieldFault::Empty, ""),
              "keinen Wert; zulässig sind 0 bis 2.000.000\u00A0€");
}

TEST(Rulebook, QuotedTextsAreCutWholeCharacters) {
    EXPECT_EQ(quoted_text("abc"), "„abc“");
    EXPECT_EQ(quoted_text(std::string(60, 'x')), "„" + std::string(40, 'x') + "…“");
    std::string wide;
    for (int i = 0; i < 45; ++i) {
        wide += "ü";
    }
    std::string forty;
    for (int i = 0; i < 40; ++i) {
        forty += "ü";
    }
    EXPECT_EQ(quoted_text(wide), "„" + forty + "…“");
}

} // namespace
