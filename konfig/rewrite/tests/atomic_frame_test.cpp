// Failures of a rewrite: the catalogue stays byte for byte as it was, no
// temporary file is left, and the error names the file and the reason.
#include "catalogue/records.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/rewrite.h"
#include "support/rewrite_cases.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

using catalogue::kGasFile;
using rewrite::testing::Step;
using CatalogueDir = testsupport::TempFolder;
using rewrite_test::ScopedStepHook;
using testsupport::crlf;
namespace fs = std::filesystem;

// Bytes as an old catalogue may hold them: bare LF, no line end at the end.
const std::string kOldGas = "A;x\nM\xFC"
                            "ller;\x81\r\n" +
                            testsupport::gas_line({.manufacturer = testsupport::kConversion});

// Runs `operation`, expecting a FileError about `file` whose message holds `reason_part`.
void expect_file_error(const std::function<void()>& operation, const char* file,
                       const std::string& reason_part) {
    try {
        operation();
        ADD_FAILURE() << "no error";
    } catch (const catalogue::FileError& error) {
        EXPECT_EQ(error.file(), file);
        EXPECT_NE(error.reason().find(reason_part), std::string::npos) << error.reason();
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos);
    }
}

struct Injection {
    Step step;
    int occurrence; // which call of the step fails, from 1
    int error;
};
Injection injection;
int calls_of_step = 0;

int inject(Step step) {
    if (step == injection.step && ++calls_of_step == injection.occurrence) {
        return injection.error;
    }
    return 0;
}

struct FailureCase {
    const char* name;
    Injection injection;
    std::string reason_part;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class InjectedFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(InjectedFailure, LeavesCatalogueAsItWas) {
    const FailureCase& c = GetParam();
    CatalogueDir dir;
    // Large enough for several blocks, so that a failure can hit a later write.
    const std::string old_bytes = kOldGas + testsupport::big_gas_file(600);
    dir.write(kGasFile, old_bytes);
    ASSERT_GT(old_bytes.size(), 2 * rewrite::kWriteBlockSize);
    injection = c.injection;
    calls_of_step = 0;
    ScopedStepHook hook(inject);
    expect_file_error([&] { rewrite::insert_gas_vehicle(dir.path(), "Neu;x"); }, kGasFile,
                      c.reason_part);
    EXPECT_EQ(dir.read(kGasFile), old_bytes);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InjectedFailure,
    ::testing::Values(
        FailureCase{"Open",
                    {Step::OpenTemp, 1, EACCES},
                    "zwi1.dat kann nicht angelegt werden (keine Berechtigung)"},
        FailureCase{"FirstWrite",
                    {Step::WriteTemp, 1, ENOSPC},
                    "zwi1.dat kann nicht geschrieben werden (Datenträger voll)"},
        FailureCase{"LaterWrite", {Step::WriteTemp, 2, EIO}, "(Ein-/Ausgabefehler)"},
        FailureCase{"Sync", {Step::SyncTemp, 1, EIO}, "zwi1.dat kann nicht gesichert werden"},
        FailureCase{
            "Close", {Step::CloseTemp, 1, EDQUOT}, "zwi1.dat kann nicht abgeschlossen werden"},
        FailureCase{"Rename", {Step::Rename, 1, EXDEV}, "zwi1.dat kann nicht umbenannt werden"},
        FailureCase{"UnnamedError", {Step::Rename, 1, ENOLCK}, "(Systemfehler"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once renamed, the new catalogue is in place; a folder that cannot be synced
// must not report the finished rewrite as failed.
TEST(AtomicFrame, DirectorySyncFailureKeepsTheNewCatalogue) {
    CatalogueDir dir;
    dir.write(kGasFile, crlf({"A"}));
    injection = {Step::SyncDirectory, 1, EINVAL};
    calls_of_step = 0;
    ScopedStepHook hook(inject);
    rewrite::replace_line(dir.path(), kGasFile, 1, "B", "zwi1.dat");
    EXPECT_EQ(dir.read(kGasFile), crlf({"B"}));
}

TEST(AtomicFrame, FullDiskLeavesCatalogueAndRemovesTemporaryFile) {
    CatalogueDir dir;
    dir.write(kGasFile, kOldGas);
    fs::create_symlink("/dev/full", dir.path() / "zwi1.dat");
    expect_file_error([&] { rewrite::replace_line(dir.path(), kGasFile, 1, "B", "zwi1.dat"); },
                      kGasFile, "Datenträger voll");
    EXPECT_EQ(dir.read(kGasFile), kOldGas);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
}

// Something of the temporary file's name that is not ours is left alone.
TEST(AtomicFrame, TemporaryNameTakenByAFolderLeavesBothAlone) {
    CatalogueDir dir;
    dir.write(kGasFile, kOldGas);
    fs::create_directory(dir.path() / "zwi1.dat");
    expect_file_error([&] { rewrite::delete_line(dir.path(), kGasFile, 1, "zwi1.dat"); }, kGasFile,
                      "zwi1.dat kann nicht angelegt werden (ist ein Ordner)");
    EXPECT_EQ(dir.read(kGasFile), kOldGas);
    EXPECT_TRUE(fs::is_directory(dir.path() / "zwi1.dat"));
}

TEST(AtomicFrame, StaleLongerTemporaryFileIsEmptiedFirst) {
    CatalogueDir dir;
    dir.write(kGasFile, crlf({"A", "B"}));
    dir.write("zwi1.dat", std::string(50000, 'x'));
    rewrite::delete_line(dir.path(), kGasFile, 1, "zwi1.dat");
    EXPECT_EQ(dir.read(kGasFile), crlf({"B"}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
}

TEST(AtomicFrame, MissingCatalogueIsReportedAndNothingIsWritten) {
    CatalogueDir dir;
    expect_file_error([&] { rewrite::renumber_after_delete(dir.path(), kGasFile, "zwi2.dat", 2); },
                      kGasFile, "fehlt im Katalogordner");
    expect_file_error([&] { rewrite::insert_gas_vehicle(dir.path(), "N"); }, kGasFile, "fehlt");
    EXPECT_TRUE(dir.entries().empty());
}

// The editors take k from a pick list; a file that has since lost lines must
// not get the new line appended or lose another.
TEST(AtomicFrame, LineNumberOutsideTheFileWritesNothing) {
    CatalogueDir dir;
    dir.write(kGasFile, kOldGas);
    for (int k : {0, 4, -1}) {
        expect_file_error([&] { rewrite::replace_line(dir.path(), kGasFile, k, "N", "zwi1.dat"); },
                          kGasFile, "hat keine Zeile " + std::to_string(k));
        expect_file_error([&] { rewrite::delete_line(dir.path(), kGasFile, k, "zwi1.dat"); },
                          kGasFile, "hat keine Zeile");
    }
    EXPECT_EQ(dir.read(kGasFile), kOldGas);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
}

} // namespace
