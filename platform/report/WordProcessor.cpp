/*
 * Fills placeholders in ODT and DOCX documents and converts documents by running LibreOffice.
 * mergeWordTemplate() copies the template, opens the copy as a zip archive and passes its text
 * parts through replacePlaceholdersInXml(), which searches the visible characters but edits the
 * raw XML, so a placeholder split over several runs is found and the markup between its pieces
 * stays. Changed parts are written when the archive closes, and a failure on the way deletes the
 * copy. convertWithLibreOffice() does not depend on the merge: it takes file paths, runs the
 * program over the whole list and checks that the results exist.
 */
#include "platform/report/WordProcessor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <memory>

#include <zip.h>

#include "platform/report/ReportError.h"

namespace report {

namespace {

// A visible character of the document and where its markup lies in the XML text
// (an entity such as "&lt;" is one character of four).
struct VisibleChar {
    QChar ch;
    int rawStart;
    int rawLength;
};

// A stretch of the raw XML and what replaces it; an empty text deletes the stretch. Edits are
// applied in one pass from front to back, so they must be in rising order and must not overlap.
struct Edit {
    int rawStart;
    int rawLength;
    QString text;
};

// Quotes are left alone, which is enough because the result is placed in element text and not in
// an attribute.
QString escapeXmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QChar decodeEntity(const QString& entity) {
    if (entity == u"lt") return u'<';
    if (entity == u"gt") return u'>';
    if (entity == u"amp") return u'&';
    if (entity == u"quot") return u'"';
    if (entity == u"apos") return u'\'';
    if (entity.startsWith(u'#')) {
        bool ok = false;
        // Numeric references count as the character they name: both "&#60;" and "&#x3C;" have code
        // 60 and give the "<" that opens a placeholder.
        const uint code = entity.startsWith(u"#x") || entity.startsWith(u"#X") ? entity.mid(2).toUInt(&ok, 16)
                                                                                : entity.mid(1).toUInt(&ok, 10);
        // A code from 0x10000 up does not fit in one QChar and takes the replacement character
        // below.
        if (ok && code < 0x10000) return QChar(static_cast<char16_t>(code));
    }
    return QChar(0xFFFD);  // nothing a placeholder is made of
}

// The element's name of a tag's text ("<w:t xml:space=...>" gives "w:t").
QString tagName(const QString& xml, int start, int end) {
    // Starts behind the opening bracket and skips the slash of a closing tag, so opening and
    // closing tags give the same name.
    int i = start + 1;
    if (i < end && xml[i] == u'/') ++i;
    int j = i;
    while (j < end && !xml[j].isSpace() && xml[j] != u'/' && xml[j] != u'>') ++j;
    return xml.mid(i, j - i);
}

// DOCX keeps its text in w:t elements alone. In ODT, text may stand directly in a paragraph or
// heading or in spans inside it, so everything within those two counts as text.
bool isTextElement(const QString& name, WordFormat format) {
    if (format == WordFormat::Docx) return name == u"w:t";
    return name == u"text:p" || name == u"text:h";
}

bool isParagraphEnd(const QString& name, WordFormat format) {
    if (format == WordFormat::Docx) return name == u"w:p";
    return name == u"text:p" || name == u"text:h";
}

// The text of the parts the word processor shows, with a line break where a paragraph
// ends, so no placeholder is read across two paragraphs.
std::vector<VisibleChar> visibleText(const QString& xml, WordFormat format) {
    std::vector<VisibleChar> text;
    // How many text elements are open at this point; characters are collected while it is above
    // zero. A count rather than a flag, because ODT paragraphs can be nested, for instance through
    // a text frame.
    int depth = 0;
    int i = 0;
    const int n = static_cast<int>(xml.size());
    while (i < n) {
        const QChar c = xml[i];
        if (c == u'<') {
            int end = -1;
            // Comments and CDATA sections are skipped whole, since a ">" inside them does not end
            // them. If the end mark is missing, the scan jumps to the end of the text.
            if (xml.mid(i, 4) == u"<!--") {
                end = xml.indexOf(QStringLiteral("-->"), i + 4);
                end = end < 0 ? n : end + 3;
            } else if (xml.mid(i, 9) == u"<![CDATA[") {
                end = xml.indexOf(QStringLiteral("]]>"), i + 9);
                end = end < 0 ? n : end + 3;
            } else {
                end = xml.indexOf(u'>', i);
                end = end < 0 ? n : end + 1;
                const QString name = tagName(xml, i, end);
                const bool closing = i + 1 < n && xml[i + 1] == u'/';
                const bool selfClosing = end >= 2 && xml[end - 2] == u'/';
                // A self-closing element has no content and no closing tag, so counting it would
                // leave the depth too high for the rest of the part.
                if (isTextElement(name, format) && !selfClosing) depth = std::max(0, depth + (closing ? -1 : 1));
                // The line break has raw length 0: it stands for no characters of the XML and
                // serves only as a barrier in the search.
                if (isParagraphEnd(name, format) && (closing || selfClosing)) text.push_back({u'\n', i, 0});
            }
            i = end;
            continue;
        }
        if (c == u'&') {
            const int semicolon = xml.indexOf(u';', i);
            // An "&" without a semicolon within ten characters is taken as an ordinary character
            // instead of swallowing the text up to some later semicolon.
            if (semicolon > i && semicolon - i <= 10) {
                // The raw length covers the "&" and the semicolon: for "&lt;" the semicolon is 3
                // places on, which gives 4.
                if (depth > 0) text.push_back({decodeEntity(xml.mid(i + 1, semicolon - i - 1)), i, semicolon - i + 1});
                i = semicolon + 1;
                continue;
            }
        }
        if (depth > 0) text.push_back({c, i, 1});
        ++i;
    }
    return text;
}

// Upper and lower case are treated alike and the first matching entry wins. The pointer leads into
// `values`; null means the name is unknown, which differs from a known name with an empty value.
const QString* valueOf(const PlaceholderValues& values, const QString& name) {
    for (const auto& [key, value] : values)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return &value;
    return nullptr;
}

[[noreturn]] void zipFailure(const QString& path, const QString& why) {
    throw EReportError(QStringLiteral("Não foi possível ler o modelo \"%1\": %2").arg(QFileInfo(path).fileName(), why));
}

// Closes an archive without writing its changes, so leaving a scope early never alters the file.
struct ZipDiscard {
    void operator()(zip_t* archive) const {
        if (archive != nullptr) zip_discard(archive);
    }
};
using ZipHandle = std::unique_ptr<zip_t, ZipDiscard>;

ZipHandle openZip(const QString& path, int flags) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), flags, &error);
    if (archive == nullptr) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        // The message belongs to the error object, so it is copied into a QString before
        // zip_error_fini() releases it.
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        zipFailure(path, why);
    }
    return ZipHandle(archive);
}

