#pragma once
// The explanation windows Form51 ... Form66. Each exists at most once:
// opening one that is already open brings it to the front. They belong to no
// wizard screen, so they stay open while the wizard moves on, until the user
// closes them or the program ends.

#include <QWidget>

#include <array>
#include <memory>

namespace amortisation {

class ExplanationWindows {
  public:
    static constexpr int kFirst = 51;
    static constexpr int kLast = 66;

    ExplanationWindows() = default;
    ExplanationWindows(const ExplanationWindows&) = delete;
    ExplanationWindows& operator=(const ExplanationWindows&) = delete;

    // Loads window `number` (51 ... 66) unless it is open, shows it
    // non-modally and brings it to the front. Returns the window. Opened
    // by `opener` (the help icon), it stands beside it and, closed, gives
    // the focus back to it.
    QWidget* open(int number, QWidget* opener = nullptr);

    // Window `number` while it is open (shown), otherwise nullptr.
    QWidget* window(int number) const;

    // Closes every open window ("Beenden").
    void closeAll();

    // The fixed heading of window `number`.
    static QString heading(int number);

  private:
    std::array<std::unique_ptr<QWidget>, kLast - kFirst + 1> windows_;
};

} // namespace amortisation
