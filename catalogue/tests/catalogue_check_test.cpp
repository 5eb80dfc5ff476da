/*
 * Tests check_catalogue_folder on catalogues written into temporary folders, with a fixed day
 * standing for today. Most cases start from testsupport::konfig_catalogue as a catalogue without
 * faults and change one file's lines before write_catalogue. Results are compared by file, line
 * and part of the reason. The last tests cover the fuel prices' date, which gives notes rather
 * than faults, and how problem_line, findings_text and has_faults word and count findings.
 */
#include "catalogue/catalogue_check.h"

#include "testsupport/faulty_catalogues.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

using namespace catalogue;
using namespace std::chrono;

namespace {

// The day the checks take for today.
constexpr Date kToday{year(2026), December, day(1)};

// Both the example catalogue and the catalogue konfig writes must come out without any problem.
TEST(CatalogueCheck, TheExampleCatalogueHasNoProblem) {
    EXPECT_EQ(check_catalogue_folder(KALVARO_EXAMPLE_CATALOGUE, kToday),
              std::vector<CatalogueProblem>{});
    testsupport::TempFolder folder;
    testsupport::write_catalogue(folder, testsupport::konfig_catalogue());
    EXPECT_EQ(check_catalogue_folder(folder.path(), kToday), std::vector<CatalogueProblem>{});
}

class FaultyCatalogue : public ::testing::TestWithParam<testsupport::FaultyCatalogue> {};

TEST_P(FaultyCatalogue, EveryProblemIsFoundByFileAndLine) {
    const auto& faulty = GetParam();
    testsupport::TempFolder folder;
    testsupport::write_catalogue(folder, faulty);
    const auto problems = check_catalogue_folder(folder.path(), kToday);
    // The count is checked first, printing every problem found, so a mismatch shows the whole list
    // at once.
    ASSERT_EQ(problems.size(), faulty.problems.size()) << [&] {
        std::string found;
        for (const auto& problem : problems) {
            found += problem_line(problem) + "\n";
        }
        return found;
    }();
    // Problems are compared in order: the i-th found must match the i-th expected.
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const auto& expected = faulty.problems[i];
        EXPECT_EQ(problems[i].file, expected.file);
        EXPECT_EQ(problems[i].line, expected.line);
        // Only a part of the reason is expected, so the wording around it may change.
        EXPECT_NE(problems[i].reason.find(expected.reason), std::string::npos)
            << problems[i].reason;
    }
}

INSTANTIATE_TEST_SUITE_P(CatalogueCheck, FaultyCatalogue,
                         ::testing::ValuesIn(testsupport::faulty_catalogues()),
                         [](const auto& info) {
                             // gtest names allow only letters, digits and underscores, so every
                             // other character becomes "_".
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(CatalogueCheck, ProblemsNameTheirVehicleAndAreLinesOfTheirOwn) {
    const CatalogueProblem vehicle{"gas.txt", 3, "Nordwerk Kompakt", "Das Feld „Preis“ ist leer."};
    EXPECT_EQ(problem_line(vehicle), "gas.txt:3: Nordwerk Kompakt: Das Feld „Preis“ ist leer.");
    // A line of 0 and an empty vehicle drop out of problem_line together with their separators.
    const CatalogueProblem file{"benzin.txt", 0, "", "Das Gegenstück fehlt."};
    EXPECT_EQ(problem_line(file), "benzin.txt: Das Gegenstück fehlt.");

    testsupport::TempFolder folder;
    auto files = testsupport::konfig_catalogue();
    // The price -5 lies below the price rule's minimum of 0 and is the only fault. The maker is
    // written as a Windows-1252 byte and must come back as "Schön" in UTF-8.
    files.gas[1] = "Sch\xF6n;Kombi;Erdgas;1390;-5;4.7;5.4;7.1;0;0;0;0;0;0;120;0";
    testsupport::write_catalogue(folder, files);
    const auto problems = check_catalogue_folder(folder.path(), kToday);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].vehicle, "Schön Kombi");
}

