/*
 * Saves pictures of windows, modal dialogs, open combo-box lists and tooltips as image files, each
 * after a short nested event loop lets the window system draw. Whole windows are grabbed from the
 * screen by their window id, falling back to the widget's own rendering. Open lists and tooltips
 * are grabbed as a screen rectangle joining the window's frame with the popup's.
 * saveModalScreenshot polls for the active modal widget from a timer that fires inside the
 * dialog's own event loop, because `open` blocks until the dialog closes.
 */
#include "desktop/screenshot.h"

#include "desktop/message_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <cstdio>

namespace desktop {

namespace {

// Runs a local event loop for the given time, so pending paint and window-system events are
// handled before grabbing; the timer belongs to the loop and quits only that loop.
void letTheWindowSystemDraw(int milliseconds) {
    QEventLoop settle;
    QTimer::singleShot(milliseconds, &settle, &QEventLoop::quit);
    settle.exec();
}

bool savePicture(const QPixmap& picture, const QString& path) {
    // A null picture (nothing grabbed) fails just as a failed save does; QPixmap::save picks the
    // image format from the path's suffix.
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The part of the screen that shows `window` and `opened` over or beside it.
bool saveScreenArea(QWidget* window, const QRect& opened, const QString& path) {
    letTheWindowSystemDraw(300);
    // Grabs window id 0, the whole screen, over the union of both frames, so a popup reaching past
    // the window's edge is in the picture too.
    const QRect area = window->frameGeometry().united(opened);
    return savePicture(
        window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), path);
}

} // namespace

bool saveScreenshot(QWidget* window, const QString& path) {
    if (window == nullptr || !window->isVisible()) {
        std::fprintf(stderr, "kein Fenster für %s\n", qPrintable(path));
        return false;
    }
    letTheWindowSystemDraw(150);
    QPixmap picture = window->screen()->grabWindow(window->winId());
    // Where the screen grab yields nothing, the widget renders itself instead, without the window
    // manager's frame.
    if (picture.isNull()) {
        picture = window->grab();
    }
    return savePicture(picture, path);
}

bool saveModalScreenshot(const QString& path, const std::function<void()>& open) {
    bool saved = false;
    // A dialog may take a while to come up on a busy machine: it is looked
    // for until it is there (at most ten seconds), then saved and closed.
    QTimer poll;
    // Counts empty polls: at 100 ms per tick, 100 tries make the ten seconds, after which `modal`
    // stays nullptr and saveScreenshot reports that there is no window.
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&poll, &path, &saved, &tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && ++tries < 100) {
            return;
        }
        poll.stop();
        // Waits a further 200 ms after the dialog appears, saves it, then closes it, which ends
        // the event loop that `open` is blocked in.
        QTimer::singleShot(200, [modal, &path, &saved] {
            saved = saveScreenshot(modal, path);
            if (modal != nullptr) {
                modal->close();
            }
        });
    });
    // Started before `open`, because the timer can only fire from within the dialog's event loop;
    // `open` returns only after the dialog is closed.
    poll.start(100);
    MessageBox::setQuiet(false);
    open();
    MessageBox::setQuiet(true);
    return saved;
}

bool saveOpenListScreenshot(QComboBox* list, const QString& path) {
    if (list == nullptr || !list->isVisible()) {
        std::fprintf(stderr, "keine Liste für %s\n", qPrintable(path));
        return false;
    }
    list->showPopup();
    const bool saved =
        saveScreenArea(list->window(), list->view()->window()->frameGeometry(), path);
    list->hidePopup();
    return saved;
}

bool saveTooltipScreenshot(QWidget* widget, const QString& path) {
    if (widget == nullptr || !widget->isVisible() || widget->toolTip().isEmpty()) {
        std::fprintf(stderr, "kein Tooltip für %s\n", qPrintable(path));
        return false;
    }
    // The pointer rests on the widget first, so that no leave of it hides the tip.
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    QCursor::setPos(at);
    letTheWindowSystemDraw(300);
    // Shown for 60000 ms so the tip does not vanish during the 300 ms wait in saveScreenArea; the
    // widget's rectangle keeps it up only while the pointer stays inside.
    QToolTip::showText(at, widget->toolTip(), widget, widget->rect(), 60000);
    bool saved = false;
    // Qt's tooltip is a top-level widget of class QTipLabel; each visible one is saved to the same
    // path, so the last one found wins.
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->inherits("QTipLabel") && tip->isVisible()) {
            saved = saveScreenArea(widget->window(), tip->frameGeometry(), path);
        }
    }
    if (!saved) {
        std::fprintf(stderr, "kein Tooltip gezeigt für %s\n", qPrintable(path));
    }
    QToolTip::hideText();
    return saved;
}

} // namespace desktop
