/*
 * Builds the window that ranks every gas vehicle of the catalogue with the user's mileage, fuel
 * prices, period and comparison. Any edit of a field or choice, and any catalogue change, calls
 * recompute. recompute reads the fields and the catalogue and ranks them, either at once or, for a
 * large gas file, on a worker thread. apply then fills the model, restores the selected vehicle
 * and reports what changed since the last shown table. generation_ makes a worker's late result
 * for older inputs be dropped, and current_ tells whether the table matches the inputs at all.
 * Activating a row emits a calculation request with the field texts. The buttons pass the rows as
 * the view shows them, sorted and filtered, to a CSV file, a PDF file or a printer.
 */
#include "amortisation/screens/ranking_window.h"

#include "amortisation/payback/input_defaults.h"
#include "amortisation/screens/chart_and_print.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/ranking_model.h"
#include "amortisation/screens/ranking_pages.h"

#include "catalogue/catalogue_state.h"
#include "catalogue/number_text.h"
#include "catalogue/rulebook.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "desktop/saved_file.h"

#include <QBuffer>
#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace amortisation {

namespace {

using payback::RankedComparisons;

// The period preselected in the choice and used for the empty table's headers before the first
// ranking.
constexpr int kDefaultYears = 8;
// The window's size at the start, as far as the screen has room for it.
constexpr QSize kStartSize{1016, 680};
// The widest a name column starts, and the room beside a column's title
// (with the sort arrow).
constexpr int kNameWidth = 175;
// Added to the widest title line in fitColumns.
constexpr int kColumnPadding = 36;

// The order here is the order of the "Vergleich mit" choice; each item's data is the enum as an
// int, which values() casts back.
const struct {
    RankedComparisons comparisons;
    const char* text;
} kComparisonChoices[] = {{RankedComparisons::Both, "Benzin und Diesel"},
                          {RankedComparisons::Petrol, "Benzin"},
                          {RankedComparisons::Diesel, "Diesel"}};

// The table view, telling how wide a column's cells want to be without its title.
class RankingTable : public QTableView {
  public:
    using QTableView::QTableView;
    // sizeHintForColumn is protected in QTableView; fitColumns reaches it through this subclass.
    int cellsWidth(int column) const { return sizeHintForColumn(column); }
};

QLabel* promptFor(QWidget* parent, const QString& text, QWidget* input) {
    auto* label = new QLabel(text, parent);
    label->setFont(look::promptFont());
    look::setColours(label, look::kDarkBlue);
    label->setBuddy(input);
    // Example: "&Kilometerleistung:" gives the accessible name "Kilometerleistung", which pages()
    // also uses as the label of the printed input line.
    input->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return label;
}

// From this many lines of "gas.txt" on, the ranking is computed beside the
// window (at 2.000 vehicles it takes about a tenth of a second).
constexpr long kInBackgroundFrom = 1000;
// How long a computation may take before the window says that it computes.
constexpr int kProgressDelayMs = 200;

// The ranking of one state of the catalogue, or why there is none.
Ranked ranked(const catalogue::CatalogueState& state, const payback::RankingValues& values) {
    // Both a refusal by the ranking and a file error end as a non-empty text with no rows; apply
    // tells the two results apart only by that text.
    try {
        auto ranking = payback::rank_vehicles(state, values);
        if (auto* refused = std::get_if<payback::RankingRefusal>(&ranking)) {
            return {{}, QString::fromStdString(refused->reason)};
        }
        return {std::get<std::vector<payback::RankingRow>>(std::move(ranking)), QString()};
    } catch (const catalogue::FileError& error) {
        return {{}, desktop::fileErrorText(error, QString::fromUtf8(catalogue::kCheckAdvice))};
    }
}

// The fuel prices the catalogue names now; none while "kraftstoff.txt"
// cannot be read (the ranking then says what is wrong with the catalogue).
std::optional<catalogue::FuelPrices> readFuelPrices(const std::filesystem::path& catalogueDir) {
    try {
        // Reads only the fuel price file, so prices can be shown even when another catalogue file
        // is unreadable.
        return catalogue::CatalogueState::read(catalogueDir, {catalogue::kFuelPricesFile})
            .fuel_prices();
    } catch (const catalogue::FileError&) {
        return std::nullopt;
    }
}

// The file name proposed for the table, before its suffix.
const QString kFileName = QStringLiteral("Erdgasfahrzeuge im Vergleich");

QString savedMessage(const QString& fileName) {
    return QStringLiteral("Die Tabelle wurde als „%1“ gespeichert.")
        .arg(QDir::toNativeSeparators(fileName));
}

QString notSavedMessage(const QString& fileName, const QString& problem) {
    return QStringLiteral("Die Tabelle konnte nicht als „%1“ gespeichert werden: %2.")
        .arg(QDir::toNativeSeparators(fileName), problem);
}

} // namespace

