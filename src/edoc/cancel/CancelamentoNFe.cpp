// The cancellation of NF-e from the console: the "Cancela" button, the frame that
// picks the family of the visible tab, the checks of the selection, the dialog and
// its answer, the request of each note at the e-doc manager with the database's
// cancellation held in a transaction until the manager's situation is known, and the
// writes that mark a note cancelled. Companies without NF-e cancel their printed
// invoices in the database only.

#include <stdexcept>

#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/console/Replicacao.h"
#include "src/edoc/cancel/U_Inutilizacao_eDoc.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The id of a cancellation's reception or destination order: NULL when neither the
// dialog nor the note's row names one; else the row's value when the dialog handled
// several notes row by row, otherwise the dialog's.
QVariant idOuNulo(int doDialogo, double daNota, bool porNota) {
    // The test and the choice are separate: a value from 1 up in either source is enough for an
    // id. With doDialogo 12, daNota 0 and porNota false the result is 12; with 0 and 0 it is NULL,
    // so the procedure never receives 0 in place of a missing order.
    if (doDialogo < 1 && daNota < 1) return QVariant();
    return porNota ? QVariant(daNota) : QVariant(double(doDialogo));
}

}  // namespace

// Prepares the two queries that the cancellation reopens for each note and hangs the actions on
// the console. It has to run before the first click, since the methods below only set parameters
// and open.
void TF_eDoc::criaCancelamento() {
    Q_cancelamento.Name = QStringLiteral("Q_cancelamento");
    // DATA_CANCELAMENTO_NFE is the date handed to the database package: the one already on the
    // note, or the server's current time, without fractions, when the note has none.
    Q_cancelamento.SQL = {
        QStringLiteral("SELECT CHAVE_ACESSO, ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, JUSTIFICATIVA_CANCELAMENTO,"),
        QStringLiteral("       DATA_EMISSAO, NVL(DATA_CANCELAMENTO, LOCALTIMESTAMP(0)) DATA_CANCELAMENTO_NFE"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL"),
        QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    Q_MDFeDocumentos.Name = QStringLiteral("Q_MDFeDocumentos");
    // One statement serves both kinds of document, and the caller passes 0 for the one it does not
    // ask about. With ID_NOTA_FISCAL 57 and ID_CTE 0 the test :ID_CTE = 0 opens the first half and
    // :ID_NOTA_FISCAL = 0 closes the second. DESCRICAO_SITUACAO is the text that cancelarNFe puts
    // in its refusal.
    Q_MDFeDocumentos.SQL = {
        QStringLiteral("SELECT M.ID_MDFE, M.SITUACAO_MDFE, SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE, 'NF'), 1, 100)"),
        QStringLiteral("       DESCRICAO_SITUACAO"),
        QStringLiteral("  FROM ORBEX_FIS.MDFE M JOIN ORBEX_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = M.ID_MDFE"),
        QStringLiteral(" WHERE D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND :ID_CTE = 0"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT M.ID_MDFE, M.SITUACAO_MDFE, SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE, 'NF'), 1, 100)"),
        QStringLiteral("  FROM ORBEX_FIS.MDFE M JOIN ORBEX_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = M.ID_MDFE"),
        QStringLiteral(" WHERE D.ID_CTE = :ID_CTE AND :ID_NOTA_FISCAL = 0"),
        QStringLiteral(" ORDER BY 1"),
    };
    btnCancela->OnClick = [this](ui::TObject* s) { btnCancelaClick(s); };
    // The argument is the type that the voiding dialog keeps: 0 for NF-e and 1 for NFS-e, which
    // there selects both the list shown and the manager's address.
    acoesFamilia[static_cast<int>(Familia::NFe)].inutilizar = [this] { inutilizarNumeracao(0); };
    acoesFamilia[static_cast<int>(Familia::NFSe)].inutilizar = [this] { inutilizarNumeracao(1); };
}

// ---- Voiding of number ranges ----------------------------------------------------------------

void TF_eDoc::inutilizarNumeracao(double tipo) {
    // Runs the voiding dialog once. Company and type must be set before ShowModal, because the
    // dialog opens its queries with them when it is shown.
    auto* dialogo = ui::Create<TF_Inutilizacao_eDoc>(this);
    F_Inutilizacao_eDoc = dialogo;
    try {
        // The company of the open parameters comes first; the current company serves when that
        // query is closed or has no row.
        dialogo->codigoEmpresa = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                     ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
                                     : EmpresaAtual().toDouble();
        dialogo->setarTipoInutilizacao(tipo);
        dialogo->ShowModal();
    } catch (...) {
        // The dialog is freed on the failing path as well as on the normal one, and its destructor
        // clears F_Inutilizacao_eDoc, so the global does not keep pointing at a dead form.
        dialogo->Free();
        throw;
    }
    dialogo->Free();
}

// ---- The button and the frame ----------------------------------------------------------------

void TF_eDoc::btnCancelaClick(ui::TObject*) {
    // 1.
    try {
        // An EAbort from the date check ends the click quietly; an exception of another kind
        // leaves the handler.
        validarDataFaturamentoRomaneio();
    } catch (const db::EAbort&) {
        return;
    }
    if (FSemControle_) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem "
                                      "Controle."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    cancelarFacade();
}

// Sends the click to the family of the visible tab. For NF-e it only fills a TCancelamentoNotas,
// the question and the callbacks, and leaves the work to cancelarNotasSelecionadas, so another
// caller can run the same flow with its own texts and steps.
void TF_eDoc::cancelarFacade() {
    // 2. The MDF-e and NFS-e requests come with those documents.
    const Familia familia = familiaAtual();
    if (familia == Familia::CTe) {
        cancelarFacadeCTe();
        return;
    }
    if (familia == Familia::MDFe) {
        cancelarFacadeMDFe();
        return;
    }
    if (familia != Familia::NFe) {
        faltaDesenvolver();
        return;
    }
    TCancelamentoNotas cancelamento;
    cancelamento.pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?");
    cancelamento.limparProgresso = true;
    // This callback and aposConfirmada are called without a test for being set, so whoever fills
    // the structure must supply them. Just aposCancelar may stay empty.
    cancelamento.habilitar = [this](bool sim) { habilitaBotoes(sim, false); };
    cancelamento.aposCancelar = [this] {
        if (utilizaSistemaMonitoramento) cancelarIntegracaoViagem();
    };
    cancelamento.aposConfirmada = [this] { GroupCancelamento->SetVisible(true); };
    cancelarNotasSelecionadas(cancelamento);
}

// Runs one whole cancellation: selection, checks, question, dialog, the loop over the notes and
// the callbacks. Errors end here: an EAbort is silent because the check already showed its
// message, and other standard exceptions go to the progress log in red after the notes are
// selected again.
void TF_eDoc::cancelarNotasSelecionadas(const TCancelamentoNotas& cancelamento) {
    TF_eDocCancelamento* dialogo = nullptr;
    try {
        db::Query& notas = selecionarNFe();
        verificaSelecaoCancelamento(notas);
        if (ui::MessageDlg(cancelamento.pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
            // The dialog is created here and not in gerenciaCancelamento because it must outlive
            // its own closing: cancelarNFeBanco still reads from it, for each note, whether
            // several documents were handled.
            dialogo = ui::Create<TF_eDocCancelamento>(this);
            F_eDocCancelamento = dialogo;
            dialogo->imprime = cancelamento.imprime;
            if (cancelamento.limparProgresso) RichProgresso->Clear();
            // The justification and the confirmation of an earlier run are wiped before the dialog
            // opens. Closing it without an answer then leaves the flag false, and
            // gerenciaCancelamento stops before touching a note.
            vJustificativaCancelamento.clear();
            vCancelamentoConfirmado = false;
            cancelamento.habilitar(false);
            gerenciaCancelamento(selecionarNFe());
            if (cancelamento.aposCancelar) cancelamento.aposCancelar();
        }
        if (vCancelamentoConfirmado && TabSheetNFe->TabVisible()) cancelamento.aposConfirmada();
    } catch (const db::EAbort&) {
        // A refused check said why.
    } catch (const std::exception& e) {
        // The selection is restored before the error is written; the empty first log line sets the
        // message apart from what stood there.
        reselecionarNotas(Q_NFeSelecionada);
        exibirLog({}, ui::clRed);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    if (dialogo != nullptr) {
        // The global is cleared before the form is freed, since gerenciaCancelamento and
        // cancelarNFeBanco take a non-null pointer to mean that the dialog exists.
        F_eDocCancelamento = nullptr;
        dialogo->Free();
    }
    // Reached after a refusal, a "No", a logged error or a finished run alike, so the buttons that
    // were switched off come back.
    cancelamento.habilitar(true);
}

// ---- The selection ---------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoCancelamento(db::DataSet& notas) {
    // The set belongs to one selection: it is emptied here, filled by the loop and read by
    // gerenciaCancelamento, which skips the notes in it. The checks must therefore run before the
    // cancellation and on the same selection.
    notasComOcorrencia_.clear();
    int contadas = 0;
    int scan = 0;
    QStringList naoAutorizadas;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const int numero = notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger();
        // 3.1
        if (VerificaBO(id)) {
            // The number is padded to eight digits, so note 1234 is shown as [00001234]. A return
            // occurrence takes just this note out of the run, while the refusals after the loop
            // stop all of it.
            ui::MessageDlg(QStringLiteral("Nota fiscal [") + QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) +
                               QStringLiteral("] \r\ncontem Ocorrencia de Devolução não podendo ser cancelada!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            notasComOcorrencia_.insert(id);
            continue;
        }
        // 3.2
        ++contadas;
        // The numbers are gathered instead of refusing at the first one, so that a single message
        // names each note that is not authorised.
        if (notas.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") naoAutorizadas << QString::number(numero);
        if (notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 3) ++scan;
    }
    // 3.3
    const auto recusa = [](const QString& texto) {
        // Shows the reason and throws, so the checks below run in order and the first that fails
        // is the only one reported. The EAbort is caught in cancelarNotasSelecionadas.
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    };
    if (!naoAutorizadas.isEmpty())
        recusa(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(u',') +
               QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    // Notes with an occurrence were not counted, so a selection made up of nothing else is refused
    // here. Of three notes with one occurrence, contadas is 2 and the run goes on.
    if (contadas == 0) recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    edoc::TFormaEmissao forma;
    // Emission form 3 is the SCAN mode that the message names. One note issued in that mode is
    // enough to require that the console be set to it too.
    formaEmissaoSelecionada(forma);
    if (forma.codigo != 3 && scan > 0)
        recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                              "transmitida em Contigência SCAN "));
    // This flag and the next are read as they stand and not worked out here, so they must already
    // reflect the current selection.
    if (V_ValidaSigSifApuracaoFechamentoAbate)
        recusa(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                              "SIGSIF. Caso seja necessário reabra a apuração.!"));
    if (V_ExistGuiaRecolhimento)
        recusa(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) "
                              "Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento "
                              "ICMS Antes de prosseguir com o cancelamento."));
}

