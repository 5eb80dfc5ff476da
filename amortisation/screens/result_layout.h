#pragma once
// Where the three result screens place their controls, in units of 1/1440
// inch. The screens share one builder (result_screen.h); these tables hold
// what differs: the vehicle rows, the input rows, the result box, the link,
// the help icons and the heights of table and foot.

#include "amortisation/screens/result_screens.h"

#include <vector>

namespace amortisation {

// A prompt with the field it names and, where it has one, the unit beside it.
struct ValueRow {
    const char* promptName;
    const char* promptText;
    int promptX;
    int promptY;
    int promptWidth;
    const char* field;
    int x;
    int y;
    int width;
    int lines;        // 2 for the model names
    const char* unit; // nullptr: no unit label
    const char* accessibleName;
};

struct HeadingPlace {
    const char* name;
    const char* text;
    int x;
    int y;
};

struct IconPlace {
    const char* name;
    const char* tooltip;
    int x;
    int y;
    int window;
};

// A red result in the result box with its red unit label.
struct ResultPlace {
    int x;
    int y;
    int width;
    const char* unitName; // nullptr: no unit label
    const char* unit;
    int unitX;
};

struct ResultBoxLayout {
    int x, y, width, height; // Shape2
    int label17X, label17Y, label17Width, label17Height;
    int text81X, text81Y;
    int label15Y;
    ResultPlace saving; // Text82
    int label16Y, label16Width, label16Height;
    ResultPlace co2;   // Text83
    bool rightAligned; // Text82 and Text83
    bool taxSaving;    // Label19, Text84, Label2(56) on Form33
    int label19Y;
    ResultPlace tax; // Text84
};

struct LinkLayout {
    const char* text; // nullptr: the screen has no link
    int x, y, width;
    const char* iconName;
    int iconX, iconY;
};

struct ResultLayout {
    const char* name;
    ResultKind kind;
    int width, height;
    int frameHeight; // Shape1
    std::vector<HeadingPlace> headings;
    std::vector<ValueRow> rows;
    ResultBoxLayout box;
    LinkLayout link;
    int tableTop;
    const char* otherQuantityHead; // Label6
    const char* otherCostHead;     // Label8
    int lastBalanceX, lastBalanceWidth;
    std::vector<IconPlace> icons;
    int footY; // the sponsor line and the two buttons
};

const ResultLayout& form3Layout();
const ResultLayout& form33Layout();
const ResultLayout& form333Layout();
const ResultLayout& resultLayout(ResultKind kind);

} // namespace amortisation
