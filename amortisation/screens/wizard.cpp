/*
 * Runs the calculator's screen sequence. Form1 lives for the whole run, and route, openResult,
 * openCalculation and returnToStart swap the one later screen in and out through showOnly and
 * unload. A file-system watch restarts a single-shot timer, so a burst of catalogue changes leads
 * to one catalogueChanged. That call refreshes the vehicle list, the ranking window and any input
 * screen being shown. Every step that opens a screen rereads the catalogue and looks the chosen
 * vehicle up again by its entry text, so entries_ and chosen_ follow the files as they stand now.
 * handlingChange_ is set while such a step may show a message box, and a change arriving meanwhile
 * is put off rather than handled inside it.
 */
#include "amortisation/screens/wizard.h"

#include "amortisation/payback/chosen_vehicle.h"
#include "amortisation/payback/figure_changes.h"
#include "amortisation/payback/input_defaults.h"
#include "amortisation/payback/loader.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form4.h"
#include "amortisation/screens/form5.h"
#include "amortisation/screens/ranking_window.h"
#include "catalogue/rulebook.h"
#include "desktop/catalogue_reading.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"

#include "catalogue/cp1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace amortisation {

namespace {

// Changes arrive in bursts (a temporary file, its rename); one read after
// the burst is enough.
constexpr int kReloadDelayMs = 100;

// Every reading of the screens goes through desktop::readCatalogue: a window
// never freezes while konfig changes the catalogue.
std::vector<std::string> readEntries(QWidget* window, const std::filesystem::path& dir) {
    // Only the gas file is read here, because the list needs nothing else.
    return desktop::readCatalogue<std::vector<std::string>>(
        window, [&](catalogue::ReadingNotes& notes) {
            return payback::gas_vehicle_entries(
                catalogue::CatalogueState::read(dir, {catalogue::kGasFile}, &notes));
        });
}

catalogue::CatalogueState readState(QWidget* window, const std::filesystem::path& dir) {
    return desktop::readCatalogue<catalogue::CatalogueState>(
        window, [&](catalogue::ReadingNotes& notes) {
            // All four files are read into one state, so a lookup and the defaults taken from it
            // agree with each other.
            return catalogue::CatalogueState::read(dir,
                                                   {catalogue::kGasFile, catalogue::kPetrolFile,
                                                    catalogue::kDieselFile,
                                                    catalogue::kFuelPricesFile},
                                                   &notes);
        });
}

} // namespace

Wizard::Wizard(std::filesystem::path catalogueDir, std::vector<std::string> entries)
    : catalogueDir_(std::move(catalogueDir)), entries_(std::move(entries)),
      form1_(std::make_unique<Form1>(*this, entries_)) {
    // Each start() restarts the 100 ms countdown, so a temporary write followed by a rename within
    // that time gives one timeout.
    reloadTimer_.setSingleShot(true);
    reloadTimer_.setInterval(kReloadDelayMs);
    connect(&reloadTimer_, &QTimer::timeout, this, &Wizard::catalogueChanged);
    // qOverload<> picks the no-argument start(), since both watcher signals carry a QString that
    // start(int) cannot take.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &reloadTimer_,
            qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &reloadTimer_,
            qOverload<>(&QTimer::start));
    watchCatalogue();
}

void Wizard::watchCatalogue() {
    const QString folder = QString::fromStdString(catalogueDir_.string());
    // The check keeps repeated calls from adding the same path twice.
    if (!watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
    }
    // A file replaced by a rename drops out of the watch; take the new one.
    for (const char* file : {catalogue::kGasFile, catalogue::kPetrolFile, catalogue::kDieselFile,
                             catalogue::kFuelPricesFile}) {
        const QString path = QString::fromStdString((catalogueDir_ / file).string());
        // A file missing now is skipped; it is added on a later call, because every reload calls
        // watchCatalogue again.
        if (!watcher_.files().contains(path) && std::filesystem::exists(catalogueDir_ / file)) {
            watcher_.addPath(path);
        }
    }
}

void Wizard::reloadVehicleList() {
    reloadVehicleList(true);
}

void Wizard::loadVehicleList() {
    // There is no catch here, so a FileError reaches the caller; the first entry is chosen.
    entries_ = readEntries(form1_.get(), catalogueDir_);
    form1_->setVehicleList(entries_, 0);
}

