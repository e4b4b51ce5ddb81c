// The console's NF-e send, consult and resolve: the batch of the ticked notes posted to
// the e-doc manager and read back note by note from the batch consult, the single send
// of an EPEC note, the resolve of notes left in processing, and what each answer writes
// on the note. The notes' situations: D typing, P processing (sent, outcome open),
// A authorised, G denied, C cancelled.

#include "src/edoc/U_eDoc.h"

#include <exception>
#include <functional>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"

namespace {

// Counterpart of falhaEnvio: one writes UTF-8 and the other reads it, so a message can be caught,
// prefixed and thrown again through several methods without losing its accents.
QString textoFalhaEnvio(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The new exception is a plain runtime_error whatever was caught before. That is why the methods
// below catch EAbort first: once through here, an abort would look like an ordinary failure.
[[noreturn]] void falhaEnvio(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

}  // namespace

// ---- Buttons -------------------------------------------------------------------------------

void TF_eDoc::btnEnviaClick(ui::TObject*) {
    // The MDF-e and NFS-e tabs send their own documents; the CT-e and NF-e tabs here.
    if (verificaAbaMDFe()) {
        // The selection is made inside the lambda, so it runs only after the checks in
        // acaoSobreDocumentos and with the buttons disabled; if it throws, the buttons still come
        // back.
        acaoSobreDocumentos(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem "
                                           "Controle."),
                            [this] { enviarMDFe(selecionarMDFe()); });
        return;
    }
    if (contextoCTe()) {
        acaoSobreDocumentos(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem "
                                           "Controle."),
                            [this] { enviarCTe(selecionarCTe()); });
        return;
    }
    acaoSobreDocumentos(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem "
                                       "Controle."),
                        [this] {
                            // NFS-e has no branch of its own outside the action: it is told apart
                            // here, before any NF-e is selected.
                            if (nfseAtiva()) {
                                gerenciaEnvioNFSe(selecionarNFSe());
                                return;
                            }
                            db::Query& notas = selecionarNFe();
                            enviarNFeFacade(notas);
                            // enviarNFeFacade also returns normally after a refused selection or a
                            // failed send, so reaching this line does not mean that the notes were
                            // authorised.
                            if (PageControl1->ActivePage() == TabSheetRomaneio) {
                                EnviarEmailTransportadora(notas);
                                enviarArquivoExpedicao(notas);
                            }
                        });
}

void TF_eDoc::btnResolveClick(ui::TObject*) {
    if (verificaAbaMDFe()) {
        acaoSobreDocumentos(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                            [this] { resolverMDFe(selecionarMDFe()); });
        return;
    }
    if (contextoCTe()) {
        acaoSobreDocumentos(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                            [this] { resolverCTeFacade(selecionarCTe()); });
        return;
    }
    acaoSobreDocumentos(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                        [this] {
                            if (nfseAtiva())
                                gerenciaResolucaoNFSe(selecionarNFSe());
                            else
                                resolverNFeFacade(selecionarNFe());
                        });
}

