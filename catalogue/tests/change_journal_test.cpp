// A journal only ever finishes a change of its own folder's files: names are
// resolved against the folder being opened, anything else is refused before a
// single file is renamed or removed, and nothing in the folder can make a
// program wait.
#include "catalogue/catalogue_state.h"
#include "catalogue/change_journal.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using catalogue::kJournalDraftFile;
using catalogue::kJournalFile;
namespace fs = std::filesystem;

const std::string kGas = "Nordwerk;Kompakt;Erdgas;1598;23450;4.7;5.2;7.4;0;0;0;0;0;0;50;0\r\n";
const std::string kNewGas = "Nordwerk;Neu;Erdgas;1598;23450;4.7;5.2;7.4;0;0;0;0;0;0;50;0\r\n";
const std::string kPetrol = "Nordwerk;Kompakt;Benzin;1598;21000;0;0;7.4;0;0;0;0;0;0;0;1\r\n";

const std::string kToken = "0123456789abcdef0123456789abcdef";
const std::string kOtherToken = "fedcba9876543210fedcba9876543210";

std::string journal(const std::string& lines, bool complete = true) {
    return "kalvaro-journal 3\ntoken " + kToken + "\n" + lines + (complete ? "ende\n" : "");
}

std::string entry(const std::string& temp, const std::string& target, std::size_t size) {
    return std::to_string(size) + "\t0\t" + temp + "\t" + target + "\n";
}

// Gives a file the token of a change, as konfig does with its temporary files.
void mark(const fs::path& file, const std::string& token = kToken) {
    ASSERT_EQ(::setxattr(file.c_str(), catalogue::kTokenAttribute, token.data(), token.size(), 0),
              0);
}

// Everything in a folder with its bytes, to see that nothing was touched.
std::map<std::string, std::string> contents(const testsupport::TempFolder& folder) {
    std::map<std::string, std::string> all;
    for (const auto& name : folder.entries()) {
        all[name] = folder.read(name);
    }
    return all;
}

TEST(ChangeJournal, WritesAndReadsBackNamesOnly) {
    const std::vector<catalogue::JournalEntry> entries{{"zwi1.dat", "gas.txt", 12, 4711},
                                                       {"zwi2.dat", "benzin.txt", 0, 0}};
    const std::string token = catalogue::new_change_token();
    EXPECT_NE(token, catalogue::new_change_token());
    const auto parsed = catalogue::parse_journal(catalogue::journal_text(token, entries));
    EXPECT_TRUE(parsed.complete);
    EXPECT_TRUE(parsed.known);
    EXPECT_EQ(parsed.token, token);
    EXPECT_EQ(parsed.entries, entries);
    EXPECT_THROW(catalogue::journal_text(token, {{"/tmp/zwi1.dat", "gas.txt", 1}}),
                 catalogue::FileError);
}

TEST(ChangeJournal, FinishesAMovedFolderByItsOwnFiles) {
    // A change recorded in one folder, found after the folder moved: the
    // journal's names lead to the files where the folder is now.
    testsupport::TempFolder folder;
    folder.write("gas.txt", kGas);
    folder.write("zwi1.dat", kNewGas);
    mark(folder.path() / "zwi1.dat");
    folder.write(kJournalFile, journal(entry("zwi1.dat", "gas.txt", kNewGas.size())));
    catalogue::finish_interrupted_change(folder.path());
    EXPECT_EQ(folder.read("gas.txt"), kNewGas);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"gas.txt"});
}

TEST(ChangeJournal, FinishesALinkedFileBesideItsTargetAsFoundNow) {
    testsupport::TempFolder folder;
    testsupport::TempFolder elsewhere;
    elsewhere.write("gas-katalog.txt", kGas);
    elsewhere.write("zwi1.dat", kNewGas);
    mark(elsewhere.path() / "zwi1.dat");
    fs::create_symlink(elsewhere.path() / "gas-katalog.txt", folder.path() / "gas.txt");
    folder.write(kJournalFile, journal(entry("zwi1.dat", "gas.txt", kNewGas.size())));
    catalogue::finish_interrupted_change(folder.path());
    EXPECT_TRUE(fs::is_symlink(folder.path() / "gas.txt"));
    EXPECT_EQ(elsewhere.read("gas-katalog.txt"), kNewGas);
    EXPECT_FALSE(elsewhere.exists("zwi1.dat"));
}