void Wizard::reloadVehicleList(bool tellWhenGone) {
    watchCatalogue();
    std::vector<std::string> entries;
    try {
        entries = readEntries(form1_.get(), catalogueDir_);
    } catch (const catalogue::FileError&) {
        // An unreadable file leaves the list and its selection as they are.
        return;
    }
    if (entries == entries_) {
        return;
    }
    const int position = listPosition();
    const std::string chosen = position >= 0 && static_cast<std::size_t>(position) < entries_.size()
                                   ? entries_[position]
                                   : std::string();
    const auto found = payback::find_entry(entries, chosen, position + 1);
    entries_ = std::move(entries);
    // When the entry is gone, index 0 is chosen.
    form1_->setVehicleList(entries_, found ? *found - 1 : 0);
    if (!found && tellWhenGone && form1_->isVisible()) {
        // Only the entry is filled, which is what gone_message is given here.
        payback::ChosenVehicle gone;
        gone.entry = chosen;
        desktop::MessageBox::warning(form1_.get(),
                                     QString::fromStdString(payback::gone_message(gone)));
    }
}

void Wizard::catalogueChanged() {
    // A message about the last change is still open: this one is looked at
    // once it is closed.
    if (handlingChange_) {
        // Restarting retries every 100 ms until the open message is closed and the flag drops.
        reloadTimer_.start();
        return;
    }
    // The rollback restores the flag on every way out, exceptions included.
    QScopedValueRollback<bool> handling(handlingChange_, true);
    reloadVehicleList();
    if (ranking_ && ranking_->isVisible()) {
        ranking_->catalogueChanged();
    }
    // Form2 is checked before Form5. Only Form2 passes a comparison to look up, the read is quiet,
    // and the returned state is discarded: only the refresh or the lead back matters here.
    QWidget* input = form2_ ? static_cast<QWidget*>(form2_.data()) : form5_.data();
    if (input != nullptr && input->isVisible()) {
        currentCatalogue(form2_ ? std::optional(comparison()) : std::nullopt, true);
    }
}

Wizard::~Wizard() {
    // The ranking window has no parent, so it is deleted here; deleting a null pointer does
    // nothing. form1_ goes with its unique_ptr.
    delete ranking_.data();
    qDeleteAll(laterScreens());
}

Form2* Wizard::form2() const {
    return form2_.data();
}

Form4* Wizard::form4() const {
    return form4_.data();
}

Form5* Wizard::form5() const {
    return form5_.data();
}

QWidget* Wizard::resultScreen() const {
    return result_.data();
}

QList<QWidget*> Wizard::laterScreens() const {
    QList<QWidget*> screens;
    // The result comes first, so currentScreen prefers a visible result.
    for (QWidget* screen :
         {result_.data(), static_cast<QWidget*>(form2_.data()),
          static_cast<QWidget*>(form4_.data()), static_cast<QWidget*>(form5_.data())}) {
        if (screen != nullptr) {
            screens.append(screen);
        }
    }
    return screens;
}

QWidget* Wizard::currentScreen() const {
    for (QWidget* screen : laterScreens()) {
        if (screen->isVisible()) {
            return screen;
        }
    }
    // Form1 is returned even when it is hidden.
    return form1_.get();
}

int Wizard::listPosition() const {
    return form1_->vehicleList()->currentIndex();
}

catalogue::Comparison Wizard::comparison() const {
    // Any state other than the Diesel option checked counts as Petrol.
    return form1_->option(catalogue::Comparison::Diesel)->isChecked()
               ? catalogue::Comparison::Diesel
               : catalogue::Comparison::Petrol;
}

void Wizard::setComparison(catalogue::Comparison comparison) {
    form1_->option(comparison)->setChecked(true);
}

QString Wizard::inputText(const QString& field) const {
    if (form2_) {
        return form2_->fieldText(field);
    }
    return form5_ ? form5_->fieldText(field) : QString();
}

QString catalogueErrorText(const catalogue::FileError& error) {
    return desktop::fileErrorText(
        error, QString::fromUtf8(catalogue::advice_for(error, catalogue::kCheckAdvice)));
}

