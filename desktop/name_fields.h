#pragma once
// Where the calculator shows a vehicle's maker and model, and how it lays a
// name out there. Its screens are placed from these sizes, and konfig measures
// a new name against them, so that a name konfig takes shows uncut wherever
// the calculator shows it, however wide its letters are.
//
// A name field is a borderless text box in the prompt font (promptFont) with
// a margin of kTextMargin pixels; a name wraps at its word boundaries, a word
// wider than the field anywhere, and is cut with "…" when it needs more lines
// than the field holds (long_text.h).

#include <QString>

#include <span>
#include <string_view>

namespace desktop {

// The margin a display box keeps around its text, in pixels.
inline constexpr int kTextMargin = 1;

// The sizes of the name fields, in units of 1/1440 inch.
// The result screens Form3 and Form33: each vehicle's maker on one line, its
// model on two.
inline constexpr int kResultNameWidth = 2400;
inline constexpr int kResultModelLines = 2;
// Form33's gas maker is a little narrower than the other name fields.
inline constexpr int kDieselResultGasMakerWidth = 2295;
// Form2: the chosen gas vehicle, maker and model one after the other, on two lines.
inline constexpr int kChosenVehicleWidth = 3975;
inline constexpr int kChosenVehicleHeight = 615;
inline constexpr int kChosenVehicleLines = 2;

// Which part of a vehicle's name a field shows: `Both` is the calculator's
// "maker model".
enum class NamePart { Manufacturer, Model, Both };

struct NameField {
    const char* screen; // "Form33"
    const char* box;    // "Text1"
    NamePart shows;
    int width; // units
    int lines; // of the prompt font, as many as its height holds
    // Where it stands, as a message to the maintainer says it after "im Feld":
    // "„Hersteller“ seiner Ergebnisseite für den Vergleich mit dem Diesel".
    const char* where;
};

// The calculator's fields that show the name of a vehicle of `file`
// ("gas.txt", "benzin.txt", "diesel.txt"); none for any other file.
std::span<const NameField> nameFields(std::string_view file);

// What `field` shows of a vehicle named `maker` and `model`.
QString shownName(const NameField& field, const QString& maker, const QString& model);

// Whether `text` shows uncut in `field`: laid out as the calculator lays it
// out, it needs no more lines than the field holds.
bool showsUncut(const NameField& field, const QString& text);

// How a typed name (`part` of a vehicle of `file`, Manufacturer or Model)
// fits the calculator's fields, `maker` and `model` being what is typed. The
// model is measured with its maker where a field shows both.
struct NameFit {
    // Room for about that many more letters of middle width, when it fits.
    int room = 0;
    // How many characters at its end must go for it to fit everywhere.
    int excess = 0;
    // The field where it fits worst: where the most must go, or, when it
    // fits, where the least room is left. Nullptr for a file without fields.
    const NameField* tightest = nullptr;
    bool fits() const { return excess == 0; }
};
NameFit nameFit(std::string_view file, NamePart part, const QString& maker, const QString& model);

} // namespace desktop
