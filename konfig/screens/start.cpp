#include "konfig/screens/start.h"

#include "desktop/message_box.h"
#include "desktop/program.h"
#include "konfig/screens/konfig_window.h"
#include "konfig/screens/menu_screen.h"

#include <QApplication>

namespace konfig {

std::unique_ptr<Coordinator> start(const std::filesystem::path& catalogueDir) {
    desktop::MessageBox::setCaption(QString::fromUtf8(kCaption));
    auto coordinator = std::make_unique<Coordinator>(catalogueDir);
    coordinator->menu().showCentred();
    return coordinator;
}

int run(QApplication& app) {
    const desktop::Program program{
        QStringLiteral("konfig"),
        QStringLiteral("Werkzeug des Betreuers: pflegt die Kraftstoffpreise und die drei "
                       "Fahrzeugkataloge."),
        QString::fromUtf8(kCaption)};
    return desktop::run(app, program,
                        [](const std::filesystem::path& folder) { return start(folder); });
}

} // namespace konfig
