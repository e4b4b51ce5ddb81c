// The console's CT-e send and resolve: the batch of the ticked CT-e posted to the e-doc
// manager and read back CT-e by CT-e from the batch consult, the resolve of CT-e left in
// processing, and what each reply writes on the CT-e (situations D typing, P processing,
// A authorised, G denied, C cancelled; emission form, protocol, dates and XML).

#include <exception>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/console/Escrita.h"
#include "src/edoc/console/Replicacao.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

namespace {

// toStdString writes UTF-8, and the handlers here read what() back with fromUtf8, so accented
// messages survive the trip. Any other encoding on either side would garble them in the log.
[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

using edoc::executaEscrita;

// Puts the situation's message and a carriage return before the cause and leaves the throwing to
// falhaEscrita. The prefix must be UTF-8, as it is read with fromUtf8.
[[noreturn]] void falhaSituacao(const char* prefixo, const std::exception& e) {
    edoc::falhaEscrita(QString::fromUtf8(prefixo) + u'\r', e);
}

}  // namespace

// ---- Send -----------------------------------------------------------------------------------

void TF_eDoc::enviarCTe(db::Query& selecao) {
    // 1.
    if (!verificaSelecaoEnvioCTe(QStringLiteral("E"))) return;
    // A failed status consult or batch jumps over the endorsement to a handler. Both handlers
    // refresh the selection, because some CT-e may have changed situation before the failure.
    try {
        // 2.
        if (!selecao.IsEmpty()) consultarStatusCTe();
        // 3.
        RichProgresso->Clear();
        edoc::TRetornoManager retorno;
        enviarLoteCTe(selecao, retorno);
        exibirLog({}, ui::clBlack);
        // 4. The endorsement ticks the sent CT-e again, the list with their new situations.
        averbarSeguroCTe(selecao);
    } catch (const db::EAbort&) {
        // EAbort ends the send without a line in the log; other exceptions are also shown there in
        // red.
        atualizarSelecaoCTe(selecao);
    } catch (const std::exception& e) {
        // 5.
        atualizarSelecaoCTe(selecao);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// "E" checks for sending and any other value for resolving. The result is a bool and the checks do
// not stop at the first failure, so the user can get several messages in one run. The rows come
// from Q_CTeSelecionado, whatever query the caller holds.
bool TF_eDoc::verificaSelecaoEnvioCTe(const QString& operacao) {
    const bool envio = operacao == u"E";
    bool valido = true;
    db::Query& selecao = Q_CTeSelecionado;
    // 1.
    if (selecao.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    // 2.
    bool fora = false;
    // One bad row refuses the whole selection. A closed CT-e in P fails with "E" and passes with
    // "R"; an open one (FECHADO = 0) fails with both.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName(QStringLiteral("FECHADO")).AsInteger() == 0 ||
            selecao.FieldByName(QStringLiteral("SITUACAO")).AsString() != (envio ? u"D" : u"P"))
            fora = true;
    if (fora) {
        ui::MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão "
                                              "resolver caso tenha CTe em Processamento.")
                             : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão "
                                              "enviar caso tenha CTe em Digitação."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    // 3. The NF-e that a shipping list's CT-e haul must be authorised first.
    if (envio && viagemRomaneioComCTe()) {
        // The CT-e are taken from ORBEX.CLAUSULA_IN under key 1, not from the cursor above, so
        // that table must already hold the ids of the selection. NVL turns a null NF-e situation
        // into a blank; without it the comparison with 'A' would be unknown and the note would
        // slip through.
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("SELECT C.NUMERO_DOCUMENTO CTE, NF.NUMERO_DOCUMENTO NFE"),
            QStringLiteral("  FROM ORBEX_FIS.CTE C"),
            QStringLiteral("  JOIN ORBEX_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"),
            QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
            QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
            QStringLiteral("   AND NVL(NF.SITUACAO, ' ') <> 'A'"),
            QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO, NF.NUMERO_DOCUMENTO"),
        };
        q.Open();
        QStringList lista;
        for (; !q.Eof(); q.Next())
            lista << QStringLiteral("CTe ") + q.FieldByName(QStringLiteral("CTE")).AsString() + QStringLiteral(" - NFe ") +
                         q.FieldByName(QStringLiteral("NFE")).AsString();
        // One entry per pair of CT-e and NF-e, so a CT-e with two pending notes is listed twice:
        // "CTe 10 - NFe 55,CTe 10 - NFe 56".
        if (!lista.isEmpty()) {
            ui::MessageDlg(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r") +
                               lista.join(u','),
                           ui::MsgDlgType::Warning, ui::mbOK);
            valido = false;
        }
    }
    // 4.
    if (envio && retornaFormaEmissaoCTe().codigo == 5 && motivoContingencia().trimmed().isEmpty()) {
        // Form 5 is the one for which setarFormaEmissaoCTe stores this reason as the
        // justification, so a reason of blanks only is refused before anything is written.
        ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), ui::MsgDlgType::Warning,
                       ui::mbOK);
        valido = false;
    }
    return valido;
}

