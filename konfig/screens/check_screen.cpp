/*
 * Shows the catalogue check's findings in a four-column table, with a summary above it and buttons
 * to open a finding, check again or go back. load runs the check on the folder with today's date
 * and keeps the problems in problems_, so table rows match them by index. It then fills the table
 * and the summary. openChosen maps the current row back to its problem and emits the file and
 * line. Rows are measured again whenever a column is resized and once after the window is shown,
 * so wrapped reasons get their full height.
 */
#include "konfig/screens/check_screen.h"

#include "catalogue/rulebook.h"
#include "konfig/screens/focus_frame.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace konfig {

namespace {

// Also indexes the texts array in load, so the order must match the header labels.
enum Column { FileColumn, LineColumn, VehicleColumn, ReasonColumn };

} // namespace

CheckScreen::CheckScreen(std::filesystem::path catalogueDir, catalogue::Today today)
    : KonfigWindow(QStringLiteral("Form6"), CloseBox::No), catalogueDir_(std::move(catalogueDir)),
      today_(std::move(today)) {
    auto* layout = new QVBoxLayout(panel());
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(8);
    QLabel* title = boldLabel(QString::fromUtf8(catalogue::kCheckMenuEntry), panel());
    title->setObjectName(QStringLiteral("Label1"));
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    summary_ = new QLabel(panel());
    summary_->setObjectName(QStringLiteral("Label2"));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    // A table rather than a list, so that a long reason wraps within its row.
    list_ = new FocusFramed<QTableWidget>(0, 4, panel());
    list_->setObjectName(QStringLiteral("List1"));
    list_->setHorizontalHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Zeile"),
                                      QStringLiteral("Fahrzeug"), QStringLiteral("Grund")});
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false); // Tab leaves the list for the buttons
    list_->setWordWrap(true);
    list_->setShowGrid(false);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(FileColumn, 95);
    list_->setColumnWidth(LineColumn, 45);
    list_->setColumnWidth(VehicleColumn, 200);
    list_->setMinimumSize(860, 340);
    list_->setAccessibleName(QStringLiteral("Probleme des Katalogs"));
    layout->addWidget(list_);
    summary_->setBuddy(list_);

    auto* open = commandButton(QStringLiteral("Command2"), QStringLiteral("Öffnen"), this);
    auto* again = commandButton(QStringLiteral("Command3"), QStringLiteral("Neu prüfen"), this);
    auto* back = commandButton(QStringLiteral("Command1"), QStringLiteral("<<<<<<zurück"), this);
    back->setAccessibleName(QStringLiteral("zurück")); // the word, not the arrow signs
    footer()->addWidget(open);
    footer()->addWidget(again);
    footer()->addWidget(back);
    connect(open, &QPushButton::clicked, this, &CheckScreen::openChosen);
    connect(again, &QPushButton::clicked, this, &CheckScreen::load);
    connect(back, &QPushButton::clicked, this, &CheckScreen::backChosen);
    connect(list_, &QTableWidget::itemActivated, this, &CheckScreen::openChosen);
    // A reason wraps within the width its column has, once it has it.
    connect(list_->horizontalHeader(), &QHeaderView::sectionResized, list_,
            &QTableWidget::resizeRowsToContents);
    setCancelButton(back);  // Escape
    setDefaultButton(open); // Enter
}

void CheckScreen::showEvent(QShowEvent* event) {
    KonfigWindow::showEvent(event);
    // Loaded before it was shown, the list measured its rows against the
    // reason column's first narrow width: measured again at its own width,
    // once the layout has given it.
    QTimer::singleShot(0, list_, [list = list_] { list->resizeRowsToContents(); });
}

void CheckScreen::load() {
    problems_ = catalogue::check_catalogue_folder(catalogueDir_, today_());
    // Sets the row count first so that each setItem below lands on an existing row; a shorter
    // result drops the old rows.
    list_->setRowCount(static_cast<int>(problems_.size()));
    int row = 0;
    for (const auto& problem : problems_) {
        const QString texts[] = {QString::fromStdString(problem.file),
                                 problem.line > 0 ? QString::number(problem.line) : QString(),
                                 QString::fromStdString(problem.vehicle),
                                 QString::fromStdString(problem.reason)};
        for (int column = FileColumn; column <= ReasonColumn; ++column) {
            // The table takes ownership of each item it is given.
            auto* item = new QTableWidgetItem(texts[column]);
            item->setToolTip(texts[column]);
            item->setTextAlignment((column == LineColumn ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignTop);
            list_->setItem(row, column, item);
        }
        ++row;
    }
    list_->resizeRowsToContents();
    const QString found = QString::fromStdString(catalogue::findings_text(problems_));
    // Three summaries: no problems at all; only findings that has_faults does not count, which
    // open the fuel prices; or faults to correct.
    if (problems_.empty()) {
        summary_->setText(QStringLiteral("Keine Probleme gefunden: Der Rechner kann jede Zeile des "
                                         "Katalogs lesen."));
    } else if (!catalogue::has_faults(problems_)) {
        summary_->setText(QStringLiteral("Keine Probleme gefunden: Der Rechner kann jede Zeile des "
                                         "Katalogs lesen. %1: Doppelklick oder Eingabetaste "
                                         "öffnet die Kraftstoffpreise.")
                              .arg(found));
    } else {
        summary_->setText(
            QStringLiteral("%1 gefunden. Doppelklick oder Eingabetaste auf einer Zeile öffnet das "
                           "Fahrzeug (oder die Kraftstoffpreise) zum Korrigieren.")
                .arg(found));
    }
    if (!problems_.empty()) {
        // Selecting the first row lets Enter or "Öffnen" act on it straight away.
        list_->setCurrentCell(0, FileColumn);
    }
    // "Öffnen" is found by its object name and is disabled when there is nothing to open.
    findChild<QPushButton*>(QStringLiteral("Command2"))->setEnabled(!problems_.empty());
    list_->setFocus(Qt::OtherFocusReason);
}

void CheckScreen::openChosen() {
    const int row = list_->currentRow();
    // currentRow is -1 when no row is current, as after a check with no problems.
    if (row < 0 || row >= static_cast<int>(problems_.size())) {
        return;
    }
    const auto& problem = problems_[static_cast<std::size_t>(row)];
    emit problemChosen(QString::fromStdString(problem.file), problem.line);
}

} // namespace konfig
