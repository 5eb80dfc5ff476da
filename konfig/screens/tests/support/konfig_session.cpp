/*
 * Runs konfig in-process on the fixture catalogue, written into a temporary folder, and holds the
 * steps the screen tests share. The constructor silences message boxes and writes the catalogue;
 * start() then creates the coordinator on that folder and pins its today to kToday. Screens are
 * found by object name among the top-level widgets and controls by name below them, so the static
 * helpers need no session object. Files go in and out as raw bytes with CR LF line ends, and
 * settle() deletes windows whose deletion was deferred.
 */
#include "support/konfig_session.h"

#include "desktop/message_box.h"
#include "konfig/screens/start.h"
#include "testsupport/example_catalogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace konfig_test {

namespace {

// Copies each line's bytes unchanged; no text encoding is converted.
QByteArrayList byteLines(const std::vector<std::string>& lines) {
    QByteArrayList bytes;
    for (const std::string& line : lines) {
        bytes << QByteArray::fromStdString(line);
    }
    return bytes;
}

} // namespace

QByteArrayList gasLines() {
    return byteLines(testsupport::konfig_catalogue().gas);
}

QByteArrayList petrolLines() {
    return byteLines(testsupport::konfig_catalogue().petrol);
}

QByteArrayList dieselLines() {
    return byteLines(testsupport::konfig_catalogue().diesel);
}

// Message boxes are silenced and cleared before any screen exists, so MessageBox::shownTexts later
// holds only this session's texts.
KonfigSession::KonfigSession() {
    desktop::MessageBox::setQuiet(true);
    desktop::MessageBox::clearShown();
    testsupport::write_catalogue(folder_, testsupport::konfig_catalogue());
}

// The coordinator goes first and its deferred deletions are carried out afterwards; the folder_
// member is destroyed only after this body has run.
KonfigSession::~KonfigSession() {
    konfig_.reset();
    settle();
}

void KonfigSession::write(const char* file, const QByteArrayList& lines) {
    QByteArray bytes;
    for (const auto& line : lines) {
        // Every line gets CR LF, the last one included: {"a","b"} becomes "a\r\nb\r\n".
        bytes += line + "\r\n";
    }
    writeBytes(file, bytes);
}

void KonfigSession::writeBytes(const char* file, const QByteArray& bytes) {
    folder_.write(file, bytes.toStdString());
}

QByteArray KonfigSession::bytes(const char* file) const {
    return QByteArray::fromStdString(folder_.read(file));
}

// For "a\r\nb\r\n" the final CR LF is chopped, the split at '\n' gives "a\r" and "b", and the
// trailing CR is dropped, giving "a" and "b". An empty file, or one holding only CR LF, gives no
// lines.
QByteArrayList KonfigSession::lines(const char* file) const {
    QByteArray all = bytes(file);
    if (all.endsWith("\r\n")) {
        all.chop(2);
    }
    QByteArrayList lines;
    if (!all.isEmpty()) {
        for (QByteArray line : all.split('\n')) {
            lines << (line.endsWith('\r') ? line.chopped(1) : line);
        }
    }
    return lines;
}

void KonfigSession::remove(const char* file) {
    folder_.remove(file);
}

std::filesystem::path KonfigSession::dir() const {
    return folder_.path();
}

// A second call replaces the earlier coordinator.
konfig::MenuScreen& KonfigSession::start() {
    konfig_ = konfig::start(dir());
    konfig_->setToday([] { return kToday; });
    return konfig_->menu();
}

// The class check leaves out message boxes and other top-level widgets; a hidden screen whose
// deletion is still pending is found until settle() runs.
QWidget* KonfigSession::screen(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("konfig::KonfigWindow") &&
            window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

// Only warns and returns nullptr; failing the test is left to the caller's QVERIFY.
QObject* findControl(const char* screenName, const char* controlName) {
    QWidget* window = KonfigSession::screen(screenName);
    if (window == nullptr) {
        qWarning("screen %s is not loaded", screenName);
        return nullptr;
    }
    QObject* found = window->findChild<QObject*>(QLatin1String(controlName));
    if (found == nullptr) {
        qWarning("%s has no control %s", screenName, controlName);
    }
    return found;
}

// Walks every pixel of a fresh grab and needs an exact match, so blended edge pixels do not count.
bool showsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

QColor colourAt(QWidget* widget, const QPoint& point) {
    return widget->grab().toImage().pixelColor(point);
}

// On failure QVERIFY2 records it and returns from click only, so the caller goes on.
void KonfigSession::click(const char* screenName, const char* buttonName) {
    auto* button = control<QAbstractButton>(screenName, buttonName);
    QVERIFY2(button != nullptr, buttonName);
    QVERIFY2(button->isVisible(), buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Carries out only the posted DeferredDelete events; no other pending event is processed.
void KonfigSession::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KonfigSession::backToMenu() {
    // An editor leads back to its pick list, the pick list to the menu.
    if (QWidget* list = screen("Form2"); list != nullptr && list->isVisible()) {
        // Runs only while the pick list is shown; from the menu, nothing happens.
        click("Form2", "Command1");
        settle();
    }
}

void KonfigSession::openEditor(const char* menuButton, int position) {
    backToMenu();
    click("Form1", menuButton);
    auto* list = control<QComboBox>("Form2", "Combo1");
    QVERIFY(list != nullptr);
    // Sets the index directly, without opening the drop-down, before "weiter" opens the editor.
    list->setCurrentIndex(position);
    click("Form2", "Command2");
}

} // namespace konfig_test
