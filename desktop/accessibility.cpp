#include "desktop/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

namespace desktop {

namespace {

constexpr const char* kWindowRole = "kalvaroWindowRole";
constexpr const char* kQuestion = "kalvaroQuestion";

// An option button as Qt presents it (name, checked state, the press and
// toggle actions), with its question as a label.
class AccessibleOption : public QAccessibleWidget {
  public:
    explicit AccessibleOption(QRadioButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return option()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            option()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        const auto* question = qvariant_cast<QLabel*>(widget()->property(kQuestion));
        if ((match & QAccessible::Label) && question != nullptr && question->buddy() != widget()) {
            found.append({QAccessible::queryAccessibleInterface(const_cast<QLabel*>(question)),
                          QAccessible::Label});
        }
        return found;
    }

  private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* accessibleWidget(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (const QVariant role = widget->property(kWindowRole); role.isValid() && widget->isWindow()) {
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    if (auto* option = qobject_cast<QRadioButton*>(widget);
        option != nullptr && option->property(kQuestion).isValid()) {
        return new AccessibleOption(option);
    }
    return nullptr;
}

// Qt makes a widget's interface as soon as the widget announces its text,
// while it is being built, and keeps it: the one made before the widget was
// marked is dropped, so that the next one comes from the factory.
void remake(QWidget* widget) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWidget);
        return true;
    }();
    Q_UNUSED(installed);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void setAccessibleWindowRole(QWidget* window, QAccessible::Role role) {
    window->setProperty(kWindowRole, static_cast<int>(role));
    remake(window);
}

void setOptionQuestion(QRadioButton* option, QLabel* question) {
    option->setProperty(kQuestion, QVariant::fromValue(question));
    remake(option);
}

} // namespace desktop
