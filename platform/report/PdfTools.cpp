#include "platform/report/PdfTools.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <podofo/podofo.h>

#include "platform/report/FileReplace.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

QString podofoReason(const PoDoFo::PdfError& error) {
    const char* message = PoDoFo::PdfError::ErrorMessage(error.GetError());
    return message ? QString::fromUtf8(message) : QString::fromUtf8(PoDoFo::PdfError::ErrorName(error.GetError()));
}

// The file is read whole and parsed from memory: podofo's file device seeks the file
// for every token it reads, one system call each, which made merging many small
// files cost more than drawing them. The document reads its objects from `buffer`
// as it needs them, so the buffer must live as long as the document.
void loadPdf(PoDoFo::PdfMemDocument& document, const QString& path, QByteArray& buffer) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("O arquivo PDF \"%1\" não foi encontrado.").arg(path));
    buffer = file.readAll();
    try {
        document.LoadFromBuffer(buffer.constData(), static_cast<long>(buffer.size()));
    } catch (const PoDoFo::PdfError& error) {
        throw EReportError(QStringLiteral("Não foi possível ler o arquivo PDF \"%1\": %2").arg(path, podofoReason(error)));
    }
}

// Writes beside the target and renames, so a failure keeps the old file whole.
void writePdf(PoDoFo::PdfMemDocument& document, const QString& path) {
    QTemporaryFile temporary(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".pdf-XXXXXX.pdf")));
    if (!temporary.open())
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, temporary.errorString()));
    temporary.close();
    try {
        document.Write(QFile::encodeName(temporary.fileName()).constData());
    } catch (const PoDoFo::PdfError& error) {
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2").arg(path, podofoReason(error)));
    }
    temporary.setAutoRemove(false);
    detail::replaceFile(temporary.fileName(), path);
}

struct QuietPodofo {
    QuietPodofo() { PoDoFo::PdfError::EnableLogging(false); }
};
const QuietPodofo& quietPodofo() {
    static const QuietPodofo quiet;
    return quiet;
}

}  // namespace

void mergePdfs(const QStringList& inputs, const QString& output) {
    quietPodofo();
    if (inputs.isEmpty()) throw EReportError(QStringLiteral("Nenhum arquivo PDF foi informado para mesclar."));
    QByteArray mergedBytes;
    PoDoFo::PdfMemDocument merged;
    loadPdf(merged, inputs.front(), mergedBytes);
    for (qsizetype i = 1; i < inputs.size(); ++i) {
        QByteArray nextBytes;
        PoDoFo::PdfMemDocument next;
        loadPdf(next, inputs[i], nextBytes);
        try {
            merged.Append(next);
        } catch (const PoDoFo::PdfError& error) {
            throw EReportError(
                QStringLiteral("Não foi possível mesclar o arquivo PDF \"%1\": %2").arg(inputs[i], podofoReason(error)));
        }
    }
    writePdf(merged, output);
}

void extractPages(const QString& input, int firstPage, int lastPage, const QString& output) {
    quietPodofo();
    QByteArray sourceBytes;
    PoDoFo::PdfMemDocument source;
    loadPdf(source, input, sourceBytes);
    const int count = source.GetPageCount();
    if (firstPage < 1 || lastPage < firstPage || lastPage > count)
        throw EReportError(QStringLiteral("O arquivo PDF \"%1\" tem %2 página(s); não há as páginas %3 a %4.")
                               .arg(input)
                               .arg(count)
                               .arg(firstPage)
                               .arg(lastPage));
    PoDoFo::PdfMemDocument part;
    try {
        part.InsertPages(source, firstPage - 1, lastPage - firstPage + 1);
    } catch (const PoDoFo::PdfError& error) {
        throw EReportError(QStringLiteral("Não foi possível separar as páginas do arquivo PDF \"%1\": %2")
                               .arg(input, podofoReason(error)));
    }
    writePdf(part, output);
}

QStringList splitPdf(const QString& input, const QString& outputPattern) {
    if (!outputPattern.contains(QStringLiteral("%1")))
        throw EReportError(QStringLiteral("O nome dos arquivos separados precisa indicar o número da página (%1)."));
    const int count = pdfPageCount(input);
    QStringList written;
    for (int page = 1; page <= count; ++page) {
        const QString path = outputPattern.arg(page);
        extractPages(input, page, page, path);
        written << path;
    }
    return written;
}

int pdfPageCount(const QString& path) {
    quietPodofo();
    QByteArray bytes;
    PoDoFo::PdfMemDocument document;
    loadPdf(document, path, bytes);
    return document.GetPageCount();
}

}  // namespace report
