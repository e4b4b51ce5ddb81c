// Sending a coupon's document (NFC-e, or NF-e of the coupon) through the e-doc manager,
// reading the manager's answer into the coupon's situation, resending and resolving a
// coupon whose earlier attempt did not end, and consulting a key; every step on the
// caller's tape and, by the send's origin, in the coupon row.

#include "src/edoc/U_eDoc.h"

#include <exception>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/pdv/U_Global_Library.h"

namespace {

const QString kTracos = QStringLiteral("----------------------------------------");
// interpretarRetornoNFCe reads the answer by position in exactly this order, from nprotenvio as
// protocolo to xmldestinatario as the remainder. A field added, removed or moved here must change
// there too, or every later value shifts by one.
const QString kCamposConsulta =
    QStringLiteral("Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
                   "serie,nprotcanc,xmldestinatario");

// The family of the manager's paths: a coupon issued as NF-e (or CF-e) goes by the NF-e's.
QString familiaCupom(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? edoc::endpoint::nfce : edoc::endpoint::nfe;
}
QString visaoCupom(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe");
}
// "NFe" or "NFCe" in the tape's texts.
QString palavraCupom(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

// Ignores case but not accents, so a reason that may come as "NAO" or "NÃO" must be looked for in
// both spellings. fromUtf8 is what makes the accented literals match.
bool contem(const QString& texto, const char* trecho) {
    return texto.contains(QString::fromUtf8(trecho), Qt::CaseInsensitive);
}

// The coupon's row as the send reads it.
struct CupomEnvio {
    // Tells a missing row from a row whose columns are blank.
    bool existe = false;
    QString situacao, chave;
    int tipoEmissao = 0;
    int transmitido = 0;
};

// A picture of the row at the time of the call; it does not follow later updates, so callers read
// again after a step that may have changed the coupon. An unknown id gives the defaults with
// existe false and no exception.
CupomEnvio lerCupom(double idCupom) {
    db::Query q(ConexaoPDV());
    q.Name = QStringLiteral("Q_NFCe");
    q.SQL = {QStringLiteral("SELECT C.SITUACAO, C.CHAVE_ACESSO, C.NUMERO_CUPOM, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,"),
             QStringLiteral("       COALESCE(C.ID_TRANSMITIDO, 0) ID_TRANSMITIDO"),
             QStringLiteral("  FROM ORBEX_PDV.CUPOM C WHERE C.ID_CUPOM = :id_cupom")};
    q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(idCupom);
    q.Open();
    CupomEnvio c;
    if (q.IsEmpty()) return c;
    c.existe = true;
    c.situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    // Trimmed because the key goes into the manager's filter and a blank one must count as empty
    // in ReenviarNFCe.
    c.chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    c.tipoEmissao = q.FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE")).AsInteger();
    c.transmitido = q.FieldByName(QStringLiteral("ID_TRANSMITIDO")).AsInteger();
    return c;
}

// One statement on the point-of-sale connection with the coupon's id; a failure is
// raised with the writer's message before the database's.
void escreverCupom(const QStringList& sql, double idCupom, const QString& mensagem,
                   const std::function<void(db::Query&)>& parametros = {}) {
    // The statement must contain :id_cupom; the optional function binds the others before it runs.
    // An UPDATE whose WHERE matches no row raises nothing here, which atualizarDataEmissaoNFCe
    // relies on.
    try {
        db::Query q(ConexaoPDV());
        q.SQL = sql;
        q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(idCupom);
        // Calling an empty std::function would throw, so the statements without further parameters
        // are told apart here.
        if (parametros) parametros(q);
        q.ExecSQL();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error((mensagem + QString::fromUtf8(e.what())).toStdString());
    }
}

}  // namespace

// Sets the style of the text written next, not of the lines already there. Black also means plain,
// and any other colour means bold. A null tape is allowed, for sends with no screen.
void TF_eDoc::corFitaPDV(ui::TRichEdit* mmFita, ui::TColor cor) {
    if (mmFita == nullptr) return;
    mmFita->SetSelColor(cor);
    mmFita->SetSelStyle(cor == ui::clBlack ? ui::TFontStyles{0} : ui::TFontStyles{ui::fsBold});
}

// Goes back to black after the line, so the colour does not run into what is written next.
void TF_eDoc::registrarLinhaCorNFCe(const QString& texto, ui::TRichEdit* mmFita, double idCupom, ui::TColor cor) {
    corFitaPDV(mmFita, cor);
    RegistrarLogNFCe(texto, mmFita, idCupom);
    corFitaPDV(mmFita, ui::clBlack);
}

// ---- The manager's answer ------------------------------------------------------------------

edoc::TRetornoManager TF_eDoc::interpretarRetornoNFCe(const QString& retorno, double idCupom) {
    // Works by position on the fields of kCamposConsulta. The result carries the coupon's id
    // because the situation writers find the row by id_documento.
    edoc::TRetornoManager r;
    r.id_documento = idCupom;
    QString linha = retorno;
    const QString& d = delimitador_;
    r.protocolo = edoc::proximoToken(linha, d);
    r.chaveAcesso = edoc::proximoToken(linha, d);
    // The check digit is the key's last character; an empty key gives an empty digit.
    r.digitoChaveAcesso = r.chaveAcesso.right(1);
    r.codigoRetorno = edoc::proximoToken(linha, d);
    r.descricaoRetorno = edoc::proximoToken(linha, d);
    r.situacao = edoc::proximoToken(linha, d);
    r.eMailEnviado = edoc::proximoToken(linha, d);
    r.destinatariosEmail = edoc::proximoToken(linha, d);
    r.dataCancelamento = edoc::proximoToken(linha, d);
    r.dataAutorizacao = edoc::proximoToken(linha, d);
    r.numero_documento = edoc::proximoToken(linha, d);
    r.serie_documento = edoc::tokenOuResto(linha, d);
    r.protocoloCancelamento = edoc::tokenOuResto(linha, d);
    // What remains is taken whole and not as a token, so a delimiter inside the XML does not cut
    // it.
    if (!linha.trimmed().isEmpty()) r.xmlDestinatario = linha;

    // The manager's words become the coupon's letters: "AUTORIZADA" gives "A", and "REJEITADA" and
    // "INUTILIZADA" both give "D". Words without a letter, such as "REGISTRADA" or "RECEBIDA",
    // stay as they came, so the later tests deal with both forms.
    const QString palavra = r.situacao.toUpper();
    if (palavra == u"AUTORIZADA") r.situacao = QStringLiteral("A");
    else if (palavra == u"CANCELADA") r.situacao = QStringLiteral("C");
    else if (palavra == u"DENEGADA") r.situacao = QStringLiteral("G");
    else if (palavra == u"REJEITADA" || palavra == u"INUTILIZADA") r.situacao = QStringLiteral("D");
    // These reasons say that the document may exist or still be on its way, so they override the
    // letter found above. A "REJEITADA" with the text "Duplicidade de NF-e" goes from "D" to "P",
    // which keeps aplicarSituacaoNFCe from discarding a document that may already be authorised.
    bool pendente = false;
    for (const char* motivo : {"INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE",
                               "INVALIDCONTENTTYPE", "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                               "NÃO CONSTA NA BASE DE DADOS DA SEFAZ", "ENVIADA", "ENVIADO"})
        if (contem(r.descricaoRetorno, motivo)) {
            pendente = true;
            break;
        }
    // A "NULL" in the description is weaker than the listed reasons: it gives "P" only where the
    // situation is not already authorised, cancelled or denied. An empty situation with the text
    // "null" becomes "P", while "A" stays "A".
    if (pendente) r.situacao = QStringLiteral("P");
    else if (contem(r.descricaoRetorno, "NULL") && !r.situacao.startsWith(u'A') && !r.situacao.startsWith(u'C') &&
             !r.situacao.startsWith(u'G'))
        r.situacao = QStringLiteral("P");
    // The database is asked for the description of the final letter, so this comes after the
    // overrides; an empty situation is not looked up.
    if (!r.situacao.isEmpty()) retornaDescricaoSituacaoNFCe(r.situacao, r.descricaoSituacao);
    return r;
}

void TF_eDoc::retornaDescricaoSituacaoNFCe(const QString& situacao, QString& descricao) {
    try {
        db::Query q(ConexaoPDV());
        q.SQL = {QStringLiteral("SELECT SUBSTR(ORBEX_PDV.DESCRICAO_SITUACAO(:situacao), 1, 100) DESCRICAO")};
        q.ParamByName(QStringLiteral("situacao")).SetAsString(situacao);
        q.Open();
        descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The description only serves for display. A failure warns the user and leaves descricao
        // as it was, so the reading of the manager's answer goes on.
        ui::MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Warning, ui::mbOK);
    }
}

// Whether the document was accepted in contingency is judged on the raw text of the whole answer;
// the parsed fields are then overwritten to say so. With modo "OFFLINE" and an answer containing
// "REGISTRADA", the result is situation "R" and the text "NFCe emitida em Contingência OFFLINE".
// When the test fails, the plain interpretation is returned.
edoc::TRetornoManager TF_eDoc::ajustarRetornoContingenciaNFCe(const QString& retorno, const QString& modo, int nfe,
                                                              double id) {
    try {
        const QString maiusculo = retorno.toUpper();
        bool contingencia = false;
        // The mode is compared exactly, case included. The three modes of the first tests need
        // proof in the answer; "FSDA" and "Contingencia Offline" count as contingency by name
        // alone, and any other mode does not.
        if (modo == u"FS-DA")
            contingencia = maiusculo.contains(QStringLiteral("REGISTRADA")) && maiusculo.contains(QStringLiteral("999"));
        else if (modo == u"DPEC")
            contingencia = maiusculo.contains(QStringLiteral("DPEC")) && maiusculo.contains(QStringLiteral("124")) &&
                           maiusculo.contains(QStringLiteral("RECEBIDO"));
        else if (modo == u"OFFLINE")
            contingencia = maiusculo.contains(QStringLiteral("REGISTRADA"));
        else
            contingencia = modo == u"FSDA" || modo == u"Contingencia Offline";
        edoc::TRetornoManager r = interpretarRetornoNFCe(retorno, id);
        r.id_documento = id;
        if (contingencia) {
            if (modo == u"FS-DA") {
                // FS-DA and DPEC change the code and the description but keep the situation that
                // was interpreted.
                r.codigoRetorno = QStringLiteral("999");
            } else if (modo == u"DPEC") {
                r.codigoRetorno = QStringLiteral("124");
            } else if (modo == u"OFFLINE") {
                // With "R", aplicarSituacaoNFCe puts the coupon back to "D", and enviarLoteNFCe
                // treats the contingency as accepted and prints.
                r.situacao = QStringLiteral("R");
                r.descricaoSituacao = QStringLiteral("Em Digitação");
            } else if (r.situacao != u"REGISTRADA") {
                // Only the modes "FSDA" and "Contingencia Offline" get this far; a situation of
                // "REGISTRADA" is left alone so that the send can recognise it as accepted.
                r.situacao = QStringLiteral("P");
                r.descricaoSituacao = QStringLiteral("Processamento");
            }
            r.descricaoRetorno =
                (nfe == 1 ? QStringLiteral("NFe emitida em Contingência ") : QStringLiteral("NFCe emitida em Contingência ")) +
                modo;
            r.descricaoFormaEmissao = modo;
        }
        return r;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
             QString::fromUtf8(e.what()))
                .toStdString());
    }
}

