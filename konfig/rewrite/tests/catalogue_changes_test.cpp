// The whole catalogue changes konfig makes: each checks its files against the
// snapshot the screen was built from, changes every file it has to, and is
// all or nothing.
#include "catalogue/change_journal.h"
#include "catalogue/file_encoding.h"
#include "catalogue/records.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/rewrite/step_hook.h"
#include "support/rewrite_cases.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/example_catalogues.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using catalogue::Comparison;
using catalogue::kDieselFile;
using catalogue::kFuelPricesFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;
using rewrite::Snapshot;
using rewrite_test::ScopedStepHook;
using testsupport::crlf;
namespace fs = std::filesystem;

// The day the fuel prices are stored on.
constexpr catalogue::Date kStoredOn{std::chrono::year(2026), std::chrono::December,
                                    std::chrono::day(1)};

const std::string NEW_GAS = "Neu;Gasauto;Erdgas;1598;20000;4.5;5;7;0;0;0;0;0;0;50;0";
const std::string NEW_PETROL = "Neu;Benziner;Benzin;1598;19000;0;0;7;0;0;0;0;0;0;0;2";

// konfig's fixture catalogue in a folder of its own.
class Catalogue {
  public:
    Catalogue() {
        files_ = testsupport::konfig_catalogue();
        testsupport::write_catalogue(folder_, files_);
    }
    const fs::path& dir() const { return folder_.path(); }
    const testsupport::TempFolder& folder() const { return folder_; }
    std::string read(const char* file) const { return folder_.read(file); }
    std::vector<std::string> all() const {
        return {read(kGasFile), read(kPetrolFile), read(kDieselFile), read(kFuelPricesFile)};
    }
    // Nothing but the four catalogue files: no temporary file, no journal.
    std::vector<std::string> entries() const { return folder_.entries(); }
    const testsupport::CatalogueFiles& files() const { return files_; }

  private:
    testsupport::TempFolder folder_;
    testsupport::CatalogueFiles files_;
};

const std::vector<std::string> kFourFiles{kPetrolFile, kDieselFile, kGasFile, kFuelPricesFile};

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The gas_ref of every line of a comparison file.
std::vector<std::string> references(const std::string& bytes) {
    std::vector<std::string> refs;
    for (const std::string& line : catalogue::lines_of(bytes)) {
        refs.push_back(line.substr(line.rfind(';') + 1));
    }
    return refs;
}

// One operation as the screens call it, on a snapshot of every catalogue file.
using Operation = std::function<void(const fs::path&, const Snapshot&)>;

Snapshot snapshot_of(const fs::path& dir) {
    return Snapshot::read(dir, {kGasFile, kPetrolFile, kDieselFile, kFuelPricesFile});
}

