/*
 * Gives each test its own folder under the system temp directory, named with a random number;
 * SetUp creates it, TearDown removes it with its contents, and write fills files there.
 */
#include "support/catalogue_directory.h"

#include <fstream>
#include <random>

namespace payback::testing {

void TempCatalogueTest::SetUp() {
    std::random_device seed;
    dir_ = std::filesystem::temp_directory_path() / ("payback-catalogue-" + std::to_string(seed()));
    std::filesystem::create_directories(dir_);
}

void TempCatalogueTest::TearDown() {
    std::filesystem::remove_all(dir_);
}

void TempCatalogueTest::write(const char* name, const std::vector<std::string>& lines) {
    // Binary mode keeps the "\r\n" exactly as written, so no platform newline translation adds a
    // second CR.
    std::ofstream out(dir_ / name, std::ios::binary);
    for (const auto& line : lines) {
        out << line << "\r\n";
    }
}

} // namespace payback::testing