// Common frame of the send and resolve buttons: checks first, then the action with the buttons
// disabled. It runs acao before returning, and an exception from it is passed on.
void TF_eDoc::acaoSobreDocumentos(const QString& recusaSemControle, const std::function<void()>& acao) {
    // 1.
    validarDataFaturamentoRomaneio();
    // 2.
    if (FSemControle_) {
        ui::MessageDlg(recusaSemControle, ui::MsgDlgType::Warning, ui::mbOK);
        // Thrown before the buttons are disabled, as is a refusal by the billing date check, so
        // there is nothing to restore.
        throw db::EAbort();
    }
    // 3. The buttons come back on every path.
    habilitaBotoes(false, false);
    // The handler takes everything, EAbort included, because any exception that skipped it would
    // leave the buttons disabled.
    try {
        acao();
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}

// numeroLote must be the number that incluirNumeroLote returned for this same lote, since the
// outcome is asked for by that number and not taken from the reply to the post.
QStringList TF_eDoc::postarLoteNFe(const QStringList& lote, double numeroLote, const QString& aviso) {
    exibirLog(aviso, ui::clBlack);
    // The whole batch travels as one form field, its lines joined by CR LF. A reply rejected here
    // ends the method before the consult.
    edoc::validaException(IdHTTP1.PostCampos(edoc::endpoint::envia(edoc::endpoint::nfe),
                                             {{QStringLiteral("arquivo"), lote.join(QStringLiteral("\r\n"))}}),
                          delimitador_);
    exibirLog(QStringLiteral("Processando retorno..."), ui::clBlack);
    // The number is held as a double, so the format is given: 1234567 prints as "1234567", where
    // the default format would yield "1.23457e+06" and ask for another batch.
    const QString consulta = IdHTTP1.Get(edoc::endpoint::consultaLoteNFe(QString::number(numeroLote, 'f', 0)));
    edoc::validaException(consulta, delimitador_);
    return edoc::linhasDoRetorno(consulta);
}

// ---- Send ----------------------------------------------------------------------------------

void TF_eDoc::enviarNFeFacade(db::Query& Q_Notas) {
    // 1.
    if (!validarSelecaoNFe(QStringLiteral("E"))) return;
    // Read once, so the steps before and after the send agree on the tab.
    const bool romaneio = PageControl1->ActivePage() == TabSheetRomaneio;
    try {
        // 2.
        if (!Q_Notas.IsEmpty()) consultarStatusServicoNFe();
        // 3.
        RichProgresso->Clear();
        // 4.
        if (romaneio) {
            // An exception from either of these two steps skips the batch, so no note is sent.
            revalidarPreAutorizacoesSupplier();
            consultarPagamentosCartao();
        }
        // 5.
        edoc::TRetornoManager retorno;
        enviarLoteNFe(Q_Notas, retorno);
        // 6.
        if (romaneio) {
            // Reached only when enviarLoteNFe did not throw. A failure in these steps goes to the
            // handlers below and does not call the batch back.
            enviarFaturamentoSupplier();
            solicitarBoletosSupplier();
            capturarTransacoesCartao();
        }
        // 7.
        exibirLog({}, ui::clBlack);
        // Works on the selection as the send left it; the notes are selected again only
        // afterwards.
        gerarBoletosAposEnvio(Q_Notas);
        reselecionarNotas(Q_Notas);
        if (utilizaSistemaMonitoramento) enviarMonitoramentoViagem();
        if (utilizaIntegracaoSafeTrace) enviarSafeTrace();
    } catch (const db::EAbort&) {
        // A step that already wrote why it stopped (a payment code before its date).
        reselecionarNotas(Q_Notas);
    } catch (const std::exception& e) {
        // 8.
        reselecionarNotas(Q_Notas);
        exibirLog({}, ui::clRed);
        // The failure ends in the log and is not thrown on, so for acaoSobreDocumentos the action
        // finished normally.
        exibirLog(textoFalhaEnvio(e), ui::clRed);
    }
}

// All selected notes go in a single post. An exception while any of them is being prepared
// abandons the batch, including the notes already added to it.
void TF_eDoc::enviarLoteNFe(db::Query& Q_Notas, edoc::TRetornoManager& retorno) {
    try {
        // 1.
        if (consultarNumeroAutomatico(QStringLiteral("NFE")) == u"1")
            falhaEnvio(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática "
                                 "ativa no ManagerEdoc."));
        // 2.
        if (PageControl1->ActivePage() == TabSheetOrdemCompra) {
            // TIPO_DOCUMENTO 1 raises saida and any other value raises entrada. Types 1 and 0
            // together raise both flags and are refused; 1 and 1 raise only saida and go on.
            bool saida = false;
            bool entrada = false;
            for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next())
                (Q_Notas.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger() == 1 ? saida : entrada) = true;
            if (saida && entrada) {
                ui::MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de "
                                              "Devolução!"),
                               ui::MsgDlgType::Error, ui::mbOK);
                // Returns without an exception, since the dialog has told the reason; no batch
                // number has been taken and no note touched yet.
                return;
            }
        }
        // 3.
        exibirLog(QStringLiteral("Montando lote de envio NFe..."), ui::clBlack);
        QStringList lote;
        // Called while lote is still empty, so whatever it adds stands ahead of the format line
        // and the notes.
        const double numeroLote = incluirNumeroLote(lote);
        lote << QStringLiteral("Formato=tx2");
        // 4.
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
            const double id = Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            // a.
            if (Q_Notas.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
                // Only notes in form 1, the value that a return to typing sets again, go through
                // aplicarFormaEmissao; a note with another form keeps it.
                TNFe nota;
                nota.id_nota = static_cast<int>(id);
                aplicarFormaEmissao(nota);
            }
            // b. Taken from typing in one statement: a note that another workstation
            // sent since the selection was checked is refused, never sent twice.
            reservarNFeParaEnvio(id, Q_Notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString());
            validarRegraTransportadora(id);
            // c.
            atualizarNumeracaoNota(Q_Notas);
            // d.
            TNFe nfe;
            // The text is generated last, once the emission form and the numbering have been dealt
            // with, so that it is built after those updates.
            nfe.id_nota = static_cast<int>(id);
            gerarTX2NFe(nfe);
            lote << nfe.NFe;
            // e.
            exibirLog(QStringLiteral("NFe ") + Q_Notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                          QStringLiteral(" adicionado ao lote."),
                      ui::clBlack);
        }
        // 5. and 6. The manager's answer to the post tells nothing but an exception; the
        // outcome of each note comes from the batch consult.
        const QStringList linhas =
            postarLoteNFe(lote, numeroLote, QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
        // 7.
        for (const QString& linha : linhas) {
            // Lines are matched by access key, not by position, so their order does not matter; a
            // line with no key or with a key outside the selection is skipped. Locate also moves
            // the cursor, and the id read below depends on that. A selected note that gets no line
            // is not touched in this loop.
            const QString chave = edoc::chaveDaLinha(linha, delimitador_);
            if (chave.isEmpty() || !Q_Notas.Locate(QStringLiteral("CHAVE_ACESSO"), chave)) continue;
            edoc::TFormaEmissao forma;
            formaEmissaoSelecionada(forma);
            // The same retorno serves every line, so applying and showing it must finish before
            // the next line overwrites it.
            processarRetornoNFe(Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), chave, retorno, false,
                                forma.descricao, linha);
            // With true, an EPEC note still in processing is sent once more on its own through
            // enviarNFe.
            aplicarRetornoNFe(retorno, true);
            exibirRetornoNota(retorno, QStringLiteral("NFe"));
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 8.
        falhaEnvio(textoFalhaEnvio(e));
    }
}

