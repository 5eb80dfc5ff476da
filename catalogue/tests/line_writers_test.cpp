#include "catalogue/line_writers.h"

#include <gtest/gtest.h>

using namespace catalogue;

TEST(GasVehicleLine, TrimsNormalisesConsumptionsAndDefaultsMaintenance) {
    GasVehicleEntry e{"  Nordwerk ", " Kompakt ", " 1598", "23450 ", "", "5,5", " 4,1,2 ", "7"};
    EXPECT_EQ(gas_vehicle_line(e),
              "Nordwerk;Kompakt;Erdgas;1598;23450;5.5;4.1,2;7;0;0;0;0;0;0;0;0");
    e.maintenance_extra_eur = " 120,50 ";
    EXPECT_EQ(gas_vehicle_line(e),
              "Nordwerk;Kompakt;Erdgas;1598;23450;5.5;4.1,2;7;0;0;0;0;0;0;120,50;0");
}

TEST(GasVehicleLine, NewVehicleDefaults) {
    const GasVehicleEntry e{"X", "Y", "0000", "00000", "", "0,0", "0,0", "0,0"};
    EXPECT_EQ(gas_vehicle_line(e), "X;Y;Erdgas;0000;00000;0.0;0.0;0.0;0;0;0;0;0;0;0;0");
}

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
    EXPECT_EQ(comparison_vehicle_line(e, Comparison::Petrol).substr(0, 17), "S\xFC"
                                                                            "d;Kombi;Benzin;");
}

TEST(FuelPriceLine, NormalisesEntries) {
    const struct {
        std::array<std::string, 4> entries;
        const char* line;
    } cases[] = {
        {{"0,85", "0,72", "1,15", "0,99"}, "0.85;0.72;1.15;0.99"},
        {{".85", ",85", " 1,05", "0,95 "}, "0.85;.85;1.05;0.95 "},
        {{"", "1.234,5", ".9", ",9"}, ";1.234.5;0.9;.9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fuel_price_line(c.entries), c.line);
    }
}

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
        try {
            gas_vehicle_line(c.entry);
            ADD_FAILURE() << "accepted " << c.field;
        } catch (const FieldError& e) {
            EXPECT_EQ(e.field(), c.field);
        }
    }
    EXPECT_THROW(
        comparison_vehicle_line({"A", "B", "1;2", "1", "0", "0", "0", 0}, Comparison::Petrol),
        FieldError);
    EXPECT_THROW(fuel_price_line({"0,79", "0;72", "1", "1"}), FieldError);
}