TEST(CatalogueChanges, AddGasVehicleMovesTheConversionReferences) {
    Catalogue c;
    rewrite::add_gas_vehicle(c.dir(), snapshot_of(c.dir()), NEW_GAS);
    const auto gas = catalogue::lines_of(c.read(kGasFile));
    ASSERT_EQ(gas.size(), 6u);
    EXPECT_EQ(gas[4], NEW_GAS);
    EXPECT_EQ(references(c.read(kPetrolFile)), (std::vector<std::string>{"1", "2", "3", "4", "6"}));
    EXPECT_EQ(c.read(kDieselFile), crlf(c.files().diesel)); // no reference moved: not rewritten
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

// A catalogue that does not keep the usual order: a gas line behind the
// conversion record, referred to by a diesel vehicle. Its reference follows it.
TEST(CatalogueChanges, AddGasVehicleMovesEveryReferenceBehindTheInsertPoint) {
    Catalogue c;
    const auto& files = c.files();
    std::vector<std::string> gas = files.gas;
    gas.push_back("Nachzuegler;x;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0"); // line 6, behind line 5 P
    std::vector<std::string> diesel = files.diesel;
    diesel.push_back(testsupport::comparison_line({.fuel = "Diesel", .gas_ref = "6"}));
    c.folder().write_lines(kGasFile, gas);
    c.folder().write_lines(kDieselFile, diesel);
    rewrite::add_gas_vehicle(c.dir(), snapshot_of(c.dir()), NEW_GAS);
    EXPECT_EQ(catalogue::lines_of(c.read(kGasFile))[6], gas[5]);
    EXPECT_EQ(references(c.read(kPetrolFile)), (std::vector<std::string>{"1", "2", "3", "4", "6"}));
    EXPECT_EQ(references(c.read(kDieselFile)), (std::vector<std::string>{"1", "2", "4", "7"}));
}

// A new vehicle named like the conversion record would become a second one
// that konfig never offers to delete; it is refused and nothing is written.
TEST(CatalogueChanges, NewVehicleNamedLikeTheConversionRecordIsRefused) {
    Catalogue c;
    const std::vector<std::string> before = c.all();
    const std::string named =
        testsupport::kConversion + " 2;Gasauto;Erdgas;1;1;0;0;0;0;0;0;0;0;0;0;0";
    for (const Operation& add : std::vector<Operation>{
             [&](const fs::path&d, const Snapshot&s) { rewrite::add_gas_vehicle(d, s, named); },
             [&](const fs::path&d, const Snapshot&s) {
                 rewrite::add_comparison_vehicle(d, s, Comparison::Petrol, named);
             }}) {
        try {
            add(c.dir(), snapshot_of(c.dir()));
            ADD_FAILURE() << "stored";
        } catch (const catalogue::FieldError& e) {
            EXPECT_EQ(e.field(), "manufacturer");
            EXPECT_EQ(e.problem(), catalogue::FieldError::Problem::ConversionName);
        }
    }
    EXPECT_EQ(c.all(), before);
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

// A "gas.txt" saved as UTF-8 with a byte order mark: the new vehicle goes in
// front of the conversion record and the counterpart's reference follows.
TEST(CatalogueChanges, AddGasVehicleToAUtf8Catalogue) {
    Catalogue c;
    std::string utf8 = std::string(catalogue::kUtf8ByteOrderMark);
    for (const std::string& line : c.files().gas) {
        utf8 += catalogue::in_file_encoding(line, {catalogue::Encoding::Utf8, true}) + "\r\n";
    }
    c.folder().write(kGasFile, utf8);
    rewrite::add_gas_vehicle(c.dir(), snapshot_of(c.dir()), NEW_GAS);
    const std::string gas = c.read(kGasFile);
    EXPECT_TRUE(gas.starts_with(catalogue::kUtf8ByteOrderMark));
    const auto lines = catalogue::lines_of(gas);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], NEW_GAS);
    EXPECT_EQ(lines[5].substr(0, catalogue::kConversionMarker.size()),
              catalogue::kConversionMarker);
    EXPECT_EQ(references(c.read(kPetrolFile)), (std::vector<std::string>{"1", "2", "3", "4", "6"}));
}

