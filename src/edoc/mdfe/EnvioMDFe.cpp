// The console's MDF-e send and resolve: the batch of the ticked manifests posted to the
// e-doc manager and read back manifest by manifest from their consults, the resolve of
// manifests left in processing, what each reply writes on the manifest (situations D
// typing, P processing, A authorised, G denied, C cancelled, E closed; emission form,
// protocol, dates and XML), and the MDF-e service status and emission mode.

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

// The text is stored as UTF-8, and the catch blocks of this console read what() back with
// fromUtf8. Both sides must agree, or the accents of the messages are lost.
[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

using edoc::executaEscrita;

// The prefix goes through fromUtf8 because the literals given to it hold accented letters. Marked
// noreturn: the callers have nothing after it.
[[noreturn]] void falhaSituacao(const char* prefixo, const std::exception& e) { edoc::falhaEscrita(QString::fromUtf8(prefixo), e); }

// For statements whose one parameter is :ID_MDFE; a statement with more values goes to
// executaEscrita with its own function.
void executaId(const QString& sql, double id) {
    executaEscrita({sql}, [id](db::Query& q) { q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id); });
}

// The XML a consult carries inside "<![CDATA[...]]>".
QString semCData(const QString& texto) {
    // The opening mark has 9 characters, hence mid(9). The closing mark is searched from the end,
    // so an earlier one inside the content does not cut it short. Without a closing mark the rest
    // is kept whole, and a text without the opening mark comes back unchanged.
    if (!texto.startsWith(QStringLiteral("<![CDATA["))) return texto;
    QString xml = texto.mid(9);
    const qsizetype fim = xml.lastIndexOf(QStringLiteral("]]>"));
    return fim < 0 ? xml : xml.left(fim);
}

}  // namespace

namespace edoc {

QString linhaLoteMDFe(const QString& linha, const QString& delimitador) {
    // Splitting by an empty delimiter would cut the line between its characters, so the line is
    // returned as it came.
    if (delimitador.isEmpty()) return linha;
    // With "|" as delimiter, "15|KEY|reason" becomes "15|KEY||reason". qMin keeps the position
    // inside a short line: "15" alone has one field, so the empty one goes to position 1 and gives
    // "15|".
    QStringList campos = linha.split(delimitador);
    // nprotenvio, chave, motivo, ...: the key consult's code comes after the key.
    campos.insert(qMin<qsizetype>(2, campos.size()), QString());
    return campos.join(delimitador);
}

}  // namespace edoc

// ---- Send -----------------------------------------------------------------------------------