// Sends a batch of a single note. aplicarRetornoNFe calls it for an EPEC note, and it calls
// aplicarRetornoNFe in turn for the new answer.
void TF_eDoc::enviarNFe(const QString& id_nota, const QString& chave, edoc::TRetornoManager& retorno) {
    try {
        const double id = id_nota.toDouble();
        exibirLog(QStringLiteral("Envio NFe..."), ui::clBlack);
        QStringList lote;
        const double numeroLote = incluirNumeroLote(lote);
        lote << QStringLiteral("Formato=tx2");
        // Set directly instead of through reservarNFeParaEnvio, which takes a note from typing: on
        // the EPEC path the note is already in processing.
        setarNFeProcessamento(id);
        TNFe nfe;
        nfe.id_nota = static_cast<int>(id);
        gerarTX2NFe(nfe);
        lote << nfe.NFe << QStringLiteral("ignorarmodo=true");
        const QStringList linhas =
            postarLoteNFe(lote, numeroLote, QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"));
        // Without an answer line nothing is applied: the note stays in processing and retorno
        // keeps what the caller had in it.
        if (linhas.isEmpty()) return;
        edoc::TFormaEmissao forma;
        formaEmissaoSelecionada(forma);
        processarRetornoNFe(id, chave, retorno, false, forma.descricao, linhas.first());
        // The false breaks the cycle between the two methods. With true, a note that kept coming
        // back as P with EPEC would be discarded and sent again without end.
        aplicarRetornoNFe(retorno, false);
        exibirRetornoNota(retorno, QStringLiteral("NFe"));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        falhaEnvio(textoFalhaEnvio(e));
    }
}

// ---- Reading and applying an answer ---------------------------------------------------------

void TF_eDoc::processarRetornoNFe(double id_nota, const QString& chave, edoc::TRetornoManager& retorno, bool viaConsulta,
                                  const QString& modo, const QString& linha, edoc::ContextoRetorno contexto) {
    // 1.
    const bool contingencia = edoc::registradaEmContingencia(modo, linha.toUpper());
    // The answer comes from one of two sources: a new consult by key when viaConsulta is true,
    // otherwise the line that the caller already holds. Either way retorno ends up filled for
    // aplicarRetornoNFe.
    try {
        // 2. (The MDF-e tab consults its own documents.)
        if (viaConsulta && contexto == edoc::ContextoRetorno::MDFe)
            consultarMDFe(chave, id_nota, retorno);
        else if (viaConsulta && contexto == edoc::ContextoRetorno::CTe)
            consultarCTe(chave, retorno, id_nota);
        else if (viaConsulta)
            consultarNFePorChave(chave, retorno, id_nota);
        else
            edoc::lerRetornoManager(linha, retorno, id_nota, delimitador_, contexto, edoc::buscarDescricaoSituacao);
        // 3.
        retorno.id_documento = id_nota;
        // 4.
        if (retorno.EPEC && retorno.codigoRetorno.trimmed() == u"468")
            retorno.descricaoRetorno += QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz "
                                                       "Nacional e Realize a Trasmissão da NFe Novamente.");
        // 5.
        if (contingencia) {
            // In contingency the fields just read are overwritten and the note is kept open as P.
            // Mode "FS-DA" gives code 999 and "NFe emitida em Contingência FS-DA"; a mode other
            // than FS-DA and CONTINGENCIA gives 124.
            retorno.codigoRetorno = modo == u"FS-DA" || modo == u"CONTINGENCIA" ? QStringLiteral("999") : QStringLiteral("124");
            retorno.situacao = QStringLiteral("P");
            retorno.descricaoSituacao = QStringLiteral("Processamento");
            retorno.descricaoRetorno = modo == u"CONTINGENCIA" ? QStringLiteral("MDFe emitido em Contingência")
                                                               : QStringLiteral("NFe emitida em Contingência ") + modo;
            retorno.descricaoFormaEmissao = modo;
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        falhaEnvio(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") + textoFalhaEnvio(e));
    }
}

// Writes on the note what the answer says. Situations are compared as exact letters, so an empty
// one or a word such as "RECEBIDA" changes nothing. id_documento must already hold the note's id.
void TF_eDoc::aplicarRetornoNFe(edoc::TRetornoManager& retorno, bool reenviaEPEC) {
    const QString& s = retorno.situacao;
    // Copied, because enviarNFe refills retorno further down while this call is still running.
    const double id = retorno.id_documento;
    if (s == u"A") {
        // The authorisation is recorded before the XML is dealt with, so a failure to obtain or
        // store the XML comes after setarNFeAutorizada has run.
        setarNFeAutorizada(retorno);
        gravarXmlNFe(retorno);
    } else if (s == u"G") {
        setarNFeDenegada(id);
    } else if (s == u"C") {
        setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento);
    } else if (s == u"P") {
        setarNFeProcessamento(id);
        validarRegraTransportadora(id);
        if (retorno.EPEC && reenviaEPEC) {
            // The EPEC event alone does not authorise the note: the manager drops its
            // copy and the note goes once more, alone, past the manager's mode.
            const QString chave = retorno.chaveAcesso;
            // chave is a copy for a reason: enviarNFe takes the key by reference along with
            // retorno, and reading the new answer may change the key inside retorno. The discard
            // must come first, and if it throws the note is not sent again.
            descartarNFe(chave);
            enviarNFe(QString::number(id, 'f', 0), chave, retorno);
        }
    } else if (s == u"D") {
        // The manager's copy goes first; if the discard throws, the note is not put back to
        // typing.
        descartarNFe(retorno.chaveAcesso);
        setarNFeDigitacao(id);
        // Back in form 1, the note passes through aplicarFormaEmissao again at its next send.
        setarFormaEmissaoNota(id, 1, motivoContingencia());
    }
}

void TF_eDoc::gravarXmlNFe(const edoc::TRetornoManager& retorno) {
    // 1.
    QString xml;
    try {
        xml = retorno.xmlDestinatario;
        // The XML that came with the answer is preferred, and the manager is asked only when there
        // is none. If it replies with an exception text, the marker is kept instead and the
        // authorisation goes on.
        if (xml.isEmpty()) {
            xml = IdHTTP1.Get(edoc::endpoint::xml(edoc::endpoint::nfe, retorno.chaveAcesso));
            if (edoc::validaExceptionSemRetornarExcecao(xml)) xml = QStringLiteral("  ");
        }
    } catch (const std::exception& e) {
        falhaEnvio(QStringLiteral(" Falha ao obter o XML da NFe!\r") + textoFalhaEnvio(e));
    }
    // 2. The two-blank marker only says that the XML was asked for: it never replaces
    // an XML the note already keeps.
    try {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :ARQUIVO_NFE"),
            QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
            QStringLiteral("   AND (:MARCADOR = 0 OR ARQUIVO_NFE IS NULL OR TRIM(ARQUIVO_NFE) IS NULL)"),
        };
        q.ParamByName(QStringLiteral("ARQUIVO_NFE")).SetAsString(xml);
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(retorno.id_documento);
        // Trimming turns the marker into an empty text, so MARCADOR is 1 and the update depends on
        // what the column holds. An empty reply counts the same way. A real XML gives 0, which
        // makes the condition true and replaces the old content.
        q.ParamByName(QStringLiteral("MARCADOR")).SetAsInteger(xml.trimmed().isEmpty() ? 1 : 0);
        // When a marker meets a stored XML the statement matches no row, which is not treated as
        // an error.
        q.ExecSQL();
    } catch (const std::exception& e) {
        falhaEnvio(QStringLiteral("Problemas ao setar o XML na NFe!\r") + textoFalhaEnvio(e));
    }
}