// The occurrence is tied to the order and not to the note: a note counts as having one when its
// SEQUENCIAL_PEDIDO appears among the occurrence items. COUNT(*) yields a row even when nothing
// matches, which is why the field is read without an IsEmpty test.
bool TF_eDoc::VerificaBO(double AID_NFe) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B ON B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(AID_NFe);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

// Tells whether a manifest stands in the way of the cancellation. The caller gives the id of one
// document and 0 for the other.
bool TF_eDoc::existeMDFeAtivoDocumento(double id_cte, double id_nota_fiscal) {
    Q_MDFeDocumentos.Close();
    Q_MDFeDocumentos.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    Q_MDFeDocumentos.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    Q_MDFeDocumentos.Open();
    // A document on no manifest is free to be cancelled. Situations D and C do not block it;
    // another one does. The query stays open on purpose, because cancelarNFe reads the description
    // for its message right after a true result.
    if (Q_MDFeDocumentos.IsEmpty()) return false;
    const QString situacao = Q_MDFeDocumentos.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
    return situacao != u"D" && situacao != u"C";
}

// ---- The cancellation of the selected notes -----------------------------------------------------

void TF_eDoc::gerenciaCancelamento(db::DataSet& notas) {
    // 1.
    Q_ParametrosVendas.Close();
    // The company is bound by position, so it must remain the first parameter of
    // Q_ParametrosVendas. Reopening the query makes UTILIZA_NFE, read below, that of the company
    // now in Q_Parametros.
    Q_ParametrosVendas.GetParams().Items(0).SetValue(Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ParametrosVendas.Open();
    // 2.
    if (F_eDocCancelamento != nullptr) {
        F_eDocCancelamento->MemoJustificativaCancelamento->Clear();
        // ShowModal returns when the dialog closes, so the justification, the motive and the
        // confirmation have to be in the members by then; the rest of the run reads them from
        // there.
        F_eDocCancelamento->ShowModal();
    }
    // 3.
    if (!vCancelamentoConfirmado) return;
    // 4.
    consultarStatusServicoNFe();
    // 5.
    const bool utilizaNFe = Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 0;
    // Each note has its own transaction. If the second of three fails, the first stays cancelled,
    // the third is not tried, and the exception goes on to the caller once the notes are selected
    // again. A note that is merely refused returns normally and the loop moves to the next.
    try {
        for (notas.First(); !notas.Eof(); notas.Next()) {
            const double id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            // The user was already told about these notes during the checks, so they are passed
            // over without another message.
            if (notasComOcorrencia_.count(id) != 0) continue;
            if (utilizaNFe)
                cancelarNFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), id);
            else
                cancelarNotaImpressa(id);
        }
    } catch (...) {
        reselecionarNotas(notas);
        throw;
    }
    // 6.
    reselecionarNotas(notas);
}