// Each valid CT-e goes from D to P before the batch is posted, and a failure in this method does
// not put it back to D. Such a CT-e is refused by a new send and accepted by the resolve, which
// works on P.
void TF_eDoc::enviarLoteCTe(db::Query& selecao, edoc::TRetornoManager& retorno) {
    try {
        // 1.
        if (consultarNumeroAutomatico(QStringLiteral("CTE")) == u"1")
            falha(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática "
                                 "ativa no ManagerEdoc."));
        // 2.
        exibirLog(QStringLiteral("Montando lote de envio CTe..."), ui::clBlack);
        QStringList lote;
        // gerarLoteCTe fills the opening lines of the batch and returns its number, which the
        // consult after the post uses to find the replies. The format line must be added before
        // the first CT-e.
        const int numeroLote = gerarLoteCTe(lote);
        lote << QStringLiteral("Formato=tx2");
        // 3.
        int incluidos = 0;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const double id = selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
            const QString numero = selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
            // Validation comes before the reservation, so a CT-e that fails it stays in D and the
            // rest of the batch goes on.
            if (!validarCTe(numero, id)) continue;
            TCTe cte;
            cte.id_cte = static_cast<int>(id);
            // Called before gerarTX2CTe, so the CT-e row and cte both carry the emission form when
            // the text is generated.
            setarFormaEmissaoCTe(cte);
            // Taken from typing in one statement: a CT-e another workstation sent since
            // the selection was checked is refused, never sent twice.
            db::Query reserva(db::Data_Base());
            reserva.SQL = {
                QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO)"),
                QStringLiteral(" WHERE ID_CTE = :ID_CTE AND SITUACAO = 'D'"),
            };
            reserva.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
            reserva.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id);
            reserva.ExecSQL();
            // No row changed means the CT-e was no longer in D. The exception ends the whole batch
            // before the post, so none of its CT-e is sent by this run.
            if (reserva.RowsAffected() == 0)
                falha(QStringLiteral("Atenção! O CTe ") + numero +
                      QStringLiteral(" não está mais em Digitação: ele já foi enviado por outra estação."));
            gerarTX2CTe(cte);
            lote << cte.CTe;
            ++incluidos;
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" adicionado ao lote."), ui::clBlack);
        }
        // 4. A batch without any CT-e has nothing to tell the manager.
        if (incluidos == 0) {
            // Reached when validation dropped every CT-e. None was reserved, so they are still in
            // D and there is nothing to undo.
            exibirLog(QStringLiteral("Nenhum CTe passou na validação: o lote ") + QString::number(numeroLote) +
                          QStringLiteral(" não foi enviado."),
                      ui::clRed);
            return;
        }
        exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), ui::clBlack);
        // 5.
        edoc::validaException(IdHTTP1.PostCampos(edoc::endpoint::envia(edoc::endpoint::cte),
                                                 {{QStringLiteral("arquivo"), lote.join(QStringLiteral("\r\n"))}}),
                              delimitador_);
        // 6.
        const QString consulta = IdHTTP1.Get(edoc::endpoint::consultaLoteCTe(QString::number(numeroLote)));
        edoc::validaException(consulta, delimitador_);
        // 7.
        selecao.Close();
        // Reopened so that Locate searches the rows as they are after the reservations, not as
        // they were when the loop began.
        selecao.Open();
        for (const QString& linha : edoc::linhasDoRetorno(consulta)) {
            const QString chave = edoc::chaveDaLinha(linha, delimitador_);
            // A line without a key, or with a key outside the selection, is passed over. A CT-e
            // for which no line came back keeps the P of its reservation.
            if (chave.isEmpty() || !selecao.Locate(QStringLiteral("CHAVE_ACESSO"), chave)) continue;
            const double id = selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
            try {
                // Fills retorno from the line, and the next two calls depend on that: they take
                // the situation and the document from it. The try is inside the loop, so a CT-e
                // that fails does not stop the reading of the others.
                processarRetornoNFe(id, chave, retorno, false, retornaFormaEmissaoCTe().descricao, linha,
                                    edoc::ContextoRetorno::CTe);
                // With false, a reply of D is neither discarded nor written: the CT-e stays in P
                // until it is resolved.
                processarRetornoCTe(retorno, false);
                exibirRetornoCTe(retorno);
            } catch (const std::exception& e) {
                // The emission form is written again for the CT-e whose reply failed. An error in
                // this attempt is swallowed on purpose of the flow, so the log shows the first
                // error and not this one.
                try {
                    TCTe cte;
                    cte.id_cte = static_cast<int>(id);
                    setarFormaEmissaoCTe(cte);
                } catch (const std::exception&) {
                }
                exibirLog(QString::fromUtf8(e.what()), ui::clRed);
            }
        }
    } catch (const db::EAbort&) {
        // Passed on unchanged, because enviarCTe tells EAbort from the other errors by its type;
        // the handler below would turn it into a runtime_error and it would be logged in red.
        throw;
    } catch (const std::exception& e) {
        // 8.
        falha(QString::fromUtf8(e.what()));
    }
}

