// Opens each of konfig's five screens on a catalogue folder and saves a PNG of
// it, with a question and a refusal as konfig shows them in German:
//
//   konfig_screenshots <catalogue folder> <picture folder> [<long-name folder>
//                      [<faulty folder>]]
//
// A long-name folder is a second catalogue whose first vehicle of each file
// has a model name far longer than its places: the pick list (also open and
// with the name's tooltip), the gas vehicle editor and the diesel editor are
// saved on it as well. A faulty folder is a catalogue with problems, for the
// window "Katalog prüfen". Needs a display (scripts/screenshots-konfig runs it
// under Xvfb). Messages are shown only for their pictures and closed
// unanswered, so nothing waits for a click; nothing is stored.

#include "desktop/message_box.h"
#include "desktop/program.h"
#include "desktop/screenshot.h"
#include "konfig/screens/menu_screen.h"
#include "konfig/screens/start.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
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

template <typename Control> Control* control(const char* screen, const char* name) {
    QWidget* window = screenNamed(screen);
    auto* found = window ? window->findChild<Control*>(QLatin1String(name)) : nullptr;
    if (found == nullptr) {
        std::fprintf(stderr, "%s: no %s\n", screen, name);
    }
    return found;
}

bool click(const char* screen, const char* button) {
    auto* target = control<QAbstractButton>(screen, button);
    if (target == nullptr) {
        return false;
    }
    target->click();
    settle();
    return true;
}

