/*
 * Starts konfig on a catalogue folder. start takes the folder's lock, completes any change left
 * unfinished, then builds the Coordinator that keeps the lock and shows its menu. run describes
 * the program and its check option to desktop::run, which chooses the folder and calls start with
 * it.
 */
#include "konfig/screens/start.h"

#include "catalogue/file_bytes.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "desktop/program.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "konfig/rewrite/catalogue_lock.h"
#include "konfig/screens/check_task.h"
#include "konfig/screens/konfig_window.h"
#include "konfig/screens/menu_screen.h"

#include <QApplication>

namespace konfig {

std::unique_ptr<Coordinator> start(const std::filesystem::path& catalogueDir) {
    // The caption is set first, so the warnings below already carry it.
    desktop::MessageBox::setCaption(QString::fromUtf8(kCaption));
    std::unique_ptr<rewrite::CatalogueLock> lock;
    try {
        // The lock is taken before recovery, so recovery only runs while this konfig holds the
        // folder.
        lock = std::make_unique<rewrite::CatalogueLock>(catalogueDir);
        // A change an earlier konfig could not finish is completed first.
        rewrite::recover_catalogue(catalogueDir);
    } catch (const rewrite::CatalogueLocked& locked) {
        desktop::MessageBox::warning(
            nullptr, QStringLiteral("Der Katalog im Ordner %1 wird gerade mit konfig bearbeitet "
                                    "(%2).\n\nBitte warten Sie, bis diese Bearbeitung beendet ist. "
                                    "konfig wird beendet.")
                         .arg(QString::fromStdString(catalogue::folder_text(catalogueDir)),
                              QString::fromStdString(locked.holder())));
        return nullptr;
    } catch (const catalogue::FileError& error) {
        desktop::MessageBox::warning(
            nullptr, desktop::fileErrorText(error, QStringLiteral("konfig wird beendet.")));
        // Returning here destroys a lock already taken, so a failed recovery does not keep the
        // folder locked.
        return nullptr;
    }
    // The lock moves into the coordinator and is held for as long as the coordinator lives.
    auto coordinator = std::make_unique<Coordinator>(catalogueDir, std::move(lock));
    coordinator->menu().showCentred();
    return coordinator;
}

int run(QApplication& app) {
    const desktop::Program program{
        QStringLiteral("konfig"),
        QStringLiteral("Werkzeug des Betreuers: pflegt die Kraftstoffpreise und die drei "
                       "Fahrzeugkataloge."),
        QString::fromUtf8(kCaption),
        {{QString::fromUtf8(kCheckOption), QString::fromUtf8(kCheckOptionHelp),
          [](const std::filesystem::path& folder) {
              // The check option's handler prints the folder's catalogue problems to standard
              // output and standard error, judged against today's date, and returns their result.
              return printCatalogueProblems(folder, stdout, stderr, catalogue::today_here());
          }}}};
    return desktop::run(app, program,
                        [](const std::filesystem::path& folder) { return start(folder); });
}

} // namespace konfig
