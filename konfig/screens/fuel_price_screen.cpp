/*
 * Edits the four fuel prices in a window of their own. The constructor lays out one right-aligned
 * box per price. load reads the fuel-price file into snapshot_ and fills the boxes. save turns the
 * entries into a catalogue line and stores it over that snapshot with today's date. kPriceBoxes
 * sets the order that boxes_, the stored fields and the values array all follow. loaded_ keeps the
 * texts as loaded, so cancel asks only when something changed.
 */
#include "konfig/screens/fuel_price_screen.h"

#include "catalogue/line_writers.h"
#include "catalogue/records.h"
#include "catalogue/rulebook.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/screens/catalogue_text.h"
#include "konfig/screens/stored_faults.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace konfig {

namespace {

// Box name, label, and the FuelPrices field, whose rule the entry follows.
struct PriceBox {
    const char* name;
    const char* label;
    const char* field;
};
// Index i here is also the i-th field of the fuel-price line, the i-th value in load and the i-th
// entry in save.
constexpr PriceBox kPriceBoxes[] = {{"Text1", "H-Gas:", "price_h_gas"},
                                    {"Text2", "L-Gas:", "price_l_gas"},
                                    {"Text3", "Benzin:", "price_petrol"},
                                    {"Text4", "Diesel:", "price_diesel"}};

// The rulebook name of the box's field, which save passes to toCatalogue with each entry.
QString fieldName(const PriceBox& box) {
    return QString::fromUtf8(catalogue::field_rule(catalogue::kFuelPricesFile, box.field).name);
}

} // namespace

FuelPriceScreen::FuelPriceScreen(std::filesystem::path catalogueDir, catalogue::Today today)
    : KonfigWindow(QStringLiteral("Form3"), CloseBox::No), catalogueDir_(std::move(catalogueDir)),
      today_(std::move(today)) {
    auto* grid = new QGridLayout(panel());
    grid->setContentsMargins(50, 20, 50, 20);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    grid->setColumnMinimumWidth(1, 90);
    grid->setColumnStretch(0, 1); // the rows stand together in the middle
    grid->setColumnStretch(4, 1);
    for (int i = 0; i < 4; ++i) {
        const PriceBox& box = kPriceBoxes[i];
        QLineEdit* edit = lineBox(QString::fromUtf8(box.name), QStringLiteral("0,00"), panel());
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(100);
        QLabel* label = boldLabel(QString::fromUtf8(box.label), panel());
        label->setBuddy(edit);
        // A screen reader gets the field's spoken name from its rule rather than the short label.
        edit->setAccessibleName(
            spokenName(catalogue::field_rule(catalogue::kFuelPricesFile, box.field)));
        grid->addWidget(label, i, 1);
        grid->addWidget(edit, i, 2);
        grid->addWidget(boldLabel(QStringLiteral("€"), panel()), i, 3);
        // Each box sits in boxes_ at the same index as its entry in kPriceBoxes.
        boxes_[static_cast<std::size_t>(i)] = edit;
    }
    date_ = new QLabel(panel());
    date_->setObjectName(QStringLiteral("Label5"));
    date_->setAlignment(Qt::AlignCenter);
    grid->addWidget(date_, 4, 0, 1, 5);
    // Before anything is loaded, the date line shows no stored day.
    showDate(std::nullopt);
    faultNotice_ = storedFaultNotice(panel());
    faultNotice_->setAlignment(Qt::AlignHCenter);
    grid->addWidget(faultNotice_, 5, 0, 1, 5);

    auto* save = commandButton(QStringLiteral("Command2"), QStringLiteral("Abspeichern"), this);
    auto* cancel = commandButton(QStringLiteral("Command1"), QStringLiteral("Abbrechen"), this);
    footer()->addWidget(save);
    footer()->addWidget(cancel);
    connect(save, &QPushButton::clicked, this, &FuelPriceScreen::save);
    setDefaultButton(save); // Enter in any box
    connect(cancel, &QPushButton::clicked, this, &FuelPriceScreen::cancel);
    setCancelButton(cancel); // Escape
}

