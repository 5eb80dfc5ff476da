/*
 * A QLabel that works as a link: a left click released inside it, Return, Enter or Space while it
 * has the focus, and a screen reader's press action all call activate, which runs the stored
 * action. The first LinkLabel constructed installs an accessibility factory that gives every
 * LinkLabel an AccessibleLink and leaves all other objects to Qt's defaults by returning null.
 */
#include "amortisation/screens/link_label.h"

#include "amortisation/screens/look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace amortisation {

namespace {

// A label is static text to a screen reader; this one is a link with the
// "press" action, which follows it.
class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            // Without an accessible name of its own the link is read by its caption.
            return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override {
        // Press is listed first, ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleLink(const QString&, QObject* object) {
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new AccessibleLink(link);
    }
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent, const QString& name, const QString& caption,
                     std::function<void()> action)
    : QLabel(caption, parent), action_(std::move(action)) {
    // The static is initialised once per process, so the factory is installed only once however
    // many links are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleLink);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    QFont font = look::promptFont();
    font.setUnderline(true);
    setFont(font);
    look::setColours(this, look::kDarkBlue);
    setCursor(Qt::PointingHandCursor);
    // Both Tab and a click give the focus, which paintEvent shows with the dotted frame.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    // Room for the focus frame around the text.
    setContentsMargins(1, 1, 1, 1);
}

void LinkLabel::activate() {
    action_();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release that ends inside the label follows the link, so dragging off it first
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        look::drawFocusFrame(painter, rect());
    }
}

} // namespace amortisation
