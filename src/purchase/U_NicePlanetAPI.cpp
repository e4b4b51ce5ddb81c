#include "src/purchase/U_NicePlanetAPI.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QtGlobal>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX_Texto.h"

namespace {

const QString npSucesso = QStringLiteral("Operação realizada com sucesso!");
const QString npExecutada = QStringLiteral("Executada");
const QString npFalhaExecucao = QStringLiteral("Falha na Execução");
const QString npJsonVazio = QStringLiteral("JSON de Envio está vazio.");
// What stands in the log for the password and for the token the login returns.
const char* const npMascara = "********";

[[noreturn]] void npErro(const QString& mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

QString npTexto(const std::string& texto)
{
    return QString::fromStdString(texto);
}

std::string npUtf8(const QString& texto)
{
    return texto.toStdString();
}

// A member's value as text, as the service's readers take it: a string as it
// stands, null or absent as empty, anything else as its JSON text.
QString npValor(const net::Json& valor)
{
    if (valor.is_string())
        return npTexto(valor.get<std::string>());
    if (valor.is_null())
        return {};
    return npTexto(net::toJsonText(valor));
}

QString npMembro(const net::Json& objeto, const char* nome)
{
    if (!objeto.is_object())
        return {};
    const auto it = objeto.find(nome);
    return it == objeto.end() ? QString() : npValor(*it);
}

bool npErroVerdadeiro(const net::Json& objeto)
{
    const auto it = objeto.find("error");
    return it != objeto.end() && it->is_boolean() && it->get<bool>();
}

QString npSemBarras(QString texto)
{
    texto.remove(u'\\');
    return texto;
}

const net::Json& npPrimeiro(const net::Json& lista)
{
    if (!lista.is_array())
        npErro(QStringLiteral("Resposta do serviço SMGEO não é uma lista."));
    if (lista.empty())
        npErro(QStringLiteral("Resposta do serviço SMGEO sem registros."));
    return lista.front();
}

const net::Json& npObjeto(const net::Json& json)
{
    if (!json.is_object())
        npErro(QStringLiteral("Resposta do serviço SMGEO não é um objeto JSON."));
    return json;
}

// The day/month/year conversion of a date text of the service; nothing when it
// cannot be read.
std::optional<QDateTime> npData(const QString& texto)
{
    QString brasileira = texto.trimmed();
    if (brasileira.size() >= 10 && brasileira.at(4) == u'-' && brasileira.at(7) == u'-')
        brasileira = tNicePlanetAPI::DataIsoParaBrasileira(brasileira);
    // The service writes its time stamps with the ISO "T" between date and time.
    if (brasileira.size() > 10 && brasileira.at(10) == u'T')
        brasileira[10] = u' ';
    if (brasileira.isEmpty())
        return std::nullopt;
    if (const auto dataHora = db::StrToDateTime(brasileira))
        return dataHora;
    return std::nullopt;
}

qint64 npInteiro(const QString& texto)
{
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    if (!ok)
        npErro(u'\'' + texto + QStringLiteral("' não é um número inteiro válido"));
    return valor;
}

const char* npNomeMetodo(tMetodo metodo)
{
    switch (metodo) {
    case tMetodo::POST:
        return "POST";
    case tMetodo::PUT:
        return "PUT";
    case tMetodo::GET:
        break;
    }
    return "GET";
}

// The login body as the log keeps it: the password masked.
QString npMascaraSenha(const net::Json& corpo)
{
    net::Json copia = corpo;
    copia["senha"] = npMascara;
    return npTexto(net::toJsonText(copia));
}

// The login's reply as the log keeps it: the session token it grants masked.
QString npMascaraToken(const QString& retorno)
{
    try {
        net::Json json = net::parseJson(npUtf8(retorno));
        if (json.is_object() && json.contains("X-Token")) {
            json["X-Token"] = npMascara;
            return npTexto(net::toJsonText(json));
        }
    } catch (const net::JsonError&) {
    }
    return retorno;
}

std::chrono::milliseconds npTempo(const char* variavel, const char* item, std::chrono::seconds padrao)
{
    return TempoConfigurado(variavel, QStringLiteral("smgeo/") + QString::fromLatin1(item), padrao);
}

// A failed request gives an empty reply; `falha` says why (the transport's
// failure or the reply's HTTP status) for whoever then cannot read it.
void npEnvia(const net::HttpRequest& request, QString& retorno, QString& falha)
{
    try {
        const net::HttpResponse resposta = net::send(request);
        if (!resposta.isSuccess()) {
            falha = QStringLiteral("o serviço respondeu com o status HTTP %1").arg(resposta.status);
            return;
        }
        retorno = QString::fromUtf8(resposta.body);
    } catch (const net::HttpError& e) {
        falha = QString::fromUtf8(e.what());
    }
}

void npAviso(const QString& texto)
{
    ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
}

}  // namespace

// The registration operations differ only in these values.
struct tNicePlanetAPI::Registro {
    const char* prefixo;
    const char* recurso;
    tMetodo metodo;
    bool multipart;
    char resposta;       // reply kind 'A' to 'D'
    bool idDoChamador;   // the result's id is the caller's, whatever the reply says
    const char* rotulo;  // of the log's identifier
};

std::optional<QString> DescricaoStatusSolicitacao(const QString& codigo)
{
    if (codigo == u"0")
        return QStringLiteral("Em Aberto");
    if (codigo == u"1")
        return QStringLiteral("Em Análise");
    if (codigo == u"2")
        return QStringLiteral("Respondida");
    if (codigo == u"3")
        return QStringLiteral("Dados Insuficientes");
    return std::nullopt;
}

std::optional<QString> DescricaoStatusMonitoramento(const QString& codigo)
{
    if (codigo == u"0")
        return QStringLiteral("Em Aberto");
    if (codigo == u"1")
        return QStringLiteral("Liberado");
    if (codigo == u"2")
        return QStringLiteral("Alerta");
    if (codigo == u"3")
        return QStringLiteral("Bloqueado");
    return std::nullopt;
}

tNicePlanetAPI::tNicePlanetAPI(db::Database& dataBase)
    : CaFile(qEnvironmentVariable("ORBEX_CA_FILE")),
      ConnectTimeout(npTempo("ORBEX_SMGEO_TEMPO_CONEXAO", "tempo_conexao", std::chrono::seconds(15))),
      TotalTimeout(npTempo("ORBEX_SMGEO_TEMPO_TOTAL", "tempo_total", std::chrono::seconds(60))),
      FDataBase(dataBase)
{
    CarregaApi(0);
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

// ---- Text routines -------------------------------------------------------------

int tNicePlanetAPI::UltimaPosicao(QChar caractere, const QString& texto)
{
    return static_cast<int>(texto.lastIndexOf(caractere) + 1);
}

QString tNicePlanetAPI::CortaAposUltimaChave(const QString& texto)
{
    return texto.left(UltimaPosicao(u'}', texto));
}

QString tNicePlanetAPI::DataIsoParaBrasileira(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    return texto.mid(8, 2) + u'/' + texto.mid(5, 2) + u'/' + texto.mid(0, 4) + texto.mid(10, 9);
}

QString tNicePlanetAPI::JsonErro(const QString& mensagem)
{
    net::Json erro;
    erro["Erro"] = npUtf8(mensagem);
    return npTexto(net::toJsonText(erro));
}

// ---- Configuration -------------------------------------------------------------

void tNicePlanetAPI::CarregaApi(qint64 idApi)
{
    db::Query q(FDataBase);
    q.SQL = {QStringLiteral("SELECT URL, USUARIO, SENHA, DOMINIO"), QStringLiteral("  FROM ORBEX_MAT.INTEGRACAO_API")};
    if (idApi != 0) {
        q.SQL << QStringLiteral(" WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API");
        q.ParamByName(QStringLiteral("ID_INTEGRACAO_API")).SetAsInteger(idApi);
    } else {
        q.SQL << QStringLiteral(" WHERE NOME = 'SMGEO'") << QStringLiteral(" ORDER BY ID_INTEGRACAO_API");
    }
    q.Open();
    if (q.IsEmpty())
        return;
    FHost = q.FieldByName(QStringLiteral("URL")).AsString();
    FUsuario = q.FieldByName(QStringLiteral("USUARIO")).AsString();
    FSenha = q.FieldByName(QStringLiteral("SENHA")).AsString();
    FDominio = q.FieldByName(QStringLiteral("DOMINIO")).AsString();
}

bool tNicePlanetAPI::LocalizaRecurso(const QString& nome)
{
    db::Query QBuscaRecurso(FDataBase);
    QBuscaRecurso.SQL = {
        QStringLiteral("SELECT R.ID_INTEGRACAO_RECURSO, R.STORED_PROCEDURE, A.ID_INTEGRACAO_API"),
        QStringLiteral("  FROM ORBEX_MAT.INTEGRACAO_RECURSO R"),
        QStringLiteral("  JOIN ORBEX_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"),
        QStringLiteral(" WHERE NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) ="),
        QStringLiteral("       (SELECT MIN(P.NICEPLANET_ID_API) FROM ORBEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)"),
        QStringLiteral("   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)"),
        QStringLiteral(" ORDER BY R.ID_INTEGRACAO_RECURSO"),
        QStringLiteral(" LIMIT 1"),
    };
    QBuscaRecurso.ParamByName(QStringLiteral("NOME_RECURSO")).SetAsString(nome);
    QBuscaRecurso.Open();
    if (!QBuscaRecurso.IsEmpty()) {
        CarregaApi(QBuscaRecurso.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsInteger());
        FServicoIdRecurso = QBuscaRecurso.FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsInteger();
        FServico = QBuscaRecurso.FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
        FServicoHost = FHost + FServico;
        return true;
    }

    FServico.clear();
    db::Query smgeo(FDataBase);
    smgeo.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'SMGEO'")};
    smgeo.Open();
    if (!smgeo.IsEmpty())
        npErro(QStringLiteral("Recurso ") + nome +
               QStringLiteral(" não parametrizado na TalvenorAPI! Por farvor verifique"));
    return false;
}

// ---- Transport -----------------------------------------------------------------

void tNicePlanetAPI::EnviaJson(const QString& url, const QString& jsonEnvio, QString& jsonRetorno, tMetodo metodo,
                               const QString& token)
{
    jsonRetorno.clear();
    FFalhaEnvio.clear();

    net::HttpRequest request;
    request.method = npNomeMetodo(metodo);
    request.url = npUtf8(url);
    request.headers = {{"Content-Type", "application/json"}};
    if (!token.isEmpty())
        request.headers.emplace_back("X-Token", npUtf8(token));
    if (metodo != tMetodo::GET)
        request.body = npUtf8(jsonEnvio);
    request.caFile = npUtf8(CaFile);
    request.connectTimeout = ConnectTimeout;
    request.totalTimeout = TotalTimeout;

    npEnvia(request, jsonRetorno, FFalhaEnvio);
}

void tNicePlanetAPI::EnviaArquivo(const QString& url, const QString& jsonEnvio, QString& jsonRetorno,
                                  tMetodo metodo, const QString& token)
{
    jsonRetorno.clear();
    FFalhaEnvio.clear();
    if (jsonEnvio.trimmed().isEmpty())
        npErro(npJsonVazio);
    const net::Json campos = net::parseJson(npUtf8(jsonEnvio));
    if (!campos.is_object())
        npErro(QStringLiteral("JSON de Envio não é um objeto."));

    std::vector<net::FormPart> partes;
    for (const auto& [nome, valor] : campos.items()) {
        if (npTexto(nome).toUpper() != u"FILE") {
            partes.push_back({nome, npUtf8(npValor(valor)), {}, {}});
            continue;
        }
        const QString caminho = npValor(valor);
        QFile arquivo(caminho);
        // A file that cannot be read is left out; the service answers for the rest.
        if (caminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
            continue;
        const QByteArray conteudo = arquivo.readAll();
        const QString tipo = QMimeDatabase().mimeTypeForFile(caminho, QMimeDatabase::MatchExtension).name();
        partes.push_back({"file", conteudo.toStdString(), npUtf8(QFileInfo(caminho).fileName()), npUtf8(tipo)});
    }
    const net::MultipartBody corpo = net::multipartFormData(partes);

    net::HttpRequest request;
    request.method = npNomeMetodo(metodo);
    request.url = npUtf8(url);
    request.headers = {{"Content-Type", corpo.contentType}, {"Content-Encoding", "multipart/form-data"}};
    if (!token.isEmpty())
        request.headers.emplace_back("X-Token", npUtf8(token));
    request.body = corpo.body;
    request.caFile = npUtf8(CaFile);
    request.connectTimeout = ConnectTimeout;
    request.totalTimeout = TotalTimeout;

    npEnvia(request, jsonRetorno, FFalhaEnvio);
}

namespace {

// Reading a reply: an empty one means the request failed, and says why.
net::Json npLeResposta(const QString& retorno, const QString& falhaEnvio)
{
    if (retorno.trimmed().isEmpty()) {
        if (!falhaEnvio.isEmpty())
            npErro(QStringLiteral("Falha na comunicação com o serviço SMGEO: ") + falhaEnvio);
        npErro(QStringLiteral("Resposta vazia do serviço SMGEO."));
    }
    try {
        return net::parseJson(npUtf8(retorno));
    } catch (const net::JsonError&) {
        npErro(QStringLiteral("Resposta do serviço SMGEO não é um JSON válido."));
    }
}

}  // namespace

void tNicePlanetAPI::GravaLogIntegracao(const QString& chave, const QString& identificador,
                                        const TResultado& resultado, qint64 idRecurso)
{
    db::StoredProc Q_InsereLog(FDataBase, QStringLiteral("orbex_mat.pkg_integracao_log.inserir_log"));
    Q_InsereLog.AddParam(QStringLiteral("p_id_integracao_recurso")).SetAsInteger(idRecurso);
    Q_InsereLog.AddParam(QStringLiteral("p_identificador")).SetAsString(identificador);
    Q_InsereLog.AddParam(QStringLiteral("p_chave")).SetAsString(chave);
    Q_InsereLog.AddParam(QStringLiteral("p_situacao")).SetAsString(resultado.situacao);
    Q_InsereLog.AddParam(QStringLiteral("p_jsonenvio")).SetAsString(resultado.jsonEnvio);
    Q_InsereLog.AddParam(QStringLiteral("p_jsonretorno")).SetAsString(resultado.jsonRetorno);
    Q_InsereLog.AddParam(QStringLiteral("p_mensagemretorno")).SetAsString(resultado.mensagemRetorno);
    Q_InsereLog.AddParam(QStringLiteral("p_resolve_pendencia")).SetAsInteger(0);
    Q_InsereLog.AddParam(QStringLiteral("p_id_talvenorapi_contingencia")).SetAsInteger(0);
    Q_InsereLog.ExecProc();
}

// ---- Authentication ------------------------------------------------------------

TAutenticacao tNicePlanetAPI::autenticacao(const QString& chave, const QString& prefixo)
{
    TAutenticacao resultado;
    try {
        LocalizaRecurso(QStringLiteral("autenticacao"));
        net::Json corpo;
        corpo["email"] = npUtf8(FUsuario);
        corpo["senha"] = npUtf8(FSenha);
        corpo["dominio"] = npUtf8(FDominio);
        QString retorno;
        EnviaJson(FServicoHost, npTexto(net::toJsonText(corpo)), retorno, tMetodo::POST, {});

        const net::Json resposta = npLeResposta(retorno, FFalhaEnvio);
        const QString token = npMembro(resposta, "X-Token");
        if (!token.isEmpty()) {
            resultado.status = QStringLiteral("Autenticado");
            resultado.token = token;
        } else {
            resultado.smessage = npMembro(resposta, "message");
        }
        resultado.jsonEnviado = npMascaraSenha(corpo);
        resultado.jsonRetorno = retorno;

        TResultado log;
        log.jsonEnvio = resultado.jsonEnviado;
        log.jsonRetorno = npMascaraToken(retorno);
        log.situacao = token.isEmpty() ? npFalhaExecucao : npExecutada;
        log.mensagemRetorno = token.isEmpty() ? resultado.smessage : QString();
        GravaLogIntegracao(prefixo + u' ' + chave, prefixo + QStringLiteral(" - ") + chave, log, FServicoIdRecurso);
    } catch (const std::exception& e) {
        npErro(QStringLiteral("Autenticação SMGEO - ") + QString::fromUtf8(e.what()));
    }
    return resultado;
}

// ---- Registration --------------------------------------------------------------

tNicePlanetAPI::Cadastro tNicePlanetAPI::Registra(const Registro& operacao, const QString& id,
                                                  const QString& jsonEnvio, QString& jsonRetorno)
{
    Cadastro cadastro;
    TResultado log;
    jsonRetorno.clear();
    const QString prefixo = QString::fromLatin1(operacao.prefixo);
    try {
        if (jsonEnvio.trimmed().isEmpty())
            npErro(npJsonVazio);
        const TAutenticacao login = autenticacao(id, prefixo);
        if (login.token.isEmpty())
            npErro(login.smessage);

        if (!id.isEmpty()) {
            LocalizaRecurso(QString::fromLatin1(operacao.recurso));
            if (operacao.multipart)
                EnviaArquivo(FServicoHost, jsonEnvio, jsonRetorno, operacao.metodo, login.token);
            else
                EnviaJson(FServicoHost, jsonEnvio, jsonRetorno, operacao.metodo, login.token);

            if (operacao.resposta == 'C')
                jsonRetorno = CortaAposUltimaChave(jsonRetorno);
            const net::Json resposta = npObjeto(npLeResposta(jsonRetorno, FFalhaEnvio));
            const bool erro = npErroVerdadeiro(resposta);
            const auto dados = resposta.find("dados");
            const bool temDados = dados != resposta.end();
            switch (operacao.resposta) {
            case 'A':
                if (erro && !temDados)
                    npErro(npMembro(resposta, "message"));
                if (temDados) {
                    const net::Json& primeiro = npPrimeiro(*dados);
                    cadastro.id = npMembro(primeiro, "id");
                    cadastro.status = npMembro(primeiro, "status");
                } else {
                    cadastro.id = npMembro(resposta, "insert_id");
                }
                break;
            case 'B':
                if (erro)
                    npErro(npMembro(resposta, "message"));
                if (temDados) {
                    cadastro.id = npMembro(*dados, "insert_id");
                    cadastro.url = npSemBarras(npMembro(*dados, "url"));
                } else {
                    cadastro.id = npMembro(resposta, "insert_id");
                    cadastro.url = npSemBarras(npMembro(resposta, "url"));
                }
                break;
            case 'C':
                if (erro)
                    npErro(npMembro(resposta, "message"));
                cadastro.id = npMembro(resposta, "insert_id");
                break;
            default:
                if (erro)
                    npErro(npMembro(resposta, "message"));
                break;
            }
            if (operacao.idDoChamador)
                cadastro.id = id;
        }
        log.situacao = npExecutada;
        log.mensagemRetorno = npSucesso;
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        cadastro = Cadastro{};
        cadastro.status = mensagem;
        log.situacao = QStringLiteral("Falha");
        log.mensagemRetorno = mensagem;
        if (jsonRetorno.isEmpty())
            jsonRetorno = JsonErro(mensagem);
    }

    if (FServicoIdRecurso != 0) {
        log.jsonEnvio = jsonEnvio;
        log.jsonRetorno = jsonRetorno;
        GravaLogIntegracao(prefixo + u' ' + id, QString::fromUtf8(operacao.rotulo) + id, log, FServicoIdRecurso);
    }
    return cadastro;
}

TPecuarista tNicePlanetAPI::inserirPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c = Registra({"PEC", "pecuarista_novo", tMetodo::POST, false, 'A', false, "Pecuarista - "}, id,
                                jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TPecuarista tNicePlanetAPI::alterarPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c = Registra({"PEC", "pecuarista_editar", tMetodo::PUT, false, 'D', true, "Pecuarista - "}, id,
                                jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TPropriedade tNicePlanetAPI::inserirPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c = Registra({"PRO", "propriedade_nova", tMetodo::POST, false, 'A', false, "Propriedade - "}, id,
                                jsonEnvio, jsonRetorno);
    TPropriedade p;
    p.idPropriedade = c.id;
    p.status = c.status;
    return p;
}

TPropriedade tNicePlanetAPI::alterarPropriedade(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c = Registra({"PRO", "propriedade_editar", tMetodo::PUT, false, 'D', true, "Propriedade - "},
                                id, jsonEnvio, jsonRetorno);
    TPropriedade p;
    p.idPropriedade = c.id;
    p.status = c.status;
    return p;
}

TVinculo tNicePlanetAPI::inserirVinculo(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c =
        Registra({"VCL", "vinculo_novo", tMetodo::POST, false, 'A', false, "Vinculo - "}, id, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TVinculo tNicePlanetAPI::alterarVinculo(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c =
        Registra({"VCL", "vinculo_editar", tMetodo::PUT, false, 'D', true, "Vinculo - "}, id, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c = Registra(
        {"APC", "pecuarista_files_novo", tMetodo::POST, true, 'B', false, "Arquivo Pecuarista - "}, id, jsonEnvio,
        jsonRetorno);
    return {c.id, c.url, c.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c = Registra(
        {"APC", "pecuarista_files_editar", tMetodo::PUT, false, 'D', true, "Arquivo Pecuarista - "}, id, jsonEnvio,
        jsonRetorno);
    return {c.id, c.url, c.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString& id, const QString& jsonEnvio,
                                                   QString& jsonRetorno)
{
    const Cadastro c = Registra(
        {"APR", "propriedade_files_novo", tMetodo::POST, true, 'B', false, "Arquivo Propriedade - "}, id, jsonEnvio,
        jsonRetorno);
    return {c.id, c.url, c.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const QString& id, const QString& jsonEnvio,
                                                   QString& jsonRetorno)
{
    const Cadastro c = Registra(
        {"APR", "propriedade_files_editar", tMetodo::PUT, false, 'D', true, "Arquivo Proprietario - "}, id,
        jsonEnvio, jsonRetorno);
    return {c.id, c.url, c.status};
}

TGTA tNicePlanetAPI::inserirGTA(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c =
        Registra({"GTA", "gta_nova", tMetodo::POST, false, 'C', false, "GTA - "}, id, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TNFe tNicePlanetAPI::inserirNFe(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c =
        Registra({"NFe", "nfe_nova", tMetodo::POST, false, 'C', false, "NFe - "}, id, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

TNFe tNicePlanetAPI::alterarNFe(const QString& id, const QString& jsonEnvio, QString& jsonRetorno)
{
    const Cadastro c =
        Registra({"NFe", "nfe_editar", tMetodo::PUT, false, 'C', true, "NFe - "}, id, jsonEnvio, jsonRetorno);
    return {c.id, c.status};
}

// ---- Look-ups ------------------------------------------------------------------

TPecuarista tNicePlanetAPI::listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado)
{
    TPecuarista pecuarista;
    if (cpf.isEmpty()) {
        pecuarista.status = QStringLiteral("CPF não Informado");
        return pecuarista;
    }
    const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (login.token.isEmpty()) {
        pecuarista.status = login.smessage;
        return pecuarista;
    }

    LocalizaRecurso(QStringLiteral("pecuarista"));
    net::Json corpo;
    corpo["cpf"] = npUtf8(cpf);
    TResultado log;
    log.jsonEnvio = npTexto(net::toJsonText(corpo));
    EnviaJson(FServicoHost, log.jsonEnvio, log.jsonRetorno, tMetodo::POST, login.token);

    if (log.jsonRetorno.trimmed().toUpper() == u"FALSE") {
        log.situacao = npFalhaExecucao;
        log.mensagemRetorno = QStringLiteral("Pecuarista não localizado!");
    } else {
        const net::Json resposta = npLeResposta(log.jsonRetorno, FFalhaEnvio);
        if (resposta.is_object()) {
            pecuarista.status = QStringLiteral("Listar Pecuarista - ") + npMembro(resposta, "message") +
                                QStringLiteral(" - CPF: ") + cpf;
            log.situacao = npFalhaExecucao;
            log.mensagemRetorno = pecuarista.status;
        } else {
            const net::Json& primeiro = npPrimeiro(resposta);
            pecuarista.idPecuarista = npMembro(primeiro, "id");
            pecuarista.status = npMembro(primeiro, "status");
            log.situacao = npExecutada;
        }
    }
    GravaLogIntegracao(QStringLiteral("OC ") + id_ordem_compra_gado,
                       QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, log, FServicoIdRecurso);
    return pecuarista;
}

TPropriedade tNicePlanetAPI::listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                               const QString& tokenMonitoramento)
{
    TPropriedade propriedade;
    QString token = tokenMonitoramento;
    if (token.isEmpty()) {
        const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        token = login.token;
        if (token.isEmpty()) {
            propriedade.status = login.smessage;
            return propriedade;
        }
    }

    LocalizaRecurso(QStringLiteral("propriedade"));
    net::Json corpo;
    corpo["car"] = npUtf8(car);
    const QString envio = npTexto(net::toJsonText(corpo));
    QString retorno;
    EnviaJson(FServicoHost, envio, retorno, tMetodo::POST, token);
    if (retorno.trimmed().toUpper() == u"FALSE") {
        propriedade.jsonEnvio = envio;
        propriedade.jsonRetorno = retorno;
        npErro(QStringLiteral("Propriedade não encontrada para o car ") + car +
               QStringLiteral("! Por forvor verifique"));
    }
    const net::Json primeiro = npPrimeiro(npLeResposta(retorno, FFalhaEnvio));
    propriedade.idPropriedade = npMembro(primeiro, "id");
    propriedade.status = npMembro(primeiro, "status");
    propriedade.jsonEnvio = envio;
    propriedade.jsonRetorno = retorno;
    TResultado log;
    log.jsonEnvio = envio;
    log.jsonRetorno = retorno;
    log.situacao = npExecutada;
    GravaLogIntegracao(QStringLiteral("OC ") + id_ordem_compra_gado,
                       QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, log, FServicoIdRecurso);

    // The farmer is looked up by the document of the farm's owner; a document of
    // more than 11 digits is a CNPJ, whether or not it was stored with punctuation.
    db::Query documento(FDataBase);
    documento.SQL = {
        QStringLiteral("SELECT CASE WHEN LENGTH(ORBEX.SO_NUMERO(D.DOCUMENTO)) > 11"),
        QStringLiteral("            THEN ORBEX.FORMATA_CNPJ(ORBEX.SO_NUMERO(D.DOCUMENTO))"),
        QStringLiteral("            ELSE ORBEX.FORMATA_CPF(ORBEX.SO_NUMERO(D.DOCUMENTO)) END DOCUMENTO"),
        QStringLiteral("  FROM (SELECT NVL(P.CPF_CNPJ, E.CPF_CNPJ) DOCUMENTO"),
        QStringLiteral("          FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("          JOIN ORBEX_PEC.PROPRIEDADE_RURAL R ON R.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("          JOIN ORBEX_PEC.PECUARISTA P ON P.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("         WHERE R.NUMERO_CAR = :NUMERO_CAR"),
        QStringLiteral("         ORDER BY R.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("         LIMIT 1) D"),
    };
    documento.ParamByName(QStringLiteral("NUMERO_CAR")).SetAsString(car);
    documento.Open();
    const QString cpf = documento.IsEmpty() ? QString() : documento.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    documento.Close();
    propriedade.pecuarista = listarPecuarista(cpf, id_ordem_compra_gado);

    if (propriedade.pecuarista.idPecuarista.isEmpty()) {
        LocalizaRecurso(QStringLiteral("vinculos"));
        FServicoHost = FServicoHost + u'/' + npTexto(net::percentEncode(npUtf8(propriedade.idPropriedade)));
        TResultado vinculos;
        vinculos.jsonEnvio = u'/' + propriedade.idPropriedade;
        EnviaJson(FServicoHost, {}, vinculos.jsonRetorno, tMetodo::GET, token);
        if (vinculos.jsonRetorno.trimmed().isEmpty()) {
            vinculos.situacao = npFalhaExecucao;
        } else {
            const net::Json lista = npLeResposta(vinculos.jsonRetorno, FFalhaEnvio);
            if (!lista.is_array())
                npErro(QStringLiteral("Resposta do serviço SMGEO não é uma lista."));
            for (const net::Json& vinculo : lista) {
                if (npMembro(vinculo, "propriedade") == propriedade.idPropriedade) {
                    propriedade.pecuarista.idPecuarista = npMembro(vinculo, "pecuarista");
                    break;
                }
            }
            vinculos.situacao = npExecutada;
        }
        GravaLogIntegracao(QStringLiteral("OC ") + id_ordem_compra_gado,
                           QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, vinculos,
                           FServicoIdRecurso);
    }
    return propriedade;
}

// A request is for the farm it names: the order's own farm stands in only when
// no farm is given, so that a receiving farm is never monitored under the bought
// farm's registration.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                                    const QString& id_propriedade_rural)
{
    const qint64 ordem = npInteiro(id_ordem_compra_gado);
    const qint64 fazenda = npInteiro(id_propriedade_rural);
    db::Query q(FDataBase);
    if (fazenda != 0) {
        q.SQL = {
            QStringLiteral("SELECT P.ID_INTEGRACAO"),
            QStringLiteral("  FROM ORBEX_PEC.PECUARISTA P"),
            QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL R ON R.ID_ENTIDADE = P.ID_ENTIDADE"),
            QStringLiteral(" WHERE R.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
            QStringLiteral("   AND P.ID_INTEGRACAO IS NOT NULL"),
        };
        q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsInteger(fazenda);
    } else {
        q.SQL = {
            QStringLiteral("SELECT P.ID_INTEGRACAO"),
            QStringLiteral("  FROM ORBEX_PEC.PECUARISTA P"),
            QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE"),
            QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("   AND P.ID_INTEGRACAO IS NOT NULL"),
        };
        q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
    }
    q.Open();
    TPecuarista pecuarista;
    if (q.IsEmpty())
        pecuarista.status = QStringLiteral("Pecuarista não encontrado para este domínio!");
    else
        pecuarista.idPecuarista = q.FieldByName(QStringLiteral("ID_INTEGRACAO")).AsString();
    return pecuarista;
}

TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                                      const QString& id_propriedade_rural)
{
    const qint64 ordem = npInteiro(id_ordem_compra_gado);
    const qint64 fazenda = npInteiro(id_propriedade_rural);
    db::Query q(FDataBase);
    q.SQL = {
        QStringLiteral("SELECT R.CODIGO_FAZENDA_INTEGRACAO, R.ID_INTEGRACAO_VINCULO"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL R"),
    };
    if (fazenda != 0) {
        q.SQL << QStringLiteral(" WHERE R.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
        q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsInteger(fazenda);
    } else {
        q.SQL << QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL")
              << QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO");
        q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
    }
    q.SQL << QStringLiteral("   AND R.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL");
    q.Open();
    TPropriedade propriedade;
    if (q.IsEmpty()) {
        propriedade.status = QStringLiteral("Propriedade Rural não encontrado para este domínio!");
    } else {
        propriedade.idPropriedade = q.FieldByName(QStringLiteral("CODIGO_FAZENDA_INTEGRACAO")).AsString();
        propriedade.idVinculo = q.FieldByName(QStringLiteral("ID_INTEGRACAO_VINCULO")).AsString();
    }
    q.Close();
    propriedade.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return propriedade;
}

// ---- Monitoring ----------------------------------------------------------------

TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString& car, const QString& unidade_origem,
                                                  const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                                  bool exibirMensagem, const QString& prioridade,
                                                  const QString& observacao, const QString& id_propriedade_rural)
{
    TMonitoramento m;
    TResultado log;
    const bool novaSolicitacao = idSolicitacao.isEmpty();
    try {
        if (car.isEmpty()) {
            m.status_servico = QStringLiteral("Monitoramento Propriedade Rural - CAR não Informado");
            npErro(m.status_servico);
        }
        const TAutenticacao login = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (login.token.isEmpty()) {
            m.status_servico = login.smessage;
            log.jsonEnvio = login.jsonEnviado;
            log.jsonRetorno = npMascaraToken(login.jsonRetorno);
            npErro(login.smessage);
        }

        if (novaSolicitacao) {
            const TPropriedade propriedade = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
            if (propriedade.idPropriedade.isEmpty()) {
                m.status_servico = propriedade.status;
                npErro(propriedade.status);
            }
            if (propriedade.pecuarista.idPecuarista.isEmpty())
                npErro(QStringLiteral("Vínculo não localizado para a propriedade CAR ") + car);

            LocalizaRecurso(QStringLiteral("solicitacao"));
            net::Json corpo;
            corpo["pecuarista"] = npUtf8(propriedade.pecuarista.idPecuarista);
            corpo["propriedade"] = npUtf8(propriedade.idPropriedade);
            corpo["unidade_origem"] = npUtf8(unidade_origem);
            corpo["prioridade"] = npUtf8(prioridade);
            corpo["observacoes"] = npUtf8(observacao);
            log.jsonEnvio = npTexto(net::toJsonText(corpo));
            EnviaJson(FServicoHost, log.jsonEnvio, log.jsonRetorno, tMetodo::POST, login.token);

            const net::Json resposta = npObjeto(npLeResposta(log.jsonRetorno, FFalhaEnvio));
            if (npErroVerdadeiro(resposta)) {
                m.smessage = npMembro(resposta, "message");
                npErro(m.smessage);
            }
            m.status_solicitacao = npMembro(resposta, "status_solicitacao");
            m.idSolicitacao = npMembro(resposta, "insert_id");
            if (const auto data = npData(npMembro(resposta, "data_solicitacao")))
                m.data_solicitacao = *data;
            if (const auto data = npData(npMembro(resposta, "data_conclusao")))
                m.data_conclusao = *data;
            m.status_servico = npMembro(resposta, "status");
        } else {
            const QString caminho = u'/' + npTexto(net::percentEncode(npUtf8(idSolicitacao)));
            const QString pedido = QStringLiteral("idSolicitacao: ") + idSolicitacao;
            log.jsonEnvio = pedido;

            LocalizaRecurso(QStringLiteral("solicitacao_consulta"));
            EnviaJson(FServicoHost + caminho, {}, log.jsonRetorno, tMetodo::GET, login.token);
            const net::Json solicitacao = npPrimeiro(npLeResposta(log.jsonRetorno, FFalhaEnvio));
            m.status_servico = npMembro(solicitacao, "status");
            m.status_solicitacao = npMembro(solicitacao, "status_solicitacao");
            m.parecer = npMembro(solicitacao, "parecer");
            if (const auto data = npData(npMembro(solicitacao, "data_conclusao")))
                m.data_conclusao = *data;
            m.idSolicitacao = idSolicitacao;
            if (FServicoIdRecurso != 0) {
                TResultado consulta;
                consulta.jsonEnvio = pedido;
                consulta.jsonRetorno = log.jsonRetorno;
                consulta.situacao = npExecutada;
                consulta.mensagemRetorno = npSucesso;
                GravaLogIntegracao(pedido, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, consulta,
                                   FServicoIdRecurso);
            }

            LocalizaRecurso(QStringLiteral("monitoramento"));
            EnviaJson(FServicoHost + caminho, {}, log.jsonRetorno, tMetodo::GET, login.token);
            const net::Json lista = npLeResposta(log.jsonRetorno, FFalhaEnvio);
            if (!lista.is_array())
                npErro(QStringLiteral("Resposta do serviço SMGEO não é uma lista."));
            if (lista.empty()) {
                m.status_monitoramento = QStringLiteral("0");
                if (m.status_solicitacao == u"3" && !m.parecer.isEmpty())
                    npErro(m.parecer);
                npErro(QStringLiteral("Monitoramento não localizado!"));
            }
            const net::Json& mon = lista.front();
            const auto dataHora = [&](const char* nome) {
                return npData(npMembro(mon, nome)).value_or(QDateTime());
            };
            m.status_monitoramento = npMembro(mon, "situacao");
            m.monitoramento = npMembro(mon, "id");
            m.bioma = npMembro(mon, "biomas");
            m.latitude = npMembro(mon, "latitude");
            m.longitude = npMembro(mon, "longitude");
            m.coordenadas_alteradas = npMembro(mon, "coordenadas_alteradas");
            m.tipo_monitoramento = npMembro(mon, "tipo_monitoramento");
            m.data_monitoramento = dataHora("data_monitoramento");
            m.analista = npMembro(mon, "analista");
            m.anotacoes = npMembro(mon, "anotacoes");
            m.status = npMembro(mon, "status");
            m.latitudeDecimal = npMembro(mon, "latitudeDecimal");
            m.longitudeDecimal = npMembro(mon, "longitudeDecimal");
            m.id_smba = npMembro(mon, "id_smba");
            m.nao_teve_comercializacao = npMembro(mon, "nao_teve_comercializacao");
            m.data_cadastro_partida = dataHora("data_cadastro_partida");
            m.user_alteracao_partida = npMembro(mon, "user_alteracao_partida");
            m.blockChainHash = npMembro(mon, "blockChainHash");
            m.analise_cartografica_complemento = npMembro(mon, "analise_cartografica_complemento");
            m.analise_cartografica_parecer = npMembro(mon, "analise_cartografica_parecer");
            m.pdf = npSemBarras(npMembro(mon, "PDF"));
            m.parecer = npMembro(mon, "parecer");
            if (const auto descricao = DescricaoStatusMonitoramento(m.status_monitoramento))
                m.status_monitoramento_descricao = *descricao;
        }

        if (m.status_solicitacao.isEmpty())
            m.status_solicitacao = QStringLiteral("0");
        if (const auto descricao = DescricaoStatusSolicitacao(m.status_solicitacao))
            m.status_solicitacao_descricao = *descricao;
        log.situacao = npExecutada;
        log.mensagemRetorno = npSucesso;
        if (exibirMensagem)
            ui::MessageDlg(npSucesso, ui::MsgDlgType::Information, ui::mbOK);
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        m.status_servico = mensagem;
        m.status_monitoramento = QStringLiteral("0");
        m.smessage = mensagem;
        if (novaSolicitacao)
            m.status_solicitacao = QStringLiteral("3");
        log.situacao = QStringLiteral("Falha");
        log.mensagemRetorno = mensagem;
        if (exibirMensagem)
            npAviso(mensagem);
    }

    if (FServicoIdRecurso != 0) {
        const QString chave = !m.idSolicitacao.isEmpty() ? QStringLiteral("idSolicitacao: ") + m.idSolicitacao
                                                         : QStringLiteral("OC ") + id_ordem_compra_gado;
        GravaLogIntegracao(chave, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, log,
                           FServicoIdRecurso);
    }
    return m;
}