// The caller must set cte.id_cte first, as it selects the row to update. The description of the
// form goes back in cte, the code goes to the table.
void TF_eDoc::setarFormaEmissaoCTe(TCTe& cte) {
    const edoc::TFormaEmissao forma = retornaFormaEmissaoCTe();
    cte.descricaoFormaEmissao = forma.descricao;
    try {
        // The CASE expressions have no ELSE, so a form other than 5 writes null and clears the
        // contingency date and reason of an earlier attempt. With form 5 the row gets the server's
        // time and the reason. The reason is bound in both cases and dropped by the CASE when not
        // needed.
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.CTE SET FORMA_EMISSAO = :FORMA,"),
                QStringLiteral("       CONTINGENCIA_DATA = CASE WHEN :FORMA = 5 THEN LOCALTIMESTAMP(0) END,"),
                QStringLiteral("       CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :FORMA = 5 THEN CAST(:MOTIVO AS VARCHAR) END"),
                QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
            },
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("FORMA")).SetAsInteger(forma.codigo);
                q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(motivoContingencia());
                q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(cte.id_cte);
            });
    } catch (const std::exception& e) {
        falha(QStringLiteral("Problemas ao setar a forma de Emissão do CTe! ") + QString::fromUtf8(e.what()));
    }
}

// ---- Resolve --------------------------------------------------------------------------------

