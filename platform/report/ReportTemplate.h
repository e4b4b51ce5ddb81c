#pragma once

// Report templates kept in the database, in a format of our own: the declared
// layout (ReportLayout) as JSON, in the table orbex.relatorio_modelo (name and
// content). What cannot travel as data travels by name: a section names its
// dataset, a calculated item and a band event are found by their names, and the
// report unit binds them after loading (ReportLayout::bindDataSet, bindCalc,
// bindEvent). Images travel inside the template as PNG.

#include <QByteArray>
#include <QString>

#include "platform/report/ReportLayout.h"

namespace db {
class Database;
}

namespace report {

// The layout as JSON (UTF-8, indented).
QByteArray layoutToJson(const ReportLayout& layout);
// Reads a layout back. Throws EReportError (Portuguese) when the text is not a
// template of ours or names what the engine does not know.
ReportLayout layoutFromJson(const QByteArray& json);

// Stores the layout under layout.name, replacing a template of the same name.
// Throws EReportError for an unnamed layout; database errors propagate.
void saveTemplate(db::Database& database, const ReportLayout& layout);
// Reads the template of that name. Throws EReportError when there is none.
ReportLayout loadTemplate(db::Database& database, const QString& name);

}  // namespace report