RankingWindow::RankingWindow(QWidget* owner, std::filesystem::path catalogueDir,
                             catalogue::Today today)
    : desktop::Window(owner, kRankingWindowName, kRankingCaption, desktop::CloseBox::Yes),
      catalogueDir_(std::move(catalogueDir)), today_(std::move(today)),
      model_(new RankingModel(this)), proxy_(new RankingProxy(model_, this)) {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setAutoFillBackground(true);
    look::setColours(this, Qt::black, Qt::white);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Welches Erdgasfahrzeug rechnet sich für Sie?"), this);
    title->setObjectName(QStringLiteral("Title"));
    title->setFont(look::titleFont());
    look::setColours(title, look::kDarkBlue);
    layout->addWidget(title);
    auto* explanation = new QLabel(
        QStringLiteral("Jedes Erdgasfahrzeug des Katalogs, gerechnet mit Ihren Werten: mit den "
                       "Wartungsmehrkosten des Katalogs, ohne Förderung und Versicherungsvorteil, "
                       "gegenüber einem Diesel mit der Kfz-Steuerersparnis. Mit Enter oder "
                       "Doppelklick öffnen Sie die Berechnung eines Fahrzeugs."),
        this);
    explanation->setObjectName(QStringLiteral("Explanation"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto* inputs = new QGridLayout;
    layout->addLayout(inputs);
    inputs->setColumnStretch(3, 1);
    // Columns 3 and 6 take the spare width, so the fields and the choices keep their own sizes.
    inputs->setColumnStretch(6, 1);
    // The fields carry the input screens' names, under which their texts
    // go into the input screen of a vehicle opened from here.
    mileage_ = addField(*inputs, payback::kMileageField, QStringLiteral("&Kilometerleistung:"),
                        QStringLiteral("km/Jahr"), 0);
    gasPrice_ = addField(*inputs, payback::kGasPriceField, QStringLiteral("Preis &H-Gas:"),
                         QStringLiteral("€ je kg"), 1);
    petrolPrice_ = addField(*inputs, payback::kPetrolPriceField, QStringLiteral("Preis &Benzin:"),
                            QStringLiteral("€ je Liter"), 2);
    dieselPrice_ = addField(*inputs, payback::kDieselPriceField, QStringLiteral("Preis &Diesel:"),
                            QStringLiteral("€ je Liter"), 3);
    // Under the prices the day they are from, as the input screens show it.
    fuelPriceDate_ = new QLabel(this);
    fuelPriceDate_->setObjectName(QStringLiteral("FuelPriceDate"));
    fuelPriceDate_->setWordWrap(true);
    fuelPriceDate_->setFont(look::disclaimerFont());
    // Row 4 lies under the four price rows, and a column span of -1 runs the line across the whole
    // grid.
    inputs->addWidget(fuelPriceDate_, 4, 0, 1, -1);

    period_ = new QComboBox(this);
    period_->setObjectName(kRankingPeriodName);
    for (int years = payback::kShortestPeriod; years <= payback::kLongestPeriod; ++years) {
        period_->addItem(QStringLiteral("%1 Jahre").arg(years), years);
    }
    period_->setCurrentIndex(period_->findData(kDefaultYears));
    inputs->addWidget(promptFor(this, QStringLiteral("&Zeitraum:"), period_), 0, 4);
    inputs->addWidget(period_, 0, 5);
    comparisons_ = new QComboBox(this);
    comparisons_->setObjectName(kRankingComparisonName);
    for (const auto& choice : kComparisonChoices) {
        comparisons_->addItem(QString::fromUtf8(choice.text),
                              static_cast<int>(choice.comparisons));
    }
    inputs->addWidget(promptFor(this, QStringLiteral("&Vergleich mit:"), comparisons_), 1, 4);
    inputs->addWidget(comparisons_, 1, 5);
    // Connected only after the items are filled and the default is chosen, so building the choices
    // does not start a computation before the fields and the table exist.
    connect(period_, &QComboBox::currentIndexChanged, this, &RankingWindow::recompute);
    connect(comparisons_, &QComboBox::currentIndexChanged, this, &RankingWindow::recompute);

    message_ = new QLabel(this);
    message_->setObjectName(kRankingMessageName);
    message_->setWordWrap(true);
    message_->setFont(look::promptFont());
    look::setColours(message_, look::kRed);
    message_->hide();
    layout->addWidget(message_);

    auto* searchRow = new QHBoxLayout;
    layout->addLayout(searchRow);
    search_ = new QLineEdit(this);
    search_->setObjectName(kRankingSearchName);
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(QStringLiteral("Hersteller oder Modell, auch nur ein Teil"));
    searchRow->addWidget(promptFor(this, QStringLiteral("&Suchen:"), search_));
    searchRow->addWidget(search_, 1);
    change_ = new QLabel(this);
    change_->setObjectName(QStringLiteral("CatalogueChange"));
    change_->setWordWrap(true);
    change_->hide();
    layout->addWidget(change_);
    progress_ = new QLabel(QStringLiteral("Die Tabelle wird berechnet …"), this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->hide();
    layout->addWidget(progress_);
    // The progress line appears only if a background computation still runs 200 ms after it
    // starts; refuse and the worker's finish handler stop the timer and hide the line.
    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(kProgressDelayMs);
    connect(&progressDelay_, &QTimer::timeout, progress_, &QWidget::show);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("RowCount"));
    searchRow->addWidget(count_);
    // Searching only filters the rows already computed; it never ranks again.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setSearchText(text);
        showCount();
    });

    table_ = new RankingTable(this);
    table_->setObjectName(kRankingTableName);
    table_->setAccessibleName(QStringLiteral("Fahrzeuge im Vergleich"));
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of moving between cells.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setFont(look::arial(8.25, false));
    // Sorting goes through RankingProxy, so a click on a header orders by the figures' values with
    // empty cells last.
    table_->setSortingEnabled(true);
    layout->addWidget(table_, 1);
    // Enter and a double click both activate a row.
    connect(table_, &QAbstractItemView::activated, this, &RankingWindow::openSelected);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto* open = look::button(this, kRankingOpenButtonName, QStringLiteral("Berechnung öffnen"),
                              QRect());
    auto* print = look::button(this, kRankingPrintButtonName, QStringLiteral("Drucken"), QRect());
    auto* pdf = look::button(this, kRankingPdfButtonName, QStringLiteral("PDF speichern …"),
                             QRect());
    auto* csv = look::button(this, kRankingCsvButtonName, QStringLiteral("Als CSV speichern …"),
                             QRect());
    auto* close = look::button(this, QStringLiteral("CloseButton"), QStringLiteral("Schließen"),
                               QRect());
    for (QPushButton* button : {open, print, pdf, csv, close}) {
        button->setMinimumHeight(look::px(375));
    }
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(csv);
    buttons->addWidget(close);
    connect(open, &QPushButton::clicked, this, &RankingWindow::openSelected);
    connect(print, &QPushButton::clicked, this, &RankingWindow::print);
    connect(pdf, &QPushButton::clicked, this, &RankingWindow::savePdf);
    connect(csv, &QPushButton::clicked, this, &RankingWindow::saveCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setCancelButton(close);

    desktop::chainTabOrder({mileage_, gasPrice_, petrolPrice_, dieselPrice_, period_,
                            comparisons_, search_, table_, open, print, pdf, csv, close});

    // The fuel prices the catalogue names now, as the input screens preset them.
    const auto prices = readFuelPrices(catalogueDir_);
    // Without readable prices the three price fields stay empty, and the date line still gets a
    // text for no date.
    if (prices) {
        gasPrice_->setText(
            QString::fromStdString(catalogue::LocaleNumberText(prices->price_h_gas)));
        petrolPrice_->setText(
            QString::fromStdString(catalogue::LocaleNumberText(prices->price_petrol)));
        dieselPrice_->setText(
            QString::fromStdString(catalogue::LocaleNumberText(prices->price_diesel)));
    }
    showFuelPriceDate(prices ? prices->stored_on : std::nullopt);
    mileage_->setText(QString::fromUtf8(payback::kDefaultMileage));
    // Best balance first: the columns are there before the first rows.
    model_->setRanking({}, payback::ranking_columns(RankedComparisons::Both), kDefaultYears);
    // Sorting before the first recompute means the first rows already arrive ordered by balance;
    // the view keeps this sort column across later model resets.
    table_->sortByColumn(model_->columnOf(payback::RankingColumn::Balance), Qt::DescendingOrder);
    recompute();
    mileage_->setFocus();
}

void RankingWindow::open() {
    // Only the first opening sizes the window, to 1016 × 680 or less if the screen is smaller, and
    // centres it; later openings keep where the user left it.
    if (!opened_) {
        opened_ = true;
        resize(kStartSize.boundedTo(roomOnScreen()));
        centre();
    }
    show();
    raise();
    activateWindow();
}

RankingWindow::~RankingWindow() = default;

// Each field takes one grid row: prompt in column 0, box in column 1 and unit in column 2. inputs_
// keeps the field description for read_input, and units_ keeps the unit for the printed input
// lines.
QLineEdit* RankingWindow::addField(QGridLayout& grid, const payback::InputField& field,
                                   const QString& prompt, const QString& unit, int row) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromUtf8(field.name));
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(look::px(1400));
    grid.addWidget(promptFor(this, prompt, box), row, 0);
    grid.addWidget(box, row, 1);
    grid.addWidget(new QLabel(unit, this), row, 2);
    inputs_.insert(box, field);
    units_.insert(box, unit);
    // Enter or leaving the field computes again, once it was changed.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        // isModified is set only by user edits, so the texts set in the constructor or an
        // unchanged field trigger nothing. Clearing the flag first stops Enter followed by leaving
        // the field from computing twice.
        if (box->isModified()) {
            box->setModified(false);
            recompute();
        }
    });
    return box;
}

