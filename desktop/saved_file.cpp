#include "desktop/saved_file.h"

#include "catalogue/file_bytes.h"
#include "catalogue/file_descriptor.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

QString quoted(const QString& text) {
    return QStringLiteral("\u201E%1\u201C").arg(text);
}

// Why `fileName` could not be written, by the system's error, read as the
// user sees it: a folder, a right, a disk.
QString reason(const QString& fileName, int error) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("den Ordner %1 gibt es nicht").arg(quoted(folder));
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie dürfen im Ordner %1 nicht schreiben").arg(quoted(folder));
    case EROFS:
        return QStringLiteral("der Datenträger des Ordners %1 ist schreibgeschützt")
            .arg(quoted(folder));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("der Datenträger ist voll");
    case EISDIR:
        return QStringLiteral("unter diesem Namen gibt es schon einen Ordner");
    default:
        return QString::fromStdString(catalogue::error_text(error));
    }
}

// Writes all of `bytes`; the error number, or 0.
int writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.constData() + written,
                                     static_cast<std::size_t>(bytes.size() - written));
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        written += done;
    }
    // A full disk may show only when the data reaches it. A device that
    // cannot be synced (EINVAL) has taken what it could.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        return errno;
    }
    return 0;
}

} // namespace

std::optional<QString> writeChosenFile(const QString& fileName, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(fileName);
    struct stat before {};
    const bool existed = ::stat(path.constData(), &before) == 0;
    catalogue::FileDescriptor file(
        ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        return reason(fileName, errno);
    }
    int error = writeAll(file.get(), bytes);
    const int closed = file.close();
    error = error != 0 ? error : closed;
    if (error == 0) {
        return std::nullopt;
    }
    // Half a PDF is no PDF; a file that was there before is the user's to keep.
    struct stat after {};
    if (!existed && ::stat(path.constData(), &after) == 0 && S_ISREG(after.st_mode)) {
        ::unlink(path.constData());
    }
    return reason(fileName, error);
}

} // namespace desktop
