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
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "kalvaro-journal 2\n";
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

// A journal that does not describe a change of this folder's own files is not
// followed at all.
FileError refused(const fs::path& directory, const char* journal, const std::string& why) {
    return file_error(directory, journal,
                      "gehört nicht zu diesem Katalog: " + why +
                          ". Es wurde nichts umbenannt oder gelöscht. Bitte prüfen Sie die "
                          "Datei und entfernen Sie sie.");
}

std::string read_all(int fd) {
    std::string text;
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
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
}

// The temporary file stands there as written: a regular file (never a link)
// of the recorded size.
bool temp_is_complete(const fs::path& temp, std::uintmax_t size) {
    struct stat status {};
    return ::lstat(temp.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) == size;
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
            throw file_error(directory, name,
                             "zeigt eine Änderung des Katalogs an, die seit über 20 Sekunden "
                             "nicht fertig wird. Bitte später erneut versuchen oder prüfen, "
                             "welches Programm den Katalog gerade ändert.");
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

// The journal file found under `name`, opened without following a link and
// without waiting for a writer of a FIFO; none when there is none.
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
    JournalContent content;
    try {
        content = parse_journal(read_all(journal->get()));
    } catch (int error) {
        throw cannot_finish(directory, name, error_text(error));
    }
    if (!content.known) {
        throw refused(directory, name, "sie ist kein Änderungsprotokoll dieser Programmversion");
    }
    // Every entry is checked before the first is followed.
    std::vector<ResolvedEntry> resolved;
    for (std::size_t i = 0; i < content.entries.size(); ++i) {
        const std::vector<JournalEntry> earlier(content.entries.begin(),
                                                content.entries.begin() + static_cast<long>(i));
        if (const auto why = refused_entry(content.entries[i], earlier)) {
            throw refused(directory, name, *why);
        }
        try {
            resolved.push_back(resolve_entry(directory, content.entries[i]));
        } catch (const FileError& error) {
            throw cannot_finish(directory, name, error.file() + " " + error.reason());
        }
    }
    const bool roll_forward = content.complete && std::string_view(name) == kJournalFile;
    std::set<fs::path> folders{directory};
    for (std::size_t i = 0; i < resolved.size(); ++i) {
        const ResolvedEntry& entry = resolved[i];
        folders.insert(entry.target.parent_path());
        if (roll_forward && temp_is_complete(entry.temp, content.entries[i].size)) {
            if (::rename(entry.temp.c_str(), entry.target.c_str()) != 0) {
                throw cannot_finish(directory, name,
                                    content.entries[i].temp + ": " + error_text(errno));
            }
        } else if (!roll_forward) {
            // Never completed: no rename happened, the new files are dropped.
            struct stat temp {};
            if (::lstat(entry.temp.c_str(), &temp) == 0 && S_ISREG(temp.st_mode)) {
                ::unlink(entry.temp.c_str());
            }
        }
        // A complete journal's missing temporary file has already been renamed.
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
    const auto quoted = [](const std::string& name) { return "\u201E" + name + "\u201C"; };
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

std::string journal_text(const std::vector<JournalEntry>& entries) {
    std::string text(kHeader);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        const std::vector<JournalEntry> earlier(entries.begin(),
                                                entries.begin() + static_cast<long>(i));
        if (const auto why = refused_entry(entry, earlier)) {
            throw FileError(kJournalFile, "kann so nicht geschrieben werden: " + *why + ".");
        }
        text += std::to_string(entry.size) + '\t' + entry.temp + '\t' + entry.target + '\n';
    }
    text += kEndMark;
    return text;
}

JournalContent parse_journal(std::string_view text) {
    JournalContent content;
    if (!text.starts_with(kHeader)) {
        // A draft broken off inside its first line is still a draft of ours.
        content.known = kHeader.starts_with(text);
        return content;
    }
    text.remove_prefix(kHeader.size());
    while (!text.empty()) {
        if (text == kEndMark) {
            content.complete = true;
            return content;
        }
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return content; // broken off
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) {
            content.known = false;
            return content;
        }
        JournalEntry entry;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + first, entry.size);
        if (error != std::errc() || rest != line.data() + first) {
            content.known = false;
            return content;
        }
        entry.temp = std::string(line.substr(first + 1, second - first - 1));
        entry.target = std::string(line.substr(second + 1));
        content.entries.push_back(std::move(entry));
    }
    return content;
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
