#include "catalogue/change_journal.h"
#include "catalogue/file_descriptor.h"

#include "catalogue/errors.h"
#include "catalogue/file_bytes.h"
#include "catalogue/records.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "kalvaro-journal 3\n";
constexpr std::string_view kTokenLine = "token ";
constexpr std::size_t kTokenSize = 32;
constexpr std::string_view kEndMark = "ende\n";

constexpr std::array<const char*, 4> kCatalogueFiles = {kGasFile, kPetrolFile, kDieselFile,
                                                        kFuelPricesFile};

// How long a reader waits for a writer that holds its journal. A change takes
// milliseconds; a lock held far longer is no change in progress.
constexpr auto kLockWait = std::chrono::seconds(20);

bool is_one_of(std::string_view name, const std::array<const char*, 4>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

FileError cannot_finish(const fs::path& directory, const char* journal, const std::string& why) {
    return file_error(directory, journal,
                      "zeigt eine unterbrochene Änderung des Katalogs an, die nicht abgeschlossen "
                      "werden kann (" +
                          why + "). Bitte die Schreibrechte im Katalogordner prüfen.");
}

const auto refused = journal_refused;

// The journal's bytes, at most kJournalMaxSize of them (the caller has checked
// the size; a file that grew meanwhile is cut off and then not understood).
std::string read_journal_bytes(int fd) {
    std::string text;
    char block[kJournalMaxSize + 1];
    while (text.size() <= kJournalMaxSize) {
        const ssize_t got = ::pread(fd, block, sizeof block - text.size(),
                                    static_cast<off_t>(text.size()));
        if (got == 0) {
            return text;
        }
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            throw errno;
        }
        text.append(block, static_cast<std::size_t>(got));
    }
    return text;
}

bool is_hex_token(std::string_view token) {
    return token.size() == kTokenSize &&
           std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The token a file carries, empty when none; `unsupported` when the file
// system keeps no extended attributes.
std::string token_of(const fs::path& file, bool* unsupported = nullptr) {
    char value[kTokenSize + 1] = {};
    const ssize_t got = ::lgetxattr(file.c_str(), kTokenAttribute, value, sizeof value);
    if (unsupported != nullptr) {
        *unsupported = got < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP);
    }
    return got == static_cast<ssize_t>(kTokenSize) ? std::string(value, kTokenSize)
                                                   : std::string();
}

bool is_regular_file(const fs::path& file, struct stat& status) {
    return ::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string type_text(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "eine benannte Pipe";
    }
    if (S_ISDIR(mode)) {
        return "ein Ordner";
    }
    if (S_ISLNK(mode)) {
        return "eine Verknüpfung";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "ein Gerät";
    }
    if (S_ISSOCK(mode)) {
        return "ein Socket";
    }
    return "keine gewöhnliche Datei";
}

// Something other than a file stands under a journal's name: it is never
// opened in a way that could wait, nor read.
FileError not_a_journal(const fs::path& directory, const char* name, mode_t mode) {
    return file_error(directory, name,
                      "ist " + type_text(mode) +
                          " und keine Datei einer Änderung des Katalogs; sie wird nicht geöffnet. "
                          "Bitte sie aus dem Katalogordner entfernen.");
}

