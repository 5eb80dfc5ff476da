// A catalogue change killed with SIGKILL at any moment leaves, once the next
// program has opened the catalogue, every file wholly old or wholly new, all
// files of one change in the same state, and no gas_ref pointing at another
// vehicle. A child process runs the change and is killed either at a chosen
// step of the frame (it stops there and reports) or after a random time.
#include "catalogue/change_journal.h"
#include "catalogue/records.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/rewrite/step_hook.h"
#include "support/killed_change.h"
#include "support/vehicle_files.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using catalogue::kDieselFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;
using rewrite::testing::Step;
using rewrite_test::Files;
using rewrite_test::KillPoint;
using rewrite_test::read_files;
using rewrite_test::run_and_kill_after;
using rewrite_test::run_and_kill_at;
using rewrite_test::write_files;
using rewrite_test::wrong_references;
namespace fs = std::filesystem;

struct CrashCase {
    const char* name;
    std::function<void(const fs::path&, const rewrite::Snapshot&)> change;
};

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name;
}

const Files kOld{testsupport::big_gas_file(199), testsupport::big_petrol_file(999, 200),
                 testsupport::big_petrol_file(400, 200)};

class KilledChange : public ::testing::TestWithParam<CrashCase> {
  protected:
    std::vector<KillPoint> recorded;

    // Runs the change undisturbed and gives what the files then hold.
    Files new_files() {
        testsupport::TempFolder dir;
        write_files(dir, kOld);
        const auto snapshot = rewrite::Snapshot::read_vehicle_files(dir.path());
        recorded = rewrite_test::steps_of([&] { GetParam().change(dir.path(), snapshot); });
        return read_files(dir);
    }

    // After the kill the next program opens the catalogue: the files are
    // wholly old or wholly new together, and nothing else is left.
    void expect_one_state(const testsupport::TempFolder& dir, const Files& new_bytes,
                          bool may_be_old) {
        rewrite::recover_catalogue(dir.path());
        const Files after = read_files(dir);
        const bool is_new = after == new_bytes;
        const bool is_old = after == kOld;
        EXPECT_TRUE(is_new || (may_be_old && is_old)) << "gas "
                                                      << (after.gas == kOld.gas        ? "old"
                                                          : after.gas == new_bytes.gas ? "new"
                                                                                       : "?")
                                                      << ", benzin "
                                                      << (after.petrol == kOld.petrol        ? "old"
                                                          : after.petrol == new_bytes.petrol ? "new"
                                                                                             : "?")
                                                      << ", diesel "
                                                      << (after.diesel == kOld.diesel        ? "old"
                                                          : after.diesel == new_bytes.diesel ? "new"
                                                                                             : "?");
        EXPECT_EQ(wrong_references(after), 0);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{kPetrolFile, kDieselFile, kGasFile}));
    }
};

TEST_P(KilledChange, AtEveryStepLeavesOneStateOnceReopened) {
    const Files new_bytes = new_files();
    ASSERT_FALSE(new_bytes == kOld);
    ASSERT_EQ(wrong_references(kOld), 0);
    ASSERT_EQ(wrong_references(new_bytes), 0);
    const std::vector<KillPoint> points = recorded;
    ASSERT_GE(std::count_if(points.begin(), points.end(),
                            [](const KillPoint& p) { return p.step == Step::Rename; }),
              1);
    testsupport::TempFolder dir;
    for (const KillPoint& point : points) {
        SCOPED_TRACE(::testing::Message()
                     << "step " << static_cast<int>(point.step) << " call " << point.occurrence);
        write_files(dir, kOld);
        const auto snapshot = rewrite::Snapshot::read_vehicle_files(dir.path());
        EXPECT_TRUE(run_and_kill_at([&] { GetParam().change(dir.path(), snapshot); }, point));
        // Once the journal is there, the change must come out new.
        const bool journalled = dir.exists(catalogue::kJournalFile);
        expect_one_state(dir, new_bytes, !journalled);
    }
}

TEST_P(KilledChange, AtRandomMomentsLeavesOneStateOnceReopened) {
    const Files new_bytes = new_files();
    testsupport::TempFolder dir;
    write_files(dir, kOld);
    const auto start = std::chrono::steady_clock::now();
    GetParam().change(dir.path(), rewrite::Snapshot::read_vehicle_files(dir.path()));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::mt19937 random(20261213);
    // Up to a little longer than the change takes, so that some kills come
    // after its end; the fork itself takes time as well.
    std::uniform_int_distribution<long> delay(0, took.count() * 2 + 2000);
    int killed_old = 0;
    int killed_new = 0;
    for (int run = 0; run < 60; ++run) {
        write_files(dir, kOld);
        const auto snapshot = rewrite::Snapshot::read_vehicle_files(dir.path());
        run_and_kill_after([&] { GetParam().change(dir.path(), snapshot); },
                           std::chrono::microseconds(delay(random)));
        expect_one_state(dir, new_bytes, true);
        (read_files(dir) == kOld ? killed_old : killed_new)++;
    }
    std::cout << "killed with the old state kept: " << killed_old
              << ", with the new: " << killed_new << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    JointChanges, KilledChange,
    ::testing::Values(CrashCase{"DeleteGasLine9",
                                [](const fs::path& d, const rewrite::Snapshot& s) {
                                    rewrite::delete_gas_vehicle(d, s, 9);
                                }},
                      CrashCase{"AddGasVehicle",
                                [](const fs::path& d, const rewrite::Snapshot& s) {
                                    rewrite::add_gas_vehicle(
                                        d, s, "Neu;Gasauto;Erdgas;1;2;3;4;5;0;0;0;0;0;0;0;0");
                                }},
                      CrashCase{"StorePetrolLine500",
                                [](const fs::path& d, const rewrite::Snapshot& s) {
                                    rewrite::store_comparison_vehicle(
                                        d, s, catalogue::Comparison::Petrol, 500,
                                        "Hersteller 500;Neu;Benzin;1;2;0;0;7;0;0;0;0;0;0;0;102");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
