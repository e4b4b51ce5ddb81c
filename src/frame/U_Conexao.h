#pragma once

// The webhook connection: the transport through which the module reports its
// documents (a farmer's settlement, a purchase order, a reclassification) to
// the outside services configured in ORBEX_MAT.INTEGRACAO_API and
// ORBEX_MAT.INTEGRACAO_RECURSO, writing each exchange to orbex_mat.integracao_log.
//
// It owns a second database session, opened from the shared session's
// parameters, so the log rows commit by themselves whatever transaction the
// calling screen holds open on "Data_Base".

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/net/Json.h"

// A failed exchange, raised by RequestJson after it has been logged. The
// message is the one the user reads (Portuguese, UTF-8).
class EWebhookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString Message() const { return QString::fromUtf8(what()); }
};

// Opens `sessao` as a second session of the module: the shared session's "SERVER
// NAME", "HOST", "PORT", "USER NAME", "PASSWORD" and "DEFAULT COMPANY", the
// application role enabled on every connect. Throws db::EDatabaseError when the
// server refuses. The webhook connection and the point-of-sale connection open theirs
// this way; with `parametrosNls` every connect also sets the session's date and number
// settings (ORBEX.SET_NLS_PARAMETERS), as the card checkout's session does.
void AbreSegundaSessao(db::Database& compartilhada, db::Database& sessao, bool parametrosNls = false);

// Shared by the module's two integration connections (this one and the card
// checkout's): the operation letters of a request ("I" POST, "U" PUT, "G" GET, "D"
// DELETE, anything else PATCH) as the index 0 to 4, the log's word of each
// ("INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"), the error document
// {"errorCode":"404","status":"Erro","message":...}, and the situation a log row takes
// from the reply's status.
int IndiceOperacaoIntegracao(const QString& operacao);
// A service path from configuration with each of its segments percent-encoded, so that
// no character of it can change the address's structure ("/" keeps separating them).
std::string CaminhoServicoIntegracao(const QString& servico);
QString PalavraOperacaoIntegracao(int indice);
QString JsonErroIntegracao(const QString& mensagem);
struct SituacaoIntegracao {
    QString situacao;
    QString mensagemRecurso; // the resource's ULTIMA_MENSAGEM
    int resolve = 1;         // RESOLVE_INTEGRACAO: 1 still pending
};
SituacaoIntegracao SituacaoLogIntegracao(int status);
// The next value of the sequence of that name (trimmed) on `conexao`. Throws
// EWebhookError "Sequence <name> não existe!" when there is no such sequence or the
// value cannot be read.
qint64 ProximoValorSequencia(db::Database& conexao, const QString& sequencia);
// Writes one row of orbex_mat.integracao_log on `conexao` for the resource: earlier
// rows of the same resource, operation word and key still pending are resolved by it,
// and when there were none the resource's pointer and last message are updated; all
// in one transaction. Throws EWebhookError "Sequence orbex_mat.sq_integracao_log não
// existe!" when the log's sequence is missing, db::EDatabaseError otherwise.
void GravaLinhaLogIntegracao(db::Database& conexao, qint64 idRecurso, const QString& identificador, const QString& chave,
                             const QString& jsonEnvio, const QString& retorno, const QString& mensagem, int status,
                             const QDateTime& agora);

class TConexao {
public:
    // Opens Conexao from the shared session's "SERVER NAME", "HOST", "PORT",
    // "USER NAME", "PASSWORD" and "DEFAULT COMPANY"; throws db::EDatabaseError
    // when the server refuses.
    explicit TConexao(db::Database& dataBase = db::Data_Base());
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    db::Database Conexao;

    // Transport settings of the installation. CaFile (PEM) defaults to the
    // environment's ORBEX_CA_FILE; empty trusts the system's CAs. HTTPS peers
    // are always verified.
    QString CaFile;
    std::chrono::milliseconds ConnectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds TotalTimeout{std::chrono::seconds(60)};
    // The workstation's clock, for the log's time stamps.
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };

    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    static QString RetornaOperacao(const QString& AOperacao);
    // Throws net::JsonError when Aid_integracao is not a number.
    static net::Json RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                     const QString& Aid_integracao);

    // Sends AJson to the API's address + "/" + AServico and logs the exchange.
    // Returns the reply (or "OK" with AJsonRetorno "N"), the error body of an
    // HTTP error status, or the error document when the API has no URL.
    // Throws EWebhookError, after logging it, when the service cannot be
    // reached, times out, or answers outside the expected format.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const net::Json& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

private:
    void DataModuleCreate();
    void GravaLogIntegracao(const QString& AServico, int AOperacaoLog, const QString& AMensagem,
                            const QString& ANomeApi, const QString& AIdentificador, const QString& ARetorno,
                            const QString& AJsonEnvio, const QString& AChave, int AStatusCode);

    db::Database& dataBase_;
};

// A row of a dataset as a webhook document's object: keys the column names in lower
// case, in column order; text as a string (null ""), numbers as numbers (null 0),
// dates "yyyy-MM-dd hh:mm:ss" (null JSON null).
net::Json LinhaJson(const db::DataSet& linha);

// Runs the post of one webhook document and gives its result or, when any step failed,
// the failure's message: the module's webhook documents never raise to their callers.
QString ResultadoWebhook(const std::function<QString()>& post);