void Wizard::route() {
    // Catalogue changes seen during this step's message boxes wait until it ends.
    QScopedValueRollback<bool> handling(handlingChange_, true);
    try {
        // One state of the catalogue for the choice and the screen it opens.
        const auto state = readState(form1_.get(), catalogueDir_);
        const auto entries = payback::gas_vehicle_entries(state);
        const int position = listPosition();
        // The text is taken from the list the user saw, while the lookup runs in the fresh
        // entries.
        const std::string chosen =
            position >= 0 && static_cast<std::size_t>(position) < entries_.size()
                ? entries_[position]
                : std::string();
        // The entry may have moved since the list was read; it is the vehicle
        // that counts, not its place.
        const auto n = payback::find_entry(entries, chosen, position + 1);
        if (!n) {
            payback::ChosenVehicle gone;
            gone.entry = chosen;
            desktop::MessageBox::warning(form1_.get(),
                                         QString::fromStdString(payback::gone_message(gone)));
            // false here because the warning was just shown; Form1 stays.
            reloadVehicleList(false);
            return;
        }
        const auto lines = state.lines(catalogue::kGasFile);
        // Only line and entry are set, which is all locate needs to judge the line; an incomplete
        // line throws and is reported by the catch below.
        chosen_ = payback::ChosenVehicle{};
        chosen_.line = *n;
        chosen_.entry = chosen;
        if (payback::locate(state, chosen_, std::nullopt).found == payback::Found::Incomplete) {
            throw payback::incomplete_line_error(*n);
        }
        const bool conversion = payback::is_conversion_record(lines, *n, catalogueDir_);
        // A conversion compared with Diesel opens Form4, with no input screen, and chosen_ keeps
        // only line and entry.
        if (conversion && comparison() == catalogue::Comparison::Diesel) {
            form4_ = new Form4(*this);
            showOnly(form4_);
            return;
        }
        if (conversion) {
            form5_ = new Form5(*this, payback::conversion_defaults(state, *n));
        } else {
            form2_ = new Form2(*this, payback::new_vehicle_defaults(state, *n));
        }
        // chosen_ is taken from the same state that filled the screen's defaults.
        chosen_ = payback::chosen_at(state, *n);
        showOnly(conversion ? static_cast<QWidget*>(form5_.data()) : form2_.data());
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(form1_.get(), catalogueErrorText(error));
    }
}

std::optional<catalogue::CatalogueState>
Wizard::currentCatalogue(std::optional<catalogue::Comparison> inUse, bool quiet) {
    std::optional<catalogue::CatalogueState> state;
    payback::Location where;
    try {
        state = readState(currentScreen(), catalogueDir_);
        where = payback::locate(*state, chosen_, inUse);
    } catch (const catalogue::FileError& error) {
        // Quiet calls come from the watch, where a change may still be under way.
        if (!quiet) {
            desktop::MessageBox::warning(currentScreen(), catalogueErrorText(error));
        }
        return std::nullopt;
    }
    switch (where.found) {
    case payback::Found::Same:
        // The vehicle is unchanged, but its line may have moved.
        chosen_.line = where.line;
        return state;
    case payback::Found::Changed:
        // Figures that nobody sees (the L-gas price) need no word.
        if (refreshInputScreen(*state, where.line)) {
            return std::nullopt;
        }
        return state;
    case payback::Found::Gone:
        leadBackToList(QString::fromStdString(payback::gone_message(chosen_)));
        return std::nullopt;
    case payback::Found::ComparisonGone:
        leadBackToList(QString::fromStdString(payback::comparison_gone_message(chosen_, *inUse)));
        return std::nullopt;
    case payback::Found::Incomplete:
        leadBackToList(catalogueErrorText(payback::incomplete_line_error(where.line)));
        return std::nullopt;
    }
    // This is reached only by a value outside the listed cases.
    return std::nullopt;
}

bool Wizard::refreshInputScreen(const catalogue::CatalogueState& state, int line) {
    std::vector<payback::FigureChange> changes;
    InputScreen* input = nullptr;
    try {
        if (form2_) {
            changes = form2_->refresh(payback::new_vehicle_defaults(state, line));
            input = form2_;
        } else if (form5_) {
            changes = form5_->refresh(payback::conversion_defaults(state, line));
            input = form5_;
        }
    } catch (const catalogue::FileError& error) {
        // true so the caller stops, since the screens were unloaded.
        leadBackToList(catalogueErrorText(error));
        return true;
    }
    const payback::ChosenVehicle now = payback::chosen_at(state, line);
    // This compares against the old chosen_ before it is replaced.
    const bool unshown = payback::unshown_changed(chosen_, now, form5_ != nullptr);
    chosen_ = now;
    const std::string message =
        payback::figure_changes_message(catalogue::cp1252_to_utf8(chosen_.entry), changes, unshown);
    // Even then chosen_ already holds the new record.
    if (input == nullptr || message.empty()) {
        return false;
    }
    // A result shown so far was computed from the old figures.
    unload(result_);
    showOnly(input);
    desktop::MessageBox::information(input, QString::fromStdString(message));
    return true;
}

void Wizard::leadBackToList(const QString& message) {
    // The warning appears on the screen still shown, before returnToStart unloads it. The reload
    // then passes false so the user is not told twice.
    desktop::MessageBox::warning(currentScreen(), message);
    returnToStart();
    reloadVehicleList(false);
}

