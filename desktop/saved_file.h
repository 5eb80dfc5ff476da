#pragma once
// Writing a file the user named in a save dialog, with what went wrong said
// in the user's words: the folder that is not there, a folder the user may
// not write in, a full disk.

#include <QByteArray>
#include <QString>

#include <optional>

namespace desktop {

// Writes `bytes` as `fileName` (replacing a file of that name, which the
// save dialog has asked about) through a synced temporary renamed over it.
// Returns why it could not, as the end of a sentence ("der Datenträger ist
// voll"), or nothing when the file is written. When writing fails, a file
// that was there before is left as it was and no temporary stays behind.
std::optional<QString> writeChosenFile(const QString& fileName, const QByteArray& bytes);

} // namespace desktop
