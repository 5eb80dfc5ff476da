#pragma once
// Puts a window's contents on a printed page as vector drawing, so that the
// text stays sharp and searchable at the printer's resolution.

class QPagedPaintDevice;
class QWidget;

namespace amortisation {

// Draws `window` (without its frame) at the top of the page, scaled to the
// page's printable width with the aspect ratio kept. `device` is a QPrinter
// or a QPdfWriter. Returns false when no painter could be started on it.
bool printWindow(QWidget& window, QPagedPaintDevice& device);

} // namespace amortisation