void FuelPriceScreen::load() {
    QLineEdit* first = boxes_[0];
    // Cleared first so that a failed read leaves an empty snapshot. save then writes the file anew
    // over it.
    snapshot_ = {};
    try {
        snapshot_ = rewrite::Snapshot::read(catalogueDir_, {catalogue::kFuelPricesFile});
        const auto lines = snapshot_.lines(catalogue::kFuelPricesFile);
        const auto prices = catalogue::fuel_prices_of(lines, catalogueDir_);
        const double values[] = {prices.price_h_gas, prices.price_l_gas, prices.price_petrol,
                                 prices.price_diesel};
        // A price that breaks its rule shows as stored, marked, never as
        // the number a reader would make of it ("abc" as 0).
        // Cut as the catalogue check cuts it: the diesel price ends at the
        // ";" in front of the day it was stored.
        const auto fields =
            catalogue::split_fields(lines.front(), catalogue::kDatedFuelPriceFieldCount);
        QStringList reasons;
        QLineEdit* faulty = nullptr;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const auto reason = storedFault(
                catalogue::field_rule(catalogue::kFuelPricesFile, kPriceBoxes[i].field), fields[i]);
            if (!reason) {
                boxes_[i]->setText(desktop::numberText(values[i]));
                continue;
            }
            boxes_[i]->setText(desktop::fromCatalogue(fields[i]));
            markStoredFault(boxes_[i], *reason);
            reasons << *reason;
            // Only the first faulty box is kept, so focus goes to it rather than to the H-Gas box.
            faulty = faulty != nullptr ? faulty : boxes_[i];
        }
        showStoredFaults(faultNotice_, reasons);
        first = faulty != nullptr ? faulty : first;
        showDate(prices.stored_on);
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            this,
            desktop::fileErrorText(error, QStringLiteral("Die Preise stehen auf 0,00; mit "
                                                         "„Abspeichern“ wird die Datei mit den "
                                                         "eingegebenen Preisen neu geschrieben.")));
    }
    // Taken after filling, or after a failure left the boxes empty, so that cancel compares
    // against what was actually shown.
    loaded_ = entries();
    // The first price (or the first faulty one) chosen, so that typing
    // replaces it, as after a Tab.
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

QStringList FuelPriceScreen::entries() const {
    QStringList texts;
    for (const QLineEdit* box : boxes_) {
        texts << box->text();
    }
    return texts;
}

void FuelPriceScreen::cancel() {
    // Unchanged entries leave without asking. Otherwise only the answer Yes discards them.
    if (entries() != loaded_ &&
        desktop::MessageBox::question(this, QStringLiteral("Abbrechen"),
                                      QStringLiteral("Änderungen verwerfen?")) !=
            desktop::MessageBox::Answer::Yes) {
        return;
    }
    emit done();
}

void FuelPriceScreen::keepEntriesAfterChange(const catalogue::FileError& changed) {
    // The file is read afresh so that the typed prices can be stored over
    // it; what it holds now is said, the boxes keep what was typed.
    QString now;
    try {
        // Replaces snapshot_ so the next save stores over the file as it is now. If the read
        // throws, the old snapshot stays.
        snapshot_ = rewrite::Snapshot::read(catalogueDir_, {catalogue::kFuelPricesFile});
        const auto prices =
            catalogue::fuel_prices_of(snapshot_.lines(catalogue::kFuelPricesFile), catalogueDir_);
        now = QStringLiteral("Dort stehen jetzt: %1, %2, %3 und %4 €. ")
                  .arg(desktop::numberText(prices.price_h_gas),
                       desktop::numberText(prices.price_l_gas),
                       desktop::numberText(prices.price_petrol),
                       desktop::numberText(prices.price_diesel));
        showDate(prices.stored_on);
    } catch (const catalogue::FileError&) {
        // Missing or empty now: storing writes it anew.
    }
    // `now` stays empty when rereading failed, so the warning then says only that the entries
    // remain.
    desktop::MessageBox::warning(
        this, desktop::fileErrorText(changed, now + QStringLiteral("Ihre Eingaben bleiben "
                                                                   "stehen; mit „Abspeichern“ "
                                                                   "werden sie gespeichert.")));
}

void FuelPriceScreen::showDate(std::optional<catalogue::Date> storedOn) {
    // today_ is called on every call of showDate, so the text always names the day the function
    // currently returns.
    const catalogue::Date today = today_();
    date_->setText(QString::fromStdString(catalogue::fuel_price_date_text(storedOn, today).stand) +
                   QStringLiteral(".\n„Abspeichern“ speichert sie mit dem heutigen Datum, dem %1.")
                       .arg(QString::fromStdString(catalogue::german_date_text(today))));
}

void FuelPriceScreen::refuse(const QString& message, const std::string& field) {
    desktop::MessageBox::warning(this, message);
    // Focus and selection go to the box of the refused field. A field name matching no box moves
    // the focus nowhere.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (field == kPriceBoxes[i].field) {
            boxes_[i]->setFocus(Qt::OtherFocusReason);
            boxes_[i]->selectAll();
        }
    }
}

void FuelPriceScreen::save() {
    try {
        // toCatalogue may throw EntryRefused. The first refusal ends the loop before anything is
        // written.
        std::array<std::string, 4> entries;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            entries[i] =
                toCatalogue(boxes_[i]->text(), kPriceBoxes[i].field, fieldName(kPriceBoxes[i]));
        }
        // today_() gives the day that the stored line is stamped with.
        rewrite::store_fuel_prices(catalogueDir_, snapshot_, catalogue::fuel_price_line(entries),
                                   today_());
    } catch (const EntryRefused& refused) {
        refuse(refused.message, refused.field);
        return;
    } catch (const catalogue::FieldError& error) {
        refuse(refusedText(error), error.field());
        return;
    } catch (const rewrite::CatalogueChanged& changed) {
        keepEntriesAfterChange(changed);
        return;
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            this,
            desktop::fileErrorText(error, QStringLiteral("Die Preise wurden nicht gespeichert.")));
        return;
    }
    // done is emitted only after a successful store. Every failure above returns and leaves the
    // window open.
    emit done();
}

} // namespace konfig
