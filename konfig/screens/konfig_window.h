#pragma once
// The look all konfig screens share, on the frame of desktop::Window: the
// caption, the logo with the headline and the red subheading at the top, the
// light-yellow panel with its amber border that holds the fields, and a
// footer row that starts with the credit line. The window has a fixed size,
// the size its contents ask for but never larger than its screen's available
// area.

#include "desktop/window.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace konfig {

inline constexpr const char* kCaption = "Kalvaro – Katalogpflege";

using desktop::CloseBox;

class KonfigWindow : public desktop::Window {
    Q_OBJECT

  public:
    KonfigWindow(const QString& name, CloseBox closeBox);

  protected:
    void showEvent(QShowEvent* event) override;

    QFrame* panel() const { return panel_; }
    // Holds the credit line; screens add their buttons behind it.
    QHBoxLayout* footer() const { return footer_; }

    // A label in bold Arial, the font of every label on the panel.
    static QLabel* boldLabel(const QString& text, QWidget* parent);
    // A text box, at least 110 pixels wide, with konfig's focus frame.
    static QLineEdit* lineBox(const QString& name, const QString& text, QWidget* parent);
    // A command button, on `background` where it has a colour of its own.
    static QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent,
                                      const QColor& background = QColor());

  private:
    QFrame* panel_;
    QHBoxLayout* footer_;
};

} // namespace konfig
