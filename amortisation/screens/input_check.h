#pragma once
// The check of an input screen's editable fields before a result screen opens:
// each field's text must be what payback::read_input accepts for it (a German
// number text in the field's range; empty only where empty counts as 0).

#include "amortisation/payback/input_fields.h"

#include <QList>

class QLineEdit;
class QWidget;

namespace amortisation {

struct CheckedField {
    QLineEdit* field;
    payback::InputField input; // what the field accepts and how messages name it
};

// Checks the fields in order. At the first text that is refused it shows the
// message naming the field, puts the focus on the field and returns false.
bool checkNumberFields(QWidget* screen, const QList<CheckedField>& fields);

} // namespace amortisation
