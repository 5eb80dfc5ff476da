/*
 * Runs the part that the vehicle editors share. It builds the name, displacement, price and three
 * consumption boxes and the Löschen, Abspeichern and Abbrechen buttons, and leaves the file, the
 * line format and the rewrites to the subclass's virtual methods. load runs the subclass's fill,
 * then names the boxes for screen readers, focuses the first open box, marks faults of the stored
 * line and records the entries in loaded_ for hasChanges. store and remove check the snapshot of
 * the files they rely on, ask the maintainer, then call the subclass's rewrite. A CatalogueChanged
 * failure makes the editor read the catalogue afresh and find its vehicle again by its stored
 * name, keeping every typed entry.
 */
#include "konfig/screens/vehicle_editor_screen.h"

#include "catalogue/records.h"
#include "catalogue/references.h"
#include "catalogue/rulebook.h"
#include "desktop/catalogue_text.h"
#include "desktop/look.h"
#include "desktop/message_box.h"
#include "konfig/rewrite/rewrite_together.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/focus_frame.h"
#include "konfig/screens/stored_faults.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace konfig {

namespace {

// Used when a rewrite failed without touching any file, and by keepEntriesAfterChange when the
// catalogue cannot be read afresh.
constexpr const char* kUnchanged = "Es wurde nichts geändert; die Eingaben bleiben stehen.";
// Chosen by rewriteFailedText only when the error is a rewrite::PartialRewrite.
constexpr const char* kPartlyChanged =
    "Die Katalogdateien passen bis zum nächsten Start nicht zueinander. Die Eingaben bleiben "
    "stehen.";

// A failed rewrite, and whether it left a file changed after all.
QString rewriteFailedText(const catalogue::FileError& error) {
    // Any other FileError type is taken as a failure that changed nothing, so it gets kUnchanged.
    const bool partly = dynamic_cast<const rewrite::PartialRewrite*>(&error) != nullptr;
    return desktop::fileErrorText(error, QString::fromUtf8(partly ? kPartlyChanged : kUnchanged));
}

// The model box keeps a no-break space as it is (toPlainText would make it a
// blank) and gives line breaks as "\n", which the line writer then refuses.
QString plainText(const QPlainTextEdit* box) {
    // A QTextDocument ends each block with a paragraph separator, and Shift+Enter inside a block
    // gives a line separator; both are mapped to "\n" so the line writer sees and refuses either
    // one.
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// A box that cannot be changed gets the platform's read-only ground (the
// window colour instead of the white of a box to type in), so that it does not
// look editable; an unlocked box takes the usual look again.
void lockBox(QWidget* box, bool locked) {
    // Only line edits and plain text edits get read-only; any other widget only has its colours
    // changed.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setReadOnly(locked);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        text->setReadOnly(locked);
    }
    if (!locked) {
        // A default-constructed palette drops the locked ground, so the box follows the
        // application palette again.
        box->setPalette(QPalette());
        return;
    }
    QPalette palette = box->palette();
    // The Disabled group is left alone; only the Active and Inactive bases take the window colour.
    const QColor readOnlyGround = QApplication::palette().color(QPalette::Window);
    palette.setColor(QPalette::Active, QPalette::Base, readOnlyGround);
    palette.setColor(QPalette::Inactive, QPalette::Base, readOnlyGround);
    box->setPalette(palette);
}

// "ein Zeichen", "3 Zeichen".
QString characters(int count) {
    // characters(1) gives "ein Zeichen"; characters(0) gives "0 Zeichen".
    return count == 1 ? QStringLiteral("ein Zeichen") : QStringLiteral("%1 Zeichen").arg(count);
}

// What the hint beside a name box says of `fit`.
QString roomText(const desktop::NameFit& fit, bool empty) {
    if (!fit.fits()) {
        // A few characters too many is a near miss; more is plainly too long.
        constexpr int kNearMiss = 3;
        // With excess 2 this gives "passt nicht ganz: etwa 2 Zeichen zu lang"; with excess 5 it
        // gives "passt nicht: etwa 5 Zeichen zu lang".
        return QStringLiteral("passt nicht%1: etwa %2 zu lang")
            .arg(fit.excess <= kNearMiss ? QStringLiteral(" ganz") : QString(),
                 characters(fit.excess));
    }
    // A name that fills its field exactly is not told it has room.
    if (fit.room == 0) {
        return QStringLiteral("passt genau");
    }
    // With room 12, an empty box gives "Platz für etwa 12 Zeichen" and a filled one "noch Platz
    // für etwa 12 Zeichen".
    return QStringLiteral("%1Platz für etwa %2")
        .arg(empty ? QString() : QStringLiteral("noch "), characters(fit.room));
}

} // namespace

