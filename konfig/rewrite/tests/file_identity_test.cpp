// The file stays the file it was: mode, owner and group are kept, a linked
// catalogue stays a link to its replaced target, a file the user may not
// write and a catalogue that is no regular file are refused with a message;
// and only one konfig at a time holds the catalogue folder's lock.
#include "catalogue/file_bytes.h"
#include "catalogue/records.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/catalogue_lock.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using catalogue::kGasFile;
using testsupport::crlf;
namespace fs = std::filesystem;

mode_t mode_of(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(FileIdentity, ModeIsKept) {
    for (mode_t mode : {0664, 0640, 0600}) {
        testsupport::TempFolder dir;
        dir.write(kGasFile, crlf({"A"}));
        ::chmod((dir.path() / kGasFile).c_str(), mode);
        rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
        EXPECT_EQ(mode_of(dir.path() / kGasFile), mode);
        EXPECT_EQ(dir.read(kGasFile), crlf({"B"}));
    }
}

TEST(FileIdentity, OwnerAndGroupAreKept) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file another owner";
    }
    testsupport::TempFolder dir;
    dir.write(kGasFile, crlf({"A"}));
    ASSERT_EQ(::chown((dir.path() / kGasFile).c_str(), 4321, 4322), 0);
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
    struct stat status {};
    ::stat((dir.path() / kGasFile).c_str(), &status);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

TEST(FileIdentity, WriteProtectedFileIsRefused) {
    testsupport::TempFolder dir;
    dir.write(kGasFile, crlf({"A"}));
    ::chmod((dir.path() / kGasFile).c_str(), 0444);
    try {
        rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
        ADD_FAILURE() << "written";
    } catch (const catalogue::FileError& error) {
        EXPECT_NE(error.reason().find("schreibgeschützt"), std::string::npos);
    }
    EXPECT_EQ(dir.read(kGasFile), crlf({"A"}));
    EXPECT_EQ(mode_of(dir.path() / kGasFile), 0444u);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
}

// The link stays a link; its target is replaced in its own folder.
TEST(FileIdentity, LinkedCatalogueReplacesItsTarget) {
    testsupport::TempFolder dir;
    testsupport::TempFolder master;
    master.write(kGasFile, crlf({"A"}));
    fs::create_symlink(master.path() / kGasFile, dir.path() / kGasFile);
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
    EXPECT_TRUE(fs::is_symlink(dir.path() / kGasFile));
    EXPECT_EQ(master.read(kGasFile), crlf({"B"}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
    EXPECT_EQ(master.entries(), std::vector<std::string>{kGasFile});
}

// A FIFO or a link to a device is refused by reader and writer alike,
// instead of waiting for a writer or reading without end.
TEST(FileIdentity, CatalogueThatIsNoRegularFileIsRefused) {
    testsupport::TempFolder dir;
    ASSERT_EQ(::mkfifo((dir.path() / kGasFile).c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir.path() / catalogue::kPetrolFile);
    for (const char* file : {kGasFile, catalogue::kPetrolFile}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(catalogue::read_file_bytes(dir.path(), file), catalogue::FileError);
        EXPECT_THROW(rewrite::replace_atomically(dir.path(), file, "zwi1.dat", "x"),
                     catalogue::FileError);
    }
    EXPECT_FALSE(dir.exists("zwi1.dat"));
}

TEST(CatalogueLock, SecondHolderIsToldWhoEdits) {
    testsupport::TempFolder dir;
    rewrite::CatalogueLock first(dir.path());
    try {
        rewrite::CatalogueLock second(dir.path());
        ADD_FAILURE() << "locked twice";
    } catch (const rewrite::CatalogueLocked& locked) {
        EXPECT_NE(locked.holder().find("Prozess " + std::to_string(::getpid())), std::string::npos)
            << locked.holder();
        // The user too, by login name (with the full name the account gives).
        const struct passwd* account = ::getpwuid(::geteuid());
        ASSERT_NE(account, nullptr);
        EXPECT_NE(locked.holder().find("Benutzer \u201E"), std::string::npos) << locked.holder();
        EXPECT_NE(locked.holder().find(account->pw_name), std::string::npos) << locked.holder();
    }
}

// The lock file of an older konfig names no user: the message names the rest.
TEST(CatalogueLock, OlderLockFileWithoutUserIsNamedAsFarAsItTells) {
    testsupport::TempFolder dir;
    rewrite::CatalogueLock first(dir.path());
    dir.write(rewrite::kLockFile, "werkstatt\n4711\n");
    try {
        rewrite::CatalogueLock second(dir.path());
        ADD_FAILURE() << "locked twice";
    } catch (const rewrite::CatalogueLocked& locked) {
        EXPECT_EQ(locked.holder(), "Rechner \u201Ewerkstatt\u201C, Prozess 4711");
    }
}

// A lock file whose konfig was killed holds no lock any more: it is taken over.
TEST(CatalogueLock, StaleLockFileIsTakenOver) {
    testsupport::TempFolder dir;
    dir.write(rewrite::kLockFile, "anderer-rechner\n99999\n");
    {
        rewrite::CatalogueLock lock(dir.path());
        EXPECT_NE(dir.read(rewrite::kLockFile).find(std::to_string(::getpid())), std::string::npos);
    }
    EXPECT_FALSE(dir.exists(rewrite::kLockFile));
}

} // namespace
