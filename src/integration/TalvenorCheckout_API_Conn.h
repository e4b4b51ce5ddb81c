#pragma once

// The connection module of the card checkout client (Cielo_API_Checkout.h): a
// database session of its own, the lookups of an API's resources in the integration
// tables by the API's id, one JSON request to the API with basic or bearer
// authentication, and the integration log of every request. The checkout client
// creates one per operation and frees it at the end of the operation.
//
// Unlike the webhook connection (src/frame/U_Conexao.h), whose log tables and
// situations it shares, it reports a failed request as the error document
// {"errorCode":"404","status":"Erro","message":...} instead of raising.

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

#include "platform/data/Database.h"
#include "platform/net/Json.h"

enum class TAutenticacao { BASIC, OAUTH2 };

class TTalvenorCheckoutConn {
public:
    // The session is opened from `dataBase`'s parameters at its first statement.
    explicit TTalvenorCheckoutConn(db::Database& dataBase = db::Data_Base());
    ~TTalvenorCheckoutConn();
    TTalvenorCheckoutConn(const TTalvenorCheckoutConn&) = delete;
    TTalvenorCheckoutConn& operator=(const TTalvenorCheckoutConn&) = delete;

    // Transport settings of the installation (as the webhook connection's).
    QString CaFile;
    std::chrono::milliseconds ConnectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds TotalTimeout{std::chrono::seconds(60)};
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };

    // The module's own session, connected on first use. Throws db::EDatabaseError
    // when the server refuses.
    db::Database& FDConnection();
    void FecharConexao();

    // A resource of that name (letter case ignored) under the API of that id, whose
    // URL is set.
    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    // The resource's service path (empty when null), or ANomeRecurso when no row.
    // An API id that is no integer fails with the conversion error.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);

    // Sends AJson to the API's URL joined with AServico (+ "/" + AParametro, which
    // the caller has encoded) and logs the request under ARecurso. Returns "OK" or the
    // error document's text; never raises. AJsonRetorno receives the reply (or the
    // error document, or the substitute expired reply), AStatusCode the HTTP status.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const net::Json& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno,
                        const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente);

    // The next value of a database sequence on the module's session; throws
    // "Sequence <name> não existe!".
    qint64 ProximoValorSequencia(const QString& ASequencia);

private:
    static QString RetornaJsonErro(const QString& AMensagem);
    QString RetornaJsonExpirado() const;
    void GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& ARetorno,
                            const QString& AJsonEnvio, const QString& AChave, int AStatusCode, int AOperacaoLog);

    db::Database& dataBase_;
    db::Database conexao_;
};
