#include "desktop/program.h"

#include <QApplication>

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

int run(QApplication& app, const StartFunction& start) {
    const std::unique_ptr<Session> session = start(workingFolder());
    if (!session) {
        return 1;
    }
    QObject::connect(session.get(), &Session::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}

} // namespace desktop
