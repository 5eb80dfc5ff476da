#pragma once
// The check of an input screen's editable fields before a result screen opens:
// every field must read as a German number text (an empty field counts as 0).

#include <QList>

class QLabel;
class QLineEdit;
class QWidget;

namespace amortisation {

struct CheckedField {
    QLineEdit* field;
    QLabel* prompt;
};

// Checks the fields in order. At the first text that is no number it shows a
// message naming the field's prompt, puts the focus on the field and returns
// false.
bool checkNumberFields(QWidget* screen, const QList<CheckedField>& fields);

} // namespace amortisation