// Only builds the widgets; the boxes stay empty until load calls the subclass's fill.
VehicleEditorScreen::VehicleEditorScreen(rewrite::Snapshot snapshot, int selection,
                                         const QString& name)
    : KonfigWindow(name, CloseBox::No), snapshot_(std::move(snapshot)), selection_(selection) {
    QWidget* p = panel();
    panelLayout_ = new QVBoxLayout(p);
    panelLayout_->setContentsMargins(20, 12, 20, 16);
    panelLayout_->setSpacing(12);
    title_ = underlined(boldLabel(QString(), p));
    title_->setAlignment(Qt::AlignCenter);
    panelLayout_->addWidget(title_);
    // Sits under the title and is filled by showStoredFaultsOf when the opened line has faulty
    // fields.
    faultNotice_ = storedFaultNotice(p);
    panelLayout_->addWidget(faultNotice_);

    // The shared boxes go in the left column and the consumptions in the right one; the right
    // column is top-aligned so that it does not centre against the taller left column.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(40);
    leftColumn_ = new QGridLayout;
    leftColumn_->setVerticalSpacing(8);
    auto* rightColumn = new QGridLayout;
    rightColumn->setVerticalSpacing(8);
    columns->addLayout(leftColumn_);
    columns->addLayout(rightColumn);
    columns->setAlignment(rightColumn, Qt::AlignTop);
    panelLayout_->addLayout(columns);

    manufacturer_ = lineBox(QStringLiteral("Text1"), QString(), p);
    // The model box is a two-line plain text edit; with tabChangesFocus, Tab moves on to the next
    // box instead of typing a tab.
    model_ = new FocusFramed<QPlainTextEdit>(p);
    model_->setObjectName(QStringLiteral("Text2"));
    model_->setTabChangesFocus(true);
    model_->setFixedSize(220, 56);
    displacement_ = lineBox(QStringLiteral("Text3"), QStringLiteral("0000"), p);
    price_ = lineBox(QStringLiteral("Text4"), QStringLiteral("00000"), p);
    // addLeftRow appends at the grid's current row count, so the order of these calls is the order
    // of the rows.
    addLeftRow(QStringLiteral("Hersteller:"), manufacturer_, QString());
    addLeftRow(QStringLiteral("Fahrzeugtyp:"), model_, QString());
    addLeftRow(QStringLiteral("Hubraum:"), displacement_, QStringLiteral("ccm"));
    addLeftRow(QStringLiteral("Preis:"), price_, QStringLiteral("€"));

    // The heading spans all three columns of row 0, which is why the consumption rows start at row
    // 1.
    rightColumn->addWidget(underlined(boldLabel(QStringLiteral("Spritverbrauch"), p)), 0, 0, 1, 3,
                           Qt::AlignCenter);
    hGas_ = lineBox(QStringLiteral("Text6"), QStringLiteral("0,0"), p);
    lGas_ = lineBox(QStringLiteral("Text7"), QStringLiteral("0,0"), p);
    liquid_ = lineBox(QStringLiteral("Text8"), QStringLiteral("0,0"), p);
    // Kept as a member, unlike the two gas labels, so that a subclass can reach it.
    liquidLabel_ = boldLabel(QStringLiteral("Benzin:"), p);
    const struct {
        QLabel* label;
        QLineEdit* box;
        const char* unit;
    } consumptions[] = {{boldLabel(QStringLiteral("H-Gas:"), p), hGas_, "kg/100 km"},
                        {boldLabel(QStringLiteral("L-Gas:"), p), lGas_, "kg/100 km"},
                        {liquidLabel_, liquid_, "Liter/100 km"}};
    // The three consumptions take rows 1 to 3, each with label, box and unit.
    int row = 1;
    for (const auto& consumption : consumptions) {
        consumption.box->setFixedWidth(70);
        // The buddy ties the label to its box for screen readers and for focus.
        consumption.label->setBuddy(consumption.box);
        rightColumn->addWidget(consumption.label, row, 0);
        rightColumn->addWidget(consumption.box, row, 1);
        rightColumn->addWidget(boldLabel(QString::fromUtf8(consumption.unit), p), row, 2);
        ++row;
    }

    // Hidden by prepareNew for a new vehicle and by showRecord for the conversion record.
    delete_ = commandButton(QStringLiteral("Command3"), QStringLiteral("Löschen"), this,
                            desktop::kLightRed);
    auto* save = commandButton(QStringLiteral("Command2"), QStringLiteral("Abspeichern"), this);
    auto* cancel = commandButton(QStringLiteral("Command1"), QStringLiteral("Abbrechen"), this);
    footer()->addWidget(delete_);
    footer()->addWidget(save);
    footer()->addWidget(cancel);
    connect(delete_, &QPushButton::clicked, this, &VehicleEditorScreen::remove);
    connect(save, &QPushButton::clicked, this, &VehicleEditorScreen::save);
    setDefaultButton(save); // Enter in any box
    // A QPlainTextEdit takes Enter as a line break instead of pressing the default button, so
    // eventFilter catches it.
    model_->installEventFilter(this);
    connect(cancel, &QPushButton::clicked, this, &VehicleEditorScreen::cancel);
    setCancelButton(cancel); // Escape
}

