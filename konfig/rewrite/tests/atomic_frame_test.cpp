// Failures of a rewrite: the catalogue stays byte for byte as it was, no
// temporary file is left, and the error names the file and the reason.
#include "catalogue/records.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/rewrite.h"
#include "support/killed_change.h"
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
    expect_file_error(
        [&] { rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", old_bytes + "Neu;x"); },
        kGasFile, c.reason_part);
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
        FailureCase{"LockError", {Step::Rename, 1, ENOLCK}, "(Sperren nicht möglich)"},
        FailureCase{"UnnamedError", {Step::Rename, 1, ECHRNG}, "(unbekannter Systemfehler Nummer"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once renamed, the new catalogue is in place; a folder that cannot be synced
// must not report the finished rewrite as failed.
TEST(AtomicFrame, DirectorySyncFailureKeepsTheNewCatalogue) {
    CatalogueDir dir;
    dir.write(kGasFile, crlf({"A"}));
    injection = {Step::SyncDirectory, 1, EINVAL};
    calls_of_step = 0;
    ScopedStepHook hook(inject);
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
    EXPECT_EQ(dir.read(kGasFile), crlf({"B"}));
}

// A new content is written from its pieces: pieces far larger than a block,
// blocks that end inside a piece, and more small pieces than one write takes.
TEST(AtomicFrame, PiecesAreWrittenWholeAndInOrder) {
    CatalogueDir dir;
    dir.write(kGasFile, crlf({"A"}));
    const std::string large(3 * rewrite::kWriteBlockSize + 7, 'a');
    const std::string small = "b;";
    std::vector<std::string_view> pieces{large, small, std::string_view(large).substr(5)};
    for (int i = 0; i < 300; ++i) {
        pieces.push_back(i % 2 == 0 ? "x" : "yz");
    }
    std::string whole;
    for (const std::string_view piece : pieces) {
        whole.append(piece);
    }
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", rewrite::Pieces(pieces));
    EXPECT_EQ(dir.read(kGasFile), whole);
}

// A link planted under the temporary file's name is removed, never written
// through: the file it points to keeps its bytes.
TEST(AtomicFrame, PlantedLinkInPlaceOfTheTemporaryFileIsNotFollowed) {
    CatalogueDir dir;
    dir.write(kGasFile, kOldGas);
    const std::string petrol = crlf({"Benzin;bleibt"});
    dir.write(catalogue::kPetrolFile, petrol);
    fs::create_symlink(dir.path() / catalogue::kPetrolFile, dir.path() / "zwi1.dat");
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
    EXPECT_EQ(dir.read(kGasFile), crlf({"B"}));
    EXPECT_EQ(dir.read(catalogue::kPetrolFile), petrol);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{catalogue::kPetrolFile, kGasFile}));
}

// Something of the temporary file's name that is not a file is left alone.
TEST(AtomicFrame, TemporaryNameTakenByAFolderLeavesBothAlone) {
    CatalogueDir dir;
    dir.write(kGasFile, kOldGas);
    fs::create_directory(dir.path() / "zwi1.dat");
    expect_file_error(
        [&] { rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"})); },
        kGasFile, "zwi1.dat kann nicht angelegt werden (ist ein Ordner)");
    EXPECT_EQ(dir.read(kGasFile), kOldGas);
    EXPECT_TRUE(fs::is_directory(dir.path() / "zwi1.dat"));
}

TEST(AtomicFrame, StaleLongerTemporaryFileIsReplaced) {
    CatalogueDir dir;
    dir.write(kGasFile, crlf({"A", "B"}));
    dir.write("zwi1.dat", std::string(50000, 'x'));
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
    EXPECT_EQ(dir.read(kGasFile), crlf({"B"}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{kGasFile});
}

// Beside a linked catalogue file's target, outside the catalogue folder, a
// file of the temporary file's name that no rewrite wrote is someone else's:
// it stays, and nothing is stored.
TEST(AtomicFrame, ForeignFileBesideALinkedTargetStays) {
    CatalogueDir dir;
    testsupport::TempFolder elsewhere;
    elsewhere.write("gas-katalog.txt", kOldGas);
    elsewhere.write("zwi1.dat", "nicht von konfig");
    fs::create_symlink(elsewhere.path() / "gas-katalog.txt", dir.path() / kGasFile);
    expect_file_error(
        [&] { rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"})); },
        kGasFile, "zwi1.dat kann nicht angelegt werden (schon vorhanden)");
    EXPECT_EQ(elsewhere.read("zwi1.dat"), "nicht von konfig");
    EXPECT_EQ(elsewhere.read("gas-katalog.txt"), kOldGas);
    // One that a killed rewrite left there carries its token and is replaced.
    ASSERT_TRUE(rewrite_test::run_and_kill_at(
        [&] {
            elsewhere.remove("zwi1.dat");
            rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"A"}));
        },
        {Step::Rename, 1}));
    ASSERT_TRUE(elsewhere.exists("zwi1.dat"));
    rewrite::replace_atomically(dir.path(), kGasFile, "zwi1.dat", crlf({"B"}));
    EXPECT_EQ(elsewhere.read("gas-katalog.txt"), crlf({"B"}));
    EXPECT_FALSE(elsewhere.exists("zwi1.dat"));
}

} // namespace
