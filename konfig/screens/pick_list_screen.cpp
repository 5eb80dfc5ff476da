/*
 * Builds the pick list screen: a search box, a non-editable list, a label counting matches and a
 * label naming the catalogue file. The list's first item is "NEU erfassen" with data 0, and each
 * other item carries its catalogue line number as item data. load reads a fresh snapshot of the
 * vehicle catalogues and turns each line of the mode's file into an Entry. It then calls filter,
 * which rebuilds the list from entries_ whenever the search text changes. selection reads the
 * current item's data, so it gives the line number however many entries the search hides.
 */
#include "konfig/screens/pick_list_screen.h"

#include "catalogue/cp1252.h"
#include "catalogue/file_bytes.h"
#include "catalogue/name_search.h"
#include "catalogue/records.h"
#include "catalogue/references.h"
#include "desktop/catalogue_text.h"
#include "desktop/long_text.h"
#include "desktop/look.h"
#include "desktop/message_box.h"
#include "konfig/screens/focus_frame.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace konfig {

namespace {

// "Zeile 3: Korvus Transa 2.0 CNG", and for a petrol or diesel vehicle the
// gas vehicle it belongs to.
QString shownEntry(int line, const std::string& name, const QString& gasVehicle) {
    QString shown = QStringLiteral("Zeile %1: %2").arg(line).arg(desktop::fromCatalogue(name));
    if (!gasVehicle.isEmpty()) {
        shown += QStringLiteral("  \u2192  ") + gasVehicle;
    }
    return shown;
}

// The gas vehicle a comparison line belongs to, as its pick list names it.
QString gasVehicleOf(const std::string& line, const std::vector<std::string>& gasNames) {
    // An empty reference means the line names no gas vehicle at all.
    const auto reference = catalogue::gas_reference(line);
    if (!reference) {
        return QStringLiteral("kein Erdgasfahrzeug");
    }
    // A reference past the end of the gas list, such as 7 when the gas file has 5 lines, is shown
    // as a missing line instead of being indexed.
    if (*reference > static_cast<int>(gasNames.size())) {
        return QStringLiteral("Erdgasfahrzeug Zeile %1 – nicht vorhanden").arg(*reference);
    }
    // References count from 1, so reference 1 is gasNames[0].
    return desktop::fromCatalogue(gasNames[static_cast<std::size_t>(*reference - 1)]).trimmed();
}

} // namespace

PickListScreen::PickListScreen(std::filesystem::path catalogueDir, Mode mode)
    : KonfigWindow(QStringLiteral("Form2"), CloseBox::No), catalogueDir_(std::move(catalogueDir)),
      mode_(describe(mode)) {
    auto* layout = new QVBoxLayout(panel());
    layout->setContentsMargins(40, 20, 40, 24);
    layout->setSpacing(10);
    auto* prompt = boldLabel(QString::fromUtf8(mode_.prompt), panel());
    prompt->setObjectName(QStringLiteral("Label5"));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);

    auto* searchRow = new QGridLayout;
    QLabel* searchLabel = boldLabel(QStringLiteral("Suchen:"), panel());
    search_ = lineBox(QStringLiteral("Text1"), QString(), panel());
    search_->setPlaceholderText(QStringLiteral("Teil von Hersteller oder Fahrzeugtyp"));
    search_->setClearButtonEnabled(true);
    search_->setAccessibleName(QStringLiteral("Suchen in Hersteller und Fahrzeugtyp"));
    searchLabel->setBuddy(search_);
    found_ = new QLabel(panel());
    found_->setObjectName(QStringLiteral("Label7"));
    desktop::setColours(found_, desktop::kDarkBlue);
    searchRow->addWidget(searchLabel, 0, 0);
    searchRow->addWidget(search_, 0, 1);
    searchRow->addWidget(found_, 1, 1);
    searchRow->setColumnStretch(1, 1);
    layout->addLayout(searchRow);

    // As wide as 70 characters, however long the names are: a petrol or
    // diesel entry names its gas vehicle too.
    list_ = new FocusFramed<desktop::NameList>(panel(), QStringLiteral("Combo1"), 70);
    // Because the list is not editable, typing goes to the search box and the list only offers the
    // entries found.
    list_->setEditable(false); // pick only: the search box takes the typing
    list_->setMaxVisibleItems(20);
    layout->addWidget(list_);
    // A screen reader names a list by its entry unless it has a name of its own.
    prompt->setBuddy(list_);
    // The list is named after the prompt text, so a screen reader announces the prompt and not the
    // current entry.
    list_->setAccessibleName(prompt->text());

    place_ = new QLabel(panel());
    place_->setObjectName(QStringLiteral("Label6"));
    QFont small = place_->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    place_->setFont(small);
    layout->addWidget(place_);

    auto* back = commandButton(QStringLiteral("Command1"), QStringLiteral("<<<<<<zurück"), this);
    auto* next = commandButton(QStringLiteral("Command2"), QStringLiteral(">>>>>weiter"), this);
    // A screen reader says the word, not the arrow signs.
    back->setAccessibleName(QStringLiteral("zurück"));
    next->setAccessibleName(QStringLiteral("weiter"));
    footer()->addWidget(back);
    footer()->addWidget(next);
    connect(back, &QPushButton::clicked, this, &PickListScreen::backChosen);
    // The lambda reads selection() at click time, so it sends the entry current then, after any
    // filtering.
    connect(next, &QPushButton::clicked, this, [this] { emit vehicleChosen(selection()); });
    setDefaultButton(next); // Enter opens the chosen vehicle
    setCancelButton(back);  // Escape goes back
    // textChanged also fires when the text is changed from code, so every change, typed or not,
    // rebuilds the list.
    connect(search_, &QLineEdit::textChanged, this, &PickListScreen::filter);
    // The event filter lets eventFilter see keys typed in the search box before the line edit
    // handles them.
    search_->installEventFilter(this);
    setTabOrder(search_, list_);
}