// Asks and interprets without changing the coupon's row; applying the result is the caller's
// decision. An empty situacao in the result is what ReenviarNFCe takes as a key the manager does
// not know.
edoc::TRetornoManager TF_eDoc::consultarChaveNFCe(const QString& chave, TTipoEnvioNFCe tipo, double idCupom) {
    // 1.
    const QString retorno = IdHTTP1.Get(edoc::endpoint::raiz(familiaCupom(tipo)) + QStringLiteral("/consulta?limite=1&") +
                                        kCamposConsulta + QStringLiteral("&Visao=") + visaoCupom(tipo) +
                                        QStringLiteral("&Filtro=chave=") + edoc::endpoint::valor(chave));
    // 2.
    edoc::TRetornoManager r = interpretarRetornoNFCe(retorno, idCupom);
    // 3.
    if (r.descricaoRetorno == u"100" || r.codigoRetorno == u"100" || r.codigoRetorno == u"150") {
        // The bare code, or the manager's own wording, gives way to a sentence fit for the tape.
        // This happens after the interpretation, so the situation is still judged on the original
        // text.
        if (tipo != TTipoEnvioNFCe::teNFCE) r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFe");
        else if (r.codigoRetorno == u"150")
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo");
        else
            r.descricaoRetorno = QStringLiteral("Autorizado o uso da NFCe");
    }
    return r;
}

