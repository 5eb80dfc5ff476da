#include "amortisation/screens/input_check.h"

#include "desktop/message_box.h"

#include "catalogue/number_text.h"

#include <QLabel>
#include <QLineEdit>

namespace amortisation {

namespace {

// "Kilometerleistung:" -> "Kilometerleistung"
QString promptName(const QLabel* prompt) {
    QString name = prompt->text().simplified();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

} // namespace

bool checkNumberFields(QWidget* screen, const QList<CheckedField>& fields) {
    for (const CheckedField& checked : fields) {
        const QString text = checked.field->text();
        if (catalogue::LocaleNumber(text.toStdString())) {
            continue;
        }
        desktop::MessageBox::warning(screen,
                                     QStringLiteral("Bitte geben Sie bei „%1“ eine Zahl ein.\n\n"
                                                    "„%2“ lässt sich nicht als Zahl lesen.")
                                         .arg(promptName(checked.prompt), text));
        checked.field->setFocus();
        checked.field->selectAll();
        return false;
    }
    return true;
}

} // namespace amortisation
