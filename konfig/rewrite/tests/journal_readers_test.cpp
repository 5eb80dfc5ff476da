// The journal and the programs that read the catalogue while konfig changes
// it: an interrupted change is finished in the folder where it is found (also
// after the folder moved or was copied), a reader never takes a running
// change's draft for an abandoned one, and a reader never sees the files of
// two states at once.
#include "catalogue/catalogue_state.h"
#include "catalogue/change_journal.h"
#include "catalogue/read_together.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/rewrite/catalogue_lock.h"
#include "support/killed_change.h"
#include "support/vehicle_files.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <sys/xattr.h>
#include <thread>

namespace {

using catalogue::kDieselFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;
using rewrite::testing::Step;
using rewrite_test::Files;
using rewrite_test::wrong_references;
namespace fs = std::filesystem;

constexpr int kGasVehicles = 20;
const Files kOld{testsupport::big_gas_file(kGasVehicles),
                 testsupport::big_petrol_file(60, kGasVehicles + 1),
                 testsupport::big_petrol_file(40, kGasVehicles + 1)};

void write_files(const fs::path& dir, const Files& files) {
    for (const auto& [name, bytes] :
         {std::pair{kGasFile, &files.gas}, std::pair{kPetrolFile, &files.petrol},
          std::pair{kDieselFile, &files.diesel}}) {
        std::ofstream(dir / name, std::ios::binary) << *bytes;
    }
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Files files_in(const fs::path& dir) {
    return {read_file(dir / kGasFile), read_file(dir / kPetrolFile), read_file(dir / kDieselFile)};
}

Files files_of(const catalogue::CatalogueState& state) {
    return {state.text(kGasFile), state.text(kPetrolFile), state.text(kDieselFile)};
}

// Every entry of a folder with its bytes.
std::map<std::string, std::string> everything_in(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::directory_iterator(dir)) {
        all[entry.path().filename().string()] = read_file(entry.path());
    }
    return all;
}

void copy_tokens(const fs::path& from, const fs::path& to) {
    for (const char* temp : catalogue::kTemporaryFiles) {
        char token[64];
        const ssize_t size =
            ::getxattr((from / temp).c_str(), catalogue::kTokenAttribute, token, sizeof token);
        if (size > 0) {
            ASSERT_EQ(::setxattr((to / temp).c_str(), catalogue::kTokenAttribute, token,
                                 static_cast<std::size_t>(size), 0),
                      0);
        }
    }
}

void delete_gas_line_1(const fs::path& dir) {
    rewrite::delete_gas_vehicle(dir, rewrite::Snapshot::read_vehicle_files(dir), 1);
}

// What deleting gas line 1 of kOld gives.
Files new_files() {
    testsupport::TempFolder dir;
    write_files(dir.path(), kOld);
    delete_gas_line_1(dir.path());
    return files_in(dir.path());
}

// Where a folder with an interrupted change is found again.
enum class Found { Moved, Renamed, Copied };

struct FoundCase {
    const char* name;
    Found found;
};

void PrintTo(const FoundCase& c, std::ostream* os) {
    *os << c.name;
}

class InterruptedChange : public ::testing::TestWithParam<FoundCase> {};

TEST_P(InterruptedChange, IsFinishedInTheFolderWhereItIsFound) {
    const Files expected = new_files();
    ASSERT_EQ(wrong_references(expected, kGasVehicles), 0);
    testsupport::TempFolder parent;
    const fs::path original = parent.path() / "K";
    fs::create_directories(original);
    fs::create_directories(parent.path() / "anderswo");
    write_files(original, kOld);
    // Killed between its renames: gas.txt is new, the comparison files are not.
    ASSERT_TRUE(
        rewrite_test::run_and_kill_at([&] { delete_gas_line_1(original); }, {Step::Rename, 2}));
    ASSERT_TRUE(fs::exists(original / catalogue::kJournalFile));
    fs::path found;
    std::map<std::string, std::string> original_before;
    switch (GetParam().found) {
    case Found::Moved:
        found = parent.path() / "anderswo" / "K";
        fs::rename(original, found);
        break;
    case Found::Renamed:
        found = parent.path() / "K2";
        fs::rename(original, found);
        break;
    case Found::Copied:
        found = parent.path() / "Kopie";
        fs::copy(original, found, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        // As "cp -a" copies: with the tokens that tell konfig's temporary files.
        copy_tokens(original, found);
        original_before = everything_in(original);
        break;
    }
    // The calculator reads it whole and new there, without changing anything;
    // konfig opening it there finishes the change.
    const auto unread = everything_in(found);
    const auto state = catalogue::CatalogueState::read(found);
    EXPECT_EQ(files_of(state), expected);
    EXPECT_TRUE(state.interrupted_change());
    EXPECT_EQ(everything_in(found), unread);
    rewrite::recover_catalogue(found);
    EXPECT_EQ(files_in(found), expected);
    std::vector<std::string> left;
    for (const auto& [name, bytes] : everything_in(found)) {
        left.push_back(name);
    }
    EXPECT_EQ(left, (std::vector<std::string>{kPetrolFile, kDieselFile, kGasFile}));
    if (GetParam().found == Found::Copied) {
        EXPECT_EQ(everything_in(original), original_before) << "the copy touched the original";
    }
}

INSTANTIATE_TEST_SUITE_P(AfterAKill, InterruptedChange,
                         ::testing::Values(FoundCase{"Moved", Found::Moved},
                                           FoundCase{"Renamed", Found::Renamed},
                                           FoundCase{"Copied", Found::Copied}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JournalDraft, OfARunningChangeIsLeftToItsWriter) {
    testsupport::TempFolder dir;
    write_files(dir.path(), kOld);
    // konfig stands just after its draft became visible, before any temporary file.
    rewrite_test::HeldChange change([&] { delete_gas_line_1(dir.path()); },
                                    {Step::DraftVisible, 1});
    ASSERT_TRUE(change.held());
    ASSERT_TRUE(dir.exists(catalogue::kJournalDraftFile));
    auto reading = std::async(
        std::launch::async, [&] { return files_of(catalogue::CatalogueState::read(dir.path())); });
    // Time for a reader that would judge the draft to do so.
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the reader did not wait for the running change";
    EXPECT_TRUE(dir.exists(catalogue::kJournalDraftFile));
    EXPECT_TRUE(change.resume()) << "the change was refused";
    EXPECT_EQ(reading.get(), new_files());
}

TEST(ReadTogether, NeverPairsFilesOfTwoStates) {
    // A whole change lands between the reading of gas.txt and benzin.txt.
    testsupport::TempFolder dir;
    write_files(dir.path(), kOld);
    bool changed = false;
    catalogue::set_read_together_hook([&](const char* file) {
        if (!changed && std::string(file) == kGasFile) {
            changed = true;
            delete_gas_line_1(dir.path());
        }
    });
    const auto state = catalogue::CatalogueState::read(dir.path());
    catalogue::set_read_together_hook(nullptr);
    ASSERT_TRUE(changed);
    EXPECT_EQ(wrong_references(files_of(state), kGasVehicles), 0);
    EXPECT_EQ(files_of(state), new_files());
    // The gas vehicle on line 1 now has its own comparison line, not the deleted one's.
    const auto comparison = state.comparison_vehicle(catalogue::Comparison::Petrol, 1);
    ASSERT_TRUE(comparison);
    EXPECT_EQ(comparison->manufacturer, "Hersteller 2");
}

TEST(RecoverCatalogue, RemovesOnlyItsOwnLeftoversAndNothingBesideALinkedTarget) {
    testsupport::TempFolder dir;
    testsupport::TempFolder elsewhere;
    write_files(dir.path(), kOld);
    elsewhere.write("gas.txt", kOld.gas);
    dir.remove(kGasFile);
    fs::create_symlink(elsewhere.path() / "gas.txt", dir.path() / kGasFile);
    // A single rewrite of benzin.txt killed half-way leaves its marked temporary file.
    ASSERT_TRUE(rewrite_test::run_and_kill_at(
        [&] {
            rewrite::store_comparison_vehicle(
                dir.path(), rewrite::Snapshot::read_vehicle_files(dir.path()),
                catalogue::Comparison::Petrol, 1,
                "Hersteller 1;Neu;Benzin;1;2;0;0;7;0;0;0;0;0;0;0;1");
        },
        {Step::Rename, 1}));
    ASSERT_TRUE(dir.exists("zwi1.dat"));
    dir.write("zwi2.dat", "nicht von konfig");
    elsewhere.write("zwi1.dat", "nicht von konfig");
    rewrite::recover_catalogue(dir.path());
    EXPECT_FALSE(dir.exists("zwi1.dat"));
    EXPECT_EQ(dir.read("zwi2.dat"), "nicht von konfig");
    EXPECT_EQ(elsewhere.read("zwi1.dat"), "nicht von konfig");
    EXPECT_EQ(elsewhere.read("gas.txt"), kOld.gas);
}

} // namespace
