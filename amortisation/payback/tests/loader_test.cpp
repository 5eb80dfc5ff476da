// From the catalogue directory to the result: the records the loader picks and
// the errors it turns into values.

#include "amortisation/payback/loader.h"
#include "support/catalogue_directory.h"
#include "support/payback_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace payback::testing {
namespace {

namespace fs = std::filesystem;

class CatalogueDirectory : public TempCatalogueTest {
  protected:
    void SetUp() override {
        TempCatalogueTest::SetUp();
        write("gas.txt", {"Fiat;Punto;Erdgas;1200;15000;4.2;0;6.1;0;0;0;0;0;0;0;0",
                          "Opel;Zafira 1.6 CNG;Erdgas;1600;23450;4.7;0;7;0;0;0;0;0;0;50;0",
                          "Umr\xFCstungskalkulation;Benziner;Erdgas;0;0;5.5;0;1;0;0;0;0;0;0;50;0"});
        write("benzin.txt", {"Fiat;Punto;Benzin;1200;13000;0;0;6.1;0;0;0;0;0;0;0;1",
                             "Opel;Zafira 1.6;Benzin;1600;21000;0;0;7.3;0;0;0;0;0;0;0;2",
                             "Opel;Zafira later;Benzin;1600;1;0;0;1;0;0;0;0;0;0;0;2",
                             "Umr\xFCstungskalkulation;x;Benzin;1400;2500;0;0;8;0;0;0;0;0;0;0;3"});
        write("diesel.txt", {"Opel;Zafira CDTI;Diesel;1900;22500;0;0;5.5;0;0;0;0;0;0;0;2"});
    }
};

TEST_F(CatalogueDirectory, PetrolWorkedExampleFromTheFiles) {
    const auto result =
        result_of(calculate_from_catalogue(dir_, Comparison::Petrol, 2, cost_inputs()));
    EXPECT_EQ(result.text("Text9"), "Zafira 1.6"); // the first line with gas_ref 2, not the later
    EXPECT_EQ(result.text("Text25"), "-1.095,40");
    EXPECT_EQ(result.text("Text81"), "zweiten");
    EXPECT_EQ(result.text("Text83"), "1.501");
}

TEST_F(CatalogueDirectory, DieselWorkedExampleFromTheFiles) {
    const auto result =
        result_of(calculate_from_catalogue(dir_, Comparison::Diesel, 2, cost_inputs()));
    EXPECT_EQ(result.text("Text65"), "1.068,00");
    EXPECT_EQ(result.text("Text84"), "185,36");
}

TEST_F(CatalogueDirectory, ConversionReadsThePseudoRecords) {
    const auto result =
        result_of(calculate_from_catalogue(dir_, Comparison::Conversion, 3, conversion_inputs()));
    EXPECT_EQ(result.text("Text1"), "Umrüstungskalkulation");
    EXPECT_EQ(result.text("Text11"), "1400");
    EXPECT_EQ(result.text("Text65"), "4.532,50");
}

TEST_F(CatalogueDirectory, RecordsCarryTheirLines) {
    const Records records = load_records(dir_, Comparison::Petrol, 2);
    EXPECT_EQ(records.n, 2);
    EXPECT_EQ(records.gas.line, 2);
    ASSERT_TRUE(records.comparison);
    EXPECT_EQ(records.comparison->line, 2);
    EXPECT_FALSE(load_records(dir_, Comparison::Diesel, 1).comparison);
}

TEST_F(CatalogueDirectory, MissingComparisonIsAnError) {
    const auto outcome = calculate_from_catalogue(dir_, Comparison::Diesel, 1, cost_inputs());
    ASSERT_TRUE(std::holds_alternative<CalculationError>(outcome));
    EXPECT_EQ(std::get<CalculationError>(outcome).kind, CalculationError::Kind::MissingComparison);
}

TEST_F(CatalogueDirectory, MissingFileIsAnErrorNamingIt) {
    fs::remove(dir_ / "diesel.txt");
    const auto outcome = calculate_from_catalogue(dir_, Comparison::Diesel, 2, cost_inputs());
    ASSERT_TRUE(std::holds_alternative<CalculationError>(outcome));
    const auto& error = std::get<CalculationError>(outcome);
    EXPECT_EQ(error.kind, CalculationError::Kind::File);
    EXPECT_EQ(error.file, "diesel.txt");
    EXPECT_EQ(error.message().rfind("Die Datei diesel.txt ", 0), 0u);
}

TEST_F(CatalogueDirectory, GasFileWithoutRecordIsAnError) {
    write("gas.txt", {"no record here"});
    const auto outcome = calculate_from_catalogue(dir_, Comparison::Petrol, 1, cost_inputs());
    ASSERT_TRUE(std::holds_alternative<CalculationError>(outcome));
    EXPECT_EQ(std::get<CalculationError>(outcome).message(),
              "Die Datei gas.txt enthält kein Erdgasfahrzeug.");
}

} // namespace
} // namespace payback::testing
