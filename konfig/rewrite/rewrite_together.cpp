#include "konfig/rewrite/rewrite_together.h"

#include "konfig/rewrite/atomic_replace.h"

#include <fstream>
#include <iterator>
#include <string>

namespace rewrite {

namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& directory, const char* file) {
    std::ifstream in(directory / file, std::ios::binary);
    if (!in) {
        throw catalogue::FileError(file, "fehlt im Katalogordner oder kann nicht gelesen werden.");
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw catalogue::FileError(file, "kann nicht gelesen werden.");
    }
    return bytes;
}

// The old content goes back the way every rewrite goes: a complete, synced
// temporary file, then one rename over the catalogue file.
bool write_back(const fs::path& directory, const RewriteStep& step, const std::string& bytes) {
    try {
        replace_atomically(directory, step.file, step.temp, bytes);
        return true;
    } catch (const catalogue::FileError&) {
        return false;
    }
}

} // namespace

void rewrite_together(const fs::path& directory, const std::vector<RewriteStep>& steps) {
    std::vector<std::string> before;
    before.reserve(steps.size());
    for (const auto& step : steps) {
        before.push_back(read_bytes(directory, step.file));
    }
    for (std::size_t done = 0; done < steps.size(); ++done) {
        try {
            steps[done].run();
        } catch (const catalogue::FileError& error) {
            std::string reason = error.reason();
            bool restored = true;
            for (std::size_t i = done; i-- > 0;) {
                if (!write_back(directory, steps[i], before[i])) {
                    restored = false;
                    reason += std::string(" Die schon geänderte Datei ") + steps[i].file +
                              " konnte nicht zurückgesetzt werden.";
                }
            }
            if (!restored) {
                throw PartialRewrite(error.file(), reason);
            }
            throw catalogue::FileError(error.file(), reason);
        }
    }
}

} // namespace rewrite
