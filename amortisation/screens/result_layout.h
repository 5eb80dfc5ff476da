#pragma once
// Where the three result screens place their controls (units of 1/1440 inch)
// and which part of the calculation's result each field shows: the one place
// where result members meet object names. The screens share one builder
// (result_screen.h); these tables hold what differs between them.

#include "amortisation/payback/payback.h"

#include <optional>
#include <string>
#include <vector>

namespace amortisation {

// What a field shows: a text of the calculation's result.
using ShownText = const std::string& (*)(const payback::PaybackResult&);

// A rectangle in units of 1/1440 inch.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A prompt with the field it names and, where it has one, the unit beside it.
struct ValueRow {
    const char* prompt;     // its name, "Label2(7)"
    const char* promptText; // "Hersteller:"
    int promptX = 0;
    int promptY = 0;
    int promptWidth = 0;
    const char* field; // "Text1"
    ShownText text;
    int x = 0;
    int y = 0;
    int width = 0;
    int lines = 1;              // 2 for the model names
    const char* unit = nullptr; // no unit label
    const char* accessibleName;
};

struct HeadingPlace {
    const char* name;
    const char* text;
    int x = 0;
    int y = 0;
};

struct IconPlace {
    const char* name;
    const char* tooltip;
    int x = 0;
    int y = 0;
    int window = 0; // the explanation window it opens (60 = Form60)
    // What it explains, which it follows in the Tab order ("Text13").
    const char* beside = nullptr;
};

// A red result in the result box, with its red unit label where it has one.
struct RedResult {
    const char* field;
    ShownText text;
    int x = 0;
    int y = 0;
    int width = 0;
    const char* unitName = nullptr; // no unit label
    const char* unit = nullptr;
    int unitX = 0;
    const char* accessibleName;
};

// The grey box with the payback sentence, the fuel saving, the CO2 figure
// and, where the comparison has one, the tax saving.
struct ResultBoxLayout {
    Area box;                     // Shape2
    Area paybackSentence;         // Label17
    RedResult paybackYear;        // Text81 over the sentence's second line
    int savingCaptionY = 0;       // Label15
    RedResult saving;             // Text82
    Area co2Caption;              // Label16
    RedResult co2;                // Text83
    bool rightAligned;            // Text82 and Text83
    int taxCaptionY = 0;          // Label19
    std::optional<RedResult> tax; // Text84
};

struct LinkLayout {
    const char* text; // Label99
    int x = 0;
    int y = 0;
    const char* icon; // its help icon, which opens Form64
    int iconX = 0;
    int iconY = 0;
};

// A column of the five-year table: its head, and in each row the cell
// "Text<row + 2><digit>" with the year's text.
struct TableColumn {
    const char* head;     // "Label4"
    const char* headText; // "Verbrauch Erdgas"
    int digit = 0;
    std::string payback::YearRow::*text;
    int x = 0;
    int width = 0;
    const char* unit;
    const char* accessibleName; // before "1. Jahr"
    bool red = false;
};

struct TableLayout {
    int top = 0; // Shape3
    std::vector<TableColumn> columns;
};

struct ResultLayout {
    const char* name; // "Form3"
    int width = 0;
    int height = 0;      // from footY, the two foot lines and a margin
    int frameHeight = 0; // Shape1
    std::vector<HeadingPlace> headings;
    std::vector<ValueRow> rows;
    ResultBoxLayout box;
    std::optional<LinkLayout> link;
    TableLayout table;
    std::vector<IconPlace> icons;
    int footY = 0; // the sponsor line and the row of the four buttons
};

// The five-year table, the same on every result screen, below its top:
// its title, the two-line column heads, the first row, the rows' pitch and
// its frame's height. Its rows stand 420 units apart, a little tighter than
// the screens were first drawn (480), so that a result screen, title bar
// included, fits a 768-pixel-high screen.
inline constexpr int kTableTitleY = 90;
inline constexpr int kTableHeadsY = 420;
inline constexpr int kTableHeadsHeight = 540;
inline constexpr int kTableFirstRowY = 1080;
inline constexpr int kTableRowPitch = 420;
inline constexpr int kTableHeight = 3165;
// From the table's bottom to the foot, and from the foot to the window's bottom.
inline constexpr int kTableToFoot = 105;
inline constexpr int kFootHeight = 450;

// The layout of the comparison's result screen.
const ResultLayout& resultLayout(catalogue::Comparison comparison);

} // namespace amortisation
