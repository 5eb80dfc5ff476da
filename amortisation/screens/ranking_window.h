#pragma once
// "Kalvaro – Welches Erdgasfahrzeug rechnet sich für Sie?": every gas
// vehicle of the catalogue against its petrol and diesel model, and the
// conversion with the catalogue's guide values, for the user's mileage, fuel
// prices and period, in one sortable table (best balance first). A search box
// narrows it to a maker or model; Enter or a double click on a row opens the
// normal calculation of that vehicle with the user's figures in its input
// screen; "Als CSV speichern" writes the table as shown. The rows come from
// the payback library (ranking.h); the window reads the inputs as the input
// screens do and places what it gets.
//
// Its own window with a close box, opened from the start screen; Escape closes it.

#include "amortisation/payback/input_fields.h"
#include "amortisation/payback/ranking.h"
#include "amortisation/screens/ranking_pages.h"
#include "catalogue/comparison.h"
#include "catalogue/fuel_price_date.h"
#include "desktop/window.h"

#include <QHash>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace amortisation {

class RankingModel;
class RankingProxy;

// The rows of one computation, or why there are none.
struct Ranked {
    std::vector<payback::RankingRow> rows;
    QString refusal;
};

// The vehicle and comparison of a row, and the input screen's fields with
// the user's figures ("Text9" → "18.000").
struct CalculationRequest {
    int line = 0;
    std::string entry; // the start screen's list entry (catalogue bytes)
    catalogue::Comparison comparison = catalogue::Comparison::Petrol;
    QHash<QString, QString> fieldTexts;
};

class RankingWindow : public desktop::Window {
    Q_OBJECT
  public:
    // Reads the catalogue of `catalogueDir` for the fuel prices it presets
    // and ranks it. `owner` keeps the window alive; `today` is the day by
    // which the window tells how old the catalogue's fuel prices are.
    RankingWindow(QWidget* owner, std::filesystem::path catalogueDir, catalogue::Today today);
    ~RankingWindow() override;

    // Shows the window in front: the first time at its starting size (as
    // far as the screen has room), centred.
    void open();

    // Reads the whole catalogue again and ranks it with the figures shown;
    // the selected row stays on its vehicle. Also when the catalogue changed.
    void recompute();
    // Whether a large catalogue is being ranked beside the window just now.
    bool computing() const { return computing_; }

    // The catalogue changed: the table is ranked afresh and a line says
    // what changed in it; the day of the fuel prices is read again.
    void catalogueChanged();
    // That line; empty while nothing changed.
    QString changeText() const;

    // The figures of the fields, or the message naming the first field
    // that holds none (as the input screens say it).
    std::variant<payback::RankingValues, QString> values() const;

    // "Als CSV speichern": the table as shown (filtered and sorted).
    void saveCsv();
    // "Drucken": the same pages as "PDF speichern" on the system's default
    // printer, without a printer dialog; without a printer, or when it
    // refuses the job, the user may save them as a PDF file instead.
    void print();
    // "PDF speichern": the same rows on A4 pages across, under the title and
    // the figures they were computed with.
    void savePdf();
    // Opens the calculation of the selected row (Enter, double click,
    // "Berechnung öffnen").
    void openSelected();

    RankingModel& model() const { return *model_; }
    RankingProxy& proxy() const { return *proxy_; }
    QTableView& table() const { return *table_; }

  signals:
    void calculationRequested(const amortisation::CalculationRequest& request);

  private:
    QLineEdit* addField(QGridLayout& grid, const payback::InputField& field,
                        const QString& prompt, const QString& unit, int row);
    // The figures cannot be ranked: the message instead of the table.
    void refuse(const QString& message);
    // Shows a computation's rows, the selection on its car again.
    void apply(Ranked ranked, const payback::RankingValues& values,
               const std::optional<payback::RankingRow>& selected);
    void fitColumns();
    // The rows shown, top to bottom.
    std::vector<const payback::RankingRow*> shownRows() const;
    // The save dialog, proposing `fileName` in the user's documents folder;
    // empty when the user cancels.
    QString chooseFile(const QString& title, const QString& fileName, const QString& filter,
                       const QString& suffix);
    // What "Drucken" and "PDF speichern" put on paper.
    RankingPages pages() const;
    // Writes the file, then says where it went or why it could not.
    void writeFile(const QString& fileName, const QByteArray& bytes);
    void selectRow(const std::optional<payback::RankingRow>& row);
    // The day of the catalogue's fuel prices under the price fields, as the
    // input screens show it.
    void showFuelPriceDate(std::optional<catalogue::Date> storedOn);
    void showCount();

    std::filesystem::path catalogueDir_;
    catalogue::Today today_;
    RankingModel* model_;
    RankingProxy* proxy_;
    QTableView* table_ = nullptr;
    QLineEdit* mileage_ = nullptr;
    QLineEdit* gasPrice_ = nullptr;
    QLineEdit* petrolPrice_ = nullptr;
    QLineEdit* dieselPrice_ = nullptr;
    QComboBox* period_ = nullptr;
    QComboBox* comparisons_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* change_ = nullptr;
    QLabel* fuelPriceDate_ = nullptr;
    QLabel* progress_ = nullptr;
    QTimer progressDelay_;
    bool computing_ = false;
    // Counts the computations started; only the last one's rows are shown.
    int generation_ = 0;
    // The rows before a change of the catalogue, until the new ones are shown.
    std::optional<std::vector<payback::RankingRow>> changedFrom_;
    QHash<QLineEdit*, payback::InputField> inputs_;
    QHash<QLineEdit*, QString> units_;
    // Whether the table's figures belong to the figures shown in the fields.
    bool current_ = false;
    bool opened_ = false;
};

// The names of the window and of what a test looks for in it.
inline const QString kRankingWindowName = QStringLiteral("Fahrzeugvergleich");
inline const QString kRankingCaption =
    QStringLiteral("Kalvaro – Welches Erdgasfahrzeug rechnet sich für Sie?");
inline const QString kRankingTableName = QStringLiteral("RankingTable");
inline const QString kRankingSearchName = QStringLiteral("SearchBox");
inline const QString kRankingPeriodName = QStringLiteral("PeriodBox");
inline const QString kRankingComparisonName = QStringLiteral("ComparisonBox");
inline const QString kRankingMessageName = QStringLiteral("InputMessage");
inline const QString kRankingCsvButtonName = QStringLiteral("CsvButton");
inline const QString kRankingPrintButtonName = QStringLiteral("PrintButton");
inline const QString kRankingPdfButtonName = QStringLiteral("PdfButton");
inline const QString kRankingOpenButtonName = QStringLiteral("OpenButton");

} // namespace amortisation
