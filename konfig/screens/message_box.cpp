/*
 * All dialogs pass through shared state in this file: a pending answer, a silent flag and a record
 * of the last title and text. question() records its message, then uses a pending answer once, or
 * returns No while silent, or else runs a modal Yes/No box. warning() records its message and
 * shows it unless silent.
 */
#include "konfig/screens/message_box.h"

#include "konfig/screens/konfig_window.h"

#include <QMessageBox>

#include <optional>

namespace konfig {

namespace {

// This is set by setNextAnswer and used up by the next question(), whether or not silent is on.
std::optional<MessageBox::Button> nextAnswer;
bool silent = false;
MessageBox::Shown lastShown;

} // namespace

MessageBox::Button MessageBox::question(QWidget* parent, const QString& title,
                                        const QString& text) {
    lastShown = {title, text};
    if (nextAnswer) {
        const Button answer = *nextAnswer;
        // The reset makes the answer apply only once; the question after it behaves normally
        // again.
        nextAnswer.reset();
        return answer;
    }
    if (silent) {
        return No;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

void MessageBox::warning(QWidget* parent, const QString& text) {
    // This is recorded even while silent, so last() shows what would have appeared.
    lastShown = {QString::fromUtf8(kCaption), text};
    if (silent) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, lastShown.title, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBox::setNextAnswer(Button answer) {
    nextAnswer = answer;
}

void MessageBox::setSilent(bool on) {
    silent = on;
}

MessageBox::Shown MessageBox::last() {
    return lastShown;
}

void MessageBox::forgetLast() {
    lastShown = {};
}

} // namespace konfig
