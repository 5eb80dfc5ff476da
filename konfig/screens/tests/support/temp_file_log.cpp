/*
 * Logs, at each rename step of a catalogue rewrite, which temporary files lie in the catalogue
 * folder. The constructor installs a static hook and makes this object the one it writes into; the
 * destructor removes both, so only one log is active at a time.
 */
#include "support/temp_file_log.h"

#include <QDir>
#include <QFile>

namespace konfig_test {

namespace {

TempFileLog* active = nullptr;

} // namespace

TempFileLog::TempFileLog(std::filesystem::path catalogueDir) : dir_(std::move(catalogueDir)) {
    active = this;
    rewrite::testing::set_step_hook(&TempFileLog::onStep);
}

TempFileLog::~TempFileLog() {
    rewrite::testing::set_step_hook(nullptr);
    active = nullptr;
}

// Several temporary files are logged joined by '+'; a single one also gets its first line's third
// field, as in "zwi2.dat:Benzin".
int TempFileLog::onStep(rewrite::testing::Step step) {
    if (active != nullptr && step == rewrite::testing::Step::Rename) {
        const QDir dir(QString::fromStdString(active->dir_.string()));
        const QStringList temps = dir.entryList({QStringLiteral("zwi*.dat")}, QDir::Files);
        QString entry = temps.join('+');
        if (temps.size() == 1) {
            QFile temp(dir.filePath(temps.front()));
            if (temp.open(QIODevice::ReadOnly)) {
                entry += ':' + QString::fromLatin1(temp.readLine().split(';').value(2));
            }
        }
        active->names_ << entry;
    }
    return 0;
}

} // namespace konfig_test
