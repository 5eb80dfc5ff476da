#include "konfig/screens/check_screen.h"

#include "catalogue/rulebook.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace konfig {

namespace {

enum Column { FileColumn, LineColumn, VehicleColumn, ReasonColumn };

} // namespace

CheckScreen::CheckScreen(std::filesystem::path catalogueDir)
    : KonfigWindow(QStringLiteral("Form6"), CloseBox::No), catalogueDir_(std::move(catalogueDir)) {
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

    list_ = new QTreeWidget(panel());
    list_->setObjectName(QStringLiteral("List1"));
    list_->setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("Zeile"),
                            QStringLiteral("Fahrzeug"), QStringLiteral("Grund")});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setWordWrap(true);
    list_->setUniformRowHeights(false);
    list_->setTextElideMode(Qt::ElideRight);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(FileColumn, 95);
    list_->setColumnWidth(LineColumn, 50);
    list_->setColumnWidth(VehicleColumn, 190);
    list_->setMinimumSize(780, 340);
    list_->setAccessibleName(QStringLiteral("Probleme des Katalogs"));
    layout->addWidget(list_);
    summary_->setBuddy(list_);

    auto* open = commandButton(QStringLiteral("Command2"), QStringLiteral("Öffnen"), this);
    auto* again = commandButton(QStringLiteral("Command3"), QStringLiteral("Neu prüfen"), this);
    auto* back = commandButton(QStringLiteral("Command1"), QStringLiteral("<<<<<<zurück"), this);
    footer()->addWidget(open);
    footer()->addWidget(again);
    footer()->addWidget(back);
    connect(open, &QPushButton::clicked, this, &CheckScreen::openChosen);
    connect(again, &QPushButton::clicked, this, &CheckScreen::load);
    connect(back, &QPushButton::clicked, this, &CheckScreen::backChosen);
    connect(list_, &QTreeWidget::itemActivated, this, &CheckScreen::openChosen);
    setCancelButton(back); // Escape
}

void CheckScreen::load() {
    problems_ = catalogue::check_catalogue_folder(catalogueDir_);
    list_->clear();
    for (const auto& problem : problems_) {
        const QString reason = QString::fromStdString(problem.reason);
        auto* item = new QTreeWidgetItem(
            list_, {QString::fromStdString(problem.file),
                    problem.line > 0 ? QString::number(problem.line) : QString(),
                    QString::fromStdString(problem.vehicle), reason});
        item->setToolTip(VehicleColumn, item->text(VehicleColumn));
        item->setToolTip(ReasonColumn, reason);
        item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignTop);
    }
    if (problems_.empty()) {
        summary_->setText(QStringLiteral("Keine Probleme gefunden: Der Rechner kann jede Zeile des "
                                         "Katalogs lesen."));
    } else {
        summary_->setText(
            QStringLiteral("%1 gefunden. Doppelklick oder Eingabetaste auf einer Zeile öffnet das "
                           "Fahrzeug (oder die Kraftstoffpreise) zum Korrigieren.")
                .arg(problems_.size() == 1 ? QStringLiteral("1 Problem")
                                           : QStringLiteral("%1 Probleme").arg(problems_.size())));
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    findChild<QPushButton*>(QStringLiteral("Command2"))->setEnabled(!problems_.empty());
    list_->setFocus(Qt::OtherFocusReason);
}

void CheckScreen::openChosen() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= static_cast<int>(problems_.size())) {
        return;
    }
    const auto& problem = problems_[static_cast<std::size_t>(row)];
    emit problemChosen(QString::fromStdString(problem.file), problem.line);
}

} // namespace konfig
