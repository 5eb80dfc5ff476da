#pragma once
// Starting konfig: the menu on a catalogue folder. Every other screen is
// opened from the menu and belongs to it.

#include <filesystem>
#include <memory>

class QApplication;

namespace konfig {

class MenuScreen;

// Loads and shows the menu, working on the catalogue files in `catalogueDir`.
std::unique_ptr<MenuScreen> start(const std::filesystem::path& catalogueDir);

// konfig on the catalogue files of the working directory, until the menu is
// closed. Returns the event loop's exit code.
int run(QApplication& app);

} // namespace konfig