void TF_eDoc::enviarMDFe(db::Query& selecao) {
    // 1. The invoices of the first manifest's shipping list.
    if (!selecao.IsEmpty()) {
        // The invoices are checked for the shipping list of the first manifest, and the message
        // names that manifest. An empty selection skips this and is reported by validaSelecaoMDFe.
        selecao.First();
        // Counts the invoices that hold the manifest back. A, T and C pass, and so does D in
        // emission form 2, the contingency; D in form 1 or an invoice without situation is
        // counted, and one is enough to stop the send.
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_MAT.NOTA_SAIDA NS"),
            QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
            QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
            QStringLiteral("   AND NVL(NF.SITUACAO, ' ') NOT IN ('A', 'T', 'C')"),
            QStringLiteral("   AND NOT (NVL(NF.SITUACAO, ' ') = 'D' AND NVL(NF.FORMA_EMISSAO, 0) = 2)"),
        };
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(selecao.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
        q.Open();
        if (q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0) {
            ui::MessageDlg(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") +
                               selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString() + QStringLiteral("\r") +
                               QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            // Raised outside the try below, so it goes to the caller, and neither the list nor its
            // ticks are touched.
            throw db::EAbort();
        }
    }
    // 2.
    if (!validaSelecaoMDFe(selecao, QStringLiteral("E"))) return;
    // From here on every handled way out goes through remarcarMDFe. Manifests may already have
    // changed situation when a failure comes, and the list must show it.
    try {
        // 3.
        consultarStatusMDFe();
        RichProgresso->Clear();
        enviarLoteMDFe(selecao);
        exibirLog({}, ui::clBlack);
        remarcarMDFe(selecao);
    } catch (const db::EAbort&) {
        // The message was already shown where the stop was raised, so nothing more is logged.
        remarcarMDFe(selecao);
    } catch (const std::exception& e) {
        // 4.
        remarcarMDFe(selecao);
        // Logged after the re-marking, so that the cause of the failure is the last line in the
        // log even if remarcarMDFe wrote one of its own.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// "E" checks a send; any other value checks a resolve. The checks do not stop at the first
// failure, so one call can show more than one message. The loop leaves the selection at its end,
// and callers go back to the first row themselves.
bool TF_eDoc::validaSelecaoMDFe(db::DataSet& selecao, const QString& operacao) {
    const bool envio = operacao == u"E";
    bool valido = true;
    if (selecao.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    bool fora = false;
    // One manifest in the wrong situation refuses the whole selection: D, D, P is refused for a
    // send, and also for a resolve. An empty selection does not enter the loop, so it gets its own
    // message alone.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != (envio ? u"D" : u"P")) fora = true;
    if (fora) {
        ui::MessageDlg(envio ? QStringLiteral("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso "
                                              "tenha MDFe em Processamento.")
                             : QStringLiteral("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar "
                                              "caso tenha MDFe em Digitação."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    // A reason made only of blanks counts as missing. A resolve does not ask for it, as
    // resolverMDFe accepts the normal mode alone.
    if (envio && retornaFormaEmissaoMDFe().codigo == 2 && motivoContingencia().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), ui::MsgDlgType::Warning,
                       ui::mbOK);
        valido = false;
    }
    return valido;
}

edoc::TRetornoManager TF_eDoc::enviarLoteMDFe(db::Query& selecao) {
    // One reply object serves all the lines of the batch. What is returned is what the last
    // processed line left in it, or an empty reply when no line matched a manifest.
    edoc::TRetornoManager retorno;
    // The numbering mode is asked first: with automatic numbering on, answered as "1", the send is
    // refused before any manifest is changed.
    try {
        // 1.
        if (consultarNumeroAutomatico(QStringLiteral("MDFE")) == u"1")
            falha(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática "
                                 "ativa no ManagerEdoc."));
        // 2.
        exibirLog(QStringLiteral("Montando lote de envio MDFe..."), ui::clBlack);
        // One lot number serves the whole batch. The number is taken from the sequence now, so a
        // send that fails later leaves a gap.
        const double numeroLote = ProximaSequencia(QStringLiteral("orbex_fis.sq_mdfe_numero_lote"));
        // The first line names the format, and the text of each manifest follows. The order
        // matters, since the lines are joined and posted as one content.
        QStringList lote{QStringLiteral("Formato=tx2")};
        // The mode is read once, so that all manifests of the batch carry the same emission form
        // and reason.
        const edoc::TFormaEmissao forma = retornaFormaEmissaoMDFe();
        // 3.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const double id = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
            const QString numero = selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
            setarFormaEmissaoMDFe(id, forma);
            // Taken from typing in one statement: a manifest another workstation sent since
            // the selection was checked is refused, never sent twice.
            db::Query reserva(db::Data_Base());
            reserva.SQL = {
                QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO)"),
                QStringLiteral(" WHERE ID_MDFE = :ID_MDFE AND SITUACAO_MDFE = 'D'"),
            };
            reserva.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
            reserva.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id);
            reserva.ExecSQL();
            // No row changed means the manifest was no longer in D when the update ran. falha then
            // ends the whole batch before anything is posted.
            if (reserva.RowsAffected() == 0)
                falha(QStringLiteral("Atenção! O MDFe ") + numero +
                      QStringLiteral(" não está mais em Digitação: ele já foi enviado por outra estação."));
            TMDFe mdfe;
            mdfe.id_mdfe = static_cast<int>(id);
            mdfe.descricaoFormaEmissao = forma.descricao;
            gerarTX2MDFe(mdfe, numeroLote);
            // gerarTX2MDFe leaves the manifest's text in mdfe.MDFe, which joins the batch here.
            lote << mdfe.MDFe;
            exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(" adicionado ao lote."), ui::clBlack);
        }
        // 4.
        exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), ui::clBlack);
        // The whole batch travels as one form field. PostCampos encodes the value, so the line
        // breaks inside it reach the manager as %0D%0A and do not split the form.
        const QString resposta = IdHTTP1.PostCampos(edoc::endpoint::envia(edoc::endpoint::mdfe),
                                                    {{QStringLiteral("arquivo"), lote.join(QStringLiteral("\r\n"))}});
        // An exception reply ends the send here. The manifests reserved above stay in P, where
        // resolverMDFe accepts them.
        edoc::validaException(resposta, delimitador_);
        // 5. A contingency line carries the key first; any other line after its first field.
        QStringList consultas;
        // The line is taken by value because its first field is cut off below.
        for (QString linha : edoc::linhasDoRetorno(resposta)) {
            if (!linha.contains(QStringLiteral("999")) && !linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA"))) {
                // With "|" as delimiter, "15|KEY|text" loses "15|" and leaves "KEY|text". A line
                // without a delimiter becomes empty and is dropped by the test on the key.
                const qsizetype pos = linha.indexOf(delimitador_);
                linha = pos < 0 ? QString() : linha.mid(pos + delimitador_.size());
            }
            const qsizetype fim = linha.indexOf(delimitador_);
            // When no delimiter is left, the whole remainder is the key.
            const QString chave = (fim < 0 ? linha : linha.left(fim)).trimmed();
            if (chave.isEmpty()) continue;
            // The batch reply gives just the keys to ask for; the situation of each manifest comes
            // from its own consult. All consults are gathered first, so an exception in one of
            // them ends the send before any reply is written to the manifests.
            const QString consulta = IdHTTP1.Get(edoc::endpoint::consultaMDFe(chave));
            edoc::validaException(consulta, delimitador_);
            consultas << edoc::linhasDoRetorno(consulta);
        }
        // 6.
        selecao.Close();
        // The selection was read before the manifests were changed, and Locate below needs their
        // access keys as stored now. Key 1 of CLAUSULA_IN still holds the same ids, so the same
        // manifests come back.
        selecao.Open();
        for (const QString& linha : consultas) {
            const QString chave = edoc::chaveDaLinha(linha, delimitador_);
            // A line without a key, or with the key of a manifest outside this selection, is
            // passed over.
            if (chave.isEmpty() || !selecao.Locate(QStringLiteral("CHAVE_ACESSO"), chave)) continue;
            const double id = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
            // Each line has its own try: a manifest whose reply fails is logged, and the loop goes
            // on with the next.
            try {
                processarRetornoNFe(id, chave, retorno, false, forma.descricao, edoc::linhaLoteMDFe(linha, delimitador_),
                                    edoc::ContextoRetorno::MDFe);
                // With false, a reply in D writes no situation and discards nothing in the
                // manager; that belongs to the resolve.
                tratarRetornoMDFe(retorno, false);
                exibirRetornoMDFe(retorno);
            } catch (const std::exception& e) {
                // The emission form is written again for a manifest whose reply failed. A second
                // failure here is dropped, so the log shows the first cause.
                try {
                    setarFormaEmissaoMDFe(id, forma);
                } catch (const std::exception&) {
                }
                exibirLog(QString::fromUtf8(e.what()), ui::clRed);
            }
        }
    } catch (const db::EAbort&) {
        // Passed on as it is, so that enviarMDFe can tell the silent stop from a failure. This
        // handler must stay before the general one, which turns whatever it catches into a plain
        // runtime_error with the same text.
        throw;
    } catch (const std::exception& e) {
        // 7.
        falha(QString::fromUtf8(e.what()));
    }
    return retorno;
}

