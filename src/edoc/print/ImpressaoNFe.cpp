// Printing and preview of NF-e through the e-doc manager: the manager prints on its
// printers, or hands out one PDF per note that the console merges and prints or
// opens; the notes it cannot render go to the conference DANFE (DanfeConferencia.cpp).

#include <QDir>

#include <stdexcept>

#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace {

// Authorised notes and every note of a contingency form print; a note of normal
// emission that is not authorised does not.
bool imprimivel(db::DataSet& notas) {
    // True unless both conditions hold: a status other than "A" and emission form 1. So "A" prints
    // with any form, "C" with form 1 is refused, and "C" with any other form prints.
    return !(notas.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A" &&
             notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1);
}

// Reads the current row of the set, so the answer belongs to the note the cursor stands on.
bool canceladaComTarja(db::DataSet& notas) {
    return notas.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C" &&
           notas.FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() == 1;
}

// The printer name is free text and is URL-encoded so that a space or an ampersand in it cannot
// break the query string. The answer to this request is only checked for errors; nothing is
// downloaded.
QString nfeImpressora(const QString& chave, const QString& impressora) {
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + edoc::endpoint::valor(chave) +
           QStringLiteral("&Impressora=") + edoc::UrlEncodeText(impressora) +
           QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

// Here the manager answers with the address of the PDF, not the PDF itself; the caller passes that
// address to BaixarArquivoManager.
QString nfePdf(const QString& chave) {
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + edoc::endpoint::valor(chave) +
           QStringLiteral("&url=1&ModoImpressao=PDF");
}

// Builds only the common part of the NFS-e request from the current row. It names no output, so
// each caller must append its own ending: "&url=1" for a PDF address, or the printer parameters.
QString nfseAte(const QString& cidade, db::DataSet& notas) {
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=") + edoc::UrlEncodeText(cidade) +
           QStringLiteral("&NumRPS=") + edoc::endpoint::valor(notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()) +
           QStringLiteral("&SerieRPS=") + edoc::endpoint::valor(notas.FieldByName(QStringLiteral("SERIE")).AsString()) +
           QStringLiteral("&ChaveNota=") + edoc::endpoint::valor(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
}

}  // namespace

// The ids of the selected notes must already be in CLAUSULA_IN under key 1, so both callers run
// this after selecionarNFe. The flag is one setting for the whole selection: a single item with a
// differing unit turns it on for all the notes.
void TF_eDoc::configurarImpressaoUnidadeTributada() {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_NFE.ITEM_NOTA I"),
        QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND I.UNIDADE_TRIBUTAVEL IS NOT NULL"),
        QStringLiteral("   AND NVL(I.UNIDADE_COMERCIAL, I.UNIDADE) <> I.UNIDADE_TRIBUTAVEL"),
    };
    // An item sold in "CX" and taxed in "UN" is counted; one with "UN" in both is not. UNIDADE
    // stands in when the commercial unit is null.
    q.Open();
    const bool unidadeDiferente = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
    // The "or" binds tighter than the conditional, so either condition alone gives "1".
    const QString flag = unidadeDiferente || NomeInstalacao() == u"KORDALT" ? QStringLiteral("1") : QStringLiteral("0");
    // Runs before the loop over the notes and outside its per-note handler, so an exception here
    // ends the whole run and not just one note.
    edoc::validaException(IdHTTP1.Get(edoc::endpoint::imprimeUnidadeTributada(flag)), delimitador());
}

// The NF-e branch of "Imprime" (also the NFS-e requests while the NFS-e tab is there).
// An empty selection is told and ends the print or preview.
bool TF_eDoc::semSelecaoImpressao(db::DataSet& notas) {
    // True tells the caller to stop. imprimirNFe returns at once, while previewNotas skips the
    // downloads but still runs its closing steps.
    if (!notas.IsEmpty()) return false;
    ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), ui::MsgDlgType::Warning, ui::mbOK);
    return true;
}