// On a FileError from fill or from selectedLine, the warning is shown and false is returned before
// any box is named or focused.
bool VehicleEditorScreen::load() {
    std::string line;
    try {
        fill();
        // For a new vehicle the line stays empty, which makes showStoredFaultsOf do nothing.
        if (selection_ > 0) {
            line = selectedLine(file());
        }
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            nullptr, desktop::fileErrorText(error, QStringLiteral("Zurück zum Menü.")));
        return false;
    }
    // These steps run after fill because they read the filled boxes; nameBoxes and
    // showStoredFaultsOf choose the conversion rules by the manufacturer text.
    nameBoxes();
    focusFirstEditableBox();
    showStoredFaultsOf(line);
    // Recorded last, after showStoredFaultsOf may have put raw stored text into boxes, so that
    // this rewrite does not count as a change.
    loaded_ = entries();
    return true;
}

QStringList VehicleEditorScreen::entries() const {
    // The model comes through modelText, so a no-break space or a line break in it counts as a
    // difference; the subclass's entries follow the seven shared ones.
    return QStringList{manufacturer_->text(), modelText(),   displacement_->text(), price_->text(),
                       hGas_->text(),         lGas_->text(), liquid_->text()} +
           ownEntries();
}

bool VehicleEditorScreen::hasChanges() const {
    // QStringList compares element by element, so any box that differs, or any difference in the
    // subclass's list, makes this true.
    return entries() != loaded_;
}

void VehicleEditorScreen::cancel() {
    // With no changes the editor closes without asking; any answer other than Yes keeps it open.
    if (hasChanges() && desktop::MessageBox::question(this, QStringLiteral("Abbrechen"),
                                                      QStringLiteral("Änderungen verwerfen?")) !=
                            desktop::MessageBox::Answer::Yes) {
        return;
    }
    emit done(true);
}