// ---- Situation writers ---------------------------------------------------------------------

void TF_eDoc::setarNFCeAutorizada(const edoc::TRetornoManager& retorno) {
    // The row is found by retorno.id_documento, and its key is replaced by the one in retorno, so
    // both must be filled before the call. A date that FORMAT_DATE_PDV cannot give falls back to
    // the database's time.
    escreverCupom({QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :protocolo,"),
                   QStringLiteral("       DATA_AUTORIZACAO = COALESCE(ORBEX_PDV.FORMAT_DATE_PDV(:data), LOCALTIMESTAMP(0)),"),
                   QStringLiteral("       CHAVE_ACESSO = :chave"),
                   QStringLiteral(" WHERE ID_CUPOM = :id_cupom")},
                  retorno.id_documento, QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "),
                  [&](db::Query& q) {
                      q.ParamByName(QStringLiteral("protocolo")).SetAsString(retorno.protocolo);
                      q.ParamByName(QStringLiteral("data")).SetAsString(retorno.dataAutorizacao);
                      q.ParamByName(QStringLiteral("chave")).SetAsString(retorno.chaveAcesso);
                  });
}

void TF_eDoc::setarNFCeDenegada(double idCupom) {
    escreverCupom({QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET SITUACAO = 'G' WHERE ID_CUPOM = :id_cupom")}, idCupom,
                  QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"));
}

void TF_eDoc::setarNFCeDigitacao(double idCupom) {
    escreverCupom({QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET SITUACAO = 'D' WHERE ID_CUPOM = :id_cupom")}, idCupom,
                  QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void TF_eDoc::setarNFCeProcessamento(double idCupom) {
    escreverCupom({QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = :id_cupom")}, idCupom,
                  QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

// Turns the manager's situation into the coupon's. "C" and unknown words change nothing here;
// ReenviarNFCe handles a cancellation by itself, because that also needs a reason and a user.
void TF_eDoc::aplicarSituacaoNFCe(const edoc::TRetornoManager& retorno, ui::TRichEdit* mmFita, TTipoEnvioNFCe tipo) {
    const QString& s = retorno.situacao;
    if (s == u"A") {
        setarNFCeAutorizada(retorno);
    } else if (s == u"G") {
        // A denied document also has a protocol, a date and a key, which this call stores. It
        // writes "A" as well, so the "G" must come second.
        setarNFCeAutorizada(retorno);
        setarNFCeDenegada(retorno.id_documento);
    } else if (s == u"P") {
        setarNFCeProcessamento(retorno.id_documento);
    } else if (s == u"D") {
        // The discard comes first: if it fails, its exception keeps the coupon from returning to
        // "D", from where it could be sent again while the manager still holds the old document.
        DescartarNFCe(retorno.id_documento, retorno.chaveAcesso, mmFita, tipo);
        setarNFCeDigitacao(retorno.id_documento);
    } else if (s.isEmpty() || s == u"R" || s == u"ENVIADA" || s == u"RECEBIDA" || s == u"REGISTRADA") {
        // In these situations there is no final answer yet; the coupon goes back to "D", the only
        // situation from which validarEnvioNFCe lets it be sent.
        setarNFCeDigitacao(retorno.id_documento);
    }
}

// The issue date moves to now only for a coupon not yet authorised and still in its own month.
// Issued on the 3rd and sent on the 20th, it gets the 20th; issued on the 31st and sent on the
// 1st, it keeps the 31st, because the two months truncate to different dates.
void TF_eDoc::atualizarDataEmissaoNFCe(double idCupom) {
    escreverCupom({QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET DATA_EMISSAO = LOCALTIMESTAMP(0)"),
                   QStringLiteral(" WHERE ID_CUPOM = :id_cupom AND DATA_AUTORIZACAO IS NULL"),
                   QStringLiteral("   AND DATE_TRUNC('month', DATA_EMISSAO) = DATE_TRUNC('month', LOCALTIMESTAMP)")},
                  idCupom, QString());
}

// ---- Send ----------------------------------------------------------------------------------

bool TF_eDoc::validarEnvioNFCe(const QString& situacao, const QString& acao, const edoc::TFormaEmissao& forma) {
    // The rules do not stop at the first failure: a send of a coupon not in "D" and without the
    // contingency reason shows two warnings, one after the other. An action other than "E" and "R"
    // passes.
    bool valido = true;
    if (acao == u"E" && situacao != u"D") {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver "
                                      "caso tenha NFCe em Processamento."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    if (acao == u"R" && situacao != u"P") {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar "
                                      "caso tenha NFCe em Digitação."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        valido = false;
    }
    // Every emission code but 1 needs a written reason, and one made only of blanks does not
    // count.
    if (acao == u"E" && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), ui::MsgDlgType::Warning,
                       ui::mbOK);
        valido = false;
    }
    return valido;
}

// True means that the coupon ended authorised or denied, or that an emission code other than 1 was
// used and no "Exception" came back. So true alone is no proof of authorisation.
bool TF_eDoc::EnviarNFCe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio) {
    // 1.
    const CupomEnvio cupom = lerCupom(idCupom);
    // cupom stays as read here. Steps 2 and 3 write only the emission type and the issue date, so
    // its situacao still serves for the check in step 4.
    if (!cupom.existe) return false;
    // 2. Only a coupon never transmitted takes the chosen emission type.
    if (cupom.tipoEmissao != FormaEmissaoSelecionada.codigo && cupom.transmitido == 0)
        escreverCupom({QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :tipo"),
                       QStringLiteral(" WHERE ID_CUPOM = :id_cupom AND COALESCE(ID_TRANSMITIDO, 0) = 0")},
                      idCupom, QString(),
                      [&](db::Query& q) { q.ParamByName(QStringLiteral("tipo")).SetAsInteger(FormaEmissaoSelecionada.codigo); });
    // 3.
    atualizarDataEmissaoNFCe(idCupom);
    // 4.
    if (!validarEnvioNFCe(cupom.situacao, QStringLiteral("E"), FormaEmissaoSelecionada)) return false;
    // 5.
    edoc::TRetornoManager r;
    // For any other type nothing is sent, r stays empty, and the result rests on the coupon's row
    // and the emission code.
    if (TipoEnvio == TTipoEnvioNFCe::TeNFE || TipoEnvio == TTipoEnvioNFCe::teNFCE)
        r = enviarLoteNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    // 6.
    if (r.descricaoRetorno.contains(QStringLiteral("Exception"))) return false;
    // The row is read again because the send wrote the new situation there, and for an NF-e
    // enviarLoteNFCe returns no situation at all. A contingency that left the coupon in "D" still
    // gives true through the last condition.
    const QString situacao = lerCupom(idCupom).situacao;
    return situacao == u"A" || situacao == u"G" || FormaEmissaoSelecionada.codigo != 1;
}

// The post only delivers the document; the outcome comes from the consultation that follows it.
// Errors do not leave this method: they go to the tape in red and into descricaoRetorno, where
// EnviarNFCe looks for them. Only an abort passes through, and then the closing lines are not
// written.
edoc::TRetornoManager TF_eDoc::enviarLoteNFCe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& forma,
                                              TTipoEnvioNFCe tipo) {
    // The NF-e of a coupon and the NFC-e share these steps; they differ in the paths,
    // the words of the tape, the mode rule and what is checked for an exception.
    const bool nfe = tipo != TTipoEnvioNFCe::teNFCE;
    const QString palavra = palavraCupom(tipo);
    const QString familia = familiaCupom(tipo);
    if (nfe) RichProgresso->Clear();
    edoc::TRetornoManager r;
    QString falha;
    try {
        // 1.
        if (consultarNumeroAutomatico(nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE")) == u"1")
            throw std::runtime_error((QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") +
                                      (nfe ? QStringLiteral("NF-e") : QStringLiteral("NFC-e")) +
                                      QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."))
                                         .toStdString());
        // 2.
        const double numeroLote = GerarNFCeNumeroLote(tipo);
        // 3.
        RegistrarLogNFCe(QString(), mmFita, idCupom);
        RegistrarLogNFCe(kTracos, mmFita, idCupom);
        RegistrarLogNFCe(QStringLiteral("Início do Envio da ") + palavra + QStringLiteral(" a SEFAZ"), mmFita, idCupom);
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
        // 4.
        setarNFCeProcessamento(idCupom);
        // The coupon is already "P" before the text is built or sent, and the handler below does
        // not take that back. An attempt cut short therefore leaves a coupon that validarEnvioNFCe
        // refuses to send afresh and that has to be resolved or resent through ReenviarNFCe.
        TNFCe nfce;
        nfce.id_NFCe = idCupom;
        nfce.TipoEnvio = tipo;
        gerarTX2NFCe(nfce, mmFita);
        // Read after gerarTX2NFCe, so that the key used in the consultation is the one on the row
        // once the text exists.
        const CupomEnvio cupom = lerCupom(idCupom);
        // The NF-e does not go through ignorarModoNFCe; for it the flag is plainly false.
        nfce.NFCe = edoc::pdv::loteCupom(numeroLote, nfce.NFCe,
                                         !nfe && edoc::pdv::ignorarModoNFCe(tipo, cupom.chave, forma.codigo));
        gravarTX2NFCe(nfce);
        // 5.
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, idCupom);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, idCupom);
        // The whole text travels in one field with CRLF between its lines. This answer is kept
        // only for the exception check in step 10.
        const QString envio = IdHTTP1.PostCampos(edoc::endpoint::envia(familia),
                                                 {{QStringLiteral("arquivo"), nfce.NFCe.join(QStringLiteral("\r\n"))}});
        // 6.
        const QString consulta = IdHTTP1.Get(edoc::endpoint::raiz(familia) + QStringLiteral("/consulta?&") +
                                             kCamposConsulta + QStringLiteral("&Visao=") + visaoCupom(tipo) +
                                             QStringLiteral("&Filtro=chave=") + edoc::endpoint::valor(cupom.chave) +
                                             QStringLiteral("&Ordem=handle%20desc"));
        // 7.
        QString resto = consulta;
        edoc::proximoToken(resto, delimitador_);
        const QString chave = edoc::proximoToken(resto, delimitador_);
        RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), mmFita, idCupom);
        // 8.
        r = ajustarRetornoContingenciaNFCe(consulta, forma.descricao, nfe ? 1 : 0, idCupom);
        if (r.chaveAcesso.isEmpty()) r.chaveAcesso = chave;
        // 9.
        GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
        // The row is updated before the exception check, so an exception raised from the answer
        // finds the coupon already in the situation the manager reported.
        aplicarSituacaoNFCe(r, mmFita, tipo);
        // 10.
        if (r.situacao != u"A") edoc::validaException(nfe ? r.descricaoRetorno + envio : envio, delimitador_);
        // 11.
        const bool contingenciaAceita =
            forma.codigo != 1 && (r.situacao == u"R" || r.situacao == u"ENVIADA" || r.situacao == u"REGISTRADA");
        // Both good endings print with "I": an NF-e opens as PDF, and an NFC-e goes to the printer
        // when the form of printing is "L". An accepted contingency counts as good although its
        // coupon is back in "D"; everything else, "P" included, goes to the tape in red.
        if (r.situacao == u"A") {
            registrarLinhaCorNFCe(QStringLiteral("   Autorizado o uso da ") + palavra, mmFita, idCupom, ui::clGreen);
            ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), r.chaveAcesso, tipo, QStringLiteral("I"));
        } else if (contingenciaAceita) {
            registrarLinhaCorNFCe(r.descricaoRetorno, mmFita, idCupom, ui::clGreen);
            ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), r.chaveAcesso, tipo, QStringLiteral("I"));
        } else {
            registrarLinhaCorNFCe(r.descricaoRetorno, mmFita, idCupom, ui::clRed);
        }
        corFitaPDV(mmFita, ui::clBlack);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 12.
        const QString mensagem = QString::fromUtf8(e.what());
        // A failed print after an authorisation lands here too. The coupon keeps its "A" and r its
        // situation, but the description is replaced by the error's text.
        registrarLinhaCorNFCe(mensagem, mmFita, idCupom, ui::clRed);
        // Rewritten at each failure caught here and in ResolverNFCe, so it describes the latest
        // one.
        exceptionStandBy = contem(mensagem, "EspdManNFCeStandByException");
        falha = mensagem;
        r.descricaoRetorno = mensagem;
    }
    // 13.
    corFitaPDV(mmFita, ui::clBlack);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da ") + palavra + QStringLiteral(" a SEFAZ"), mmFita, idCupom);
    RegistrarLogNFCe(kTracos, mmFita, idCupom);
    // The NF-e of a coupon hands back only a failure; its situation is the coupon's.
    if (nfe) {
        // On success the description is empty, so the caller cannot mistake a manager's text for a
        // failure and has to read the situation from the coupon.
        edoc::TRetornoManager soFalha;
        soFalha.id_documento = idCupom;
        soFalha.descricaoRetorno = falha;
        return soFalha;
    }
    return r;
}

