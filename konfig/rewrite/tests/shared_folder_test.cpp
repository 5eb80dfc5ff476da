// A catalogue folder that konfig changes while others read it: a reader that
// may not write the folder reads one whole state of a change whose writer was
// killed, and writes nothing; everything konfig creates there can be read by
// whoever may read the catalogue, whatever konfig's umask.
//
// The reader runs in a child process as another user (when the tests run as
// root, whom permission bits would not stop) or, else, in a folder without
// write permission, or on a read-only mount of the folder; either way the folder's listing is compared before and
// after, so a reader that wrote anything fails even where writing is allowed.
#include "catalogue/catalogue_state.h"
#include "catalogue/change_journal.h"
#include "catalogue/file_bytes.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/rewrite/catalogue_lock.h"
#include "support/killed_change.h"
#include "support/vehicle_files.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <grp.h>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

using catalogue::kDieselFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;
using rewrite::testing::Step;
using rewrite_test::Files;
namespace fs = std::filesystem;

constexpr int kGasVehicles = 20;
const Files kOld{testsupport::big_gas_file(kGasVehicles),
                 testsupport::big_petrol_file(60, kGasVehicles + 1),
                 testsupport::big_petrol_file(40, kGasVehicles + 1)};

constexpr uid_t kNobody = 65534;

void delete_gas_line_1(const fs::path& dir) {
    rewrite::delete_gas_vehicle(dir, rewrite::Snapshot::read_vehicle_files(dir), 1);
}

Files new_files() {
    testsupport::TempFolder dir;
    rewrite_test::write_files(dir, kOld);
    delete_gas_line_1(dir.path());
    return rewrite_test::read_files(dir);
}

// Every entry of a folder as the system describes it: what a reader that
// wrote, renamed, removed or re-permitted anything would change.
using Listing = std::map<std::string, std::tuple<ino_t, off_t, long, long, mode_t>>;
Listing listing(const fs::path& dir) {
    Listing all;
    for (const auto& entry : fs::directory_iterator(dir)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        all[entry.path().filename().string()] = {status.st_ino, status.st_size,
                                                 status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                                                 status.st_mode};
    }
    return all;
}

// Runs `read` in a child process that may not write `dir`: as another user
// when the test runs as root, else with the folder and its files made
// read-only for the time. The child's exit status is returned.
int as_reader_who_may_not_write(const fs::path& dir, const std::function<int()>& read) {
    const bool root = ::geteuid() == 0;
    std::map<fs::path, fs::perms> kept;
    if (!root) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            kept[entry.path()] = entry.symlink_status().permissions();
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read |
                                              fs::perms::others_read);
        }
        kept[dir] = fs::status(dir).permissions();
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    } else {
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                     ::setuid(kNobody) != 0)) {
            ::_exit(90);
        }
        ::_exit(read());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    for (const auto& [path, perms] : kept) {
        fs::permissions(path, perms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// Runs `read` in a child process that sees `dir` through a read-only mount
// of it; 77 when this system does not let the test mount.
int on_a_read_only_mount(const fs::path& dir, const std::function<int()>& read) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                0) {
            ::_exit(77);
        }
        ::_exit(read());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

enum class Access { AnotherUserOrReadOnlyFolder, ReadOnlyMount };

struct KilledCase {
    const char* name;
    rewrite_test::KillPoint point;
    bool reads_new;
    Access access = Access::AnotherUserOrReadOnlyFolder;
};

void PrintTo(const KilledCase& c, std::ostream* os) {
    *os << c.name;
}

class ReaderWhoMayNotWrite : public ::testing::TestWithParam<KilledCase> {};

TEST_P(ReaderWhoMayNotWrite, ReadsTheWholeStateTheKilledChangeLeftAndWritesNothing) {
    const Files expected = GetParam().reads_new ? new_files() : kOld;
    testsupport::TempFolder dir;
    rewrite_test::write_files(dir, kOld);
    ASSERT_TRUE(rewrite_test::run_and_kill_at([&] { delete_gas_line_1(dir.path()); },
                                              GetParam().point));
    const Listing before = listing(dir.path());
    const auto reader = GetParam().access == Access::ReadOnlyMount ? on_a_read_only_mount
                                                                   : as_reader_who_may_not_write;
    const int read = reader(dir.path(), [&] {
        try {
            const auto state = catalogue::CatalogueState::read(dir.path());
            const Files seen{state.text(kGasFile), state.text(kPetrolFile),
                             state.text(kDieselFile)};
            if (!state.interrupted_change()) {
                return 3;
            }
            return seen == expected ? 0 : 2;
        } catch (const catalogue::FileError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    });
    if (read == 77) {
        GTEST_SKIP() << "this system does not let the test mount a folder read-only";
    }
    EXPECT_EQ(read, 0) << "1: refused, 2: another state, 3: no word of the interrupted change";
    EXPECT_EQ(listing(dir.path()), before) << "the reader changed the folder";
    // konfig, the writer, then finishes the change the same way.
    rewrite::recover_catalogue(dir.path());
    EXPECT_EQ(rewrite_test::read_files(dir), expected);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{kPetrolFile, kDieselFile, kGasFile}));
}