void VehicleEditorScreen::nameBoxes() {
    // The conversion record follows other line rules than an ordinary vehicle, so the rule list
    // depends on whether the manufacturer equals the marker.
    const bool conversion =
        manufacturer_->text() == desktop::fromCatalogue(catalogue::kConversionMarker);
    for (const catalogue::FieldRule& rule : catalogue::line_rules(file(), conversion)) {
        QWidget* box = boxOf(rule.field);
        // A list keeps the name of its label.
        if (box != nullptr && box->accessibleName().isEmpty()) {
            box->setAccessibleName(spokenName(rule));
        }
    }
}

void VehicleEditorScreen::showStoredFaultsOf(const std::string& line) {
    if (line.empty()) {
        return; // a new vehicle
    }
    const bool conversion =
        manufacturer_->text() == desktop::fromCatalogue(catalogue::kConversionMarker);
    // Rule positions are 1-based: a rule at position 3 reads fields[2].
    const auto fields = catalogue::split_fields(line, catalogue::kVehicleFieldCount);
    QStringList reasons;
    QWidget* first = nullptr;
    for (const catalogue::FieldRule& rule : catalogue::line_rules(file(), conversion)) {
        QWidget* box = boxOf(rule.field);
        const std::string& text = fields[static_cast<std::size_t>(rule.position - 1)];
        // A field without a box in this editor is never marked, even when its stored text is
        // faulty.
        const std::optional<QString> reason =
            box == nullptr ? std::nullopt : storedFaultOf(rule, text);
        if (!reason) {
            continue;
        }
        // The text as stored, not the number a reader would make of it.
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            // Only line edits get the raw stored text back; the model box keeps what fill put into
            // it.
            edit->setText(desktop::fromCatalogue(text));
        }
        markStoredFault(box, *reason);
        reasons << *reason;
        // Keeps the first faulty box in rule order; later ones are marked but do not take the
        // focus.
        first = first != nullptr ? first : box;
    }
    showStoredFaults(faultNotice_, reasons);
    if (first != nullptr) {
        // Runs after focusFirstEditableBox in load, so a faulty box takes the focus over the first
        // open box.
        first->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(first)) {
            edit->selectAll();
        }
    }
}

void VehicleEditorScreen::focusFirstEditableBox() {
    // Its text chosen, so that typing replaces it, as after a Tab.
    if (!manufacturer_->isReadOnly()) {
        manufacturer_->setFocus(Qt::OtherFocusReason);
        manufacturer_->selectAll();
    } else if (!model_->isReadOnly()) {
        model_->setFocus(Qt::OtherFocusReason);
        model_->selectAll();
    } else {
        displacement_->setFocus(Qt::OtherFocusReason);
        displacement_->selectAll();
    }
}

bool VehicleEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the model box stores, as in every other box; a line break
    // would be refused anyway.
    if (watched == model_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            save();
            // Returning true swallows the key, so no line break reaches the box.
            return true;
        }
    }
    // Every other event and watched object goes to the base window's filter.
    return KonfigWindow::eventFilter(watched, event);
}

