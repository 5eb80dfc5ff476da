#pragma once
// Every message konfig shows goes through here: the two Yes/No questions of the
// vehicle editors and the plain messages about files and refused entries.
// Tests answer the questions in advance and read what would have been shown,
// so that no dialog ever waits for a click.

#include <QString>

class QWidget;

namespace konfig {

class MessageBox {
  public:
    enum Button { Yes, No };

    // Buttons Yes and No, a question-mark icon, No as the default button.
    static Button question(QWidget* parent, const QString& title, const QString& text);

    // A message with an OK button, titled with the program's caption.
    static void warning(QWidget* parent, const QString& text);

    // The next question is answered with `answer` and not shown.
    static void setNextAnswer(Button answer);

    // While silent nothing is shown: a question without a set answer gets the
    // default button, No.
    static void setSilent(bool silent);

    // The last question or message, shown or not.
    struct Shown {
        QString title;
        QString text;
    };
    static Shown last();
    static void forgetLast();
};

} // namespace konfig