// Reads a whole entry into memory by its uncompressed size. The path is used for the error message
// only.
QByteArray readEntry(zip_t* archive, zip_int64_t index, const QString& path) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        zipFailure(path, QString::fromLocal8Bit(zip_strerror(archive)));
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) zipFailure(path, QString::fromLocal8Bit(zip_strerror(archive)));
    QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    // The buffer starts uninitialized, so a short read must not pass as data.
    if (read != static_cast<zip_int64_t>(stat.size)) zipFailure(path, QStringLiteral("parte do arquivo ilegível"));
    return data;
}

bool isTextPart(const QString& entry, WordFormat format) {
    // ODT keeps headers and footers in styles.xml. For DOCX they are separate files under word/,
    // next to the document itself; parts there without w:t elements come through unchanged.
    if (format == WordFormat::Odt) return entry == u"content.xml" || entry == u"styles.xml";
    return entry.startsWith(u"word/") && entry.endsWith(u".xml") && !entry.contains(u"/_rels/");
}

}  // namespace

// Decides by content, so the file's extension plays no part. A file that cannot be opened as a zip
// archive is Unknown rather than an error, but an unreadable mimetype entry does throw. The prefix
// test also accepts ODT templates, whose type continues with "-template".
WordFormat wordFormatOf(const QString& path) {
    int error = 0;
    ZipHandle archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive) return WordFormat::Unknown;
    const zip_int64_t mimetype = zip_name_locate(archive.get(), "mimetype", 0);
    if (mimetype >= 0 &&
        readEntry(archive.get(), mimetype, path).startsWith("application/vnd.oasis.opendocument.text"))
        return WordFormat::Odt;
    if (zip_name_locate(archive.get(), "word/document.xml", 0) >= 0) return WordFormat::Docx;
    return WordFormat::Unknown;
}

