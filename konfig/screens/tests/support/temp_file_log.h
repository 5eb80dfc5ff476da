#pragma once
// Which temporary files a konfig action rewrites its catalogues through, in
// their order: at each rename of a rewrite the complete temporary file is the
// one "zwi*.dat" in the catalogue folder. Each is logged with the fuel field of
// its first line, which tells the catalogue it is about to become:
// "zwi2.dat:Benzin".

#include "konfig/rewrite/step_hook.h"

#include <QStringList>

#include <filesystem>

namespace konfig_test {

class TempFileLog {
  public:
    // Logs the rewrites in `catalogueDir` until destroyed.
    explicit TempFileLog(std::filesystem::path catalogueDir);
    ~TempFileLog();
    TempFileLog(const TempFileLog&) = delete;
    TempFileLog& operator=(const TempFileLog&) = delete;

    const QStringList& names() const { return names_; }

  private:
    static int onStep(rewrite::testing::Step step);

    std::filesystem::path dir_;
    QStringList names_;
};

} // namespace konfig_test
