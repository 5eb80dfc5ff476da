#pragma once
// Whether a page sent to a printer was taken. Qt hands a finished page to
// CUPS without telling whether CUPS took it: a queue that rejects jobs loses
// the page silently. So the outcome is read where it can be: the printer's
// own state after the page, the answer CUPS gave to the page's job, and the
// job's state in its queue.

class QPrinter;

namespace amortisation {

class PrintJobCheck {
  public:
    // Made just before the page is drawn on `printer`: remembers the newest
    // job of the printer's CUPS queue and clears CUPS's last answer.
    explicit PrintJobCheck(const QPrinter& printer);

    // After the page is finished: false when the printer reports an error,
    // CUPS refused the job, or the job of the page was aborted or cancelled
    // at once. True when nothing says the page went wrong (also for a printer
    // that is no CUPS queue, such as a PDF file).
    bool taken(const QPrinter& printer) const;

  private:
    bool cups_ = false;
    int newestJobBefore_ = 0;
};

} // namespace amortisation
