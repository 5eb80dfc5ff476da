#pragma once
// Every modal box of both programs goes through here: messages, Yes/No
// questions and the file-save dialog. A test sets the next answer, or makes
// the boxes quiet, so that no test ever waits on a modal window, and reads
// afterwards what was shown.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace desktop {

class MessageBox {
  public:
    enum class Answer { Yes, No };

    // A message with an OK button, titled with the program's caption.
    static void information(QWidget* parent, const QString& text);
    static void warning(QWidget* parent, const QString& text);

    // Buttons Yes and No, a question-mark icon, No as the default button.
    // An empty title is the program's caption.
    static Answer question(QWidget* parent, const QString& title, const QString& text);

    // The file-save dialog, Qt's own so that it speaks German on every
    // desktop; it asks before overwriting and adds `defaultSuffix` to a name
    // typed without one. An empty text when the user cancels.
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                const QString& filter, const QString& defaultSuffix = QString());

    // The save dialog for the result pages as a PDF file: titled "Ergebnis
    // und Grafik als PDF-Datei speichern", open in the user's documents folder (the home folder
    // while there is none) with "Amortisation <vehicle>.pdf" proposed. Characters a file name
    // cannot hold become "-", and a very long vehicle name is cut so that the name stays within the
    // 255 bytes file systems allow. Returns the chosen path, ending in ".pdf", or an empty text
    // when the user cancels.
    static QString savePdfFileName(QWidget* parent, const QString& vehicle);

    // The caption of the program's windows, which titles its messages.
    static void setCaption(const QString& caption);
    static QString caption();

    // --- for tests ---
    // The next question returns `answer` without showing a box.
    static void setNextAnswer(Answer answer);
    // The next file-save dialog returns `fileName` without showing a dialog.
    static void setNextSaveFileName(const QString& fileName);
    // The path the last file-save dialog proposed (also when a set name
    // answered it).
    static QString lastSaveProposal();
    // While quiet, boxes are only recorded: a question without a set answer
    // gets the default button, No, and a save dialog without a set name the
    // empty text of "Abbrechen".
    static void setQuiet(bool quiet);

    struct Shown {
        QString title;
        QString text;
    };
    // The messages and questions shown (or recorded) so far, oldest first.
    static QList<Shown> shown();
    static QStringList shownTexts();
    // The last one; empty texts when there was none.
    static Shown last();
    static void clearShown();
};

} // namespace desktop
