/*
 * Sends a CT-e, or its cancellation, to the insurer and records the answer. enviarAverbacaoCTe
 * reads the insurer's settings and the XML, calls the service and has lerRetornoAverbacao turn the
 * reply into a TXMLAverbacao; it writes nothing to the database. gravarRetornoAverbacao is the
 * second step, which the caller runs with the same CT-e and the same cancellation flag, as the
 * answer itself carries neither. It stores the answer on the insurance rows first and then brings
 * the trip orders and manifests into line, all in one transaction.
 */
#include "src/edoc/cte/AverbacaoCTe.h"

#include <QDateTime>

#include <chrono>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace edoc {

namespace {

// The insurer's password must not reach a log line or a message, even when its
// service echoes it in a fault.
QString semSenha(QString texto, const QString& senha) {
    // An empty password is skipped, because replacing an empty text would put the mask between the
    // characters of the whole message.
    if (!senha.isEmpty()) texto.replace(senha, QStringLiteral("****"));
    return texto;
}

// Trailing slashes are cut so that the path added by EnderecoServicoAverbacao does not follow a
// double slash.
QString enderecoConfigurado() {
    QString valor = TextoConfigurado("ORBEX_AVERBACAO_URL", QStringLiteral("averbacao/url"));
    while (valor.endsWith(u'/')) valor.chop(1);
    // A missing setting ends up here too, since an empty text has neither prefix. The failure then
    // names the setting, before any request is tried.
    if (!valor.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !valor.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        throw std::runtime_error(
            "O endereço do serviço de averbação do seguro não está configurado (ORBEX_AVERBACAO_URL ou [averbacao] url do "
            "arquivo de configuração).");
    return valor;
}

// Shared by the service calls and the reading of the description, so both use the same certificate
// file and time limits. Without settings the limits are 15 seconds to connect and 60 seconds in
// all.
net::soap::Endpoint endpointAverbacao(const QString& url) {
    net::soap::Endpoint e;
    e.url = url.toStdString();
    e.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
    e.connectTimeout =
        TempoConfigurado("ORBEX_AVERBACAO_TEMPO_CONEXAO", QStringLiteral("averbacao/tempo_conexao"), std::chrono::seconds(15));
    e.totalTimeout =
        TempoConfigurado("ORBEX_AVERBACAO_TEMPO_TOTAL", QStringLiteral("averbacao/tempo_total"), std::chrono::seconds(60));
    return e;
}

// "DD/MM/YYYY HH24:MI:SS" of the insurer, or the server's clock when the answer has no date.
QDateTime dataAverbacao(const TXMLAverbacao& retorno) {
    if (retorno.DataAverbacao.trimmed().isEmpty()) return DataHoraServidor();
    const QString texto = retorno.DataAverbacao.trimmed() + u' ' + retorno.HoraAverbacao.trimmed();
    // The single-letter format takes a day written as 5 or as 05, and likewise the month and the
    // time.
    QDateTime data = QDateTime::fromString(texto, QStringLiteral("d/M/yyyy H:m:s"));
    // An answer with a date but no hour fails the first format, as the text then ends in a blank.
    // The date alone is read instead and stands for midnight.
    if (!data.isValid()) data = QDateTime::fromString(retorno.DataAverbacao.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!data.isValid())
        throw std::runtime_error(("A data da averbação \"" + texto + "\" não é uma data válida (DD/MM/AAAA HH:MM:SS).")
                                     .toStdString());
    return data;
}

// Changes the situation and nothing else, so the number, the XML and the dates of an earlier
// answer stay on the rows.
void atualizarSituacaoSeguro(qint64 idCte, const QString& situacao) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("UPDATE ORBEX_FIS.CTE_SEGURO"),
             QStringLiteral("   SET SITUACAO_AVERBACAO = :SITUACAO"),
             QStringLiteral(" WHERE ID_CTE = :ID_CTE")};
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    q.ExecSQL();
}