std::variant<payback::RankingValues, QString> RankingWindow::values() const {
    payback::RankingValues values;
    const struct {
        QLineEdit* box;
        double payback::RankingValues::*value;
    } read[] = {{mileage_, &payback::RankingValues::mileage},
                {gasPrice_, &payback::RankingValues::gas_price},
                {petrolPrice_, &payback::RankingValues::petrol_price},
                {dieselPrice_, &payback::RankingValues::diesel_price}};
    // Fields are read in a fixed order, and the first one that fails returns its message with
    // nothing else read. Each valid number is stored through the member pointer paired with its
    // box.
    for (const auto& field : read) {
        const auto value = payback::read_input(inputs_.value(field.box), field.box->text().toStdString());
        if (const auto* error = std::get_if<payback::CalculationError>(&value)) {
            return QString::fromStdString(error->message());
        }
        values.*field.value = std::get<double>(value);
    }
    values.years = period_->currentData().toInt();
    values.comparisons = static_cast<RankedComparisons>(comparisons_->currentData().toInt());
    return values;
}

void RankingWindow::recompute() {
    std::optional<payback::RankingRow> selected;
    // The selected row is copied only while the table is current, because setRanking below
    // replaces the rows it comes from.
    if (const QModelIndex current = table_->currentIndex(); current.isValid() && current_) {
        selected = proxy_->row(current.row());
    }
    // A computation still under way is for figures no longer shown.
    ++generation_;
    // The generation is raised before the fields are checked, so even a refused input drops a
    // worker result that is still pending.
    const auto read = values();
    if (const auto* message = std::get_if<QString>(&read)) {
        refuse(*message);
        return;
    }
    const payback::RankingValues values = std::get<payback::RankingValues>(read);
    std::optional<catalogue::CatalogueState> state;
    try {
        state = catalogue::CatalogueState::read(catalogueDir_);
    } catch (const catalogue::FileError& error) {
        refuse(desktop::fileErrorText(error, QString::fromUtf8(catalogue::kCheckAdvice)));
        return;
    }
    const auto gasText = state->has(catalogue::kGasFile) ? state->text(catalogue::kGasFile)
                                                         : std::string();
    // Example: a gas file with 1,000 or more line breaks is large; a missing gas file counts as
    // empty, with 0 lines, and is ranked at once.
    const bool large = std::count(gasText.begin(), gasText.end(), '\n') >= kInBackgroundFrom;
    // The lambda owns the catalogue state read here, so the worker ranks a snapshot that later
    // reads cannot change.
    const auto rank = [state = std::move(*state), values] { return ranked(state, values); };
    if (!large) {
        apply(rank(), values, selected);
        return;
    }
    // A large catalogue is ranked beside the window, which stays responsive
    // and says, after a blink, that it computes.
    current_ = false;
    computing_ = true;
    progressDelay_.start();
    const int generation = generation_;
    // The worker and the finish handler share the result; the worker writes it before finished is
    // emitted, and the handler runs in the window's thread because this window is the receiver.
    auto result = std::make_shared<Ranked>();
    QThread* worker = QThread::create([rank, result] { *result = rank(); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, generation, result, values, selected] {
        // A newer recompute has raised generation_, so this result belongs to inputs that are no
        // longer shown and is thrown away.
        if (generation != generation_) {
            return;
        }
        computing_ = false;
        progressDelay_.stop();
        progress_->hide();
        apply(std::move(*result), values, selected);
    });
    worker->start();
}

