/*
 * Checks how catalogue lines are read: splitting a line into a fixed number of field texts,
 * reading a leading decimal number, turning lines into gas and comparison vehicles, and reading
 * whole files with their line ends, byte order mark and UTF-8 text. The file tests write into a
 * TempFolder and pass its path to the reader, so each test sees only the files it wrote. The
 * lookup tests pin down how a line without ";" or an empty line ends a scan. They also check that
 * the text-based list and index functions agree with their line-based or single-lookup twins.
 */
#include "catalogue/records.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace catalogue;

namespace {
// Sixteen fields of a gas vehicle, as ParseVehicle reads them: manufacturer, model, fuel,
// displacement 1598, price 23450, three consumptions 4.7, 5.2 and 7.4, and maintenance extra 50 in
// field 14.
const char* const kGasLine =
    "Nordwerk;Kompakt 1.6 CNG;Erdgas;1598;23450;4.7;5.2;7.4;0;0;0;0;0;0;50;0";
} // namespace

TEST(SplitFields, CutsAVehicleLineIntoItsSixteenTexts) {
    const auto f = split_fields(kGasLine, 16);
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[0], "Nordwerk");
    EXPECT_EQ(f[2], "Erdgas");
    EXPECT_EQ(f[14], "50");
    EXPECT_EQ(f[15], "0");
}

// A count of 4 leaves the fourth field holding every ";" that follows it, so the text after the
// third separator is not split further.
TEST(SplitFields, LastFieldTakesTheWholeRest) {
    const auto f = split_fields("0.79;0.72;1.15;0.95;trailing;more", 4);
    EXPECT_EQ(f[3], "0.95;trailing;more");
}

// A line with only two texts still gives all 16 entries, padded with empty texts, so callers can
// index any field of a short line.
TEST(SplitFields, ShortLineFillsTheMissingFieldsWithEmptyTexts) {
    const auto f = split_fields("Maker;Model only", 16);
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[0], "Maker");
    EXPECT_EQ(f[1], "Model only");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[15], "");
}

// Only "." is a decimal point here: "4,9" stops at the comma and reads 4, and "1.2.3" stops at the
// second point and reads 1.2. Leading blanks are skipped and trailing text is ignored. Text with
// no leading decimal number, including "inf", "NaN" and "0x1A", reads as 0.
TEST(ReadNumber, TakesTheLongestLeadingDecimalNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"4.9", 4.9},    {"4,9", 4},        {"", 0},         {"6,5", 6},         {"0.85   ", 0.85},
        {"  7.4x", 7.4}, {"7.4;junk", 7.4}, {"abc", 0},      {"-1.5", -1.5},     {"12", 12},
        {".5", 0.5},     {"1.2.3", 1.2},    {"120,50", 120}, {"1.234.5", 1.234}, {"inf", 0},
        {"-inf", 0},     {"NaN", 0},        {"infinity", 0}, {"-", 0},           {"-.5", -0.5},
        {"0x1A", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_number(c.text), c.value) << c.text;
    }
}

// Overflow gives HUGE_VAL with its sign instead of a large finite figure, so a caller can tell it
// apart. A 1 followed by 308 zeros still fits and reads back as exactly 1e308.
TEST(ReadNumber, ANumberBeyondADoubleIsInfiniteNeverAFigure) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(read_number(huge), HUGE_VAL);
    EXPECT_EQ(read_number(" -" + huge + ".25;x"), -HUGE_VAL);
    EXPECT_EQ(read_number("1" + std::string(308, '0')), 1e308);
}

