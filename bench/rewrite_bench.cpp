// Each catalogue change konfig makes, with its check of the files against the
// screen's snapshot and (for a change of several files) its journal, against
// a plain copy of the same files through temporary files with the syncs a
// rewrite makes. The figure that matters is the ratio of each operation to
// the BM_PlainCopy of the same files: both read every file, write a
// temporary file, sync it, rename it and sync the folder, so the ratio shows
// what the line handling, the check and the journal add.

#include "catalogue/records.h"
#include "konfig/rewrite/catalogue_changes.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/example_catalogues.h"
#include "testsupport/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using catalogue::kDieselFile;
using catalogue::kFuelPricesFile;
using catalogue::kGasFile;
using catalogue::kPetrolFile;

// A folder with a 200-line "gas.txt" (pseudo-record last), a 1000-line
// "benzin.txt" and "diesel.txt" (each with a line referring to the
// pseudo-record last) and "kraftstoff.txt", removed when the program ends.
class BenchCatalogue {
  public:
    // Puts the files back as generated, so every run starts from the same bytes.
    void restore() const { testsupport::write_full_catalogue(folder); }

    testsupport::TempFolder folder;
    fs::path path = folder.path();
};

const BenchCatalogue& bench_catalogue() {
    static const BenchCatalogue catalogue;
    return catalogue;
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void sync_folder(const fs::path& dir) {
    const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir_fd);
    ::close(dir_fd);
}

// The baseline: each file's bytes copied into a temporary file that is synced
// and renamed over it, and the folder synced, as one rewrite of each file.
void plain_copy(const fs::path& dir, const std::vector<const char*>& files) {
    for (const char* file : files) {
        const std::string bytes = read_bytes(dir / file);
        const fs::path temp = dir / "copy.dat";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 ||
            ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            std::abort();
        }
        ::fsync(fd);
        ::close(fd);
        fs::rename(temp, dir / file);
        sync_folder(dir);
    }
}

// Runs `operation` on the restored catalogue, with the snapshot a screen
// would have taken when it opened (not timed).
void run(benchmark::State& state,
         const std::function<void(const fs::path&, const rewrite::Snapshot&)>& operation) {
    const BenchCatalogue& catalogue = bench_catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        catalogue.restore();
        const rewrite::Snapshot snapshot = rewrite::Snapshot::read(
            catalogue.path, {kGasFile, kPetrolFile, kDieselFile, kFuelPricesFile});
        state.ResumeTiming();
        operation(catalogue.path, snapshot);
    }
}

const std::string kNewGasLine = "Neu;Fahrzeug;Erdgas;1598;23450;4.7;5.2;7.4;0;0;0;0;0;0;50;0";
const std::string kNewPetrolLine = "Neu;Fahrzeug;Benzin;1598;21000;0;0;7.3;0;0;0;0;0;0;0;12";
using catalogue::Comparison;
using rewrite::Snapshot;

void BM_PlainCopy(benchmark::State& state, std::vector<const char*> files) {
    run(state, [&files](const fs::path& d, const Snapshot&) { plain_copy(d, files); });
}
void BM_StoreGasVehicle(benchmark::State& state) {
    run(state, [](const fs::path& d, const Snapshot& s) {
        rewrite::store_gas_vehicle(d, s, 100, kNewGasLine);
    });
}
void BM_AddGasVehicle(benchmark::State& state) {
    run(state,
        [](const fs::path& d, const Snapshot& s) { rewrite::add_gas_vehicle(d, s, kNewGasLine); });
}
void BM_DeleteGasVehicle(benchmark::State& state) {
    run(state,
        [](const fs::path& d, const Snapshot& s) { rewrite::delete_gas_vehicle(d, s, 100); });
}
void BM_StoreComparisonVehicle(benchmark::State& state) {
    run(state, [](const fs::path& d, const Snapshot& s) {
        rewrite::store_comparison_vehicle(d, s, Comparison::Petrol, 100, kNewPetrolLine);
    });
}
void BM_AddComparisonVehicle(benchmark::State& state) {
    run(state, [](const fs::path& d, const Snapshot& s) {
        rewrite::add_comparison_vehicle(d, s, Comparison::Petrol, kNewPetrolLine);
    });
}
void BM_DeleteComparisonVehicle(benchmark::State& state) {
    run(state, [](const fs::path& d, const Snapshot& s) {
        rewrite::delete_comparison_vehicle(d, s, Comparison::Petrol, 100);
    });
}
void BM_StoreFuelPrices(benchmark::State& state) {
    run(state, [](const fs::path& d, const Snapshot& s) {
        rewrite::store_fuel_prices(d, s, "0.89;0.74;1.19;1.09", catalogue::today_here());
    });
}

} // namespace

// One file: "gas.txt" (200 lines), "benzin.txt" (1000 lines), "kraftstoff.txt".
BENCHMARK_CAPTURE(BM_PlainCopy, gas, std::vector<const char*>{kGasFile});
BENCHMARK(BM_StoreGasVehicle);
BENCHMARK_CAPTURE(BM_PlainCopy, benzin, std::vector<const char*>{kPetrolFile});
BENCHMARK(BM_StoreComparisonVehicle);
BENCHMARK(BM_AddComparisonVehicle);
BENCHMARK(BM_DeleteComparisonVehicle);
BENCHMARK_CAPTURE(BM_PlainCopy, kraftstoff, std::vector<const char*>{kFuelPricesFile});
BENCHMARK(BM_StoreFuelPrices);
// Three files, each rewritten: the journalled changes.
BENCHMARK_CAPTURE(BM_PlainCopy, gas_benzin_diesel,
                  std::vector<const char*>{kGasFile, kPetrolFile, kDieselFile});
BENCHMARK(BM_AddGasVehicle);
BENCHMARK(BM_DeleteGasVehicle);
