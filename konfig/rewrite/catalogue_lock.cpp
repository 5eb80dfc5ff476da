#include "konfig/rewrite/catalogue_lock.h"

#include "catalogue/file_bytes.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rewrite {

namespace {

namespace fs = std::filesystem;

std::string this_computer() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return "unbekannt";
    }
    return name;
}

// "Rechner „…“, Prozess …" from the lock file's two lines.
std::string holder_text(int fd) {
    char bytes[512] = {};
    const ssize_t got = ::pread(fd, bytes, sizeof bytes - 1, 0);
    const std::string text(bytes, got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::size_t end = text.find('\n');
    if (end == std::string::npos) {
        return "Rechner und Prozess unbekannt";
    }
    std::string process = text.substr(end + 1);
    if (!process.empty() && process.back() == '\n') {
        process.pop_back();
    }
    return "Rechner \u201E" + text.substr(0, end) + "\u201C, Prozess " + process;
}

// The lock file at `path` is still the file open as `fd` (a holder that ended
// removes it, and a newcomer must not lock the removed one).
bool still_named(int fd, const fs::path& path) {
    struct stat open_file {};
    struct stat named {};
    return ::fstat(fd, &open_file) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open_file.st_ino == named.st_ino && open_file.st_dev == named.st_dev;
}

} // namespace

CatalogueLocked::CatalogueLocked(std::string reason, std::string holder)
    : FileError(kLockFile, std::move(reason)), holder_(std::move(holder)) {}

CatalogueLock::CatalogueLock(const fs::path& directory) : path_(directory / kLockFile) {
    for (;;) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            throw catalogue::file_error(directory, kLockFile,
                                        "kann nicht angelegt werden (" +
                                            catalogue::error_text(errno) +
                                            "); ohne sie kann der Katalog nicht sicher bearbeitet "
                                            "werden.");
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const std::string holder = holder_text(fd);
            ::close(fd);
            if (error == EWOULDBLOCK) {
                throw CatalogueLocked(
                    "im Katalogordner " + catalogue::folder_text(directory) +
                        " zeigt: Der Katalog wird gerade mit konfig bearbeitet (" + holder + ").",
                    holder);
            }
            throw catalogue::file_error(directory, kLockFile,
                                        "kann nicht gesperrt werden (" +
                                            catalogue::error_text(error) + ").");
        }
        if (!still_named(fd, path_)) {
            ::close(fd);
            continue;
        }
        const std::string holder = this_computer() + "\n" + std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, holder.data(), holder.size(), 0) != static_cast<ssize_t>(holder.size())) {
            const int error = errno;
            ::unlink(path_.c_str());
            ::close(fd);
            throw catalogue::file_error(directory, kLockFile,
                                        "kann nicht geschrieben werden (" +
                                            catalogue::error_text(error) + ").");
        }
        fd_ = fd;
        return;
    }
}

CatalogueLock::~CatalogueLock() {
    // Removed while still locked, so that nobody takes over a file that goes.
    ::unlink(path_.c_str());
    ::close(fd_);
}

} // namespace rewrite