// Throws on failure, so callers can rely on the steps after it running only once the manager has
// accepted the discard.
void TF_eDoc::descartarNFe(const QString& chave) {
    try {
        edoc::validaException(IdHTTP1.PostCampos(edoc::endpoint::descarta(edoc::endpoint::nfe), {{QStringLiteral("chaveNota"), chave}}),
                              delimitador_);
    } catch (const std::exception& e) {
        falhaEnvio(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!\r") + textoFalhaEnvio(e));
    }
}

void TF_eDoc::consultarNFePorChave(const QString& chave, edoc::TRetornoManager& retorno, double id_nota) {
    const QString consulta = IdHTTP1.Get(edoc::endpoint::consultaChaveNFe(chave));
    // A manager exception is a failure, not a reply line to read situations from.
    edoc::validaException(consulta, delimitador_);
    const QStringList linhas = edoc::linhasDoRetorno(consulta);
    // value(0) gives an empty string when the consult has no lines, where indexing an empty list
    // would be invalid; the reader then works on an empty line.
    edoc::lerRetornoManager(linhas.value(0), retorno, id_nota, delimitador_, edoc::ContextoRetorno::NFe,
                            edoc::buscarDescricaoSituacao);
}

QString TF_eDoc::consultarNumeroAutomatico(const QString& tipo) {
    // The four upper-case names are the only ones accepted. Any other gives an empty result
    // without a request, which the caller's comparison with "1" takes as not automatic.
    QString familia;
    if (tipo == u"NFE") familia = edoc::endpoint::nfe;
    else if (tipo == u"NFCE") familia = edoc::endpoint::nfce;
    else if (tipo == u"CTE") familia = edoc::endpoint::cte;
    else if (tipo == u"MDFE") familia = edoc::endpoint::mdfe;
    else return {};
    return edoc::valorConfiguracao(IdHTTP1.Get(edoc::endpoint::configuracao(familia)), QStringLiteral("NumeroAutomatico"));
}

// ---- Resolve -------------------------------------------------------------------------------

void TF_eDoc::resolverNFeFacade(db::Query& Q_Notas) {
    // 1.
    RichProgresso->Clear();
    edoc::TFormaEmissao forma;
    formaEmissaoSelecionada(forma);
    // Codes 1 and 3 pass. The check comes before the selection is validated, so a refusal here
    // leaves the notes and the manager untouched.
    if (forma.codigo != 1 && forma.codigo != 3) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // 2.
    if (!validarSelecaoNFe(QStringLiteral("R"))) return;
    try {
        // 3.
        if (!Q_Notas.IsEmpty()) consultarStatusServicoNFe();
        // 4.
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
            const double id = Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
            const QString chave = Q_Notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
            // A note with a blank key cannot be looked up by key, so it goes straight back to
            // typing without a request for it.
            if (!chave.trimmed().isEmpty()) {
                // A new object for each note, so nothing read for the previous one can be applied
                // to this one.
                edoc::TRetornoManager retorno;
                // resolverNFe logs its own failures, so one bad note does not keep the rest from
                // being resolved; only an EAbort ends the loop.
                resolverNFe(id, chave, retorno);
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), ui::clBlack);
                setarNFeDigitacao(id);
                exibirLog(QStringLiteral("NFe Resolvida!!"), ui::clBlack);
            }
        }
        exibirLog({}, ui::clBlack);
        // 5.
        reselecionarNotas(Q_Notas);
        enviarFaturamentoSupplier();
        solicitarBoletosSupplier();
        capturarTransacoesCartao();
        // A second pass, made after the notes were selected again, so it visits the rows as they
        // stand after the resolve.
        for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next())
            cancelarFaturamentoSupplier(Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    } catch (const db::EAbort&) {
        reselecionarNotas(Q_Notas);
    } catch (const std::exception& e) {
        // 6.
        reselecionarNotas(Q_Notas);
        exibirLog(textoFalhaEnvio(e), ui::clRed);
    }
}

