/*
 * Validates each field's text through payback::read_input. At the first refusal it warns with the
 * error's message, focuses the field and selects its text so that typing replaces it.
 */
#include "amortisation/screens/input_check.h"

#include "desktop/message_box.h"

#include <QLineEdit>

#include <variant>

namespace amortisation {

bool checkNumberFields(QWidget* screen, const QList<CheckedField>& fields) {
    for (const CheckedField& checked : fields) {
        const auto value = payback::read_input(checked.input, checked.field->text().toStdString());
        const auto* error = std::get_if<payback::CalculationError>(&value);
        if (error == nullptr) {
            continue;
        }
        desktop::MessageBox::warning(screen, QString::fromStdString(error->message()));
        checked.field->setFocus();
        checked.field->selectAll();
        return false;
    }
    return true;
}

} // namespace amortisation
