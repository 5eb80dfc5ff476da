#pragma once
// Starting konfig: the menu on a catalogue folder, with the coordinator that
// leads from it to every other screen.

#include "konfig/screens/coordinator.h"

#include <filesystem>
#include <memory>

class QApplication;

namespace konfig {

// Shows the menu, working on the catalogue files in `catalogueDir`, which
// konfig locks for as long as it runs. Nullptr, after a message, when
// another konfig edits that catalogue or the folder cannot be locked.
std::unique_ptr<Coordinator> start(const std::filesystem::path& catalogueDir);

// konfig on the catalogue folder the command line or the working directory
// leads to (desktop::run), until the menu is closed. Returns the event loop's exit code.
int run(QApplication& app);

} // namespace konfig
