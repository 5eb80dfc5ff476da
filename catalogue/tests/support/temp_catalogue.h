#pragma once
// A catalogue folder of its own for each test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

class TempCatalogue {
  public:
    TempCatalogue();
    ~TempCatalogue();
    TempCatalogue(const TempCatalogue&) = delete;
    TempCatalogue& operator=(const TempCatalogue&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes the bytes as they are (the caller chooses the line ends).
    void write(const char* name, std::string_view bytes) const;

  private:
    std::filesystem::path dir_;
};
