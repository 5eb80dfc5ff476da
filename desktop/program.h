#pragma once
// The one way both programs start: the command line is read, the catalogue
// folder is found (see catalogue_location.h), the program's start function
// shows its first window, and the event loop runs until the program says it
// has finished (or its last window is closed).

#include "desktop/catalogue_location.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QCoreApplication;

namespace desktop {

// What a started program hands back: it announces its end with `finished`.
class Session : public QObject {
    Q_OBJECT
  signals:
    void finished();
};

// A job a program does on its catalogue folder without any window, chosen by
// an option of its own (`konfig --pruefen`): it runs on the folder found as
// for the window, says what it has to say on the standard streams, and its
// result is the program's exit code.
struct WindowlessTask {
    QString option;      // "pruefen"
    QString description; // its lines in --help, indented to the options' column
    std::function<int(const std::filesystem::path&)> run;
};

// What the command line and the messages before the first window need.
struct Program {
    QString command;     // "amortisation"
    QString description; // one German sentence for --help
    QString caption;     // the title of the program's messages
    std::vector<WindowlessTask> tasks = {};
};

// The folder the program works in: the working directory, or "." when it
// cannot be named (it was deleted, or a parent is not readable).
std::filesystem::path workingFolder();

// Installs Qt's own German texts (Debian's qt6-translations-l10n), so that
// standard buttons and dialogs speak German like the rest of the program.
// False when the translations are not installed; the program then runs with
// Qt's English standard texts.
bool installGermanTranslations(QCoreApplication& app);

// Starts a program: reads `--katalog ORDNER`, `--help` and `--version` from
// the application's arguments, finds the catalogue folder in the installed
// places and lets `start` load and show its first window there. `start`
// returns the session, or nullptr after it has told the user why it cannot
// start. German translations are installed first. Returns the exit code: 0
// after --help or --version, 1 for a command line that cannot be used or when
// the program could not start, else the event loop's.
using StartFunction = std::function<std::unique_ptr<Session>(const std::filesystem::path&)>;
int run(QApplication& app, const Program& program, const StartFunction& start);

// The same on given arguments (the first is the program's name) and places.
int run(QApplication& app, const Program& program, const QStringList& arguments,
        const CataloguePlaces& places, const StartFunction& start);

// Set in the environment, the program ends with 0 as soon as its first
// window is on screen, after printing the window's name and title: how the
// package test sees an installed program come up.
inline constexpr const char* kExitWhenShown = "KALVARO_EXIT_WHEN_SHOWN";

// --help and --version only print a text, and a windowless task (its option
// among `windowlessOptions`) needs no window either. Called in main before
// the QApplication is made, it lets Qt use its offscreen platform for them,
// so that they also answer in a terminal or a script without a display
// (instead of ending because no window system can be reached). Without any
// display in sight (no DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or
// -platform) the offscreen platform is taken whatever the command line says:
// `run` then checks it as always and says every mistake on the error stream,
// and a start that needs a window ends with 1 after saying why.
void answerWithoutDisplay(int argc, char** argv, const QStringList& windowlessOptions = {});

// The text of --help: the options and the order in which the catalogue is
// looked for.
QString helpText(const Program& program, const CataloguePlaces& places);

} // namespace desktop
