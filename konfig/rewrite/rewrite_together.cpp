#include "konfig/rewrite/rewrite_together.h"

#include "catalogue/change_journal.h"
#include "catalogue/file_bytes.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/pieces.h"
#include "konfig/rewrite/step_hook.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rewrite {

namespace {

namespace fs = std::filesystem;
using testing::injected_error;
using testing::Step;

// Names the journal file that failed: the private draft, the draft or the journal.
catalogue::FileError journal_error(const fs::path& directory, const char* file, const char* what,
                                   int error) {
    return catalogue::file_error(directory, file,
                                 std::string("kann nicht ") + what + " werden (" +
                                     catalogue::error_text(error) +
                                     "); es wurde nichts gespeichert.");
}

// The journal is readable by whoever may read the files it changes, and
// belongs to their group where konfig may give it, whatever konfig's umask.
void share_like(int fd, const fs::path& directory, const std::vector<PreparedFile>& planned) {
    mode_t mode = shared_mode(directory);
    for (const auto& file : planned) {
        if (file.exists) {
            mode |= file.status.st_mode & 0444;
        }
    }
    ::fchmod(fd, mode);
    if (!planned.empty() && planned.front().exists) {
        [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1),
                                                   planned.front().status.st_gid);
    }
}

void discard_all(const std::vector<PreparedFile>& prepared, std::size_t from = 0) {
    for (std::size_t i = from; i < prepared.size(); ++i) {
        discard(prepared[i]);
    }
}

void sync_folders(const fs::path& directory, const std::vector<PreparedFile>& prepared) {
    std::set<fs::path> folders{directory};
    for (const auto& file : prepared) {
        folders.insert(file.target.parent_path());
    }
    for (const auto& folder : folders) {
        catalogue::sync_folder(folder);
    }
}

// The journal of the change being made, locked by this process from its first
// byte to its removal, so that a program opening the catalogue meanwhile waits
// instead of finishing the change a second time. It is written as a draft
// before the first temporary file, so that temporary files of an interrupted
// change are always found and removed, and published (synced and renamed to
// the journal's name) once every temporary file is complete.
class Journal {
  public:
    explicit Journal(fs::path directory) : directory_(std::move(directory)) {}
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal() {
        close_file(draft_fd_);
        close_file(published_fd_);
    }

    // Writes the draft that records the renames of `planned`. It is created
    // and locked under a private name and only then renamed to the draft's
    // name, so that no program opening the catalogue meanwhile can take it for
    // the draft of an interrupted change.
    void begin(std::vector<PreparedFile>& planned) {
        token_ = catalogue::new_change_token();
        entries_.clear();
        for (auto& file : planned) {
            file.token = token_;
            entries_.push_back({file.temp.filename().string(), file.file, file.size});
        }
        const std::string text = catalogue::journal_text(token_, entries_);
        const fs::path private_draft = directory_ / catalogue::kJournalPrivateFile;
        ::unlink(private_draft.c_str()); // only ever left by a writer that was killed
        int error = injected_error(Step::WriteJournal);
        const int fd = error != 0
                           ? -1
                           : ::open(private_draft.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            throw journal_error(directory_, catalogue::kJournalPrivateFile, "angelegt",
                                error != 0 ? error : errno);
        }
        ::flock(fd, LOCK_EX); // new and ours: nobody else can hold it yet
        share_like(fd, directory_, planned);
        const char* failed = catalogue::kJournalPrivateFile;
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            error = errno != 0 ? errno : EIO;
        } else if (::rename(private_draft.c_str(), draft_path().c_str()) != 0) {
            error = errno;
            failed = catalogue::kJournalDraftFile;
        }
        if (error != 0) {
            ::unlink(private_draft.c_str());
            ::close(fd);
            throw journal_error(directory_, failed, "geschrieben", error);
        }
        draft_fd_ = fd;
        // The draft can be seen from here on (the hook only marks the moment).
        (void)injected_error(Step::DraftVisible);
    }

    // The temporary files are complete: the journal becomes durable under its
    // own name, replacing what it recorded before (a failed change turned round
    // into its way back).
    void publish(const std::vector<PreparedFile>& written) {
        int error = injected_error(Step::PublishJournal);
        // The journal now also records each temporary file itself, so that it
        // can be told as written for this change where the file system keeps
        // no token on a file.
        for (std::size_t i = 0; i < written.size() && error == 0; ++i) {
            struct stat status {};
            if (::lstat(written[i].temp.c_str(), &status) != 0) {
                error = errno;
            }
            entries_[i].inode = static_cast<std::uintmax_t>(status.st_ino);
        }
        const char* failed = catalogue::kJournalDraftFile;
        if (error == 0) {
            const std::string text = catalogue::journal_text(token_, entries_);
            if (::pwrite(draft_fd_, text.data(), text.size(), 0) !=
                    static_cast<ssize_t>(text.size()) ||
                ::ftruncate(draft_fd_, static_cast<off_t>(text.size())) != 0 ||
                ::fsync(draft_fd_) != 0) {
                error = errno != 0 ? errno : EIO;
            }
        }
        if (error == 0 && ::rename(draft_path().c_str(), published_path().c_str()) != 0) {
            error = errno;
            failed = catalogue::kJournalFile;
        }
        if (error != 0) {
            abandon();
            throw journal_error(directory_, failed, "gesichert", error);
        }
        catalogue::sync_folder(directory_);
        close_file(published_fd_); // the lock of the journal it replaced
        published_fd_ = draft_fd_;
        draft_fd_ = -1;
    }

    // The draft goes; nothing it recorded was renamed.
    void abandon() {
        if (draft_fd_ >= 0) {
            ::unlink(draft_path().c_str());
            close_file(draft_fd_);
        }
    }

    // The change is complete: the journal goes.
    void remove() {
        if (injected_error(Step::RemoveJournal) == 0) {
            ::unlink(published_path().c_str());
            catalogue::sync_folder(directory_);
        }
        close_file(published_fd_);
    }

  private:
    static void close_file(int& fd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    fs::path draft_path() const { return directory_ / catalogue::kJournalDraftFile; }
    fs::path published_path() const { return directory_ / catalogue::kJournalFile; }

    fs::path directory_;
    std::string token_;
    std::vector<catalogue::JournalEntry> entries_;
    int draft_fd_ = -1;
    int published_fd_ = -1;
};