// Loads the note's current row. It has to come before cancelarNFeBanco, which takes the stored
// justification from it and whose callers take the cancellation date. Closing first forces a new
// read even when the same note is asked for again.
void TF_eDoc::abrirCancelamento(double id_nota) {
    Q_cancelamento.Close();
    Q_cancelamento.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
    Q_cancelamento.Open();
}

// Cancels one electronic note. The database is cancelled first and left uncommitted, then the
// manager is asked, and the situation it reports decides between Commit and Rollback. A failure of
// the package thus stops the request from being sent, and a refusal by the manager undoes the
// package's work.
void TF_eDoc::cancelarNFe(const QString& chave_acesso, double id_nota) {
    db::Database& base = db::Data_Base();
    // Taken before the try because the handler needs it to choose its message. A closed parameter
    // query counts as a company with NF-e.
    const bool utilizaNFe = [this] {
        if (!Q_ParametrosVendas.Active()) return true;
        return Q_ParametrosVendas.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 0;
    }();
    try {
        // 1.
        abrirCancelamento(id_nota);
        // The situation comes from the database and not from the selection grid, which may have
        // been read before another user changed the note.
        if (Q_cancelamento.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") {
            ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
                                          "\"Autorizada\"!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        // 2.
        if (existeMDFeAtivoDocumento(0, id_nota)) {
            ui::MessageDlg(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que "
                                          "está com a situação \"") +
                               Q_MDFeDocumentos.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() +
                               QStringLiteral("\"!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        // 3. and 4.
        setarNFeProcessamento(id_nota);
        vRetornoCancelamento.clear();
        if (!vCancelamentoConfirmado) return;
        // 5.
        exibirLog(QStringLiteral("Configurando Cancelamento..."), ui::clBlack);
        // A transaction that is already open is joined rather than nested. Whichever it is, the
        // Commit or Rollback below ends it.
        if (!base.InTransaction()) base.StartTransaction();
        // 6.
        cancelarNFeBanco(id_nota, Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        const bool nfse = nfseAtiva();
        // Service notes use a request of their own and finish inside this branch, so the key-based
        // request further down is not made for them.
        if (nfse) {
            // 7.
            const edoc::TRetornoManager retorno = cancelarNFSeManager(id_nota);
            // 9.
            if (retorno.situacao == u"C") {
                // The note shows cancelled as soon as the manager confirmed it.
                db::Query q(base);
                // The update runs in the transaction that holds the package's cancellation, so
                // both are committed together. When the manager gives no date, NVL records the
                // server's time instead.
                q.SQL = {
                    QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'C', PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"),
                    QStringLiteral("       DATA_CANCELAMENTO = NVL(CAST(TO_TIMESTAMP(NULLIF(:DATA, ''), 'DD/MM/YYYY HH24:MI:SS') AS TIMESTAMP),"),
                    QStringLiteral("                               LOCALTIMESTAMP(0))"),
                    QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
                };
                q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(retorno.protocoloCancelamento.trimmed());
                q.ParamByName(QStringLiteral("DATA")).SetAsString(retorno.dataCancelamento.trimmed());
                q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
                q.ExecSQL();
                base.Commit();
            } else
                base.Rollback();
            exibirLog({}, ui::clGreen);
            exibirLog(vRetornoCancelamento, ui::clGreen);
            vRetornoCancelamento.clear();
            return;
        }
        // 8. Every value goes encoded: the justification reaches the manager as typed.
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), ui::clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), ui::clBlack);
        const QString chave = Q_cancelamento.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        // The justification is read after cancelarNFeBanco on purpose: if the dialog left it
        // blank, that call filled it in, and the manager receives the same text as the database.
        const QString resposta = IdHTTP1.PostCampos(
            edoc::endpoint::cancela(edoc::endpoint::nfe),
            {{QStringLiteral("ChaveNota"), chave},
             {QStringLiteral("Justificativa"), vJustificativaCancelamento},
             {QStringLiteral("CNPJ"), Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString()},
             {QStringLiteral("Grupo"), Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString()}});
        // The reply is checked for an error before it is taken apart. An exception here goes to
        // the handler below, which rolls back the held cancellation.
        edoc::validaException(resposta, delimitador_);
        const edoc::TRetornoManager retorno = validaRetornoCancelamento(resposta, id_nota, chave_acesso);
        // 9.
        if (retorno.situacao == u"C") {
            // The commit comes before the marking because setarSituacaoNFeCancelada writes in a
            // transaction of its own. The last argument says that the package has already run, so
            // it is not run again. A failure from here on no longer undoes the package's work.
            base.Commit();
            setarSituacaoNFeCancelada(id_nota, chave, retorno.protocoloCancelamento, retorno.dataCancelamento, true);
            cancelarFaturamentoSupplier(id_nota);
        } else {
            // The note stays in processing for the resolve.
            base.Rollback();
        }
        exibirLog({}, ui::clGreen);
        // 10.
        exibirLog(vRetornoCancelamento, ui::clGreen);
        vRetornoCancelamento.clear();
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        // The sales parameters are opened again if the failure found them closed, so that code
        // after the error can still read them.
        if (!Q_ParametrosVendas.Active()) {
            Q_ParametrosVendas.GetParams().Items(0).SetValue(Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
            Q_ParametrosVendas.Open();
        }
        // The transaction may already have been ended by the commit above, hence the test. The
        // rollback comes before the message box, so no transaction stays open while the user reads
        // it.
        if (base.InTransaction()) base.Rollback();
        if (utilizaNFe)
            ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                          "vermelho no campo \"Progresso\" !"),
                           ui::MsgDlgType::Error, ui::mbOK);
        else
            ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") +
                               mensagem,
                           ui::MsgDlgType::Error, ui::mbOK);
        // The error is thrown on after the box so that the loop in gerenciaCancelamento stops and
        // cancelarNotasSelecionadas writes the text in red, where the message tells the user to
        // look.
        throw std::runtime_error(mensagem.toStdString());
    }
}

