#include "konfig/screens/start.h"

#include "konfig/screens/menu_screen.h"

#include <QApplication>

// The logo lives in this static library's resources, which have to be
// registered by hand; Q_INIT_RESOURCE cannot stand inside a namespace.
static void registerResources() {
    Q_INIT_RESOURCE(konfig_screens);
}

namespace konfig {

std::unique_ptr<MenuScreen> start(const std::filesystem::path& catalogueDir) {
    static const bool registered = [] {
        registerResources();
        return true;
    }();
    (void)registered;
    auto menu = std::make_unique<MenuScreen>(catalogueDir);
    menu->showCentred();
    return menu;
}

int run(QApplication& app) {
    const auto menu = start(std::filesystem::current_path());
    return app.exec();
}

} // namespace konfig
