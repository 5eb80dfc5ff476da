#pragma once
// Catalogues with one fault each, and the problems a check of the whole
// catalogue must find in them: shared by the catalogue check's own test and
// konfig's window and command line that show its findings.

#include "testsupport/example_catalogues.h"

#include <string>
#include <vector>

namespace testsupport {

struct ExpectedProblem {
    std::string file;
    int line = 0;       // 0: the file as a whole
    std::string reason; // a part of the reason that names the fault
};

struct FaultyCatalogue {
    const char* name;
    // konfig's fixture catalogue (konfig_catalogue()) with the fault.
    CatalogueFiles files;
    std::vector<std::string> missing;      // files to leave out
    std::vector<ExpectedProblem> problems; // in the order the check reports them
};

// Writes the catalogue, without its missing files.
void write_catalogue(const TempFolder& folder, const FaultyCatalogue& catalogue);

const std::vector<FaultyCatalogue>& faulty_catalogues();

} // namespace testsupport