bool pick(int position) {
    auto* list = control<QComboBox>("Form2", "Combo1");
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

// The button pressed with its box shown, as the maintainer sees it.
bool saveAnswer(const char* screen, const char* button, const QDir& out, const QString& file) {
    return desktop::saveModalScreenshot(out.filePath(file),
                                        [screen, button] { click(screen, button); });
}

bool saveNewVehicle(const QDir& out);

// "Abbrechen" of a screen with typed changes, answering "Ja" to the question.
bool discard(const char* screen) {
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
    return click(screen, "Command1");
}

// The pick list searching "Korvus T", then back to its first vehicle.
bool saveSearch(const QDir& out) {
    auto* search = control<QLineEdit>("Form2", "Text1");
    if (search == nullptr) {
        return false;
    }
    search->setText(QStringLiteral("Korvus T"));
    const bool saved = save("Form2", out, QStringLiteral("konfig-3-pick-list-search.png"));
    search->clear();
    return saved && pick(1);
}

// Every screen, the delete question and the refusal of a price typed with a
// decimal point, on the example catalogue.
bool saveScreens(const QDir& out) {
    bool ok = save("Form1", out, QStringLiteral("konfig-1-menu.png")) &&
              click("Form1", "Command2") &&
              save("Form3", out, QStringLiteral("konfig-2-fuel-prices.png"));
    if (auto* price = control<QLineEdit>("Form3", "Text3")) {
        price->setText(QStringLiteral("1.15"));
        ok = saveAnswer("Form3", "Command2", out,
                        QStringLiteral("konfig-2-fuel-prices-refused.png")) &&
             ok;
    }
    // The refused price is discarded: "Ja" to the question.
    desktop::MessageBox::setNextAnswer(desktop::MessageBox::Answer::Yes);
    return click("Form3", "Command1") && click("Form1", "Command3") && pick(1) &&
           save("Form2", out, QStringLiteral("konfig-3-pick-list.png")) && saveSearch(out) &&
           click("Form2", "Command2") &&
           save("Form4", out, QStringLiteral("konfig-4-gas-editor.png")) &&
           saveAnswer("Form4", "Command3", out,
                      QStringLiteral("konfig-4-gas-editor-delete-question.png")) &&
           click("Form4", "Command1") && click("Form2", "Command1") && click("Form1", "Command5") &&
           pick(1) && click("Form2", "Command2") &&
           save("Form5", out, QStringLiteral("konfig-5-diesel-editor.png")) &&
           click("Form5", "Command1") && click("Form2", "Command1") && saveNewVehicle(out) && ok;
}

// A new gas vehicle with a maker one letter too long and a consumption far
// beyond its range: the hint beside the name and the refusal.
bool saveNewVehicle(const QDir& out) {
    if (!(click("Form1", "Command3") && pick(0) && click("Form2", "Command2"))) {
        return false;
    }
    auto* maker = control<QLineEdit>("Form4", "Text1");
    auto* model = control<QPlainTextEdit>("Form4", "Text2");
    auto* consumption = control<QLineEdit>("Form4", "Text6");
    if (maker == nullptr || model == nullptr || consumption == nullptr) {
        return false;
    }
    maker->setText(QStringLiteral("Überlandwerke"));
    model->setPlainText(QStringLiteral("Kombi 1.4 TGI"));
    consumption->setText(QStringLiteral("1.000"));
    return save("Form4", out, QStringLiteral("konfig-4-gas-editor-new.png")) &&
           saveAnswer("Form4", "Command2", out,
                      QStringLiteral("konfig-4-gas-editor-name-refused.png")) &&
           saveAnswer("Form4", "Command1", out,
                      QStringLiteral("konfig-4-gas-editor-discard-question.png")) &&
           discard("Form4") && click("Form2", "Command1");
}

// The last row of "Katalog prüfen" chosen (the fuel prices come last).
bool chooseLastProblem() {
    auto* list = control<QTableWidget>("Form6", "List1");
    if (list == nullptr || list->rowCount() == 0) {
        return false;
    }
    list->setCurrentCell(list->rowCount() - 1, 0);
    return true;
}

// The window "Katalog prüfen" on a faulty catalogue, and the editors of its
// first and last row, each with its faulty field marked.
bool saveCheck(const QDir& out) {
    return click("Form1", "Command6") &&
           save("Form6", out, QStringLiteral("konfig-9-catalogue-check.png")) &&
           click("Form6", "Command2") &&
           save("Form4", out, QStringLiteral("konfig-9-catalogue-check-editor.png")) &&
           click("Form4", "Command1") && chooseLastProblem() && click("Form6", "Command2") &&
           save("Form3", out, QStringLiteral("konfig-9-catalogue-check-fuel-prices.png")) &&
           click("Form3", "Command1") && click("Form6", "Command1");
}

// The first vehicle's long name in the pick list, the gas vehicle editor and
// the diesel editor, whose list of gas vehicles shows it too.
bool saveLongName(const QDir& out) {
    const auto file = [&out](const char* name) { return out.filePath(QString::fromUtf8(name)); };
    return click("Form1", "Command3") && pick(1) &&
           save("Form2", out, QStringLiteral("konfig-6-long-name-pick-list.png")) &&
           desktop::saveOpenListScreenshot(control<QComboBox>("Form2", "Combo1"),
                                           file("konfig-6-long-name-pick-list-open.png")) &&
           desktop::saveTooltipScreenshot(control<QComboBox>("Form2", "Combo1"),
                                          file("konfig-6-long-name-pick-list-tooltip.png")) &&
           click("Form2", "Command2") &&
           save("Form4", out, QStringLiteral("konfig-7-long-name-gas-editor.png")) &&
           click("Form4", "Command1") && click("Form2", "Command1") && click("Form1", "Command5") &&
           pick(1) && click("Form2", "Command2") &&
           save("Form5", out, QStringLiteral("konfig-8-long-name-diesel-editor.png")) &&
           desktop::saveOpenListScreenshot(control<QComboBox>("Form5", "Combo1"),
                                           file("konfig-8-long-name-diesel-editor-open.png")) &&
           click("Form5", "Command1");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr,
                     "usage: %s <catalogue folder> <picture folder> [<long-name folder> "
                     "[<faulty folder>]]\n",
                     argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    desktop::MessageBox::setQuiet(true);
    // Qt's own buttons in German, as konfig shows them.
    desktop::installGermanTranslations(app);
    auto konfig = konfig::start(argv[1]);
    bool ok = konfig != nullptr && saveScreens(out);
    if (argc >= 4) {
        konfig.reset();
        konfig = konfig::start(argv[3]);
        ok = konfig != nullptr && saveLongName(out) && ok;
    }
    if (argc == 5) {
        konfig.reset();
        konfig = konfig::start(argv[4]);
        ok = konfig != nullptr && saveCheck(out) && ok;
    }
    return ok ? 0 : 1;
}
