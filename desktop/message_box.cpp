/*
 * Sends every message, question and save dialog through one process-wide State. Each message or
 * question is first recorded in the shown list. Then a preset test answer or file name is taken
 * and cleared, and after that quiet mode returns a default without a window; a modal Qt box or
 * dialog runs only when neither applies. The caption, set once, titles messages and any question
 * without its own title. savePdfFileName builds a proposed path and hands it to saveFileName.
 */
#include "desktop/message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QStandardPaths>

#include <optional>
#include <utility>

namespace desktop {

namespace {

// Shared by all static MessageBox calls. Each optional holds a preset only until the next matching
// call consumes it.
struct State {
    QString caption;
    bool quiet = false;
    std::optional<MessageBox::Answer> nextAnswer;
    std::optional<QString> nextSaveFileName;
    QString lastSaveProposal;
    QList<MessageBox::Shown> shown;
};

State& state() {
    // A function-local static is built on first use, so it exists before any caller reaches it,
    // whatever the order of static initialisation.
    static State instance;
    return instance;
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    // Recorded before the quiet check, so tests see every message even while no box appears.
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
    // std::exchange empties the preset as it reads it, so one preset answers one question; the
    // next question falls through to quiet mode or a real box.
    if (auto answer = std::exchange(state().nextAnswer, std::nullopt)) {
        return *answer;
    }
    if (state().quiet) {
        return Answer::No;
    }
    QMessageBox box(QMessageBox::Question, shownTitle, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // No is the default button, matching the answer quiet mode gives, so pressing Enter does not
    // confirm.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

namespace {

// The dialog's list names each file's type. Qt's own provider reads a file's
// first bytes to tell its type, which waits forever on a file that never
// answers (seen with /proc/kmsg while the dialog filled its folder list); the
// name's ending is enough here.
class FileTypesByName : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) {
            return QStringLiteral("Ordner");
        }
        if (info.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
            return QStringLiteral("PDF-Datei");
        }
        return QStringLiteral("Datei");
    }
};

} // namespace

QString MessageBox::saveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                 const QString& filter, const QString& defaultSuffix) {
    // Stored first, so lastSaveProposal reports the proposal even when a preset name or quiet mode
    // answers.
    state().lastSaveProposal = proposal;
    if (auto name = std::exchange(state().nextSaveFileName, std::nullopt)) {
        return *name;
    }
    if (state().quiet) {
        return {};
    }
    // A desktop's own dialog would speak the desktop's language, not the program's.
    QFileDialog dialog(parent, caption, proposal, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // The dialog does not take ownership of its icon provider, so the provider lives on the stack
    // beside the dialog until exec returns.
    FileTypesByName types;
    dialog.setIconProvider(&types);
    // A rejected dialog and an empty selection both give the empty text that callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString MessageBox::savePdfFileName(QWidget* parent, const QString& vehicle) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // simplified() turns runs of whitespace, newlines included, into single spaces and trims both
    // ends.
    QString name = vehicle.simplified();
    static const QString kUnfit = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        // Characters some file systems reject, and control characters, become "-": "A/B 1.0"
        // becomes "A-B 1.0".
        if (kUnfit.contains(c) || c.category() == QChar::Other_Control) {
            c = QLatin1Char('-');
        }
    }
    const QString prefix = QStringLiteral("Amortisation ");
    const QString suffix = QStringLiteral(".pdf");
    constexpr qsizetype kMaxFileNameBytes = 255;
    // The limit counts UTF-8 bytes, not characters. The prefix takes 13 bytes and ".pdf" 4,
    // leaving 238, so a name of "ü" characters (2 bytes each) is chopped to 119 of them.
    while (!name.isEmpty() && (prefix + name + suffix).toUtf8().size() > kMaxFileNameBytes) {
        name.chop(1);
    }
    // Chopping can leave a trailing space, and an empty vehicle leaves one after the prefix; the
    // trims give "Amortisation.pdf" rather than a space before ".pdf".
    const QString fileName = (prefix + name.trimmed()).trimmed() + suffix;
    return saveFileName(parent, QStringLiteral("Ergebnis und Grafik als PDF-Datei speichern"),
                        QDir(folder).filePath(fileName), QStringLiteral("PDF-Dateien (*.pdf)"),
                        QStringLiteral("pdf"));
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

QString MessageBox::lastSaveProposal() {
    return state().lastSaveProposal;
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
    // QList::last needs a non-empty list, hence the default-constructed Shown.
    return state().shown.isEmpty() ? Shown{} : state().shown.last();
}

void MessageBox::clearShown() {
    state().shown.clear();
}

} // namespace desktop
