#include "src/edoc/manager/ManagerEdoc.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QUrl>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/net/Http.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace edoc {

// The text up to the next delimiter, dropped with it; without a delimiter the token
// is empty and the line stays (the manager's shorter lines).
QString proximoToken(QString& linha, const QString& delimitador) {
    const qsizetype pos = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
    if (pos < 0) return {};
    const QString token = linha.left(pos);
    linha.remove(0, pos + delimitador.size());
    return token;
}

// The same for the last tokens: without a delimiter the rest of the line is the token.
QString tokenOuResto(QString& linha, const QString& delimitador) {
    const qsizetype pos = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
    if (pos < 0) {
        const QString token = linha;
        linha.clear();
        return token;
    }
    const QString token = linha.left(pos);
    linha.remove(0, pos + delimitador.size());
    return token;
}

namespace {

QString mascaraCookie(const QString& linha) {
    const qsizetype senha = linha.indexOf(QStringLiteral("&senha="));
    return senha < 0 ? linha : linha.left(senha) + QStringLiteral("&senha=***;");
}

}  // namespace

QString UrlEncodeText(const QString& texto) {
    static const QByteArray livres = QByteArrayLiteral("!$'()*-.@_");
    QString saida;
    const QByteArray utf8 = texto.toUtf8();
    saida.reserve(utf8.size());
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || livres.contains(c))
            saida += QChar(u);
        else if (u == ' ')
            saida += u'+';
        else
            saida += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    return saida;
}

void validaException(const QString& retorno, const QString& delimitador) {
    if (!validaExceptionSemRetornarExcecao(retorno)) return;
    QString resto = retorno;
    const qsizetype primeiro = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    resto.remove(0, primeiro < 0 ? 0 : primeiro + delimitador.size());
    const qsizetype segundo = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    const QString classe = segundo < 0 ? QString() : resto.left(segundo);
    if (segundo >= 0) resto.remove(0, segundo + delimitador.size());
    throw EManagerEdoc((classe + u' ' + resto).toStdString());
}

bool validaExceptionSemRetornarExcecao(const QString& retorno) {
    return retorno.toUpper().contains(QStringLiteral("EXCEPTION"));
}

void lerRetornoManager(const QString& linhaRecebida, TRetornoManager& retorno, double id_documento,
                       const QString& delimitador, ContextoRetorno contexto,
                       const std::function<QString(const QString&)>& descricaoSituacao) {
    // 1.
    retorno = TRetornoManager{};
    retorno.id_documento = id_documento;
    QString linha = linhaRecebida;
    const bool candidatoEPEC = linha.contains(QStringLiteral(" EPEC "));
    try {
        // 2.
        retorno.protocolo = proximoToken(linha, delimitador);
        // 3.
        retorno.chaveAcesso = proximoToken(linha, delimitador);
        retorno.digitoChaveAcesso = retorno.chaveAcesso.right(1);
        retorno.formaEmissao = retorno.chaveAcesso.mid(34, 1);
        retorno.modeloDocumento = retorno.chaveAcesso.mid(20, 2);
        retorno.EPEC = retorno.modeloDocumento == u"55" && (candidatoEPEC || retorno.formaEmissao == u"4");
        // 4.
        retorno.codigoRetorno = proximoToken(linha, delimitador);
        retorno.descricaoRetorno = proximoToken(linha, delimitador);
        retorno.situacao = proximoToken(linha, delimitador);
        retorno.eMailEnviado = proximoToken(linha, delimitador);
        retorno.destinatariosEmail = proximoToken(linha, delimitador);
        retorno.dataCancelamento = proximoToken(linha, delimitador);
        retorno.dataAutorizacao = proximoToken(linha, delimitador);
        retorno.numero_documento = proximoToken(linha, delimitador);
        // 5. and 6.
        retorno.serie_documento = tokenOuResto(linha, delimitador);
        retorno.protocoloCancelamento = tokenOuResto(linha, delimitador);
        // 7.
        if (contexto == ContextoRetorno::MDFe) {
            retorno.dataEncerramento = tokenOuResto(linha, delimitador);
            retorno.protocoloEncerramento = tokenOuResto(linha, delimitador);
        } else if (!linha.trimmed().isEmpty()) {
            retorno.xmlDestinatario = extrairXMLProcessado(linha, contexto);
        }
        // 8.
        const QString palavra = retorno.situacao.toUpper();
        const QString texto = retorno.descricaoRetorno.toUpper();
        const bool autorizado = texto.contains(QStringLiteral("AUTORIZADO"));
        if (palavra.contains(QStringLiteral("ENCERRADA")))
            retorno.situacao = QStringLiteral("E");
        else if (palavra.contains(QStringLiteral("AUTORIZADA")))
            retorno.situacao = QStringLiteral("A");
        else if (palavra.contains(QStringLiteral("CANCELADA")))
            retorno.situacao = QStringLiteral("C");
        else if (palavra.contains(QStringLiteral("DENEGADA")))
            retorno.situacao = QStringLiteral("G");
        else if ((palavra.contains(QStringLiteral("REJEITADA")) || palavra.contains(QStringLiteral("INUTILIZADA"))) &&
                 !autorizado && !retorno.EPEC)
            retorno.situacao = QStringLiteral("D");
        if (retorno.situacao.toUpper().contains(QStringLiteral("REJEITADA")) && (autorizado || retorno.EPEC))
            retorno.situacao = QStringLiteral("P");
        // 9.
        for (const char* motivo : {"INDEVIDO", "EXISTE CT-E JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE"})
            if (texto.contains(QString::fromLatin1(motivo))) {
                retorno.situacao = QStringLiteral("P");
                break;
            }
        // 10.
        if (!retorno.situacao.isEmpty())
            retorno.descricaoSituacao =
                contexto == ContextoRetorno::NFSe ? retorno.situacao : descricaoSituacao(retorno.situacao);
    } catch (const std::exception& e) {
        // 11.
        throw EManagerEdoc(
            (QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
             QString::fromUtf8(e.what()))
                .toStdString());
    }
}

