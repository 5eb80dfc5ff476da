#pragma once
// Writing a file the user named in a save dialog, with what went wrong said
// in the user's words: the folder that is not there, a folder the user may
// not write in, a full disk.

#include <QByteArray>
#include <QString>

#include <optional>

namespace desktop {

// Writes `bytes` as `fileName` (replacing a file of that name, which the
// save dialog has asked about). Returns why it could not, as the end of a
// sentence ("der Datenträger ist voll"), or nothing when the file is written
// and synced. A file it created is removed again when writing fails.
std::optional<QString> writeChosenFile(const QString& fileName, const QByteArray& bytes);

} // namespace desktop