// ---- Resolve, consult, resend ----------------------------------------------------------------

QString TF_eDoc::resolverChaveNFCe(const QString& chave, TTipoEnvioNFCe tipo) {
    // An exception in the answer is raised here, which is how it reaches the handler in
    // ResolverNFCe that decides on the discard.
    const QString retorno = IdHTTP1.PostCampos(edoc::endpoint::resolve(familiaCupom(tipo)),
                                               {{QStringLiteral("chaveNota"), chave}});
    edoc::validaException(retorno, delimitador_);
    return retorno;
}

// Returns the manager's answer, or the error's text when resolving failed, or an empty string when
// the situation did not allow it. In this last case the coupon is left unchanged. A failure is
// answered by putting the coupon back to "D" and is not raised, except for an abort or an error in
// the recovery itself.
QString TF_eDoc::ResolverNFCe(double id_cupom, const QString& chave_Acesso, ui::TRichEdit* mmFita,
                              TTipoEnvioNFCe TipoEnvio) {
    // 1.
    const QString palavra = palavraCupom(TipoEnvio);
    RegistrarLogNFCe(kTracos, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("Consultando a ") + palavra + QStringLiteral("..."), mmFita, id_cupom);
    QString resultado;
    try {
        // 2.
        edoc::TRetornoManager r = consultarChaveNFCe(chave_Acesso, TipoEnvio, id_cupom);
        // 3.
        const QString s = r.situacao;
        if (s != u"P" && s != u"REGISTRADA" && s != u"ENVIADA" && s != u"RECEBIDA" && s != u"REJEITADA") {
            RegistrarLogNFCe(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou "
                                            "Recebido podem ser resolvidos!"),
                             mmFita, id_cupom);
        } else {
            // 4.
            RegistrarLogNFCe(QStringLiteral("Resolvendo..."), mmFita, id_cupom);
            // Lets the window draw the last line before the request holds the thread.
            ui::ProcessMessages();
            // 5. The answer is checked by the request itself.
            resultado = edoc::pdv::ReplaceCaracteres(resolverChaveNFCe(chave_Acesso, TipoEnvio));
            // 6.
            r = consultarChaveNFCe(chave_Acesso, TipoEnvio, id_cupom);
            // The second consultation decides the coupon's situation; the answer to the resolve
            // request only serves as the return value.
            aplicarSituacaoNFCe(r, mmFita, TipoEnvio);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, id_cupom);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 7. Only a failure that leaves the document at the manager keeps it there.
        const QString mensagem = QString::fromUtf8(e.what());
        RegistrarLogNFCe(mensagem, mmFita, id_cupom);
        exceptionStandBy = contem(mensagem, "EspdManNFCeStandByException");
        // Outside these three cases the document is removed from the manager, so that the next
        // send starts clean. With the handle-not-found message there is nothing to remove, and in
        // contingency or stand-by the manager keeps the document. A discard that fails leaves the
        // method before the coupon returns to "D".
        if (!mensagem.contains(QStringLiteral("EspdManNFCeHandleNotFoundException")) &&
            !mensagem.contains(QStringLiteral("O ManagerEdoc está em modo de contingência")) &&
            !mensagem.contains(QStringLiteral("EspdManNFCeStandByException")))
            DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
        setarNFCeDigitacao(id_cupom);
        // When the resolve request worked and only the second consultation failed, the answer
        // already held is kept instead of the error's text.
        if (resultado.isEmpty()) resultado = mensagem;
    }
    // 8.
    RegistrarLogNFCe(kTracos, mmFita, id_cupom);
    return resultado;
}

