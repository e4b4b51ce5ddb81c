#pragma once

// Export of a grid's rows to a spreadsheet: the file is chosen through the modal
// seam, the grid's visible columns become the workbook's columns (titles as the grid
// shows them, numbers and dates as typed cells in the column's format), its rows go in
// the order the grid shows them.
//
// ".xlsx" is written by the module itself; ".xls" only through the LibreOffice
// converter, and without one the export is refused with a message offering ".xlsx":
// no file is ever written in a format other than its name says.

#include <QString>

namespace ui {
class TDBGrid;
}

// A save dialog ("Exportar dados do grid", Excel XLSX or Excel XLS). Empty when the
// user cancels, or answers No to replacing an existing file.
QString EscolheArquivoExportacao();

// Chooses the file and exports the grid to it, then says so. Nothing when no file was
// chosen; an extension other than .xlsx or .xls raises report::EReportError
// "Extensão de arquivo não suportada!" (as do a refused .xls and a file that cannot be
// written).
void ExportaGridExcel(ui::TDBGrid& G);

// The export itself, by the file's extension (no dialog, no message).
void ExportaGradeParaArquivo(ui::TDBGrid& G, const QString& arquivo);
