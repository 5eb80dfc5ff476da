#pragma once
// The small help picture beside an input or a result. A click, or Space or
// Enter while it has the keyboard focus, opens its explanation window.

#include <QAbstractButton>

namespace amortisation {

class ExplanationWindows;

class HelpIcon : public QAbstractButton {
    Q_OBJECT
  public:
    static constexpr int kSize = 18;

    // `name` is the control's name ("Image3(2)"), `tooltip` may be empty.
    // The accessible name names the window's heading, so that the icon can be
    // told apart also where it has no tooltip.
    HelpIcon(QWidget* parent, const QString& name, const QString& tooltip, int window,
             ExplanationWindows& windows);

    int window() const { return window_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int window_;
};

// Creates a help icon at (x, y) in units of 1/1440 inch.
HelpIcon* helpIcon(QWidget* parent, const QString& name, const QString& tooltip, int x, int y,
                   int window, ExplanationWindows& windows);

} // namespace amortisation
