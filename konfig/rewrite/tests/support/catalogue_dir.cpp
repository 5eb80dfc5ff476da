/*
 * Gives each rewrite test its own temporary folder, removed with all its contents when the
 * CatalogueDir goes, with helpers that write and read catalogue files there as raw bytes. The line
 * builders make semicolon-separated vehicle lines ended with CR LF; in the big petrol file, only
 * the final conversion record refers to gas line gas_lines. expect_rewrite ties these together: it
 * writes a case's file, runs its operation on the folder, then checks the file's bytes and that
 * nothing else was left behind.
 */
#include "support/catalogue_dir.h"

#include "catalogue/records.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace rewrite_test {

CatalogueDir::CatalogueDir() {
    std::string name = (std::filesystem::temp_directory_path() / "rewrite-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed and then
    // kept as the path.
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    path_ = name;
}

CatalogueDir::~CatalogueDir() {
    std::error_code ignored;
    // The error_code overload keeps a failing removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void CatalogueDir::write(const char* name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string CatalogueDir::read(const char* name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) {
        return "<missing>";
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool CatalogueDir::exists(const char* name) const {
    // symlink_status rather than status, so a dangling link still counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path_ / name));
}

std::vector<std::string> CatalogueDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string bytes;
    for (const std::string_view line : lines) {
        bytes.append(line);
        bytes.append("\r\n");
    }
    return bytes;
}

std::string gas_line(std::string_view manufacturer) {
    return std::string(manufacturer) + ";Modell;Erdgas;1598;21500;5.1;6.2;7.4;0;0;0;0;0;0;120;0";
}

std::string petrol_line(std::string_view manufacturer, std::string_view gas_ref) {
    return std::string(manufacturer) + ";Modell;Benzin;1598;19000;0;0;7.9;0;0;0;0;0;0;0;" +
           std::string(gas_ref);
}

std::string big_gas_file(int vehicles) {
    std::string bytes;
    for (int i = 1; i <= vehicles; ++i) {
        bytes += gas_line("Hersteller " + std::to_string(i)) + "\r\n";
    }
    bytes += std::string(catalogue::kConversionMarker) +
             ";Umbau;Erdgas;0;0;5.5;0;8;0;0;0;0;0;0;150;0\r\n";
    return bytes;
}

std::string big_petrol_file(int vehicles, int gas_lines) {
    std::string bytes;
    for (int i = 1; i <= vehicles; ++i) {
        bytes += petrol_line("Benziner " + std::to_string(i),
                             std::to_string(1 + (i - 1) % (gas_lines - 1))) +
                 "\r\n";
    }
    bytes += std::string(catalogue::kConversionMarker) +
             ";Umbau;Benzin;0;2500;0;0;8.5;0;0;0;0;0;0;0;" + std::to_string(gas_lines) + "\r\n";
    return bytes;
}

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

void expect_rewrite(const RewriteCase& c) {
    CatalogueDir dir;
    dir.write(c.file, c.before);
    c.operation(dir.path());
    EXPECT_EQ(dir.read(c.file), c.after);
    // Compares the whole sorted listing, so any leftover temporary or journal file fails the case.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{c.file});
}

ScopedStepHook::ScopedStepHook(rewrite::testing::StepHook hook) {
    rewrite::testing::set_step_hook(hook);
}

ScopedStepHook::~ScopedStepHook() {
    rewrite::testing::set_step_hook(nullptr);
}

} // namespace rewrite_test
