#include "platform/report/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <unordered_map>
#include <vector>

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

// Whether the pages of a document can be handed to the merged page tree as they
// stand: a flat tree whose root passes nothing down (each page has its own media
// box and resources) and no outline. That is every file of the module's own PDF
// writer; another file is appended by the library's whole road.
bool pagesStandAlone(PoDoFo::PdfMemDocument& document) {
    static const PoDoFo::PdfName inherited[] = {PoDoFo::PdfName("Resources"), PoDoFo::PdfName("MediaBox"),
                                                PoDoFo::PdfName("CropBox"), PoDoFo::PdfName("Rotate")};
    if (document.GetOutlines(PoDoFo::ePdfDontCreateObject) != nullptr || !document.GetObjects().GetFreeObjects().empty())
        return false;
    PoDoFo::PdfObject* root = document.GetPagesTree()->GetObject();
    if (root == nullptr || !root->IsDictionary()) return false;
    for (const PoDoFo::PdfName& name : inherited)
        if (root->GetDictionary().HasKey(name)) return false;
    for (int i = 0; i < document.GetPageCount(); ++i) {
        PoDoFo::PdfObject* page = document.GetPage(i)->GetObject();
        const PoDoFo::PdfObject* parent = page->GetIndirectKey(PoDoFo::PdfName("Parent"));
        if (parent != root || !page->GetDictionary().HasKey(inherited[0]) || !page->GetDictionary().HasKey(inherited[1]))
            return false;
    }
    return true;
}

// The page objects of `next` as copied into `merged` by the append that put its
// objects after the first `before` of the merged document: the append renumbers
// every object by one offset, the same from the source's lowest number to the
// copies' lowest.
std::vector<PoDoFo::PdfObject*> copiedPages(PoDoFo::PdfMemDocument& merged, size_t before, PoDoFo::PdfMemDocument& next) {
    PoDoFo::PdfVecObjects& objects = merged.GetObjects();
    std::unordered_map<unsigned int, PoDoFo::PdfObject*> copies;
    unsigned int lowestCopy = ~0u;
    for (size_t i = before; i < objects.GetSize(); ++i) {
        const unsigned int number = objects[i]->Reference().ObjectNumber();
        copies.emplace(number, objects[i]);
        lowestCopy = std::min(lowestCopy, number);
    }
    unsigned int lowestSource = ~0u;
    for (const PoDoFo::PdfObject* object : next.GetObjects())
        lowestSource = std::min(lowestSource, static_cast<unsigned int>(object->Reference().ObjectNumber()));
    std::vector<PoDoFo::PdfObject*> pages;
    for (int i = 0; i < next.GetPageCount(); ++i) {
        const unsigned int number = next.GetPage(i)->GetObject()->Reference().ObjectNumber() - lowestSource + lowestCopy;
        const auto found = copies.find(number);
        PoDoFo::PdfObject* copy = found == copies.end() ? nullptr : found->second;
        const PoDoFo::PdfObject* type = copy != nullptr && copy->IsDictionary() ? copy->GetDictionary().GetKey("Type") : nullptr;
        if (type == nullptr || !type->IsName() || type->GetName() != PoDoFo::PdfName("Page"))
            throw EReportError(QStringLiteral("Não foi possível mesclar os arquivos PDF: a página %1 não foi copiada.").arg(i + 1));
        copy->GetDictionary().RemoveKey("Parent");
        pages.push_back(copy);
    }
    return pages;
}

}  // namespace

// The library's append puts each page into the merged tree one by one, walking the
// tree for the last page every time, so a merge of a thousand boletos spent most of
// its time there. The pages of plain files wait and go into the tree at once.
void mergePdfs(const QStringList& inputs, const QString& output) {
    quietPodofo();
    if (inputs.isEmpty()) throw EReportError(QStringLiteral("Nenhum arquivo PDF foi informado para mesclar."));
    QByteArray first;
    PoDoFo::PdfMemDocument merged;
    first = loadPdf(merged, inputs.front());
    std::vector<PoDoFo::PdfObject*> waiting;
    auto insertWaiting = [&] {
        if (waiting.empty()) return;
        merged.GetPagesTree()->InsertPages(merged.GetPageCount() - 1, waiting);
        waiting.clear();
    };
    for (qsizetype i = 1; i < inputs.size(); ++i) {
        QByteArray bytes;
        PoDoFo::PdfMemDocument next;
        bytes = loadPdf(next, inputs[i]);
        try {
            if (merged.GetObjects().GetFreeObjects().empty() && pagesStandAlone(next)) {
                const size_t before = merged.GetObjects().GetSize();
                merged.Append(next, false);
                const std::vector<PoDoFo::PdfObject*> pages = copiedPages(merged, before, next);
                waiting.insert(waiting.end(), pages.begin(), pages.end());
            } else {
                insertWaiting();
                merged.Append(next);
            }
        } catch (const PoDoFo::PdfError& error) {
            throw EReportError(
                QStringLiteral("Não foi possível mesclar o arquivo PDF \"%1\": %2").arg(inputs[i], podofoReason(error)));
        }
    }
    try {
        insertWaiting();
    } catch (const PoDoFo::PdfError& error) {
        throw EReportError(QStringLiteral("Não foi possível mesclar os arquivos PDF: %1").arg(podofoReason(error)));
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
