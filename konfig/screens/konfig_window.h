#pragma once
// The look all konfig screens share: the caption, the logo with the headline
// and the red subheading at the top, the light-yellow panel with its amber
// border that holds the fields, and a footer row that starts with the credit
// line. The window has a fixed size.

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace konfig {

inline constexpr const char* kCaption = "Kalvaro -KONFIGURATION-";

enum class CloseBox { Shown, None };

class KonfigWindow : public QWidget {
    Q_OBJECT

  public:
    // `owner` keeps the window alive (the menu owns every other screen); the
    // window is still a top-level window of its own.
    KonfigWindow(QWidget* owner, const QString& name, CloseBox closeBox);

    // Shown in the middle of the screen.
    void showCentred();

  protected:
    QFrame* panel() const { return panel_; }
    // Holds the credit line; screens add their buttons behind it.
    QHBoxLayout* footer() const { return footer_; }

    // A label in bold Arial, the font of every label on the panel.
    static QLabel* boldLabel(const QString& text, QWidget* parent);
    // A command button; `background` as "rgb(...)" for the coloured ones.
    static QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent,
                                      const QString& background = {});

    // A window without a close box can only be left through its buttons, so
    // it refuses a close request (Alt+F4) as well.
    void closeEvent(QCloseEvent* event) override;

  private:
    CloseBox closeBox_;
    QFrame* panel_;
    QHBoxLayout* footer_;
};

} // namespace konfig
