#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/look.h"
#include "desktop/message_box.h"

#include "catalogue/cp1252.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace amortisation::testing {

QString gasLine(const QString& manufacturer, const QString& model, const QString& price,
                const QString& hGas, const QString& liquid, const QString& maintenance) {
    return QStringLiteral("%1;%2;Erdgas;1598;%3;%4;5.2;%5;0;0;0;0;0;0;%6;0")
        .arg(manufacturer, model, price, hGas, liquid, maintenance);
}

QString comparisonLine(const QString& manufacturer, const QString& price, int gasRef,
                       const QString& liquid, const QString& fuel) {
    return QStringLiteral("%1;Modell;%2;1900;%3;0;0;%4;0;0;0;0;0;0;0;%5")
        .arg(manufacturer, fuel, price, liquid)
        .arg(gasRef);
}

Catalogue::Catalogue() {
    write("gas.txt", {gasLine("Nordwerk", "Kompakt CNG", "21500", "4.7", "7.4", "49.5"),
                      gasLine("Alvena", "Citta Metano", "17990", "0.799", "6.2", "49,5"),
                      gasLine("Solo", "Ohne Vergleich", "19000", "4.1", "6.2", "0"),
                      gasLine("Umrüstungskalkulation", "", "0", "5.5", "1.5", "50")});
    write("benzin.txt",
          {comparisonLine("Nordwerk", "19000", 1), comparisonLine("Alvena", "19190", 2, "6.0"),
           comparisonLine("Umrüstungskalkulation", "2500", 4, "8")});
    write("diesel.txt", {comparisonLine("Nordwerk", "21500", 1, "5.5", "Diesel"),
                         comparisonLine("Alvena", "16300", 2, "4.3", "Diesel")});
    write("kraftstoff.txt", {"0.799;0.72;1.1;0.95"});
}

std::filesystem::path Catalogue::dir() const {
    return std::filesystem::path(dir_.path().toStdString());
}

void Catalogue::write(const char* name, const QStringList& lines) const {
    QFile file(dir_.filePath(QString::fromUtf8(name)));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& line : lines) {
        const auto bytes = catalogue::utf8_to_cp1252(line.toStdString());
        QVERIFY(bytes.has_value());
        file.write(bytes->data(), static_cast<qint64>(bytes->size()));
        file.write("\r\n");
    }
}

void Catalogue::remove(const char* name) const {
    QFile::remove(dir_.filePath(QString::fromUtf8(name)));
}

std::unique_ptr<Wizard> startOn(const Catalogue& catalogue) {
    desktop::MessageBox::setQuiet(true);
    desktop::MessageBox::clearShown();
    return start(catalogue.dir());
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
    return look::boxText(widget);
}

void choose(Wizard& wizard, int position, bool diesel) {
    wizard.form1().vehicleList()->setCurrentIndex(position);
    (diesel ? wizard.form1().option(catalogue::Comparison::Diesel)
            : wizard.form1().option(catalogue::Comparison::Petrol))
        ->setChecked(true);
    click(&wizard.form1(), QStringLiteral("Command1"));
}

void click(const QWidget* window, const QString& buttonName) {
    auto* button = child<QAbstractButton>(window, buttonName);
    QVERIFY2(button != nullptr, qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace amortisation::testing
