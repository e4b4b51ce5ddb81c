/*
 * Carries out the HTTP exchanges of the checkout integration and logs them, on a database session
 * of its own that opens at the first statement and closes with the object. The API row supplies
 * the address and credentials, and the resource rows tell whether a resource is enabled, which
 * service path it has and where its log rows hang. RequestJson ties these together: it reads the
 * API row, builds and sends the request, turns the outcome into "OK" or an error JSON, and logs
 * either one. Failures inside its try block come back as text, while the lookup methods let their
 * exceptions through.
 */
#include "src/integration/TalvenorCheckout_API_Conn.h"

#include <QVariant>
#include <QtGlobal>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"
#include "src/frame/U_Conexao.h"

namespace {

// Reported in AStatusCode when no connection could be made; other transport failures report 0.
constexpr int checkoutStatusRecusada = 10061;

// The index comes from IndiceOperacaoIntegracao and must lie between 0 and 4, so the order of the
// verbs is part of the contract: index 2 sends a GET, for example.
const char* metodoCheckout(int indice)
{
    static const char* const metodos[] = {"POST", "PUT", "GET", "DELETE", "PATCH"};
    return metodos[indice];
}

// The API's id as the statements bind it; a text that is no integer finds no row.
QVariant idApiCheckout(const QString& texto)
{
    // The null variant is what makes a non-numeric id find nothing: in SQL an equality with null
    // is never true, so the query comes back empty instead of failing on a conversion.
    bool inteiro = false;
    const qlonglong id = texto.trimmed().toLongLong(&inteiro);
    return inteiro ? QVariant(id) : QVariant();
}

// Converted to UTC before formatting, so the text ends in "Z" and has no milliseconds: 09:30 on a
// clock three hours behind UTC gives "T12:30:00Z" after the date.
std::string agoraIsoUtc(const QDateTime& agora)
{
    return agora.toUTC().toString(Qt::ISODate).toStdString();
}

}  // namespace

// Nothing connects here. The shared database is kept by reference and must outlive this object,
// because its parameters are read when the session is first needed.
TTalvenorCheckoutConn::TTalvenorCheckoutConn(db::Database& dataBase)
    : CaFile(qEnvironmentVariable("ORBEX_CA_FILE")), dataBase_(dataBase), conexao_(QStringLiteral("FDConnection"))
{
}

TTalvenorCheckoutConn::~TTalvenorCheckoutConn() { FecharConexao(); }

// Every statement of this class goes through here, so a session closed by FecharConexao is opened
// again on the next use. Being a separate session, it takes no part in a transaction open on the
// shared one: changes not committed there are not seen here, and a rollback there does not remove
// log rows written here.
db::Database& TTalvenorCheckoutConn::FDConnection()
{
    // Connected by the first statement, from the shared session's parameters.
    if (!conexao_.Connected()) {
        // Fails only when the shared session has neither parameters nor a live connection; either
        // one is enough to go on.
        if (dataBase_.Params.isEmpty() && !dataBase_.Connected())
            throw db::EDatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados."));
        // Emptied first so that a reopening does not build on the parameters of the previous one.
        conexao_.Params.clear();
        AbreSegundaSessao(dataBase_, conexao_, true);
    }
    return conexao_;
}

void TTalvenorCheckoutConn::FecharConexao()
{
    if (conexao_.Connected())
        conexao_.Close();
}

// True needs both a row for the resource, letter case ignored, and a URL on its API; an API
// without a URL therefore counts as disabled.
bool TTalvenorCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    db::Query q(FDConnection());
    q.SQL = {
        QStringLiteral("select 1 from orbex_mat.integracao_recurso ir"),
        QStringLiteral("  join orbex_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api"),
        QStringLiteral(" where upper(ir.nome_recurso) = upper(:nome_recurso)"),
        QStringLiteral("   and ia.id_integracao_api = :id_integracao_api"),
        QStringLiteral("   and ia.url is not null"),
    };
    q.ParamByName(QStringLiteral("nome_recurso")).SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("id_integracao_api")).SetValue(idApiCheckout(AIdAPI));
    q.Open();
    return !q.IsEmpty();
}

