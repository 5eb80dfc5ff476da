/*
 * Reads catalogue files through POSIX calls and words their failures in German. Each read opens
 * the file non-blocking and checks with fstat that it is a regular file, recording its size and
 * identity. It then reads the file in 16 KiB blocks. read_file_bytes_if_present collects the
 * blocks, while file_holds compares them against the expected bytes as they arrive. Errors pass
 * through unreadable, which throws AccessDenied for missing permission and otherwise returns a
 * FileError for the caller to throw.
 */
#include "catalogue/file_bytes.h"
#include "catalogue/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {

namespace {

constexpr std::size_t kReadBlockSize = 16 * 1024;

// Callers write throw unreadable(...). For EACCES or EPERM the throw happens inside this function,
// so the caller's throw never runs for those.
FileError unreadable(const std::filesystem::path& directory, const char* file_name, int error) {
    const FileError failed =
        file_error(directory, file_name, "kann nicht gelesen werden (" + error_text(error) + ").");
    if (error == EACCES || error == EPERM) {
        // Thrown as what it is, so that the screen gives the advice that helps.
        throw AccessDenied(failed.file(), failed.reason());
    }
    return failed;
}

// The catalogue file opened for reading with its size; none when it is missing.
struct OpenedFile {
    FileDescriptor file;
    std::size_t size;
    FileIdentity identity;
};

// Device and inode tell whether the name now leads to another file. Size and the modification time
// to the nanosecond tell a rewrite of the same file.
FileIdentity identity_of(const struct stat& status) {
    return {static_cast<unsigned long long>(status.st_dev),
            static_cast<unsigned long long>(status.st_ino), static_cast<long long>(status.st_size),
            static_cast<long long>(status.st_mtim.tv_sec),
            static_cast<long long>(status.st_mtim.tv_nsec)};
}

std::optional<OpenedFile> open_regular_file(const std::filesystem::path& directory,
                                            const char* file_name) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the
    // file type is checked before a single byte is read.
    FileDescriptor file(::open((directory / file_name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Only ENOENT means the file is missing. Every other failure, such as no permission or a path
    // part that is no folder, throws.
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw unreadable(directory, file_name, errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        throw unreadable(directory, file_name, errno);
    }
    // O_NONBLOCK stays set on the regular file that passes this check; for regular files it does
    // not change how read behaves.
    if (!S_ISREG(status.st_mode)) {
        throw file_error(directory, file_name, "ist keine Textdatei.");
    }
    return OpenedFile{std::move(file), static_cast<std::size_t>(status.st_size),
                      identity_of(status)};
}

// Reads the file block by block, handing each block to `take(block)` until it
// returns false; a read error throws the reader's wording.
template <typename Take>
void read_blocks(const std::filesystem::path& directory, const char* file_name, int fd,
                 Take&& take) {
    // The block lives on the stack, so neither reader allocates anything for the read itself.
    char block[kReadBlockSize];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        // A read of zero bytes is the end of the file.
        if (got == 0) {
            return;
        }
        if (got < 0) {
            // EINTR and EAGAIN retry the same read instead of failing it; every other errno throws
            // through unreadable.
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            throw unreadable(directory, file_name, errno);
        }
        // When take returns false the read stops early; file_holds relies on this at the first
        // block that differs.
        if (!take(std::string_view(block, static_cast<std::size_t>(got)))) {
            return;
        }
    }
}

} // namespace

std::string folder_text(const std::filesystem::path& directory) {
    // For example, the folder /srv/kat gives „/srv/kat“ with the German quote marks.
    return "\u201E" + directory.string() + "\u201C";
}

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
    case ELOOP:
        return "zu viele verkettete Verknüpfungen";
    case ENOMEM:
        return "zu wenig Speicher";
    case EAGAIN:
        return "vorübergehend nicht verfügbar";
    case EINTR:
        return "unterbrochen";
    case EEXIST:
        return "schon vorhanden";
    case ENOTEMPTY:
        return "Ordner ist nicht leer";
    case ENAMETOOLONG:
        return "Name zu lang";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case EFBIG:
        return "Datei zu groß";
    case EMLINK:
        return "zu viele Verweise";
    case EINVAL:
        return "ungültiger Aufruf";
    case EBADF:
        return "Datei nicht geöffnet";
    case ENOLCK:
        return "Sperren nicht möglich";
    case EOPNOTSUPP:
        return "vom Dateisystem nicht unterstützt";
    case ESTALE:
        return "Netzwerkdatei nicht mehr gültig";
    case ETIMEDOUT:
        return "Zeitüberschreitung";
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return "Netzwerkverbindung unterbrochen";
    case ENODEV:
    case ENXIO:
        return "Gerät nicht vorhanden";
    case EFAULT:
    case ERANGE:
        return "interner Fehler";
    default:
        // Any errno not listed falls through to its number, so the message still says which error
        // it was.
        return "unbekannter Systemfehler Nummer " + std::to_string(error);
    }
}

