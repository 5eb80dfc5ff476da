#pragma once
// Every modal box of the calculator goes through here: messages, Yes/No
// questions and the file-save dialog. A test sets the next answer, or makes
// the boxes quiet, so that no test ever waits on a modal window; it can then
// read which messages were shown.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace amortisation {

class Messages {
  public:
    // A message with an OK button (information or warning icon).
    static void information(QWidget* parent, const QString& text);
    static void warning(QWidget* parent, const QString& text);

    // A Yes/No question with No as the default; returns the button pressed.
    static QMessageBox::StandardButton question(QWidget* parent, const QString& text);

    // The file-save dialog; an empty text when the user cancels.
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                const QString& filter);

    // --- for tests ---
    // The next question returns `answer` without showing a box.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // The next file-save dialog returns `fileName` without showing a dialog.
    static void setNextSaveFileName(const QString& fileName);
    // While quiet, messages are only recorded; a question without a set answer
    // returns No and a save dialog without a set name returns an empty text.
    static void setQuiet(bool quiet);
    // The texts of the messages and questions shown (or recorded) so far.
    static QStringList shown();
    static QString last(); // empty when none
    static void clearShown();
};

} // namespace amortisation
