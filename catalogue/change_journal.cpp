#include "catalogue/change_journal.h"
#include "catalogue/file_descriptor.h"

#include "catalogue/errors.h"
#include "catalogue/file_bytes.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "kalvaro-journal 1\n";
constexpr std::string_view kEndMark = "ende\n";

FileError cannot_finish(const fs::path& directory, const std::string& why) {
    return file_error(directory, kJournalFile,
                      "zeigt eine unterbrochene Änderung des Katalogs an, die nicht abgeschlossen "
                      "werden kann (" +
                          why + "). Bitte die Schreibrechte im Katalogordner prüfen.");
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
            if (errno == EINTR) {
                continue;
            }
            throw errno;
        }
        text.append(block, static_cast<std::size_t>(got));
    }
}

// The temporary file stands there as written: a regular file (never a link)
// of the recorded size.
bool temp_is_complete(const JournalEntry& entry) {
    struct stat status {};
    return ::lstat(entry.temp.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) == entry.size;
}

void sync_folders_of(const std::vector<JournalEntry>& entries, const fs::path& directory) {
    std::set<fs::path> folders{directory};
    for (const auto& entry : entries) {
        folders.insert(entry.target.parent_path());
    }
    for (const auto& folder : folders) {
        sync_folder(folder);
    }
}

enum class Settled { Done, NameMoved };

// Finishes or discards the change that one journal file records. NameMoved
// when the file found under `name` was renamed meanwhile (a draft that its
// writer completed), so that it has to be looked for again.
Settled settle(const fs::path& directory, const char* name) {
    const fs::path path = directory / name;
    FileDescriptor journal(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (journal.get() < 0) {
        if (errno == ENOENT) {
            return Settled::Done;
        }
        throw cannot_finish(directory, error_text(errno));
    }
    // A writer still at work holds the lock until its change is complete.
    while (::flock(journal.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            throw cannot_finish(directory, error_text(errno));
        }
    }
    struct stat status {};
    if (::fstat(journal.get(), &status) != 0) {
        throw cannot_finish(directory, error_text(errno));
    }
    if (status.st_nlink == 0) {
        return Settled::Done; // its writer (or another reader) finished it meanwhile
    }
    struct stat at_name {};
    if (::lstat(path.c_str(), &at_name) != 0 || at_name.st_ino != status.st_ino ||
        at_name.st_dev != status.st_dev) {
        return Settled::NameMoved;
    }
    JournalContent content;
    try {
        content = parse_journal(read_all(journal.get()));
    } catch (int error) {
        throw cannot_finish(directory, error_text(error));
    }
    const bool roll_forward = content.complete && std::string_view(name) == kJournalFile;
    for (const auto& entry : content.entries) {
        if (roll_forward && temp_is_complete(entry)) {
            if (::rename(entry.temp.c_str(), entry.target.c_str()) != 0) {
                throw cannot_finish(directory,
                                    entry.temp.filename().string() + ": " + error_text(errno));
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
    sync_folders_of(content.entries, directory);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw cannot_finish(directory, error_text(errno));
    }
    sync_folder(directory);
    return Settled::Done;
}

} // namespace

std::string journal_text(const std::vector<JournalEntry>& entries) {
    std::string text(kHeader);
    for (const auto& entry : entries) {
        const std::string temp = entry.temp.string();
        const std::string target = entry.target.string();
        for (const std::string* path : {&temp, &target}) {
            if (path->find_first_of("\t\n") != std::string::npos) {
                throw FileError(entry.target.filename().string(),
                                "hat einen Pfad mit Tabulator oder Zeilenumbruch; er kann nicht "
                                "sicher gespeichert werden.");
            }
        }
        text += std::to_string(entry.size) + '\t' + temp + '\t' + target + '\n';
    }
    text += kEndMark;
    return text;
}

JournalContent parse_journal(std::string_view text) {
    JournalContent content;
    if (!text.starts_with(kHeader)) {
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
            return content;
        }
        JournalEntry entry;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + first, entry.size);
        if (error != std::errc() || rest != line.data() + first) {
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
