/*
 * Runs a series of rewrite steps on catalogue files so that either all of them take effect or the
 * earlier ones are put back. rewrite_together first reads the whole of each step's file, then runs
 * the steps in order. When a step throws FileError, the files of the steps already done are
 * written back from those copies in reverse order. Each write-back goes through a temporary file
 * and a rename, and the error is thrown again, as PartialRewrite when some file could not be
 * restored.
 */
#include "konfig/screens/rewrite_together.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace konfig {

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& directory, const char* file) {
    // The file is opened in binary mode so that the bytes come back exactly as stored, line
    // endings included.
    std::ifstream in(directory / file, std::ios::binary);
    if (!in) {
        throw catalogue::FileError(file, "fehlt im Katalogordner oder kann nicht gelesen werden.");
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // bad() is checked after reading, so a read error is told apart from a file that is merely
    // missing.
    if (in.bad()) {
        throw catalogue::FileError(file, "kann nicht gelesen werden.");
    }
    return bytes;
}

// The old content goes back the way every rewrite goes: a complete temporary
// file, then one rename over the catalogue file.
bool writeBack(const fs::path& directory, const RewriteStep& step, const std::string& bytes) {
    const fs::path temp = directory / step.temp;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream is closed before it is checked, so an error while flushing the last bytes is
        // caught too.
        out.close();
        if (!out) {
            std::error_code ignored;
            // A failed write removes the partial temporary file and leaves the catalogue file
            // untouched.
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The rename replaces the catalogue file only once the temporary file holds the complete old
    // content.
    fs::rename(temp, directory / step.file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

void rewrite_together(const fs::path& directory, const std::vector<RewriteStep>& steps) {
    std::vector<std::string> before;
    before.reserve(steps.size());
    for (const auto& step : steps) {
        // Every file is read before any step runs, so a missing or unreadable file throws while
        // nothing has been changed yet.
        before.push_back(readBytes(directory, step.file));
    }
    for (std::size_t done = 0; done < steps.size(); ++done) {
        try {
            steps[done].run();
        } catch (const catalogue::FileError& error) {
            std::string reason = error.reason();
            bool restored = true;
            // The loop counts i from done-1 down to 0, so only steps that finished are restored,
            // newest first. For example, a failure at done 2 restores step 1 and then step 0.
            for (std::size_t i = done; i-- > 0;) {
                if (!writeBack(directory, steps[i], before[i])) {
                    restored = false;
                    reason += std::string(" Die schon geänderte Datei ") + steps[i].file +
                              " konnte nicht zurückgesetzt werden.";
                }
            }
            if (!restored) {
                throw PartialRewrite(error.file(), reason);
            }
            // When every file was restored, the error leaves the catalogue as it was before the
            // call.
            throw catalogue::FileError(error.file(), reason);
        }
    }
}

} // namespace konfig
