#include "desktop/program.h"

#include "desktop/message_box.h"
#include "desktop/pictures.h"
#include "desktop/product_name.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace desktop {

namespace {

const QString kFolderOption = QStringLiteral("katalog");

// Set by answerWithoutDisplay when no window system is in sight and Qt runs
// on its offscreen platform: the program then says everything on the error
// stream and opens no window nobody could see.
bool displayMissing = false;

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

// The options both programs take.
struct CommandLine {
    QCommandLineParser parser;
    const QCommandLineOption folder{kFolderOption, QString(), QStringLiteral("ORDNER")};
    const QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    CommandLine() { parser.addOptions({folder, help, version}); }
};

// A command-line mistake: said on the error stream, with the way to the help.
int refuse(const Program& program, const QString& text) {
    print(stderr, QStringLiteral("%1: %2\nMehr dazu: %1 --help\n").arg(program.command, text));
    return 1;
}

void nameApplication(QApplication& app, const Program& program) {
    app.setOrganizationName(QString());
    // The name is the windows' class (WM_CLASS, the menu entry's
    // StartupWMClass) and the desktop entry's name without ".desktop" its
    // application id, so that the desktop matches each program's windows to
    // its menu entry and icon.
    app.setApplicationName(program.command);
    app.setApplicationVersion(QStringLiteral(KALVARO_VERSION));
    app.setDesktopFileName(QStringLiteral("de.kalvaro.") + program.command);
    app.setWindowIcon(windowIcon(program.command));
    MessageBox::setCaption(program.caption);
}

// The installed-package test's check that a program really comes up: once a
// window of the program is on screen, its name, title and the catalogue
// folder are printed and the program ends with 0. A start that shows a
// message instead never gets there; the test's time limit ends it.
void exitWhenShown(QApplication& app, const fs::path& folder) {
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, folder] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowHandle() != nullptr &&
                window->windowHandle()->isExposed()) {
                print(stdout,
                      QStringLiteral("Fenster gezeigt: %1 \u201E%2\u201C in %3\n")
                          .arg(window->objectName(), window->windowTitle(), quotedFolder(folder)));
                app.exit(0);
                return;
            }
        }
    });
    poll->start(10);
}

// Why the folder named by --katalog cannot be the catalogue folder, or
// nothing.
QString folderProblem(const fs::path& folder) {
    const QFileInfo info(QString::fromStdString(folder.string()));
    if (!info.exists()) {
        return QStringLiteral("Der Katalogordner %1 existiert nicht.").arg(quotedFolder(folder));
    }
    if (!info.isDir()) {
        return QStringLiteral("%1 ist kein Ordner, sondern eine Datei. Bitte nennen Sie nach "
                              "--katalog den Ordner, der die Katalogdateien enthält.")
            .arg(quotedFolder(folder));
    }
    if (!info.isReadable() || !info.isExecutable()) {
        return QStringLiteral("Der Katalogordner %1 kann nicht gelesen werden: Es fehlt die "
                              "Berechtigung.")
            .arg(quotedFolder(folder));
    }
    return {};
}

} // namespace

fs::path workingFolder() {
    std::error_code error;
    auto folder = fs::current_path(error);
    if (error) {
        return ".";
    }
    return folder;
}