QString buscarDescricaoSituacao(const QString& situacao) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT SUBSTR(ORBEX_NFE.DESCRICAO_SITUACAO(:SITUACAO, 'NF'), 1, 100) DESCRICAO FROM DUAL")};
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    q.Open();
    return q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

QString LinhaCookie(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha) {
    return QStringLiteral("Cookie: ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo +
           QStringLiteral("&usuario=") + usuario + QStringLiteral("&senha=") + senha + u';';
}

const CampoObrigatorioManager kCamposObrigatoriosManager[6] = {
    {"EDOC_HOST", "Atenção! Host não configurado!"},
    {"EDOC_PORTA", "Atenção! Porta não configurada!"},
    {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},
    {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
    {"EDOC_SENHA", "Atenção! Senha não configurada!"},
    {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
};

QString EnderecoManager(const QString& host, const QString& porta) {
    const QString limpo = host.trimmed();
    if (limpo.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) return limpo + u':' + porta;
    return QStringLiteral("http://") + limpo + u':' + porta;
}

QString DecodificaResposta(const QByteArray& corpo, const std::string& contentType) {
    const QString tipo = QString::fromStdString(contentType);
    const qsizetype pos = tipo.indexOf(QStringLiteral("charset="), 0, Qt::CaseInsensitive);
    if (pos >= 0) {
        QString charset = tipo.mid(pos + 8).section(u';', 0, 0).trimmed();
        charset.remove(u'"');
        QStringDecoder decodificador(charset.toLatin1().constData());
        if (decodificador.isValid()) {
            const QString texto = decodificador.decode(corpo);
            if (!decodificador.hasError()) return texto;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(corpo);
    if (!utf8.hasError()) return texto;
    QStringDecoder cp1252("windows-1252");
    return cp1252.isValid() ? cp1252.decode(corpo) : QString::fromLatin1(corpo);
}

ClienteManager::ClienteManager()
    : ConnectTimeout(TempoConfigurado("ORBEX_EDOC_TEMPO_CONEXAO", QStringLiteral("edoc/tempo_conexao"),
                                      std::chrono::seconds(15))),
      TotalTimeout(
          TempoConfigurado("ORBEX_EDOC_TEMPO_TOTAL", QStringLiteral("edoc/tempo_total"), std::chrono::seconds(60))),
      CaFile(qEnvironmentVariable("ORBEX_CA_FILE")) {}

void ClienteManager::DefineCookie(const QString& linha) { cookie_ = linha; }

void ClienteManager::Limpa() {
    ServerURL.clear();
    cookie_.clear();
}

QString ClienteManager::envia(const std::string& metodo, const QString& caminho, const std::string& corpo) {
    std::string tipo;
    const QByteArray corpoResposta = enviaBytes(metodo, caminho, corpo, tipo);
    return DecodificaResposta(corpoResposta, tipo);
}

QByteArray ClienteManager::enviaBytes(const std::string& metodo, const QString& caminho, const std::string& corpo,
                                      std::string& contentType) {
    const bool absoluto = caminho.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
                          caminho.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    const QString endereco = absoluto ? caminho : ServerURL + caminho;
    ultima_ = QString::fromStdString(metodo) + u' ' + endereco + QStringLiteral(" (") + mascaraCookie(cookie_) + u')';
    if (!absoluto && ServerURL.isEmpty())
        throw EManagerEdoc("Atenção! O endereço do Manager eDoc não está configurado.");

    net::HttpRequest request;
    request.method = metodo;
    request.url = endereco.toStdString();
    request.headers = {
        {"Accept", "*/*"},
        {"Content-Language", "pt-br"},
        {"Content-Type", formulario_ ? "application/x-www-form-urlencoded" : "text/html"},
        {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
    };
    if (!cookie_.isEmpty()) {
        const QString valor = cookie_.section(u':', 1).trimmed();
        request.headers.emplace_back("Cookie", valor.toStdString());
    }
    request.body = corpo;
    request.connectTimeout = ConnectTimeout;
    request.totalTimeout = TotalTimeout;
    request.caFile = CaFile.toStdString();
    const net::HttpResponse resposta = net::send(request);
    if (!resposta.isSuccess())
        throw EManagerEdoc(
            QStringLiteral("O Manager eDoc respondeu com o status HTTP %1").arg(resposta.status).toStdString());
    contentType = resposta.header("Content-Type");
    return QByteArray::fromStdString(resposta.body);
}

QString ClienteManager::Get(const QString& caminho) { return envia("GET", caminho, {}); }

QByteArray ClienteManager::GetBytes(const QString& caminho) {
    std::string tipo;
    return enviaBytes("GET", caminho, {}, tipo);
}

QString ClienteManager::PostCampos(const QString& caminho, const std::vector<std::pair<QString, QString>>& campos) {
    QStringList linhas;
    for (const auto& [nome, valor] : campos)
        if (!valor.isEmpty()) linhas << nome + u'=' + UrlEncodeText(valor);
    formulario_ = true;
    return envia("POST", caminho, linhas.join(u'&').toStdString());
}

QString ClienteManager::PostTexto(const QString& caminho, const std::vector<std::pair<QString, QString>>& campos) {
    QStringList linhas;
    for (const auto& [nome, valor] : campos)
        if (!valor.isEmpty()) linhas << nome + u'=' + valor;
    formulario_ = true;
    return envia("POST", caminho, UrlEncodeText(linhas.join(QStringLiteral("\r\n"))).toStdString());
}

QString ClienteManager::PostConteudo(const QString& caminho, const QString& texto) {
    formulario_ = true;
    return envia("POST", caminho, UrlEncodeText(texto).toStdString());
}

QString BaixarArquivoManager(const QString& endereco, const QString& nome, const ClienteManager& cliente) {
    const QUrl url(endereco.trimmed());
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != u"http" && esquema != u"https"))
        throw EManagerEdoc(
            (QStringLiteral("Atenção! Endereço de arquivo inválido retornado pelo Manager eDoc: ") + endereco)
                .toStdString());
    net::HttpRequest request;
    request.url = url.toString(QUrl::FullyEncoded).toStdString();
    request.connectTimeout = cliente.ConnectTimeout;
    request.totalTimeout = cliente.TotalTimeout;
    request.caFile = cliente.CaFile.toStdString();
    const net::HttpResponse resposta = net::send(request);
    if (!resposta.isSuccess())
        throw EManagerEdoc(
            QStringLiteral("O Manager eDoc respondeu com o status HTTP %1").arg(resposta.status).toStdString());
    const QString arquivo = QDir(PastaAnexos()).filePath(NomeArquivoSeguro(nome));
    QFile::remove(arquivo);
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        saida.write(resposta.body.data(), static_cast<qint64>(resposta.body.size())) !=
            static_cast<qint64>(resposta.body.size()))
        throw EManagerEdoc((QStringLiteral("Não foi possível gravar o arquivo ") + arquivo).toStdString());
    saida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return arquivo;
}

QString chaveDaLinha(const QString& linha, const QString& delimitador) {
    const qsizetype primeiro = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
    if (primeiro < 0) return {};
    const qsizetype inicio = primeiro + delimitador.size();
    const qsizetype segundo = linha.indexOf(delimitador, inicio);
    return segundo < 0 ? linha.mid(inicio) : linha.mid(inicio, segundo - inicio);
}

QStringList linhasDoRetorno(const QString& retorno) {
    QStringList linhas;
    for (const QString& linha : QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        if (!linha.trimmed().isEmpty()) linhas << linha;
    return linhas;
}

}  // namespace edoc
