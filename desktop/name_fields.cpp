/*
 * Lists, for each catalogue file, the calculator's fields that show a vehicle's maker or model,
 * and measures a typed name against them. showsUncut lays text out in a QTextDocument set up like
 * a display box and counts the wrapped lines. nameFit calls it inside two binary searches. One
 * finds how many middle-width letters could still be added where the name fits; the other finds
 * how many trailing characters must go where it does not. The worst field is kept.
 */
#include "desktop/name_fields.h"

#include "desktop/calculator_metrics.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace desktop {

namespace {

// The gas vehicle appears on its input page and on both result pages. Form2's field shows maker
// and model together, so a long maker also cuts the model's room there.
const NameField kGasFields[] = {
    {"Form2", "Text1", NamePart::Both, kChosenVehicleWidth, kChosenVehicleLines,
     "„Sie haben folgendes Erdgasfahrzeug gewählt“ seiner Eingabeseite"},
    {"Form3", "Text1", NamePart::Manufacturer, kResultNameWidth, 1,
     "„Hersteller“ des Erdgasfahrzeugs auf seiner Ergebnisseite für den Vergleich mit dem "
     "Benziner"},
    {"Form3", "Text2", NamePart::Model, kResultNameWidth, kResultModelLines,
     "„Modell“ des Erdgasfahrzeugs auf seiner Ergebnisseite für den Vergleich mit dem Benziner"},
    {"Form33", "Text1", NamePart::Manufacturer, kDieselResultGasMakerWidth, 1,
     "„Hersteller“ des Erdgasfahrzeugs auf seiner Ergebnisseite für den Vergleich mit dem "
     "Diesel"},
    {"Form33", "Text2", NamePart::Model, kResultNameWidth, kResultModelLines,
     "„Modell“ des Erdgasfahrzeugs auf seiner Ergebnisseite für den Vergleich mit dem Diesel"},
};
const NameField kPetrolFields[] = {
    {"Form3", "Text8", NamePart::Manufacturer, kResultNameWidth, 1,
     "„Hersteller“ des Benziners auf seiner Ergebnisseite"},
    {"Form3", "Text9", NamePart::Model, kResultNameWidth, kResultModelLines,
     "„Modell“ des Benziners auf seiner Ergebnisseite"},
};
const NameField kDieselFields[] = {
    {"Form33", "Text8", NamePart::Manufacturer, kResultNameWidth, 1,
     "„Hersteller“ des Diesels auf seiner Ergebnisseite"},
    {"Form33", "Text9", NamePart::Model, kResultNameWidth, kResultModelLines,
     "„Modell“ des Diesels auf seiner Ergebnisseite"},
};

// The room left is counted in this letter: of middle width in Arial, wider
// than "i" and "r", narrower than "m" and the capitals.
constexpr QChar kMiddleLetter = QLatin1Char('e');
// More room than this is not counted: no field holds so many letters more.
constexpr int kMostRoom = 120;

// Whether the field shows the part of the name being typed.
bool shows(const NameField& field, NamePart part) {
    // A Both field counts for either part being typed; a Manufacturer field counts only for the
    // maker, and a Model field only for the model.
    return part == NamePart::Manufacturer ? field.shows == NamePart::Manufacturer
                                          : field.shows != NamePart::Manufacturer;
}

// The smallest number in [low, high] for which `holds` is true, `holds`
// being false below some number and true from there on; high when none.
template <typename Holds> int firstHolding(int low, int high, Holds holds) {
    // Keeps the answer within [low, high]. With low 1, high 5 and holds true from 3: middle 3
    // holds, so high becomes 3; middle 2 fails, so low becomes 3; 3 is returned.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

} // namespace

std::span<const NameField> nameFields(std::string_view file) {
    if (file == "gas.txt") {
        return kGasFields;
    }
    if (file == "benzin.txt") {
        return kPetrolFields;
    }
    if (file == "diesel.txt") {
        return kDieselFields;
    }
    // An empty span: nameFit then loops over no fields and returns a NameFit with a null tightest.
    return {};
}

QString shownName(const NameField& field, const QString& maker, const QString& model) {
    switch (field.shows) {
    case NamePart::Manufacturer:
        return maker;
    case NamePart::Model:
        return model;
    case NamePart::Both:
        break;
    }
    // Both joins maker and model with one space, and the whole is measured as one text.
    return maker + QLatin1Char(' ') + model;
}

bool showsUncut(const NameField& field, const QString& text) {
    // As a display box lays out its text (look.h's displayBox, long_text.h).
    QTextDocument document;
    // Font, margin, wrap mode and width must match the calculator's display box, or the line count
    // here would differ from what the calculator shows.
    document.setDefaultFont(promptFont());
    document.setDocumentMargin(kTextMargin);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(px(field.width));
    document.size(); // lays the text out
    // Each paragraph is its own block. A paragraph wrapped onto two lines plus a one-line second
    // paragraph makes 3 lines.
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    return lines <= field.lines;
}

NameFit nameFit(std::string_view file, NamePart part, const QString& maker, const QString& model) {
    // Only the typed part is searched on. In fits, the other part is trimmed too, so spaces around
    // it cost no room.
    const QString typed = (part == NamePart::Manufacturer ? maker : model).trimmed();
    const auto fits = [&](const NameField& field, const QString& name) {
        return showsUncut(field, part == NamePart::Manufacturer
                                     ? shownName(field, name, model.trimmed())
                                     : shownName(field, maker.trimmed(), name));
    };
    NameFit fit;
    for (const NameField& field : nameFields(file)) {
        if (!shows(field, part)) {
            continue;
        }
        if (fits(field, typed)) {
            // room becomes how many "e" letters can still be appended: if one fits and two do not,
            // holds(0) is false and holds(1) true, so room is 1. More than 120 is reported as 120.
            const int room = firstHolding(0, kMostRoom, [&](int more) {
                return !fits(field, typed + QString(more + 1, kMiddleLetter));
            });
            // A fitting field replaces the tightest only while no field has failed, and only when
            // it leaves less room.
            if (fit.fits() && (fit.tightest == nullptr || room < fit.room)) {
                fit.room = room;
                fit.tightest = &field;
            }
            continue;
        }
        const int length = static_cast<int>(typed.size());
        // Searches cuts from 1 to the whole length, trimming after each cut so that a cut ending
        // at a space needs no extra character. "Mercedes" in room for 6 letters: a cut of 1 fails
        // and a cut of 2 fits, so excess is 2.
        const int excess = firstHolding(
            1, length, [&](int cut) { return fits(field, typed.left(length - cut).trimmed()); });
        // excess is always at least 1 here, so a failing field replaces any fitting result, and
        // room resets to 0. Among failing fields, the one needing the largest cut is kept.
        if (excess > fit.excess) {
            fit = {.room = 0, .excess = excess, .tightest = &field};
        }
    }
    return fit;
}

} // namespace desktop
