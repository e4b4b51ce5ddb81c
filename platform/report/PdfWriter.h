#pragma once

// The PDF of a prepared report written straight from its items, with the PDF's
// standard faces (Helvetica, Times and Courier in the Windows code page) in place
// of embedded ones. The report faces the plant uses are Arial, Times New Roman and
// Courier New, whose widths the standard faces share, so the page reads the same
// in any viewer; the file needs no font program and no text shaping, which is what
// made a long listing slow through the painter.

#include <QByteArray>

#include <optional>

namespace report {

class PreparedReport;

// The whole file, or nothing when an item needs more than the standard faces can
// give (rich text, a face without a twin among them, a character outside
// Windows-1252): such a report is drawn through the painter instead.
std::optional<QByteArray> standardFacePdf(const PreparedReport& report);

}  // namespace report