// Displacement and price stay as the stored texts, while consumptions and maintenance are read as
// numbers. For a comparison line, field 15 becomes gas_ref, 12 here.
TEST(ParseVehicle, ReadsTextsAndNumbers) {
    const auto v = parse_gas_vehicle(kGasLine);
    EXPECT_EQ(v.manufacturer, "Nordwerk");
    EXPECT_EQ(v.model, "Kompakt 1.6 CNG");
    EXPECT_EQ(v.displacement_ccm, "1598");
    EXPECT_EQ(v.price_eur, "23450");
    EXPECT_EQ(v.consumption_h_gas, 4.7);
    EXPECT_EQ(v.consumption_l_gas, 5.2);
    EXPECT_EQ(v.consumption_liquid, 7.4);
    EXPECT_EQ(v.maintenance_extra_eur, 50);
    EXPECT_EQ(parse_comparison_vehicle("A;B;Benzin;1;2;0;0;6.1;0;0;0;0;0;0;0;12").gas_ref, 12);
}

// Both CR LF and LF end a line, and an empty line in the middle is kept as "". A final line end
// adds no empty last entry, and an empty file gives no lines.
TEST(ReadLines, AcceptsCrLfLfBomAndAMissingLastLineEnd) {
    testsupport::TempFolder cat;
    // The BOM is a separate literal because a hex escape would otherwise also take the following
    // "a" as a hex digit.
    cat.write("gas.txt", "\xEF\xBB\xBF"
                         "a;1\r\nb;2\nc;3");
    EXPECT_EQ(read_lines(cat.path(), "gas.txt"), (std::vector<std::string>{"a;1", "b;2", "c;3"}));
    cat.write("gas.txt", "a;1\r\n\r\nb;2\r\n");
    EXPECT_EQ(read_lines(cat.path(), "gas.txt"), (std::vector<std::string>{"a;1", "", "b;2"}));
    cat.write("gas.txt", "");
    EXPECT_TRUE(read_lines(cat.path(), "gas.txt").empty());
}

// A text editor saved "gas.txt" as UTF-8: the conversion record must still be
// the conversion record, and the names read as they were meant.
TEST(ReadLines, ReadsAFileSavedAsUtf8AsWindows1252) {
    testsupport::TempFolder cat;
    // The UTF-8 pair "\xC3\xBC" must come back as the single Windows-1252 byte "\xFC".
    const std::string utf8_lines =
        "M\xC3\xBCller;Kompakt;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0\r\n"
        "Umr\xC3\xBCstungskalkulation;x;Erdgas;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n";
    const std::vector<std::string> expected = {"M\xFCller;Kompakt;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0",
                                               std::string(kConversionMarker) +
                                                   ";x;Erdgas;0;0;0;0;0;0;0;0;0;0;0;0;0"};
    cat.write("gas.txt", "\xEF\xBB\xBF" + utf8_lines);
    EXPECT_EQ(read_lines(cat.path(), "gas.txt"), expected);
    EXPECT_EQ(read_gas_vehicle(cat.path(), 2)->manufacturer, kConversionMarker);
    // The same conversion must happen without the BOM, so it cannot rely on the mark alone.
    cat.write("gas.txt", utf8_lines);
    EXPECT_EQ(read_lines(cat.path(), "gas.txt"), expected);
    EXPECT_EQ(read_gas_vehicle(cat.path(), 1)->manufacturer, "M\xFCller");
}

// The error names the bare file in file(). Its message holds the file name, "fehlt" and the folder
// path.
TEST(ReadLines, MissingFileIsAnErrorNamingFileAndFolder) {
    testsupport::TempFolder cat;
    try {
        read_lines(cat.path(), "gas.txt");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "gas.txt");
        const std::string message = e.what();
        EXPECT_NE(message.find("gas.txt"), std::string::npos);
        EXPECT_NE(message.find("fehlt"), std::string::npos);
        EXPECT_NE(message.find(cat.path().string()), std::string::npos);
    }
    // A folder carrying the file's name also throws FileError, just as a missing file does.
    std::filesystem::create_directory(cat.path() / "benzin.txt");
    EXPECT_THROW(read_lines(cat.path(), "benzin.txt"), FileError);
}

