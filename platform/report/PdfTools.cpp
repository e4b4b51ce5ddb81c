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

void loadPdf(PoDoFo::PdfMemDocument& document, const QString& path) {
    if (!QFileInfo(path).isFile())
        throw EReportError(QStringLiteral("O arquivo PDF \"%1\" não foi encontrado.").arg(path));
    try {
        document.Load(QFile::encodeName(path).constData());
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
    PoDoFo::PdfMemDocument merged;
    loadPdf(merged, inputs.front());
    for (qsizetype i = 1; i < inputs.size(); ++i) {
        PoDoFo::PdfMemDocument next;
        loadPdf(next, inputs[i]);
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
    PoDoFo::PdfMemDocument source;
    loadPdf(source, input);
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
    PoDoFo::PdfMemDocument document;
    loadPdf(document, path);
    return document.GetPageCount();
}

}  // namespace report