// A catalogue whose lines are all faulty in the same way gets one problem
// per line, not one per file.
TEST(CatalogueCheck, EachFaultyLineIsReported) {
    testsupport::TempFolder folder;
    auto files = testsupport::konfig_catalogue();
    for (std::string& line : files.diesel) {
        // Replaces the last field, gas_ref, with 99, a line that gas.txt does not have.
        line.replace(line.rfind(';') + 1, std::string::npos, "99");
    }
    testsupport::write_catalogue(folder, files);
    const auto problems = check_catalogue_folder(folder.path(), kToday);
    // Three diesel lines refer to no gas line; VW, whose only other twin is
    // its petrol model, still has one.
    ASSERT_EQ(problems.size(), 3u);
    // Problems come in line order, so the three faulty lines are 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(problems[static_cast<std::size_t>(i)].line, i + 1);
    }
}

} // namespace

namespace {

// The fuel prices' day: its absence, a fifth field that is no day and a day
// after today are notes, which leave the catalogue without a fault.
TEST(CatalogueCheck, TheFuelPricesDayIsANoteNeverAFault) {
    const struct {
        const char* line;
        const char* note; // empty: nothing to note
    } cases[] = {
        {"0.85;0.72;1.15;0.99;2026-12-01", ""},
        {"0.85;0.72;1.15;0.99;2024-12-31", ""},
        {"0.85;0.72;1.15;0.99", "Hinweis: Das Datum der Preise fehlt"},
        {"0.85;0.72;1.15;0.99;gestern", "Hinweis: Das Feld „Datum“ enthält kein Datum"},
        {"0.85;0.72;1.15;0.99;2026-12-02",
         "Hinweis: Das Datum der Preise, der 2. Dezember 2026, liegt in der Zukunft"},
    };
    // Each case gets its own folder and catalogue, so no note carries over between cases.
    for (const auto& c : cases) {
        testsupport::TempFolder folder;
        auto files = testsupport::konfig_catalogue();
        files.fuel_prices = c.line;
        testsupport::write_catalogue(folder, files);
        const auto problems = check_catalogue_folder(folder.path(), kToday);
        EXPECT_FALSE(has_faults(problems)) << c.line;
        // An empty note means the line must give no finding at all.
        if (*c.note == '\0') {
            EXPECT_TRUE(problems.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.line;
        EXPECT_TRUE(problems[0].note);
        EXPECT_EQ(problems[0].file, "kraftstoff.txt");
        EXPECT_EQ(problems[0].line, 1);
        // rfind with position 0 tests that the reason begins with the expected note.
        EXPECT_EQ(problems[0].reason.rfind(c.note, 0), 0u) << problems[0].reason;
        EXPECT_EQ(findings_text(problems), "1 Hinweis");
    }
}

TEST(CatalogueCheck, APriceLineWithMoreThanFiveFieldsIsAFault) {
    testsupport::TempFolder folder;
    auto files = testsupport::konfig_catalogue();
    // A sixth field turns the line into a fault, unlike the date cases above.
    files.fuel_prices = "0.85;0.72;1.15;0.99;2026-12-01;x";
    testsupport::write_catalogue(folder, files);
    const auto problems = check_catalogue_folder(folder.path(), kToday);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_FALSE(problems[0].note);
    EXPECT_EQ(problems[0].reason, "Die Zeile hat 6 statt 5 Felder.");
}

TEST(CatalogueCheck, FaultsAndNotesAreCountedApart) {
    const CatalogueProblem fault{"gas.txt", 3, "", "x"};
    // The trailing true marks the finding as a note.
    const CatalogueProblem note{"kraftstoff.txt", 1, "", "Hinweis: y", true};
    EXPECT_EQ(findings_text({}), "");
    EXPECT_EQ(findings_text({fault}), "1 Problem");
    // Faults and notes are counted apart, each in singular or plural.
    EXPECT_EQ(findings_text({fault, fault, note}), "2 Probleme und 1 Hinweis");
    EXPECT_EQ(findings_text({note, note}), "2 Hinweise");
    EXPECT_TRUE(has_faults({note, fault}));
    EXPECT_FALSE(has_faults({note}));
}

} // namespace
