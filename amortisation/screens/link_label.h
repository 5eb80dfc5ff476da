#pragma once
// The underlined link on the result screens ("Jetzt mit einem Diesel
// vergleichen"): a label that acts on a click, and on Enter or Space while it
// has the keyboard focus, which it shows with a dotted frame like the help
// icons. Screen readers see it as a link that their "press" action follows.

#include <QLabel>

#include <functional>

namespace amortisation {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    // `name` is the control's name ("Label99").
    LinkLabel(QWidget* parent, const QString& name, const QString& caption,
              std::function<void()> action);

    // Follows the link.
    void activate();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> action_;
};

} // namespace amortisation