// An accepted answer on every insurance row of the CT-e: the columns of the
// endorsement, or of its cancellation.
void gravarSeguro(const TXMLAverbacao& retorno, bool cancelamento, qint64 idCte, const QDateTime& data) {
    // Both statements use the same five parameters, so one set of assignments below serves either.
    // A parameter added to one text has to be in the other, or be set in its own branch.
    db::Query q(db::Data_Base());
    if (cancelamento)
        q.SQL = {QStringLiteral("UPDATE ORBEX_FIS.CTE_SEGURO"),
                 QStringLiteral("   SET XML_RETORNO_CANCELAMENTO = :XML,"),
                 QStringLiteral("       NUMERO_AVERBACAO = :NUMERO_AVERBACAO,"),
                 QStringLiteral("       USUARIO_CANCELAMENTO = :USUARIO,"),
                 QStringLiteral("       DATA_CANCELAMENTO = :DATA,"),
                 QStringLiteral("       SITUACAO_AVERBACAO = 'C'"),
                 QStringLiteral(" WHERE ID_CTE = :ID_CTE")};
    else
        q.SQL = {QStringLiteral("UPDATE ORBEX_FIS.CTE_SEGURO"),
                 QStringLiteral("   SET ORIGEM_AVERBACAO = 'A',"),
                 QStringLiteral("       XML_RETORNO_AVERBACAO = :XML,"),
                 QStringLiteral("       NUMERO_AVERBACAO = :NUMERO_AVERBACAO,"),
                 QStringLiteral("       USUARIO_AVERBACAO = :USUARIO,"),
                 QStringLiteral("       DATA_AVERBACAO = :DATA,"),
                 QStringLiteral("       SITUACAO_AVERBACAO = 'A'"),
                 QStringLiteral(" WHERE ID_CTE = :ID_CTE")};
    q.ParamByName(QStringLiteral("XML")).SetAsString(retorno.XML);
    q.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).SetAsString(retorno.ProtocoloAverbacao);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(data);
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    q.ExecSQL();
}

// Marks the insurance rows as cancelled, then removes one matching endorsement from a manifest.
// The row to remove is found by the number in the cancellation's answer, not by the one stored
// when the CT-e was endorsed.
void gravarCancelamento(const TXMLAverbacao& retorno, qint64 idCte, const QDateTime& data) {
    gravarSeguro(retorno, true, idCte, data);

    // Without a number no endorsement can be matched; the cancellation itself is already written
    // above.
    if (retorno.ProtocoloAverbacao.trimmed().isEmpty()) return;
    // The endorsement leaves the manifest that carries the CT-e.
    db::Query averbacao(db::Data_Base());
    // Both sides are trimmed, so blanks around a stored number do not hide the match. When several
    // rows match, the one with the lowest id is taken.
    averbacao.SQL = {QStringLiteral("SELECT SA.ID_MDFE_SEGURO_AVERBACAO"),
                     QStringLiteral("  FROM ORBEX_FIS.MDFE_DOCUMENTO D"),
                     QStringLiteral("  JOIN ORBEX_FIS.MDFE_SEGURO S ON S.ID_MDFE = D.ID_MDFE"),
                     QStringLiteral("  JOIN ORBEX_FIS.MDFE_SEGURO_AVERBACAO SA ON SA.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO"),
                     QStringLiteral(" WHERE D.ID_CTE = :ID_CTE"),
                     QStringLiteral("   AND TRIM(SA.NUMERO_AVERBACAO) = TRIM(:NUMERO_AVERBACAO)"),
                     QStringLiteral(" ORDER BY SA.ID_MDFE_SEGURO_AVERBACAO"),
                     QStringLiteral(" LIMIT 1")};
    averbacao.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    averbacao.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).SetAsString(retorno.ProtocoloAverbacao);
    averbacao.Open();
    // No manifest lists this number, which is no error: the CT-e may not be on one yet.
    if (averbacao.Eof()) return;
    db::Query exclui(db::Data_Base());
    exclui.SQL = {QStringLiteral("DELETE FROM ORBEX_FIS.MDFE_SEGURO_AVERBACAO"),
                  QStringLiteral(" WHERE ID_MDFE_SEGURO_AVERBACAO = :ID")};
    exclui.ParamByName(QStringLiteral("ID")).SetAsInteger(averbacao.FieldByName(QStringLiteral("ID_MDFE_SEGURO_AVERBACAO")).AsInteger());
    exclui.ExecSQL();
}

