/*
 * Gives each test its own folder, made uniquely below the system temporary folder and removed with
 * its contents when the object goes out of scope. Files are named relative to that folder and
 * written and read as raw bytes.
 */
#include "testsupport/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, so the name must sit in a writable buffer;
    // the string's data() is used for that.
    std::string name = (std::filesystem::temp_directory_path() / "kalvaro-test-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    path_ = name;
}

// Errors are collected in an error code and dropped, so cleanup never throws out of the
// destructor.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, std::string_view bytes) const {
    // Truncation makes a second write replace the file rather than extend it.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + name);
    }
}

void TempFolder::write_lines(const std::string& name, const std::vector<std::string>& lines) const {
    write(name, crlf(lines));
}

// A file holding exactly the text "<missing>" reads the same as an absent file.
std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) {
        return "<missing>";
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(const std::string& name) const {
    // symlink_status does not follow links, so a dangling link still counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path_ / name));
}

void TempFolder::remove(const std::string& name) const {
    std::filesystem::remove(path_ / name);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting keeps the result independent of the order the directory is iterated in.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty list gives an empty string; every line, the last included, gets its own CR LF.
std::string crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace testsupport
