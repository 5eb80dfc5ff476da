#include "support/temp_file_log.h"

#include <QDir>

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

int TempFileLog::onStep(rewrite::testing::Step step) {
    if (active != nullptr && step == rewrite::testing::Step::Rename) {
        const QDir dir(QString::fromStdString(active->dir_.string()));
        active->names_ << dir.entryList({QStringLiteral("zwi*.dat")}, QDir::Files).join('+');
    }
    return 0;
}

} // namespace konfig_test
