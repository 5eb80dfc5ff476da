// A rewrite killed with SIGKILL at any step leaves the catalogue either wholly
// old or wholly new: a child process runs the rewrite, stops at a chosen step
// of the frame, and the parent kills it there.
#include "catalogue/records.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/rewrite.h"
#include "support/rewrite_cases.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using rewrite::testing::Step;
using CatalogueDir = testsupport::TempFolder;
namespace fs = std::filesystem;

struct KillPoint {
    Step step;
    int occurrence; // the how-manieth call of the step, from 1
};

// State of the child process; the hook is a plain function.
KillPoint kill_point;
int calls_of_step = 0;
int report_fd = -1;

// Tells the parent that the child stands at the kill point, then waits to be killed.
int stop_at_kill_point(Step step) {
    if (step == kill_point.step && ++calls_of_step == kill_point.occurrence) {
        const char stopped = 's';
        (void)::write(report_fd, &stopped, 1);
        for (;;) {
            ::pause();
        }
    }
    return 0;
}

enum class Outcome { Killed, Finished };

// Runs `operation` in a child that is killed at `point`; Finished when the
// child never reached the point and completed the rewrite.
Outcome run_and_kill(const std::function<void()>& operation, KillPoint point) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_fds[0]);
        kill_point = point;
        report_fd = pipe_fds[1];
        rewrite::testing::set_step_hook(stop_at_kill_point);
        try {
            operation();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    char message = 0;
    const bool stopped = ::read(pipe_fds[0], &message, 1) == 1;
    ::close(pipe_fds[0]);
    if (stopped) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (stopped) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return Outcome::Killed;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the rewrite failed";
    return Outcome::Finished;
}

struct CrashCase {
    const char* name;
    const char* file;
    std::string old_bytes;
    std::function<void(const fs::path&)> operation;
};

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name;
}

// What the file holds after the operation ran undisturbed.
std::string new_bytes_of(const CrashCase& c) {
    CatalogueDir dir;
    dir.write(c.file, c.old_bytes);
    c.operation(dir.path());
    return dir.read(c.file);
}

class KilledRewrite : public ::testing::TestWithParam<CrashCase> {};

TEST_P(KilledRewrite, LeavesTheWholeOldOrTheWholeNewFile) {
    const CrashCase& c = GetParam();
    const std::string new_bytes = new_bytes_of(c);
    ASSERT_NE(new_bytes, c.old_bytes);
    const int blocks = static_cast<int>((new_bytes.size() + rewrite::kWriteBlockSize - 1) /
                                        rewrite::kWriteBlockSize);

    std::vector<KillPoint> points = {{Step::OpenTemp, 1}};
    for (int block = 1; block <= blocks; ++block) {
        points.push_back({Step::WriteTemp, block});
    }
    points.insert(points.end(), {{Step::SyncTemp, 1},
                                 {Step::CloseTemp, 1},
                                 {Step::Rename, 1},
                                 {Step::SyncDirectory, 1},
                                 {Step::SyncDirectory, 2}}); // never reached: runs to the end

    CatalogueDir dir;
    for (const KillPoint& point : points) {
        SCOPED_TRACE(::testing::Message()
                     << "step " << static_cast<int>(point.step) << " call " << point.occurrence);
        dir.write(c.file, c.old_bytes);
        const Outcome outcome = run_and_kill([&] { c.operation(dir.path()); }, point);
        const bool renamed = point.step == Step::SyncDirectory;
        const bool runs_to_end = renamed && point.occurrence == 2;
        EXPECT_EQ(outcome, runs_to_end ? Outcome::Finished : Outcome::Killed);
        // Byte-for-byte comparison, reported briefly: the files are large.
        const std::string after = dir.read(c.file);
        EXPECT_TRUE(after == (renamed ? new_bytes : c.old_bytes))
            << (after == c.old_bytes ? "old file"
                : after == new_bytes
                    ? "new file"
                    : "damaged file of " + std::to_string(after.size()) + " bytes");
        // The next rewrite, over whatever temporary file the kill left, completes.
        if (!renamed) {
            c.operation(dir.path());
            EXPECT_TRUE(dir.read(c.file) == new_bytes);
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{c.file});
    }
}

const std::string kGas = testsupport::big_gas_file(199);
const std::string kPetrol = testsupport::big_petrol_file(999, 200);

INSTANTIATE_TEST_SUITE_P(
    Operations, KilledRewrite,
    ::testing::Values(
        CrashCase{"ReplaceLine", catalogue::kPetrolFile, kPetrol,
                  [](const fs::path& d) {
                      rewrite::replace_line(d, catalogue::kPetrolFile, 500, "Neu;x", "zwi1.dat");
                  }},
        CrashCase{"DeleteLine", catalogue::kPetrolFile, kPetrol,
                  [](const fs::path& d) {
                      rewrite::delete_line(d, catalogue::kPetrolFile, 1, "zwi.dat");
                  }},
        CrashCase{"InsertGasVehicle", catalogue::kGasFile, kGas,
                  [](const fs::path& d) { rewrite::insert_gas_vehicle(d, "Neu;x"); }},
        CrashCase{"MoveReference", catalogue::kPetrolFile, kPetrol,
                  [](const fs::path& d) {
                      rewrite::move_reference(d, catalogue::kPetrolFile, "zwi2.dat", 200, 201);
                  }},
        CrashCase{"RenumberAfterDelete", catalogue::kPetrolFile, kPetrol,
                  [](const fs::path& d) {
                      rewrite::renumber_after_delete(d, catalogue::kPetrolFile, "zwi2.dat", 7);
                  }},
        CrashCase{"InsertComparisonVehicle", catalogue::kPetrolFile, kPetrol,
                  [](const fs::path& d) {
                      rewrite::insert_comparison_vehicle(d, catalogue::Comparison::Petrol, "Neu;x");
                  }},
        CrashCase{"WriteFuelPrices", catalogue::kFuelPricesFile, "1;2;3;4\r\n",
                  [](const fs::path& d) { rewrite::write_fuel_prices(d, "0.85;0.72;1.15;0.99"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