// ---- Resolve --------------------------------------------------------------------------------

void TF_eDoc::resolverMDFe(db::Query& selecao) {
    // 1.
    RichProgresso->Clear();
    // Code 1 is the normal mode. The return comes before the try, so the list is not reopened and
    // the ticks stay.
    if (retornaFormaEmissaoMDFe().codigo != 1) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        return;
    }
    // 2.
    if (!validaSelecaoMDFe(selecao, QStringLiteral("R"))) return;
    try {
        consultarStatusMDFe();
        // resolverDocumentoMDFe logs its own failures and returns, so one manifest that fails does
        // not stop the others; an EAbort does end the loop.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            resolverDocumentoMDFe(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                                  selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
            exibirLog({}, ui::clBlack);
        }
        remarcarMDFe(selecao);
    } catch (const db::EAbort&) {
        remarcarMDFe(selecao);
    } catch (const std::exception& e) {
        // 3.
        remarcarMDFe(selecao);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// Asks the manager where a manifest stands, resolves it there when it is still open, and writes
// the outcome on it. Failures other than EAbort end in the log, so callers cannot learn of them by
// an exception.
edoc::TRetornoManager TF_eDoc::resolverDocumentoMDFe(double id_mdfe, const QString& chave) {
    edoc::TRetornoManager retorno;
    try {
        // 1.
        exibirLog(QStringLiteral("Consultando MDFe ..."), ui::clBlack);
        consultarMDFe(chave, id_mdfe, retorno);
        // 2.
        const QString& s = retorno.situacao;
        // These situations mean the manager has no final answer, an empty one included, so the
        // resolve is posted. With A, E, C, G or D the consult has already said enough, and its
        // reply is applied directly.
        if (s == u"P" || s.isEmpty() || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"REJEITADA") {
            exibirLog(QStringLiteral("Setando parâmetros ..."), ui::clBlack);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), ui::clBlack);
            try {
                edoc::validaException(
                    IdHTTP1.PostCampos(edoc::endpoint::resolve(edoc::endpoint::mdfe), {{QStringLiteral("chaveNota"), chave}}),
                    delimitador_);
            } catch (const std::exception& e) {
                // When the resolve is refused, the manifest first goes back to typing so that it
                // can be corrected and sent again.
                setarSituacaoMDFeDigitacao(id_mdfe);
                // A manifest the manager does not hold has nothing to discard. If descartarMDFe
                // itself fails, its error replaces the one being handled; otherwise throw passes
                // the original on.
                if (!QString::fromUtf8(e.what()).contains(QStringLiteral("EspdManCTeHandleNotFoundException"))) descartarMDFe(chave);
                throw;
            }
            // There is no batch line to hand over here, so the text of the reply is left empty;
            // the send passes the line it already has.
            processarRetornoNFe(id_mdfe, chave, retorno, true, QString(), QString(), edoc::ContextoRetorno::MDFe);
        } else if (retorno.descricaoRetorno.isEmpty()) {
            // 3.
            retorno.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        // 4.
        exibirLog(QStringLiteral("Processando retorno..."), ui::clBlack);
        // With true, a reply in D puts the manifest back in typing and discards it in the manager.
        tratarRetornoMDFe(retorno, true);
        exibirRetornoMDFe(retorno);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    // After a logged failure this holds whatever was filled in before it.
    return retorno;
}

void TF_eDoc::consultarMDFe(const QString& chave, double id_mdfe, edoc::TRetornoManager& retorno) {
    db::Query* ativa = queryAtiva(&Q_MDFe);
    // The settings are loaded again for the issuer of the list's current row, which is not looked
    // up from chave. This is skipped when another tab's list is the active one or when there is no
    // row to read.
    if (ativa == &Q_MDFe && Q_MDFe.Active() && !Q_MDFe.IsEmpty())
        carregarParametrosEdoc(Q_MDFe.FieldByName(QStringLiteral("EMITENTE_CNPJ")).Value());
    const QString consulta = IdHTTP1.Get(edoc::endpoint::consultaChaveMDFe(chave));
    edoc::validaException(consulta, delimitador_);
    // value(0) gives an empty line when the reply has none, where indexing would go out of range.
    // The consult by key is read as one line; further lines are ignored.
    edoc::lerRetornoManager(edoc::linhasDoRetorno(consulta).value(0), retorno, id_mdfe, delimitador_, edoc::ContextoRetorno::MDFe,
                            edoc::buscarDescricaoSituacao);
    // Set after the parsing, because the functions that write the reply find the manifest's row by
    // id_documento.
    retorno.id_documento = id_mdfe;
}

void TF_eDoc::descartarMDFe(const QString& chave) {
    try {
        // The form field is called chaveNota for a manifest too. An exception reply to the discard
        // counts as a failure and is raised with the prefix below.
        edoc::validaException(
            IdHTTP1.PostCampos(edoc::endpoint::descarta(edoc::endpoint::mdfe), {{QStringLiteral("chaveNota"), chave}}), delimitador_);
    } catch (const std::exception& e) {
        falha(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + QString::fromUtf8(e.what()));
    }
}

// ---- Applying a reply -----------------------------------------------------------------------

void TF_eDoc::tratarRetornoMDFe(const edoc::TRetornoManager& retorno, bool resolvendo) {
    // 1.
    setarXMLMDFe(retorno);
    // 2.
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    // By now the XML has been stored, and a failure there leaves the situation as it was. A word
    // not listed here, or D during a send, changes nothing more.
    if (s == u"E") {
        setarSituacaoMDFeEncerrado(retorno);
    } else if (s == u"A") {
        setarSituacaoMDFeAutorizado(retorno);
    } else if (s == u"G") {
        setarSituacaoMDFeDenegado(id);
    } else if (s == u"C") {
        setarSituacaoMDFeCancelado(id, retorno.chaveAcesso);
    } else if (s == u"P") {
        setarSituacaoMDFeProcessamento(id);
    } else if (s == u"D" && resolvendo) {
        // Typing is written before the discard, so the manifest can already be corrected even if
        // the manager refuses to discard it.
        setarSituacaoMDFeDigitacao(id);
        descartarMDFe(retorno.chaveAcesso);
    }
}

void TF_eDoc::setarXMLMDFe(const edoc::TRetornoManager& retorno) {
    // The XML that came with the reply is preferred; the manager is asked for it when the reply
    // had none.
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = semCData(edoc::linhasDoRetorno(IdHTTP1.Get(edoc::endpoint::xmlConsultaMDFe(retorno.chaveAcesso))).join(u'\n'));
        } catch (const std::exception&) {
            // Failing to fetch the XML does not hold back the situation: the empty text makes the
            // function return without writing.
            xml.clear();
        }
    }
    // An exception reply is not an XML and must not be stored as one, so the two-blank marker
    // takes its place.
    if (edoc::validaExceptionSemRetornarExcecao(xml)) xml = QStringLiteral("  ");
    if (xml.isEmpty()) return;
    // The two-blank marker only says that the XML was asked for: it never replaces an XML
    // the manifest already keeps.
    try {
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.MDFE SET ARQUIVO_MDFE = :ARQUIVO_MDFE"),
                QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"),
                QStringLiteral("   AND (:MARCADOR = 0 OR NULLIF(TRIM(ARQUIVO_MDFE), '') IS NULL)"),
            },
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("ARQUIVO_MDFE")).SetAsString(xml);
                q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(retorno.id_documento);
                // MARCADOR is 1 when the text is all blanks, and the update then reaches only a
                // manifest whose ARQUIVO_MDFE is empty. A real XML gives 0, and the condition lets
                // it replace what is there.
                q.ParamByName(QStringLiteral("MARCADOR")).SetAsInteger(xml.trimmed().isEmpty() ? 1 : 0);
            });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar o XML no MDFe!\r", e);
    }
}