// Writes the endorsement in three places, in this order: the CT-e's insurance rows, the insurance
// of its trip orders, and one insurance of a manifest that carries it.
void gravarAverbacao(const TXMLAverbacao& retorno, qint64 idCte, const QDateTime& data) {
    gravarSeguro(retorno, false, idCte, data);

    // The trip orders the CT-e carries (its own link, or orders that name it) insured by
    // the same insurer take the endorsement number too.
    db::Query viagem(db::Data_Base());
    // The insurer is matched through the CT-e's rows with responsibility 4, so a trip order
    // insured by another company keeps its own number. The UNION brings together the order that
    // the CT-e points to and the orders that point to the CT-e, since the link can be stored on
    // either side.
    viagem.SQL = {QStringLiteral("UPDATE ORBEX_FIS.CTE_VIAGEM_PEDIDO_SEGURO VS"),
                  QStringLiteral("   SET NUMERO_AVERBACAO = :NUMERO_AVERBACAO"),
                  QStringLiteral(" WHERE VS.ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM ORBEX_FIS.CTE_SEGURO CS"),
                  QStringLiteral("                             WHERE CS.ID_CTE = :ID_CTE AND CS.RESPONSAVEL_SEGURO = 4)"),
                  QStringLiteral("   AND VS.ID_CTE_VIAGEM_PEDIDO IN (SELECT C.ID_CTE_VIAGEM_PEDIDO FROM ORBEX_FIS.CTE C"),
                  QStringLiteral("                                    WHERE C.ID_CTE = :ID_CTE"),
                  QStringLiteral("                                   UNION"),
                  QStringLiteral("                                   SELECT VP.ID_CTE_VIAGEM_PEDIDO FROM ORBEX_FIS.CTE_VIAGEM_PEDIDO VP"),
                  QStringLiteral("                                    WHERE VP.ID_CTE = :ID_CTE)")};
    viagem.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).SetAsString(retorno.ProtocoloAverbacao);
    // Set once for the three places in the statement that use :ID_CTE.
    viagem.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    viagem.ExecSQL();

    // The manifest's list is made of numbers, so an answer without one adds nothing to it. The
    // updates above have been done by then.
    if (retorno.ProtocoloAverbacao.trimmed().isEmpty()) return;
    // The manifest that carries the CT-e lists the endorsement under its first insurance
    // that lacks it.
    db::Query seguro(db::Data_Base());
    // NOT EXISTS passes over an insurance that already lists the number, so the insert below does
    // not put it twice under the same one. If the manifest has insurances 10 and 11 and 10 already
    // lists it, 11 is chosen; if both do, no row comes back.
    seguro.SQL = {QStringLiteral("SELECT S.ID_MDFE_SEGURO"),
                  QStringLiteral("  FROM ORBEX_FIS.MDFE_DOCUMENTO D"),
                  QStringLiteral("  JOIN ORBEX_FIS.MDFE_SEGURO S ON S.ID_MDFE = D.ID_MDFE"),
                  QStringLiteral(" WHERE D.ID_CTE = :ID_CTE"),
                  QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.MDFE_SEGURO_AVERBACAO SA"),
                  QStringLiteral("                    WHERE SA.ID_MDFE_SEGURO = S.ID_MDFE_SEGURO"),
                  QStringLiteral("                      AND TRIM(SA.NUMERO_AVERBACAO) = TRIM(:NUMERO_AVERBACAO))"),
                  QStringLiteral(" ORDER BY S.ID_MDFE, S.ID_MDFE_SEGURO"),
                  QStringLiteral(" LIMIT 1")};
    seguro.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    seguro.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).SetAsString(retorno.ProtocoloAverbacao);
    seguro.Open();
    // Either the CT-e is on no manifest with insurance, or each of those insurances has the number
    // already.
    if (seguro.Eof()) return;
    db::Query insere(db::Data_Base());
    insere.SQL = {QStringLiteral("INSERT INTO ORBEX_FIS.MDFE_SEGURO_AVERBACAO"),
                  QStringLiteral("  (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"),
                  QStringLiteral("VALUES (nextval('orbex_fis.sq_mdfe_seguro_averbacao'), :ID_MDFE_SEGURO, :NUMERO_AVERBACAO)")};
    insere.ParamByName(QStringLiteral("ID_MDFE_SEGURO")).SetAsInteger(seguro.FieldByName(QStringLiteral("ID_MDFE_SEGURO")).AsInteger());
    insere.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).SetAsString(retorno.ProtocoloAverbacao);
    insere.ExecSQL();
}

}  // namespace

