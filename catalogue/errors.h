#pragma once
// Errors of the catalogue library. Messages are UTF-8 German texts that a
// screen can show as they stand; catalogue bytes inside them are converted.

#include <stdexcept>
#include <string>

namespace catalogue {

// A catalogue file could not be read or written. `file` is the file's name
// ("gas.txt"), `reason` a German sentence fragment ("fehlt im Katalogordner").
class FileError : public std::runtime_error {
  public:
    FileError(std::string file, std::string reason);
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_;
    std::string reason_;
};

// A text that a line writer refuses, because it would break the line layout
// (a ";" or a line break). `field` is the record field's name ("manufacturer").
class FieldError : public std::runtime_error {
  public:
    explicit FieldError(std::string field);
    const std::string& field() const { return field_; }

  private:
    std::string field_;
};

} // namespace catalogue
