#pragma once
// Names longer than their place: a list whose width does not follow its
// longest entry, showing what does not fit with "…" and the whole text as a
// tooltip, and the same for a text box.

#include <QComboBox>
#include <QLabel>

class QTextEdit;

namespace desktop {

// A drop-down list as wide as `visibleCharacters` average characters,
// however long its entries: the chosen entry and the entries of the open
// list, which opens as wide as the list, end in "…" where they do not fit,
// and each shows its whole text as a tooltip.
class NameList : public QComboBox {
    Q_OBJECT
  public:
    NameList(QWidget* parent, const QString& name, int visibleCharacters);

    // The chosen entry as the field shows it: whole where it fits, else cut
    // to the field's width, ending in "…".
    QString shownText() const;

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showWholeTexts(int first, int last);
    void showWholeCurrentText();
};

// A one-line label as wide as its text, up to `visibleCharacters` average
// characters: a longer text ends in "…" and shows whole as the tooltip. Its
// text, also what a screen reader reads, stays whole.
class FittedLabel : public QLabel {
    Q_OBJECT
  public:
    FittedLabel(QWidget* parent, const QString& name, int visibleCharacters);

    void setFittedText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int visibleCharacters_;
};

// Sets the text of a read-only text box; when it needs more lines than the box
// shows, it is cut to what fits, ending in "…", and the whole text becomes the
// box's tooltip.
void setFittedText(QTextEdit* box, const QString& text);

} // namespace desktop