QString replacePlaceholdersInXml(const QString& xml, WordFormat format, const PlaceholderValues& values,
                                 int* replaced) {
    const std::vector<VisibleChar> text = visibleText(xml, format);
    // Runs parallel to `text`: the character at index k of the one is described by entry k of the
    // other, which is how a hit is led back to the XML.
    QString visible;
    visible.reserve(static_cast<qsizetype>(text.size()));
    for (const VisibleChar& v : text) visible += v.ch;

    std::vector<Edit> edits;
    int count = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = visible.indexOf(QStringLiteral("<<"), from);
        if (open < 0) break;
        const qsizetype close = visible.indexOf(QStringLiteral(">>"), open + 2);
        if (close < 0) break;
        const QString name = visible.mid(open + 2, close - open - 2);
        if (name.contains(u'<') || name.contains(u'>') || name.contains(u'\n')) {
            // Moves on by one character, not past the close, so a real opening further in is still
            // found. In "<<<A>>" the first try reads the name "<A" and fails; the second starts
            // one place later and reads "A".
            from = open + 1;
            continue;
        }
        const QString* value = valueOf(values, name);
        if (value == nullptr) {
            // An unknown placeholder stays in the document as it is and is not counted.
            from = close + 2;
            continue;
        }
        // The value takes the place of the first character; the rest of the
        // placeholder goes from whichever runs it was split over.
        edits.push_back({text[static_cast<size_t>(open)].rawStart, text[static_cast<size_t>(open)].rawLength,
                         escapeXmlText(*value)});
        // One edit per character, not one for the whole stretch: tags lying between the characters
        // belong to no edit and are kept, so the XML stays balanced.
        for (qsizetype k = open + 1; k < close + 2; ++k)
            edits.push_back({text[static_cast<size_t>(k)].rawStart, text[static_cast<size_t>(k)].rawLength, {}});
        ++count;
        from = close + 2;
    }
    if (replaced != nullptr) *replaced = count;
    if (edits.empty()) return xml;

    QString out;
    out.reserve(xml.size());
    int at = 0;
    for (const Edit& e : edits) {
        // Copies the untouched XML between the previous edit and this one.
        out += QStringView(xml).mid(at, e.rawStart - at);
        out += e.text;
        at = e.rawStart + e.rawLength;
    }
    out += QStringView(xml).mid(at);
    // A run that kept the text after a placeholder may now begin or end with a blank,
    // which DOCX drops unless the run says to keep it.
    if (format == WordFormat::Docx) out.replace(QStringLiteral("<w:t>"), QStringLiteral("<w:t xml:space=\"preserve\">"));
    return out;
}

