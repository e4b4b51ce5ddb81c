/*
 * Carries a word-processor model from its stored bytes to printed pages. GravaModeloDocumento puts
 * the template on disk, MesclaDocumentos fills a copy of it per row, and ImprimeDocumentos has
 * ConverteDocumentosPdf lay out the whole list before it queues the PDFs one by one. Failures
 * travel as EReportError, which the print step turns into a message. The only state kept between
 * calls is the print time limit, shared by the whole process.
 */
#include "src/edoc/documentos/MesclaDocumento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/data/Query.h"
#include "platform/report/ReportError.h"
#include "platform/report/WordProcessor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/edoc/documentos/ModeloDocumento.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace documentos {

namespace {

// Returned by reference so that the getter and the setter below work on one value, in
// milliseconds: 120000 is two minutes.
int& prazoEspera() {
    static int prazo = 120000;
    return prazo;
}

// A working folder of one LibreOffice run inside the session's private folder.
QTemporaryDir pastaConversao() {
    // Qt replaces the XXXXXX with random characters, so two runs do not share a folder.
    QTemporaryDir pasta(QDir(PastaArquivosPrivados()).filePath(QStringLiteral("libreoffice-XXXXXX")));
    if (!pasta.isValid())
        throw report::EReportError(QStringLiteral("Não foi possível criar a pasta de trabalho do LibreOffice."));
    // The caller takes over the folder, which is deleted with its contents when the caller's
    // object goes out of scope. Keep that object alive until LibreOffice has finished.
    return pasta;
}

}  // namespace

QString verificarSoftware() {
    return report::libreOfficeProgram().isEmpty() ? QStringLiteral("NENHUM") : QStringLiteral("OPENOFFICE");
}

bool TemSoftware(const QString& software) {
    // Only the exact text "NENHUM" counts as missing; another value passes without a message.
    if (software != u"NENHUM") return true;
    ui::MessageBox(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a "
                                  "instalação do Microsoft Office ou OpenOffice"),
                   QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONERROR);
    return false;
}

void AvisaFalhaModelo(const std::exception& erro) {
    ui::MessageBox(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do "
                                  "modelo cadastrado ou se o mesmo não está sendo visualizado!") +
                       QStringLiteral("\r") + ui::ExceptionMessage(erro),
                   QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
}

QString GravaModeloDocumento(const QString& nomeArquivo, const QByteArray& modelo) {
    if (modelo.isEmpty())
        throw report::EReportError(QStringLiteral("O modelo não tem arquivo cadastrado."));
    const QString caminho = QDir(PastaArquivosPrivados()).filePath(NomeArquivoSeguro(nomeArquivo));
    // QSaveFile writes to a temporary file and renames it on commit, so a short or failed write
    // leaves no half-written template under the final name.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(modelo) != modelo.size() || !arquivo.commit())
        throw report::EReportError(QStringLiteral("Não foi possível gravar o modelo \"%1\".").arg(caminho));
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The format is judged from the file just written. An unknown format goes on to conversion
    // only with the suffix "doc", in either case; another suffix is refused.
    if (report::wordFormatOf(caminho) != report::WordFormat::Unknown) return caminho;
    if (QFileInfo(caminho).suffix().compare(u"doc", Qt::CaseInsensitive) != 0)
        throw report::EReportError(
            QStringLiteral("O modelo \"%1\" não é um documento ODT, DOCX nem DOC.").arg(QFileInfo(caminho).fileName()));
    QTemporaryDir perfil = pastaConversao();
    const QStringList convertido = report::convertWithLibreOffice({caminho}, QStringLiteral("odt"),
                                                                  PastaArquivosPrivados(), perfil.filePath(QStringLiteral("perfil")));
    // One file went in, so the first path is the converted template.
    return convertido.first();
}

QStringList MesclaDocumentos(const QString& modelo, ConsultasModelo& consultas, const QStringList& principais) {
    const QFileInfo info(modelo);
    QStringList documentos;
    // The slot runs on across all main queries, so their documents never share a name: with
    // "carta.odt", a first query of two rows gives carta0.odt and carta1.odt, and the next query
    // starts at carta2.odt.
    int slot = -1;
    bool algumaPrincipal = false;
    for (const QString& nome : principais) {
        db::Query* q = consultas.consulta(nome);
        // A name that was not loaded into `consultas` is passed over and does not count as a main
        // query.
        if (q == nullptr) continue;
        algumaPrincipal = true;
        if (!q->Active()) AbreConsultasSomenteLeitura({q});
        // An already open query is rewound too, so its rows are merged from the first one wherever
        // its cursor stood. With master-detail linking, each move also refreshes the details.
        for (q->First(); !q->Eof(); q->Next()) {
            ++slot;
            const QString documento =
                info.dir().filePath(info.completeBaseName() + QString::number(slot) + u'.' + info.suffix());
            report::mergeWordTemplate(modelo, documento, ValoresDaLinha(*q));
            documentos << documento;
        }
    }
    // Tests for a main query, not for documents: a main query without rows leaves the list empty
    // instead of returning the bare template.
    if (!algumaPrincipal) documentos << modelo;
    return documentos;
}

QStringList ConverteDocumentosPdf(const QStringList& documentos) {
    QTemporaryDir perfil = pastaConversao();
    // The first document's folder receives all the PDFs; documents from MesclaDocumentos share the
    // template's folder, so each PDF lands beside its source.
    return report::convertWithLibreOffice(documentos, QStringLiteral("pdf"), QFileInfo(documentos.first()).absolutePath(),
                                          perfil.filePath(QStringLiteral("perfil")));
}

bool ImprimeDocumentos(const QStringList& documentos, const QString& impressora, int copias) {
    const QString advertencia = QStringLiteral(".:: Advertência ::.");
    QStringList pdfs;
    {
        ui::WaitCursor ampulheta;
        try {
            // Everything is converted before the first job is sent, so a conversion error cannot
            // leave half the set printed.
            pdfs = ConverteDocumentosPdf(documentos);
        } catch (const report::EReportError& erro) {
            ui::MessageBox(erro.message(), advertencia, ui::MB_OK | ui::MB_ICONWARNING);
            return false;
        }
    }
    bool espera = true;
    for (const QString& pdf : pdfs) {
        QString trabalho;
        // A file that was not sent has no job to wait for, and the loop goes on with the next one.
        if (!ImprimeArquivo(pdf, impressora, copias, &trabalho)) continue;
        // Once a wait has timed out this skips the later ones, so the message below appears at
        // most once per call.
        if (!espera) continue;
        ui::WaitCursor ampulheta;
        if (!AguardaTrabalhoImpressao(trabalho, PrazoEsperaImpressaoMs())) {
            // The queue may hold other users' jobs or be paused: the dialog stops
            // waiting and says so rather than hang.
            espera = false;
            ui::MessageBox(QStringLiteral("A impressão do documento %1 não terminou em %2 segundos (trabalho %3 da fila "
                                          "da impressora). Os documentos seguintes são enviados sem esperar.")
                               .arg(QFileInfo(pdf).completeBaseName())
                               .arg(PrazoEsperaImpressaoMs() / 1000)
                               .arg(trabalho),
                           advertencia, ui::MB_OK | ui::MB_ICONWARNING);
        }
    }
    // True tells that the conversion succeeded and the loop ran through, not that each job left
    // the queue.
    return true;
}

int PrazoEsperaImpressaoMs() { return prazoEspera(); }

// The limit is read again at each wait, so a change applies from the next job on.
void setPrazoEsperaImpressaoMs(int prazoMs) { prazoEspera() = prazoMs; }

}  // namespace documentos