TEST(CatalogueChanges, DeleteGasVehicleRenumbersBothComparisonFiles) {
    Catalogue c;
    rewrite::delete_gas_vehicle(c.dir(), snapshot_of(c.dir()), 2);
    EXPECT_EQ(catalogue::lines_of(c.read(kGasFile)).size(), 4u);
    EXPECT_EQ(references(c.read(kPetrolFile)), (std::vector<std::string>{"1", "0", "2", "3", "4"}));
    EXPECT_EQ(references(c.read(kDieselFile)), (std::vector<std::string>{"1", "0", "3"}));
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

// A large catalogue in which nearly every line changes: the new file is
// written from many pieces (kept stretches and renumbered references) in
// blocks, and must come out as the whole file, byte for byte.
TEST(CatalogueChanges, DeleteInALargeCatalogueWritesEveryLineWhole) {
    testsupport::TempFolder dir;
    dir.write(kGasFile, testsupport::big_gas_file(199));
    dir.write(kPetrolFile, testsupport::big_petrol_file(999, 200));
    dir.write(kDieselFile, "");
    rewrite::delete_gas_vehicle(dir.path(), Snapshot::read_vehicle_files(dir.path()), 1);
    std::vector<std::string> expected;
    for (std::string& line : catalogue::lines_of(testsupport::big_petrol_file(999, 200))) {
        const std::size_t ref_start = line.rfind(';') + 1;
        const int ref = std::stoi(line.substr(ref_start));
        expected.push_back(line.replace(ref_start, std::string::npos, std::to_string(ref - 1)));
    }
    EXPECT_EQ(dir.read(kPetrolFile), crlf(expected));
    EXPECT_EQ(catalogue::lines_of(dir.read(kGasFile)).size(), 199u);
}

TEST(CatalogueChanges, ComparisonOperationsChangeTheirFileOnly) {
    Catalogue c;
    rewrite::add_comparison_vehicle(c.dir(), snapshot_of(c.dir()), Comparison::Petrol, NEW_PETROL);
    EXPECT_EQ(catalogue::lines_of(c.read(kPetrolFile))[4], NEW_PETROL);
    rewrite::store_comparison_vehicle(c.dir(), snapshot_of(c.dir()), Comparison::Diesel, 1,
                                      "Ersatz;x");
    EXPECT_EQ(catalogue::lines_of(c.read(kDieselFile))[0], "Ersatz;x");
    rewrite::delete_comparison_vehicle(c.dir(), snapshot_of(c.dir()), Comparison::Diesel, 3);
    EXPECT_EQ(catalogue::lines_of(c.read(kDieselFile)).size(), 2u);
    rewrite::store_gas_vehicle(c.dir(), snapshot_of(c.dir()), 1, "Opel;neu");
    EXPECT_EQ(catalogue::lines_of(c.read(kGasFile))[0], "Opel;neu");
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

TEST(CatalogueChanges, FuelPricesMissingWhenOpenedAreCreated) {
    testsupport::TempFolder dir;
    const Snapshot opened = Snapshot::read(dir.path(), {kFuelPricesFile});
    rewrite::store_fuel_prices(dir.path(), opened, ".85;0.72;1.15;0.99", kStoredOn);
    EXPECT_EQ(dir.read(kFuelPricesFile), crlf({".85;0.72;1.15;0.99;2026-12-01"}));
}

TEST(CatalogueChanges, FuelPricesKeepTheLinesBehindTheFirst) {
    testsupport::TempFolder dir;
    dir.write(kFuelPricesFile, crlf({"1;2;3;4", "Stand: 1. M\xE4rz"}));
    rewrite::store_fuel_prices(dir.path(), Snapshot::read(dir.path(), {kFuelPricesFile}),
                               "0.85;0.72;1.15;0.99", kStoredOn);
    EXPECT_EQ(dir.read(kFuelPricesFile),
              crlf({"0.85;0.72;1.15;0.99;2026-12-01", "Stand: 1. M\xE4rz"}));
}

// The day goes with the prices: read back as stored, in place of the old
// one, and kept with the old prices when the file cannot be replaced.
TEST(CatalogueChanges, FuelPricesAreStoredWithTheirDay) {
    testsupport::TempFolder dir;
    dir.write(kFuelPricesFile, crlf({"1;2;3;4;2024-12-31"}));
    rewrite::store_fuel_prices(dir.path(), Snapshot::read(dir.path(), {kFuelPricesFile}),
                               "1.55;1.49;1.74;1.65", kStoredOn);
    EXPECT_EQ(dir.read(kFuelPricesFile), crlf({"1.55;1.49;1.74;1.65;2026-12-01"}));
    const catalogue::FuelPrices read = catalogue::read_fuel_prices(dir.path());
    EXPECT_EQ(read.stored_on, kStoredOn);
    EXPECT_EQ(read.price_diesel, 1.65);

    const auto refuse_rename = [](rewrite::testing::Step step) {
        return step == rewrite::testing::Step::Rename ? EACCES : 0;
    };
    const std::string before = dir.read(kFuelPricesFile);
    {
        ScopedStepHook hook(refuse_rename);
        EXPECT_THROW(rewrite::store_fuel_prices(
                         dir.path(), Snapshot::read(dir.path(), {kFuelPricesFile}), "2;2;2;2",
                         catalogue::Date{std::chrono::year(2027), std::chrono::January,
                                         std::chrono::day(5)}),
                     catalogue::FileError);
    }
    EXPECT_EQ(dir.read(kFuelPricesFile), before);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kFuelPricesFile});
}

