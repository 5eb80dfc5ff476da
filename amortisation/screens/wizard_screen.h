#pragma once
// The frame of every wizard window (start screen, input screens, notice and
// result screens): the common caption, white background, fixed size, centred
// on the screen, and the keyboard rules — Enter presses the default button
// (unless another button has the focus), Escape the cancel button.
//
// A window without a close box also ignores a close request of the window
// manager; it is left through its own buttons only.

#include <QWidget>

class QPushButton;

namespace amortisation {

class WizardScreen : public QWidget {
    Q_OBJECT
  public:
    enum class CloseBox { No, Yes };

    // `name` is the window's name ("Form2"); the size is in units of 1/1440 inch.
    WizardScreen(const QString& name, int widthUnits, int heightUnits, CloseBox closeBox);

    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // Puts the window in the middle of the screen's available area.
    void centre();

  protected:
    // The logo `Picture1` at (logoX, 0) and the caption text as the bold title
    // `titleName` at (titleX, 480), units of 1/1440 inch.
    void addHead(const QString& titleName, int logoX, int titleX);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    CloseBox closeBox_;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Sets the Tab order along `widgets`, in the order given.
void chainTabOrder(const QList<QWidget*>& widgets);

} // namespace amortisation