// Writes to the tape and returns what the manager said; the coupon's row does not take the new
// situation here. A failed request leaves by exception, without the closing lines.
edoc::TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, ui::TRichEdit* mmFita,
                                             TTipoEnvioNFCe TipoEnvio) {
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, id_Cupom);
    const edoc::TRetornoManager r = consultarChaveNFCe(chave_Acesso, TipoEnvio, id_Cupom);
    RegistrarLogNFCe(r.descricaoRetorno, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, id_Cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    return r;
}

// The manager's situation, not the coupon's, chooses the path: "A" and "C" only bring the row into
// line, a document on its way is resolved, any other known situation is just reported, and an
// unknown key is sent again. In the path that only reports, true means no exception in the text
// and not an authorisation.
bool TF_eDoc::ReenviarNFCe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& FormaEmissaoSelecionada,
                           const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
    // 1.
    const CupomEnvio cupom = lerCupom(idCupom);
    // Without a key there is nothing to ask the manager, and sending blindly could create a second
    // document, so the call stops.
    if (!cupom.existe || cupom.chave.isEmpty()) return false;
    // 2.
    edoc::TRetornoManager r = consultarChaveNFCe(cupom.chave, TipoEnvio, idCupom);
    const QString s = r.situacao;
    // 3.
    if (s == u"A") {
        if (cupom.situacao != u"A") {
            RegistrarLogNFCe(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da "
                                            "situação no sistema."),
                             mmFita, idCupom);
            // The key, protocol and date come from the consultation, which completes a coupon
            // whose earlier send lost its answer.
            setarNFCeAutorizada(r);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    // 4.
    if (s == u"C") {
        RegistrarLogNFCe(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da "
                                        "situação no sistema."),
                         mmFita, idCupom);
        if (cupom.situacao != u"C") {
            // The cancellation happened at the manager without being recorded here, so the date is
            // the manager's, the reason a fixed text and the user the one who is resending. The
            // result is false because the coupon has no valid document.
            marcarCupomCancelado(idCupom, r.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    // 5.
    if (s == u"RECEBIDA" || s == u"ENVIADA" || s == u"REGISTRADA" || s == u"P") {
        // ResolverNFCe answers a failure with its text instead of an exception, so the flow goes
        // on. That text is what TratarRejeicaoManagerNFCe receives, and the new consultation
        // afterwards settles the coupon whichever way the resolving ended.
        const QString resolucao = ResolverNFCe(idCupom, cupom.chave, mmFita, TipoEnvio);
        if (docPendente == 1) TratarRejeicaoManagerNFCe(resolucao, idCupom);
        r = consultarChaveNFCe(cupom.chave, TipoEnvio, idCupom);
        aplicarSituacaoNFCe(r, mmFita, TipoEnvio);
        return r.situacao == u"A";
    }
    // 6.
    if (!s.isEmpty()) {
        // "D" and "G" arrive here, as do words without a letter of their own that step 5 does not
        // list. The row is not written.
        r = consultarChaveNFCe(cupom.chave, TipoEnvio, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return !contem(r.descricaoRetorno, "EXCEPTION");
    }
    // 7. The manager does not know the key: the coupon is sent again.
    if (cupom.situacao == u"P") setarNFCeDigitacao(idCupom);
    // EnviarNFCe reads the row anew and accepts only "D", so a coupon left in "P" by an
    // interrupted attempt had to be put back before this call.
    return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}
