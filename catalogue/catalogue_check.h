#pragma once
// Everything wrong with a catalogue, found in one pass over its four files:
// every field against its rule (rulebook.h), and the rules of whole lines
// and of the references between the files. konfig lists the problems in its
// window "Katalog prüfen" and prints them for `konfig --pruefen`, so that a
// maintainer sees what the calculator would refuse before a user meets it.

#include "catalogue/catalogue_state.h"
#include "catalogue/fuel_price_date.h"

#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

struct CatalogueProblem {
    std::string file;    // "gas.txt"
    int line = 0;        // 1-based; 0 when the problem is the file's as a whole
    std::string vehicle; // maker and model (UTF-8); empty for a file or the fuel prices
    std::string reason;  // a German sentence (UTF-8); a note's begins with "Hinweis: "
    // Something the maintainer should know that the calculator copes with
    // (the fuel prices' day missing or in the future), not a fault.
    bool note = false;
    bool operator==(const CatalogueProblem&) const = default;
};

// Every problem, in the order gas.txt, benzin.txt, diesel.txt,
// kraftstoff.txt and by line, a file's own problems first:
//  - a file that is missing, cannot be read, or is empty where it must not be;
//  - a vehicle line without 16 fields (the fuel-price line without 4 or 5), or empty;
//  - a field outside its rule: empty, no number, a fraction where a whole
//    number belongs, outside its range;
//  - a comparison vehicle whose gas vehicle is 0 (none) or a line that
//    "gas.txt" does not have;
//  - a gas vehicle that no petrol and no diesel vehicle refers to;
//  - a second line with the same maker and model in one file;
//  - no conversion record in "gas.txt", or no counterpart of it in
//    "benzin.txt", or a petrol line other than the counterpart that refers to
//    the conversion record (the calculator would take it for the counterpart);
//  - as notes: the fuel prices without the day they were stored, with a fifth
//    field that holds no day, or with a day after `today`.
std::vector<CatalogueProblem> check_catalogue(const CatalogueState& catalogue, Date today);

// Reads the four files as one state (finishing a change an earlier konfig
// left interrupted, as both programs do before they read) and checks them. A
// catalogue that cannot be read so (a change that cannot be finished, a file
// that cannot be read) is the one problem reported.
std::vector<CatalogueProblem> check_catalogue_folder(const std::filesystem::path& directory,
                                                     Date today);

// Whether any of them is a fault (not only notes): `konfig --pruefen` then ends with 1.
bool has_faults(const std::vector<CatalogueProblem>& problems);

// How many faults and notes were found, in German: "1 Problem", "2 Probleme
// und 1 Hinweis", "1 Hinweis"; empty when nothing was found.
std::string findings_text(const std::vector<CatalogueProblem>& problems);

// "gas.txt:3: Nordwerk Kompakt: <reason>", or "benzin.txt: <reason>" for a
// file's own problem: one line of `konfig --pruefen`'s output, without a line end.
std::string problem_line(const CatalogueProblem& problem);

} // namespace catalogue