void TF_eDoc::resolverCTeFacade(db::Query& selecao) {
    // 1.
    RichProgresso->Clear();
    // Tested before the selection, so in another emission form the user gets this message alone.
    // Form 1 is also what setarSituacaoCTeDigitacao writes back.
    if (retornaFormaEmissaoCTe().codigo != 1) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return;
    }
    // 2.
    if (!verificaSelecaoEnvioCTe(QStringLiteral("R"))) return;
    try {
        if (!selecao.IsEmpty()) consultarStatusCTe();
        // 3.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            // A new reply object for each CT-e keeps the fields of one reply from showing up in
            // the next. resolverCTe logs ordinary errors itself, so the loop goes on after them;
            // an EAbort leaves it and skips the endorsement.
            edoc::TRetornoManager retorno;
            resolverCTe(selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat(),
                        selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), retorno);
            exibirLog({}, ui::clBlack);
        }
        // 4.
        averbarSeguroCTe(selecao);
    } catch (const db::EAbort&) {
        atualizarSelecaoCTe(selecao);
    } catch (const std::exception& e) {
        // 4.
        atualizarSelecaoCTe(selecao);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// The manager is consulted first and asked to resolve only if the CT-e is still unsettled there.
// Either way retorno ends up holding the reply that is applied and shown at the end.
void TF_eDoc::resolverCTe(double id_cte, const QString& chave, edoc::TRetornoManager& retorno) {
    try {
        // 1.
        exibirLog(QStringLiteral("Consultando CTe ..."), ui::clBlack);
        consultarCTe(chave, retorno, id_cte);
        // 2.
        const QString& s = retorno.situacao;
        // A settled situation such as A, C or D skips the resolve and goes straight to step 5. An
        // empty one, P, REGISTRADA, ENVIADA or REJEITADA is posted to be resolved.
        if (s != u"P" && !s.isEmpty() && s != u"REGISTRADA" && s != u"ENVIADA" && s != u"REJEITADA") {
            if (retorno.descricaoRetorno.isEmpty())
                retorno.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        } else {
            // 3.
            exibirLog(QStringLiteral("Setando parâmetros ..."), ui::clBlack);
            exibirLog(QStringLiteral("Resolvendo CTe..."), ui::clBlack);
            try {
                const QString resposta =
                    IdHTTP1.PostCampos(edoc::endpoint::resolve(edoc::endpoint::cte), {{QStringLiteral("chaveNota"), chave}});
                // Tested before validaException so that the stoppage gets its own line in the log.
                // The exception then lands in the handler below, so a stoppage also discards the
                // CT-e and returns it to typing.
                if (verificaServicoParalisado(resposta)) falha(QStringLiteral("Operação abortada."));
                edoc::validaException(resposta, delimitador_);
            } catch (const std::exception& e) {
                // 4.
                if (!QString::fromUtf8(e.what()).contains(QStringLiteral("EspdManCTeHandleNotFoundException")))
                    descartarCTe(chave);
                // Reached only if the discard worked or was skipped because the manager does not
                // hold the CT-e. When descartarCTe throws, its error replaces the first one and
                // the CT-e keeps its situation, so it is not reopened for typing while the manager
                // may still hold it.
                setarSituacaoCTeDigitacao(id_cte);
                throw;
            }
            processarRetornoNFe(id_cte, chave, retorno, true, QString(), QString(), edoc::ContextoRetorno::CTe);
        }
        // 5.
        exibirLog(QStringLiteral("Processando retorno..."), ui::clBlack);
        // With true, a reply of D discards the CT-e at the manager and returns it to typing, which
        // the send does not do.
        processarRetornoCTe(retorno, true);
        exibirRetornoCTe(retorno);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

void TF_eDoc::consultarCTe(const QString& chave, edoc::TRetornoManager& retorno, double id_cte) {
    const QString consulta = IdHTTP1.Get(edoc::endpoint::consultaChaveCTe(chave));
    edoc::validaException(consulta, delimitador_);
    // Only the first line of the reply is read, as a key names a single CT-e. value(0) gives an
    // empty string when there are no lines, where indexing would be out of range.
    edoc::lerRetornoManager(edoc::linhasDoRetorno(consulta).value(0), retorno, id_cte, delimitador_, edoc::ContextoRetorno::CTe,
                            edoc::buscarDescricaoSituacao);
    // Set after the parse, so the later writes, which find the CT-e by this id, always use the one
    // the caller asked about.
    retorno.id_documento = id_cte;
}

bool TF_eDoc::verificaServicoParalisado(const QString& retorno) {
    // The word is matched in any letter case but does not suffice: 108 or 109 must also appear
    // somewhere in the reply. With the word alone the result is false and the reply goes on to
    // validaException.
    const bool paralisado = retorno.toUpper().contains(QStringLiteral("PARALISADO"));
    if (paralisado && retorno.contains(QStringLiteral("108"))) {
        exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), ui::clRed);
        return true;
    }
    if (paralisado && retorno.contains(QStringLiteral("109"))) {
        exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), ui::clRed);
        return true;
    }
    return false;
}

// ---- Applying a reply -----------------------------------------------------------------------

void TF_eDoc::processarRetornoCTe(edoc::TRetornoManager& retorno, bool permiteDescarte) {
    // 1.
    gravarXMLCTe(retorno);
    // 2.
    const QString& s = retorno.situacao;
    // The XML was stored just above, and a failed write there throws, so the situation is not
    // changed without it. A situation outside these branches, such as E or an empty one, leaves
    // the CT-e as it is.
    const double id = retorno.id_documento;
    if (s == u"A") {
        setarSituacaoCTeAutorizado(retorno);
    } else if (s == u"G") {
        setarSituacaoCTeDenegado(id);
    } else if (s == u"C") {
        // "R" makes setarSituacaoCTeCancelado run the package's cancellation as well, besides
        // writing the situation.
        setarSituacaoCTeCancelado(id, retorno.chaveAcesso, QStringLiteral("R"));
    } else if (s == u"P") {
        setarSituacaoCTeProcessamento(id);
    } else if (s == u"D" && permiteDescarte) {
        // The discard must come first: if it throws, the CT-e is not put back to typing.
        descartarCTe(retorno.chaveAcesso);
        setarSituacaoCTeDigitacao(id);
    }
}