QString TF_eDoc::retornaXMLCancelamentoMDFe(const QString& chave) {
    try {
        // An exception reply or a failed request gives an empty text, so a missing cancellation
        // XML does not keep setarSituacaoMDFeCancelado from recording the cancellation.
        const QString retorno = IdHTTP1.Get(edoc::endpoint::xmlCancelamentoMDFe(chave));
        edoc::validaException(retorno, delimitador_);
        return edoc::xmlAteFechamento(retorno, QStringLiteral("</procCancMDFe>"));
    } catch (const std::exception&) {
        return {};
    }
}

void TF_eDoc::exibirRetornoMDFe(const edoc::TRetornoManager& retorno) {
    // The last argument is true for contingency. The word is compared exactly, without accent and
    // in capitals, as retornaFormaEmissaoMDFe writes it.
    exibirRetornoDocumento(retorno, QStringLiteral("MDFe"), retorno.descricaoFormaEmissao == u"CONTINGENCIA");
}

// ---- Situations -------------------------------------------------------------------------------

void TF_eDoc::setarSituacaoMDFeProcessamento(double id_mdfe) {
    try {
        // Writes P whatever the present situation is. The guarded step from D to P, which protects
        // against a second send, is the reservation in enviarLoteMDFe.
        executaEscrita({QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO) WHERE ID_MDFE = :ID_MDFE")},
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
                    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
                });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a MDFe em processamento\r", e);
    }
}

