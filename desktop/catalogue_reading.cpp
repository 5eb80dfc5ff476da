/*
 * Runs a reading on the window's thread with a waiting hook that throws, so a reading that would
 * wait is abandoned at once. It is then run again with fresh notes on a second thread. Meanwhile a
 * local event loop keeps the window answering, and an application-wide filter holds back clicks,
 * button keys, shortcuts and closing. A label on the window shows the waiting or
 * interrupted-change line and is hidden once the catalogue is whole or the reading fails.
 */
#include "desktop/catalogue_reading.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <exception>
#include <thread>

namespace desktop {

namespace {

// Thrown out of a reading on the window's thread the moment it would wait.
struct WouldWait {};

// The window's line for the catalogue's state, made when first needed.
QLabel* lineOf(QWidget* window) {
    // Found by object name among direct children, so repeated calls for one window reuse the same
    // label.
    auto* line = window->findChild<QLabel*>(QString::fromLatin1(kCatalogueLineName),
                                            Qt::FindDirectChildrenOnly);
    if (line == nullptr) {
        line = new QLabel(window);
        line->setObjectName(QString::fromLatin1(kCatalogueLineName));
        line->setAutoFillBackground(true);
        line->setFrameShape(QFrame::StyledPanel);
        line->setMargin(2);
    }
    return line;
}

void showLine(QWidget* window, const char* text) {
    if (window == nullptr) {
        return;
    }
    QLabel* line = lineOf(window);
    line->setText(QString::fromUtf8(text));
    line->adjustSize();
    // adjustSize runs first so the height is known. A 300-pixel window with a 20-pixel line puts
    // it at y 276.
    line->move(4, window->height() - line->height() - 4);
    line->raise();
    line->show();
}

void hideLine(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    if (auto* line = window->findChild<QLabel*>(QString::fromLatin1(kCatalogueLineName),
                                                Qt::FindDirectChildrenOnly)) {
        line->hide();
    }
}

// While a reading waits, what would start another step of the program (a
// click, a key that presses a button, closing the window) waits too.
class HoldSteps : public QObject {
  public:
    HoldSteps() { qApp->installEventFilter(this); }
    ~HoldSteps() override { qApp->removeEventFilter(this); }
    HoldSteps(const HoldSteps&) = delete;
    HoldSteps& operator=(const HoldSteps&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Close:
            // Swallows the event only for widgets; events for other objects pass.
            return watched->isWidgetType();
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return, Enter, Space, Escape or any Alt combination can trigger a button or
            // mnemonic. Letters and arrows still reach the focused widget.
            const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter ||
                                 key == Qt::Key_Space || key == Qt::Key_Escape ||
                                 (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier);
            return presses;
        }
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void readCatalogue(QWidget* window, const std::function<void(catalogue::ReadingNotes&)>& read) {
    // Becomes null if the window is destroyed while the loop runs, and showLine and hideLine then
    // do nothing.
    const QPointer<QWidget> shown(window);
    catalogue::ReadingNotes notes;
    notes.waiting = [] { throw WouldWait{}; };
    try {
        read(notes);
        notes.interrupted_change ? showLine(shown, catalogue::kInterruptedChangeLine)
                                 : hideLine(shown);
        return;
    } catch (const WouldWait&) {
        // A change is under way: wait for it beside the window.
    }
    showLine(shown, catalogue::kWaitingLine);
    QEventLoop loop;
    std::exception_ptr failure;
    catalogue::ReadingNotes besideNotes;
    HoldSteps hold;
    // The queued quit waits in the event queue if the thread finishes before loop.exec starts, so
    // the loop still ends.
    std::thread beside([&] {
        try {
            read(besideNotes);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Joined before failure or besideNotes is read, because the thread writes both.
    beside.join();
    if (failure) {
        hideLine(shown);
        std::rethrow_exception(failure);
    }
    besideNotes.interrupted_change ? showLine(shown, catalogue::kInterruptedChangeLine)
                                   : hideLine(shown);
}

} // namespace desktop