INSTANTIATE_TEST_SUITE_P(
    KilledAt, ReaderWhoMayNotWrite,
    ::testing::Values(KilledCase{"DraftOnly", {Step::WriteTemp, 1}, false},
                      KilledCase{"DraftWithAllTemporaries", {Step::PublishJournal, 1}, false},
                      KilledCase{"JournalBeforeTheRenames", {Step::Rename, 1}, true},
                      KilledCase{"JournalBetweenTheRenames", {Step::Rename, 2}, true},
                      KilledCase{"JournalAfterTheRenames", {Step::RemoveJournal, 1}, true},
                      KilledCase{"DraftOnAReadOnlyMount", {Step::WriteTemp, 1}, false,
                                 Access::ReadOnlyMount},
                      KilledCase{"JournalOnAReadOnlyMount", {Step::Rename, 2}, true,
                                 Access::ReadOnlyMount}),
    [](const auto& info) { return std::string(info.param.name); });

// What konfig creates under a umask that lets nobody else read.
mode_t mode_of(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(MaintainersUmask, LeavesEverythingReadableLikeTheCatalogue) {
    testsupport::TempFolder dir;
    rewrite_test::write_files(dir, kOld);
    for (const char* file : {kGasFile, kPetrolFile, kDieselFile}) {
        fs::permissions(dir.path() / file, static_cast<fs::perms>(0644));
    }
    ASSERT_TRUE(rewrite_test::run_and_kill_at(
        [&] {
            ::umask(077);
            delete_gas_line_1(dir.path());
        },
        {Step::Rename, 1}));
    for (const char* created : {catalogue::kJournalFile, "zwi1.dat", "zwi2.dat", "zwi3.dat"}) {
        EXPECT_EQ(mode_of(dir.path() / created), 0644u) << created;
    }
    // A reader of another user reads the change's new state through them.
    if (::geteuid() == 0) {
        const Files expected = new_files();
        EXPECT_EQ(as_reader_who_may_not_write(dir.path(),
                                              [&] {
                                                  try {
                                                      const auto state =
                                                          catalogue::CatalogueState::read(
                                                              dir.path());
                                                      return state.text(kGasFile) == expected.gas
                                                                 ? 0
                                                                 : 2;
                                                  } catch (const catalogue::FileError&) {
                                                      return 1;
                                                  }
                                              }),
                  0);
    }
    rewrite::recover_catalogue(dir.path());
    // The lock, and a catalogue file that konfig creates new.
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(077);
        rewrite::CatalogueLock lock(dir.path());
        const mode_t lock_mode = mode_of(dir.path() / rewrite::kLockFile);
        rewrite::replace_atomically(dir.path(), catalogue::kFuelPricesFile, "zwi.dat", "1;2\r\n");
        ::_exit(lock_mode == 0644 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lock file was not 0644";
    EXPECT_EQ(mode_of(dir.path() / catalogue::kFuelPricesFile), 0644u);
}

TEST(ReaderWithoutAccess, IsToldThatItMayNotReadTheJournal) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a second user, which only root can become here";
    }
    testsupport::TempFolder dir;
    rewrite_test::write_files(dir, kOld);
    ASSERT_TRUE(rewrite_test::run_and_kill_at([&] { delete_gas_line_1(dir.path()); },
                                              {Step::Rename, 2}));
    fs::permissions(dir.path() / catalogue::kJournalFile, static_cast<fs::perms>(0600));
    const int told = as_reader_who_may_not_write(dir.path(), [&] {
        try {
            catalogue::CatalogueState::read(dir.path());
        } catch (const catalogue::AccessDenied& error) {
            const std::string message = error.what();
            return message.find("nicht gelesen werden (keine Berechtigung)") != std::string::npos &&
                           message.find("abgeschlossen") == std::string::npos
                       ? 0
                       : 2;
        } catch (const catalogue::FileError&) {
            return 3;
        }
        return 1;
    });
    EXPECT_EQ(told, 0) << "1: read, 2: wrong words, 3: not told as a matter of access";
}

// A journal file that cannot be made is named as the file that failed.
Step failing_step;
int fail_step(Step step) {
    return step == failing_step ? EACCES : 0;
}

TEST(JournalFailure, NamesTheFileThatFailed) {
    for (const auto& [step, file] : {std::pair{Step::WriteJournal, catalogue::kJournalPrivateFile},
                                     std::pair{Step::PublishJournal, catalogue::kJournalDraftFile}}) {
        SCOPED_TRACE(file);
        testsupport::TempFolder dir;
        rewrite_test::write_files(dir, kOld);
        failing_step = step;
        rewrite::testing::set_step_hook(fail_step);
        try {
            delete_gas_line_1(dir.path());
            ADD_FAILURE() << "not refused";
        } catch (const catalogue::FileError& error) {
            EXPECT_EQ(error.file(), file);
            EXPECT_NE(std::string(error.what()).find("(keine Berechtigung)"), std::string::npos)
                << error.what();
        }
        rewrite::testing::set_step_hook(nullptr);
        EXPECT_EQ(rewrite_test::read_files(dir), kOld);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{kPetrolFile, kDieselFile, kGasFile}));
    }
}

} // namespace