void RankingWindow::refuse(const QString& message) {
    computing_ = false;
    progressDelay_.stop();
    progress_->hide();
    message_->setText(message);
    message_->show();
    current_ = false;
    // The rows are emptied but the columns and years are kept, so the headers stay while the
    // message explains why there is no table.
    model_->setRanking({}, model_->columns(), model_->years());
    // A failed state gives nothing to compare against, so a pending change report is dropped.
    changedFrom_.reset();
    showCount();
}

void RankingWindow::apply(Ranked ranked, const payback::RankingValues& values,
                          const std::optional<payback::RankingRow>& selected) {
    if (!ranked.refusal.isEmpty()) {
        refuse(ranked.refusal);
        return;
    }
    message_->clear();
    message_->hide();
    current_ = true;
    // The columns depend on the comparison choice, so they are replaced together with the rows.
    model_->setRanking(std::move(ranked.rows), payback::ranking_columns(values.comparisons),
                       values.years);
    // Widths depend on the new cells and titles, so they are fitted after setRanking; the
    // selection is restored after the proxy has sorted and filtered the new rows.
    fitColumns();
    selectRow(selected);
    showCount();
    if (changedFrom_) {
        change_->setText(QStringLiteral("%1 (%2)").arg(
            QString::fromStdString(payback::ranking_changes(*changedFrom_, model_->rows())),
            QTime::currentTime().toString(QStringLiteral("HH:mm"))));
        change_->show();
        changedFrom_.reset();
    }
}