int mergeWordTemplate(const QString& source, const QString& target, const PlaceholderValues& values) {
    const WordFormat format = wordFormatOf(source);
    if (format == WordFormat::Unknown)
        throw EReportError(QStringLiteral("O modelo \"%1\" não é um documento ODT nem DOCX.").arg(QFileInfo(source).fileName()));
    // QFile::copy() does not overwrite, so an earlier document has to go first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw EReportError(QStringLiteral("Não foi possível gravar o documento \"%1\".").arg(target));
    // The copy takes over the template's permissions; without this line a read-only template would
    // give a read-only document.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    int total = 0;
    try {
        ZipHandle archive = openZip(target, 0);
        // libzip reads the replaced parts at close: the buffers live until then.
        std::vector<QByteArray> parts;
        const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
        // Room for every entry, so the vector does not move its buffers while libzip holds
        // pointers to their bytes.
        parts.reserve(static_cast<size_t>(std::max<zip_int64_t>(entries, 0)));
        for (zip_int64_t i = 0; i < entries; ++i) {
            const QString entry = QString::fromUtf8(zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0));
            if (!isTextPart(entry, format)) continue;
            int replaced = 0;
            const QString merged =
                replacePlaceholdersInXml(QString::fromUtf8(readEntry(archive.get(), i, source)), format, values, &replaced);
            // A part without a hit is not replaced, so it stays in the archive exactly as the
            // template had it.
            if (replaced == 0) continue;
            total += replaced;
            parts.push_back(merged.toUtf8());
            // The final 0 tells libzip not to free the bytes; `parts` keeps owning them.
            zip_source_t* data = zip_source_buffer(archive.get(), parts.back().constData(),
                                                   static_cast<zip_uint64_t>(parts.back().size()), 0);
            if (data == nullptr || zip_file_replace(archive.get(), static_cast<zip_uint64_t>(i), data, 0) != 0) {
                // libzip takes over the source only when the replacement succeeds; after a failure
                // it is still ours to free.
                if (data != nullptr) zip_source_free(data);
                zipFailure(target, QString::fromLocal8Bit(zip_strerror(archive.get())));
            }
        }
        if (zip_close(archive.get()) != 0) zipFailure(target, QString::fromLocal8Bit(zip_strerror(archive.get())));
        // A successful zip_close() has already freed the archive, so the handle must let go of it.
        // After a failed close the handle still owns it and discards it.
        archive.release();
    } catch (...) {
        // The archive handle is gone by the time this runs, so a half-made document can be removed
        // before the error goes on to the caller.
        QFile::remove(target);
        throw;
    }
    return total;
}

QString libreOfficeProgram() {
    for (const char* name : {"libreoffice", "soffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return {};
}

QStringList convertWithLibreOffice(const QStringList& files, const QString& format, const QString& outputDir,
                                   const QString& profileDir, int timeoutMs) {
    if (files.isEmpty()) return {};
    const QString program = libreOfficeProgram();
    if (program.isEmpty())
        throw EReportError(QStringLiteral("O LibreOffice não está instalado neste computador."));
    // The profile directory is deleted with all its content when a run fails and is repeated, so
    // it must not hold anything else.
    QDir().mkpath(profileDir);
    QStringList produced;
    for (const QString& file : files) {
        // Predicts the name LibreOffice will choose: only the last extension is exchanged, so
        // "a.b.odt" becomes "a.b.pdf" for the format "pdf".
        const QString out = QDir(outputDir).filePath(QFileInfo(file).completeBaseName() + u'.' + format);
        // A file left by an earlier run must not pass for this run's.
        if (QFileInfo(out).absoluteFilePath() != QFileInfo(file).absoluteFilePath()) QFile::remove(out);
        produced << out;
    }
    // This setting expects a URL, not a path. A profile of its own keeps the run apart from a
    // LibreOffice the user has open.
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileDir).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--nolockcheck"),
                          QStringLiteral("--convert-to"),
                          format,
                          QStringLiteral("--outdir"),
                          outputDir};
    for (const QString& file : files) arguments << QFileInfo(file).absoluteFilePath();
    // LibreOffice now and then aborts while it sets up a new profile (most often on a busy
    // machine): a run that fails is tried once more on a fresh profile before giving up.
    for (int attempt = 1;; ++attempt) {
        QProcess process;
        process.start(program, arguments);
        // timeoutMs covers the whole list of files in one run, not each file.
        const bool finished = process.waitForStarted(30000) && process.waitForFinished(timeoutMs);
        if (!finished) {
            process.kill();
            process.waitForFinished(1000);
            // A run that does not start or overruns its time is not repeated; the second attempt
            // is for runs that ended with an error.
            throw EReportError(QStringLiteral("O LibreOffice não terminou a conversão dos documentos a tempo."));
        }
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) break;
        if (attempt == 2)
            throw EReportError(QStringLiteral("O LibreOffice não conseguiu converter os documentos: %1")
                                   .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
        // The failed run may have left a half-built profile, so the next one starts from an empty
        // directory.
        QDir(profileDir).removeRecursively();
        QDir().mkpath(profileDir);
    }
    // A clean exit code alone is not taken as success: every expected file has to be there, and
    // the first one missing is named.
    for (const QString& out : produced)
        if (!QFileInfo(out).isFile())
            throw EReportError(
                QStringLiteral("O LibreOffice não converteu o documento \"%1\".").arg(QFileInfo(out).fileName()));
    return produced;
}

}  // namespace report