// Splits two concerns: the reply gives only the message for the log, while the situation returned,
// on which the commit depends, comes from a new query of the note by its key.
edoc::TRetornoManager TF_eDoc::validaRetornoCancelamento(const QString& retorno, double id_nota,
                                                           const QString& chave_acesso) {
    // The reply is the event's protocol, code and text: the text is the message.
    QString resto = retorno;
    // Each pass drops the text up to and including one delimiter. With ";" the reply
    // "P1;101;Texto" becomes "101;Texto" and then "Texto". A reply with fewer delimiters keeps
    // what is left, and an empty delimiter leaves it whole.
    for (int i = 0; i < 2; ++i) {
        const qsizetype p = delimitador_.isEmpty() ? -1 : resto.indexOf(delimitador_);
        resto = p < 0 ? resto : resto.mid(p + delimitador_.size());
    }
    vRetornoCancelamento = resto;
    edoc::TRetornoManager consultado;
    consultarNFePorChave(chave_acesso, consultado, id_nota);
    return consultado;
}

// Stores the answer for the whole run: the same justification, motive and orders serve each note
// of the loop. Without cancelamento_nota set to true, no note is sent or changed.
void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota) {
    vJustificativaCancelamento = justificativa;
    vMotivoCancelamentoNota = motivo;
    vReimprimeNota = reimprime;
    vIdRecepcaoProduto = id_recepcao_produto;
    vSequencialPedidoDestino = sequencial_pedido_destino;
    vCancelamentoConfirmado = cancelamento_nota;
}

