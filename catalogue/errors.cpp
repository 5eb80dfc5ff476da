#include "catalogue/errors.h"

namespace catalogue {

FileError::FileError(std::string file, std::string reason)
    : std::runtime_error("Die Datei " + file + " " + reason), file_(std::move(file)),
      reason_(std::move(reason)) {}

FieldError::FieldError(std::string field)
    : std::runtime_error("Das Feld " + field +
                         " darf weder \";\" noch einen Zeilenumbruch enthalten."),
      field_(std::move(field)) {}

} // namespace catalogue
