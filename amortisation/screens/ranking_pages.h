#pragma once
// The ranking window's table on paper: "PDF speichern" (and the printer) get
// the rows as shown, in their order and with the search applied, under the
// title and the user's figures, on A4 pages across, the column titles
// repeated on every page.

#include "amortisation/payback/ranking_table.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace amortisation {

struct RankingPages {
    std::vector<const payback::RankingRow*> rows;
    std::vector<payback::RankingColumn> columns;
    int years = 0;
    // "Kilometerleistung: 30.000 km/Jahr", one line each.
    QStringList inputs;
    QString search; // what the search box holds; empty for all rows
};

// The pages as a document, for a printer or a PDF writer.
void fillRankingDocument(QTextDocument& document, const RankingPages& pages);

// Sets `device` to A4 across and draws the document on it.
void printRankingPages(const RankingPages& pages, QPagedPaintDevice& device);

} // namespace amortisation
