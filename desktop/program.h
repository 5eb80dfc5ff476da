#pragma once
// The one way both programs start: the catalogue folder is the working
// directory, the program's start function shows its first window, and the
// event loop runs until the program says it has finished (or its last window
// is closed).

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>

class QApplication;
class QCoreApplication;

namespace desktop {

// What a started program hands back: it announces its end with `finished`.
class Session : public QObject {
    Q_OBJECT
  signals:
    void finished();
};

// The folder the program works in: the working directory, or "." when it
// cannot be named (it was deleted, or a parent is not readable).
std::filesystem::path workingFolder();

// Installs Qt's own German texts (Debian's qt6-translations-l10n), so that
// standard buttons and dialogs speak German like the rest of the program.
// False when the translations are not installed; the program then runs with
// Qt's English standard texts.
bool installGermanTranslations(QCoreApplication& app);

// Starts a program on `workingFolder()`: `start` loads and shows its first
// window and returns its session, or nullptr after it has told the user why
// it cannot start. German translations are installed first. Returns the exit code: 1 when it could
// not start, else the event loop's.
using StartFunction = std::function<std::unique_ptr<Session>(const std::filesystem::path&)>;
int run(QApplication& app, const StartFunction& start);

} // namespace desktop
