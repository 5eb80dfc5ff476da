/*
 * Runs pdfinfo on the file and reads the number from its "Pages:" line.
 */
#include "support/pdf_pages.h"

#include <QProcess>
#include <QRegularExpression>

namespace amortisation::testing {

int pdfPageCount(const QString& file) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    // Waits at most 30 s; a timeout or output without that line both give 0.
    if (!info.waitForFinished(30000)) {
        return 0;
    }
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace amortisation::testing
