#pragma once

// Word-processor documents without a word processor's automation: a template (ODT or
// DOCX) whose placeholders "<<NAME>>" are replaced by values, written as a new file,
// and headless LibreOffice for what only a word processor can do (reading ".doc",
// laying documents out as PDF for the printer).
//
// A word processor splits the text of a paragraph into runs wherever formatting,
// spelling marks or editing history changed, so a placeholder typed once may be
// stored as "<<NO", "ME>>" in two runs. The merge reads the text of a paragraph across
// its runs, replaces the placeholder in the first run where it starts and removes
// the rest of it from the runs it spans; the markup between the runs stays, so the
// document remains what the word processor wrote.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace report {

// Values of the placeholders, by name (matched without regard to case).
using PlaceholderValues = std::vector<std::pair<QString, QString>>;

// The kinds of container the merge reads.
enum class WordFormat { Odt, Docx, Unknown };
// By the file's contents (the ODT "mimetype" entry, the DOCX "word/document.xml"),
// not by its name. Unknown for anything else, ".doc" files included.
WordFormat wordFormatOf(const QString& path);

// One XML part of a document with its placeholders replaced. Only text that the word
// processor shows is read: the "w:t" runs of DOCX, the text inside paragraphs and
// headings of ODT. Values are escaped for XML. `replaced`, when given, receives the
// number of placeholders replaced. A name without a value stays as it was.
QString replacePlaceholdersInXml(const QString& xml, WordFormat format, const PlaceholderValues& values,
                                 int* replaced = nullptr);

// Writes `target` as `source` with the placeholders of its text parts replaced (ODT:
// content.xml and styles.xml; DOCX: the parts under word/); every other entry is copied
// as it stands. Returns the number of placeholders replaced. Throws EReportError
// (Portuguese) when the source is not an ODT or DOCX container or cannot be read, or
// the target cannot be written.
int mergeWordTemplate(const QString& source, const QString& target, const PlaceholderValues& values);

// The LibreOffice program found on the PATH ("libreoffice", then "soffice"); empty
// when there is none.
QString libreOfficeProgram();

// Converts the files with headless LibreOffice, in one run, into `format` ("pdf",
// "odt") in `outputDir`, and returns the converted files' paths in the order given. The
// run uses `profileDir` as its own user profile (created when missing), so it neither
// touches nor waits for a LibreOffice the user has open; a run that fails is tried once
// more on a fresh profile. Throws EReportError when LibreOffice is missing, fails twice,
// exceeds `timeoutMs` or leaves a file unconverted.
QStringList convertWithLibreOffice(const QStringList& files, const QString& format, const QString& outputDir,
                                   const QString& profileDir, int timeoutMs = 180000);

}  // namespace report