// The XML in the reply is preferred and the manager is asked only when there is none. A refusal by
// the manager becomes the two-blank marker, while a request that throws leaves xml empty and
// nothing is written, so a lost connection does not stop the situation from being applied.
void TF_eDoc::gravarXMLCTe(const edoc::TRetornoManager& retorno) {
    QString xml;
    try {
        xml = retorno.xmlDestinatario;
        if (xml.isEmpty()) {
            xml = IdHTTP1.Get(edoc::endpoint::xml(edoc::endpoint::cte, retorno.chaveAcesso));
            if (edoc::validaExceptionSemRetornarExcecao(xml)) xml = QStringLiteral("  ");
        }
    } catch (const std::exception&) {
        xml.clear();
    }
    if (xml.isEmpty()) return;
    // The two-blank marker only says that the XML was asked for: it never replaces an
    // XML the CT-e already keeps.
    try {
        // For real XML the marker parameter is 0 and the update replaces what is there. For the
        // two blanks, trimmed() is empty, the parameter is 1 and only a null or blank column is
        // written. Updating no row is a normal outcome here.
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.CTE SET ARQUIVO_CTE = :ARQUIVO_CTE"),
                QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
                QStringLiteral("   AND (:MARCADOR = 0 OR ARQUIVO_CTE IS NULL OR TRIM(ARQUIVO_CTE) IS NULL)"),
            },
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("ARQUIVO_CTE")).SetAsString(xml);
                q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(retorno.id_documento);
                q.ParamByName(QStringLiteral("MARCADOR")).SetAsInteger(xml.trimmed().isEmpty() ? 1 : 0);
            });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar o XML no CTe!", e);
    }
}

void TF_eDoc::descartarCTe(const QString& chave) {
    // Declared outside the try because the handler needs the text of a reply that validaException
    // rejected. If the post itself threw, it is still empty and only the exception's text can
    // match.
    QString resposta;
    try {
        resposta = IdHTTP1.PostCampos(edoc::endpoint::descarta(edoc::endpoint::cte), {{QStringLiteral("chaveNota"), chave}});
        edoc::validaException(resposta, delimitador_);
    } catch (const std::exception& e) {
        // A CT-e the manager does not hold is discarded already.
        const QString texto = QString::fromUtf8(e.what());
        if (resposta.contains(QStringLiteral("não foi encontrad")) || texto.contains(QStringLiteral("não foi encontrad"))) return;
        falha(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + texto);
    }
}

void TF_eDoc::exibirRetornoCTe(const edoc::TRetornoManager& retorno) {
    // Contingency is judged by the emission form in force now, not by the one stored on the CT-e.
    exibirRetornoDocumento(retorno, QStringLiteral("CTe"), retornaFormaEmissaoCTe().descricao == u"FS-DA");
}

void TF_eDoc::exibirRetornoDocumento(const edoc::TRetornoManager& retorno, const QString& prefixo, bool contingencia) {
    const QString& s = retorno.situacao;
    // These cases leave out the return code. P is green here only in contingency; otherwise it
    // falls to the lines below and is shown in red, like D and G.
    if (s == u"C" || (s == u"P" && contingencia)) {
        exibirLog(prefixo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : Resultado: ") + retorno.descricaoRetorno,
                  ui::clGreen);
        return;
    }
    // For CT-e 10 with code 100 the line reads "CTe: 10 : Resultado: 100  " followed by the
    // description.
    const QString linha = prefixo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : Resultado: ") +
                          retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    if (s == u"P" || s == u"D" || s == u"G")
        exibirLog(linha, ui::clRed);
    else if (s == u"A" || s == u"E")
        exibirLog(linha, ui::clGreen);
    else
        exibirLog(linha, ui::clBlack);
}

// ---- Situations -------------------------------------------------------------------------------

void TF_eDoc::setarSituacaoCTeProcessamento(double id_cte) {
    try {
        // Unlike the reservation in enviarLoteCTe, this update does not look at the current
        // situation, so it moves the CT-e to P from whatever it was. It also records the current
        // user as the one who transmitted.
        executaEscrita({QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO) WHERE ID_CTE = :ID_CTE")},
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
                    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
                });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a CTe em processamento", e);
    }
}

