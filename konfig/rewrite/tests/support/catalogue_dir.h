#pragma once
// Catalogue folders for the rewrite tests: a fresh temporary folder per test,
// files written and read back as raw bytes, and vehicle lines to fill them.

#include "konfig/rewrite/step_hook.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace rewrite_test {

class CatalogueDir {
  public:
    CatalogueDir();
    ~CatalogueDir();
    CatalogueDir(const CatalogueDir&) = delete;
    CatalogueDir& operator=(const CatalogueDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void write(const char* name, std::string_view bytes) const;
    std::string read(const char* name) const;
    bool exists(const char* name) const;
    // Names of everything in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

// The lines, each ended with CR LF.
std::string crlf(std::initializer_list<std::string_view> lines);

// A gas line of 16 fields whose manufacturer is `manufacturer`.
std::string gas_line(std::string_view manufacturer);
// A petrol line of 16 fields with the given manufacturer and gas_ref text.
std::string petrol_line(std::string_view manufacturer, std::string_view gas_ref);

// "gas.txt" of `vehicles` lines and the pseudo-record, each line about 80 bytes.
std::string big_gas_file(int vehicles);
// "benzin.txt" of `vehicles` lines referring to gas lines 1 to gas_lines - 1 in
// turn, and the counterpart referring to gas_lines.
std::string big_petrol_file(int vehicles, int gas_lines);

// One rewrite of one catalogue file: its bytes before, the operation on the
// catalogue folder, its bytes after.
struct RewriteCase {
    const char* name;
    const char* file;
    std::string before;
    std::function<void(const std::filesystem::path&)> operation;
    std::string after;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RewriteCase& c, std::ostream* os);

// Runs the case on a fresh folder: the file holds `after`, and nothing but the
// file is left in the folder.
void expect_rewrite(const RewriteCase& c);

// Sets the step hook for its lifetime and removes it afterwards.
class ScopedStepHook {
  public:
    explicit ScopedStepHook(rewrite::testing::StepHook hook);
    ~ScopedStepHook();
    ScopedStepHook(const ScopedStepHook&) = delete;
    ScopedStepHook& operator=(const ScopedStepHook&) = delete;
};

} // namespace rewrite_test
