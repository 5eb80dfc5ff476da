#include "amortisation/screens/print_job.h"

#include <QPrinter>
#include <QString>

#include <cups/cups.h>

#include <optional>

namespace amortisation {

namespace {

// The CUPS queue behind a Qt printer name ("queue" or "queue/instance").
QByteArray queueName(const QPrinter& printer) {
    return printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

struct Job {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// This user's newest job in `queue`, past and present; nullopt when CUPS
// cannot be asked, a job of id 0 when there is none.
std::optional<Job> newestJob(const QByteArray& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count < 0) {
        return std::nullopt;
    }
    Job newest;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > newest.id) {
            newest = {jobs[i].id, jobs[i].state};
        }
    }
    cupsFreeJobs(count, jobs);
    return newest;
}

} // namespace

PrintJobCheck::PrintJobCheck(const QPrinter& printer)
    : cups_(printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
    if (!cups_) {
        return;
    }
    // A successful question also leaves CUPS's last answer at "OK", so that an
    // error read after the page is the page's own.
    if (const auto job = newestJob(queueName(printer))) {
        newestJobBefore_ = job->id;
    }
}

bool PrintJobCheck::taken(const QPrinter& printer) const {
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        return false;
    }
    if (!cups_) {
        return true;
    }
    // Qt's last call to CUPS for the page is the one that sends it.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return false;
    }
    // A job the queue took may still be thrown away at once; one that was
    // already printed and forgotten (no kept job history) counts as taken.
    const auto job = newestJob(queueName(printer));
    if (job && job->id > newestJobBefore_) {
        return job->state != IPP_JSTATE_ABORTED && job->state != IPP_JSTATE_CANCELED;
    }
    return true;
}

} // namespace amortisation