void TF_eDoc::setarSituacaoMDFeAutorizado(const edoc::TRetornoManager& retorno) {
    // A reply in another situation has no authorisation to record, so the row stays untouched.
    if (retorno.situacao != u"A") return;
    try {
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'A',"),
                QStringLiteral("       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO"),
                QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"),
            },
            [&](db::Query& q) {
                // The text has to match the mask of TO_TIMESTAMP, day first; blanks around it are
                // trimmed.
                q.ParamByName(QStringLiteral("DATA")).SetAsString(retorno.dataAutorizacao.trimmed());
                q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(retorno.protocolo.trimmed());
                q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(retorno.id_documento);
            });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a MDFe para Autorizada\r", e);
    }
}

void TF_eDoc::setarSituacaoMDFeCancelado(double id_mdfe, const QString& chave) {
    try {
        edoc::TRetornoManager consulta;
        // The caller hands over just the id and the key, so the cancellation date is read from a
        // new consult. Both requests to the manager come before escreverComReplicacao, so that the
        // write does not wait on the network.
        consultarMDFe(chave, id_mdfe, consulta);
        const QString xml = retornaXMLCancelamentoMDFe(chave);
        edoc::escreverComReplicacao(db::Data_Base(), [&] {
            executaEscrita(
                {
                    QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'C', USUARIO_CANCELAMENTO = TRIM(:USUARIO),"),
                    QStringLiteral("       XML_CANCELAMENTO = :XML, DATA_CANCELAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS')"),
                    QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"),
                },
                [&](db::Query& q) {
                    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
                    q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
                    q.ParamByName(QStringLiteral("DATA")).SetAsString(consulta.dataCancelamento.trimmed());
                    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
                });
        });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a MDFe Cancelado\r", e);
    }
}