void RankingWindow::fitColumns() {
    // Each column as wide as its figures or the longest line of its title,
    // whichever is wider (the style's room for the sort arrow would make
    // every column as wide as one); a name at most kNameWidth, cut with "…"
    // and shown whole in its tooltip.
    const QFontMetrics titles(table_->horizontalHeader()->font());
    for (int column = 0; column < model_->columnCount(); ++column) {
        int title = 0;
        for (const QString& line :
             model_->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n'))) {
            title = std::max(title, titles.horizontalAdvance(line));
        }
        int width = std::max(static_cast<RankingTable*>(table_)->cellsWidth(column), title + kColumnPadding);
        if (column < 2) {
            width = std::min(width, kNameWidth);
        }
        table_->setColumnWidth(column, width);
    }
}

void RankingWindow::catalogueChanged() {
    // The line says what changed against the table shown, once the new one is there.
    if (current_ && !changedFrom_) {
        changedFrom_ = model_->rows();
    }
    // An unreadable price file leaves the previous date line as it was.
    if (const auto prices = readFuelPrices(catalogueDir_)) {
        showFuelPriceDate(prices->stored_on);
    }
    recompute();
}

void RankingWindow::showFuelPriceDate(std::optional<catalogue::Date> storedOn) {
    // today_ is called on each update, so the date text is judged against the current day.
    const catalogue::FuelPriceDateText text = catalogue::fuel_price_date_text(storedOn, today_());
    fuelPriceDate_->setText(QString::fromStdString(text.text()));
    // Prices to be checked stand out, in red as on the input screens.
    look::setColours(fuelPriceDate_, text.advice.empty() ? QColor(Qt::black) : look::kRed);
    // A screen reader says it with each price, as the keyboard never reaches the line.
    for (QLineEdit* price : {gasPrice_, petrolPrice_, dieselPrice_}) {
        // The same text becomes the accessible description of all three price fields.
        price->setAccessibleDescription(fuelPriceDate_->text());
    }
}

