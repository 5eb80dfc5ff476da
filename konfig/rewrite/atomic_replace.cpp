#include "konfig/rewrite/atomic_replace.h"

#include "catalogue/change_journal.h"
#include "catalogue/errors.h"
#include "catalogue/file_bytes.h"
#include "catalogue/file_descriptor.h"
#include "catalogue/records.h"
#include "konfig/rewrite/step_hook.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace rewrite {

namespace {

namespace fs = std::filesystem;
using catalogue::FileDescriptor;
using testing::injected_error;

testing::StepHook step_hook = nullptr;

// Writes all pieces, gathering up to kWriteBlockSize bytes into each write;
// returns 0 or the errno of the failed write.
int write_all(int fd, Pieces pieces) {
    std::size_t piece = 0;
    std::size_t offset = 0; // within pieces[piece]
    while (piece < pieces.size()) {
        iovec block[64];
        int count = 0;
        std::size_t gathered = 0;
        std::size_t next = piece;
        std::size_t next_offset = offset;
        while (next < pieces.size() && count < 64 && gathered < kWriteBlockSize) {
            const std::size_t length =
                std::min(pieces[next].size() - next_offset, kWriteBlockSize - gathered);
            block[count++] = {const_cast<char*>(pieces[next].data() + next_offset), length};
            gathered += length;
            next_offset += length;
            if (next_offset == pieces[next].size()) {
                ++next;
                next_offset = 0;
            }
        }
        if (int error = injected_error(testing::Step::WriteTemp)) {
            return error;
        }
        ssize_t written = ::writev(fd, block, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // Steps over what was written, which may end inside a piece.
        while (written > 0) {
            const std::size_t rest = pieces[piece].size() - offset;
            if (static_cast<std::size_t>(written) < rest) {
                offset += static_cast<std::size_t>(written);
                break;
            }
            written -= static_cast<ssize_t>(rest);
            ++piece;
            offset = 0;
        }
        while (piece < pieces.size() && pieces[piece].size() == offset) {
            ++piece;
            offset = 0;
        }
    }
    return 0;
}

catalogue::FileError not_saved(const fs::path& directory, const char* file_name,
                               const std::string& reason) {
    return catalogue::file_error(directory, file_name,
                                 "kann nicht gespeichert werden: " + reason + ".");
}

std::string temp_reason(const fs::path& temp, const char* what, int error) {
    return "die Hilfsdatei " + temp.filename().string() + " kann nicht " + what + " werden (" +
           catalogue::error_text(error) + ")";
}

// The file a rewrite of `file_name` replaces, with its status; `exists` is
// false for a catalogue file that is still to be created.
struct Target {
    fs::path path;
    struct stat status {};
    bool exists = false;
};

Target find_target(const fs::path& directory, const char* file_name) {
    Target target{directory / file_name};
    struct stat link {};
    if (::lstat(target.path.c_str(), &link) != 0) {
        if (errno == ENOENT) {
            return target;
        }
        throw not_saved(directory, file_name, catalogue::error_text(errno));
    }
    if (S_ISLNK(link.st_mode)) {
        // The link stays; the file it points to is what gets replaced.
        char resolved[PATH_MAX];
        if (::realpath(target.path.c_str(), resolved) == nullptr) {
            throw catalogue::file_error(directory, file_name,
                                        "ist eine Verknüpfung, deren Ziel nicht erreichbar ist (" +
                                            catalogue::error_text(errno) +
                                            "); es wurde nichts gespeichert.");
        }
        target.path = resolved;
    }
    if (::stat(target.path.c_str(), &target.status) != 0) {
        throw not_saved(directory, file_name, catalogue::error_text(errno));
    }
    target.exists = true;
    if (!S_ISREG(target.status.st_mode)) {
        throw catalogue::file_error(directory, file_name,
                                    "ist keine Textdatei; sie wird nicht überschrieben.");
    }
    // A file without any write permission is meant to stay as it is, even for
    // a user (such as root) whom the system would let write it.
    if ((target.status.st_mode & 0222) == 0 ||
        ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        throw catalogue::file_error(directory, file_name,
                                    "ist schreibgeschützt (keine Schreibberechtigung); es wurde "
                                    "nichts gespeichert.");
    }
    return target;
}

// Removes what an interrupted run left under the temporary file's name
// (never a folder, and a link is removed, never followed); false with errno
// set when it cannot. Beside a linked catalogue file's target, outside the
// catalogue folder, only a file carrying a rewrite's token is ours to remove.
bool clear_leftover(const fs::path& temp, bool in_catalogue_folder) {
    struct stat old {};
    if (::lstat(temp.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (!in_catalogue_folder && !catalogue::carries_a_token(temp)) {
        errno = EEXIST;
        return false;
    }
    return ::unlink(temp.c_str()) == 0 || errno == ENOENT;
}

// The temporary file made without a name, given the change's token, and only
// then named: a file under a temporary name never lacks its token, wherever
// the process is killed. -1 with errno EOPNOTSUPP where the file system (or a
// missing /proc) does not allow it.
int create_named_with_token(const fs::path& temp, mode_t mode, const std::string& token,
                            bool in_catalogue_folder) {
    FileDescriptor file(::open(temp.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file.get() < 0) {
        if (errno == EISDIR || errno == EINVAL) {
            errno = EOPNOTSUPP; // a kernel or file system without unnamed files
        }
        return -1;
    }
    (void)catalogue::mark_temporary(file.get(), token);
    const std::string unnamed = "/proc/self/fd/" + std::to_string(file.get());
    for (int attempt = 0;; ++attempt) {
        if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return file.release();
        }
        if (errno == ENOENT) {
            errno = EOPNOTSUPP; // no /proc to name it through
            return -1;
        }
        if (errno != EEXIST || attempt > 0 || !clear_leftover(temp, in_catalogue_folder)) {
            return -1;
        }
    }
}

// Creates the temporary file new, carrying the change's token: never through
// a link, never into a file that another program left open. A leftover of an
// interrupted run is removed. Where the file system keeps no token, only a
// complete journal, which records the file itself, lets a recovery touch it.
int create_temp(const fs::path& temp, mode_t mode, const std::string& token,
                bool in_catalogue_folder) {
    const int named = create_named_with_token(temp, mode, token, in_catalogue_folder);
    if (named >= 0 || errno != EOPNOTSUPP) {
        return named;
    }
    for (int attempt = 0;; ++attempt) {
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            (void)catalogue::mark_temporary(fd, token);
            return fd;
        }
        if (errno != EEXIST || attempt > 0 || !clear_leftover(temp, in_catalogue_folder)) {
            return -1;
        }
    }
}

// Gives the new file the old one's owner, group and mode. Returns 0 or the
// errno of the refusal.
int keep_identity(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return errno;
    }
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return errno;
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        return errno;
    }
    return 0;
}

} // namespace