TEST(ReadGasVehicle, ReturnsLineNOrTheLastLineBeforeANonRecord) {
    testsupport::TempFolder cat;
    cat.write("gas.txt", "A;a;Erdgas;1;100;4;0;0;0;0;0;0;0;0;0;0\r\n"
                         "B;b;Erdgas;2;200;5;0;0;0;0;0;0;0;0;0;0\r\n"
                         "no record here\r\n"
                         "D;d;Erdgas;4;400;6;0;0;0;0;0;0;0;0;0;0\r\n");
    EXPECT_EQ(read_gas_vehicle(cat.path(), 1)->manufacturer, "A");
    EXPECT_EQ(read_gas_vehicle(cat.path(), 2)->manufacturer, "B");
    EXPECT_EQ(read_gas_vehicle(cat.path(), 2)->line, 2);
    // A line without ";" stops the reading: the line before it is the result.
    EXPECT_EQ(read_gas_vehicle(cat.path(), 4)->manufacturer, "B");
    EXPECT_FALSE(read_gas_vehicle(cat.path(), 0).has_value());
    cat.write("gas.txt", "header\r\n");
    EXPECT_FALSE(read_gas_vehicle(cat.path(), 1).has_value());
}

TEST(FindComparisonVehicle, FirstMatchingLineWinsAndANonRecordEndsTheSearch) {
    testsupport::TempFolder cat;
    cat.write("benzin.txt", "P1;x;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;0\r\n"
                            "P2;x;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;12\r\n"
                            "P3;x;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;12\r\n"
                            "P4;x;Benzin;1;1;0;0;7;0;0;0;0;0;0;0;3\r\n");
    EXPECT_EQ(find_comparison_vehicle(cat.path(), Comparison::Petrol, 12)->manufacturer, "P2");
    EXPECT_EQ(find_comparison_vehicle(cat.path(), Comparison::Petrol, 12)->line, 2);
    // 7 stands in field 7 of every line but in no gas_ref, so no line is found.
    EXPECT_FALSE(find_comparison_vehicle(cat.path(), Comparison::Petrol, 0 + 7).has_value());
    // An empty line ends a Diesel search just as a line without ";" does, so D2, which refers to
    // 2, is never reached.
    cat.write("diesel.txt", "D1;x;Diesel;1;1;0;0;5;0;0;0;0;0;0;0;1\r\n"
                            "\r\n"
                            "D2;x;Diesel;1;1;0;0;5;0;0;0;0;0;0;0;2\r\n");
    EXPECT_EQ(find_comparison_vehicle(cat.path(), Comparison::Diesel, 1)->manufacturer, "D1");
    EXPECT_FALSE(find_comparison_vehicle(cat.path(), Comparison::Diesel, 2).has_value());
    // A folder that does not exist throws FileError rather than giving an empty result.
    EXPECT_THROW(find_comparison_vehicle(cat.path() / "none", Comparison::Diesel, 1), FileError);
}

// Only the first line counts, so the 9;9;9;9 line is ignored. Its four prices are read in the
// order H-gas, L-gas, petrol, diesel. An empty file is an error, not a set of zero prices.
TEST(ReadFuelPrices, ReadsTheFirstLineAndRefusesAnEmptyFile) {
    testsupport::TempFolder cat;
    cat.write("kraftstoff.txt", "0.799;0.72;1.15;0.95\r\n9;9;9;9\r\n");
    const auto prices = read_fuel_prices(cat.path());
    EXPECT_EQ(prices.price_h_gas, 0.799);
    EXPECT_EQ(prices.price_l_gas, 0.72);
    EXPECT_EQ(prices.price_petrol, 1.15);
    EXPECT_EQ(prices.price_diesel, 0.95);
    cat.write("kraftstoff.txt", "");
    EXPECT_THROW(read_fuel_prices(cat.path()), FileError);
}

