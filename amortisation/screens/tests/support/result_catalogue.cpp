/*
 * Writes the worked examples' four catalogue files and walks a wizard from Form1 through an input
 * screen to its result screen. It types as a user does. openExample turns a named example into a
 * list position, a fuel and field texts, and passes them to openResult; positionOf maps examples
 * onto the fixed k… positions. fieldTexts and shown read a result screen back.
 */
#include "support/result_catalogue.h"

#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"

#include "testsupport/example_catalogues.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace amortisation::testing {

void writeWorkedExamples(const Catalogue& catalogue) {
    const testsupport::CatalogueFiles files = testsupport::worked_examples_catalogue();
    catalogue.writeLines("gas.txt", files.gas);
    catalogue.writeLines("benzin.txt", files.petrol);
    catalogue.writeLines("diesel.txt", files.diesel);
    // The fuel prices are a single line, so they are wrapped in a one-element list.
    catalogue.writeLines("kraftstoff.txt", {files.fuel_prices});
}

int positionOf(const testsupport::WorkedExample& example) {
    if (example.comparison == catalogue::Comparison::Conversion) {
        return kConversion;
    }
    // Every example that is neither a conversion nor "DieselConsumption4.5" lands on kZafira,
    // diesel examples included.
    return example.name == "DieselConsumption4.5" ? kThriftyDiesel : kZafira;
}

QWidget* openResult(Wizard& wizard, int position, bool diesel,
                    const QMap<QString, QString>& inputs) {
    choose(wizard, position, diesel);
    // The conversion position leads to Form5 and every other position to Form2; null means that
    // screen did not open.
    QWidget* input = position == kConversion ? static_cast<QWidget*>(wizard.form5())
                                             : static_cast<QWidget*>(wizard.form2());
    if (input == nullptr) {
        return nullptr;
    }
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        auto* field = child<QLineEdit>(input, it.key());
        if (field == nullptr) {
            qWarning("no input field %s", qPrintable(it.key()));
            // Stops before pressing the button, so the test gets nullptr instead of a result for
            // partial inputs.
            return nullptr;
        }
        // Typed as a user types it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, it.value());
    }
    click(input, QStringLiteral("Command1(0)"));
    return wizard.resultScreen();
}

QWidget* openExample(Wizard& wizard, const std::string& name) {
    const testsupport::WorkedExample& example = testsupport::worked_example(name);
    QMap<QString, QString> typed;
    for (const auto& [field, input] : example.inputs) {
        typed.insert(QString::fromStdString(field), QString::fromStdString(input));
    }
    return openResult(wizard, positionOf(example),
                      example.comparison == catalogue::Comparison::Diesel, typed);
}

void clickLink(const QWidget* window) {
    auto* link = child<QWidget>(window, QStringLiteral("Label99"));
    // On failure QVERIFY returns from clickLink only.
    QVERIFY(link != nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
}

QMap<QString, QString> fieldTexts(const QWidget* window) {
    QMap<QString, QString> texts;
    // Static, so it is compiled once; the anchors let "Text12" match but not "Text12a" or
    // "Label1".
    static const QRegularExpression fieldName(QStringLiteral("^Text\\d+$"));
    for (const QWidget* widget : window->findChildren<QWidget*>(fieldName)) {
        texts.insert(widget->objectName(), look::boxText(widget));
    }
    return texts;
}

bool shown(const QWidget* window, const QString& name) {
    const QWidget* widget = child<QWidget>(window, name);
    // isVisibleTo judges the child only relative to `window`, so window->isVisible() is checked as
    // well; a null window gives a null child and thus false.
    return widget != nullptr && widget->isVisibleTo(const_cast<QWidget*>(window)) &&
           window->isVisible();
}

} // namespace amortisation::testing