mode_t shared_mode(const fs::path& directory) {
    struct stat status {};
    for (const char* file : {catalogue::kGasFile, catalogue::kPetrolFile, catalogue::kDieselFile,
                             catalogue::kFuelPricesFile}) {
        if (::stat((directory / file).c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            return (status.st_mode & 0444) | 0600;
        }
    }
    if (::stat(directory.c_str(), &status) == 0) {
        return (status.st_mode & 0444) | 0600;
    }
    return 0644;
}

void testing::set_step_hook(StepHook hook) {
    step_hook = hook;
}

int testing::injected_error(Step step) {
    return step_hook != nullptr ? step_hook(step) : 0;
}

PreparedFile plan_file(const fs::path& directory, const char* file_name, const char* temp_name,
                       std::size_t size) {
    Target target = find_target(directory, file_name);
    PreparedFile planned{file_name, target.path.parent_path() / temp_name, target.path, size};
    planned.exists = target.exists;
    planned.status = target.status;
    planned.token = catalogue::new_change_token();
    return planned;
}

void write_temp(const fs::path& directory, const PreparedFile& planned, Pieces content) {
    const fs::path& temp = planned.temp;
    const char* file_name = planned.file.c_str();
    int error = injected_error(testing::Step::OpenTemp);
    FileDescriptor file(error != 0 ? -1 : create_temp(temp, planned.exists ? 0600 : 0666, planned.token,
                                                   temp.parent_path() == directory));
    if (file.get() < 0) {
        throw not_saved(directory, file_name,
                        temp_reason(temp, "angelegt", error != 0 ? error : errno));
    }
    const auto fail = [&](const std::string& reason) {
        ::unlink(temp.c_str());
        return not_saved(directory, file_name, reason);
    };
    if (planned.exists) {
        if (int refused = keep_identity(file.get(), planned.status)) {
            throw fail("Besitzer, Gruppe und Rechte der Datei können nicht beibehalten werden (" +
                       catalogue::error_text(refused) + ")");
        }
    } else if (::fchmod(file.get(), shared_mode(directory)) != 0) {
        throw fail(temp_reason(temp, "freigegeben", errno));
    }
    if (int failed = write_all(file.get(), content)) {
        throw fail(temp_reason(temp, "geschrieben", failed));
    }
    error = injected_error(testing::Step::SyncTemp);
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        throw fail(temp_reason(temp, "gesichert", error));
    }
    error = injected_error(testing::Step::CloseTemp);
    if (error == 0) {
        error = file.close();
    }
    if (error != 0) {
        throw fail(temp_reason(temp, "abgeschlossen", error));
    }
}

PreparedFile prepare_file(const fs::path& directory, const char* file_name, const char* temp_name,
                          Pieces content) {
    PreparedFile prepared = plan_file(directory, file_name, temp_name, total_size(content));
    write_temp(directory, prepared, content);
    return prepared;
}

void put_in_place(const fs::path& directory, const PreparedFile& prepared) {
    int error = injected_error(testing::Step::Rename);
    if (error == 0 && ::rename(prepared.temp.c_str(), prepared.target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        throw not_saved(directory, prepared.file.c_str(),
                        temp_reason(prepared.temp, "umbenannt", error));
    }
}

void discard(const PreparedFile& prepared) {
    ::unlink(prepared.temp.c_str());
}

void replace_atomically(const fs::path& directory, const char* file_name, const char* temp_name,
                        std::string_view content) {
    replace_atomically(directory, file_name, temp_name, Pieces(&content, 1));
}

void replace_atomically(const fs::path& directory, const char* file_name, const char* temp_name,
                        Pieces content) {
    const PreparedFile prepared = prepare_file(directory, file_name, temp_name, content);
    try {
        put_in_place(directory, prepared);
    } catch (const catalogue::FileError&) {
        discard(prepared);
        throw;
    }
    // The rename made the new content the catalogue; the sync only makes the
    // folder entry durable, so a folder that cannot be synced undoes nothing.
    if (injected_error(testing::Step::SyncDirectory) == 0) {
        catalogue::sync_folder(prepared.target.parent_path());
    }
}

} // namespace rewrite