// Changes the label in place and returns the same pointer, so it can wrap boldLabel inside an
// addWidget call.
QLabel* VehicleEditorScreen::underlined(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

void VehicleEditorScreen::addLeftRow(const QString& label, QWidget* box, const QString& unit) {
    // The new row goes below the rows already in the grid.
    const int row = leftColumn_->rowCount();
    QLabel* prompt = boldLabel(label, panel());
    prompt->setBuddy(box); // names the box for screen readers
    // Top alignment keeps the label beside the first line of the two-line model box.
    leftColumn_->addWidget(prompt, row, 0, Qt::AlignTop);
    leftColumn_->addWidget(box, row, 1);
    if (!unit.isEmpty()) {
        leftColumn_->addWidget(boldLabel(unit, panel()), row, 2);
    }
}

std::optional<QString> VehicleEditorScreen::storedFaultOf(const catalogue::FieldRule& rule,
                                                          const std::string& text) const {
    // The base gives only the shared rule checks; a subclass overrides this to add its own.
    return storedFault(rule, text);
}

QString VehicleEditorScreen::nameOf(const char* field) const {
    const bool conversion =
        manufacturer_->text() == desktop::fromCatalogue(catalogue::kConversionMarker);
    // The rule, and so the name, can differ for the conversion record.
    return QString::fromUtf8(catalogue::field_rule(file(), field, conversion).name);
}

std::string VehicleEditorScreen::entryText(const QString& text, const char* field) const {
    // toCatalogue gets the rulebook name, so that a refusal names the field as the rulebook does.
    return toCatalogue(text, field, nameOf(field));
}

QWidget* VehicleEditorScreen::boxOf(const std::string& field) const {
    // Maps the record's field keys to the shared boxes; any other key gives nullptr, so a subclass
    // overrides this for its own boxes.
    const std::pair<const char*, QWidget*> boxes[] = {
        {"manufacturer", manufacturer_},     {"model", model_},
        {"displacement_ccm", displacement_}, {"price_eur", price_},
        {"consumption_h_gas", hGas_},        {"consumption_l_gas", lGas_},
        {"consumption_liquid", liquid_}};
    for (const auto& [name, box] : boxes) {
        if (field == name) {
            return box;
        }
    }
    return nullptr;
}

QLabel* VehicleEditorScreen::roomHint(QWidget* box) {
    // Made only by prepareNew, which hinted_ guards, so each name box gets at most one hint.
    auto* hint = new QLabel(panel());
    hint->setObjectName(box->objectName() + QStringLiteral("Hint"));
    QFont small(QStringLiteral("Arial"), 8);
    hint->setFont(small);
    hint->setToolTip(QStringLiteral("Wie viel Platz der Name in den Feldern des Rechners hat, "
                                    "gezählt in Buchstaben mittlerer Breite"));
    // Beside its box, where other rows show their unit.
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // Finds the row of the box so that the hint sits in column 2, where other rows show their
    // unit; the name rows have no unit there.
    leftColumn_->getItemPosition(leftColumn_->indexOf(box), &row, &column, &rowSpan, &columnSpan);
    leftColumn_->addWidget(hint, row, 2, box == model_ ? Qt::AlignTop : Qt::AlignVCenter);
    // Any box other than the manufacturer box is treated as the model.
    const auto part =
        box == manufacturer_ ? desktop::NamePart::Manufacturer : desktop::NamePart::Model;
    // Recomputes the fit from both names on every call, because the model shares a calculator
    // field with the maker.
    const auto show = [this, hint, box, part] {
        const desktop::NameFit fit = nameFit(part);
        const bool empty =
            (part == desktop::NamePart::Manufacturer ? manufacturer_->text() : modelText())
                .trimmed()
                .isEmpty();
        const QString text = roomText(fit, empty);
        hint->setText(text);
        desktop::setColours(hint, fit.fits() ? desktop::kDarkBlue : desktop::kRed);
        // A screen reader says it with the box.
        box->setAccessibleDescription(QStringLiteral("im Rechner: %1").arg(text));
    };
    // The model shares a field of the calculator with the maker: either box
    // changes both hints.
    connect(manufacturer_, &QLineEdit::textChanged, hint, show);
    connect(model_, &QPlainTextEdit::textChanged, hint, show);
    // Called once at once, so the hint shows before anything is typed.
    show();
    return hint;
}

desktop::NameFit VehicleEditorScreen::nameFit(desktop::NamePart part) const {
    // Combines the calculator's fit with the rulebook's own cap on the trimmed name.
    const bool maker = part == desktop::NamePart::Manufacturer;
    desktop::NameFit fit = desktop::nameFit(file(), part, manufacturer_->text(), modelText());
    const std::size_t cap =
        (maker ? catalogue::kManufacturerRule : catalogue::kModelRule).max_length;
    const auto length =
        static_cast<std::size_t>((maker ? manufacturer_->text() : modelText()).trimmed().size());
    if (length > cap) {
        // Cap 20 and a trimmed name of 24 make the excess at least 4, even if the calculator fit
        // reported less.
        fit.excess = std::max(fit.excess, static_cast<int>(length - cap));
    } else if (fit.fits()) {
        // Cap 20 and a name of 15 that fits make the room at most 5.
        fit.room = std::min(fit.room, static_cast<int>(cap - length));
    }
    return fit;
}

// Only fillSharedEntries calls this, and only for a new vehicle; the manufacturer is checked
// before the model, and the first name that does not fit throws.
void VehicleEditorScreen::refuseNamesCut() const {
    const struct {
        desktop::NamePart part;
        const char* field;
        QString typed;
    } names[] = {{desktop::NamePart::Manufacturer, "manufacturer", manufacturer_->text()},
                 {desktop::NamePart::Model, "model", modelText()}};
    for (const auto& name : names) {
        const desktop::NameFit fit =
            desktop::nameFit(file(), name.part, manufacturer_->text(), modelText());
        // A fit without a tightest field gives nothing to point to, so no refusal is raised here.
        if (fit.fits() || fit.tightest == nullptr) {
            continue; // a name beyond the cap alone the line writer refuses
        }
        // The message adds "zusammen mit dem Hersteller" when the field that cuts the name shows
        // both names.
        const QString together = fit.tightest->shows == desktop::NamePart::Both
                                     ? QStringLiteral(" zusammen mit dem Hersteller")
                                     : QString();
        // The field key lets refuse focus the box of the name that is too long.
        throw EntryRefused{
            QStringLiteral("Bitte kürzen Sie „%1“ um etwa %2, zum Beispiel mit einer "
                           "Abkürzung: Der Rechner zeigt %3%4 im Feld %5 sonst nur gekürzt."
                           "\n\nEs wurde nichts gespeichert.")
                .arg(nameOf(name.field), characters(fit.excess),
                     QString::fromStdString(
                         catalogue::quoted_text(name.typed.trimmed().toStdString())),
                     together, QString::fromUtf8(fit.tightest->where)),
            name.field};
    }
}

void VehicleEditorScreen::prepareNew() {
    // A new vehicle has nothing stored to delete.
    delete_->hide();
    // A new name is held to what the calculator's screens show uncut; a
    // longer one is not cut while it is typed or pasted, the hint says about
    // how many characters are too many, and storing refuses it.
    if (!hinted_) {
        roomHint(manufacturer_);
        roomHint(model_);
        hinted_ = true;
    }
    // Both names are unlocked because becomeNew can follow showRecord, which locked them.
    lockBox(manufacturer_, false);
    lockBox(model_, false);
}

void VehicleEditorScreen::becomeNew() {
    // With selection 0, line() reports a new vehicle, store calls storeNew, and the overwrite
    // question is skipped.
    selection_ = 0;
    prepareNew();
}

QString VehicleEditorScreen::vehicleNamed(const char* file, int line) const {
    const auto lines = snapshot_.lines(file);
    // EveryLine keeps one name per line, so index line - 1 names the vehicle on that line.
    const auto names = catalogue::vehicle_list(lines, catalogue::ListRule::EveryLine);
    const std::string_view name(file);
    // Any file that is neither the gas nor the petrol file is called a diesel vehicle.
    const QString kind = name == catalogue::kGasFile      ? QStringLiteral("das Erdgasfahrzeug")
                         : name == catalogue::kPetrolFile ? QStringLiteral("das Benzinfahrzeug")
                                                          : QStringLiteral("das Dieselfahrzeug");
    // Out of range, only the kind is given, for example "das Benzinfahrzeug".
    if (line < 1 || line > static_cast<int>(names.size())) {
        return kind;
    }
    return QStringLiteral("%1 „%2“").arg(
        kind, desktop::fromCatalogue(names[static_cast<std::size_t>(line - 1)]).trimmed());
}

std::string VehicleEditorScreen::selectedLine(const char* file) const {
    const auto lines = snapshot_.lines(file);
    if (selection_ < 1 || selection_ > static_cast<int>(lines.size())) {
        throw catalogue::FileError(file, "hat keine Zeile " + std::to_string(selection_) +
                                             " mehr; sie wurde inzwischen geändert.");
    }
    return lines[static_cast<std::size_t>(selection_ - 1)];
}

void VehicleEditorScreen::showRecord(const catalogue::VehicleRecord& record) {
    // The raw stored names are kept so that keepEntriesAfterChange can find the vehicle again
    // after the file changed.
    storedManufacturer_ = record.manufacturer;
    storedModel_ = record.model;
    manufacturer_->setText(desktop::fromCatalogue(record.manufacturer));
    model_->setPlainText(desktop::fromCatalogue(record.model));
    displacement_->setText(desktop::fromCatalogue(record.displacement_ccm));
    price_->setText(desktop::fromCatalogue(record.price_eur));
    // Consumptions go through numberText, while the other fields show their stored text as it is.
    hGas_->setText(desktop::numberText(record.consumption_h_gas));
    lGas_->setText(desktop::numberText(record.consumption_l_gas));
    liquid_->setText(desktop::numberText(record.consumption_liquid));
    // A stored name cannot be changed, unless it is empty: then the
    // maintainer must be able to give the vehicle a name before storing it.
    lockBox(manufacturer_, !manufacturer_->text().trimmed().isEmpty());
    lockBox(model_, !model_->toPlainText().trimmed().isEmpty());
    // A stored name may be longer than its box; it shows whole as a tooltip.
    manufacturer_->setToolTip(manufacturer_->text());
    model_->setToolTip(model_->toPlainText());
    // Every record except the conversion record offers Löschen.
    delete_->setVisible(record.manufacturer != catalogue::kConversionMarker);
}

QString VehicleEditorScreen::modelText() const {
    return plainText(model_);
}

// The warning comes first, then the box of the field takes the focus; a field without a box gets
// only the message.
void VehicleEditorScreen::refuse(const QString& message, const std::string& field) {
    desktop::MessageBox::warning(this, message);
    if (QWidget* box = boxOf(field)) {
        box->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->selectAll();
        }
    }
}