bool PickListScreen::load() {
    // entries_ is emptied before reading, so a failed read leaves no entries from the previous
    // load.
    entries_.clear();
    try {
        // Each load replaces the snapshot, so the editor opened afterwards works on the files as
        // they were read here.
        snapshot_ = rewrite::Snapshot::read_vehicle_files(catalogueDir_);
        const char* file = catalogueFile(mode_);
        const auto lines = snapshot_.lines(file);
        const auto names = catalogue::vehicle_list(lines, catalogue::ListRule::EveryLine);
        std::vector<std::string> gasNames;
        // Gas names are read only in comparison mode and only when the gas file is in the
        // snapshot. Otherwise gasNames stays empty and every reference shows as a missing line.
        if (mode_.comparison && snapshot_.bytes(catalogue::kGasFile)) {
            gasNames = catalogue::vehicle_list(snapshot_.lines(catalogue::kGasFile),
                                               catalogue::ListRule::EveryLine);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Catalogue lines count from 1, while the index i counts from 0.
            const int line = static_cast<int>(i + 1);
            const QString gasVehicle =
                mode_.comparison ? gasVehicleOf(lines[i], gasNames) : QString();
            entries_.push_back({line, names[i], shownEntry(line, names[i], gasVehicle)});
        }
        place_->setText(QStringLiteral("Datei „%1“ im Katalogordner %2")
                            .arg(QString::fromUtf8(file),
                                 QString::fromStdString(catalogue::folder_text(catalogueDir_))));
        place_->setToolTip(place_->text());
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            nullptr,
            desktop::fileErrorText(error, QStringLiteral("Die Liste kann nicht gezeigt werden.")));
        return false;
    }
    // The search box is cleared with its signals blocked, so filter does not run here against the
    // old list. Clearing the list next makes filter's count check see 0 items, so no old choice is
    // carried over.
    search_->blockSignals(true);
    search_->clear();
    search_->blockSignals(false);
    list_->clear();
    filter();
    // A fresh load always starts on "NEU erfassen", whatever was chosen before.
    list_->setCurrentIndex(0);
    // Focus goes to the search box so that typing starts filtering at once.
    search_->setFocus(Qt::OtherFocusReason);
    return true;
}

void PickListScreen::filter() {
    // The line chosen before the rebuild; with an empty list, as right after load, it is 0.
    const int chosen = list_->count() > 0 ? selection() : 0;
    const std::string query =
        catalogue::utf8_to_cp1252_replacing(search_->text().toStdString(), '?');
    list_->clear();
    // "NEU erfassen" is always item 0 with data 0, whatever the query, so a new vehicle can be
    // chosen at any time.
    list_->addItem(QStringLiteral("NEU erfassen"), 0);
    int found = 0;
    for (const Entry& entry : entries_) {
        if (catalogue::name_matches(entry.name, query)) {
            list_->addItem(entry.shown, entry.line);
            ++found;
        }
    }
    const int kept = list_->findData(chosen);
    if (kept > 0 || query.empty()) {
        list_->setCurrentIndex(std::max(kept, 0));
    } else {
        list_->setCurrentIndex(found > 0 ? 1 : 0);
    }
    // The message uses the trimmed text, so a search box holding only spaces shows no count.
    if (search_->text().trimmed().isEmpty()) {
        found_->clear();
    } else if (found == 0) {
        found_->setText(
            QStringLiteral("Kein Fahrzeug passt zu „%1“.").arg(search_->text().trimmed()));
    } else {
        // The total counts every entry loaded, for example "3 von 12 Fahrzeugen passen".
        found_->setText(QStringLiteral("%1 von %2 Fahrzeugen %3; mit ↑ und ↓ auswählen.")
                            .arg(found)
                            .arg(entries_.size())
                            .arg(found == 1 ? QStringLiteral("passt") : QStringLiteral("passen")));
    }
}

int PickListScreen::selection() const {
    // With no current item the data is invalid and toInt gives 0, the value for a new vehicle.
    return list_->currentData().toInt();
}

void PickListScreen::selectLine(int line) {
    if (!search_->text().isEmpty()) {
        // Clearing the text fires textChanged, so filter lists every entry again. Item k then
        // holds line k, because entries follow the file's line order.
        search_->clear(); // lists every entry again
    }
    const int last = list_->count() - 1;
    list_->setCurrentIndex(std::clamp(line, 0, last));
}

bool PickListScreen::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in the search box choose among the entries found.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // The key is consumed, so the cursor in the search box does not move. The index is
            // clamped, so Up on item 0 and Down on the last item stay put.
            list_->setCurrentIndex(std::clamp(list_->currentIndex() + step, 0, list_->count() - 1));
            return true;
        }
        // A search that found nothing leaves only "NEU erfassen": Enter then
        // would open an empty editor the user did not ask for.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && list_->count() == 1 && !search_->text().trimmed().isEmpty()) {
            // The Enter key is swallowed here, so the default button never sees it.
            return true;
        }
    }
    // Every other key, including Enter when entries were found, goes on to the base filter, where
    // the default button handles Enter.
    return KonfigWindow::eventFilter(watched, event);
}

} // namespace konfig