void TF_eDoc::setarSituacaoCTeAutorizado(const edoc::TRetornoManager& retorno) {
    // A reply in any other situation is ignored without an error, so an authorisation date and
    // protocol are never written for it.
    if (retorno.situacao != u"A") return;
    try {
        // The date arrives as text and must follow the day-first mask in the statement. Text that
        // does not fit makes the update fail, and the situation is then not written either, as the
        // three columns share one statement.
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'A',"),
                QStringLiteral("       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS'),"),
                QStringLiteral("       NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO"),
                QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
            },
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("DATA_AUTORIZACAO")).SetAsString(retorno.dataAutorizacao.trimmed());
                q.ParamByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(retorno.protocolo.trimmed());
                q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(retorno.id_documento);
            });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a CTe para Autorizada", e);
    }
}

void TF_eDoc::setarSituacaoCTeDenegado(double id_cte) {
    db::Database& base = db::Data_Base();
    // The situation and the package's cancellation run in the same replicated write, with G passed
    // to the package to mark a denial. There is no handler here, so an error reaches the caller
    // without the prefix the other situations add.
    edoc::escreverComReplicacao(base, [&] {
        executaEscrita({QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'G' WHERE ID_CTE = :ID_CTE")},
                [&](db::Query& q) { q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte); });
        db::StoredProc proc(base, QStringLiteral("orbex_fis.pkg_cte__cancelar_cte"));
        proc.AddParam(QStringLiteral("p_id_cte")).SetAsFloat(id_cte);
        proc.AddParam(QStringLiteral("p_data")).SetAsDateTime(DataHoraServidor());
        proc.AddParam(QStringLiteral("p_situacao")).SetAsString(QStringLiteral("G"));
        proc.ExecProc();
    });
}

void TF_eDoc::setarSituacaoCTeDigitacao(double id_cte) {
    try {
        // The form goes back to 1 so that a contingency form does not stay on a CT-e being
        // corrected. The contingency date and reason are left alone; setarFormaEmissaoCTe sets or
        // clears them at the next send.
        executaEscrita({QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :ID_CTE")},
                [&](db::Query& q) { q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte); });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a CTe em digitação", e);
    }
}

// A failed request or a refusal gives an empty string, not an exception, so the cancellation can
// be recorded even when its XML cannot be had.
QString TF_eDoc::buscarXMLCancelamentoCTe(const QString& chave) {
    try {
        const QString retorno = IdHTTP1.Get(edoc::endpoint::xmlCancelamentoCTe(chave));
        edoc::validaException(retorno, delimitador_);
        return edoc::xmlAteFechamento(retorno, QStringLiteral("</procEventoCTe>"));
    } catch (const std::exception&) {
        return {};
    }
}

void TF_eDoc::setarSituacaoCTeCancelado(double id_cte, const QString& chave, const QString& tipo) {
    db::Database& base = db::Data_Base();
    try {
        // 1.
        edoc::TRetornoManager consulta;
        // Consulted again to get the cancellation date. A failure here ends the method before
        // anything is written, and both requests to the manager are over before the write begins.
        consultarCTe(chave, consulta, id_cte);
        // 2.
        const QString xml = buscarXMLCancelamentoCTe(chave);
        // 3.
        edoc::escreverComReplicacao(base, [&] {
            // The XML may be empty, since buscarXMLCancelamentoCTe hides its failures; the
            // situation and the date are written all the same.
            executaEscrita(
                {
                    QStringLiteral("UPDATE ORBEX_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML,"),
                    QStringLiteral("       DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"),
                    QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
                },
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
                    q.ParamByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsString(consulta.dataCancelamento.trimmed());
                    q.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
                });
        });
        // 4.
        if (tipo == u"R") {
            // Only "R" gets here; with another value the method writes the situation, XML and date
            // and leaves the package out. The call comes after the replicated write has ended, not
            // inside it as in the denial.
            db::StoredProc proc(base, QStringLiteral("orbex_fis.pkg_cte__cancelar_cte"));
            proc.AddParam(QStringLiteral("p_id_cte")).SetAsFloat(id_cte);
            proc.AddParam(QStringLiteral("p_data")).SetAsDateTime(DataHoraServidor());
            proc.AddParam(QStringLiteral("p_situacao")).SetAsString(QStringLiteral("C"));
            proc.ExecProc();
        }
    } catch (const std::exception& e) {
        // 5.
        falhaSituacao("Problemas ao setar a CTe Cancelado", e);
    }
}
