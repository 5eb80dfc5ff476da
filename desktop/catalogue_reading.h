#pragma once
// A window's reading of the catalogue that never freezes the window. Almost
// every reading finds no change under way and runs at once on the window's
// thread. One that has to wait for konfig's change moves to a thread of its
// own; meanwhile the window keeps answering (typing, moving the focus, a
// repaint: only what would start another step of the program waits) and
// shows "Der Katalog wird gerade geändert …", and the reading returns once
// the catalogue is whole again, or throws what it threw (after the longest
// wait, catalogue::CatalogueBusy).
//
// A state that an interrupted change left (which waits for konfig to finish
// it) is read like any other; the window says so in one line until a reading
// finds the catalogue whole.

#include "catalogue/read_together.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace desktop {

// The line's object name on the window.
inline constexpr const char* kCatalogueLineName = "KatalogHinweis";

// Runs `read`, which hands the notes on to its catalogue reading, for `window`.
void readCatalogue(QWidget* window, const std::function<void(catalogue::ReadingNotes&)>& read);

// The same for a reading that gives a result.
template <typename Result, typename Read> Result readCatalogue(QWidget* window, Read&& read) {
    std::optional<Result> result;
    readCatalogue(window, [&](catalogue::ReadingNotes& notes) { result.emplace(read(notes)); });
    return std::move(*result);
}

} // namespace desktop