FileError file_error(const std::filesystem::path& directory, const char* file_name,
                     const std::string& what) {
    // FileError puts "Die Datei „file“ " in front of this reason. So file_error(dir, "gas.txt",
    // "ist keine Textdatei.") reads: Die Datei „gas.txt“ im Katalogordner „dir“ ist keine
    // Textdatei.
    return FileError(file_name, "im Katalogordner " + folder_text(directory) + " " + what);
}

FileError missing_file_error(const std::filesystem::path& directory, const char* file_name) {
    return FileError(file_name, "fehlt im Katalogordner " + folder_text(directory) + ".");
}

std::optional<std::string> read_file_bytes_if_present(const std::filesystem::path& directory,
                                                      const char* file_name,
                                                      FileIdentity* identity) {
    std::optional<OpenedFile> opened = open_regular_file(directory, file_name);
    if (!opened) {
        return std::nullopt;
    }
    // The identity is the one from before the first byte was read. A change during the read
    // therefore shows as a difference from a later file_identity.
    if (identity != nullptr) {
        *identity = opened->identity;
    }
    std::string bytes;
    try {
        // The reserve uses the size from fstat only to save reallocations. A file that grows
        // meanwhile is still read completely, because the loop runs to the end of the file and not
        // to that size.
        bytes.reserve(opened->size);
        read_blocks(directory, file_name, opened->file.get(), [&bytes](std::string_view block) {
            bytes.append(block);
            return true;
        });
    } catch (const std::bad_alloc&) {
        throw unreadable(directory, file_name, ENOMEM);
    } catch (const std::length_error&) {
        throw unreadable(directory, file_name, ENOMEM);
    }
    return bytes;
}

std::optional<FileIdentity> file_identity(const std::filesystem::path& directory,
                                          const char* file_name) {
    struct stat status {};
    // stat follows a link, just as the open in open_regular_file does, so both identities describe
    // the same target.
    if (::stat((directory / file_name).c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw unreadable(directory, file_name, errno);
    }
    return identity_of(status);
}

bool file_holds(const std::filesystem::path& directory, const char* file_name,
                const std::optional<std::string_view>& expected) {
    std::optional<OpenedFile> opened = open_regular_file(directory, file_name);
    // A missing file with no expected bytes is a match. Either one missing without the other is a
    // difference.
    if (!opened || !expected) {
        return !opened && !expected;
    }
    // The size is only a quick answer for a file that plainly changed; the
    // bytes decide, and a file that grows while it is read is caught by them.
    if (opened->size != expected->size()) {
        return false;
    }
    std::string_view rest = *expected;
    bool same = true;
    read_blocks(directory, file_name, opened->file.get(), [&](std::string_view block) {
        // A block that is not a prefix of the remaining bytes stops the read. A longer file fails
        // here once rest is shorter than the block. A shorter file ends with rest not empty and
        // fails the final check.
        same = rest.starts_with(block);
        rest.remove_prefix(same ? block.size() : 0);
        return same;
    });
    return same && rest.empty();
}

std::string read_file_bytes(const std::filesystem::path& directory, const char* file_name) {
    std::optional<std::string> bytes = read_file_bytes_if_present(directory, file_name);
    if (!bytes) {
        // Only the missing case becomes an error here; every other failure has already thrown
        // inside read_file_bytes_if_present.
        throw missing_file_error(directory, file_name);
    }
    return std::move(*bytes);
}

std::vector<std::string_view> split_lines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for_each_line(bytes, [&lines](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

} // namespace catalogue