// Waits for the lock its writer holds while the change runs.
void wait_for_writer(int fd, const fs::path& directory, const char* name) {
    const auto give_up = std::chrono::steady_clock::now() + kLockWait;
    auto pause = std::chrono::microseconds(200);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            throw cannot_finish(directory, name, error_text(errno));
        }
        if (std::chrono::steady_clock::now() > give_up) {
            throw journal_busy(directory, name);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

// The journal file found under `name`, opened without following a link and
// without waiting for a writer of a FIFO; none when there is none. A reader
// that may not open it is told so as it is.
std::optional<FileDescriptor> open_journal(const fs::path& directory, const char* name,
                                           struct stat& status) {
    const fs::path path = directory / name;
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw cannot_finish(directory, name, error_text(errno));
    }
    if (!S_ISREG(named.st_mode)) {
        throw not_a_journal(directory, name, named.st_mode);
    }
    FileDescriptor journal(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (journal.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt; // finished meanwhile
        }
        if (errno == EACCES || errno == EPERM) {
            throw AccessDenied(
                name, "im Katalogordner " + folder_text(directory) +
                          " gehört zu einer Änderung des Katalogs, darf aber von Ihnen nicht "
                          "gelesen werden (keine Berechtigung); ohne sie kann der Katalog nicht "
                          "sicher gelesen werden.");
        }
        throw cannot_finish(directory, name, error_text(errno));
    }
    if (::fstat(journal.get(), &status) != 0) {
        throw cannot_finish(directory, name, error_text(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw not_a_journal(directory, name, status.st_mode);
    }
    return journal;
}

// Reads and checks the open journal: every entry is checked before any is
// followed.
FoundJournal load_journal(int fd, const fs::path& directory, const char* name) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throw cannot_finish(directory, name, error_text(errno));
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kJournalMaxSize) {
        throw refused(directory, name,
                      "sie ist mit " + std::to_string(status.st_size) +
                          " Bytes viel größer als jedes Änderungsprotokoll");
    }
    FoundJournal found;
    found.device = static_cast<unsigned long long>(status.st_dev);
    found.inode = static_cast<unsigned long long>(status.st_ino);
    try {
        found.content = parse_journal(read_journal_bytes(fd));
    } catch (int error) {
        throw cannot_finish(directory, name, error_text(error));
    }
    if (!found.content.known) {
        throw refused(directory, name, "sie ist kein Änderungsprotokoll dieser Programmversion");
    }
    const auto& entries = found.content.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<JournalEntry> earlier(entries.begin(),
                                                entries.begin() + static_cast<long>(i));
        if (const auto why = refused_entry(entries[i], earlier)) {
            throw refused(directory, name, *why);
        }
        try {
            found.resolved.push_back(resolve_entry(directory, entries[i]));
        } catch (const FileError& error) {
            throw cannot_finish(directory, name, error.file() + " " + error.reason());
        }
    }
    return found;
}

std::string quoted(const std::string& name) {
    return "\u201E" + name + "\u201C";
}

// A complete journal's temporary file that is to take its place: it must be
// the file written for this change, whole.
void check_renamable(const fs::path& directory, const char* name, const FoundJournal& found,
                     std::size_t i) {
    const JournalEntry& entry = found.content.entries[i];
    const fs::path& temp = found.resolved[i].temp;
    struct stat status {};
    if (!written_for(temp, found.content.token, entry.inode) || !is_regular_file(temp, status)) {
        throw refused(directory, name,
                      quoted(entry.temp) + " wurde nicht für diese Änderung geschrieben");
    }
    if (static_cast<std::uintmax_t>(status.st_size) != entry.size) {
        throw refused(directory, name, quoted(entry.temp) + " ist nicht vollständig");
    }
}

enum class Settled { Done, NameMoved };