// Consults first and asks the manager to resolve only if the note is still open. In both cases the
// last answer read is what gets applied.
void TF_eDoc::resolverNFe(double id_nota, const QString& chave, edoc::TRetornoManager& retorno) {
    try {
        // 1.
        exibirLog(QStringLiteral("Consultando NFe ..."), ui::clBlack);
        consultarNFePorChave(chave, retorno, id_nota);
        // 2.
        const QString& s = retorno.situacao;
        // An empty situation counts as open. If the consult says "A", this block is skipped and
        // the authorisation is applied at once; "RECEBIDA" leads to the resolve request and a
        // second consult.
        if (s == u"P" || s.isEmpty() || s == u"REGISTRADA" || s == u"ENVIADA" || s == u"RECEBIDA") {
            exibirLog(QStringLiteral("Setando parâmetros ..."), ui::clBlack);
            exibirLog(QStringLiteral("Resolvendo NFe..."), ui::clBlack);
            // The inner try sets this request apart, because its failure changes the note. An
            // exception from the post itself takes the same path as a refused reply.
            try {
                edoc::validaException(
                    IdHTTP1.PostCampos(edoc::endpoint::resolve(edoc::endpoint::nfe), {{QStringLiteral("chaveNota"), chave}}),
                    delimitador_);
            } catch (const std::exception& e) {
                // The manager refused: the note goes back to typing, discarded in the
                // manager unless it never held it or its certificate expired.
                const QString texto = textoFalhaEnvio(e);
                // The handle name must match in exact case, while the certificate text is compared
                // in upper case, so "Certificado vencido" matches too. With either text the
                // discard and the form change are skipped, and the note only returns to typing.
                if (!texto.contains(QStringLiteral("EspdManNFeHandleNotFoundException")) &&
                    !texto.toUpper().contains(QStringLiteral("CERTIFICADO VENCIDO"))) {
                    descartarNFe(chave);
                    setarFormaEmissaoNota(id_nota, 1, motivoContingencia());
                }
                setarNFeDigitacao(id_nota);
                // Leaves for the outer handler, which logs the text. This also skips
                // aplicarRetornoNFe, which would otherwise act on the consult made before the
                // refusal.
                throw;
            }
            // The resolve reply is only checked for an exception, so the outcome comes from a new
            // consult; that is why viaConsulta is true and mode and line are empty.
            processarRetornoNFe(id_nota, chave, retorno, true, QString(), QString());
        }
        // 3. and 4.
        exibirLog(QStringLiteral("Processando retorno..."), ui::clBlack);
        aplicarRetornoNFe(retorno, true);
        exibirRetornoNota(retorno, QStringLiteral("NFe"));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5.
        exibirLog(textoFalhaEnvio(e), ui::clRed);
    }
}

