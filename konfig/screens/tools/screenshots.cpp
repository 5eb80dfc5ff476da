// Opens each of konfig's five screens on a catalogue folder and saves a PNG of
// it: konfig_screenshots <catalogue folder> <picture folder>. Needs a display
// (scripts/screenshots-konfig runs it under Xvfb). Messages are not shown, so
// nothing waits for a click; nothing is stored.

#include "desktop/message_box.h"
#include "desktop/screenshot.h"
#include "konfig/screens/menu_screen.h"
#include "konfig/screens/start.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QThread>

#include <cstdio>

namespace {

QWidget* screenNamed(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("konfig::KonfigWindow") && window->isVisible() &&
            window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(30);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool click(const char* screen, const char* button) {
    QWidget* window = screenNamed(screen);
    auto* target = window ? window->findChild<QAbstractButton*>(QLatin1String(button)) : nullptr;
    if (target == nullptr) {
        std::fprintf(stderr, "%s: no button %s\n", screen, button);
        return false;
    }
    target->click();
    settle();
    return true;
}

bool pick(int position) {
    QWidget* window = screenNamed("Form2");
    auto* list = window ? window->findChild<QComboBox*>(QStringLiteral("Combo1")) : nullptr;
    if (list == nullptr || position >= list->count()) {
        std::fprintf(stderr, "pick list has no position %d\n", position);
        return false;
    }
    list->setCurrentIndex(position);
    return true;
}

bool save(const char* screen, const QDir& out, const QString& file) {
    settle();
    return desktop::saveScreenshot(screenNamed(screen), out.filePath(file));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <catalogue folder> <picture folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    desktop::MessageBox::setQuiet(true);
    const auto menu = konfig::start(argv[1]);

    const bool ok = save("Form1", out, QStringLiteral("konfig-1-menu.png")) &&
                    click("Form1", "Command2") &&
                    save("Form3", out, QStringLiteral("konfig-2-fuel-prices.png")) &&
                    click("Form3", "Command1") && click("Form1", "Command3") && pick(1) &&
                    save("Form2", out, QStringLiteral("konfig-3-pick-list.png")) &&
                    click("Form2", "Command2") &&
                    save("Form4", out, QStringLiteral("konfig-4-gas-editor.png")) &&
                    click("Form4", "Command1") && click("Form1", "Command5") && pick(1) &&
                    click("Form2", "Command2") &&
                    save("Form5", out, QStringLiteral("konfig-5-diesel-editor.png")) &&
                    click("Form5", "Command1");
    return ok ? 0 : 1;
}