// ---- The database side ---------------------------------------------------------------------------

void TF_eDoc::cancelarNFeBanco(double id_nota, const QDateTime& data_cancelamento) {
    // 1.
    if (vJustificativaCancelamento.trimmed().isEmpty()) {
        // The justification already stored on the note is used only if Q_cancelamento has its row;
        // otherwise the fixed text below applies.
        const QString daNota = Q_cancelamento.Active() && !Q_cancelamento.IsEmpty()
                                   ? Q_cancelamento.FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsString()
                                   : QString();
        // The result goes into the member and not into a local variable, because cancelarNFe posts
        // the same member to the manager afterwards. With nothing typed, a note that holds "Pedido
        // duplicado" sends that text, and a note without one sends the default.
        vJustificativaCancelamento =
            daNota.trimmed().isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : daNota;
    }
    // 2. The row of the note in the selection, when it is there.
    double recepcaoNota = 0;
    double destinoNota = 0;
    // When the note is not in the selection both ids stay 0, which idOuNulo treats as absent. A
    // successful Locate also moves the cursor of Q_NFeSelecionada to this note.
    if (Q_NFeSelecionada.Active() && Q_NFeSelecionada.Locate(QStringLiteral("ID_NOTA_FISCAL"), id_nota)) {
        recepcaoNota = Q_NFeSelecionada.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
        destinoNota = Q_NFeSelecionada.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsFloat();
    }
    // Without a dialog the ids given to dadosCancelamento are the ones used, since there is no
    // row-by-row handling to look at.
    const bool porNota = F_eDocCancelamento != nullptr && F_eDocCancelamento->vVariosDocumentosComLeitor;
    try {
        // No transaction is started or ended here: the caller owns it, and both procedures run on
        // its connection. The user is set before cancelar_nfe so that the call is already in place
        // when the note is changed.
        db::StoredProc usuario(db::Data_Base(), QStringLiteral("orbex.pkg_orbex.set_usuario"));
        usuario.AddParam(QStringLiteral("p_usuario")).SetAsString(UsuarioBanco().trimmed());
        usuario.ExecProc();
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_nfe.pkg_nota_fiscal.cancelar_nfe"));
        proc.AddParam(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
        proc.AddParam(QStringLiteral("reimprime_nota")).SetAsInteger(vReimprimeNota);
        proc.AddParam(QStringLiteral("justificativa")).SetAsString(vJustificativaCancelamento);
        proc.AddParam(QStringLiteral("data_cancelamento")).SetAsDateTime(data_cancelamento);
        proc.AddParam(QStringLiteral("motivo_cancelamento")).SetAsString(vMotivoCancelamentoNota);
        proc.AddParam(QStringLiteral("id_recepcao_fisica")).SetValue(idOuNulo(vIdRecepcaoProduto, recepcaoNota, porNota));
        proc.AddParam(QStringLiteral("sequencia_pedido_destino"))
            .SetValue(idOuNulo(vSequencialPedidoDestino, destinoNota, porNota));
        proc.ExecProc();
    } catch (const std::exception& e) {
        // 3.
        throw std::runtime_error(TraduzMensagemErro(QString::fromUtf8(e.what())).toStdString());
    }
}

// Records on the note what the manager returned: the XML, the protocol, the date and situation C.
// Pass canceladaNoBanco as true if cancelarNFeBanco has already been committed for this note, and
// false if the package still has to run as part of this write.
void TF_eDoc::setarSituacaoNFeCancelada(double id_nota, const QString& chave, const QString& protocolo,
                                        const QString& dataCancelamento, bool canceladaNoBanco) {
    db::Database& base = db::Data_Base();
    try {
        // 1. The note's row, also when the query holds another note's.
        if (!Q_cancelamento.Active() || Q_cancelamento.IsEmpty() ||
            Q_cancelamento.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() != id_nota)
            abrirCancelamento(id_nota);
        // 2.
        const QString xml = buscarXmlCancelamento(chave);
        // 3. and 4. One transaction, the replication switch turned off again on every path.
        edoc::escreverComReplicacao(base, [&] {
            // The XML was fetched before this point, so no transaction waits for the network while
            // the row is being written.
            db::Query q(base);
            q.SQL = {
                QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET XML_CANCELAMENTO = :XML, PROTOCOLO_CANCELAMENTO = :PROTOCOLO,"),
                QStringLiteral("       SITUACAO = 'C',"),
                QStringLiteral("       DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
                QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
            };
            // The XML may be empty when it could not be obtained; the note is marked cancelled all
            // the same.
            q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
            q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo.trimmed());
            q.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(dataCancelamento.trimmed());
            q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
            q.ExecSQL();
        }, [&] {
            // The package undoes the note's stock and order links: once per cancellation.
            if (!canceladaNoBanco)
                cancelarNFeBanco(id_nota, Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        });
    } catch (const std::exception& e) {
        // 5.
        throw std::runtime_error(e.what());
    }
}

// Fetches the cancellation XML as an optional extra. A failed request, an error reply or a missing
// closing tag gives an empty string instead of an exception, so a cancellation that the manager
// has confirmed is not held up by it.
QString TF_eDoc::buscarXmlCancelamento(const QString& chave) {
    try {
        const QString resposta = IdHTTP1.Get(edoc::endpoint::xmlCancelamentoNFe(chave));
        edoc::validaException(resposta, delimitador_);
        const QString fim = QStringLiteral("</procCancNFe>");
        // The first nine characters are dropped and whatever follows the closing tag is cut. The
        // tag has 14 characters, so if it is found at position 100, the first 114 characters are
        // kept.
        const QString texto = resposta.mid(9);
        const qsizetype p = texto.indexOf(fim);
        return p < 0 ? QString() : texto.left(p + fim.size());
    } catch (const std::exception&) {
        return {};
    }
}

// ---- Companies without NF-e -------------------------------------------------------------------

void TF_eDoc::cancelarNotaImpressa(double id_nota) {
    // The database-only counterpart of cancelarNFe: the same row, situation and confirmation are
    // checked, but no manager is asked and the commit follows the package directly.
    db::Database& base = db::Data_Base();
    abrirCancelamento(id_nota);
    // The stored situation is the same A as for electronic notes; only the word shown to the user
    // differs.
    if (Q_cancelamento.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
                                      "\"Impressa\"!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    vRetornoCancelamento.clear();
    if (!vCancelamentoConfirmado) return;
    try {
        if (!base.InTransaction()) base.StartTransaction();
        cancelarNFeBanco(id_nota, Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        base.Commit();
    } catch (const std::exception& e) {
        // The setting decides only whether a box is shown. The rollback and the exception happen
        // in either case, so the loop stops and the text still reaches the red log.
        if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
            ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                                          "vermelho no campo \"\"Progresso\"\" !"),
                           ui::MsgDlgType::Error, ui::mbOK);
        if (base.InTransaction()) base.Rollback();
        throw std::runtime_error(e.what());
    }
}
