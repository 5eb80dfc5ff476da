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
    QString heading;
    bool centredHeading = false;
    QList<ExplanationSection> sections;
};

// The texts of window `number`, 51 ... 65.
const ExplanationText& explanationText(int number);

} // namespace amortisation