// Picks one of three messages. With 10 and 12 left out and 11 printed, the warning names "10, 12"
// and adds that the others were printed; with nothing printed that addition is dropped; with
// nothing left out only the success message appears.
void TF_eDoc::mensagemFinalImpressao(bool impresso, const QStringList& naoImpressos) {
    const QString recusa = QStringLiteral("Os Documentos ") + naoImpressos.join(QStringLiteral(", ")) +
                           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (!impresso)
        ui::MessageDlg(recusa, ui::MsgDlgType::Warning, ui::mbOK);
    else if (!naoImpressos.isEmpty())
        ui::MessageDlg(recusa + QStringLiteral("\r") + QStringLiteral("OS outros Documentos Selecionados foram impressos!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
    else
        ui::MessageDlg(QStringLiteral("Documentos impressos na impressora padrão!"), ui::MsgDlgType::Information, ui::mbOK);
}

// Walks the selection once and gives each note one of three ends: printed or downloaded, listed as
// not printed, or stored under key 5 for the conference DANFE. The downloaded PDFs are merged and
// printed after the loop, then comes the closing message, and the conference report goes last. A
// failure in one note is logged and the loop goes on.
void TF_eDoc::imprimirNFe() {
    // 1.
    LimpaClausulaIn(5);
    db::Query* selecao = nullptr;
    try {
        // 2.
        selecao = &selecionarNFe();
        db::Query& notas = *selecao;
        if (semSelecaoImpressao(notas)) return;
        // 3.
        configurarImpressaoUnidadeTributada();
        // Decided once from the tab, so a run sends either NFS-e or NF-e requests, never a mix.
        const bool nfse = TabSheetNFSe->TabVisible();
        // Only the NFS-e request uses the city; it stays empty while the parameters are closed.
        const QString cidade = Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString() : QString();
        const QString impressora = impressoraEdocSelecionada();
        // Read once before the loop, so the mode of the current row applies to every note of the
        // run.
        const bool modoPdf = notas.FieldByName(QStringLiteral("IMPRIME_DOCUMENTO_PDF")).AsInteger() != 0;
        QStringList naoImpressos;
        QStringList arquivos;
        // Turns true when the manager accepts a print, when a note goes to the conference DANFE,
        // or when the merged PDF is printed. A download alone does not count.
        bool impresso = false;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            const QString numero = notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
            const QString chave = notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
            // Not printable: a cancelled note of a company that stamps them goes to the
            // conference DANFE, any other is listed (in both modes).
            if (!imprimivel(notas)) {
                if (canceladaComTarja(notas)) {
                    // Key 5 was emptied at the start of the run, so it collects the notes of this
                    // run only.
                    InsereClausulaIn(5, notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
                    impresso = true;
                } else {
                    naoImpressos << numero;
                }
                continue;
            }
            try {
                if (modoPdf) {
                    // 4.
                    const QString caminho = nfse ? nfseAte(cidade, notas) + QStringLiteral("&url=1") : nfePdf(chave);
                    // PDF output takes two requests: the first returns an address, the second
                    // fetches the file from it.
                    const QString endereco = IdHTTP1.Get(caminho);
                    // Must come before the download, because an error answer would otherwise be
                    // used as an address.
                    edoc::validaException(endereco, delimitador());
                    // An NF-e file is named by its access key, an NFS-e file by its document
                    // number.
                    arquivos << edoc::BaixarArquivoManager(endereco, (nfse ? numero : chave) + QStringLiteral(".pdf"),
                                                           IdHTTP1);
                } else {
                    // 5. A refused print is not a printed note.
                    const QString caminho = nfse ? nfseAte(cidade, notas) + QStringLiteral("&Impressora=") +
                                                       edoc::UrlEncodeText(impressora) +
                                                       QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0")
                                                 : nfeImpressora(chave, impressora);
                    edoc::validaException(IdHTTP1.Get(caminho), delimitador());
                    impresso = true;
                }
            } catch (const db::EAbort&) {
                // Caught ahead of the general handler so that an abort is not logged as a failure
                // of this note; it leaves the loop and ends the run silently in the outer handler.
                throw;
            } catch (const std::exception& e) {
                exibirLog((nfse ? QStringLiteral("NFSe ") : QStringLiteral("NFe ")) + numero + QStringLiteral(": ") +
                              QString::fromUtf8(e.what()),
                          ui::clRed);
                // A note that failed is named in the closing message together with the refused
                // ones.
                naoImpressos << numero;
            }
            // Lets the window handle pending events between requests, so that the log repaints
            // during a long selection.
            ui::ProcessMessages();
        }
        // The list is empty in printer mode, and also when every download failed; there is nothing
        // to merge then.
        if (!arquivos.isEmpty()) {
            // The time in the name goes down to the second, which keeps the files of successive
            // runs apart.
            const QString danfe = MesclaPDFs(
                arquivos, QStringLiteral("Danfe") + relogioEstacao().toString(QStringLiteral("ddMMyyyyhhmmss")) +
                              QStringLiteral(".pdf"));
            if (ImprimeArquivo(danfe))
                impresso = true;
            else
                exibirLog(QStringLiteral("Problemas ao imprimir o arquivo ") + danfe, ui::clRed);
        }
        // 6.
        mensagemFinalImpressao(impresso, naoImpressos);
        if (canceladaComTarja(notas)) {
            // Closed and opened again so that the query runs afresh and sees the ids inserted
            // during the loop.
            Q_DanfeConferencia.Close();
            Q_DanfeConferencia.Open();
            if (!Q_DanfeConferencia.IsEmpty()) {
                habilitaBotoes(false, false);
                definirTitulosConferencia(QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
                RelatorioBeforePrint();
                const QString arquivo =
                    QDir(PastaArquivosPrivados())
                        .filePath(QStringLiteral("DanfeConferencia") +
                                  relogioEstacao().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf"));
                report::exportPdf(report::prepareReport(Relatorio), arquivo);
                // The closing message has already been shown, so a failure here is reported in the
                // log only.
                if (!ImprimeArquivo(arquivo)) exibirLog(QStringLiteral("Problemas ao imprimir o arquivo ") + arquivo, ui::clRed);
            }
        }
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        // Receives what the per-note handler does not cover, such as the selection, the unit flag
        // or the merge. The run ends there with a log line.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

void TF_eDoc::previewNFe() { previewNotas(false); }

void TF_eDoc::previewNFSe() { previewNotas(true); }

// The NFS-e preview writes no log lines, asks for no taxable-unit flag and sets no
// title labels; its documents are named by their number.
void TF_eDoc::previewNotas(bool nfse) {
    // 1.
    LimpaClausulaIn(5);
    // Switched back on after the try block, which is why the handlers below log errors and do not
    // let them out.
    habilitaBotoes(false, false);
    // Declared outside the try because the closing steps read it; it stays null if selecionarNFe
    // throws.
    db::Query* selecao = nullptr;
    try {
        // 2.
        selecao = &selecionarNFe();
        db::Query& notas = *selecao;
        if (!semSelecaoImpressao(notas)) {
            if (!nfse) configurarImpressaoUnidadeTributada();
            // The list is a member and outlives the call, so it is emptied before use and again at
            // the end.
            sDanfes.clear();
            if (!nfse) exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), ui::clBlack);
            const QString cidade = nfse ? cidadeNFSe() : QString();
            // 3.
            for (notas.First(); !notas.Eof(); notas.Next()) {
                const QString numero = notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
                if (!imprimivel(notas)) {
                    // Unlike the print, the preview sends every note that is not printable to the
                    // conference DANFE, not just the stamped cancelled ones, and lists none as
                    // refused.
                    InsereClausulaIn(5, notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
                } else if (nfse) {
                    try {
                        const QString endereco = IdHTTP1.Get(nfseAte(cidade, notas) + QStringLiteral("&url=1"));
                        edoc::validaException(endereco, delimitador());
                        sDanfes << edoc::BaixarArquivoManager(endereco, numero + QStringLiteral(".pdf"), IdHTTP1);
                    } catch (const db::EAbort&) {
                        throw;
                    } catch (const std::exception&) {
                        // A document the manager does not render is left out of the file.
                    }
                } else {
                    exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), ui::clBlack);
                    try {
                        const QString chave = notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
                        const QString endereco = IdHTTP1.Get(nfePdf(chave));
                        edoc::validaException(endereco, delimitador());
                        sDanfes << edoc::BaixarArquivoManager(endereco, chave + QStringLiteral(".pdf"), IdHTTP1);
                    } catch (const db::EAbort&) {
                        throw;
                    } catch (const std::exception& e) {
                        // The note is left out of the merged file and the loop goes on with the
                        // next one.
                        exibirLog(QStringLiteral("NFe ") + numero + QStringLiteral(": ") + QString::fromUtf8(e.what()),
                                  ui::clRed);
                    }
                }
                ui::ProcessMessages();
            }
            // 4.
            if (!sDanfes.isEmpty()) {
                if (!nfse) exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), ui::clBlack);
                const QString danfe = MesclaPDFs(
                    sDanfes, QStringLiteral("Danfe") + relogioEstacao().toString(QStringLiteral("ddMMyyyyhhmmss")) +
                                 QStringLiteral(".pdf"));
                // The preview opens the merged file in place of printing it.
                if (!AbreArquivo(danfe)) exibirLog(QStringLiteral("Problemas ao abrir o arquivo ") + danfe, ui::clRed);
            }
        }
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    // 6.
    habilitaBotoes(true, false);
    sDanfes.clear();
    Q_DanfeConferencia.Close();
    Q_DanfeConferencia.Open();
    // The preview ends here, with the buttons enabled, when no note needs the conference DANFE or
    // when there was no selection.
    if (Q_DanfeConferencia.IsEmpty() || selecao == nullptr || selecao->IsEmpty()) return;
    const bool cancelada = selecao->FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C";
    if (selecao->FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() == 0 && cancelada) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        // Thrown outside the try block, so this abort reaches the caller of the preview. The
        // buttons were already enabled above.
        throw db::EAbort();
    }
    // Off again while the conference report is prepared and shown.
    habilitaBotoes(false, false);
    if (!nfse) {
        if (cancelada)
            definirTitulosConferencia(QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
        else
            definirTitulosConferencia(QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
    }
    try {
        RelatorioBeforePrint();
    } catch (...) {
        // Gives the buttons back before the error goes on, since the preview that would follow is
        // not reached.
        habilitaBotoes(true, false);
        throw;
    }
    exibirPreview(Relatorio, true);
}