// ---- Billing date ---------------------------------------------------------------------------

void TF_eDoc::validarDataFaturamentoRomaneio() {
    if (vParametroDataFaturamento != 1 || !Q_Romaneio.Active()) return;
    // The loop moves the data set's cursor, so the current row is remembered here, and the
    // controls are disabled to keep the screen from following each step.
    const db::Bookmark marca = Q_Romaneio.GetBookmark();
    Q_Romaneio.DisableControls();
    try {
        for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
            if (Q_Romaneio.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1)
                verificarDataFaturamento(vDataFaturamento,
                                         Q_Romaneio.FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).AsDateTime().toString(
                                             QStringLiteral("dd/MM/yyyy")),
                                         vCodigoEmpresa);
    } catch (...) {
        // verificarDataFaturamento refuses by throwing, so the row and the controls have to be
        // restored on this path as well as on the normal one.
        if (Q_Romaneio.BookmarkValid(marca)) Q_Romaneio.GotoBookmark(marca);
        Q_Romaneio.EnableControls();
        throw;
    }
    // The bookmark is tested first, so if its row is no longer there the cursor simply stays where
    // the loop left it.
    if (Q_Romaneio.BookmarkValid(marca)) Q_Romaneio.GotoBookmark(marca);
    Q_Romaneio.EnableControls();
}

