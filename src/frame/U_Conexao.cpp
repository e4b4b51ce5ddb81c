/*
 * Sends JSON documents to the HTTP services registered in orbex_mat.integracao_api and records the
 * outcome in orbex_mat.integracao_log. Constructing a TConexao opens a second database session
 * from the shared one's parameters. The lookups of resource names run on the shared session, while
 * a request and its log use the second, so the log commits apart from the caller's work.
 * RequestJson finds the address, sends, checks the reply and hands the result to
 * GravaLogIntegracao, which finds the resource and lets GravaLinhaLogIntegracao write the rows.
 * ResultadoWebhook turns a raised failure into text, and LinhaJson turns a dataset row into a JSON
 * object.
 */
#include "src/frame/U_Conexao.h"

#include <cmath>
#include <optional>
#include <string>

#include <QDateTime>
#include <QStringList>
#include <QtGlobal>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"

namespace {

// The text of a reply member as Delphi's JSON value would give it.
QString conexaoTextoMembro(const net::Json& valor)
{
    // A string is taken without its JSON quotes; serialised, OK would come back as "OK" with the
    // quotes and fail the comparison in RequestJson. Other types use their JSON text, so the
    // number 200 becomes 200.
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    return QString::fromStdString(net::toJsonText(valor));
}

// The lookups of a resource of the APIs that have an address: `selecao` (the select
// line) and `condicao` (the resource's where line, on :recurso) are the caller's; the
// API's name matches when it contains `nomeApi`, letter case ignored.
void conexaoAbreRecursos(db::Query& q, const QString& selecao, const QString& condicao, const QString& recurso,
                         const QString& nomeApi, bool ordena)
{
    q.SQL = {
        selecao,
        QStringLiteral("  from orbex_mat.integracao_recurso ir"),
        QStringLiteral("  join orbex_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api"),
        condicao,
        QStringLiteral("   and upper(ia.nome) like '%' || upper(:nome_api) || '%'"),
        QStringLiteral("   and ia.url is not null"),
    };
    // With several matches the lowest id comes first, so callers that read a column get the same
    // row each time. A pure existence test does not need the order.
    if (ordena)
        q.SQL << QStringLiteral(" order by ir.id_integracao_recurso");
    q.ParamByName(QStringLiteral("recurso")).SetAsString(recurso);
    q.ParamByName(QStringLiteral("nome_api")).SetAsString(nomeApi);
    q.Open();
}

// Stored in the log as if they were HTTP statuses and read back by SituacaoLogIntegracao: 10061
// has a branch of its own there, while 404 falls in the 300 to 414 range and is logged as pending
// on the client side.
constexpr int conexaoStatusRecusada = 10061;
constexpr int conexaoStatusFalha = 404;

} // namespace

// CaFile is empty when the environment variable is not set. The second session is opened from the
// constructor body, after the members it uses exist.
TConexao::TConexao(db::Database& dataBase)
    : Conexao(QStringLiteral("Conexao")), CaFile(qEnvironmentVariable("ORBEX_CA_FILE")), dataBase_(dataBase)
{
    DataModuleCreate();
}

TConexao::~TConexao() = default;

// Copies the connection parameters from the shared session, sets the hook that prepares the new
// connection, then opens it. The hook has to be in place before Open, or the first connection
// would run without the role.
void AbreSegundaSessao(db::Database& compartilhada, db::Database& sessao, bool parametrosNls)
{
    // HOST and PORT go along with the server name: the stand-in server is
    // reached through them where the plant's server needs only its alias.
    for (const char* nome : {"SERVER NAME", "HOST", "PORT", "USER NAME", "PASSWORD", "DEFAULT COMPANY"}) {
        const QString valor = compartilhada.ParamValue(QString::fromLatin1(nome));
        // An absent parameter is left out instead of being passed on as an empty "NAME=" entry.
        if (!valor.isEmpty())
            sessao.Params.append(QString::fromLatin1(nome) + u'=' + valor);
    }
    // The flag is captured by value because the hook stays in the session after this function has
    // returned.
    sessao.AfterConnect = [parametrosNls](db::Database& conexao) {
        // The login reaches the plant's schemas only through the application role,
        // of which it is a member; no role password travels.
        db::Query q(conexao);
        // SET ROLE lasts only for the database session, so it belongs in the connect hook: a new
        // connection starts again with the login's own rights. It also comes before the NLS
        // procedure, which lives in the orbex schema.
        q.SQL = {QStringLiteral("SET ROLE orbex_user")};
        q.ExecSQL();
        if (parametrosNls) {
            db::StoredProc nls(conexao, QStringLiteral("orbex.set_nls_parameters"));
            nls.ExecProc();
        }
    };
    sessao.Open();
}

