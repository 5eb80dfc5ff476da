#include "amortisation/screens/wizard.h"

#include "amortisation/payback/chosen_vehicle.h"
#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/form4.h"
#include "amortisation/screens/form5.h"
#include "catalogue/rulebook.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

namespace amortisation {

namespace {

QStringList shownEntries(const std::vector<std::string>& entries) {
    QStringList shown;
    for (const std::string& entry : entries) {
        shown.append(desktop::fromCatalogue(entry));
    }
    return shown;
}

// Changes arrive in bursts (a temporary file, its rename); one read after
// the burst is enough.
constexpr int kReloadDelayMs = 100;

} // namespace

Wizard::Wizard(std::filesystem::path catalogueDir, std::vector<std::string> entries)
    : catalogueDir_(std::move(catalogueDir)), entries_(std::move(entries)),
      form1_(std::make_unique<Form1>(*this, shownEntries(entries_))) {
    reloadTimer_.setSingleShot(true);
    reloadTimer_.setInterval(kReloadDelayMs);
    connect(&reloadTimer_, &QTimer::timeout, this, &Wizard::reloadVehicleList);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &reloadTimer_,
            qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &reloadTimer_,
            qOverload<>(&QTimer::start));
    watchCatalogue();
}

void Wizard::watchCatalogue() {
    const QString folder = QString::fromStdString(catalogueDir_.string());
    const QString gasFile = QString::fromStdString((catalogueDir_ / catalogue::kGasFile).string());
    if (!watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
    }
    // A file replaced by a rename drops out of the watch; take the new one.
    if (!watcher_.files().contains(gasFile)) {
        watcher_.addPath(gasFile);
    }
}

void Wizard::reloadVehicleList() {
    watchCatalogue();
    std::vector<std::string> entries;
    try {
        entries = payback::gas_vehicle_entries(catalogueDir_);
    } catch (const catalogue::FileError&) {
        return;
    }
    if (entries == entries_) {
        return;
    }
    const int position = listPosition();
    const std::string chosen = position >= 0 && static_cast<std::size_t>(position) < entries_.size()
                                   ? entries_[position]
                                   : std::string();
    const auto kept = std::find(entries.begin(), entries.end(), chosen);
    const int current = kept == entries.end() ? 0 : static_cast<int>(kept - entries.begin());
    entries_ = std::move(entries);
    form1_->setVehicleList(shownEntries(entries_), current);
}

Wizard::~Wizard() {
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
    return form1_.get();
}

int Wizard::listPosition() const {
    return form1_->vehicleList()->currentIndex();
}

catalogue::Comparison Wizard::comparison() const {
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
    return desktop::fileErrorText(error, QString::fromUtf8(catalogue::kCheckAdvice));
}

void Wizard::route() {
    try {
        const int n = gasRecordNumber();
        const std::string chosen = n >= 1 && static_cast<std::size_t>(n) <= entries_.size()
                                       ? entries_[n - 1]
                                       : std::string();
        const auto lines = catalogue::read_lines(catalogueDir_, catalogue::kGasFile);
        if (catalogue::vehicle_list(lines, catalogue::ListRule::StopAtNonRecord).empty()) {
            throw payback::no_vehicle_error(catalogueDir_);
        }
        switch (payback::check_chosen_line(lines, n, chosen)) {
        case payback::ChosenLine::Changed:
            desktop::MessageBox::warning(
                form1_.get(),
                QStringLiteral("Die Fahrzeugdaten wurden geändert, seit die Liste angezeigt "
                               "wurde: „%1“ steht nicht mehr an der gewählten Stelle der Datei "
                               "„gas.txt“.\n\nDie Liste ist neu eingelesen. Bitte wählen Sie Ihr "
                               "Fahrzeug erneut aus.")
                    .arg(desktop::fromCatalogue(chosen)));
            reloadVehicleList();
            return;
        case payback::ChosenLine::Incomplete:
            throw payback::incomplete_line_error(n);
        case payback::ChosenLine::Unchanged:
            break;
        }
        const bool conversion = payback::is_conversion_record(catalogueDir_, n);
        if (conversion && comparison() == catalogue::Comparison::Diesel) {
            form4_ = new Form4(*this);
            showOnly(form4_);
        } else if (conversion) {
            form5_ = Form5::load(*this).release();
            showOnly(form5_);
        } else {
            form2_ = Form2::load(*this).release();
            showOnly(form2_);
        }
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(form1_.get(), catalogueErrorText(error));
    }
}

void Wizard::openResult(catalogue::Comparison comparison) {
    std::unique_ptr<QWidget> next;
    try {
        next = loadResultScreen(comparison, *this);
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(currentScreen(), catalogueErrorText(error));
        return;
    }
    if (!next) {
        return;
    }
    unload(result_);
    result_ = next.release();
    showOnly(result_);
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

void Wizard::quit() {
    explanations_.closeAll();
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
        screen.clear();
    }
}

void Wizard::showOnly(QWidget* next) {
    QList<QWidget*> screens = laterScreens();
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