// ---- The insurer's service -------------------------------------------------------------------

const net::soap::ServiceDescriptor& ATMWebSvrPortType::Servico() { return ::ws::ATMWebSvrPortType::servico(); }

const std::vector<net::soap::OperationDescriptor>& ATMWebSvrPortType::Operacoes() {
    return ::ws::ATMWebSvrPortType_tabelas::operacoes();
}

const net::soap::OperationDescriptor& ATMWebSvrPortType::Operacao(const QString& nome) {
    return ::ws::ATMWebSvrPortType::operacao(nome);
}

// The four values go by position, so their order here has to remain that of the operation's
// parameters.
QString ATMWebSvrPortType::averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm,
                                       const QString& xmlCTe) const {
    return Invoca(QStringLiteral("averbaCTe20"), {usuario, senha, codatm, xmlCTe});
}

// The name is looked up before the request is made, so an unknown operation fails without anything
// being sent.
QString ATMWebSvrPortType::Invoca(const QString& operacao, const std::vector<QString>& argumentos) const {
    return net::soap::invokeText(endpoint_, Servico(), Operacao(operacao), argumentos);
}

QString EnderecoServicoAverbacao() { return enderecoConfigurado() + QStringLiteral("/index.soap"); }

// The plain branch makes no request: it only wraps the address. With usarDescricao the description
// is fetched at once, so the call can fail or wait here.
ATMWebSvrPortType obterPortaAverbacao(bool usarDescricao, const QString& endereco) {
    if (!usarDescricao) return ATMWebSvrPortType(endpointAverbacao(endereco.isEmpty() ? EnderecoServicoAverbacao() : endereco));
    const QString descricao =
        endereco.isEmpty() ? EnderecoServicoAverbacao() + QStringLiteral("?wsdl/averbaCTeRequest") : endereco;
    const std::string porta = net::soap::addressFromDescription(endpointAverbacao(descricao), QStringLiteral("ATMWebSvr"),
                                                                QStringLiteral("ATMWebSvrPort"));
    // The address found in the description goes through endpointAverbacao again, so that calls to
    // the port keep the same certificate file and time limits as the fetch.
    return ATMWebSvrPortType(endpointAverbacao(QString::fromStdString(porta)));
}

// ---- One CT-e --------------------------------------------------------------------------------