void Wizard::openResult(catalogue::Comparison comparison) {
    QScopedValueRollback<bool> handling(handlingChange_, true);
    // This is checked before currentCatalogue, which would otherwise lead back to the list when
    // the comparison vehicle is gone.
    if (otherComparisonGone(comparison)) {
        return;
    }
    const auto state = currentCatalogue(comparison, false);
    if (!state) {
        return;
    }
    std::unique_ptr<QWidget> next;
    try {
        // The records come from the state just checked, at the line chosen_ now holds.
        next = loadResultScreen(comparison, payback::load_records(*state, comparison, chosen_.line),
                                *this);
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(currentScreen(), catalogueErrorText(error));
        return;
    }
    if (!next) {
        // When no screen is returned, the current one stays.
        return;
    }
    unload(result_);
    // The pointer is released into result_, and it is freed later by unload or the destructor.
    result_ = next.release();
    showOnly(result_);
}

bool Wizard::otherComparisonGone(catalogue::Comparison comparison) {
    // Only from a result: its own vehicles are still valid, so it stays.
    if (!result_ || !result_->isVisible()) {
        return false;
    }
    try {
        // This reads directly rather than through readCatalogue.
        const auto state = catalogue::CatalogueState::read(catalogueDir_);
        if (payback::locate(state, chosen_, comparison).found != payback::Found::ComparisonGone) {
            return false;
        }
    } catch (const catalogue::FileError&) {
        // openResult goes on to currentCatalogue, which reports the error.
        return false; // said by the usual way on
    }
    desktop::MessageBox::information(
        result_,
        QString::fromStdString(payback::other_comparison_gone_message(chosen_, comparison)));
    return true;
}

void Wizard::returnToStart() {
    unload(result_);
    unload(form2_);
    unload(form4_);
    unload(form5_);
    form1_->vehicleList()->setCurrentIndex(0);
    setComparison(catalogue::Comparison::Petrol);
    form1_->show();
    form1_->raise();
    form1_->activateWindow();
    form1_->vehicleList()->setFocus();
}

RankingWindow* Wizard::rankingWindow() const {
    return ranking_.data();
}

void Wizard::openRanking() {
    // WA_DeleteOnClose deletes the window when closed, and the QPointer then turns null, so the
    // next call builds a new one. The lambda reads today() at each call, so the window follows
    // setToday.
    if (!ranking_) {
        ranking_ = new RankingWindow(nullptr, catalogueDir_, [this] { return today(); });
        ranking_->setAttribute(Qt::WA_DeleteOnClose);
        connect(ranking_, &RankingWindow::calculationRequested, this, &Wizard::openCalculation);
    }
    ranking_->open();
}

void Wizard::openCalculation(const CalculationRequest& request) {
    // The calculation starts from the start screen, as a choice there does.
    returnToStart();
    // The list is brought up to date before the entry is searched for.
    reloadVehicleList(false);
    // request.line is only a hint; the entry text decides.
    const auto found = payback::find_entry(entries_, request.entry, request.line);
    if (!found) {
        payback::ChosenVehicle gone;
        gone.entry = request.entry;
        desktop::MessageBox::warning(ranking_ ? static_cast<QWidget*>(ranking_.data())
                                              : form1_.get(),
                                     QString::fromStdString(payback::gone_message(gone)));
        return;
    }
    // find_entry returns a 1-based line, and the list index is 0-based.
    form1_->vehicleList()->setCurrentIndex(*found - 1);
    // The conversion is reached with "Benzin", as its comparison is the car on petrol.
    setComparison(request.comparison == catalogue::Comparison::Diesel
                      ? catalogue::Comparison::Diesel
                      : catalogue::Comparison::Petrol);
    route();
    QWidget* input = form2_ ? static_cast<QWidget*>(form2_.data()) : form5_.data();
    // route may have ended with a message and no input screen.
    if (input == nullptr) {
        return;
    }
    for (auto field = request.fieldTexts.begin(); field != request.fieldTexts.end(); ++field) {
        // Fields are matched by object name; a name not found is skipped.
        if (auto* box = input->findChild<QLineEdit*>(field.key())) {
            box->setText(field.value());
        }
    }
}

void Wizard::quit() {
    if (ranking_) {
        // With WA_DeleteOnClose this also deletes the ranking window.
        ranking_->close();
    }
    explanations_.closeAll();
    // The screens are only hidden here; the destructor deletes them.
    for (QWidget* screen : laterScreens()) {
        screen->hide();
    }
    form1_->hide();
    emit finished();
}

template <typename Screen> void Wizard::unload(QPointer<Screen>& screen) {
    if (screen) {
        screen->hide();
        screen->deleteLater();
        // Clearing at once makes the accessors return nullptr before the deferred deletion runs.
        screen.clear();
    }
}

void Wizard::showOnly(QWidget* next) {
    QList<QWidget*> screens = laterScreens();
    // Form1 is included so it is hidden too, unless it is next.
    screens.append(form1_.get());
    for (QWidget* screen : screens) {
        if (screen != next) {
            screen->hide();
        }
    }
    next->show();
    next->raise();
    next->activateWindow();
}

} // namespace amortisation
