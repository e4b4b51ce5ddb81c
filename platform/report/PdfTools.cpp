#include "platform/report/PdfTools.h"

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

// A PDF read whole into memory and parsed from there: the parser's many small
// reads and seeks would each be a system call on the file. The document may keep
// reading the bytes, so the caller keeps them as long as the document.
QByteArray loadPdf(PoDoFo::PdfMemDocument& document, const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("O arquivo PDF \"%1\" não foi encontrado.").arg(path));
    QByteArray bytes = file.readAll();
    try {
        document.LoadFromBuffer(bytes.constData(), static_cast<long>(bytes.size()));
        return bytes;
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
    QByteArray first;
    PoDoFo::PdfMemDocument merged;
    first = loadPdf(merged, inputs.front());
    for (qsizetype i = 1; i < inputs.size(); ++i) {
        QByteArray bytes;
        PoDoFo::PdfMemDocument next;
        bytes = loadPdf(next, inputs[i]);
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
    QByteArray bytes;
    PoDoFo::PdfMemDocument source;
    bytes = loadPdf(source, input);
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
    bytes = loadPdf(document, path);
    return document.GetPageCount();
}

}  // namespace report
