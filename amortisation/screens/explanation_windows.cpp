/*
 * Creates and places the explanation windows. ExplanationWindows keeps one slot per number from 51
 * to 66. A slot is filled on the first open and kept afterwards, because closing a window only
 * hides it. Each window builds its labels from explanationText, all 440 wide and word-wrapped, in
 * a layout of fixed size, so the window takes exactly the size of its text. openedBy stands the
 * window beside the icon that opened it and remembers that icon; hideEvent gives the focus back to
 * it.
 */
#include "amortisation/screens/explanation_windows.h"

#include "amortisation/screens/explanation_texts.h"
#include "amortisation/screens/look.h"

#include "desktop/accessibility.h"
#include "desktop/window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace amortisation {

namespace {

// Every label has this fixed width; word wrap then sets its height, and the fixed-size layout sets
// the window's size from that.
constexpr int kTextWidth = 440;
constexpr int kCentredHeadingWidth = 320;

QLabel* windowText(QWidget* window, const QString& name, const QString& text, const QFont& font) {
    auto* result = new QLabel(text, window);
    result->setObjectName(name);
    result->setFont(font);
    result->setWordWrap(true);
    result->setFixedWidth(kTextWidth);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    look::setColours(result, Qt::black);
    return result;
}

// A window of fixed size on pale yellow with a close box only; Escape closes it.
// Closing only hides it: its texts are fixed, so the next open shows it again.
class ExplanationWindow : public QWidget {
  public:
    explicit ExplanationWindow(int number) {
        setObjectName(QStringLiteral("Form%1").arg(number));
        setWindowTitle(QStringLiteral("Erläuterung"));
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        // A dialog's texts are read out when it opens.
        desktop::setAccessibleWindowRole(this, QAccessible::Dialog);
        desktop::showFocusFromTheStart(this);
        look::setColours(this, Qt::black, look::kLightYellow);

        const ExplanationText& text = explanationText(number);
        auto* layout = new QVBoxLayout(this);
        // SetFixedSize makes the window exactly as large as its labels need, with no resizing by
        // the user.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(18, 14, 18, 18);
        layout->setSpacing(10);

        QLabel* heading =
            windowText(this, QStringLiteral("Text1"), text.heading, look::arial(12, true));
        if (text.centredHeading) {
            // Narrower lines, so that the long heading runs over two.
            const int inset = (kTextWidth - kCentredHeadingWidth) / 2;
            // Narrows the centred heading's lines by (440 − 320) / 2 = 60 on each side, while the
            // label keeps its full width.
            heading->setContentsMargins(inset, 0, inset, 0);
            heading->setAlignment(Qt::AlignHCenter);
        }
        layout->addWidget(heading);
        layout->addSpacing(4);

        // Labels are named in reading order. The heading is Text1, so bodies start at Text2, and
        // titles count from Label1. For Form51 this gives Text1, Label1, Text2, Label2, Text3.
        int body = 2;
        int title = 1;
        for (const ExplanationSection& section : text.sections) {
            if (!section.title.isEmpty()) {
                layout->addWidget(windowText(this, QStringLiteral("Label%1").arg(title++),
                                             section.title, look::promptFont()));
            }
            layout->addWidget(windowText(this, QStringLiteral("Text%1").arg(body++), section.body,
                                         look::arial(9, false)));
        }
    }

    // Where the window stands: beside the icon that opened it, on its
    // screen; closed, the focus goes back to that icon.
    void openedBy(QWidget* opener) {
        opener_ = opener;
        // The opener is remembered even when the window is already shown, so the focus goes back
        // to the icon used most recently. The position is only set while the window is hidden, so
        // a window the user has moved stays where it is.
        if (opener == nullptr || isVisible()) {
            return;
        }
        // Lays the labels out first, so that width() and height() give the window's real size
        // before it is placed.
        adjustSize();
        const QRect icon(opener->mapToGlobal(QPoint(0, 0)), opener->size());
        const QScreen* screen = opener->screen();
        // With no screen the rectangle is invalid, and the window goes to the first position
        // without being clamped.
        const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
        // Starts 12 to the right of the icon and 20 above its top edge. If that would run past the
        // screen's right edge, the window moves to the left of the icon instead.
        QPoint at(icon.right() + 12, icon.top() - 20);
        if (room.isValid()) {
            if (at.x() + width() > room.right()) {
                at.setX(icon.left() - 12 - width()); // left of the icon instead
            }
            // The std::max keeps clamp's upper bound at least its lower bound when the window is
            // wider or taller than the available area. In that case the window is pinned to the
            // area's left or top edge.
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
        }
        move(at);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        // QPointer turns null once the icon is destroyed. The visibility check skips an icon whose
        // screen has been hidden in the meantime.
        if (opener_ && opener_->isVisible()) {
            opener_->window()->activateWindow();
            opener_->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    QPointer<QWidget> opener_;
};

} // namespace

QWidget* ExplanationWindows::open(int number, QWidget* opener) {
    Q_ASSERT(number >= kFirst && number <= kLast);
    // The index is number − 51. at() is bounds-checked, so if the assertion is compiled out, an
    // out-of-range number throws instead of indexing past the array.
    std::unique_ptr<QWidget>& slot = windows_.at(static_cast<std::size_t>(number - kFirst));
    if (!slot) {
        slot = std::make_unique<ExplanationWindow>(number);
    }
    // The cast holds because slots are only ever filled with an ExplanationWindow, on the line
    // above.
    static_cast<ExplanationWindow*>(slot.get())->openedBy(opener);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.get();
}

// A window that was created but then closed is hidden, and so counts as not open here.
QWidget* ExplanationWindows::window(int number) const {
    if (number < kFirst || number > kLast) {
        return nullptr;
    }
    const auto& slot = windows_.at(static_cast<std::size_t>(number - kFirst));
    return slot && slot->isVisible() ? slot.get() : nullptr;
}

// Only hides the windows; their objects live until the ExplanationWindows object is destroyed.
void ExplanationWindows::closeAll() {
    for (auto& window : windows_) {
        if (window) {
            window->close();
        }
    }
}

// Reads the text table directly, without creating a window. It throws for a number that has no
// text.
QString ExplanationWindows::heading(int number) {
    return explanationText(number).heading;
}

} // namespace amortisation
