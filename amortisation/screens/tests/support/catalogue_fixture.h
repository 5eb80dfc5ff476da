#pragma once
// A catalogue in a temporary folder, written as the maintainer's tool writes
// it (Windows-1252, CR LF), and helpers to drive the calculator on it.

#include "amortisation/screens/start.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <memory>

class QComboBox;

namespace amortisation::testing {

// A gas line with the fields that matter for the wizard.
QString gasLine(const QString& manufacturer, const QString& model, const QString& price,
                const QString& hGas = QStringLiteral("4.7"),
                const QString& liquid = QStringLiteral("7.4"),
                const QString& maintenance = QStringLiteral("50"));
// A petrol or diesel line referring to gas line `gasRef`.
QString comparisonLine(const QString& manufacturer, const QString& price, int gasRef,
                       const QString& liquid = QStringLiteral("7.3"),
                       const QString& fuel = QStringLiteral("Benzin"));

class Catalogue {
  public:
    // Three vehicles and the conversion pseudo-record (line 4) with their
    // petrol and diesel counterparts and fuel prices 0.799/0.72/1.1/0.95.
    Catalogue();

    std::filesystem::path dir() const;
    // Writes `lines` (UTF-8 texts) as the file `name`; an empty list empties it.
    void write(const char* name, const QStringList& lines) const;
    void remove(const char* name) const;

  private:
    QTemporaryDir dir_;
};

// Starts the calculator on the catalogue, with quiet message boxes.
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
