#pragma once
// Errors of the catalogue library. Messages are UTF-8 German texts that a
// screen can show as they stand; catalogue bytes inside them are converted.

#include <stdexcept>
#include <string>
#include <string_view>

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

// The user may not read a file or the folder: only whoever keeps the
// catalogue can change that, so the message advises asking them.
class AccessDenied : public FileError {
  public:
    using FileError::FileError;
};

// konfig is changing the catalogue and did not finish within the longest wait.
class CatalogueBusy : public FileError {
  public:
    using FileError::FileError;
};

// The advice a message about a file gives: its own for a change that does not
// finish and for missing permission, else `otherwise` (UTF-8).
inline constexpr const char* kBusyAdvice =
    "Bitte versuchen Sie es in einigen Minuten erneut. Dauert es länger, fragen Sie, wer den "
    "Katalog mit konfig bearbeitet: Das Programm muss die Änderung abschließen.";
inline constexpr const char* kAccessAdvice =
    "Bitte wenden Sie sich an den Verwalter des Katalogs: Er kann Ihnen das Lesen des "
    "Katalogordners und seiner Dateien erlauben.";
const char* advice_for(const FileError& error, const char* otherwise);

// An entry that a line writer refuses. `field` is the record field's name
// ("manufacturer", "price_eur"); `problem` says why:
//  - Separator: a ";" or a line break, which would break the line layout;
//  - NotANumber: a field that both programs read as a number holds no number
//    by the rule of the input screens (LocaleNumber);
//  - NotWhole: a price or engine size with a fraction (both are read as German
//    number texts, where a decimal point would be a grouping point);
//  - ConversionName: a new vehicle whose manufacturer begins with
//    "Umrüstungskalkulation", the mark of the conversion record and its counterpart;
//  - Empty: a name, or a figure that must be given, is empty;
//  - OutOfRange: a figure outside the range of its rule (rulebook.h);
//  - TooLong: a new name longer than its rule's most characters.
// what() is the German request to correct the entry (UTF-8): `message` when
// given, else a short sentence naming the field as the screens call it.
class FieldError : public std::runtime_error {
  public:
    enum class Problem {
        Separator,
        NotANumber,
        NotWhole,
        ConversionName,
        Empty,
        OutOfRange,
        TooLong
    };

    explicit FieldError(std::string field, Problem problem = Problem::Separator,
                        const std::string& message = {});
    const std::string& field() const { return field_; }
    Problem problem() const { return problem_; }

  private:
    std::string field_;
    Problem problem_;
};

// "Das Feld „Hersteller“ darf weder „;“ …": the short sentence for a refused
// entry, naming the field as the screens call it (UTF-8).
std::string field_problem_text(std::string_view name, FieldError::Problem problem);

} // namespace catalogue