void VehicleEditorScreen::save() {
    // On failure store has already shown its message, and the editor stays open with every entry.
    if (store()) {
        emit done(false);
    }
}

bool VehicleEditorScreen::store() {
    std::string line;
    try {
        // Refusals from building the line are caught before any file is read or touched.
        line = buildLine();
    } catch (const EntryRefused& refused) {
        refuse(refused.message, refused.field);
        return false;
    } catch (const catalogue::FieldError& error) {
        refuse(refusedText(error), error.field());
        return false;
    }
    // The button's label, quoted by keepEntriesAfterChange when it asks the maintainer to store
    // again.
    const QString again = QStringLiteral("Abspeichern");
    try {
        // A change under the editor is known before the maintainer is asked.
        for (const char* read : filesStoringReads()) {
            // Each file storing relies on is checked against the snapshot before the question; a
            // FileError from this goes to reportFailure.
            snapshot_.unchanged_bytes(read);
        }
        // Only an existing line is asked about; a new vehicle is stored without a question.
        if (selection_ > 0 &&
            desktop::MessageBox::question(this, QStringLiteral("Überschreiben"),
                                          QStringLiteral("Möchten Sie %1 wirklich überschreiben?")
                                              .arg(vehicleNamed(file(), selection_))) !=
                desktop::MessageBox::Answer::Yes) {
            return false;
        }
        if (selection_ > 0) {
            storeOver(line);
        } else {
            storeNew(line);
        }
    } catch (const catalogue::FieldError& error) { // a new vehicle named like the conversion record
        refuse(refusedText(error), error.field());
        return false;
    } catch (const catalogue::FileError& error) {
        reportFailure(error, again);
        return false;
    }
    // Split into at most three fields, so the first two are the manufacturer and model and the
    // rest stays together in the third.
    const auto fields = catalogue::split_fields(line, 3);
    // The line is 0 for a vehicle stored new, which the Outcome documents.
    outcome_ = {selection_, fields[0], fields[1], false};
    return true;
}