void TConexao::DataModuleCreate()
{
    AbreSegundaSessao(dataBase_, Conexao);
}

// True when at least one resource has this exact name, letter case ignored, under an API whose
// name contains ANomeApi and which has an address. An API without a url therefore makes its
// resources count as disabled.
bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    db::Query q(dataBase_);
    conexaoAbreRecursos(q, QStringLiteral("select 1"),
                        QStringLiteral(" where upper(ir.nome_recurso) = upper(:recurso)"), ANomeRecurso, ANomeApi,
                        false);
    return !q.IsEmpty();
}

// Maps a resource name to the service path kept in stored_procedure. When several rows match, the
// one with the lowest id decides.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    db::Query q(dataBase_);
    conexaoAbreRecursos(q, QStringLiteral("select ir.stored_procedure"),
                        QStringLiteral(" where upper(ir.nome_recurso) = upper(:recurso)"), ANomeRecurso, ANomeApi,
                        true);
    // A resource without a path is served under its own name, as one without a row.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("stored_procedure")).IsNull())
        return ANomeRecurso;
    return q.FieldByName(QStringLiteral("stored_procedure")).AsString();
}

// Only the first letter counts, and it is case sensitive: "D" or "DELETE" gives delete, while "d",
// an empty text or any other letter gives update.
QString TConexao::RetornaOperacao(const QString& AOperacao)
{
    const QChar letra = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (letra == u'D')
        return QStringLiteral("delete");
    if (letra == u'I')
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

net::Json TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                    const QString& Aid_integracao)
{
    net::Json head;
    head["documento"] = ADocumento.toStdString();
    head["operacao"] = AOperacao.toStdString();
    // The id goes in through net::jsonNumber, unlike the other two members, which are plain JSON
    // strings.
    head["id_integracao"] = net::jsonNumber(Aid_integracao.toStdString());
    return head;
}

