#include "konfig/rewrite/atomic_replace.h"

#include "catalogue/errors.h"
#include "konfig/rewrite/step_hook.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rewrite {

namespace {

testing::StepHook step_hook = nullptr;

// The error the test hook wants this step to fail with, 0 for none.
int injected_error(testing::Step step) {
    return step_hook != nullptr ? step_hook(step) : 0;
}

// German words for the errors a maintainer can do something about; the rest by number.
std::string error_text(int error) {
    switch (error) {
    case ENOENT:
        return "nicht vorhanden";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOSPC:
    case EDQUOT:
        return "Datenträger voll";
    case EROFS:
        return "Datenträger schreibgeschützt";
    case EISDIR:
        return "ist ein Ordner";
    case ENOTDIR:
        return "Ordner fehlt";
    case EBUSY:
    case ETXTBSY:
        return "in Gebrauch";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EXDEV:
        return "liegt auf einem anderen Datenträger";
    default:
        return "Systemfehler " + std::to_string(error);
    }
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now and reports close's own error (0 when fine).
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Writes all of `bytes`, returning 0 or the errno of the failed write.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t block = std::min(bytes.size(), kWriteBlockSize);
        if (int error = injected_error(testing::Step::WriteTemp)) {
            return error;
        }
        const ssize_t written = ::write(fd, bytes.data(), block);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The rename has made the new content the catalogue; this only makes the new
// directory entry durable. A directory that cannot be synced (some file systems
// refuse it) does not undo the rewrite, so its error is not reported.
void sync_directory(const std::filesystem::path& directory) {
    if (injected_error(testing::Step::SyncDirectory) != 0) {
        return;
    }
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

// The outcome of writing the temporary file: an empty reason when it is complete
// and closed. `created` tells whether a file of ours stands there to be removed.
struct TempOutcome {
    std::string reason;
    bool created = false;
};

// "„folder“", as the catalogue library names the folder in its messages.
std::string folder_text(const std::filesystem::path& directory) {
    return "\u201E" + directory.string() + "\u201C";
}

catalogue::FileError unreadable(const std::filesystem::path& directory, const char* file_name,
                                int error) {
    return catalogue::FileError(file_name, "im Katalogordner " + folder_text(directory) +
                                               " kann nicht gelesen werden (" + error_text(error) +
                                               ").");
}

// Writes, syncs and closes the temporary file.
TempOutcome write_temp_file(const std::filesystem::path& temp, std::string_view content) {
    const std::string name = temp.filename().string();
    const auto failed = [&name](const char* what, int error, bool created) {
        return TempOutcome{"die Hilfsdatei " + name + " kann nicht " + what + " werden (" +
                               error_text(error) + ")",
                           created};
    };
    if (int error = injected_error(testing::Step::OpenTemp)) {
        return failed("angelegt", error, false);
    }
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        return failed("angelegt", errno, false);
    }
    if (int error = write_all(file.get(), content)) {
        return failed("geschrieben", error, true);
    }
    int error = injected_error(testing::Step::SyncTemp);
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        return failed("gesichert", error, true);
    }
    error = injected_error(testing::Step::CloseTemp);
    if (error == 0) {
        error = file.close();
    }
    if (error != 0) {
        return failed("abgeschlossen", error, true);
    }
    return {{}, true};
}

} // namespace

void testing::set_step_hook(StepHook hook) {
    step_hook = hook;
}

std::string read_catalogue_bytes(const std::filesystem::path& directory, const char* file_name) {
    FileDescriptor file(::open((directory / file_name).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            throw catalogue::FileError(file_name,
                                       "fehlt im Katalogordner " + folder_text(directory) + ".");
        }
        throw unreadable(directory, file_name, errno);
    }
    std::string bytes;
    struct stat status {};
    if (::fstat(file.get(), &status) == 0 && status.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    char block[kWriteBlockSize];
    for (;;) {
        const ssize_t got = ::read(file.get(), block, sizeof block);
        if (got == 0) {
            return bytes;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw unreadable(directory, file_name, errno);
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
}

void replace_atomically(const std::filesystem::path& directory, const char* file_name,
                        const char* temp_name, std::string_view content) {
    const std::filesystem::path temp = directory / temp_name;
    TempOutcome outcome = write_temp_file(temp, content);
    if (outcome.reason.empty()) {
        std::error_code renamed;
        if (int error = injected_error(testing::Step::Rename)) {
            renamed.assign(error, std::generic_category());
        } else {
            std::filesystem::rename(temp, directory / file_name, renamed);
        }
        if (!renamed) {
            sync_directory(directory);
            return;
        }
        outcome.reason = "die Hilfsdatei " + std::string(temp_name) +
                         " kann nicht umbenannt werden (" + error_text(renamed.value()) + ")";
    }
    if (outcome.created) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    }
    throw catalogue::FileError(file_name, "im Katalogordner " + folder_text(directory) +
                                              " kann nicht gespeichert werden: " + outcome.reason +
                                              ".");
}

} // namespace rewrite
