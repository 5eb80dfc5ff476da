/*
 * Builds a catalogue folder for the screen tests and helpers that start the calculator on it and
 * drive Form1. Catalogue owns a temporary folder, which its constructor fills with the input
 * defaults' catalogue. write converts each UTF-8 text through catalogueBytes and then hands the
 * bytes to writeLines. startOn silences message boxes and clears the record of shown ones before
 * start, then fixes the wizard's today to kToday. choose, click and text all find widgets by
 * object name through child.
 */
#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/look.h"
#include "desktop/message_box.h"

#include "catalogue/cp1252.h"
#include "testsupport/example_catalogues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace amortisation::testing {

Catalogue::Catalogue() {
    testsupport::write_catalogue(folder_, testsupport::input_defaults_catalogue());
}

std::filesystem::path Catalogue::dir() const {
    return folder_.path();
}

void Catalogue::write(const char* name, const QStringList& lines) const {
    std::vector<std::string> bytes;
    for (const QString& line : lines) {
        // Each line is converted on its own, so one line that cannot be converted stops the whole
        // write.
        bytes.push_back(catalogueBytes(line));
    }
    writeLines(name, bytes);
}

void Catalogue::writeLines(const char* name, const std::vector<std::string>& lines) const {
    folder_.write_lines(name, lines);
}

std::string catalogueBytes(const QString& text) {
    const auto converted = catalogue::utf8_to_cp1252(text.toStdString());
    if (!converted) {
        // qFatal ends the whole process rather than failing one test.
        qFatal("no Windows-1252 text: %s", qPrintable(text));
    }
    return *converted;
}

void Catalogue::remove(const char* name) const {
    folder_.remove(name);
}

std::unique_ptr<Wizard> startOn(const Catalogue& catalogue) {
    desktop::MessageBox::setQuiet(true);
    // Cleared before start, so a test looking at shown messages sees only those from this start
    // onward.
    desktop::MessageBox::clearShown();
    auto wizard = start(catalogue.dir());
    if (wizard) {
        // A null wizard is passed back untouched, so a test can check that start failed.
        wizard->setToday([] { return kToday; });
    }
    return wizard;
}

QStringList entries(const QComboBox* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        result.append(list->itemText(i));
    }
    return result;
}

QString text(const QWidget* window, const QString& name) {
    const QWidget* widget = child<QWidget>(window, name);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    // Anything that is neither a label nor a button is read through look::boxText.
    return look::boxText(widget);
}

void choose(Wizard& wizard, int position, bool diesel) {
    // `position` indexes the vehicle list directly: 0 is its first entry.
    wizard.form1().vehicleList()->setCurrentIndex(position);
    (diesel ? wizard.form1().option(catalogue::Comparison::Diesel)
            : wizard.form1().option(catalogue::Comparison::Petrol))
        ->setChecked(true);
    click(&wizard.form1(), QStringLiteral("Command1"));
}

void click(const QWidget* window, const QString& buttonName) {
    auto* button = child<QAbstractButton>(window, buttonName);
    // On failure QVERIFY2 returns from click only, with the button's name as the message, so the
    // caller goes on.
    QVERIFY2(button != nullptr, qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace amortisation::testing
