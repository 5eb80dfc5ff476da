#pragma once
// The three vehicle files of a test catalogue, read and written together, and
// the check that every reference still names the vehicle it was made for.

#include "testsupport/temp_folder.h"

#include <ostream>
#include <string>

namespace rewrite_test {

struct Files {
    std::string gas;
    std::string petrol;
    std::string diesel;
    bool operator==(const Files&) const = default;
};

// Names the files by their sizes and first lines in test output.
void PrintTo(const Files& files, std::ostream* os);

Files read_files(const testsupport::TempFolder& dir);
void write_files(const testsupport::TempFolder& dir, const Files& files);

// The comparison files of testsupport::big_petrol_file name their gas vehicle:
// line "Hersteller i" was made for gas line 1 + (i - 1) % gas_vehicles, the
// counterpart for the conversion record. The number of references that now
// name another vehicle (a reference of 0 names none and is not counted).
int wrong_references(const Files& files, int gas_vehicles = 199);

} // namespace rewrite_test
