#include "konfig/rewrite/catalogue_lock.h"

#include "catalogue/file_bytes.h"
#include "konfig/rewrite/atomic_replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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

// The user konfig runs as: the full name the account gives, with the login
// name, so that a colleague knows whom to ask.
std::string this_user() {
    const struct passwd* account = ::getpwuid(::geteuid());
    if (account == nullptr || account->pw_name == nullptr) {
        const char* login = std::getenv("USER");
        return login != nullptr ? login : "unbekannt";
    }
    std::string full_name = account->pw_gecos != nullptr ? account->pw_gecos : "";
    full_name = full_name.substr(0, full_name.find(','));
    if (full_name.empty() || full_name == account->pw_name) {
        return account->pw_name;
    }
    return full_name + " (" + account->pw_name + ")";
}

// "Benutzer „…“ auf Rechner „…“, Prozess …" from the lock file's lines:
// computer, process and user (a lock file of an older konfig has no user).
std::string holder_text(int fd) {
    char bytes[512] = {};
    const ssize_t got = ::pread(fd, bytes, sizeof bytes - 1, 0);
    std::string text(bytes, got > 0 ? static_cast<std::size_t>(got) : 0);
    std::vector<std::string> lines;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.erase(0, end + 1);
    }
    if (lines.size() < 2) {
        return "Benutzer, Rechner und Prozess unbekannt";
    }
    const std::string where = "Rechner \u201E" + lines[0] + "\u201C, Prozess " + lines[1];
    if (lines.size() < 3 || lines[2].empty()) {
        return where;
    }
    return "Benutzer \u201E" + lines[2] + "\u201C auf " + where;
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
        const std::string holder =
            this_computer() + "\n" + std::to_string(::getpid()) + "\n" + this_user() + "\n";
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, holder.data(), holder.size(), 0) != static_cast<ssize_t>(holder.size())) {
            const int error = errno;
            ::unlink(path_.c_str());
            ::close(fd);
            throw catalogue::file_error(directory, kLockFile,
                                        "kann nicht geschrieben werden (" +
                                            catalogue::error_text(error) + ").");
        }
        // Readable like the catalogue (it names who edits it), whatever the umask.
        ::fchmod(fd, shared_mode(directory));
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
