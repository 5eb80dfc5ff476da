#pragma once
// A catalogue in a temporary folder, written as the maintainer's tool writes
// it (Windows-1252, CR LF), and helpers to drive the calculator on it.

#include "amortisation/screens/start.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace amortisation::testing {

using testsupport::comparison_line;
using testsupport::gas_line;

class Catalogue {
  public:
    // The input defaults' catalogue: three vehicles and the conversion
    // pseudo-record (line 4) with their petrol and diesel counterparts and
    // fuel prices 0.799/0.72/1.1/0.95 (testsupport::input_defaults_catalogue).
    Catalogue();

    std::filesystem::path dir() const;
    // Writes `lines` (UTF-8 texts) as the file `name`; an empty list empties it.
    void write(const char* name, const QStringList& lines) const;
    // Writes `lines` (catalogue bytes) as the file `name`.
    void writeLines(const char* name, const std::vector<std::string>& lines) const;
    void remove(const char* name) const;

  private:
    testsupport::TempFolder folder_;
};

// A test's text as catalogue bytes (Windows-1252).
std::string catalogueBytes(const QString& text);

// The day the calculator takes for today in the tests.
inline constexpr catalogue::Date kToday{std::chrono::year(2026), std::chrono::December,
                                        std::chrono::day(1)};

// Starts the calculator on the catalogue, with quiet message boxes and kToday.
std::unique_ptr<Wizard> startOn(const Catalogue& catalogue);

// The child named `name` of `window` (fails the test when missing).
template <typename T> T* child(const QWidget* window, const QString& name) {
    return window == nullptr ? nullptr : window->findChild<T*>(name);
}

QStringList entries(const QComboBox* list);
QString text(const QWidget* window, const QString& name); // of a text box, label or button

// Chooses list position `position` and the comparison fuel on Form1 and
// presses ">>>>>>> weiter".
void choose(Wizard& wizard, int position, bool diesel = false);
void click(const QWidget* window, const QString& buttonName);

} // namespace amortisation::testing
