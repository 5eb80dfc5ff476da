#pragma once
// The fixed texts of the explanation windows.

#include <QList>
#include <QString>

namespace amortisation {

struct ExplanationSection {
    QString title; // "Neukauf:", "Umrüstung:" or empty
    QString body;  // paragraphs separated by an empty line
};

struct ExplanationText {
    QString window; // "Form51"
    QString heading;
    bool centredHeading = false;
    QList<ExplanationSection> sections;
};

// The texts of window `number`: 51 is Form51. Throws std::out_of_range for a
// window that does not exist.
const ExplanationText& explanationText(int number);

} // namespace amortisation
