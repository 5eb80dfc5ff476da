#pragma once
// The frame of every window of both programs: a top-level window with a
// caption and a fixed size, centred on the screen, with or without a close
// box, and the keyboard rules of a dialog: Enter presses the default button
// (or the push button that has the focus), Escape the cancel button.
//
// A window without a close box also refuses a close request of the window
// manager (Alt+F4); it is left through its own buttons only.

#include <QMargins>
#include <QWidget>

class QPushButton;

namespace desktop {

enum class CloseBox { No, Yes };

// The frame a window manager draws around a window, as long as the window
// cannot know it (before it is first shown): a title bar of 37 pixels and a
// border of one, what GNOME draws, the largest of the common desktops. A
// window that fits with it fits on them all.
inline constexpr QMargins kAssumedFrame{1, 37, 1, 1};

class Window : public QWidget {
    Q_OBJECT
  public:
    // `owner`, when given, keeps the window alive; it is a window of its own
    // all the same. `name` is its objectName ("Form2").
    Window(QWidget* owner, const QString& name, const QString& caption, CloseBox closeBox);

    CloseBox closeBox() const { return closeBox_; }

    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // Puts the window in the middle of its screen's available area.
    void centre();
    // What the window may take of its screen: the available area (without
    // panels) less the window manager's frame, the real one once it is
    // known, else kAssumedFrame.
    QSize roomOnScreen() const;
    // Centres the window at the size its contents need, shows it and brings it
    // to the front.
    void showCentred();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    CloseBox closeBox_;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The focus frame of whichever control of `window` has the keyboard focus is
// drawn from the moment the window opens, not only after the first Tab.
void showFocusFromTheStart(QWidget* window);

// Sets the Tab order along `widgets`, in the order given.
void chainTabOrder(const QList<QWidget*>& widgets);

} // namespace desktop
