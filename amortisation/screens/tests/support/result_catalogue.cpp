#include "support/result_catalogue.h"

#include "amortisation/screens/form2.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/wizard.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace amortisation::testing {

void writeWorkedExamples(const Catalogue& catalogue) {
    catalogue.write("gas.txt",
                    {"Opel;Zafira 1.6 CNG;Erdgas;1600;23450;4.7;0;7;0;0;0;0;0;0;50;0",
                     "Solo;Nur Benzin;Erdgas;1600;23450;4.7;0;7;0;0;0;0;0;0;50;0",
                     "Sparmobil;Eco;Erdgas;1600;23450;4.7;0;7;0;0;0;0;0;0;50;0",
                     "Dieselfreund;Nur Diesel;Erdgas;1600;23450;4.7;0;7;0;0;0;0;0;0;50;0",
                     "Umrüstungskalkulation;Benziner;Erdgas;0;0;5.5;0;1;0;0;0;0;0;0;50;0"});
    catalogue.write("benzin.txt",
                    {"Opel;Zafira 1.6;Benzin;1600;21000;0;0;7.3;0;0;0;0;0;0;0;1",
                     "Solo;Benziner;Benzin;1600;21000;0;0;7.3;0;0;0;0;0;0;0;2",
                     "Sparmobil;Benziner;Benzin;1600;21000;0;0;7.3;0;0;0;0;0;0;0;3",
                     "Umrüstungskalkulation;Benziner;Benzin;1400;2500;0;0;8;0;0;0;0;0;0;0;5"});
    catalogue.write("diesel.txt",
                    {"Opel;Zafira CDTI;Diesel;1900;22500;0;0;5.5;0;0;0;0;0;0;0;1",
                     "Sparmobil;Diesel;Diesel;1900;22500;0;0;4.5;0;0;0;0;0;0;0;3",
                     "Dieselfreund;Diesel;Diesel;1900;22500;0;0;5.5;0;0;0;0;0;0;0;4"});
    catalogue.write("kraftstoff.txt", {"0.79;0.72;1.15;0.95"});
}

QWidget* openResult(Wizard& wizard, int position, bool diesel,
                    const QMap<QString, QString>& inputs) {
    choose(wizard, position, diesel);
    QWidget* input = position == kConversion ? static_cast<QWidget*>(wizard.form5())
                                             : static_cast<QWidget*>(wizard.form2());
    if (input == nullptr) {
        return nullptr;
    }
    for (auto it = inputs.begin(); it != inputs.end(); ++it) {
        auto* field = child<QLineEdit>(input, it.key());
        if (field == nullptr) {
            qWarning("no input field %s", qPrintable(it.key()));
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

void clickLink(const QWidget* window) {
    auto* link = child<QWidget>(window, QStringLiteral("Label99"));
    QVERIFY(link != nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
}

QMap<QString, QString> fieldTexts(const QWidget* window) {
    QMap<QString, QString> texts;
    static const QRegularExpression fieldName(QStringLiteral("^Text\\d+$"));
    for (const QWidget* widget : window->findChildren<QWidget*>(fieldName)) {
        texts.insert(widget->objectName(), look::boxText(widget));
    }
    return texts;
}

bool shown(const QWidget* window, const QString& name) {
    const QWidget* widget = child<QWidget>(window, name);
    return widget != nullptr && widget->isVisibleTo(const_cast<QWidget*>(window)) &&
           window->isVisible();
}

} // namespace amortisation::testing
