#pragma once

// The client of the farm geo-monitoring service (SMGEO): its registration
// operations, the look-ups of a farmer and a property, and the monitoring
// request of a farm with its read-back. A client lives for one user action: the
// caller creates it on the shared database, calls operations and frees it. Every
// operation authenticates by itself; every completed call writes a row of the
// integration log (orbex_mat.pkg_integracao_log) on that database, in whatever
// transaction the caller holds open.
//
// The service's address, login, password and domain come from
// ORBEX_MAT.INTEGRACAO_API, the resource paths from ORBEX_MAT.INTEGRACAO_RECURSO.
// The password never reaches the log: the login body is logged with it masked,
// and the token of the login's reply with it.

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace db {
class Database;
}  // namespace db

enum class tMetodo { POST, GET, PUT };

// One row of the integration log.
struct TResultado {
    bool result = false;
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    QString situacaoIntegracao;
    QString chave;
    QString situacao;
};

struct TAutenticacao {
    QString status;
    QString smessage;
    QString token;
    QString jsonEnviado;
    QString jsonRetorno;
};

struct TPecuarista {
    QString idPecuarista;
    QString status;
};

struct TArquivo {
    QString idArquivo;
    QString url;
    QString status;
};

struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo;
    QString status;
    QString jsonEnvio;
    QString jsonRetorno;
};

struct TNFe {
    QString idNFe;
    QString status;
};

struct TGTA {
    QString idGTA;
    QString status;
};

struct TVinculo {
    QString idVinculo;
    QString status;
};

// The result of a monitoring call. A date that could not be read stays null.
struct TMonitoramento {
    QString idSolicitacao;
    QDateTime data_solicitacao;
    QString observacoes;
    QString parecer;
    QString status_solicitacao;
    QString status_solicitacao_descricao;
    QDateTime data_conclusao;
    QString status_compra;
    QString status_servico;
    QString status_monitoramento;
    QString status_monitoramento_descricao;
    QString smessage;
    QString monitoramento;
    QString bioma;
    QString latitude;
    QString longitude;
    QString coordenadas_alteradas;
    QString tipo_monitoramento;
    QDateTime data_monitoramento;
    QString analista;
    QString anotacoes;
    QString status;
    QString latitudeDecimal;
    QString longitudeDecimal;
    QString id_smba;
    QString nao_teve_comercializacao;
    QDateTime data_cadastro_partida;
    QString user_alteracao_partida;
    QString blockChainHash;
    QString analise_cartografica_complemento;
    QString analise_cartografica_parecer;
    QString pdf;
};

// "Em Aberto", "Em Análise", "Respondida", "Dados Insuficientes" for "0" to "3";
// nothing for another code.
std::optional<QString> DescricaoStatusSolicitacao(const QString& codigo);
// "Em Aberto", "Liberado", "Alerta", "Bloqueado" for "0" to "3"; nothing for another code.
std::optional<QString> DescricaoStatusMonitoramento(const QString& codigo);

class tNicePlanetAPI {
public:
    // Loads the interface named "SMGEO". The database is not owned and must
    // outlive the client.
    explicit tNicePlanetAPI(db::Database& dataBase);
    ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI&) = delete;
    tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

    // Transport settings of the installation: the CA file (PEM) from the
    // environment's ORBEX_CA_FILE, empty trusting the system's CAs; the connect
    // and total time-outs from ORBEX_SMGEO_TEMPO_CONEXAO / ORBEX_SMGEO_TEMPO_TOTAL
    // or the [smgeo] items tempo_conexao / tempo_total of the installation's
    // configuration file, in seconds (15 and 60 when unset or not a positive
    // number). The service is always verified and never waited on forever.
    QString CaFile;
    std::chrono::milliseconds ConnectTimeout{std::chrono::seconds(15)};
    std::chrono::milliseconds TotalTimeout{std::chrono::seconds(60)};

    // Throws (message "Autenticação SMGEO - " + the cause) when no reply could be read.
    TAutenticacao autenticacao(const QString& chave, const QString& prefixo);

    // Never throws for the service's or the transport's failures: they come back
    // in status_servico / smessage (and are shown when exibirMensagem).
    TMonitoramento obterMonitoramento(const QString& car, const QString& unidade_origem,
                                      const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                      bool exibirMensagem, const QString& prioridade, const QString& observacao,
                                      const QString& id_propriedade_rural);

    // The look-ups let errors through to the caller, apart from the replies they read.
    TPecuarista listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado);
    TPropriedade listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                   const QString& tokenMonitoramento);
    TPecuarista listarPecuaristaOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);

    // Registration: `id` is the caller's key of the record (it keys the log too),
    // `jsonEnvio` the body; `jsonRetorno` receives the reply text. Failures come
    // back in the result's status with an empty id.
    TPecuarista inserirPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TPecuarista alterarPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TPropriedade inserirPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TPropriedade alterarPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo inserirVinculo(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo alterarVinculo(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TGTA inserirGTA(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe inserirNFe(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe alterarNFe(const QString& id, const QString& jsonEnvio, QString& jsonRetorno);

    // Text routines. UltimaPosicao: the 1-based position of the last occurrence of
    // the character, 0 when none. CortaAposUltimaChave: the text up to and
    // including its last "}" (empty when it has none). DataIsoParaBrasileira:
    // "yyyy-mm-dd..." as "dd/mm/yyyy" followed by characters 11-19 (the time);
    // an empty or blank text gives an empty text. JsonErro: {"Erro": message}.
    static int UltimaPosicao(QChar caractere, const QString& texto);
    static QString CortaAposUltimaChave(const QString& texto);
    static QString DataIsoParaBrasileira(const QString& texto);
    static QString JsonErro(const QString& mensagem);

private:
    struct Registro;
    struct Cadastro {
        QString id;
        QString url;
        QString status;
    };

    void CarregaApi(qint64 idApi);
    bool LocalizaRecurso(const QString& nome);
    void EnviaJson(const QString& url, const QString& jsonEnvio, QString& jsonRetorno, tMetodo metodo,
                   const QString& token);
    void EnviaArquivo(const QString& url, const QString& jsonEnvio, QString& jsonRetorno, tMetodo metodo,
                      const QString& token);
    void GravaLogIntegracao(const QString& chave, const QString& identificador, const TResultado& resultado,
                            qint64 idRecurso);
    Cadastro Registra(const Registro& operacao, const QString& id, const QString& jsonEnvio, QString& jsonRetorno);

    db::Database& FDataBase;
    QString FHost;
    QString FUsuario;
    QString FSenha;
    QString FDominio;
    QString FServico;
    QString FServicoHost;
    qint64 FServicoIdRecurso = 0;
    // Why the last request brought no reply (transport failure or HTTP status),
    // for the report of the step that then cannot read it.
    QString FFalhaEnvio;
};