// Finishes or discards the change that one journal file records. NameMoved
// when the file found under `name` was renamed meanwhile (a draft that its
// writer completed), so that it has to be looked for again.
Settled settle(const fs::path& directory, const char* name) {
    struct stat status {};
    std::optional<FileDescriptor> journal = open_journal(directory, name, status);
    if (!journal) {
        return Settled::Done;
    }
    // A writer still at work holds the lock until its change is complete.
    wait_for_writer(journal->get(), directory, name);
    if (::fstat(journal->get(), &status) != 0) {
        throw cannot_finish(directory, name, error_text(errno));
    }
    if (status.st_nlink == 0) {
        return Settled::Done; // its writer (or another reader) finished it meanwhile
    }
    const fs::path path = directory / name;
    struct stat at_name {};
    if (::lstat(path.c_str(), &at_name) != 0 || at_name.st_ino != status.st_ino ||
        at_name.st_dev != status.st_dev) {
        return Settled::NameMoved;
    }
    const FoundJournal found = load_journal(journal->get(), directory, name);
    const auto& entries = found.content.entries;
    const bool roll_forward = found.content.complete && std::string_view(name) == kJournalFile;
    // Every temporary file is checked before the first is renamed.
    std::vector<bool> present(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        struct stat temp {};
        present[i] = ::lstat(found.resolved[i].temp.c_str(), &temp) == 0;
        if (roll_forward && present[i]) {
            check_renamable(directory, name, found, i);
        }
        // A complete journal's missing temporary file has already been renamed.
    }
    std::set<fs::path> folders{directory};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ResolvedEntry& entry = found.resolved[i];
        folders.insert(entry.target.parent_path());
        if (!present[i]) {
            continue;
        }
        if (roll_forward) {
            if (::rename(entry.temp.c_str(), entry.target.c_str()) != 0) {
                throw cannot_finish(directory, name, entries[i].temp + ": " + error_text(errno));
            }
        } else if (written_for(entry.temp, found.content.token, 0)) {
            // Never completed: no rename happened, the new files are dropped.
            // A file without the change's token is not ours and stays.
            ::unlink(entry.temp.c_str());
        }
    }
    for (const auto& folder : folders) {
        sync_folder(folder);
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw cannot_finish(directory, name, error_text(errno));
    }
    sync_folder(directory);
    return Settled::Done;
}

} // namespace

std::optional<std::string> refused_entry(const JournalEntry& entry,
                                         const std::vector<JournalEntry>& earlier) {
    if (!is_one_of(entry.temp, kTemporaryFiles)) {
        return quoted(entry.temp) + " ist keine Hilfsdatei des Katalogs";
    }
    if (!is_one_of(entry.target, kCatalogueFiles)) {
        return quoted(entry.target) + " ist keine Datei des Katalogs";
    }
    for (const JournalEntry& other : earlier) {
        if (other.temp == entry.temp || other.target == entry.target) {
            return quoted(entry.temp) + " und " + quoted(entry.target) + " stehen doppelt darin";
        }
    }
    return std::nullopt;
}

ResolvedEntry resolve_entry(const fs::path& directory, const JournalEntry& entry) {
    ResolvedEntry resolved{directory / entry.temp, directory / entry.target};
    struct stat link {};
    if (::lstat(resolved.target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char target[PATH_MAX];
        if (::realpath(resolved.target.c_str(), target) == nullptr) {
            throw FileError(entry.target,
                            "ist eine Verknüpfung, deren Ziel nicht erreichbar ist (" +
                                error_text(errno) + ")");
        }
        resolved.target = target;
        resolved.temp = resolved.target.parent_path() / entry.temp;
    }
    return resolved;
}

std::string new_change_token() {
    std::random_device source;
    std::string token;
    while (token.size() < kTokenSize) {
        const unsigned int bits = source();
        for (int shift = 0; shift < 32 && token.size() < kTokenSize; shift += 4) {
            token += "0123456789abcdef"[(bits >> shift) & 0xF];
        }
    }
    return token;
}

std::string journal_text(const std::string& token, const std::vector<JournalEntry>& entries) {
    if (!is_hex_token(token)) {
        throw FileError(kJournalFile, "kann so nicht geschrieben werden: kein gültiges Zeichen "
                                      "der Änderung.");
    }
    std::string text(kHeader);
    text += std::string(kTokenLine) + token + '\n';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        const std::vector<JournalEntry> earlier(entries.begin(),
                                                entries.begin() + static_cast<long>(i));
        if (const auto why = refused_entry(entry, earlier)) {
            throw FileError(kJournalFile, "kann so nicht geschrieben werden: " + *why + ".");
        }
        text += std::to_string(entry.size) + '\t' + std::to_string(entry.inode) + '\t' +
                entry.temp + '\t' + entry.target + '\n';
    }
    text += kEndMark;
    return text;
}

