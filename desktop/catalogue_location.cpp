#include "desktop/catalogue_location.h"

#include "catalogue/records.h"
#include "desktop/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <system_error>

namespace fs = std::filesystem;

namespace desktop {

namespace {

// Both programs share the user's catalogue below this folder of the user's
// data folder, though each is an application of its own to the desktop.
constexpr const char* kSharedFolder = "kalvaro";

// kraftstoff.txt first and gas.txt last: should a copy into a folder that
// holds other files stop half-way, the calculator's first file is the one
// that is missing and gets named.
constexpr std::array<const char*, 4> kCatalogueFiles = {
    catalogue::kFuelPricesFile, catalogue::kPetrolFile, catalogue::kDieselFile,
    catalogue::kGasFile};

bool isComplete(const fs::path& folder) {
    std::error_code error;
    for (const char* name : kCatalogueFiles) {
        if (!fs::is_regular_file(folder / name, error)) {
            return false;
        }
    }
    return true;
}

QString seedFailure(const fs::path& example, const fs::path& userFolder, const QString& reason) {
    return QStringLiteral("Der Beispielkatalog aus %1 konnte nicht in den Katalogordner %2 "
                          "kopiert werden: %3")
        .arg(quotedFolder(example), quotedFolder(userFolder), reason);
}

// Copies the example's files byte for byte into `target`, each written
// completely and synced before it counts.
void copyFiles(const fs::path& example, const fs::path& target, const fs::path& userFolder) {
    for (const char* name : kCatalogueFiles) {
        QFile in(QString::fromStdString((example / name).string()));
        if (!in.open(QIODevice::ReadOnly)) {
            throw SeedError(seedFailure(
                example, userFolder,
                QStringLiteral("%1 kann nicht gelesen werden.").arg(QString::fromUtf8(name))));
        }
        const QByteArray bytes = in.readAll();
        QSaveFile out(QString::fromStdString((target / name).string()));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            throw SeedError(seedFailure(example, userFolder, out.errorString()));
        }
    }
}

// Fills `userFolder` from `example`: the files are copied into a fresh folder
// beside it, which then takes the user folder's place in one rename (an
// existing empty folder is replaced). When the user folder holds other files,
// the copied files move in one by one.
void seed(const fs::path& example, const fs::path& userFolder) {
    std::error_code error;
    fs::create_directories(userFolder.parent_path(), error);
    if (error) {
        throw SeedError(seedFailure(example, userFolder, QString::fromStdString(error.message())));
    }
    QTemporaryDir fresh(QString::fromStdString(
        (userFolder.parent_path() / (userFolder.filename().string() + "-neu-XXXXXX")).string()));
    if (!fresh.isValid()) {
        throw SeedError(seedFailure(example, userFolder, fresh.errorString()));
    }
    // The temporary folder is the owner's alone; the copy inside it is made
    // as any new folder of the user is, with the permissions the umask leaves.
    const fs::path copy = fs::path(fresh.path().toStdString()) / userFolder.filename();
    if (!fs::create_directory(copy, error)) {
        throw SeedError(seedFailure(example, userFolder, QString::fromStdString(error.message())));
    }
    copyFiles(example, copy, userFolder);
    fs::rename(copy, userFolder, error);
    if (!error) {
        return;
    }
    if (holdsCatalogue(userFolder)) {
        return; // the other program filled it at the same moment
    }
    if (!fs::is_directory(userFolder)) {
        throw SeedError(seedFailure(example, userFolder, QString::fromStdString(error.message())));
    }
    for (const char* name : kCatalogueFiles) {
        fs::rename(copy / name, userFolder / name, error);
        if (error) {
            throw SeedError(
                seedFailure(example, userFolder, QString::fromStdString(error.message())));
        }
    }
}

} // namespace

QString quotedFolder(const fs::path& folder) {
    return QStringLiteral("\u201E") + QString::fromStdString(folder.string()) +
           QStringLiteral("\u201C");
}

SeedError::SeedError(const QString& text) : std::runtime_error(text.toStdString()) {}

QString SeedError::text() const {
    return QString::fromStdString(what());
}

CataloguePlaces installedPlaces() {
    CataloguePlaces places;
    places.workingFolder = workingFolder();
    places.userFolder =
        fs::path(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
        kSharedFolder / "katalog";
    const fs::path besideProgram = fs::path(QCoreApplication::applicationDirPath().toStdString()) /
                                   KALVARO_DATADIR_FROM_BINDIR;
    places.examples = {besideProgram / "kalvaro" / "katalog",
                       fs::path(KALVARO_INSTALL_DATADIR) / "kalvaro" / "katalog"};
    return places;
}

bool holdsCatalogue(const fs::path& folder) {
    std::error_code error;
    for (const char* name : kCatalogueFiles) {
        if (fs::exists(folder / name, error)) {
            return true;
        }
    }
    return false;
}

fs::path findCatalogue(const CataloguePlaces& places) {
    if (holdsCatalogue(places.workingFolder)) {
        return places.workingFolder;
    }
    if (holdsCatalogue(places.userFolder)) {
        return places.userFolder;
    }
    for (const fs::path& example : places.examples) {
        if (isComplete(example)) {
            seed(example, places.userFolder);
            break;
        }
    }
    return places.userFolder;
}

} // namespace desktop
