#include "desktop/message_box.h"

#include <QFileDialog>
#include <QMessageBox>

#include <optional>
#include <utility>

namespace desktop {

namespace {

struct State {
    QString caption;
    bool quiet = false;
    std::optional<MessageBox::Answer> nextAnswer;
    std::optional<QString> nextSaveFileName;
    QList<MessageBox::Shown> shown;
};

State& state() {
    static State instance;
    return instance;
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    state().shown.append({state().caption, text});
    if (state().quiet) {
        return;
    }
    QMessageBox box(icon, state().caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void MessageBox::information(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Information, text);
}

void MessageBox::warning(QWidget* parent, const QString& text) {
    showMessage(parent, QMessageBox::Warning, text);
}

MessageBox::Answer MessageBox::question(QWidget* parent, const QString& title,
                                        const QString& text) {
    const QString shownTitle = title.isEmpty() ? state().caption : title;
    state().shown.append({shownTitle, text});
    if (auto answer = std::exchange(state().nextAnswer, std::nullopt)) {
        return *answer;
    }
    if (state().quiet) {
        return Answer::No;
    }
    QMessageBox box(QMessageBox::Question, shownTitle, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString MessageBox::saveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                 const QString& filter) {
    if (auto name = std::exchange(state().nextSaveFileName, std::nullopt)) {
        return *name;
    }
    if (state().quiet) {
        return {};
    }
    return QFileDialog::getSaveFileName(parent, caption, proposal, filter);
}

void MessageBox::setCaption(const QString& caption) {
    state().caption = caption;
}

QString MessageBox::caption() {
    return state().caption;
}

void MessageBox::setNextAnswer(Answer answer) {
    state().nextAnswer = answer;
}

void MessageBox::setNextSaveFileName(const QString& fileName) {
    state().nextSaveFileName = fileName;
}

void MessageBox::setQuiet(bool quiet) {
    state().quiet = quiet;
}

QList<MessageBox::Shown> MessageBox::shown() {
    return state().shown;
}

QStringList MessageBox::shownTexts() {
    QStringList texts;
    for (const Shown& box : state().shown) {
        texts.append(box.text);
    }
    return texts;
}

MessageBox::Shown MessageBox::last() {
    return state().shown.isEmpty() ? Shown{} : state().shown.last();
}

void MessageBox::clearShown() {
    state().shown.clear();
}

} // namespace desktop