namespace {

bool read_number(std::string_view field, std::uintmax_t& number) {
    const auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc() && rest == field.data() + field.size();
}

// One entry line "size<TAB>inode<TAB>temp<TAB>target"; none when it is no such line.
std::optional<JournalEntry> entry_of(std::string_view line) {
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t tab = i + 1 < fields.size() ? line.find('\t') : line.size();
        if (tab == std::string_view::npos) {
            return std::nullopt;
        }
        fields[i] = line.substr(0, tab);
        line.remove_prefix(std::min(tab + 1, line.size()));
    }
    JournalEntry entry;
    if (!read_number(fields[0], entry.size) || !read_number(fields[1], entry.inode)) {
        return std::nullopt;
    }
    entry.temp = std::string(fields[2]);
    entry.target = std::string(fields[3]);
    return entry;
}

} // namespace

JournalContent parse_journal(std::string_view text) {
    JournalContent content;
    const std::size_t token_end = kHeader.size() + kTokenLine.size() + kTokenSize + 1;
    if (text.size() < token_end) {
        // A draft broken off inside its first lines is still a draft of ours,
        // though one without a token, whose files are never touched.
        const std::string start = std::string(kHeader) + std::string(kTokenLine);
        content.known = std::string_view(start).substr(0, text.size()) ==
                        text.substr(0, std::min(text.size(), start.size()));
        return content;
    }
    const std::string_view token = text.substr(kHeader.size() + kTokenLine.size(), kTokenSize);
    if (!text.starts_with(kHeader) ||
        text.substr(kHeader.size(), kTokenLine.size()) != kTokenLine || !is_hex_token(token) ||
        text[token_end - 1] != '\n') {
        content.known = false;
        return content;
    }
    content.token = std::string(token);
    text.remove_prefix(token_end);
    while (!text.empty()) {
        if (text == kEndMark) {
            content.complete = true;
            return content;
        }
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return content; // broken off
        }
        auto entry = entry_of(text.substr(0, end));
        if (!entry) {
            content.known = false;
            return content;
        }
        text.remove_prefix(end + 1);
        content.entries.push_back(std::move(*entry));
    }
    return content;
}

int mark_temporary(int fd, const std::string& token) {
    return ::fsetxattr(fd, kTokenAttribute, token.data(), token.size(), 0) == 0 ? 0 : errno;
}

bool written_for(const fs::path& temp, const std::string& token, std::uintmax_t inode) {
    struct stat status {};
    if (token.empty() || !is_regular_file(temp, status)) {
        return false;
    }
    bool unsupported = false;
    if (token_of(temp, &unsupported) == token) {
        return true;
    }
    return unsupported && inode != 0 && static_cast<std::uintmax_t>(status.st_ino) == inode;
}

bool carries_a_token(const fs::path& temp) {
    struct stat status {};
    return is_regular_file(temp, status) && is_hex_token(token_of(temp));
}

CatalogueBusy journal_busy(const fs::path& directory, const char* journal) {
    return CatalogueBusy(journal, "im Katalogordner " + folder_text(directory) +
                                      " zeigt eine Änderung des Katalogs an, die seit über 20 "
                                      "Sekunden nicht fertig wird.");
}

FileError journal_refused(const fs::path& directory, const char* journal, const std::string& why) {
    // A journal that does not describe a change of this folder's own files is
    // not followed at all.
    return file_error(directory, journal,
                      "gehört nicht zu diesem Katalog: " + why +
                          ". Es wurde nichts umbenannt oder gelöscht. Bitte prüfen Sie die "
                          "Datei und entfernen Sie sie.");
}

JournalLook look_at_journal(const fs::path& directory, const char* name) {
    struct stat status {};
    std::optional<FileDescriptor> journal = open_journal(directory, name, status);
    if (!journal) {
        return {};
    }
    // A shared lock only tests for the writer's; it is given back at once.
    if (::flock(journal->get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return {JournalState::Busy, std::nullopt};
    }
    ::flock(journal->get(), LOCK_UN);
    return {JournalState::Left, load_journal(journal->get(), directory, name)};
}

void finish_interrupted_change(const fs::path& directory) {
    // The draft first: a writer renames it to the journal once it is complete,
    // so looking in this order finds a change that is under way.
    for (;;) {
        if (settle(directory, kJournalDraftFile) == Settled::Done &&
            settle(directory, kJournalFile) == Settled::Done) {
            return;
        }
    }
}

void sync_folder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

} // namespace catalogue