// Failures reach the caller in two ways. A missing address and a non-success HTTP status come back
// as the returned text; a transport error, a malformed reply and, when AJsonRetorno is "N", a
// status other than OK raise EWebhookError after being logged. With "N" an accepted reply is
// reduced to "OK"; otherwise the reply text itself is returned.
QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const net::Json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    // Serialised once, so the text in the log is the same text that goes out as the request body.
    const std::string corpo = net::toJsonText(AJson);
    const QString jsonEnvio = QString::fromStdString(corpo);

    db::Query TDadosAPI(Conexao);
    TDadosAPI.Name = QStringLiteral("TDadosAPI");
    TDadosAPI.SQL = {
        QStringLiteral("select id_integracao_api, nome, url, trim(usuario) usuario, trim(senha) senha"),
        QStringLiteral("  from orbex_mat.integracao_api"),
        QStringLiteral(" where upper(nome) = :nome_api"),
        QStringLiteral(" order by id_integracao_api"),
    };
    // The column is compared in upper case, so the parameter must be too. This is an equality
    // test, unlike the resource lookups, which accept an API name that merely contains the text.
    TDadosAPI.ParamByName(QStringLiteral("nome_api")).SetAsString(ANomeApi.toUpper());
    TDadosAPI.Open();
    // This exit writes no log row and leaves AStatusCode as the caller set it.
    if (TDadosAPI.IsEmpty() || TDadosAPI.FieldByName(QStringLiteral("url")).IsNull())
        return JsonErroIntegracao(QStringLiteral("URL API não informado."));

    QString url = TDadosAPI.FieldByName(QStringLiteral("url")).AsString();
    // The request adds its own slash between address and path, so "base/" and "base" both give
    // "base/servico".
    if (url.endsWith(u'/'))
        url.chop(1);
    const QString usuario = TDadosAPI.FieldByName(QStringLiteral("usuario")).AsString();
    const QString senha = TDadosAPI.FieldByName(QStringLiteral("senha")).AsString();
    TDadosAPI.Close();

    // The word written to the log comes from AMetodoLog, while the HTTP method comes from
    // AOperacao; the two may differ.
    const int operacaoLog = IndiceOperacaoIntegracao(AMetodoLog);

    // A failure that is not an HTTP status: logged with the status the plant's
    // console reads (10061 for a refused connection, else 404) and raised again.
    // A reply kept by the format check is logged as the reply, with the failure
    // as the message; otherwise the error document stands in for the reply.
    const auto falha = [&](const QString& mensagem, int statusLog,
                           const std::optional<QString>& retornoGuardado) -> QString {
        const QString resultado = retornoGuardado ? *retornoGuardado : JsonErroIntegracao(mensagem);
        GravaLogIntegracao(AServico, operacaoLog, retornoGuardado ? mensagem : QString(), ANomeApi, QString(),
                           resultado, jsonEnvio, Aid_integracao, statusLog);
        // The lambda never returns normally. Its QString return type only lets the callers write
        // "return falha(...)" in a function that must return a text. If writing the log raises,
        // that error leaves in place of this one.
        throw EWebhookError(mensagem.toStdString());
    };

    QString retorno;
    const int operacao = IndiceOperacaoIntegracao(AOperacao);
    if (operacao == 0 || operacao == 1 || operacao == 3) {
        net::HttpRequest request;
        // The indexes come from IndiceOperacaoIntegracao: 0 inserts with POST, 1 updates with PUT
        // and 3 deletes with DELETE.
        request.method = operacao == 0 ? "POST" : operacao == 1 ? "PUT" : "DELETE";
        request.url = url.toStdString() + '/' + CaminhoServicoIntegracao(AServico);
        request.headers = {
            {"Content-Type", "application/json; charset=UTF-8"},
            {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
            {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
        };
        request.body = corpo;
        // Credentials are sent when either part is filled in, so a user without a password still
        // authenticates. With both empty, basicAuth is left unset.
        if (!usuario.isEmpty() || !senha.isEmpty())
            request.basicAuth = net::BasicAuth{usuario.toStdString(), senha.toStdString()};
        request.caFile = CaFile.toStdString();
        request.connectTimeout = ConnectTimeout;
        request.totalTimeout = TotalTimeout;

        net::HttpResponse response;
        try {
            response = net::send(request);
        } catch (const net::HttpError& e) {
            // No reply arrived on this path, so AStatusCode keeps the caller's value and only the
            // log receives the substitute status.
            const int statusLog =
                e.kind() == net::ErrorKind::CouldNotConnect ? conexaoStatusRecusada : conexaoStatusFalha;
            return falha(QString::fromUtf8(e.what()), statusLog, std::nullopt);
        }
        AStatusCode = static_cast<int>(response.status);
        retorno = QString::fromStdString(response.body);

        if (!response.isSuccess()) {
            // A 403 with a blank body would give the caller nothing to show, so an error document
            // replaces it in the result. The log still receives the reply as it came.
            const QString resultado = response.status == 403 && retorno.trimmed().isEmpty()
                                          ? JsonErroIntegracao(QStringLiteral("403 : Permissão negada"))
                                          : retorno;
            GravaLogIntegracao(AServico, operacaoLog, QString(), ANomeApi, QString(), retorno, jsonEnvio,
                               Aid_integracao, AStatusCode);
            return resultado;
        }
    } else {
        // Nothing is sent for these operations, so there is no reply status.
        AStatusCode = 0;
    }

    const qsizetype mensagem = retorno.indexOf(QStringLiteral("\"mensagem\""));
    // The 10 is the length of "mensagem" with its two quotes. Only the first occurrence is
    // renamed, and this happens before the check and the log, so both see the changed text.
    if (mensagem >= 0)
        retorno.replace(mensagem, 10, QStringLiteral("\"message\""));

    // A text search, not a parse: the words may stand anywhere in the reply, even nested or inside
    // a value, and letter case matters. An empty body fails here even with a 2xx status. The reply
    // is passed along so that the log keeps it.
    if (!retorno.contains(QStringLiteral("status")) || !retorno.contains(QStringLiteral("message")))
        return falha(QStringLiteral("Atenção Json fora do padrão esperado pelo Talvenor ERP! Campos esperados: "
                                    "status e message, por favor verifique!"),
                     conexaoStatusFalha, retorno);

    // Logged before the content is judged. With AJsonRetorno "N", a 200 reply whose status is
    // "Erro" gives two log calls: this one with 200, then one with 404 from falha, which also
    // raises the reply's message.
    GravaLogIntegracao(AServico, operacaoLog, QString(), ANomeApi, QString(), retorno, jsonEnvio, Aid_integracao,
                       AStatusCode);
    if (AJsonRetorno != QStringLiteral("N"))
        return retorno;

    net::Json resposta;
    try {
        resposta = net::parseJson(retorno.toStdString());
    } catch (const net::JsonError&) {
        return falha(QStringLiteral("Resposta do serviço não é um JSON válido."), conexaoStatusFalha, std::nullopt);
    }
    if (!resposta.is_object())
        return falha(QStringLiteral("Resposta do serviço não é um objeto JSON."), conexaoStatusFalha, std::nullopt);
    const auto status = resposta.find("status");
    // The text search above can be satisfied by a nested "status". Without one at the top level
    // there is nothing to judge, so the reply is returned as it is.
    if (status == resposta.end())
        return retorno;
    // The comparison is exact: "ok" or the number 200 counts as a failure.
    if (conexaoTextoMembro(*status) == QStringLiteral("OK"))
        return QStringLiteral("OK");
    const auto message = resposta.find("message");
    // Without a top-level message the whole reply becomes the error text.
    return falha(message != resposta.end() ? conexaoTextoMembro(*message) : retorno, conexaoStatusFalha,
                 std::nullopt);
}

// Goes from the service path back to the resource name, from there to the resource's id, and then
// writes the log row under that id.
void TConexao::GravaLogIntegracao(const QString& AServico, int AOperacaoLog, const QString& AMensagem,
                                  const QString& ANomeApi, const QString& AIdentificador, const QString& ARetorno,
                                  const QString& AJsonEnvio, const QString& AChave, int AStatusCode)
{
    // The operation word follows the identifier after a space, as in "123 INCLUSÃO"; with no
    // identifier the word stands alone. The result is also part of the key by which later rows
    // close earlier ones, so changing its form would leave older pending rows open.
    QString identificador = AIdentificador.isEmpty() ? QString() : AIdentificador + u' ';
    if (AOperacaoLog >= 0 && AOperacaoLog <= 4)
        identificador += PalavraOperacaoIntegracao(AOperacaoLog);
    const QString mensagemLog = AMensagem.isEmpty() ? ARetorno : AMensagem;

    db::Query nomeRecurso(Conexao);
    conexaoAbreRecursos(nomeRecurso, QStringLiteral("select ir.nome_recurso"),
                        QStringLiteral(" where upper(ir.stored_procedure) = upper(:recurso)"), AServico, ANomeApi,
                        true);
    // A service with no matching row under an API that has an address is looked up under its own
    // path as the name.
    const QString recurso =
        nomeRecurso.IsEmpty() ? AServico : nomeRecurso.FieldByName(QStringLiteral("nome_recurso")).AsString();

    db::Query TIntegracaoRecurso(Conexao);
    TIntegracaoRecurso.Name = QStringLiteral("TIntegracaoRecurso");
    TIntegracaoRecurso.SQL = {
        QStringLiteral("select id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,"),
        QStringLiteral("       frequencia, id_job, ponteiro_integracao, ultima_mensagem, resolve_automatico"),
        QStringLiteral("  from orbex_mat.integracao_recurso"),
        QStringLiteral(" where upper(nome_recurso) = upper(:nome_recurso)"),
        QStringLiteral("   and upper(stored_procedure) like '%' || upper(:stored_procedure) || '%'"),
        QStringLiteral(" order by id_integracao_recurso"),
        QStringLiteral(" limit 1"),
    };
    TIntegracaoRecurso.ParamByName(QStringLiteral("nome_recurso")).SetAsString(recurso);
    TIntegracaoRecurso.ParamByName(QStringLiteral("stored_procedure")).SetAsString(AServico.toUpper());
    TIntegracaoRecurso.Open();
    // The log row needs the resource's id, so for an unregistered resource nothing is written and
    // the caller is not told.
    if (TIntegracaoRecurso.IsEmpty())
        return;
    const qint64 idRecurso = TIntegracaoRecurso.FieldByName(QStringLiteral("id_integracao_recurso")).AsInteger();
    TIntegracaoRecurso.Close();

    // The clock is read once, so the log row and the resource's pointer carry the same time.
    GravaLinhaLogIntegracao(Conexao, idRecurso, identificador, AChave, AJsonEnvio, ARetorno, mensagemLog, AStatusCode,
                            Relogio());
}

// Each segment is encoded by itself so that the slashes stay separators: "pedido/nota fiscal"
// becomes "pedido/nota%20fiscal". Empty segments are kept, so "a//b" keeps both slashes.
std::string CaminhoServicoIntegracao(const QString& servico)
{
    std::string caminho;
    const QStringList segmentos = servico.split(u'/');
    for (qsizetype i = 0; i < segmentos.size(); ++i) {
        if (i > 0)
            caminho += '/';
        caminho += net::percentEncode(segmentos.at(i).toStdString());
    }
    return caminho;
}

// The numbers select the HTTP method in RequestJson and the word in PalavraOperacaoIntegracao, so
// the three must change together. Letter case matters; an empty text or an unknown letter gives 4.
int IndiceOperacaoIntegracao(const QString& operacao)
{
    const QChar letra = operacao.isEmpty() ? QChar() : operacao.at(0);
    if (letra == u'I')
        return 0;
    if (letra == u'U')
        return 1;
    if (letra == u'G')
        return 2;
    if (letra == u'D')
        return 3;
    return 4;
}

QString PalavraOperacaoIntegracao(int indice)
{
    // The position in the array is the index given by IndiceOperacaoIntegracao. An index outside 0
    // to 4 gives an empty text.
    static const char* const operacoes[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    return indice >= 0 && indice <= 4 ? QString::fromUtf8(operacoes[indice]) : QString();
}

// The document has both members the reply check looks for, status and message. The errorCode is
// the fixed text "404", whatever the real failure was.
QString JsonErroIntegracao(const QString& mensagem)
{
    net::Json erro;
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = mensagem.toStdString();
    return QString::fromStdString(net::toJsonText(erro));
}

// Sorts a status into the texts shown for it: 201 is concluded, 404 pending on the client, 503
// pending on the server. Values outside the listed ranges, such as 0 or 422, get the unknown-error
// text and keep the pending message set at the top.
SituacaoIntegracao SituacaoLogIntegracao(int status)
{
    SituacaoIntegracao s;
    s.mensagemRecurso = QStringLiteral("Integração com pendências");
    if (status >= 200 && status <= 299) {
        s.situacao = QStringLiteral("Integração Concluida");
        s.mensagemRecurso = QStringLiteral("Integração OK");
        // Zero marks the row as closed. In the other branches the field keeps the default of its
        // type.
        s.resolve = 0;
    } else if (status >= 300 && status <= 414) {
        s.situacao = QStringLiteral("Integração Pendente (Cliente)");
    } else if (status >= 500 && status <= 511) {
        s.situacao = QStringLiteral("Integração Pendente (Servidor)");
    } else if (status == conexaoStatusRecusada) {
        s.situacao = QStringLiteral("Conexão Recusada (Servidor não está online)");
        s.mensagemRecurso = QStringLiteral("Não Houve Integração");
    } else {
        s.situacao = QStringLiteral("ERRO DESCONHECIDO");
    }
    return s;
}

qint64 ProximoValorSequencia(db::Database& conexao, const QString& sequencia)
{
    const QString nome = sequencia.trimmed();
    // The name is bound, never spliced into the statement.
    db::Query q(conexao);
    // The cast makes the server resolve the bound text as a sequence name. A drawn value is not
    // given back by a rollback, so gaps in the numbers are normal.
    q.SQL = {QStringLiteral("select nextval(cast(:sequencia as regclass)) sequencial")};
    q.ParamByName(QStringLiteral("sequencia")).SetAsString(nome);
    try {
        q.Open();
        return q.FieldByName(QStringLiteral("sequencial")).AsInteger();
    } catch (const db::EDatabaseError&) {
        // A database error on this path is replaced by one that names the sequence.
        throw EWebhookError(QStringLiteral("Sequence %1 não existe!").arg(nome).toStdString());
    }
}

void GravaLinhaLogIntegracao(db::Database& Conexao, qint64 idRecurso, const QString& identificador, const QString& chave,
                             const QString& jsonEnvio, const QString& retorno, const QString& mensagem, int status,
                             const QDateTime& agora)
{
    const SituacaoIntegracao situacao = SituacaoLogIntegracao(status);


    // The earlier rows closed by this one, the row itself and the resource's
    // pointer go in together or not at all.
    Conexao.StartTransaction();
    try {
        // The id is drawn before the update because the older rows store it as the row that closed
        // them.
        const qint64 idLog = ProximoValorSequencia(Conexao, QStringLiteral("orbex_mat.sq_integracao_log"));

        db::Query TIntegracaoLog(Conexao);
        TIntegracaoLog.Name = QStringLiteral("TIntegracaoLog");
        // Closes the open rows (resolve_integracao = 1) of the same resource, identifier and key,
        // whatever the new status is. After two failed attempts with ids 10 and 11, row 10 is
        // closed by 11 and only the latest attempt can still be open.
        TIntegracaoLog.SQL = {
            QStringLiteral("update orbex_mat.integracao_log"),
            QStringLiteral("   set id_resolve_integracao = :id_integracao_log,"),
            QStringLiteral("       resolve_integracao = 0"),
            QStringLiteral(" where id_integracao_recurso = :id_integracao_recurso"),
            QStringLiteral("   and id_integracao_log < :id_integracao_log"),
            QStringLiteral("   and identificador = :identificador"),
            QStringLiteral("   and chave = :chave"),
            QStringLiteral("   and resolve_integracao = 1"),
        };
        TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_log")).SetAsInteger(idLog);
        TIntegracaoLog.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsInteger(idRecurso);
        TIntegracaoLog.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
        TIntegracaoLog.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        TIntegracaoLog.ExecSQL();
        const int pendentesResolvidas = TIntegracaoLog.RowsAffected();

        db::Query novo(Conexao);
        novo.SQL = {
            QStringLiteral("insert into orbex_mat.integracao_log"),
            QStringLiteral("  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,"),
            QStringLiteral("   json_envio, json_retorno, mensagem_retorno, resolve_integracao)"),
            QStringLiteral("values"),
            QStringLiteral("  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao,"),
            QStringLiteral("   :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)"),
        };
        novo.ParamByName(QStringLiteral("id_integracao_log")).SetAsInteger(idLog);
        novo.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsInteger(idRecurso);
        novo.ParamByName(QStringLiteral("timestamp_log")).SetAsDateTime(agora);
        novo.ParamByName(QStringLiteral("identificador")).SetAsString(identificador);
        novo.ParamByName(QStringLiteral("chave")).SetAsString(chave);
        novo.ParamByName(QStringLiteral("situacao")).SetAsString(situacao.situacao);
        novo.ParamByName(QStringLiteral("json_envio")).SetAsString(jsonEnvio);
        novo.ParamByName(QStringLiteral("json_retorno")).SetAsString(retorno);
        novo.ParamByName(QStringLiteral("mensagem_retorno")).SetAsString(mensagem);
        novo.ParamByName(QStringLiteral("resolve_integracao")).SetAsInteger(situacao.resolve);
        novo.ExecSQL();

        // The pointer and last message are written only when no earlier row was closed; a repeat
        // that closes a pending row leaves them as they were.
        if (pendentesResolvidas == 0) {
            db::Query ponteiro(Conexao);
            ponteiro.SQL = {
                QStringLiteral("update orbex_mat.integracao_recurso"),
                QStringLiteral("   set ponteiro_integracao = :ponteiro_integracao,"),
                QStringLiteral("       ultima_mensagem = :ultima_mensagem"),
                QStringLiteral(" where id_integracao_recurso = :id_integracao_recurso"),
            };
            ponteiro.ParamByName(QStringLiteral("ponteiro_integracao")).SetAsDateTime(agora);
            ponteiro.ParamByName(QStringLiteral("ultima_mensagem")).SetAsString(situacao.mensagemRecurso);
            ponteiro.ParamByName(QStringLiteral("id_integracao_recurso")).SetAsInteger(idRecurso);
            ponteiro.ExecSQL();
        }
        Conexao.Commit();
    } catch (...) {
        // The transaction may already have ended when the error arrives, for instance in a failed
        // commit, so it is tested before rolling back. The error is then raised again for the
        // caller.
        if (Conexao.InTransaction())
            Conexao.Rollback();
        throw;
    }
}

namespace {

// The 9.0e15 limit lies just under 2^53 (about 9.007e15), the range in which a double holds whole
// numbers exactly, so the conversion loses nothing. A value such as 2.5 stays a double.
net::Json numeroJsonLinha(double valor) {
    // Whole values go out without a fraction ("20", not "20.0").
    if (std::isfinite(valor) && std::floor(valor) == valor && std::fabs(valor) < 9.0e15)
        return static_cast<long long>(valor);
    return valor;
}

}  // namespace

// Keys are the column names in lower case, so two columns that differ only in case share one
// member and the later one wins. Null depends on the type: 0 for numbers and booleans, JSON null
// for dates and times, an empty string for the rest.
net::Json LinhaJson(const db::DataSet& linha) {
    net::Json objeto = net::Json::object();
    for (int i = 0; i < linha.FieldCount(); ++i) {
        const db::Field& campo = linha.Fields(i);
        const std::string chave = campo.FieldName().toLower().toStdString();
        switch (campo.DataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Boolean:
            // Booleans share the numeric path and so go out as numbers, not as true or false.
            objeto[chave] = campo.IsNull() ? net::Json(0) : numeroJsonLinha(campo.AsFloat());
            break;
        case db::FieldType::Date:
        case db::FieldType::DateTime:
        case db::FieldType::Time:
            // Date, date-time and time columns share one pattern, so a plain date also carries a
            // time part. The text has no zone or offset.
            objeto[chave] = campo.IsNull()
                                ? net::Json(nullptr)
                                : net::Json(campo.AsDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
            break;
        default:
            objeto[chave] = campo.IsNull() ? std::string() : campo.AsString().toStdString();
            break;
        }
    }
    return objeto;
}

// Runs the call and gives back either its result or the text of the failure. Both have the same
// type, so the caller has to tell them apart by content, such as the "OK" of RequestJson.
// Something thrown that does not derive from std::exception and is not named here still passes
// through.
QString ResultadoWebhook(const std::function<QString()>& post) {
    try {
        return post();
    } catch (const db::EDatabaseError& e) {
        return e.Message();
    } catch (const db::ELogicError& e) {
        return e.Message();
    } catch (const EWebhookError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        // The general case comes last so that the types above can supply their own Message()
        // first; here what() is read as UTF-8.
        return QString::fromUtf8(e.what());
    }
}
