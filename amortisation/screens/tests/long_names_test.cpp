// A vehicle name far longer than its place: the start screen's list, Form2 and
// the result screens cut it with "…" and show it whole as a tooltip, and keep
// their size.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/wizard.h"
#include "testsupport/example_catalogues.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPushButton>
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

// gas.txt with `model` as the first vehicle's model, made by "Nordwerk".
void writeLongName(const Catalogue& catalogue, const QString& model) {
    auto files = testsupport::input_defaults_catalogue();
    files.gas[0] = testsupport::gas_line({.manufacturer = "Nordwerk",
                                          .model = catalogueBytes(model),
                                          .price = "21500",
                                          .h_gas = "4.7",
                                          .liquid = "7.4",
                                          .maintenance = "49.5"});
    catalogue.writeLines("gas.txt", files.gas);
}

// The list shows the start of `whole` with "…" within its width, and `whole`
// as the tooltip of the list and of its entry.
void expectListCut(const desktop::NameList* list, const QString& whole) {
    QCOMPARE(list->currentText(), whole);
    const QString shown = list->shownText();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(shown));
    QVERIFY(list->fontMetrics().horizontalAdvance(shown) < list->width());
    QCOMPARE(list->toolTip(), whole);
    QCOMPARE(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString(), whole);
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
        writeLongName(catalogue, longModel());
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

    void theStartListCutsALongNameAndKeepsItsPlace() {
        Catalogue catalogue;
        writeLongName(catalogue, longModel());
        auto wizard = startOn(catalogue);
        Form1& form1 = wizard->form1();
        QVERIFY(form1.width() <= 1024 && form1.height() <= 768);
        desktop::NameList* list = form1.vehicleList();
        QCOMPARE(list->objectName(), QStringLiteral("Combo1"));
        const auto inside = [&form1](const QWidget* widget) {
            return form1.rect().contains(
                QRect(widget->mapTo(&form1, QPoint(0, 0)), widget->size()));
        };
        QVERIFY(inside(list));
        for (const QPushButton* button : form1.findChildren<QPushButton*>()) {
            QVERIFY2(inside(button), qPrintable(button->objectName()));
        }
        expectListCut(list, QStringLiteral("Nordwerk ") + longModel());
        // A screen reader names the list by its prompt and reads the chosen entry whole.
        QCOMPARE(list->accessibleName(),
                 QStringLiteral("Bitte wählen Sie ein Erdgasfahrzeug aus:"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("Nordwerk ") + longModel());

        // The open list keeps the list's width and place instead of widening
        // to its longest entry.
        list->showPopup();
        const QWidget* open = list->view()->window();
        QVERIFY(open->isVisible());
        QCOMPARE(open->width(), list->width());
        QCOMPARE(open->x(), list->mapToGlobal(QPoint(0, 0)).x());
        list->hidePopup();

        // The list read again after gas.txt changed cuts the new name alike.
        const QString otherModel = QStringLiteral("Neu ") + longModel();
        writeLongName(catalogue, otherModel);
        QTRY_COMPARE(list->currentText(), QStringLiteral("Nordwerk ") + otherModel);
        expectListCut(list, QStringLiteral("Nordwerk ") + otherModel);
    }
};

QTEST_MAIN(LongNamesTest)
#include "long_names_test.moc"