void VehicleEditorScreen::reportFailure(const catalogue::FileError& error, const QString& again) {
    // Only a changed catalogue leads to a fresh read; every other failure is a plain warning.
    if (dynamic_cast<const rewrite::CatalogueChanged*>(&error) != nullptr) {
        keepEntriesAfterChange(error, again);
        return;
    }
    desktop::MessageBox::warning(this, rewriteFailedText(error));
}

bool VehicleEditorScreen::keepEntriesAfterChange(const catalogue::FileError& changed,
                                                 const QString& again) {
    rewrite::Snapshot fresh;
    try {
        // snapshot_ is not touched until the fresh read and these checks succeed.
        fresh = rewrite::Snapshot::read_vehicle_files(catalogueDir());
        // The files the editor stores from must be there to store again.
        for (const char* needed : filesStoringReads()) {
            // lines throws when a needed file is missing, which fails the whole fresh read.
            fresh.lines(needed);
        }
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            this, QString::fromUtf8(changed.what()) + QStringLiteral("\n\n") +
                      desktop::fileErrorText(error, QString::fromUtf8(kUnchanged)));
        return false;
    }
    QString what;
    // A new vehicle has no line to find again; only refresh's sentence is added.
    if (selection_ > 0) {
        const auto lines = fresh.lines(file());
        // Gives the last line carrying the stored names, or 0 when none does.
        const int at = catalogue::last_line_named(lines, storedManufacturer_, storedModel_);
        const bool same = selection_ <= static_cast<int>(lines.size()) &&
                          catalogue::is_named(lines[static_cast<std::size_t>(selection_ - 1)],
                                              storedManufacturer_, storedModel_);
        const QString name =
            desktop::fromCatalogue(storedManufacturer_ + " " + storedModel_).trimmed();
        if (same) {
            // Still on its line.
        } else if (at > 0) {
            what = QStringLiteral("„%1“ steht jetzt in Zeile %2. ").arg(name).arg(at);
            selection_ = at;
        } else {
            what = QStringLiteral("„%1“ steht nicht mehr in der Datei „%2“; es wird als neues "
                                  "Fahrzeug erfasst. ")
                       .arg(name, QString::fromUtf8(file()));
            // The vehicle is gone, so the editor switches to a new one, with the name boxes
            // unlocked and hinted.
            becomeNew();
        }
    }
    // Replaced before refresh, because refresh reads snapshot().
    snapshot_ = std::move(fresh);
    what += refresh();
    desktop::MessageBox::warning(
        this, desktop::fileErrorText(changed, what + QStringLiteral("Ihre Eingaben bleiben stehen; "
                                                                    "bitte prüfen und erneut „%1“ "
                                                                    "wählen.")
                                                         .arg(again)));
    return true;
}

QString VehicleEditorScreen::deleteQuestion() const {
    // Names the vehicle on the selected line; a subclass may override this to say more.
    return QStringLiteral("Möchten Sie %1 wirklich löschen?").arg(vehicleNamed(file(), selection_));
}

void VehicleEditorScreen::remove() {
    try {
        // As in store, the files that deleting relies on are checked before the question.
        for (const char* read : filesDeletingReads()) {
            snapshot_.unchanged_bytes(read);
        }
        if (desktop::MessageBox::question(this, QStringLiteral("Löschen"), deleteQuestion()) !=
            desktop::MessageBox::Answer::Yes) {
            return;
        }
        deleteSelected();
    } catch (const catalogue::FileError& error) {
        reportFailure(error, QStringLiteral("Löschen"));
        // keepEntriesAfterChange sets selection 0 when the vehicle is gone, so the editor closes
        // as cancelled.
        if (selection_ == 0) {
            // Gone already: there is nothing left to delete.
            emit done(true);
        }
        return;
    }
    // A deletion keeps the line but no names, and is marked deleted.
    outcome_ = {selection_, {}, {}, true};
    emit done(false);
}

} // namespace konfig
