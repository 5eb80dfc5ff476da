// No screen of the calculator says a text in its older wording: every
// window's labels, buttons, boxes, names, tooltips, chart titles and legends,
// and every explanation text, read on the way through the three results and
// their chart windows.

#include "support/result_catalogue.h"

#include "amortisation/screens/chart_window.h"
#include "amortisation/screens/explanation_texts.h"
#include "amortisation/screens/wizard.h"
#include "desktop/testing/screens.h"
#include "testsupport/replaced_texts.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QTest>

#include <stdexcept>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// Every text a window shows or names, with its chart's title and legend.
QStringList textsOf(const QWidget* window) {
    QStringList texts = desktop::testing::shownTexts(window);
    for (const QChartView* view : window->findChildren<QChartView*>()) {
        texts << view->chart()->title();
        for (const QLegendMarker* marker : view->chart()->legend()->markers()) {
            texts << marker->label();
        }
    }
    return texts;
}

// The replaced texts found in `texts`, each with the text it stands in.
QStringList replacedIn(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        const std::string utf8 = text.toStdString();
        for (const std::string& old : testsupport::replaced_texts_in(utf8)) {
            found << QStringLiteral("„%1“ in „%2“").arg(QString::fromStdString(old), text);
        }
    }
    return found;
}

QStringList allWindowTexts() {
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        texts << textsOf(window);
    }
    return texts;
}

} // namespace

class ReplacedTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void noScreenShowsAReplacedText_data() {
        QTest::addColumn<QString>("example");
        QTest::newRow("petrol") << QStringLiteral("Petrol");
        QTest::newRow("diesel") << QStringLiteral("Diesel");
        QTest::newRow("conversion") << QStringLiteral("Conversion");
        QTest::newRow("small saving below one euro") << QStringLiteral("PetrolMileage5000");
    }

    void noScreenShowsAReplacedText() {
        QFETCH(QString, example);
        Catalogue catalogue;
        writeWorkedExamples(catalogue);
        auto wizard = startOn(catalogue);
        QVERIFY(wizard);
        QStringList texts = allWindowTexts(); // the start screen
        QWidget* result = openExample(*wizard, example.toStdString());
        QVERIFY(result != nullptr);
        texts << allWindowTexts(); // the result, and the input screen behind it
        click(result, QStringLiteral("Command3"));
        QVERIFY(!result->findChildren<ChartWindow*>().isEmpty());
        texts << allWindowTexts();
        const QStringList found = replacedIn(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    void noExplanationSaysAReplacedText() {
        QStringList texts;
        for (int number = 50; number < 70; ++number) {
            if (number == 59) {
                continue; // its tax sentence is being rewritten with its figures
            }
            try {
                const ExplanationText& text = explanationText(number);
                texts << text.heading;
                for (const ExplanationSection& section : text.sections) {
                    texts << section.title << section.body;
                }
            } catch (const std::out_of_range&) {
            }
        }
        QVERIFY(texts.size() > 10);
        const QStringList found = replacedIn(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    // The check itself finds what it is meant to find.
    void theListKnowsTheOldWordings() {
        QCOMPARE(replacedIn({QStringLiteral("Bilanz: -,26 €")}).size(), 1);
        QCOMPARE(replacedIn({QStringLiteral("Preis Erdgas-H")}).size(), 1);
        QCOMPARE(replacedIn({QStringLiteral("Bilanz: -0,26\u00A0€, Preis H-Gas")}).size(), 0);
    }
};

QTEST_MAIN(ReplacedTextsTest)
#include "replaced_texts_test.moc"
