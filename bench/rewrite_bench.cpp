// Each catalogue rewrite against a plain copy of the same file through a
// temporary file and a rename. The figure that matters is the ratio of each
// operation to BM_PlainCopySynced on the same file: both write a temporary
// file, sync it, rename it and sync the folder, so the ratio shows what the
// line handling adds. BM_PlainCopyUnsynced shows what the two syncs cost.

#include "catalogue/records.h"
#include "konfig/rewrite/rewrite.h"
#include "testsupport/catalogue_lines.h"
#include "testsupport/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder with a 200-line "gas.txt" (pseudo-record last) and a 1000-line
// "benzin.txt" (counterpart last), removed when the program ends.
class BenchCatalogue {
  public:
    // Puts the file back as generated, so every run starts from the same bytes.
    void restore(const char* file) const {
        folder.write(file, file == std::string(catalogue::kGasFile) ? gas : petrol);
    }

    testsupport::TempFolder folder;
    fs::path path = folder.path();
    std::string gas = testsupport::big_gas_file(199);
    std::string petrol = testsupport::big_petrol_file(999, 200);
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

// The baseline: the file's bytes copied into a temporary file that is renamed
// over it, with or without the syncs the rewrites make.
void plain_copy(const fs::path& dir, const char* file, bool synced) {
    const std::string bytes = read_bytes(dir / file);
    const fs::path temp = dir / "copy.dat";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
    if (synced) {
        ::fsync(fd);
    }
    ::close(fd);
    fs::rename(temp, dir / file);
    if (synced) {
        const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
}

void run(benchmark::State& state, const char* file,
         const std::function<void(const fs::path&)>& operation) {
    const BenchCatalogue& catalogue = bench_catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        catalogue.restore(file);
        state.ResumeTiming();
        operation(catalogue.path);
    }
}

constexpr const char* kGas = catalogue::kGasFile;
constexpr const char* kPetrol = catalogue::kPetrolFile;
const std::string kNewGasLine = "Neu;Fahrzeug;Erdgas;1598;23450;4.7;5.2;7.4;0;0;0;0;0;0;50;0";
const std::string kNewPetrolLine = "Neu;Fahrzeug;Benzin;1598;21000;0;0;7.3;0;0;0;0;0;0;0;12";

void BM_PlainCopySynced(benchmark::State& state, const char* file) {
    run(state, file, [file](const fs::path& d) { plain_copy(d, file, true); });
}
void BM_PlainCopyUnsynced(benchmark::State& state, const char* file) {
    run(state, file, [file](const fs::path& d) { plain_copy(d, file, false); });
}
void BM_ReplaceLine(benchmark::State& state, const char* file) {
    run(state, file, [file](const fs::path& d) {
        rewrite::replace_line(d, file, 100,
                              std::string_view(file) == kGas ? kNewGasLine : kNewPetrolLine,
                              "zwi1.dat");
    });
}
void BM_DeleteLine(benchmark::State& state, const char* file) {
    run(state, file, [file](const fs::path& d) { rewrite::delete_line(d, file, 100, "zwi.dat"); });
}
void BM_InsertGasVehicle(benchmark::State& state) {
    run(state, kGas, [](const fs::path& d) { rewrite::insert_gas_vehicle(d, kNewGasLine); });
}
void BM_InsertComparisonVehicle(benchmark::State& state) {
    run(state, kPetrol, [](const fs::path& d) {
        rewrite::insert_comparison_vehicle(d, catalogue::Comparison::Petrol, kNewPetrolLine);
    });
}
void BM_MoveReference(benchmark::State& state) {
    run(state, kPetrol,
        [](const fs::path& d) { rewrite::move_reference(d, kPetrol, "zwi2.dat", 200, 201); });
}
void BM_RenumberAfterDelete(benchmark::State& state) {
    run(state, kPetrol,
        [](const fs::path& d) { rewrite::renumber_after_delete(d, kPetrol, "zwi2.dat", 100); });
}

} // namespace

BENCHMARK_CAPTURE(BM_PlainCopySynced, gas, kGas);
BENCHMARK_CAPTURE(BM_PlainCopyUnsynced, gas, kGas);
BENCHMARK_CAPTURE(BM_ReplaceLine, gas, kGas);
BENCHMARK_CAPTURE(BM_DeleteLine, gas, kGas);
BENCHMARK(BM_InsertGasVehicle);
BENCHMARK_CAPTURE(BM_PlainCopySynced, benzin, kPetrol);
BENCHMARK_CAPTURE(BM_PlainCopyUnsynced, benzin, kPetrol);
BENCHMARK_CAPTURE(BM_ReplaceLine, benzin, kPetrol);
BENCHMARK_CAPTURE(BM_DeleteLine, benzin, kPetrol);
BENCHMARK(BM_InsertComparisonVehicle);
BENCHMARK(BM_MoveReference);
BENCHMARK(BM_RenumberAfterDelete);
