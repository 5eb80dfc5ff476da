#pragma once
// A catalogue folder of its own for each test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace payback::testing {

class TempCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the lines (catalogue bytes) as the file `name`, each ended by CR LF.
    void write(const char* name, const std::vector<std::string>& lines);

    std::filesystem::path dir_;
};

} // namespace payback::testing
