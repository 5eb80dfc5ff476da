#pragma once
// What an open input screen learns when the catalogue changed under it: which
// of the figures it shows from the catalogue now read otherwise, and the
// message that tells the user so. The screen puts each new figure in place,
// except where the user has typed over the old one: that entry stays.

#include "amortisation/payback/input_defaults.h"

#include <optional>
#include <string>
#include <vector>

namespace payback {

struct FigureChange {
    const char* field; // "Text2"
    const char* label; // how the message names it: "Anschaffungspreis"
    const char* unit;  // "€", "€ je kg"; not shown beside a note
    std::string before;
    std::string now;
    // The user may change this field; when they did, their entry stays and
    // is named here by the screen.
    bool editable = false;
    std::optional<std::string> kept;
};

// The figures that differ between two loads of the same screen.
std::vector<FigureChange> figure_changes(const NewVehicleDefaults& before,
                                         const NewVehicleDefaults& now);
std::vector<FigureChange> figure_changes(const ConversionDefaults& before,
                                         const ConversionDefaults& now);

// The message: the vehicle, each changed figure with its old and new text
// (and the user's entry where it stays), and, when figures changed that the
// screen does not show (a consumption, an engine size), that the result will
// use the new ones. Empty when nothing is to be said.
std::string figure_changes_message(const std::string& vehicle,
                                   const std::vector<FigureChange>& changes, bool unshown_changed);

} // namespace payback