// Unlike RecursoHabilitado, an id that is not an integer raises here. With no matching row the
// resource's own name serves as the service path; with several, the row with the lowest id
// decides.
QString TTalvenorCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    bool inteiro = false;
    const qlonglong id = AIdAPI.trimmed().toLongLong(&inteiro);
    if (!inteiro)
        throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(AIdAPI).toStdString());
    db::Query q(FDConnection());
    q.SQL = {
        QStringLiteral("select ir.stored_procedure from orbex_mat.integracao_recurso ir"),
        QStringLiteral("  join orbex_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api"),
        QStringLiteral(" where upper(ir.nome_recurso) = upper(:nome_recurso)"),
        QStringLiteral("   and ia.id_integracao_api = :id_integracao_api"),
        QStringLiteral("   and ia.url is not null"),
        QStringLiteral(" order by ir.id_integracao_recurso"),
    };
    q.ParamByName(QStringLiteral("nome_recurso")).SetAsString(ANomeRecurso);
    q.ParamByName(QStringLiteral("id_integracao_api")).SetAsInteger(id);
    q.Open();
    if (q.IsEmpty())
        return ANomeRecurso;
    return q.FieldByName(QStringLiteral("stored_procedure")).AsString();
}

qint64 TTalvenorCheckoutConn::ProximoValorSequencia(const QString& ASequencia)
{
    // The leading :: selects the free function; without it the name would resolve to this method.
    return ::ProximoValorSequencia(FDConnection(), ASequencia);
}

QString TTalvenorCheckoutConn::RetornaJsonErro(const QString& AMensagem) { return JsonErroIntegracao(AMensagem); }

// Builds the reply of a link whose only payment has expired, for RequestJson to hand over in place
// of an empty 404. The objects are nested from the inside out, payment into order into root,
// because each is copied when it is assigned.
QString TTalvenorCheckoutConn::RetornaJsonExpirado() const
{
    // Read once, so that the three creation dates are identical.
    const std::string agora = agoraIsoUtc(Relogio());
    net::Json pagamento;
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = agora;
    pagamento["status"] = "EXPIRED";
    net::Json pedido;
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = agora;
    pedido["payment"] = pagamento;
    net::Json raiz;
    raiz["$id"] = "1";
    raiz["productId"] = "";
    raiz["createdDate"] = agora;
    raiz["orders"] = net::Json::array({pedido});
    return QString::fromStdString(net::toJsonText(raiz));
}

QString TTalvenorCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                           const QString& ARecurso, const QString& Aid_integracao,
                                           const net::Json& AJson, const QString& AParametro, int& AStatusCode,
                                           QString& AJsonRetorno, const QString& AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente)
{
    // 1.
    AJsonRetorno.clear();
    const int metodo = IndiceOperacaoIntegracao(AOperacao);
    // Resolved apart from the verb sent, so the log may record another operation than the HTTP
    // method suggests.
    const int metodoLog = IndiceOperacaoIntegracao(AMetodoLog);
    // A null document is sent, and logged, as an empty JSON object.
    const std::string corpo = AJson.is_null() ? std::string("{}") : net::toJsonText(AJson);
    const QString jsonEnvio = QString::fromStdString(corpo);
    try {
        // 2.
        db::Query TDadosAPI(FDConnection());
        TDadosAPI.Name = QStringLiteral("TDadosAPI");
        // One trailing slash is stripped from the URL because the path added later starts with its
        // own.
        TDadosAPI.SQL = {
            QStringLiteral("select id_integracao_api, nome, regexp_replace(url, '/$', '') url,"),
            QStringLiteral("       trim(usuario) usuario, trim(senha) senha, trim(token) token"),
            QStringLiteral("  from orbex_mat.integracao_api"),
            QStringLiteral(" where id_integracao_api = :id_integracao_api"),
        };
        TDadosAPI.ParamByName(QStringLiteral("id_integracao_api")).SetValue(idApiCheckout(AIdAPI));
        TDadosAPI.Open();
        if (TDadosAPI.IsEmpty() || TDadosAPI.FieldByName(QStringLiteral("url")).IsNull()) {
            // No request has been made at this point; the status is set by hand so that the log
            // row and the caller still get one.
            AStatusCode = 500;
            AJsonRetorno = RetornaJsonErro(QStringLiteral("URL API não informado."));
            throw std::runtime_error("URL API não informado.");
        }

        // 3. to 5.
        net::HttpRequest request;
        request.method = metodoCheckout(metodo);
        QString recurso = AServico;
        if (!AParametro.isEmpty())
            recurso += u'/' + AParametro;
        const QString base = TDadosAPI.FieldByName(QStringLiteral("url")).AsString();
        // The service path comes from configuration and is encoded segment by
        // segment; the parameter was built and encoded by the caller.
        std::string caminho = CaminhoServicoIntegracao(AServico);
        if (!caminho.empty() && caminho.front() != '/')
            caminho.insert(caminho.begin(), '/');
        if (!AParametro.isEmpty())
            caminho += '/' + AParametro.toStdString();
        // With service "v1/itens" and parameter "42", the path appended to the base is
        // "/v1/itens/42"; without a parameter it ends at the service.
        request.url = base.toStdString() + caminho;
        request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        // The token goes out as stored, with no check of its expiry here, so any renewal has to
        // come before this call.
        if (AAutenticacao == TAutenticacao::BASIC)
            request.basicAuth = net::BasicAuth{TDadosAPI.FieldByName(QStringLiteral("usuario")).AsString().toStdString(),
                                               TDadosAPI.FieldByName(QStringLiteral("senha")).AsString().toStdString()};
        else
            request.bearerToken = TDadosAPI.FieldByName(QStringLiteral("token")).AsString().toStdString();
        request.body = corpo;
        request.caFile = CaFile.toStdString();
        request.connectTimeout = ConnectTimeout;
        request.totalTimeout = TotalTimeout;
        // The client follows redirects; neither credential leaves the API's origin.
        request.maxRedirects = 5;
        // The fields needed were copied into the request above; none can be read from the query
        // after this, and no cursor stays open during the network wait.
        TDadosAPI.Close();

        // 6.
        net::HttpResponse response;
        try {
            response = net::send(request);
        } catch (const net::HttpError& e) {
            // The message is the same for every transport failure, so the status code is what
            // tells them apart.
            AStatusCode = e.kind() == net::ErrorKind::CouldNotConnect ? checkoutStatusRecusada : 0;
            throw std::runtime_error("Erro ao executar ");
        }
        AJsonRetorno = QString::fromStdString(response.body);
        AStatusCode = static_cast<int>(response.status);
        if (AStatusCode >= 300) {
            // An empty 404 becomes the expired reply only when the caller asked for the validity
            // check and reports the date as no longer valid. The call then answers "OK" while
            // AStatusCode, and the log, keep 404. Any other status from 300 up is a failure that
            // carries the response body in its message.
            if (AVerificaVigencia && AJsonRetorno.isEmpty() && AStatusCode == 404 && !ADataVigente) {
                AJsonRetorno = RetornaJsonExpirado();
            } else {
                throw std::runtime_error(("Erro ao executar " + response.body));
            }
        }
        // 7.
        GravaLogIntegracao(AIdAPI, ARecurso, AJsonRetorno, jsonEnvio, Aid_integracao, AStatusCode, metodoLog);
        return QStringLiteral("OK");
    } catch (const std::exception& e) {
        // Database errors hold their text as a QString, read through Message(); the others give
        // bytes taken as UTF-8.
        const QString mensagem = dynamic_cast<const db::EDatabaseError*>(&e) != nullptr
                                     ? static_cast<const db::EDatabaseError&>(e).Message()
                                     : QString::fromUtf8(e.what());
        const QString erro = RetornaJsonErro(mensagem);
        // Replaces any response body received, so on failure the returned text and AJsonRetorno
        // are equal; callers detect success by comparing the result with "OK".
        AJsonRetorno = erro;
        GravaLogIntegracao(AIdAPI, ARecurso, erro, jsonEnvio, Aid_integracao, AStatusCode, metodoLog);
        return erro;
    }
}