// Each entry is the manufacturer, a blank and the model, so an empty model leaves "B ". A line
// with a single ";" still counts as a record. StopAtNonRecord ends at "no separator", leaving out
// E. EveryLine lists all five lines, and a line without ";" appears as the whole line plus a
// blank.
TEST(VehicleList, ListsManufacturerBlankModel) {
    const std::vector<std::string> lines = {
        "A;a;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0",
        "B;;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0",
        "C;only one separator",
        "no separator",
        "E;e;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0",
    };
    EXPECT_EQ(vehicle_list(lines, ListRule::StopAtNonRecord),
              (std::vector<std::string>{"A a", "B ", "C only one separator"}));
    EXPECT_EQ(vehicle_list(lines, ListRule::EveryLine).size(), 5u);
    EXPECT_EQ(vehicle_list(lines, ListRule::EveryLine)[3], "no separator ");
}

// A file's text gives the entries its lines give, whatever its line ends.
TEST(VehicleList, FromTheTextAsFromItsLines) {
    const std::string lines[] = {"A;a;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0", "B;;Erdgas",
                                 "C;only one separator", "no separator", "E;e;Erdgas"};
    // Each text joins the same five lines with one kind of line end. When lastEnded is false, the
    // final end is cut off so the last line stays open.
    for (const std::string end : {"\r\n", "\n"}) {
        for (const bool lastEnded : {true, false}) {
            std::string text;
            for (const std::string& line : lines) {
                text += line + end;
            }
            if (!lastEnded) {
                text.resize(text.size() - end.size());
            }
            const std::vector<std::string> asLines(std::begin(lines), std::end(lines));
            for (const ListRule rule : {ListRule::StopAtNonRecord, ListRule::EveryLine}) {
                EXPECT_EQ(vehicle_list_in(text, rule), vehicle_list(asLines, rule))
                    << (end == "\n" ? "LF" : "CR LF") << (lastEnded ? "" : ", last line open");
            }
        }
    }
    // An empty text gives an empty list.
    EXPECT_EQ(vehicle_list_in(std::string_view(), ListRule::EveryLine), std::vector<std::string>{});
    // The empty line between the two CR LF ends counts as a non-record, so Z is not listed.
    EXPECT_EQ(vehicle_list_in(std::string_view("X;x;y\r\n\r\nZ;z"), ListRule::StopAtNonRecord),
              std::vector<std::string>{"X x"});
}

// The index maps each gas reference to the first line carrying it. For every n from -5 to 8, it
// must agree with comparison_line_in on presence, number and line.
TEST(ComparisonLinesIn, FindsForEveryNumberTheLineTheSingleLookupFinds) {
    // The first of two lines wins; a gas_ref that is no whole number, or no
    // number, matches no line number; a line without ";" ends the search.
    const std::string text = "A;a;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;2\r\n"
                             "B;b;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;1\r\n"
                             "C;c;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;2\r\n"
                             "D;d;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;3.5\r\n"
                             "E;e;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;x\r\n"
                             "F;f;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;-4\r\n"
                             "G;g;Benzin;1;1;0;0;0;0;0;0;0;0;0;0; 5\r\n"
                             "kein Datensatz\r\n"
                             "H;h;Benzin;1;1;0;0;0;0;0;0;0;0;0;0;6\r\n";
    const auto index = comparison_lines_in(text);
    for (int n = -5; n <= 8; ++n) {
        const auto single = comparison_line_in(text, n);
        const auto found = index.find(n);
        // ASSERT stops this case before the found iterator is dereferenced when the two disagree.
        ASSERT_EQ(found != index.end(), single.has_value()) << n;
        if (single) {
            EXPECT_EQ(found->second.number, single->number) << n;
            EXPECT_EQ(found->second.line, single->line) << n;
        }
    }
    EXPECT_EQ(index.at(2).number, 1);
    EXPECT_EQ(index.at(0).number, 5); // "x" reads as 0
    // H refers to 6 but lies after "kein Datensatz", so the index never reaches it.
    EXPECT_FALSE(index.contains(6));
}
