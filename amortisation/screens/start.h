#pragma once
// Starting the calculator.

#include "amortisation/screens/wizard.h"

#include <filesystem>
#include <memory>

class QApplication;

namespace amortisation {

// Loads the start screen Form1 from "gas.txt" in `catalogueDir` and shows it.
// When the file cannot be read or lists no vehicle, shows a German message
// naming the file and the folder and returns nullptr.
std::unique_ptr<Wizard> start(const std::filesystem::path& catalogueDir);

// The program: starts on the catalogue folder the command line or the
// working directory leads to (desktop::run) and runs until "Beenden" or
// until the last window is closed. Returns the exit code.
int run(QApplication& app);

} // namespace amortisation