TEnvioAverbacao lerDadosAverbacao(qint64 idCte) {
    db::Query q(db::Data_Base());
    // The inner joins mean that a CT-e without an insurance row or without a registered insurer
    // gives no row at all. NVL reads an empty situation as 'P'; without it the comparison with 'C'
    // would be null and drop rows that were never endorsed. With several insurances, the first by
    // id supplies the settings.
    q.SQL = {QStringLiteral("SELECT C.ARQUIVO_CTE, C.XML_CANCELAMENTO,"),
             QStringLiteral("       S.UTILIZA_WEB_SERVICE, S.CODIGO_ATM, S.USUARIO_WEB_SERVICE, S.SENHA_WEB_SERVICE"),
             QStringLiteral("  FROM ORBEX_FIS.CTE C"),
             QStringLiteral("  JOIN ORBEX_FIS.CTE_SEGURO CS ON CS.ID_CTE = C.ID_CTE"),
             QStringLiteral("  JOIN ORBEX_FIS.SEGURADORA S ON S.ID_SEGURADORA = CS.ID_SEGURADORA"),
             QStringLiteral(" WHERE C.ID_CTE = :ID_CTE"),
             QStringLiteral("   AND C.TIPO_CTE = 0"),
             QStringLiteral("   AND CS.RESPONSAVEL_SEGURO = 4"),
             QStringLiteral("   AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C'"),
             QStringLiteral(" ORDER BY CS.ID_CTE_SEGURO")};
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    q.Open();
    TEnvioAverbacao envio;
    // The other fields keep their defaults, so utilizaWebService is false and nothing is sent.
    if (q.Eof()) {
        envio.retorno = -1;
        return envio;
    }
    // A null setting counts as not using the service.
    envio.utilizaWebService = !q.FieldByName(QStringLiteral("UTILIZA_WEB_SERVICE")).IsNull() &&
                              q.FieldByName(QStringLiteral("UTILIZA_WEB_SERVICE")).AsInteger() == 1;
    envio.usuario = q.FieldByName(QStringLiteral("USUARIO_WEB_SERVICE")).AsString();
    envio.senha = q.FieldByName(QStringLiteral("SENHA_WEB_SERVICE")).AsString();
    envio.codAtm = q.FieldByName(QStringLiteral("CODIGO_ATM")).AsString();
    envio.xmlCte = q.FieldByName(QStringLiteral("ARQUIVO_CTE")).AsString();
    envio.xmlCteCancel = q.FieldByName(QStringLiteral("XML_CANCELAMENTO")).AsString();
    // Tells apart the two cases in which nothing is sent: 0 here for an insurer without the
    // service, -1 above for no insurer.
    envio.retorno = envio.utilizaWebService ? 1 : 0;
    return envio;
}

// Endorsement and cancellation use the same operation; which one is asked for depends only on the
// XML that is sent. The result must still be handed to gravarRetornoAverbacao to be kept.
TXMLAverbacao enviarAverbacaoCTe(bool cancelamento, qint64 idCte) {
    const TEnvioAverbacao envio = lerDadosAverbacao(idCte);
    TXMLAverbacao retorno;
    if (!envio.utilizaWebService) {
        retorno.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
        return retorno;
    }
    try {
        const ATMWebSvrPortType porta = obterPortaAverbacao(false);
        const QString resposta =
            porta.averbaCTe20(envio.usuario, envio.senha, envio.codAtm, cancelamento ? envio.xmlCteCancel : envio.xmlCte);
        // Read inside the try, so that a SoapError raised while parsing the reply is masked like
        // one from the call itself.
        return lerRetornoAverbacao(resposta);
    } catch (const net::soap::SoapError& e) {
        // A new error is built because the service may repeat the request, password included, in
        // its fault. The three texts are masked, while the kind and the HTTP status pass unchanged
        // for callers that decide by them.
        throw net::soap::SoapError(e.kind(), semSenha(e.text(), envio.senha), e.httpStatus(), semSenha(e.faultCode(), envio.senha),
                                   semSenha(e.faultString(), envio.senha));
    }
}

