#include "src/integration/Cielo_API_Checkout.h"

#include <QVariant>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/net/Http.h"
#include "platform/net/Json.h"
#include "src/integration/TalvenorCheckout_API_Conn.h"

namespace {

[[noreturn]] void falhaCheckout(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

QString mensagemCheckout(const std::exception& e)
{
    if (const auto* banco = dynamic_cast<const db::EDatabaseError*>(&e))
        return banco->Message();
    return QString::fromUtf8(e.what());
}

// The order with its charge type; amounts as texts of whole cents. The value sent for
// card payment is the newest history row's; the invoiced value is the sum of the
// order's receivable titles (each counted once), or the value sent when none is linked.
const char* const sqlPedidoCheckout = R"(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,
       EC.TIPO_INTEGRACAO_API, EC.ID_INTEGRACAO_API,
       CAST(ROUND(NVL(H.VALOR, 0) * 100) AS VARCHAR) VALOR_ENVIADO,
       CAST(ROUND(NVL(TR.VALOR, NVL(H.VALOR, 0)) * 100) AS VARCHAR) VALOR_TOTAL_NOTA
  FROM ORBEX_VEN.PEDIDO P
  JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
  LEFT JOIN LATERAL (SELECT H.VALOR FROM ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO H
                      WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1) H ON TRUE
  LEFT JOIN LATERAL (SELECT SUM(T.VALOR) VALOR FROM ORBEX_FIN.TITULO_RECEBER T
                      WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER
                                                              FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT
                                                             WHERE RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) TR ON TRUE
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

qint64 centavosTexto(const QString& texto)
{
    bool ok = false;
    const qint64 centavos = texto.trimmed().toLongLong(&ok);
    if (!ok)
        falhaCheckout(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return centavos;
}

// ASCII letters upper-cased; every other character as it is.
QString maiusculasAscii(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

bool buscaMembroCheckout(const net::Json& objeto, const QString& nome, QString& valor)
{
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        const net::Json& v = it.value();
        if (v.is_object()) {
            if (buscaMembroCheckout(v, nome, valor))
                return true;
        } else if (v.is_array()) {
            if (v.empty() || !v.front().is_object())
                throw std::runtime_error("fim");
            if (buscaMembroCheckout(v.front(), nome, valor))
                return true;
        } else if (maiusculasAscii(QString::fromStdString(it.key()).trimmed()) == maiusculasAscii(nome)) {
            valor = v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(net::toJsonText(v));
            return true;
        }
    }
    return false;
}

const net::Json& membroObrigatorio(const net::Json& objeto, const char* nome)
{
    if (!objeto.is_object() || !objeto.contains(nome))
        falhaCheckout(QStringLiteral("Membro \"%1\" ausente no retorno da API.").arg(QString::fromLatin1(nome)));
    return objeto.at(nome);
}

QString textoMembro(const net::Json& v)
{
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(net::toJsonText(v));
}

// An ISO 8601 time of the checkout kept as its UTC wall time.
QDateTime dataUtcCheckout(const net::Json& v)
{
    QDateTime d = QDateTime::fromString(textoMembro(v), Qt::ISODateWithMs);
    if (!d.isValid())
        falhaCheckout(QStringLiteral("'%1' não é uma data válida").arg(textoMembro(v)));
    const QDateTime utc = d.toUTC();
    return QDateTime(utc.date(), utc.time());
}

net::Json objetoRetorno(const QString& retorno)
{
    if (retorno.isEmpty())
        falhaCheckout(QStringLiteral("Retorno da API vazio. Por favor verifique."));
    net::Json json = net::parseJson(retorno.toStdString());
    if (!json.is_object())
        falhaCheckout(QStringLiteral("Resposta do serviço não é um objeto JSON."));
    return json;
}

// The card situation and the history row of one recorded event, in one transaction
// of the operation's connection.
struct EventoCartao {
    QString situacao;  // empty: the order's situation stays
    bool somenteSeDiferente = false;
    QString operacao;
    QDateTime data;
    QDateTime dataEvento;
    QVariant vigencia;
    qint64 centavos = 0;
    int status = 0;
    QVariant bandeira;
    QVariant codigoAutorizacao;
};

void gravaEventoCartao(db::Database& conexao, const QString& AIdPedido, const EventoCartao& e)
{
    db::Transaction transacao(conexao);
    db::Query pedido(conexao);
    pedido.SQL = {
        QStringLiteral("UPDATE ORBEX_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        e.somenteSeDiferente ? QStringLiteral("   AND CARTAO_SITUACAO <> :CARTAO_SITUACAO") : QStringLiteral(""),
    };
    pedido.ParamByName(QStringLiteral("CARTAO_SITUACAO")).SetAsString(e.situacao);
    pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(AIdPedido);
    pedido.ExecSQL();
    db::Query historico(conexao);
    historico.SQL = {
        QStringLiteral("INSERT INTO ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO"),
        QStringLiteral("  (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO,"),
        QStringLiteral("   VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO)"),
        QStringLiteral("VALUES (NEXTVAL('ORBEX_VEN.SQ_HISTORICO_TRANSACAO_CARTAO'), CAST(:SEQUENCIAL_PEDIDO AS NUMERIC), :OPERACAO,"),
        QStringLiteral("        :DATA, :DATA_EVENTO, :VIGENCIA_AUTORIZACAO, CAST(:CENTAVOS AS NUMERIC) / 100, :STATUS, :BANDEIRA,"),
        QStringLiteral("        :CODIGO_AUTORIZACAO)"),
    };
    historico.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(AIdPedido);
    historico.ParamByName(QStringLiteral("OPERACAO")).SetAsString(e.operacao);
    historico.ParamByName(QStringLiteral("DATA")).SetAsDateTime(e.data);
    historico.ParamByName(QStringLiteral("DATA_EVENTO")).SetAsDateTime(e.dataEvento);
    historico.ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).SetValue(e.vigencia);
    historico.ParamByName(QStringLiteral("CENTAVOS")).SetAsInteger(e.centavos);
    historico.ParamByName(QStringLiteral("STATUS")).SetAsInteger(e.status);
    historico.ParamByName(QStringLiteral("BANDEIRA")).SetValue(e.bandeira);
    historico.ParamByName(QStringLiteral("CODIGO_AUTORIZACAO")).SetValue(e.codigoAutorizacao);
    historico.ExecSQL();
    transacao.Commit();
}

}  // namespace

TCieloCheckout::TCieloCheckout(db::Database& dataBase) : dataBase_(dataBase) {}

TCieloCheckout::~TCieloCheckout() = default;

QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(QStringLiteral("CapturarTransacao"), QStringLiteral("U"), AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(QStringLiteral("ConsultarPagamentoCheckoutOrderNumber"), QStringLiteral("G"), AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::Executa(const QString& operacao, const QString& letra, const QString& AIdPedido,
                                QString& AJsonRetorno)
{
    // 1.
    TTalvenorCheckoutConn conexao(dataBase_);
    conexao.Relogio = Relogio;
    QString resultado = QStringLiteral("OK");
    try {
        // 2.
        db::Query TPedido(conexao.FDConnection());
        TPedido.Name = QStringLiteral("TPedido");
        TPedido.SQL = {QString::fromUtf8(sqlPedidoCheckout)};
        bool numero = false;
        const qlonglong pedido = AIdPedido.trimmed().toLongLong(&numero);
        TPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(numero ? pedido : 0);
        TPedido.Open();
        if (TPedido.IsEmpty())
            falhaCheckout(QStringLiteral("Pedido não foi encontrado, Verifique."));
        if (TPedido.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1)
            falhaCheckout(QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));

        // 3. The order number goes into the path encoded; the amount is digits.
        const QString numeroCheckout = QString::fromStdString(
            net::percentEncode(TPedido.FieldByName(QStringLiteral("ORDER_NUMBER_LINK")).AsString().toStdString()));
        const qint64 enviado = centavosTexto(TPedido.FieldByName(QStringLiteral("VALOR_ENVIADO")).AsString());
        const qint64 totalNota = centavosTexto(TPedido.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).AsString());
        const bool captura = operacao == u"CapturarTransacao";
        QString parametro = numeroCheckout;
        if (captura) {
            if (enviado < totalNota)
                falhaCheckout(QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão "
                                             "de Crédito, Verifique."));
            parametro += QStringLiteral("/capture");
            if (enviado != totalNota)
                parametro += QStringLiteral("?amount=") + QString::number(totalNota);
        }
        // 4.
        const QString idApi = TPedido.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsString();
        TPedido.Close();

        // 5.
        if (conexao.RecursoHabilitado(idApi, operacao)) {
            VerificaToken(conexao, AIdPedido, idApi);
            const QString servico = conexao.RetornaNomeServico(idApi, operacao);
            int status = 0;
            resultado = conexao.RequestJson(idApi, letra, servico, operacao, AIdPedido, net::Json::object(), parametro,
                                            status, AJsonRetorno, letra, TAutenticacao::OAUTH2, false, true);
        }
        // 6.
        if (resultado == u"OK") {
            if (captura)
                GravaTransacao(conexao, AIdPedido, AJsonRetorno, totalNota, TipoTransacao::Captura);
            else
                GravaPagamentoOrderNumber(conexao, AIdPedido, AJsonRetorno);
        }
    } catch (const std::exception& e) {
        // 7.
        resultado = mensagemCheckout(e);
    }
    conexao.FecharConexao();
    return resultado;
}

void TCieloCheckout::VerificaToken(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& idApi)
{
    db::Query TDadosAPI(conexao.FDConnection());
    TDadosAPI.Name = QStringLiteral("TDadosAPI");
    TDadosAPI.SQL = {
        QStringLiteral("SELECT VALIDADE_TOKEN FROM ORBEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = CAST(:ID AS NUMERIC)"),
    };
    TDadosAPI.ParamByName(QStringLiteral("ID")).SetAsString(idApi);
    TDadosAPI.Open();
    const bool vencido = TDadosAPI.IsEmpty() || TDadosAPI.FieldByName(QStringLiteral("VALIDADE_TOKEN")).IsNull() ||
                         Relogio() >= TDadosAPI.FieldByName(QStringLiteral("VALIDADE_TOKEN")).AsDateTime();
    TDadosAPI.Close();
    if (vencido)
        GeraToken(conexao, AIdPedido, idApi);
}

void TCieloCheckout::GeraToken(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& idApi)
{
    // 2. On a connection module of its own.
    TTalvenorCheckoutConn token(dataBase_);
    token.Relogio = Relogio;
    if (!token.RecursoHabilitado(idApi, QStringLiteral("Token")))
        return;
    const QString servico = token.RetornaNomeServico(idApi, QStringLiteral("Token"));
    int status = 0;
    QString retorno;
    const QString resultado = token.RequestJson(idApi, QStringLiteral("I"), servico, QString(), AIdPedido,
                                                net::Json::object(), QString(), status, retorno, QStringLiteral("I"),
                                                TAutenticacao::BASIC, false, true);
    token.FecharConexao();
    // 3.
    if (resultado != u"OK")
        return;
    // 4.
    if (status < 200 || status > 299)
        falhaCheckout(QStringLiteral("Falha ao gerar o Token de Autenticação."));
    // 5.
    const QString acesso = getCamposJsonString(retorno, QStringLiteral("access_token"));
    const QString tipo = getCamposJsonString(retorno, QStringLiteral("token_type"));
    const QDateTime agora = Relogio();
    bool segundos = false;
    const qlonglong expira = getCamposJsonString(retorno, QStringLiteral("expires_in")).toLongLong(&segundos);
    if (acesso.isEmpty() || tipo.isEmpty() || !segundos)
        falhaCheckout(QStringLiteral("Falha ao gerar o Token de Autenticação."));
    // 6.
    db::Query q(conexao.FDConnection());
    q.SQL = {
        QStringLiteral("UPDATE ORBEX_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE_TOKEN"),
        QStringLiteral(" WHERE ID_INTEGRACAO_API = CAST(:ID AS NUMERIC)"),
    };
    q.ParamByName(QStringLiteral("TOKEN")).SetAsString(acesso);
    q.ParamByName(QStringLiteral("VALIDADE_TOKEN")).SetAsDateTime(agora.addSecs(expira));
    q.ParamByName(QStringLiteral("ID")).SetAsString(idApi);
    q.ExecSQL();
}

void TCieloCheckout::GravaTransacao(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno,
                                    qint64 centavos, TipoTransacao tipo)
{
    // 1. and 2.
    const net::Json json = objetoRetorno(retorno);
    const net::Json& valor = membroObrigatorio(json, "status");
    bool inteiro = valor.is_number_integer();
    int status = inteiro ? valor.get<int>() : 0;
    if (valor.is_string())
        status = QString::fromStdString(valor.get<std::string>()).trimmed().toInt(&inteiro);
    if (!inteiro)
        falhaCheckout(QStringLiteral("O status do retorno da API não é um número inteiro."));
    // 3.
    if (tipo == TipoTransacao::Captura) {
        QString motivo;
        if (status == 1 || status == 6)
            motivo = QStringLiteral("Transação em processamento");
        else if (status == 3)
            motivo = QStringLiteral("Transação não autorizada");
        else if (status == 4)
            motivo = QStringLiteral("Transação expirada");
        else if (status == 5)
            motivo = QStringLiteral("Transação cancelada pelo logista");
        else if (status == 8)
            motivo = QStringLiteral("Transação cancelada pelo cliente");
        if (!motivo.isEmpty())
            falhaCheckout(QStringLiteral("Erro ao capturar a transação: ") + motivo);
    }
    // 4.
    if (status < 1 || status > 8)
        return;
    EventoCartao e;
    e.situacao = tipo == TipoTransacao::Captura ? QStringLiteral("A") : QStringLiteral("C");
    e.operacao = tipo == TipoTransacao::Captura ? QStringLiteral("V") : QStringLiteral("C");
    e.data = e.dataEvento = Relogio();
    e.centavos = centavos;
    e.status = status;
    gravaEventoCartao(conexao.FDConnection(), AIdPedido, e);
}

void TCieloCheckout::GravaPagamentoOrderNumber(TTalvenorCheckoutConn& conexao, const QString& AIdPedido,
                                               const QString& retorno)
{
    // 1.
    const net::Json json = objetoRetorno(retorno);
    // 2.
    const net::Json& itens = membroObrigatorio(membroObrigatorio(json, "cart"), "items");
    QString preco = QStringLiteral("0");
    if (itens.is_array() && !itens.empty() && itens.front().is_object() && itens.front().contains("unitPrice"))
        preco = textoMembro(itens.front().at("unitPrice"));
    // 3.
    const net::Json& pagamento = membroObrigatorio(json, "payment");
    const QDateTime evento = dataUtcCheckout(membroObrigatorio(pagamento, "createdDate"));
    const QDateTime vigencia = dataUtcCheckout(membroObrigatorio(pagamento, "finishedDate")).addSecs(360 * 3600);
    const QString textoStatus = textoMembro(membroObrigatorio(pagamento, "status"));
    const QVariant autorizacao =
        pagamento.contains("authorizationCode") ? QVariant(textoMembro(pagamento.at("authorizationCode"))) : QVariant();
    const QVariant bandeira = pagamento.contains("brand") ? QVariant(textoMembro(pagamento.at("brand"))) : QVariant();
    // 4.
    const int codigo = RetornaStatusPagamento(textoStatus);
    EventoCartao e;
    if (codigo == 2 || codigo == 7) {
        e.situacao = QStringLiteral("A");
        e.operacao = QStringLiteral("F");
    } else if (codigo == 3) {
        e.situacao = QStringLiteral("R");
        e.operacao = QStringLiteral("C");
    } else if (codigo == 4 || codigo == 5 || codigo == 8) {
        e.situacao = QStringLiteral("C");
        e.operacao = QStringLiteral("C");
    } else {
        return;
    }
    // 5.
    e.somenteSeDiferente = true;
    e.data = Relogio();
    e.dataEvento = evento;
    e.vigencia = vigencia;
    e.centavos = centavosTexto(preco);
    e.status = codigo;
    e.bandeira = bandeira;
    e.codigoAutorizacao = autorizacao;
    gravaEventoCartao(conexao.FDConnection(), AIdPedido, e);
}

int TCieloCheckout::RetornaStatusPagamento(const QString& status)
{
    struct Codigo {
        int codigo;
        const char* textos[4];
    };
    static const Codigo codigos[] = {
        {1, {"PENDENTE", "PENDING"}},
        {2, {"PAGO", "PAID"}},
        {3, {"NEGADO", "DENIED"}},
        {4, {"EXPIRADO", "EXPIRED"}},
        {5, {"CANCELADO", "CANCELED", "ANULADO", "VOIDED"}},
        {6, {"NÃO FINALIZADO", "NOT FINISHED"}},
        {7, {"AUTORIZADO", "AUTHORIZED"}},
        {8, {"CHARGEBACK"}},
    };
    const QString texto = maiusculasAscii(status);
    for (const Codigo& c : codigos)
        for (const char* t : c.textos)
            if (t != nullptr && texto == QString::fromUtf8(t))
                return c.codigo;
    return 0;
}

QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value)
{
    QString ascii = json;
    for (QChar& c : ascii)
        if (c.unicode() > 127)
            c = u'?';
    try {
        const net::Json objeto = net::parseJson(ascii.toStdString());
        if (!objeto.is_object())
            return {};
        QString valor;
        return buscaMembroCheckout(objeto, value.trimmed(), valor) ? valor : QString();
    } catch (const std::exception&) {
        return {};
    }
}