// Empty whenever the change line is hidden, even if it still holds an older text.
QString RankingWindow::changeText() const {
    return change_->isHidden() ? QString() : change_->text();
}

void RankingWindow::selectRow(const std::optional<payback::RankingRow>& wanted) {
    // The first row is the fallback when no vehicle was wanted or the wanted one is no longer
    // shown, for example because the search hides it.
    int found = 0;
    if (wanted) {
        for (int row = 0; row < proxy_->rowCount(); ++row) {
            if (proxy_->row(row).same_vehicle(*wanted)) {
                found = row;
                break;
            }
        }
    }
    // An empty view gets no current index and no selection.
    if (proxy_->rowCount() > 0) {
        table_->setCurrentIndex(proxy_->index(found, 0));
        table_->selectRow(found);
    }
}

void RankingWindow::showCount() {
    const int shown = proxy_->rowCount();
    const int all = model_->rowCount();
    // Example: a search that leaves 12 of 340 rows shows "12 von 340 Zeilen"; without a filter it
    // shows "340 Zeilen".
    count_->setText(shown == all ? QStringLiteral("%1 Zeilen").arg(all)
                                 : QStringLiteral("%1 von %2 Zeilen").arg(shown).arg(all));
}

void RankingWindow::openSelected() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid() || !current_) {
        return;
    }
    const payback::RankingRow& row = proxy_->row(current.row());
    // A row with neither figures nor a conversion cannot be calculated, so only its note is shown.
    if (!row.figures && !row.conversion) {
        desktop::MessageBox::information(this, QString::fromStdString(row.note));
        return;
    }
    CalculationRequest request;
    request.line = row.n;
    request.entry = row.entry;
    request.comparison = row.comparison;
    for (QLineEdit* box : {mileage_, gasPrice_, petrolPrice_, dieselPrice_}) {
        // The keys are the field names set as object names in addField, under which the input
        // screen takes the texts over.
        request.fieldTexts.insert(box->objectName(), box->text());
    }
    emit calculationRequested(request);
}

std::vector<const payback::RankingRow*> RankingWindow::shownRows() const {
    std::vector<const payback::RankingRow*> shown;
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        // The pointers point into the model's rows and stay valid only until the next setRanking.
        shown.push_back(&proxy_->row(row));
    }
    return shown;
}

QString RankingWindow::chooseFile(const QString& title, const QString& fileName,
                                  const QString& filter, const QString& suffix) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed file goes into the documents folder, or into the home folder when that location
    // is unknown or missing.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return desktop::MessageBox::saveFileName(this, title, QDir(folder).filePath(fileName), filter,
                                             suffix);
}

void RankingWindow::writeFile(const QString& fileName, const QByteArray& bytes) {
    // writeChosenFile returns a problem text on failure; either way the user gets a message naming
    // the file.
    if (const auto problem = desktop::writeChosenFile(fileName, bytes)) {
        desktop::MessageBox::warning(this, notSavedMessage(fileName, *problem));
        return;
    }
    desktop::MessageBox::information(this, savedMessage(fileName));
}

