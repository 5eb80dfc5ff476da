// A vehicle name far longer than its place: Form2 and the result screens cut
// it with "…" and show it whole as a tooltip, and keep their size.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form2.h"
#include "amortisation/screens/wizard.h"
#include "testsupport/example_catalogues.h"

#include <QTest>
#include <QTextEdit>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// A 300-character model name of words, as a catalogue could hold it.
QString longModel() {
    QString model;
    while (model.size() < 300) {
        model += QStringLiteral("Kompakt Erdgas Langversion ");
    }
    return model.left(300);
}

void expectCut(const QWidget* window, const char* name, const QString& whole) {
    auto* box = child<QTextEdit>(window, QString::fromUtf8(name));
    QVERIFY2(box, name);
    const QString shown = box->toPlainText();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(box->toolTip(), whole);
    // What is shown fits the box: no line is cut off at its bottom.
    QVERIFY(box->document()->size().height() <= box->contentsRect().height());
}

} // namespace

class LongNamesTest : public QObject {
    Q_OBJECT
  private slots:
    void longNamesEndInAnEllipsisWithATooltip() {
        Catalogue catalogue;
        auto files = testsupport::input_defaults_catalogue();
        files.gas[0] = testsupport::gas_line({.manufacturer = "Nordwerk",
                                              .model = catalogueBytes(longModel()),
                                              .price = "21500",
                                              .h_gas = "4.7",
                                              .liquid = "7.4",
                                              .maintenance = "49.5"});
        catalogue.writeLines("gas.txt", files.gas);
        auto wizard = startOn(catalogue);
        const QSize form2Size = [&] {
            choose(*wizard, 0);
            return wizard->form2()->size();
        }();
        expectCut(wizard->form2(), "Text1", QStringLiteral("Nordwerk ") + longModel());
        click(wizard->form2(), QStringLiteral("Command1(0)"));
        QWidget* result = wizard->resultScreen();
        QVERIFY(result);
        expectCut(result, "Text2", longModel());
        QVERIFY(result->width() <= 1024);
        QCOMPARE(child<QTextEdit>(result, "Text1")->toolTip(), QString()); // it fits
        click(result, QStringLiteral("Command1"));
        choose(*wizard, 0);
        QCOMPARE(wizard->form2()->size(), form2Size);
    }
};

QTEST_MAIN(LongNamesTest)
#include "long_names_test.moc"
