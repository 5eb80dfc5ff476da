/*
 * Gives each test its own folder under the system's temporary folder. The folder is named from two
 * random numbers, made by the constructor and removed with all its contents by the destructor.
 */
#include "support/temp_catalogue.h"

#include <fstream>
#include <random>
#include <stdexcept>

TempCatalogue::TempCatalogue() {
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() /
           ("catalogue-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(dir_);
}

TempCatalogue::~TempCatalogue() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void TempCatalogue::write(const char* name, std::string_view bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write catches a file that failed to open as well as a short
    // write.
    if (!out) {
        throw std::runtime_error("cannot write test file");
    }
}
