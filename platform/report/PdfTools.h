#pragma once

// PDF merge and split through libpodofo: the frame's MesclaPDFs joins the files
// a screen produced (a settlement and its attachments) into one.

#include <QString>
#include <QStringList>

namespace report {

// Joins the PDFs, in the order given, into `output` (which may be one of the
// inputs). The output is replaced only when the whole file was written.
// Throws EReportError (Portuguese) naming the file that could not be read.
void mergePdfs(const QStringList& inputs, const QString& output);

// Writes pages [firstPage, lastPage] (1-based, inclusive) of `input` to `output`.
void extractPages(const QString& input, int firstPage, int lastPage, const QString& output);

// One file per page: `outputPattern` holds "%1" for the page number, as in
// "/tmp/nota-%1.pdf". Returns the files written, in page order.
QStringList splitPdf(const QString& input, const QString& outputPattern);

// The number of pages of a PDF.
int pdfPageCount(const QString& path);

}  // namespace report