// Settles the type by searching the text for the tags, then takes the details from the node of
// that type. A reply with neither "AVERBADO" nor "TESTE" is taken as an error.
TXMLAverbacao lerRetornoAverbacao(const QString& retorno) {
    TXMLAverbacao r;
    r.XML = retorno;
    // Upper case is for the search alone; r.XML keeps the reply as it came, because that is what
    // gets stored.
    const QString maiusculo = retorno.toUpper();
    if (maiusculo.contains(QLatin1String("<AVERBADO>")))
        r.tipoRetorno = trAverbado;
    else if (maiusculo.contains(QLatin1String("<TESTE>")))
        r.tipoRetorno = trTeste;
    else
        r.tipoRetorno = trErroAverbacao;

    // Parsed after the type is known, since the type decides which node to look for.
    const net::soap::XmlElement raiz = net::soap::parseText(retorno);
    const QString nomeNo = r.tipoRetorno == trAverbado ? QStringLiteral("AVERBADO")
                           : r.tipoRetorno == trTeste  ? QStringLiteral("TESTE")
                                                       : QStringLiteral("ERRO");
    const net::soap::XmlElement* no = raiz.child(nomeNo);
    // The type and the raw XML are still returned, with the other fields empty.
    if (!no) return r;
    r.NumDoc = no->childText(QStringLiteral("NUMDOC"));
    r.SerieDoc = no->childText(QStringLiteral("SERIEDOC"));
    r.FilialDoc = no->childText(QStringLiteral("FILIALDOC"));
    r.CNPJEmissor = no->childText(QStringLiteral("CNPJEMISSOR"));
    // Shared because the protocol sits in two places: under the node of an accepted answer, and
    // under the error detail of a document endorsed before. When it is absent, date, hour and
    // number stay empty, and dataAverbacao later falls back to the server's clock.
    auto protocolo = [&r](const net::soap::XmlElement* p) {
        if (!p) return;
        r.DataAverbacao = p->childText(QStringLiteral("DATA"));
        r.HoraAverbacao = p->childText(QStringLiteral("HORA"));
        r.ProtocoloAverbacao = p->childText(QStringLiteral("PROTOCOLONUMERO"));
    };
    if (r.tipoRetorno != trErroAverbacao) {
        protocolo(no->child(QStringLiteral("PROTOCOLO")));
        return r;
    }
    const net::soap::XmlElement* detalhe = no->child(QStringLiteral("ERRODETALHE"));
    if (!detalhe) return r;
    r.CodigoErro = detalhe->childText(QStringLiteral("CODIGO"));
    r.ValorEnviado = detalhe->childText(QStringLiteral("VALORENVIADO"));
    r.ValorEsperado = detalhe->childText(QStringLiteral("VALORESPERADO"));
    r.Limite = detalhe->childText(QStringLiteral("LIMITE"));
    r.DescCompletaErro = detalhe->childText(QStringLiteral("DESCCOMPLETA"));
    // "001": the document was endorsed before; the insurer hands its protocol back.
    if (r.CodigoErro.trimmed() == QLatin1String("001")) {
        protocolo(detalhe->child(QStringLiteral("PROTOCOLO")));
        r.tipoRetorno = trAverbado;
    }
    return r;
}

// Chooses what to write from the type of the answer. The types for a CT-e that was not sent also
// count as not accepted, so passing such a result here sets the insurance rows to 'P'.
void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, qint64 idCte) {
    // A test answer is recorded just like a real endorsement, with the same situation.
    const bool aceito = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
    // Opened before the first write, so the insurance rows, trip orders and manifest change
    // together or not at all.
    db::Transaction transacao(db::Data_Base());
    if (!aceito)
        atualizarSituacaoSeguro(idCte, QStringLiteral("P"));
    else if (cancelamento)
        gravarCancelamento(retorno, idCte, dataAverbacao(retorno));
    else
        gravarAverbacao(retorno, idCte, dataAverbacao(retorno));
    // Reached only when the writes have succeeded; an error in any of them leaves the function
    // before the commit.
    transacao.Commit();
}

}  // namespace edoc