bool installGermanTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void answerWithoutDisplay(int argc, char** argv, const QStringList& windowlessOptions) {
    QStringList arguments;
    bool platformNamed = false;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
        // Qt's own "-platform NAME" (or "--platform") wins over the environment.
        platformNamed =
            platformNamed || (i > 0 && (arguments.back() == QStringLiteral("-platform") ||
                                        arguments.back() == QStringLiteral("--platform")));
    }
    // Without a display, a wrong command line or a missing folder would end
    // inside Qt before the program could say so; on the offscreen platform
    // the program says it on the error stream instead.
    if (!platformNamed && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        displayMissing = true;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    CommandLine line;
    bool windowless = false;
    for (const QString& option : windowlessOptions) {
        line.parser.addOption(QCommandLineOption(option));
    }
    if (line.parser.parse(arguments)) {
        windowless = line.parser.isSet(line.help) || line.parser.isSet(line.version);
        for (const QString& option : windowlessOptions) {
            windowless = windowless || line.parser.isSet(option);
        }
    }
    if (windowless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

QString helpText(const Program& program, const CataloguePlaces& places) {
    QString usage;
    QString taskLines;
    for (const WindowlessTask& task : program.tasks) {
        usage += QStringLiteral(" [--%1]").arg(task.option);
        taskLines += QStringLiteral("  --%1").arg(task.option).leftJustified(20) +
                     task.description + QLatin1Char('\n');
    }
    return QStringLiteral(
               "Aufruf: %1 [--katalog ORDNER]%4\n"
               "\n"
               "%2\n"
               "\n"
               "Optionen:\n"
               "  --katalog ORDNER  die Katalogdateien (gas.txt, benzin.txt, diesel.txt,\n"
               "                    kraftstoff.txt) in ORDNER verwenden\n"
               "%5"
               "  -h, --help        diese Hilfe zeigen\n"
               "  -v, --version     die Versionsnummer zeigen\n"
               "\n"
               "Der Katalog wird in dieser Reihenfolge gesucht:\n"
               "  1. im Ordner, den --katalog nennt;\n"
               "  2. sonst im Arbeitsordner, wenn er eine der Katalogdateien enthält;\n"
               "  3. sonst im eigenen Katalogordner des Benutzers\n"
               "     %3,\n"
               "     der beim ersten Start aus dem mitgelieferten Beispielkatalog\n"
               "     angelegt wird.\n"
               "amortisation und konfig finden ihn auf dieselbe Weise; mit --katalog\n"
               "arbeiten beide auf einem gemeinsamen Ordner.\n")
        .arg(program.command, program.description, quotedFolder(places.userFolder), usage,
             taskLines);
}

int run(QApplication& app, const Program& program, const StartFunction& start) {
    nameApplication(app, program);
    return run(app, program, app.arguments(), installedPlaces(), start);
}

int run(QApplication& app, const Program& program, const QStringList& arguments,
        const CataloguePlaces& places, const StartFunction& start) {
    nameApplication(app, program);
    installGermanTranslations(app);
    CommandLine line;
    QCommandLineParser& parser = line.parser;
    std::vector<QCommandLineOption> taskOptions;
    for (const WindowlessTask& task : program.tasks) {
        taskOptions.emplace_back(task.option);
        parser.addOption(taskOptions.back());
    }
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return refuse(program, QStringLiteral("Unbekannte Option \u201E%1\u201C.")
                                       .arg(parser.unknownOptionNames().first()));
        }
        if (arguments.endsWith(QStringLiteral("--") + kFolderOption)) {
            return refuse(program, QStringLiteral("Nach --katalog fehlt der Ordner."));
        }
        return refuse(program, parser.errorText());
    }
    if (parser.isSet(line.help)) {
        print(stdout, helpText(program, places));
        return 0;
    }
    if (parser.isSet(line.version)) {
        print(stdout, QStringLiteral("%1 %2\n%3\n")
                          .arg(program.command, app.applicationVersion(), kCopyrightLine));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(program, QStringLiteral("Unerwartetes Argument \u201E%1\u201C.")
                                   .arg(parser.positionalArguments().first()));
    }

    // A windowless task is chosen by its option; without one the program
    // starts its window.
    const WindowlessTask* task = nullptr;
    for (std::size_t i = 0; i < program.tasks.size(); ++i) {
        if (parser.isSet(taskOptions[i])) {
            task = &program.tasks[i];
        }
    }

    fs::path folder;
    if (parser.isSet(line.folder)) {
        const QString given = parser.value(line.folder);
        folder = fs::absolute(places.workingFolder / given.toStdString()).lexically_normal();
        if (folder.filename().empty()) {
            folder = folder.parent_path(); // "ORDNER/" names the same folder
        }
        if (const QString problem = folderProblem(folder); !problem.isEmpty()) {
            // Started from a menu entry, no terminal shows the error stream;
            // a windowless task has no window to show a message in.
            if (task == nullptr && !displayMissing) {
                MessageBox::warning(nullptr,
                                    problem + QStringLiteral("\n\nDas Programm wird beendet."));
            }
            return refuse(program, problem);
        }
    } else {
        try {
            folder = findCatalogue(places);
        } catch (const SeedError& error) {
            if (task != nullptr || displayMissing) {
                return refuse(program, error.text());
            }
            MessageBox::warning(nullptr,
                                error.text() + QStringLiteral("\n\nDas Programm wird beendet."));
            return 1;
        }
    }

    if (task != nullptr) {
        return task->run(folder);
    }
    if (displayMissing) {
        print(stderr, QStringLiteral("%1: Es ist keine grafische Sitzung erreichbar (weder DISPLAY "
                                     "noch WAYLAND_DISPLAY ist gesetzt), daher kann kein Fenster "
                                     "geöffnet werden.\n")
                          .arg(program.command));
        return 1;
    }
    const std::unique_ptr<Session> session = start(folder);
    if (!session) {
        return 1;
    }
    QObject::connect(session.get(), &Session::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (qEnvironmentVariableIsSet(kExitWhenShown)) {
        exitWhenShown(app, folder);
    }
    return app.exec();
}

} // namespace desktop