void TF_eDoc::setarSituacaoMDFeDenegado(double id_mdfe) {
    // No message is added here: a failure reaches the caller with its own text.
    edoc::escreverComReplicacao(db::Data_Base(),
                                [&] { executaId(QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE"), id_mdfe); });
}

void TF_eDoc::setarSituacaoMDFeDigitacao(double id_mdfe) {
    try {
        // Typing goes with emission form 1, the normal one. A contingency date or reason left on
        // the row is settled at the next send, when setarFormaEmissaoMDFe writes all three again.
        executaId(QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID_MDFE"), id_mdfe);
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a MDFe em digitação\r", e);
    }
}

void TF_eDoc::setarSituacaoMDFeEncerrado(const edoc::TRetornoManager& retorno) {
    // Guards the write as in the authorisation: just a reply in E carries closing data.
    if (retorno.situacao != u"E") return;
    try {
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'E',"),
                QStringLiteral("       DATA_ENCERRAMENTO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'),"),
                QStringLiteral("       NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = TRIM(:USUARIO)"),
                QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"),
            },
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("DATA")).SetAsString(retorno.dataEncerramento.trimmed());
                // The closing has its own protocol column, so the protocol of the authorisation in
                // NUMERO_PROTOCOLO stays.
                q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(retorno.protocoloEncerramento.trimmed());
                q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
                q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(retorno.id_documento);
            });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a MDFe para Enerrada\r", e);
    }
}

void TF_eDoc::setarFormaEmissaoMDFe(double id_mdfe, const edoc::TFormaEmissao& forma) {
    try {
        // A CASE without ELSE gives null, so form 1 clears the date and reason of an earlier
        // contingency, and form 2 writes the present time in whole seconds and the reason. The
        // CAST gives the bare parameter a definite type inside the CASE.
        executaEscrita(
            {
                QStringLiteral("UPDATE ORBEX_FIS.MDFE SET FORMA_EMISSAO = :FORMA,"),
                QStringLiteral("       CONTINGENCIA_DATA = CASE WHEN :FORMA = 2 THEN LOCALTIMESTAMP(0) END,"),
                QStringLiteral("       CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :FORMA = 2 THEN CAST(:MOTIVO AS VARCHAR) END"),
                QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"),
            },
            [&](db::Query& q) {
                q.ParamByName(QStringLiteral("FORMA")).SetAsInteger(forma.codigo);
                q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(forma.MotivoContingencia);
                q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
            });
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a forma de Emissão do MDFe! ", e);
    }
}

// ---- Service status and emission mode --------------------------------------------------------

edoc::TFormaEmissao TF_eDoc::retornaFormaEmissaoMDFe() {
    edoc::TFormaEmissao forma;
    // Index 1 is contingency; any other index, -1 for no choice included, counts as normal.
    if (comboModo->ItemIndex() == 1) {
        forma.codigo = 2;
        forma.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        forma.codigo = 1;
        forma.descricao = QStringLiteral("NORMAL");
    }
    // The reason is carried in the normal mode too, but setarFormaEmissaoMDFe stores it for form 2
    // only.
    forma.MotivoContingencia = motivoContingencia();
    return forma;
}

