/*
 * Marks a field box whose stored value breaks its rule, and takes the mark off again. storedFault
 * reads the stored text by the rule and gives a German reason, or nothing. markStoredFault colours
 * the box light red and puts the reason in front of its tooltip and accessible description,
 * keeping the earlier texts in dynamic properties. The first change to the box calls unmark, which
 * restores them. storedFaultNotice and showStoredFaults create and fill the red label that lists
 * every reason.
 */
#include "konfig/screens/stored_faults.h"

#include "catalogue/cp1252.h"
#include "catalogue/records.h"
#include "desktop/catalogue_text.h"
#include "desktop/look.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace konfig {

namespace {

// The names of the dynamic properties that hold the mark and the texts it covers.
constexpr const char* kMarked = "storedFault";
// What the box said before it was marked, said again once the mark goes.
constexpr const char* kToolTip = "storedFaultToolTip";
constexpr const char* kDescription = "storedFaultDescription";

// The mark goes with the first change the maintainer makes.
void unmark(QWidget* box) {
    // A box that is no longer marked is left alone, so later changes after the first one do
    // nothing here.
    if (!box->property(kMarked).toBool()) {
        return;
    }
    box->setProperty(kMarked, false);
    // A default QPalette takes the box back to its normal colours.
    box->setPalette(QPalette());
    box->setToolTip(box->property(kToolTip).toString());
    box->setAccessibleDescription(box->property(kDescription).toString());
}

// The reason first, then what the box said before.
QString withReason(const QString& reason, const QString& before) {
    // For example, reason "R" and tooltip "Tip" give "R\nTip"; with no earlier text, only "R".
    return before.isEmpty() ? reason : reason + QLatin1Char('\n') + before;
}

} // namespace

std::optional<QString> storedFault(const catalogue::FieldRule& rule, std::string_view text) {
    const catalogue::FieldValue value = catalogue::read_stored(rule, text);
    if (value.ok()) {
        return std::nullopt;
    }
    const QString name = QString::fromUtf8(rule.name);
    // Any fault in a Text field is reported as an empty field.
    if (rule.kind == catalogue::FieldKind::Text) {
        return QStringLiteral("Fehler im Katalog: „%1“ ist leer.").arg(name);
    }
    QString reason = QStringLiteral("Fehler im Katalog: „%1“ enthält %2.")
                         .arg(name, QString::fromStdString(catalogue::stored_fault_text(
                                        rule.range, value.fault, catalogue::cp1252_to_utf8(text))));
    // "7,4" reads as 7 and "abc" as 0: say what the calculator made of it,
    // so that the maintainer knows what changes when the box is stored.
    if (value.fault == catalogue::FieldFault::NoNumber &&
        rule.stored == catalogue::StoredAs::CatalogueNumber) {
        reason += QStringLiteral(" Der Rechner liest daraus %1.")
                      .arg(desktop::numberText(catalogue::read_number(text)));
    }
    return reason;
}

void markStoredFault(QWidget* box, const QString& reason) {
    // The earlier texts are saved only on the first mark, so marking again does not save the last
    // reason as the box's own text.
    if (!box->property(kMarked).toBool()) {
        box->setProperty(kToolTip, box->toolTip());
        box->setProperty(kDescription, box->accessibleDescription());
    }
    box->setProperty(kMarked, true);
    QPalette palette = box->palette();
    // Base and Button are both coloured, for the active and inactive groups, so edit boxes and
    // combo boxes alike show the red ground; the disabled colours are left as they were.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) {
        palette.setColor(QPalette::Active, role, desktop::kLightRed);
        palette.setColor(QPalette::Inactive, role, desktop::kLightRed);
    }
    box->setPalette(palette);
    box->setToolTip(withReason(reason, box->property(kToolTip).toString()));
    box->setAccessibleDescription(withReason(reason, box->property(kDescription).toString()));
    // QLineEdit::textEdited and QComboBox::activated fire only on the user's own input, so the
    // editor filling a line edit or combo box does not remove the mark. Boxes of other types keep
    // the mark.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        QObject::connect(line, &QLineEdit::textEdited, box, [box] { unmark(box); });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, box, [box] { unmark(box); });
    } else if (auto* list = qobject_cast<QComboBox*>(box)) {
        QObject::connect(list, &QComboBox::activated, box, [box] { unmark(box); });
    }
}

bool hasStoredFaultMark(const QWidget* box) {
    return box->property(kMarked).toBool();
}

QLabel* storedFaultNotice(QWidget* parent) {
    auto* notice = new QLabel(parent);
    notice->setObjectName(QStringLiteral("Label24"));
    notice->setWordWrap(true);
    desktop::setColours(notice, desktop::kRed);
    notice->hide();
    return notice;
}

void showStoredFaults(QLabel* notice, const QStringList& reasons) {
    notice->setText(reasons.join(QLatin1Char('\n')));
    // An empty list of reasons hides the notice.
    notice->setVisible(!reasons.isEmpty());
}

} // namespace konfig
