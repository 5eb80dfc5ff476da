#pragma once
// A folder of its own for each test, below the system's temporary folder,
// removed with everything in it afterwards. Files are written and read as
// raw bytes, as the catalogue files are.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes the bytes as they are (the caller chooses the line ends).
    void write(const std::string& name, std::string_view bytes) const;
    // Writes the lines, each ended by CR LF; no lines make an empty file.
    void write_lines(const std::string& name, const std::vector<std::string>& lines) const;
    // The file's bytes, or "<missing>" when there is no such file.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;
    // The names of everything in the folder, sorted.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

// The lines, each ended by CR LF.
std::string crlf(const std::vector<std::string>& lines);

} // namespace testsupport
