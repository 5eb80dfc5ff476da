/*
 * Renders the ranking as one HTML table in a QTextDocument, which QTextDocument::print then
 * divides into pages. fillRankingDocument writes the heading, the escaped input lines, any search
 * note, the table and a caption line; printRankingPages sets the page layout first and then
 * prints, so the document takes its page size from the device.
 */
#include "amortisation/screens/ranking_pages.h"

#include "amortisation/screens/look.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextDocument>

namespace amortisation {

namespace {

// Every catalogue text is escaped before it goes into the HTML, so an ampersand or "<" in a
// vehicle name prints as written.
QString escaped(const std::string& utf8) {
    return QString::fromStdString(utf8).toHtmlEscaped();
}

bool isFigure(payback::RankingColumn column) {
    return column != payback::RankingColumn::GasVehicle &&
           column != payback::RankingColumn::ComparisonVehicle;
}

} // namespace

void fillRankingDocument(QTextDocument& document, const RankingPages& pages) {
    QString html = QStringLiteral("<h2 style=\"color:#004080\">Welches Erdgasfahrzeug rechnet "
                                  "sich für Sie?</h2><p>");
    QStringList inputs;
    for (const QString& line : pages.inputs) {
        inputs.append(line.toHtmlEscaped());
    }
    html += inputs.join(QStringLiteral("<br>"));
    // A search of only blanks counts as no search and adds no line.
    if (!pages.search.trimmed().isEmpty()) {
        html += QStringLiteral("<br>Nur Fahrzeuge mit „%1“ im Namen")
                    .arg(pages.search.trimmed().toHtmlEscaped());
    }
    html += QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                           "width=\"100%\"><thead><tr>");
    // The names take the room the figures leave, which need little each
    // ("Amortisation" a little more), in per cent of the page's width.
    const auto width = [](payback::RankingColumn column) {
        // Example: the Payback column and five other figure columns need 10 + 5 × 8 = 50 per cent,
        // so each of the two name columns gets (100 − 50) / 2 = 25 per cent. The division is
        // integral, so a remainder of 51 gives 25 each.
        return column == payback::RankingColumn::Payback ? 10 : 8;
    };
    int figuresWidth = 0;
    for (const payback::RankingColumn column : pages.columns) {
        figuresWidth += isFigure(column) ? width(column) : 0;
    }
    const int nameWidth = (100 - figuresWidth) / 2;
    for (const payback::RankingColumn column : pages.columns) {
        html += QStringLiteral("<th width=\"%1%\">%2</th>")
                    .arg(isFigure(column) ? width(column) : nameWidth)
                    .arg(escaped(payback::ranking_column_title(column, pages.years)));
    }
    html += QStringLiteral("</tr></thead>");
    for (const payback::RankingRow* row : pages.rows) {
        html += QStringLiteral("<tr>");
        for (const payback::RankingColumn column : pages.columns) {
            const QString cell = escaped(payback::ranking_cell_text(*row, column));
            // A figure cell is right-aligned only when it has a value; a text such as a row's note
            // stays left.
            const bool right = isFigure(column) && payback::ranking_cell_value(*row, column);
            // Conversion rows are set in italics, the same marking the screen's model gives them
            // through the font role.
            html += QStringLiteral("<td%1>%2%3%4</td>")
                        .arg(right ? QStringLiteral(" align=\"right\"") : QString(),
                             row->conversion ? QStringLiteral("<i>") : QString(), cell,
                             row->conversion ? QStringLiteral("</i>") : QString());
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1 – %2</p>")
                .arg(look::kCaption.toHtmlEscaped(), look::kDisclaimer.toHtmlEscaped());
    // In points, which a printer and a PDF file keep; the screen's fonts
    // are set in pixels, which at a printer's resolution would be tiny.
    QFont font = look::arial(8.25, false);
    // The point size set here replaces the size passed to arial(), so only the family and weight
    // come from look.
    font.setPointSizeF(8.5);
    document.setDefaultFont(font);
    document.setHtml(html);
}

void printRankingPages(const RankingPages& pages, QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    QTextDocument document;
    fillRankingDocument(document, pages);
    document.print(&device);
}

} // namespace amortisation