void TTalvenorCheckoutConn::GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& ARetorno,
                                               const QString& AJsonEnvio, const QString& AChave, int AStatusCode,
                                               int AOperacaoLog)
{
    // Logging never changes the request's outcome.
    try {
        // 3. A request without a resource name (the token's) is never logged.
        db::Query TIntegracaoRecurso(FDConnection());
        TIntegracaoRecurso.Name = QStringLiteral("TIntegracaoRecurso");
        // The URL is not required here, unlike in RecursoHabilitado, so a request that failed for
        // want of one can still be logged.
        TIntegracaoRecurso.SQL = {
            QStringLiteral("select id_integracao_recurso from orbex_mat.integracao_recurso"),
            QStringLiteral(" where upper(nome_recurso) = upper(:nome_recurso)"),
            QStringLiteral("   and id_integracao_api = :id_integracao_api"),
            QStringLiteral(" order by id_integracao_recurso limit 1"),
        };
        TIntegracaoRecurso.ParamByName(QStringLiteral("nome_recurso")).SetAsString(ARecurso);
        TIntegracaoRecurso.ParamByName(QStringLiteral("id_integracao_api")).SetValue(idApiCheckout(AIdAPI));
        TIntegracaoRecurso.Open();
        // A log row needs the id of its resource, so an exchange whose resource has no row under
        // this API leaves no trace.
        if (ARecurso.isEmpty() || TIntegracaoRecurso.IsEmpty())
            return;
        const qint64 idRecurso = TIntegracaoRecurso.FieldByName(QStringLiteral("id_integracao_recurso")).AsInteger();
        TIntegracaoRecurso.Close();
        // 4. to 7.
        GravaLinhaLogIntegracao(FDConnection(), idRecurso, PalavraOperacaoIntegracao(AOperacaoLog), AChave, AJsonEnvio,
                                ARetorno, ARetorno, AStatusCode, Relogio());
    } catch (const std::exception&) {
    }
}
