#pragma once
// A stored field that breaks its rule, as an editor opened on it shows it:
// the text as the file holds it (never a number read out of it), the box on
// a light red ground with the reason as its tooltip and for a screen reader,
// and every such reason in a red notice on the panel. What the maintainer
// then stores is what the box shows, read by the editor's usual rules.

#include "catalogue/rulebook.h"

#include <QString>

#include <optional>
#include <string_view>

class QLabel;
class QWidget;

namespace konfig {

// Why `text`, the field's stored bytes (Windows-1252), breaks `rule`, in
// German; nothing when it keeps it.
std::optional<QString> storedFault(const catalogue::FieldRule& rule, std::string_view text);

// Marks `box` as holding a faulty stored value, for the eye and for a screen
// reader. The mark goes as soon as the maintainer changes the box.
void markStoredFault(QWidget* box, const QString& reason);

// Whether `box` still carries the mark.
bool hasStoredFaultMark(const QWidget* box);

// The red notice that lists the faults of the opened line; hidden until
// showStoredFaults gives it reasons.
QLabel* storedFaultNotice(QWidget* parent);
void showStoredFaults(QLabel* notice, const QStringList& reasons);

} // namespace konfig
