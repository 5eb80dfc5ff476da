#pragma once
// Where a program finds its catalogue folder when the user did not name one:
// the working folder when it holds catalogue files (a maintainer's folder, or
// scripts/run's), else the user's own catalogue folder, which is filled from
// the installed example catalogue the first time, so that both programs
// started from the desktop menu work on the same files at once.

#include <QString>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace desktop {

// The places a program looks at, in this order.
struct CataloguePlaces {
    std::filesystem::path workingFolder;
    std::filesystem::path userFolder;
    // Installed example catalogues; the first complete one seeds `userFolder`.
    std::vector<std::filesystem::path> examples;
};

// The places of an installed program: the working folder, "kalvaro/katalog"
// in the user's data folder (QStandardPaths::GenericDataLocation, where
// $XDG_DATA_HOME moves it) and the example catalogue under the data folder next to the
// executable's folder, or under the folder the build was configured to
// install to.
CataloguePlaces installedPlaces();

// Whether the folder holds at least one of the four catalogue files. A folder
// with only some of them is still the catalogue folder: the program then
// names the missing file there instead of quietly using other data.
bool holdsCatalogue(const std::filesystem::path& folder);

// The folder as messages name it: „/home/anna/.local/share/kalvaro/katalog“.
QString quotedFolder(const std::filesystem::path& folder);

// Filling the user's catalogue folder failed; the text is German and names
// the folder.
class SeedError : public std::runtime_error {
  public:
    explicit SeedError(const QString& text);
    QString text() const;
};

// The catalogue folder: the working folder when it holds catalogue files;
// else the user's folder, copied from the first complete example catalogue
// while it holds none. The copy lands in a folder of its own that is renamed
// into place in one step, so an interrupted first start leaves nothing that a
// later start would take for a catalogue. Without an example catalogue the
// user's folder is returned as it is; the program then says which file is
// missing there. Throws SeedError when the copy fails.
std::filesystem::path findCatalogue(const CataloguePlaces& places);

} // namespace desktop