TEST(CatalogueChanges, LineNumberOutsideTheFileWritesNothing) {
    Catalogue c;
    const auto before = c.all();
    for (int k : {0, 6, -1}) {
        EXPECT_THROW(rewrite::store_gas_vehicle(c.dir(), snapshot_of(c.dir()), k, "N"),
                     catalogue::FileError);
        EXPECT_THROW(rewrite::delete_gas_vehicle(c.dir(), snapshot_of(c.dir()), k),
                     catalogue::FileError);
    }
    EXPECT_EQ(c.all(), before);
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

// Another program changed a file between opening the screen and storing.
struct ChangedCase {
    const char* name;
    Operation operation;
    const char* changed_file;
};

void PrintTo(const ChangedCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedSinceOpened : public ::testing::TestWithParam<ChangedCase> {};

// Line 1 of the changed file goes, as another program might remove it: the
// editor's line 3 would now be another vehicle.
TEST_P(ChangedSinceOpened, WritesNothingAndNamesTheFile) {
    const ChangedCase& p = GetParam();
    Catalogue c;
    const Snapshot opened = snapshot_of(c.dir());
    std::vector<std::string> lines = catalogue::lines_of(c.read(p.changed_file));
    lines.erase(lines.begin());
    c.folder().write(p.changed_file, crlf(lines));
    const auto before = c.all();
    try {
        p.operation(c.dir(), opened);
        ADD_FAILURE() << "stored over a changed file";
    } catch (const rewrite::CatalogueChanged& changed) {
        EXPECT_EQ(changed.file(), p.changed_file);
        EXPECT_NE(changed.reason().find("geändert"), std::string::npos) << changed.reason();
    }
    EXPECT_EQ(c.all(), before);
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ChangedSinceOpened,
    ::testing::Values(
        ChangedCase{"StoreGasOverLine3",
                    [](const fs::path& d, const Snapshot& s) {
                        rewrite::store_gas_vehicle(d, s, 3, NEW_GAS);
                    },
                    kGasFile},
        ChangedCase{
            "DeleteGasLine3",
            [](const fs::path& d, const Snapshot& s) { rewrite::delete_gas_vehicle(d, s, 3); },
            kGasFile},
        ChangedCase{
            "DeleteGasLine3WhenDieselChanged",
            [](const fs::path& d, const Snapshot& s) { rewrite::delete_gas_vehicle(d, s, 3); },
            kDieselFile},
        ChangedCase{
            "AddGasWhenPetrolChanged",
            [](const fs::path& d, const Snapshot& s) { rewrite::add_gas_vehicle(d, s, NEW_GAS); },
            kPetrolFile},
        ChangedCase{
            "AddGasWhenGasChanged",
            [](const fs::path& d, const Snapshot& s) { rewrite::add_gas_vehicle(d, s, NEW_GAS); },
            kGasFile},
        ChangedCase{"StorePetrolOverLine3",
                    [](const fs::path& d, const Snapshot& s) {
                        rewrite::store_comparison_vehicle(d, s, Comparison::Petrol, 3, NEW_PETROL);
                    },
                    kPetrolFile},
        // The stored gas_ref was chosen from the lines of gas.txt.
        ChangedCase{"StorePetrolWhenGasChanged",
                    [](const fs::path& d, const Snapshot& s) {
                        rewrite::store_comparison_vehicle(d, s, Comparison::Petrol, 3, NEW_PETROL);
                    },
                    kGasFile},
        ChangedCase{"AddPetrolWhenGasChanged",
                    [](const fs::path& d, const Snapshot& s) {
                        rewrite::add_comparison_vehicle(d, s, Comparison::Petrol, NEW_PETROL);
                    },
                    kGasFile},
        ChangedCase{"DeleteDieselLine3",
                    [](const fs::path& d, const Snapshot& s) {
                        rewrite::delete_comparison_vehicle(d, s, Comparison::Diesel, 3);
                    },
                    kDieselFile},
        ChangedCase{"FuelPrices",
                    [](const fs::path& d, const Snapshot& s) {
                        rewrite::store_fuel_prices(d, s, "1;2;3;4", kStoredOn);
                    },
                    kFuelPricesFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangedSinceOpened, AFileThatAppearedCountsAsChanged) {
    testsupport::TempFolder dir;
    const Snapshot opened = Snapshot::read(dir.path(), {kFuelPricesFile});
    dir.write(kFuelPricesFile, crlf({"1;2;3;4", "Notiz"}));
    EXPECT_THROW(rewrite::store_fuel_prices(dir.path(), opened, "5;6;7;8", kStoredOn),
                 rewrite::CatalogueChanged);
    EXPECT_EQ(dir.read(kFuelPricesFile), crlf({"1;2;3;4", "Notiz"}));
}

// A folder in place of "benzin.txt" was an uncaught stream exception that
// ended konfig; now it is a FileError, and nothing is written.
TEST(CatalogueChanges, FolderInPlaceOfAComparisonFileIsAFileError) {
    Catalogue c;
    const Snapshot opened = snapshot_of(c.dir());
    fs::remove(c.dir() / kPetrolFile);
    fs::create_directory(c.dir() / kPetrolFile);
    const std::string gas = c.read(kGasFile);
    try {
        rewrite::delete_gas_vehicle(c.dir(), opened, 2);
        ADD_FAILURE() << "no error";
    } catch (const catalogue::FileError& error) {
        EXPECT_EQ(error.file(), kPetrolFile);
        EXPECT_NE(std::string(error.what()).find(c.dir().string()), std::string::npos);
    }
    EXPECT_EQ(c.read(kGasFile), gas);
}

// Failing rename number `rename` of a change.
int renames_left = 0;
int fail_rename(rewrite::testing::Step step) {
    return step == rewrite::testing::Step::Rename && --renames_left == 0 ? EACCES : 0;
}

// A later file of a joint change fails: the earlier files get their old
// bytes back, and no reference points at the wrong vehicle.
TEST(Rollback, LaterRenameFailingPutsTheEarlierFilesBack) {
    for (int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        Catalogue c;
        const auto before = c.all();
        renames_left = failing;
        ScopedStepHook hook(fail_rename);
        try {
            rewrite::delete_gas_vehicle(c.dir(), snapshot_of(c.dir()), 2);
            ADD_FAILURE() << "no error";
        } catch (const rewrite::PartialRewrite&) {
            ADD_FAILURE() << "not put back";
        } catch (const catalogue::FileError& error) {
            const char* files[] = {kGasFile, kPetrolFile, kDieselFile};
            EXPECT_EQ(error.file(), files[failing - 1]);
            EXPECT_NE(error.reason().find("keine Berechtigung"), std::string::npos);
        }
        EXPECT_EQ(c.all(), before);
        EXPECT_EQ(c.entries(), sorted(kFourFiles));
    }
}

TEST(Rollback, WriteProtectedLaterFileStopsBeforeAnyRename) {
    Catalogue c;
    fs::permissions(c.dir() / kDieselFile, fs::perms::owner_read | fs::perms::group_read);
    const auto before = c.all();
    try {
        rewrite::delete_gas_vehicle(c.dir(), snapshot_of(c.dir()), 2);
        ADD_FAILURE() << "no error";
    } catch (const catalogue::FileError& error) {
        EXPECT_EQ(error.file(), kDieselFile);
        EXPECT_NE(error.reason().find("schreibgeschützt"), std::string::npos) << error.reason();
    }
    EXPECT_EQ(c.all(), before);
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

// The way back fails as well (the second rename and every later one are
// refused): the journal stays, and the next opening finishes the change, so
// the files agree again.
int refuse_from_second_rename(rewrite::testing::Step step) {
    return step == rewrite::testing::Step::Rename && --renames_left <= 0 ? EACCES : 0;
}

TEST(Rollback, FailedWayBackIsFinishedWhenTheCatalogueIsNextOpened) {
    Catalogue c;
    const auto before = c.all();
    renames_left = 2;
    {
        ScopedStepHook hook(refuse_from_second_rename);
        EXPECT_THROW(rewrite::delete_gas_vehicle(c.dir(), snapshot_of(c.dir()), 2),
                     rewrite::PartialRewrite);
    }
    EXPECT_TRUE(c.folder().exists(catalogue::kJournalFile));
    catalogue::finish_interrupted_change(c.dir());
    EXPECT_EQ(c.all(), before); // the way back, as the journal then recorded it
    EXPECT_EQ(c.entries(), sorted(kFourFiles));
}

} // namespace
