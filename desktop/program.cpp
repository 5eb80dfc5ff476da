#include "desktop/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <system_error>

namespace desktop {

std::filesystem::path workingFolder() {
    std::error_code error;
    auto folder = std::filesystem::current_path(error);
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

int run(QApplication& app, const StartFunction& start) {
    installGermanTranslations(app);
    const std::unique_ptr<Session> session = start(workingFolder());
    if (!session) {
        return 1;
    }
    QObject::connect(session.get(), &Session::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}

} // namespace desktop
