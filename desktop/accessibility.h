#pragma once
// What a screen reader is told beyond Qt's defaults: the role of a window
// (Qt gives a plain widget window the role "filler", which a screen reader
// does not announce as a window), and the caption of an option button that
// shares its question with the other options.

#include <QAccessible>

class QLabel;
class QRadioButton;
class QWidget;

namespace desktop {

// `window` is announced as a window (QAccessible::Window) or as a dialog
// (QAccessible::Dialog), whose texts a screen reader reads when it opens.
void setAccessibleWindowRole(QWidget* window, QAccessible::Role role);

// `option` is labelled by `question` (a labelled-by relation), as a label's
// buddy is, also where the question is the buddy of another option.
void setOptionQuestion(QRadioButton* option, QLabel* question);

} // namespace desktop
