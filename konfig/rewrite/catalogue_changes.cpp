#include "konfig/rewrite/catalogue_changes.h"

#include "catalogue/change_journal.h"
#include "catalogue/records.h"
#include "konfig/rewrite/atomic_replace.h"
#include "konfig/rewrite/line_rewrite.h"
#include "konfig/rewrite/rewrite.h"

#include <sys/stat.h>
#include <unistd.h>

namespace rewrite {

namespace {

using catalogue::kDieselFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;
namespace fs = std::filesystem;

// The three vehicle files, each checked, after an interrupted earlier change
// has been finished.
struct VehicleFiles {
    std::string_view gas;
    std::string_view petrol;
    std::string_view diesel;
};

VehicleFiles checked_vehicle_files(const fs::path& directory, const Snapshot& snapshot) {
    catalogue::finish_interrupted_change(directory);
    return {snapshot.unchanged_bytes(kGasFile), snapshot.unchanged_bytes(kPetrolFile),
            snapshot.unchanged_bytes(kDieselFile)};
}

// A new vehicle may not carry the conversion record's mark: the inserts would
// take it for the conversion record (or its counterpart), and konfig would
// never offer to delete it.
void refuse_conversion_name(std::string_view line) {
    if (is_conversion_line(line)) {
        throw catalogue::FieldError("manufacturer", catalogue::FieldError::Problem::ConversionName);
    }
}

} // namespace

void recover_catalogue(const fs::path& directory) {
    catalogue::finish_interrupted_change(directory);
    // Only ever left by a writer that was killed; a link of that name is
    // removed, never followed.
    const fs::path private_draft = directory / catalogue::kJournalPrivateFile;
    struct stat status {};
    if (::lstat(private_draft.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        ::unlink(private_draft.c_str());
    }
    // A temporary file that an interrupted single rewrite left in this folder,
    // known as ours by the token it carries. Nothing beside a linked file's
    // target is removed: that folder may hold files of others of that name.
    for (const char* temp : catalogue::kTemporaryFiles) {
        if (catalogue::carries_a_token(directory / temp)) {
            ::unlink((directory / temp).c_str());
        }
    }
}

void store_gas_vehicle(const fs::path& directory, const Snapshot& snapshot, int k,
                       std::string_view line) {
    catalogue::finish_interrupted_change(directory);
    const std::string_view gas = snapshot.unchanged_bytes(kGasFile);
    const NewContent after = replace_line(gas, kGasFile, k, line);
    rewrite_together(directory, {{kGasFile, kTempMain, gas, after.pieces()}});
}

void add_gas_vehicle(const fs::path& directory, const Snapshot& snapshot, std::string_view line) {
    refuse_conversion_name(line);
    const VehicleFiles files = checked_vehicle_files(directory, snapshot);
    const GasInsertion inserted = insert_gas_vehicle(files.gas, line);
    // Every vehicle from the new line's place on moved down by one, so every
    // reference to one of them follows, not only the conversion record's.
    const int place = inserted.move.old_line;
    const NewContent petrol = renumber_after_insert(files.petrol, place);
    const NewContent diesel = renumber_after_insert(files.diesel, place);
    rewrite_together(directory, {{kGasFile, kTempMain, files.gas, inserted.content.pieces()},
                                 {kPetrolFile, kTempPetrolRefs, files.petrol, petrol.pieces()},
                                 {kDieselFile, kTempDieselRefs, files.diesel, diesel.pieces()}});
}

void delete_gas_vehicle(const fs::path& directory, const Snapshot& snapshot, int k) {
    const VehicleFiles files = checked_vehicle_files(directory, snapshot);
    const NewContent gas = delete_line(files.gas, kGasFile, k);
    const NewContent petrol = renumber_after_delete(files.petrol, k);
    const NewContent diesel = renumber_after_delete(files.diesel, k);
    rewrite_together(directory, {{kGasFile, kTempMain, files.gas, gas.pieces()},
                                 {kPetrolFile, kTempPetrolRefs, files.petrol, petrol.pieces()},
                                 {kDieselFile, kTempDieselRefs, files.diesel, diesel.pieces()}});
}

void store_comparison_vehicle(const fs::path& directory, const Snapshot& snapshot,
                              catalogue::Comparison comparison, int k, std::string_view line) {
    const char* file = catalogue::describe(comparison).file;
    catalogue::finish_interrupted_change(directory);
    snapshot.unchanged_bytes(kGasFile);
    const std::string_view before = snapshot.unchanged_bytes(file);
    const NewContent after = replace_line(before, file, k, line);
    rewrite_together(directory, {{file, kTempMain, before, after.pieces()}});
}

void add_comparison_vehicle(const fs::path& directory, const Snapshot& snapshot,
                            catalogue::Comparison comparison, std::string_view line) {
    refuse_conversion_name(line);
    const char* file = catalogue::describe(comparison).file;
    catalogue::finish_interrupted_change(directory);
    snapshot.unchanged_bytes(kGasFile);
    const std::string_view before = snapshot.unchanged_bytes(file);
    const NewContent after = insert_comparison_vehicle(before, comparison, line);
    rewrite_together(directory, {{file, kTempMain, before, after.pieces()}});
}

void delete_comparison_vehicle(const fs::path& directory, const Snapshot& snapshot,
                               catalogue::Comparison comparison, int k) {
    const char* file = catalogue::describe(comparison).file;
    catalogue::finish_interrupted_change(directory);
    const std::string_view before = snapshot.unchanged_bytes(file);
    const NewContent after = delete_line(before, file, k);
    rewrite_together(directory, {{file, kTempDelete, before, after.pieces()}});
}

void store_fuel_prices(const fs::path& directory, const Snapshot& snapshot, std::string_view line,
                       catalogue::Date stored_on) {
    catalogue::finish_interrupted_change(directory);
    const std::string_view before = snapshot.unchanged_bytes(catalogue::kFuelPricesFile, true);
    // Written even when the bytes stay the same, so that a missing file is created.
    const std::string dated = catalogue::dated_fuel_price_line(line, stored_on);
    const NewContent after = fuel_price_file(before, dated);
    replace_atomically(directory, catalogue::kFuelPricesFile, kTempFuelPrices, after.pieces());
}

} // namespace rewrite
