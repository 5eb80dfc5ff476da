/*
 * Finds and loads the chart-and-print implementation once per process: first among plugins linked
 * into the program, then from its library file. On success it installs that implementation's
 * vector drawing of pictures for printing. The instance is cached in a function-local static. A
 * failed load leaves it null and shows a warning, so the next call tries again.
 */
#include "amortisation/screens/chart_and_print.h"

#include "desktop/message_box.h"
#include "desktop/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace amortisation {

namespace {

const QString kFileName = QStringLiteral("libkalvaro_chart_print.so");

} // namespace

QString chartAndPrintFile() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(KALVARO_PLUGINDIR_FROM_BINDIR "/") + kFileName);
    // The path relative to the program's folder is tried first, and cleanPath removes any "." and
    // ".." parts. The install path is returned unchecked, so a failed load names it.
    if (QFileInfo::exists(beside)) {
        return QDir::cleanPath(beside);
    }
    return QStringLiteral(KALVARO_INSTALL_PLUGINDIR "/") + kFileName;
}

ChartAndPrint* chartAndPrint(QWidget* parent) {
    static ChartAndPrint* found = nullptr;
    if (found != nullptr) {
        return found;
    }
    const auto ready = [] {
        // Whatever prints from now on gets the pictures as drawings.
        desktop::setVectorPictures([](QPainter& painter, const QString& name, const QRectF& area) {
            // The lambda reads the static `found`, which is set before ready() runs.
            found->drawVectorPicture(painter, name, area);
        });
        return found;
    };
    for (QObject* linked : QPluginLoader::staticInstances()) {
        if ((found = qobject_cast<ChartAndPrint*>(linked)) != nullptr) {
            return ready();
        }
    }
    QPluginLoader loader(chartAndPrintFile());
    if ((found = qobject_cast<ChartAndPrint*>(loader.instance())) != nullptr) {
        return ready();
    }
    desktop::MessageBox::warning(
        parent,
        QStringLiteral("Die Grafik und das Drucken sind nicht verfügbar: Die "
                       "Programmbibliothek \u201E%1\u201C kann nicht geladen werden.\n\n%2\n\n"
                       "Bitte installieren Sie das Programm erneut.")
            .arg(QDir::toNativeSeparators(loader.fileName().isEmpty() ? chartAndPrintFile()
                                                                      : loader.fileName()),
                 loader.errorString()));
    return nullptr;
}

} // namespace amortisation