void TF_eDoc::consultarStatusMDFe() {
    // The request is shared with the other documents; the function passed reads the reply in the
    // manifest's way and updates the mode on the screen.
    consultarStatusDocumento(edoc::endpoint::mdfe, [this](const QString& retorno) { validarStatusMDFe(retorno); });
}

void TF_eDoc::validarStatusMDFe(const QString& retorno) {
    // Gives the text after a mark, skipping salto further characters. A missing mark gives an
    // empty text, so the searches that continue from it come out empty too and do not fail.
    const auto depoisDe = [](const QString& texto, const QString& marca, int salto = 0) {
        const qsizetype pos = texto.indexOf(marca);
        return pos < 0 ? QString() : texto.mid(pos + marca.size() + salto);
    };
    const auto limpo = [](QString texto) { return texto.replace(u'|', u' ').replace(u';', u' ').trimmed(); };
    // 1.
    QString s = depoisDe(retorno, QStringLiteral("AMBIENTE="));
    // "AMBIENTE=X;MODOATUAL=..." shows "X", as limpo turns the separator into a blank and trims
    // it. Without the second mark indexOf gives -1, and left(-1) keeps the whole text.
    lblAmbiente->SetCaption(limpo(s.left(s.indexOf(QStringLiteral("MODOATUAL")))));
    // 2. The mode word in any case: a manager that writes "NORMAL" is in the normal mode.
    s = depoisDe(s, QStringLiteral("MODOATUAL="));
    // "Normal;..." has the word within its first 10 characters, so 6 are taken and the index is 0.
    // "Contingencia" takes 12 and gives 1, as does anything else that is not the word normal.
    const QString modo = (s.left(10).toUpper().contains(QStringLiteral("NORMAL")) ? s.left(6) : s.left(12)).trimmed();
    const int indice = modo.compare(QStringLiteral("Normal"), Qt::CaseInsensitive) == 0 ? 0 : 1;
    comboModo->SetItemIndex(indice);
    // The manager's answer counts as confirmed, so the index shown, Tag and indiceModoConfirmado_
    // move together.
    comboModo->Tag = indice;
    indiceModoConfirmado_ = indice;
    GroupBoxMotivoContingencia->SetVisible(indice == 1);
    // 3.
    s = depoisDe(s, QStringLiteral("NORMAL="), 3);
    // The service text ends where the statistics begin; without that mark all of it is shown. With
    // the skip of 3, "NORMAL=abcOK[Estatística]" leaves "OK".
    const qsizetype fim = s.indexOf(QStringLiteral("[Estatística]"));
    lblSefaz->SetCaption(limpo(fim < 0 ? s : s.left(fim)));
}

void TF_eDoc::alterarModoMDFe(const QString& modo) {
    try {
        // 1.
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), ui::clBlack);
        // 2.
        const QString retorno = IdHTTP1.Get(edoc::endpoint::raiz(edoc::endpoint::mdfe) + QStringLiteral("/modo?Modo=") + modo);
        exibirLog(QStringLiteral("recuperando retorno ..."), ui::clBlack);
        edoc::validaException(retorno, delimitador_);
        validarModo(retorno);
        // Taken after the exception check and validarModo, so a refused change keeps the last
        // confirmed index.
        indiceModoConfirmado_ = comboModo->ItemIndex();
        // 3.
        if (modo.toUpper() != u"NORMAL") {
            // Any mode other than NORMAL, in any case, is treated as contingency. The reason box
            // is opened because validaSelecaoMDFe refuses a contingency send without a reason.
            GroupBoxMotivoContingencia->SetVisible(true);
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."),
                           ui::MsgDlgType::Information, ui::mbOK);
        } else {
            GroupBoxMotivoContingencia->SetVisible(false);
            ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), ui::MsgDlgType::Information, ui::mbOK);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 4.
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        // After a failure the manager may be in either mode, so its status is asked again and
        // validarStatusMDFe sets the combo to the mode really in force. If that fails too, the log
        // says so and the function ends normally.
        try {
            consultarStatusMDFe();
        } catch (const std::exception& s) {
            exibirLog(QString::fromUtf8(s.what()), ui::clRed);
        }
    }
}