void RankingWindow::saveCsv() {
    const QString fileName =
        chooseFile(QStringLiteral("Tabelle als CSV-Datei speichern"), kFileName + QStringLiteral(".csv"),
                   QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"));
    if (fileName.isEmpty()) {
        return;
    }
    // The CSV is written from the same shown rows, columns and years as the PDF.
    writeFile(fileName, QByteArray::fromStdString(payback::ranking_csv(
                            shownRows(), model_->columns(), model_->years())));
}

RankingPages RankingWindow::pages() const {
    // The search text is passed untrimmed; fillRankingDocument trims it before deciding whether to
    // print a search line.
    RankingPages pages{shownRows(), model_->columns(), model_->years(), {}, search_->text()};
    for (QLineEdit* box : {mileage_, gasPrice_, petrolPrice_, dieselPrice_}) {
        // The label is the accessible name set in promptFor, so a printed line reads, for example,
        // "Kilometerleistung: 30000 km/Jahr".
        pages.inputs.append(QStringLiteral("%1: %2 %3")
                                .arg(box->accessibleName(), box->text(), units_.value(box)));
    }
    pages.inputs.append(QStringLiteral("Zeitraum: %1").arg(period_->currentText()));
    pages.inputs.append(QStringLiteral("Vergleich mit: %1").arg(comparisons_->currentText()));
    return pages;
}

void RankingWindow::savePdf() {
    const QString fileName =
        chooseFile(QStringLiteral("Tabelle als PDF-Datei speichern"), kFileName + QStringLiteral(".pdf"),
                   QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"));
    if (fileName.isEmpty()) {
        return;
    }
    // Drawn in memory and then written, so that a folder that is not there,
    // a missing right or a full disk is told as what it is.
    QByteArray pdf;
    {
        // The block ends the writer and the buffer before writeFile reads the bytes.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(kRankingCaption);
        writer.setCreator(look::kCaption);
        printRankingPages(pages(), writer);
    }
    writeFile(fileName, pdf);
}

void RankingWindow::print() {
    // Without a printing helper the command does nothing.
    ChartAndPrint* printing = chartAndPrint(this);
    if (printing == nullptr) {
        return;
    }
    const RankingPages shown = pages();
    // The lambda takes the pages by reference; they stay alive because printPages is called within
    // this function.
    const PrintOutcome outcome =
        printing->printPages([&shown](QPagedPaintDevice& device) { printRankingPages(shown, device); });
    const auto offerPdf = [this](const QString& question) {
        if (desktop::MessageBox::question(this, QString(), question) ==
            desktop::MessageBox::Answer::Yes) {
            savePdf();
        }
    };
    // Only a missing printer and a refused job offer a PDF instead; a job that could not be
    // started gets a warning only.
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        desktop::MessageBox::information(
            this, QStringLiteral("Die Tabelle wurde an den Drucker „%1“ geschickt.")
                      .arg(QDir::toNativeSeparators(outcome.printer)));
        return;
    case PrintOutcome::Kind::NoPrinter:
        offerPdf(QStringLiteral("Auf diesem Computer ist kein Drucker eingerichtet.\n\n"
                                "Möchten Sie die Tabelle stattdessen als PDF-Datei speichern?"));
        return;
    case PrintOutcome::Kind::Refused:
        offerPdf(QStringLiteral("Der Drucker „%1“ hat den Druckauftrag nicht angenommen; die "
                                "Tabelle wurde nicht gedruckt.\n\n"
                                "Möchten Sie sie stattdessen als PDF-Datei speichern?")
                     .arg(outcome.printer));
        return;
    case PrintOutcome::Kind::Failed:
        desktop::MessageBox::warning(
            this, QStringLiteral("Der Druckauftrag für „%1“ konnte nicht gestartet werden. Bitte "
                                 "prüfen Sie den Drucker und versuchen Sie es noch einmal.")
                      .arg(outcome.printer));
        return;
    }
}

} // namespace amortisation
