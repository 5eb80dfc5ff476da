/*
 * Shows every message box and save dialog through one shared State, so that a run can go without
 * dialogs: each message text is recorded in shown, quiet suppresses the dialogs, and a preset
 * answer or file name is used by the next call only.
 */
#include "amortisation/screens/messages.h"

#include "amortisation/screens/look.h"

#include <QFileDialog>

#include <utility>

namespace amortisation {

namespace {

struct State {
    bool quiet = false;
    std::optional<QMessageBox::StandardButton> nextAnswer;
    std::optional<QString> nextSaveFileName;
    QStringList shown;
};

// Function-local static, created on first use and shared by all calls.
State& state() {
    static State instance;
    return instance;
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    // Recorded even when quiet, so shown and last report what would have appeared.
    state().shown.append(text);
    if (state().quiet) {
        return;
    }
    QMessageBox box(icon, look::kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void Messages::information(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Information, text);
}

void Messages::warning(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Warning, text);
}

QMessageBox::StandardButton Messages::question(QWidget* parent, const QString& text) {
    state().shown.append(text);
    // exchange empties the preset as it is read, so it answers one question and takes precedence
    // over quiet.
    if (auto answer = std::exchange(state().nextAnswer, std::nullopt)) {
        return *answer;
    }
    if (state().quiet) {
        // Quiet gives No, the answer the dialog also offers as its default.
        return QMessageBox::No;
    }
    QMessageBox box(QMessageBox::Question, look::kCaption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString Messages::saveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                               const QString& filter) {
    // File names are not recorded in shown; quiet gives an empty name, as a cancelled dialog
    // would.
    if (auto name = std::exchange(state().nextSaveFileName, std::nullopt)) {
        return *name;
    }
    if (state().quiet) {
        return {};
    }
    return QFileDialog::getSaveFileName(parent, caption, proposal, filter);
}

void Messages::setNextAnswer(QMessageBox::StandardButton answer) {
    state().nextAnswer = answer;
}

void Messages::setNextSaveFileName(const QString& fileName) {
    state().nextSaveFileName = fileName;
}

void Messages::setQuiet(bool quiet) {
    state().quiet = quiet;
}

QStringList Messages::shown() {
    return state().shown;
}

QString Messages::last() {
    return state().shown.isEmpty() ? QString() : state().shown.last();
}

void Messages::clearShown() {
    state().shown.clear();
}

} // namespace amortisation