// Returns quietly when the billing day is open and the note leaves on that same day; each other
// outcome sets one message, shown at the end before the abort.
void TF_eDoc::verificarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int codigoEmpresa) {
    // The first ten characters are exactly dd/MM/yyyy, so a time after the date does not make the
    // parsing fail.
    const QDate faturamento = QDate::fromString(dataFaturamento.left(10), QStringLiteral("dd/MM/yyyy"));
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT SITUACAO FROM ORBEX_FIS.CONTROLE_DATA_FATURAMENTO"),
        QStringLiteral(" WHERE DATA_FATURAMENTO = :DATA_FATURAMENTO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    // The query compares for equality, so the value is bound at the start of the day, with no time
    // of its own.
    q.ParamByName(QStringLiteral("DATA_FATURAMENTO")).SetAsDateTime(faturamento.startOfDay());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.Open();
    // A day with no control row and a day with a blank situation both become an empty text, and
    // both count as not opened.
    const QString situacao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
    QString erro;
    if (situacao.isEmpty() || situacao == u"P")
        erro = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    else if (situacao == u"F")
        erro = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    else {
        // Days only: a note's exit time on the billing day is the same day.
        const QDate saida = QDate::fromString(dataSaida.left(10), QStringLiteral("dd/MM/yyyy"));
        // With billing on day 10, an exit on day 9 is refused as belonging to another date, day 11
        // as later than the billing date, and day 10 leaves erro empty.
        if (saida < faturamento)
            erro = QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                  "escolhida na tela principal! (Data Saída Nota: ") +
                   dataSaida + QStringLiteral(" Data de Faturamento: ") + dataFaturamento + u')';
        else if (saida > faturamento)
            erro = QStringLiteral("A Data Movimento ") + dataSaida + QStringLiteral(" maior que a Data do Faturamento ") +
                   dataFaturamento;
    }
    if (erro.isEmpty()) return;
    ui::MessageDlg(erro, ui::MsgDlgType::Error, ui::mbOK);
    // The abort ends the check at the first refused note, and with it the button's action, before
    // any document is selected.
    throw db::EAbort();
}