struct HostileCase {
    const char* name;
    const char* journal_file;
    bool complete;
    // The entry lines; "OUT" stands for the outside folder's path.
    std::string lines;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileJournal : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileJournal, IsRefusedAndTouchesNothing) {
    testsupport::TempFolder folder;
    testsupport::TempFolder outside;
    folder.write("gas.txt", kGas);
    folder.write("benzin.txt", kPetrol);
    folder.write("zwi1.dat", kNewGas);
    outside.write("gas.txt", "fremd\r\n");
    outside.write("zwi1.dat", "auch fremd\r\n");
    std::string lines = GetParam().lines;
    for (std::size_t at; (at = lines.find("OUT")) != std::string::npos;) {
        lines.replace(at, 3, outside.path().string());
    }
    folder.write(GetParam().journal_file, journal(lines, GetParam().complete));
    const auto before = contents(folder);
    const auto outside_before = contents(outside);
    try {
        catalogue::finish_interrupted_change(folder.path());
        FAIL() << "not refused";
    } catch (const catalogue::FileError& error) {
        EXPECT_EQ(error.file(), GetParam().journal_file);
        EXPECT_NE(std::string(error.what()).find(folder.path().string()), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("nichts umbenannt oder gelöscht"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(contents(folder), before);
    EXPECT_EQ(contents(outside), outside_before);
    // A reader refuses the catalogue as well instead of reading it.
    EXPECT_THROW(catalogue::CatalogueState::read(folder.path()), catalogue::FileError);
}

INSTANTIATE_TEST_SUITE_P(
    NamesOutsideTheFolder, HostileJournal,
    ::testing::Values(
        HostileCase{"AbsolutePaths", kJournalFile, true, entry("OUT/zwi1.dat", "OUT/gas.txt", 12)},
        HostileCase{"ParentFolder", kJournalFile, true, entry("../zwi1.dat", "../gas.txt", 12)},
        HostileCase{"NoCatalogueFile", kJournalFile, true, entry("zwi1.dat", "notizen.txt", 12)},
        HostileCase{"CatalogueFileAsTemporary", kJournalFile, true,
                    entry("benzin.txt", "gas.txt", kPetrol.size())},
        HostileCase{"OneGoodOneBad", kJournalFile, true,
                    entry("zwi1.dat", "gas.txt", kNewGas.size()) +
                        entry("zwi2.dat", "OUT/gas.txt", 1)},
        HostileCase{"SameTemporaryTwice", kJournalFile, true,
                    entry("zwi1.dat", "gas.txt", kNewGas.size()) +
                        entry("zwi1.dat", "benzin.txt", kNewGas.size())},
        HostileCase{"DraftDeletingTheCatalogue", kJournalDraftFile, false,
                    entry("gas.txt", "benzin.txt", 1)},
        HostileCase{"DraftDeletingOutside", kJournalDraftFile, false,
                    entry("OUT/zwi1.dat", "gas.txt", 1) + entry("OUT/gas.txt", "benzin.txt", 1)},
        HostileCase{"OldVersionWithPaths", kJournalFile, true,
                    "kalvaro-journal 1\n12\tOUT/zwi1.dat\tOUT/gas.txt\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands under a journal's name instead of a file: refused at once with a
// message naming the folder, never opened in a way that waits.
enum class Thing { Fifo, Folder, Link };

struct NotAFileCase {
    const char* name;
    const char* journal_file;
    Thing thing;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.name;
}

class NotAFile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFile, IsRefusedWithoutWaiting) {
    testsupport::TempFolder folder;
    folder.write("gas.txt", kGas);
    const fs::path at = folder.path() / GetParam().journal_file;
    switch (GetParam().thing) {
    case Thing::Fifo:
        ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        break;
    case Thing::Folder:
        fs::create_directory(at);
        break;
    case Thing::Link:
        fs::create_symlink(folder.path() / "gas.txt", at);
        break;
    }
    // Run apart, so that a program that would wait makes the test fail, not hang.
    auto reading = std::async(std::launch::async, [&] {
        try {
            catalogue::CatalogueState::read(folder.path(), {"gas.txt"});
        } catch (const catalogue::FileError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    });
    const bool waited = reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    if (waited && GetParam().thing == Thing::Fifo) {
        // A writer lets a reader that waits on the FIFO go on, so that the test can end.
        ::close(::open(at.c_str(), O_WRONLY | O_NONBLOCK));
    }
    ASSERT_FALSE(waited) << "the reader waits";
    const std::string message = reading.get();
    EXPECT_NE(message.find(GetParam().journal_file), std::string::npos) << message;
    EXPECT_NE(message.find(folder.path().string()), std::string::npos) << message;
    EXPECT_NE(message.find("entfernen"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    JournalAndDraft, NotAFile,
    ::testing::Values(NotAFileCase{"FifoJournal", kJournalFile, Thing::Fifo},
                      NotAFileCase{"FifoDraft", kJournalDraftFile, Thing::Fifo},
                      NotAFileCase{"FolderJournal", kJournalFile, Thing::Folder},
                      NotAFileCase{"LinkedDraft", kJournalDraftFile, Thing::Link}),
    [](const auto& info) { return std::string(info.param.name); });

// A journal planted beside a linked catalogue file, naming a temporary file
// that sits beside the link's target but was never written for it: neither
// konfig's recovery nor a reader renames or removes it.
struct ForeignCase {
    const char* name;
    const char* journal_file;
    bool complete;
    const char* token; // the foreign file's token, none when it has none
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
    *os << c.name;
}

class ForeignTemporary : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignTemporary, BesideALinkedTargetIsLeftAlone) {
    testsupport::TempFolder folder;
    testsupport::TempFolder outside;
    outside.write("gas.txt", kGas);
    outside.write("zwi1.dat", "nicht von konfig\r\n");
    if (GetParam().token != nullptr) {
        mark(outside.path() / "zwi1.dat", GetParam().token);
    }
    fs::create_symlink(outside.path() / "gas.txt", folder.path() / "gas.txt");
    folder.write(GetParam().journal_file,
                 journal(entry("zwi1.dat", "gas.txt", 18), GetParam().complete));
    const auto outside_before = contents(outside);
    if (GetParam().complete) {
        try {
            catalogue::finish_interrupted_change(folder.path());
            FAIL() << "not refused";
        } catch (const catalogue::FileError& error) {
            EXPECT_NE(std::string(error.what()).find("nichts umbenannt oder gelöscht"),
                      std::string::npos)
                << error.what();
        }
        EXPECT_THROW(catalogue::CatalogueState::read(folder.path(), {"gas.txt"}),
                     catalogue::FileError);
    } else {
        // A reader takes the old state, konfig drops the draft: the foreign file stays.
        EXPECT_EQ(catalogue::CatalogueState::read(folder.path(), {"gas.txt"}).text("gas.txt"),
                  kGas);
        catalogue::finish_interrupted_change(folder.path());
        EXPECT_FALSE(folder.exists(GetParam().journal_file));
    }
    EXPECT_EQ(contents(outside), outside_before);
}

INSTANTIATE_TEST_SUITE_P(
    PlantedJournals, ForeignTemporary,
    ::testing::Values(ForeignCase{"JournalNoToken", kJournalFile, true, nullptr},
                      ForeignCase{"JournalOtherToken", kJournalFile, true, kOtherToken.c_str()},
                      ForeignCase{"DraftNoToken", kJournalDraftFile, false, nullptr},
                      ForeignCase{"DraftOtherToken", kJournalDraftFile, false,
                                  kOtherToken.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeJournal, FarLargerThanAnyJournalIsRefusedUnread) {
    for (const char* name : {kJournalFile, kJournalDraftFile}) {
        SCOPED_TRACE(name);
        testsupport::TempFolder folder;
        folder.write("gas.txt", kGas);
        // 200 MB of nothing (sparse), beginning like a journal.
        folder.write(name, journal(entry("zwi1.dat", "gas.txt", 1), false));
        fs::resize_file(folder.path() / name, 200u * 1024 * 1024);
        try {
            catalogue::finish_interrupted_change(folder.path());
            FAIL() << "not refused";
        } catch (const catalogue::FileError& error) {
            EXPECT_EQ(error.file(), name);
            EXPECT_NE(std::string(error.what()).find("209715200 Bytes"), std::string::npos)
                << error.what();
        }
        EXPECT_THROW(catalogue::CatalogueState::read(folder.path()), catalogue::FileError);
        EXPECT_TRUE(fs::exists(folder.path() / name));
        EXPECT_EQ(fs::file_size(folder.path() / name), 200u * 1024 * 1024);
    }
}

TEST(ChangeJournal, WaitingAndPermissionMessagesGiveTheirOwnAdvice) {
    const char* general = "Katalog prüfen";
    EXPECT_STREQ(catalogue::advice_for(catalogue::journal_busy("/k", kJournalFile), general),
                 catalogue::kBusyAdvice);
    EXPECT_STREQ(catalogue::advice_for(catalogue::AccessDenied(kJournalFile, "x"), general),
                 catalogue::kAccessAdvice);
    EXPECT_STREQ(catalogue::advice_for(catalogue::FileError("gas.txt", "x"), general), general);
}

} // namespace
