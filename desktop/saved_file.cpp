#include "desktop/saved_file.h"

#include "catalogue/file_bytes.h"
#include "catalogue/file_descriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
        return QStringLiteral("Den Ordner %1 gibt es nicht").arg(quoted(folder));
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie dürfen im Ordner %1 nicht schreiben").arg(quoted(folder));
    case EROFS:
        return QStringLiteral("Der Datenträger des Ordners %1 ist schreibgeschützt")
            .arg(quoted(folder));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Der Datenträger ist voll");
    case EFBIG:
        return QStringLiteral("Die Datei wird größer, als der Datenträger oder das System zulässt");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner");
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

// A device or a pipe the user named takes the bytes as they come: there is
// nothing to replace, and a temporary beside it would land among the devices.
std::optional<QString> writeToDevice(const QString& fileName, const QByteArray& bytes) {
    catalogue::FileDescriptor file(
        ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return reason(fileName, errno);
    }
    int error = writeAll(file.get(), bytes);
    const int closed = file.close();
    error = error != 0 ? error : closed;
    if (error == 0) {
        return std::nullopt;
    }
    return reason(fileName, error);
}

} // namespace

std::optional<QString> writeChosenFile(const QString& fileName, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(fileName);
    struct stat existing {};
    if (::stat(path.constData(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
        !S_ISDIR(existing.st_mode)) {
        return writeToDevice(fileName, bytes);
    }
    // A temporary beside the file, synced and renamed over it: the file is
    // wholly the old one or wholly the new one, never half a PDF, and an
    // older file stays as it was when the disk fills up.
    QSaveFile file(fileName);
    errno = 0;
    if (QFileInfo(fileName).isDir()) {
        return reason(fileName, EISDIR);
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return reason(fileName, errno != 0 ? errno : EACCES);
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 done = file.write(bytes.constData() + written, bytes.size() - written);
        if (done <= 0) {
            const int error = errno != 0 ? errno : EIO;
            file.cancelWriting();
            return reason(fileName, error);
        }
        written += done;
    }
    errno = 0;
    if (!file.commit()) {
        return reason(fileName, errno != 0 ? errno : EIO);
    }
    return std::nullopt;
}

} // namespace desktop