Pieces new_content(const FileRewrite& rewrite) {
    return rewrite.after;
}
Pieces old_content(const FileRewrite& rewrite) {
    return Pieces(&rewrite.before, 1);
}

// Plans the rewrites, records them in the journal's draft, writes every
// temporary file and publishes the journal. On failure nothing is left.
std::vector<PreparedFile> prepare_journalled(const fs::path& directory, Journal& journal,
                                             const std::vector<const FileRewrite*>& rewrites,
                                             Pieces (*content)(const FileRewrite&)) {
    std::vector<PreparedFile> prepared;
    for (const FileRewrite* rewrite : rewrites) {
        prepared.push_back(
            plan_file(directory, rewrite->file, rewrite->temp, total_size(content(*rewrite))));
    }
    journal.begin(prepared);
    std::size_t written = 0;
    try {
        for (; written < prepared.size(); ++written) {
            write_temp(directory, prepared[written], content(*rewrites[written]));
        }
        journal.publish(prepared);
    } catch (const catalogue::FileError&) {
        prepared.resize(written);
        discard_all(prepared);
        journal.abandon();
        throw;
    }
    return prepared;
}

// Renames every prepared file; returns how many were renamed before one
// failed (all of them when none failed), with the failure in `error`.
std::size_t rename_all(const fs::path& directory, const std::vector<PreparedFile>& prepared,
                       std::optional<catalogue::FileError>& error) {
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        try {
            put_in_place(directory, prepared[i]);
        } catch (const catalogue::FileError& failed) {
            error = failed;
            return i;
        }
    }
    return prepared.size();
}

} // namespace

void rewrite_together(const fs::path& directory, const std::vector<FileRewrite>& rewrites) {
    std::vector<const FileRewrite*> changed;
    for (const FileRewrite& rewrite : rewrites) {
        if (!same_bytes(rewrite.after, rewrite.before)) {
            changed.push_back(&rewrite);
        }
    }
    if (changed.empty()) {
        return;
    }
    if (changed.size() == 1) {
        replace_atomically(directory, changed[0]->file, changed[0]->temp, changed[0]->after);
        return;
    }
    Journal journal(directory);
    const std::vector<PreparedFile> prepared =
        prepare_journalled(directory, journal, changed, new_content);
    std::optional<catalogue::FileError> failure;
    const std::size_t renamed = rename_all(directory, prepared, failure);
    if (!failure) {
        sync_folders(directory, prepared);
        journal.remove();
        return;
    }
    // The way back: the renamed files get their old bytes, as a change of its
    // own that replaces the journal before the way forward is given up.
    const std::vector<const FileRewrite*> done(changed.begin(),
                                               changed.begin() + static_cast<long>(renamed));
    try {
        const std::vector<PreparedFile> restores =
            prepare_journalled(directory, journal, done, old_content);
        discard_all(prepared, renamed);
        std::optional<catalogue::FileError> restore_failure;
        if (rename_all(directory, restores, restore_failure) != restores.size()) {
            throw *restore_failure;
        }
        sync_folders(directory, restores);
        journal.remove();
    } catch (const catalogue::FileError& restore_error) {
        throw PartialRewrite(
            failure->file(),
            failure->reason() +
                " Die schon geänderten Dateien konnten nicht zurückgesetzt werden (" +
                restore_error.what() +
                "); der Katalog wird beim nächsten Öffnen wieder in einen "
                "einheitlichen Stand gebracht.");
    }
    throw *failure;
}

} // namespace rewrite
