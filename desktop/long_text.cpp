#include "desktop/long_text.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace desktop {

NameList::NameList(QWidget* parent, const QString& name, int visibleCharacters)
    : QComboBox(parent) {
    setObjectName(name);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(visibleCharacters);
    // A plain item delegate draws the open list's entries with the view's
    // elide mode; the style's menu-like one would cut them in the middle.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setTextElideMode(Qt::ElideRight);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { showWholeTexts(first, last); });
    connect(this, &QComboBox::currentIndexChanged, this, &NameList::showWholeCurrentText);
}

void NameList::showWholeTexts(int first, int last) {
    for (int row = first; row <= last; ++row) {
        setItemData(row, itemText(row), Qt::ToolTipRole);
    }
    showWholeCurrentText();
}

void NameList::showWholeCurrentText() {
    setToolTip(currentText());
}

QString NameList::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 4);
}

FittedLabel::FittedLabel(QWidget* parent, const QString& name, int visibleCharacters)
    : QLabel(parent), visibleCharacters_(visibleCharacters) {
    setObjectName(name);
}

void FittedLabel::setFittedText(const QString& text) {
    setText(text);
    setToolTip(text);
    updateGeometry();
}

QSize FittedLabel::sizeHint() const {
    const QSize whole = QLabel::sizeHint();
    const int most = fontMetrics().averageCharWidth() * visibleCharacters_ +
                     contentsMargins().left() + contentsMargins().right();
    return {std::min(whole.width(), most), whole.height()};
}

QSize FittedLabel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 3, QLabel::minimumSizeHint().height()};
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    painter.drawText(room, int(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

void NameList::showPopup() {
    QComboBox::showPopup();
    // QComboBox widens the open list to its longest entry, up to the whole
    // screen; it stays as wide as the list and under it, and within the
    // screen's available area, wherever the window stands.
    QWidget* popup = view()->window();
    QRect area(mapToGlobal(QPoint(0, 0)).x(), popup->y(), width(), popup->height());
    if (const QScreen* where = screen()) {
        const QRect available = where->availableGeometry();
        area.setWidth(std::min(area.width(), available.width()));
        area.setHeight(std::min(area.height(), available.height()));
        area.moveLeft(
            std::clamp(area.left(), available.left(), available.right() - area.width() + 1));
        area.moveTop(
            std::clamp(area.top(), available.top(), available.bottom() - area.height() + 1));
    }
    popup->setGeometry(area);
}

void NameList::paintEvent(QPaintEvent*) {
    // As QComboBox draws itself, with the chosen entry cut to its field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

namespace {

bool fits(const QTextEdit* box, const QString& text) {
    QTextDocument document;
    document.setDefaultFont(box->font());
    document.setDocumentMargin(box->document()->documentMargin());
    document.setDefaultTextOption(box->document()->defaultTextOption());
    document.setPlainText(text);
    // The box's own area: its viewport is sized only once it is shown.
    const QRect area = box->contentsRect();
    document.setTextWidth(area.width());
    return document.size().height() <= area.height();
}

} // namespace

void setFittedText(QTextEdit* box, const QString& text) {
    if (fits(box, text)) {
        box->setPlainText(text);
        box->setToolTip(QString());
        return;
    }
    // The longest start of the text that fits with "…" behind it.
    const QString ellipsis(QChar(0x2026));
    qsizetype shortest = 0;
    qsizetype longest = text.size();
    while (shortest < longest) {
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (fits(box, text.left(middle).trimmed() + ellipsis)) {
            shortest = middle;
        } else {
            longest = middle - 1;
        }
    }
    box->setPlainText(text.left(shortest).trimmed() + ellipsis);
    box->setToolTip(text);
}

} // namespace desktop
