#pragma once

// Reading back what the printing layer wrote: a PDF's text through poppler's
// pdftotext, an XLSX part through unzip, both run as programs with argument lists.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace reporttest {

inline QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// The PDF's text, laid out as on the page ("-layout"); pages end with a form feed.
inline QString pdfText(const QString& path) {
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

// The text of each page of the PDF, in order.
inline QStringList pdfPages(const QString& path) {
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// One file of a zip archive (an XLSX part such as "xl/sharedStrings.xml").
inline QString zipPart(const QString& archive, const QString& part) {
    return QString::fromUtf8(runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, part}));
}

}  // namespace reporttest
