/*
 * Runs eight payment and payment-link operations of Cielo Checkout for one order. The public
 * methods hand over to Executa, which loads the order's row, validates it, builds path and body,
 * renews the access token when it has expired and sends the request. An "OK" result is then turned
 * into an EventoCartao, and GravaEventoCartao stores it as an update of the order plus a new
 * history row in one transaction. The newest history value and the stored link and order numbers
 * feed later operations, so what one call records decides what the next may send. Failures inside
 * Executa travel as exceptions and come back to the caller as the returned text.
 */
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

// The text leaves here as UTF-8 and mensagemCheckout reads it back as UTF-8, so accented messages
// reach the caller of Executa intact.
[[noreturn]] void falhaCheckout(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// A database error gives its own Message(); other exceptions give what(), read as UTF-8. The
// result is what Executa returns in place of "OK".
QString mensagemCheckout(const std::exception& e)
{
    if (const auto* banco = dynamic_cast<const db::EDatabaseError*>(&e))
        return banco->Message();
    return QString::fromUtf8(e.what());
}

// The order with its charge type; amounts as texts of whole cents, the weight of whole
// grams (both exact: numeric arithmetic, never binary floating point). The value sent
// for card payment is the newest history row's; the invoiced value is the sum of the
// order's receivable titles, or the value sent when none is linked; the link's value is
// the pre-authorisation value. The products' description writes numbers with the
// Brazilian separators whatever the server's locale: "," and "." are the patterns'
// fixed separators, swapped afterwards.
const char* const sqlPedidoCheckout = R"(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,
       EC.TIPO_INTEGRACAO_API, EC.ID_INTEGRACAO_API,
       CAST(ROUND(COALESCE(H.VALOR, 0) * 100) AS VARCHAR) VALOR_ENVIADO,
       CAST(ROUND(COALESCE(TR.VALOR, H.VALOR, 0) * 100) AS VARCHAR) VALOR_TOTAL_NOTA,
       CAST(ROUND(COALESCE(ORBEX_VEN.PKG_PEDIDO__BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0), 2) * 100 AS BIGINT)::VARCHAR VALOR_TOTAL,
       CAST(ROUND(COALESCE(I.PESO, 0), 3) * 1000 AS BIGINT)::VARCHAR PESO,
       REPLACE(SUBSTR(COALESCE(I.DESCRICAO, ''), 1, 512), '|,', '|') DESCRICAO_PRODUTOS
  FROM ORBEX_VEN.PEDIDO P
  JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
  LEFT JOIN LATERAL (SELECT H.VALOR FROM ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO H
                      WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1) H ON TRUE
  LEFT JOIN LATERAL (SELECT SUM(T.VALOR) VALOR FROM ORBEX_FIN.TITULO_RECEBER T
                      WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER
                                                              FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT
                                                             WHERE RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) TR ON TRUE
  LEFT JOIN LATERAL (
        SELECT SUM(CASE WHEN X.EXPEDIDO = 1 THEN COALESCE(NULLIF(X.PESO_EXPEDIDO, 0), X.QUANTIDADE, 0)
                        WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(X.QUANTIDADE, 0) * X.MEDIO
                        ELSE COALESCE(X.QUANTIDADE, 0) END) PESO,
               STRING_AGG(RPAD(COALESCE(X.DESCRICAO_PRODUTO, ''), 20) || ' - '
                          || TRANSLATE(TO_CHAR(COALESCE(CASE WHEN X.EXPEDIDO = 1 AND X.EMBALAGEM = 'L'
                                                                 THEN COALESCE(NULLIF(X.PESO_EXPEDIDO, 0), X.QUANTIDADE)
                                                             WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN X.QUANTIDADE * X.MEDIO
                                                             ELSE X.QUANTIDADE END, 0), '9,999.000'), ',.', '.,')
                          || '(KG) - R$'
                          || TRANSLATE(TO_CHAR(ROUND(COALESCE(X.VALOR_UNITARIO * CASE
                                 WHEN X.EXPEDIDO = 1 AND X.TIPO_UNIDADE_MEDIDA = 'U' AND X.UNIDADE = 'KG'
                                     THEN COALESCE(NULLIF(X.PESO_EXPEDIDO, 0), X.QUANTIDADE * X.MEDIO)
                                 WHEN X.EXPEDIDO = 1 AND X.TIPO_UNIDADE_MEDIDA = 'U'
                                     THEN COALESCE(NULLIF(X.QUANTIDADE_EXPEDIDA, 0), X.QUANTIDADE)
                                 WHEN X.EXPEDIDO = 1 THEN COALESCE(NULLIF(X.PESO_EXPEDIDO, 0), X.QUANTIDADE)
                                 WHEN X.TIPO_UNIDADE_MEDIDA = 'U' AND X.UNIDADE = 'KG' THEN X.QUANTIDADE * X.MEDIO
                                 ELSE X.QUANTIDADE END, 0), 2), '999,999.00'), ',.', '.,')
                          || '|', ',' ORDER BY X.SEQUENCIAL_ITEM_PEDIDO) DESCRICAO
          FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.EXPEDIDO, IP.EMBALAGEM, IP.TIPO_UNIDADE_MEDIDA, IP.QUANTIDADE,
                       IP.PESO_EXPEDIDO, IP.QUANTIDADE_EXPEDIDA, IP.VALOR_UNITARIO, PR.DESCRICAO_PRODUTO,
                       COALESCE(IP.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO, 0) MEDIO,
                       COALESCE(PR.CODIGO_UNIDADE_MEDIDA_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE
                  FROM ORBEX_VEN.ITEM_PEDIDO IP
                  JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                 WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) X) I ON TRUE
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// The cents pattern of the checkout holds nine integer digits.
constexpr qint64 centavosMaximos = 99999999999LL;

// The order's key as the statements bind it: 0 when the text is no number.
qlonglong numeroPedido(const QString& AIdPedido)
{
    bool numero = false;
    // Blanks around the number are accepted: " 12 " gives 12, while "12a" and an empty text give
    // 0.
    const qlonglong pedido = AIdPedido.trimmed().toLongLong(&numero);
    return numero ? pedido : 0;
}

// Reads a whole number written as text and refuses what is not one: "12345" is accepted, "123.45"
// and an empty text are not. The limit of 99999999999 cents is 999.999.999,99 and holds for
// negative amounts too. Executa also passes the weight in grams through here, so the same bound
// applies to it.
qint64 centavosTexto(const QString& texto)
{
    bool ok = false;
    const qint64 centavos = texto.trimmed().toLongLong(&ok);
    if (!ok)
        falhaCheckout(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    if (centavos > centavosMaximos || centavos < -centavosMaximos)
        falhaCheckout(QStringLiteral("Valor %1 acima do limite de 999.999.999,99 do Checkout Cielo, Verifique.")
                          .arg(texto));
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

// Searches depth first and stops at the first match, so an outer member visited after a nested one
// of the same name is not reached: in {"a":{"x":1},"x":2} the search for x gives 1. Names are
// compared without regard to ASCII case. A member holding an object or array is entered but not
// matched by its own name, and of an array just the first element is searched.
bool buscaMembroCheckout(const net::Json& objeto, const QString& nome, QString& valor)
{
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        const net::Json& v = it.value();
        if (v.is_object()) {
            if (buscaMembroCheckout(v, nome, valor))
                return true;
        } else if (v.is_array()) {
            // An array that is empty or starts with something other than an object ends the whole
            // search, not just this branch. The exception passes through the recursion to
            // getCamposJsonString, which answers with an empty text even if the wanted member
            // comes later.
            if (v.empty() || !v.front().is_object())
                throw std::runtime_error("fim");
            if (buscaMembroCheckout(v.front(), nome, valor))
                return true;
        } else if (maiusculasAscii(QString::fromStdString(it.key()).trimmed()) == maiusculasAscii(nome)) {
            // A value that is not a string is handed over as its JSON text, so a number can be
            // read whether the service sends it quoted or not.
            valor = v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(net::toJsonText(v));
            return true;
        }
    }
    return false;
}

// Gives a reference into the object passed in, so the parsed document must stay alive while the
// result is used; callers keep it in a local variable for that reason. The name must match in
// letter case, unlike in buscaMembroCheckout, and a member whose value is null counts as present.
const net::Json& membroObrigatorio(const net::Json& objeto, const char* nome)
{
    if (!objeto.is_object() || !objeto.contains(nome))
        falhaCheckout(QStringLiteral("Membro \"%1\" ausente no retorno da API.").arg(QString::fromLatin1(nome)));
    return objeto.at(nome);
}

// Lets callers accept identifiers, prices and states both as JSON strings and as bare numbers; a
// string comes back without its quotes.
QString textoMembro(const net::Json& v)
{
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(net::toJsonText(v));
}

// An ISO 8601 time of the checkout kept as its UTC wall time.
QDateTime dataUtcCheckout(const net::Json& v)
{
    // An offset in the text is honoured: 10:00 at -03:00 becomes 13:00. A text without an offset
    // is taken as this machine's local time and converted from there.
    QDateTime d = QDateTime::fromString(textoMembro(v), Qt::ISODateWithMs);
    if (!d.isValid())
        falhaCheckout(QStringLiteral("'%1' não é uma data válida").arg(textoMembro(v)));
    const QDateTime utc = d.toUTC();
    // Rebuilding from date and time drops the UTC mark: the value keeps the UTC digits but counts
    // as local time for Qt. Comparing it with a true local time is therefore off by the zone's
    // offset.
    return QDateTime(utc.date(), utc.time());
}

// Parses a response that must be a JSON object. The empty text is refused first so that it gets
// its own message instead of a parser's. The document is returned by value, and the references
// membroObrigatorio gives out are tied to the caller's copy.
net::Json objetoRetorno(const QString& retorno)
{
    if (retorno.isEmpty())
        falhaCheckout(QStringLiteral("Retorno da API vazio. Por favor verifique."));
    net::Json json = net::parseJson(retorno.toStdString());
    if (!json.is_object())
        falhaCheckout(QStringLiteral("Resposta do serviço não é um objeto JSON."));
    return json;
}

}  // namespace

// Stores one card event: the order's new situation, the history row and, if asked for, the
// notification. An exception before the commit leaves none of the three behind. The flags of the
// event decide which further columns of the order are touched; the callers fill in just what their
// operation knows, and the remaining fields keep their defaults.
void GravaEventoCartao(db::Database& conexao, const QString& AIdPedido, const EventoCartao& e)
{
    db::Transaction transacao(conexao);
    // The mode is switched on within the transaction and ahead of the first write, so the order
    // update and the history insert both run under it.
    if (e.replicacao) {
        db::Query modo(conexao);
        modo.SQL = {QStringLiteral("CALL ORBEX.PKG_RPL__ENABLE_REPLICATION_MODE()")};
        modo.ExecSQL();
    }
    db::Query pedido(conexao);
    // The statement grows by the same conditions under which its parameters are bound further
    // down. A condition changed in one place must be changed in the other, or a parameter is bound
    // that the text does not have, or one stays without a value.
    pedido.SQL = {QStringLiteral("UPDATE ORBEX_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO")};
    // Link columns are written whenever gravaLink is set, even if the event carries no link. That
    // is how the exclusion of a link overwrites the stored ID_LINK and URL_LINK. Without the flag
    // both columns keep their contents.
    if (e.gravaLink)
        pedido.SQL << QStringLiteral(", ID_LINK = :ID_LINK, URL_LINK = :URL_LINK");
    if (!e.situacaoPedido.isNull())
        pedido.SQL << QStringLiteral(", SITUACAO = :SITUACAO");
    // An event without an order number must leave the column alone, because capture, cancellation
    // and the query by order number build their path from it.
    if (!e.orderNumber.toString().isEmpty())
        pedido.SQL << QStringLiteral(", ORDER_NUMBER_LINK = :ORDER_NUMBER_LINK");
    if (e.dataAlteracao)
        pedido.SQL << QStringLiteral(", DATA_ALTERACAO = :DATA");
    pedido.SQL << QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS NUMERIC)");
    // The condition limits the order update alone. The history row below is inserted even when the
    // update matched no order.
    if (e.somenteSeDiferente)
        pedido.SQL << QStringLiteral("   AND CARTAO_SITUACAO <> :CARTAO_SITUACAO");
    pedido.ParamByName(QStringLiteral("CARTAO_SITUACAO")).SetAsString(e.situacao);
    if (e.gravaLink) {
        pedido.ParamByName(QStringLiteral("ID_LINK")).SetValue(e.idLink);
        pedido.ParamByName(QStringLiteral("URL_LINK")).SetValue(e.urlLink);
    }
    if (!e.situacaoPedido.isNull())
        pedido.ParamByName(QStringLiteral("SITUACAO")).SetValue(e.situacaoPedido);
    if (!e.orderNumber.toString().isEmpty())
        pedido.ParamByName(QStringLiteral("ORDER_NUMBER_LINK")).SetValue(e.orderNumber);
    if (e.dataAlteracao)
        pedido.ParamByName(QStringLiteral("DATA")).SetAsDateTime(e.data);
    pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(AIdPedido);
    pedido.ExecSQL();
    db::Query historico(conexao);
    historico.SQL = {
        QStringLiteral("INSERT INTO ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO"),
        QStringLiteral("  (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO,"),
        QStringLiteral("   VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO)"),
        QStringLiteral("VALUES (NEXTVAL('ORBEX_VEN.SQ_HISTORICO_TRANSACAO_CARTAO'), CAST(:SEQUENCIAL_PEDIDO AS NUMERIC), :OPERACAO,"),
        QStringLiteral("        :DATA, :DATA_EVENTO, :VIGENCIA_AUTORIZACAO, CAST(:CENTAVOS AS NUMERIC) / 100, :STATUS, :BANDEIRA,"),
        QStringLiteral("        :CODIGO_AUTORIZACAO, :LINK_PREAUTORIZACAO)"),
    };
    historico.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(AIdPedido);
    historico.ParamByName(QStringLiteral("OPERACAO")).SetAsString(e.operacao);
    historico.ParamByName(QStringLiteral("DATA")).SetAsDateTime(e.data);
    historico.ParamByName(QStringLiteral("DATA_EVENTO")).SetAsDateTime(e.dataEvento);
    historico.ParamByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).SetValue(e.vigencia);
    // Cents become currency units inside the statement by numeric division, so 12345 is stored as
    // exactly 123.45. While this row is the order's newest, its value is what Executa reads back
    // as VALOR_ENVIADO and compares with the invoiced total before a capture or a cancellation.
    historico.ParamByName(QStringLiteral("CENTAVOS")).SetValue(e.centavos);
    historico.ParamByName(QStringLiteral("STATUS")).SetAsInteger(e.status);
    historico.ParamByName(QStringLiteral("BANDEIRA")).SetValue(e.bandeira);
    historico.ParamByName(QStringLiteral("CODIGO_AUTORIZACAO")).SetValue(e.codigoAutorizacao);
    historico.ParamByName(QStringLiteral("LINK_PREAUTORIZACAO")).SetValue(e.urlLink);
    historico.ExecSQL();
    // The notification is called before the commit, after the order and history are written, so it
    // sees both and belongs to the same transaction.
    if (e.notificacao) {
        db::Query aviso(conexao);
        aviso.SQL = {QStringLiteral(
            "CALL ORBEX_VEN.PKG_PEDIDO__INSERIR_NOTIFICACAO_LINK_PGTO(CAST(:SEQUENCIAL_PEDIDO AS NUMERIC))")};
        aviso.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(AIdPedido);
        aviso.ExecSQL();
    }
    transacao.Commit();
    // The mode set inside the block went with it on a rollback; after the commit it
    // is left here.
    if (e.replicacao) {
        db::Query modo(conexao);
        modo.SQL = {QStringLiteral("CALL ORBEX.PKG_RPL__DISABLE_REPLICATION_MODE()")};
        modo.ExecSQL();
    }
}

TCieloCheckout::TCieloCheckout(db::Database& dataBase) : dataBase_(dataBase) {}

TCieloCheckout::~TCieloCheckout() = default;

// Captures the invoiced total, which may be lower than the value sent for payment but not higher.
// Like its siblings it returns "OK" or an error message, and AJsonRetorno receives the response.
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}

// Cancels the payment by the same route and amount rules as a capture, but refuses an order whose
// CARTAO_SITUACAO is already "C".
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

// Looks the payment up by the stored ORDER_NUMBER_LINK, which ConsultarPagamentoIDLink records. An
// undecided payment changes nothing in the database.
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::ConsultarOrderNumber, AIdPedido, AJsonRetorno);
}

// Refreshes the order's pre-authorisation percentage before reading the price, then stores the new
// link with the order.
QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::CriarLink, AIdPedido, AJsonRetorno);
}

// Sends the body again for the link already stored in the order; without an ID_LINK the operation
// is refused before the request.
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::AtualizarLink, AIdPedido, AJsonRetorno);
}

// Removes the link by its stored ID_LINK. The response is not parsed: an "OK" from the request is
// enough to record the cancellation.
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::ExcluirLink, AIdPedido, AJsonRetorno);
}

// This query also writes. The answer passes through GravaLinkPagamento just as after a creation,
// so the order gets its link, situation "E" and card situation "P" again, and a history row and a
// notification are added.
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::ConsultarLink, AIdPedido, AJsonRetorno);
}

// Asks for the payments made through the link and records the first one listed. It also stores
// that payment's order number, which the operations addressed by ORDER_NUMBER_LINK depend on.
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    return Executa(Operacao::ConsultarPagamentoLink, AIdPedido, AJsonRetorno);
}

namespace {

// Each operation: its resource name (the operation's own), its letter (method and
// log word), whether it works on the order's link, and its path continuation.
struct DadosOperacao {
    const char* recurso;
    const char* letra;
    bool usaLink;
    // Joined to the path in two places in Executa: right after the link for link operations, and
    // after the amount checks for capture and cancellation.
    const char* sufixo;
};

}  // namespace

// Common course of the eight operations. The checks run from the order to the resource and then
// the token, so a refused operation sends no request. Std exceptions thrown within the try block
// become the returned text, and nothing is recorded unless RequestJson answers "OK".
QString TCieloCheckout::Executa(Operacao operacao, const QString& AIdPedido, QString& AJsonRetorno)
{
    // Rows are picked by the numeric value of Operacao, so their order must be the order of that
    // enumeration. An operation inserted in one and not in the same place in the other would send
    // another operation's request.
    static const DadosOperacao dados[] = {
        {"CapturarTransacao", "U", false, "/capture"},
        {"CancelarTransacao", "U", false, "/void"},
        {"ConsultarPagamentoCheckoutOrderNumber", "G", false, ""},
        {"CriarLinkPagamento", "I", false, ""},
        {"AtualizarLinkPagamento", "U", true, ""},
        {"ExcluirLinkPagamento", "D", true, ""},
        {"ConsultarLinkPagamento", "G", true, ""},
        {"ConsultarPagamentoIDLink", "G", true, "/payments"},
    };
    const DadosOperacao& d = dados[static_cast<int>(operacao)];
    const QString recurso = QString::fromLatin1(d.recurso);
    const QString letra = QString::fromLatin1(d.letra);
    const bool transacao = operacao == Operacao::Capturar || operacao == Operacao::Cancelar;

    // 1.
    TTalvenorCheckoutConn conexao(dataBase_);
    conexao.Relogio = Relogio;
    QString resultado = QStringLiteral("OK");
    try {
        // This must precede the order query, whose price comes from a database function and has to
        // see what the procedure changed. An empty or "0" key skips the call and goes on to the
        // query.
        if (operacao == Operacao::CriarLink && !AIdPedido.isEmpty() && AIdPedido != u"0")
            AtualizaPercentualPreAutorizacao(conexao, AIdPedido);
        // 2.
        db::Query TPedido(conexao.FDConnection());
        TPedido.Name = QStringLiteral("TPedido");
        TPedido.SQL = {QString::fromUtf8(sqlPedidoCheckout)};
        TPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(numeroPedido(AIdPedido));
        TPedido.Open();
        if (TPedido.IsEmpty())
            falhaCheckout(QStringLiteral("Pedido não foi encontrado, Verifique."));
        if (TPedido.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1)
            falhaCheckout(QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));

        // 3. Whatever goes into the path is percent-encoded as one segment.
        const auto segmento = [&](const char* coluna) {
            return QString::fromStdString(
                net::percentEncode(TPedido.FieldByName(QString::fromLatin1(coluna)).AsString().toStdString()));
        };
        // Both amounts are parsed for all operations, so one beyond the limit stops a link
        // operation as well. Without linked receivable titles the invoiced total equals the value
        // sent.
        const qint64 enviado = centavosTexto(TPedido.FieldByName(QStringLiteral("VALOR_ENVIADO")).AsString());
        const qint64 totalNota = centavosTexto(TPedido.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).AsString());
        QString parametro;
        if (d.usaLink) {
            if (TPedido.FieldByName(QStringLiteral("ID_LINK")).AsString().trimmed().isEmpty())
                falhaCheckout(QStringLiteral("ID Link Checkout Cielo não localizado, Verifique."));
            // With the link "abc", the payment query gets "abc/payments" and the other link
            // operations get "abc". Creation leaves the parameter empty, as there is no link to
            // address yet.
            parametro = segmento("ID_LINK") + QString::fromLatin1(d.sufixo);
        } else if (operacao != Operacao::CriarLink) {
            parametro = segmento("ORDER_NUMBER_LINK");
        }
        if (transacao) {
            if (operacao == Operacao::Cancelar && TPedido.FieldByName(QStringLiteral("CARTAO_SITUACAO")).AsString() == u"C")
                falhaCheckout(QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique."));
            // With 10000 cents sent, an invoiced total of 10001 is refused. A total of 9500 gives
            // "/capture?amount=9500", and 10000 gives "/capture" with no amount. The suffix has to
            // be joined before the amount, since the amount is the query part of the address.
            if (enviado < totalNota)
                falhaCheckout(QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão "
                                             "de Crédito, Verifique."));
            parametro += QString::fromLatin1(d.sufixo);
            if (enviado != totalNota)
                parametro += QStringLiteral("?amount=") + QString::number(totalNota);
        }
        // The link's body, read now from the order's row.
        CorpoLink corpo;
        // The body's values are copied out while the row is open, because the query is closed
        // before the token and the request are dealt with. They are read for all operations, so a
        // price or weight that centavosTexto refuses stops those without a body too.
        corpo.numeroPedido = TPedido.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString();
        corpo.descricao = TPedido.FieldByName(QStringLiteral("DESCRICAO_PRODUTOS")).AsString();
        corpo.centavos = centavosTexto(TPedido.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString());
        corpo.gramas = centavosTexto(TPedido.FieldByName(QStringLiteral("PESO")).AsString());
        // 4.
        const QString idApi = TPedido.FieldByName(QStringLiteral("ID_INTEGRACAO_API")).AsString();
        TPedido.Close();
        // Determined ahead of the request because RequestJson takes it as an argument. The other
        // operations pass true without asking the database.
        const bool vigente = operacao == Operacao::ConsultarPagamentoLink ? AutorizacaoVigente(conexao, AIdPedido) : true;

        // 5. An operation whose resource is not enabled sends and records nothing.
        if (!conexao.RecursoHabilitado(idApi, recurso))
            falhaCheckout(QStringLiteral("Recurso \"%1\" não habilitado na API do Checkout Cielo, Verifique.").arg(recurso));
        // Must come after the resource check, so that a disabled operation requests no token, and
        // before RequestJson, which gets no token as an argument: GeraToken leaves it in the
        // INTEGRACAO_API row.
        VerificaToken(conexao, AIdPedido, idApi);
        const QString servico = conexao.RetornaNomeServico(idApi, recurso);
        net::Json body = net::Json::object();
        if (operacao == Operacao::CriarLink || operacao == Operacao::AtualizarLink) {
            // The update sends the same body as the creation, less the member that shows the
            // description.
            corpo.exibeDescricao = operacao == Operacao::CriarLink;
            body = CorpoLinkPagamento(corpo);
        }
        int status = 0;
        resultado = conexao.RequestJson(idApi, letra, servico, recurso, AIdPedido, body, parametro, status, AJsonRetorno,
                                        letra, TAutenticacao::OAUTH2, operacao == Operacao::ConsultarPagamentoLink, vigente);
        // 6.
        if (resultado == u"OK") {
            switch (operacao) {
            case Operacao::Capturar:
                GravaTransacao(conexao, AIdPedido, AJsonRetorno, totalNota, TipoTransacao::Captura);
                break;
            case Operacao::Cancelar:
                GravaTransacao(conexao, AIdPedido, AJsonRetorno, totalNota, TipoTransacao::Cancelamento);
                break;
            case Operacao::ConsultarOrderNumber:
                GravaPagamentoOrderNumber(conexao, AIdPedido, AJsonRetorno);
                break;
            case Operacao::ConsultarPagamentoLink:
                GravaPagamentoIDLink(conexao, AIdPedido, AJsonRetorno);
                break;
            default:
                // Creation, update, exclusion and query of a link end here. The letter is what
                // lets GravaLinkPagamento tell the exclusion from the other three.
                GravaLinkPagamento(conexao, AIdPedido, AJsonRetorno, letra);
                break;
            }
        }
    } catch (const std::exception& e) {
        // 7.
        resultado = mensagemCheckout(e);
    }
    // Reached after success and after a caught exception alike. If the request succeeded but
    // recording failed, the caller gets the error text while AJsonRetorno still holds the
    // response.
    conexao.FecharConexao();
    return resultado;
}

// Builds the link's body from values already validated. Price and weight go as strings of whole
// cents and whole grams, so 12345 is sent as "12345" and not as 123.45.
net::Json TCieloCheckout::CorpoLinkPagamento(const CorpoLink& c)
{
    net::Json corpo;
    corpo["Type"] = "Asset";
    corpo["name"] = ("Pedido (" + c.numeroPedido + ")").toStdString();
    corpo["description"] = c.descricao.toStdString();
    // Sent as the text "true", not as a JSON boolean, and left out altogether when not wanted.
    if (c.exibeDescricao)
        corpo["showDescription"] = "true";
    corpo["price"] = std::to_string(c.centavos);
    corpo["weight"] = std::to_string(c.gramas);
    net::Json frete;
    frete["type"] = "Free";
    corpo["shipping"] = frete;
    QString descritor = QStringLiteral("Pedido") + c.numeroPedido;
    // Blanks are removed from the whole descriptor, so order number "12 34" gives "Pedido1234".
    corpo["SoftDescriptor"] = descritor.remove(u' ').toStdString();
    return corpo;
}

void TCieloCheckout::AtualizaPercentualPreAutorizacao(TTalvenorCheckoutConn& conexao, const QString& AIdPedido)
{
    db::Query q(conexao.FDConnection());
    q.SQL = {QStringLiteral("CALL ORBEX_VEN.PKG_PEDIDO__ATUALIZA_PERC_PRE_AUTORIZACAO(CAST(:P_SEQUENCIAL_PEDIDO AS NUMERIC))")};
    q.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).SetAsInteger(numeroPedido(AIdPedido));
    q.ExecSQL();
}

// Tells whether the latest validity among the order's "A" history rows, the ones
// GravaLinkPagamento writes, has not passed; a validity equal to the current time still counts. If
// none of those rows has a validity, the delivery date stands in. Without an "A" row the join
// yields no group and the answer is false, as it is when both dates are null.
bool TCieloCheckout::AutorizacaoVigente(TTalvenorCheckoutConn& conexao, const QString& AIdPedido)
{
    // The database's clock decides, as the validity was recorded by it.
    db::Query q(conexao.FDConnection());
    q.SQL = {
        QStringLiteral("SELECT 1 FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO H ON H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS NUMERIC) AND H.OPERACAO = 'A'"),
        QStringLiteral(" GROUP BY P.DATA_ENTREGA"),
        QStringLiteral("HAVING COALESCE(MAX(H.VIGENCIA_AUTORIZACAO), P.DATA_ENTREGA)"),
        QStringLiteral("       >= COALESCE(CAST(:AGORA AS TIMESTAMP), LOCALTIMESTAMP)"),
    };
    // Null lets the statement fall back to LOCALTIMESTAMP; a RelogioServidor that is set replaces
    // the database's time.
    q.ParamByName(QStringLiteral("AGORA")).SetValue(RelogioServidor ? QVariant(RelogioServidor()) : QVariant());
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(numeroPedido(AIdPedido));
    q.Open();
    return !q.IsEmpty();
}

// Renews the token if the integration has no row, no stored validity, or one that has been
// reached: a token valid until 10:00 is replaced at exactly 10:00. The comparison uses Relogio,
// the same clock from which GeraToken computed the validity.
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

// Requests a token and stores it with its validity. If the resource is not enabled or the request
// does not return "OK", the stored token stays as it is and Executa goes on to its own request. An
// answer outside 200 to 299 or lacking a needed field raises an error, which ends the operation.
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
    // The token request authenticates with BASIC, as it is the step that obtains what the OAUTH2
    // requests need. It carries an empty body, no resource name and no path parameter.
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
    // The lifetime is a count of seconds and may arrive as a number or a string. A missing or
    // non-numeric one leaves the flag false and is refused below, because no validity could be
    // computed.
    const qlonglong expira = getCamposJsonString(retorno, QStringLiteral("expires_in")).toLongLong(&segundos);
    if (acesso.isEmpty() || tipo.isEmpty() || !segundos)
        falhaCheckout(QStringLiteral("Falha ao gerar o Token de Autenticação."));
    // 6.
    db::Query q(conexao.FDConnection());
    // Runs on the caller's connection, since the token's own module has been closed by now.
    q.SQL = {
        QStringLiteral("UPDATE ORBEX_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE_TOKEN"),
        QStringLiteral(" WHERE ID_INTEGRACAO_API = CAST(:ID AS NUMERIC)"),
    };
    q.ParamByName(QStringLiteral("TOKEN")).SetAsString(acesso);
    // Counted from the moment the response was read: 1200 seconds at 10:00 gives a validity until
    // 10:20.
    q.ParamByName(QStringLiteral("VALIDADE_TOKEN")).SetAsDateTime(agora.addSecs(expira));
    q.ParamByName(QStringLiteral("ID")).SetAsString(idApi);
    q.ExecSQL();
}

// Records a capture or cancellation. A capture is stored for status 2 or 7; 1, 3, 4, 5, 6 and 8
// raise an error with the reason. A cancellation is stored for any status from 1 to 8. Other
// numbers are passed over without error or record. The amount stored is the one requested, not one
// read from the response.
void TCieloCheckout::GravaTransacao(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno,
                                    qint64 centavos, TipoTransacao tipo)
{
    // 1. and 2.
    const net::Json json = objetoRetorno(retorno);
    const net::Json& valor = membroObrigatorio(json, "status");
    // Both 2 and "2" are accepted. A fraction such as 2.0, a word or null leaves the flag false
    // and is refused, so that a missing number is not mistaken for status 0.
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
    // The two letters differ for a capture: the order's card situation becomes "A" while the
    // history operation is "V". A cancellation uses "C" for both.
    e.situacao = tipo == TipoTransacao::Captura ? QStringLiteral("A") : QStringLiteral("C");
    e.operacao = tipo == TipoTransacao::Captura ? QStringLiteral("V") : QStringLiteral("C");
    // No time is taken from the response, so the event and its recording share one reading of the
    // clock.
    e.data = e.dataEvento = Relogio();
    e.centavos = centavos;
    e.status = status;
    GravaEventoCartao(conexao.FDConnection(), AIdPedido, e);
}

// Records the state of a payment found by order number. The required members are read before the
// status is judged, so a response without a finishedDate is an error even for a pending payment.
void TCieloCheckout::GravaPagamentoOrderNumber(TTalvenorCheckoutConn& conexao, const QString& AIdPedido,
                                               const QString& retorno)
{
    // 1.
    const net::Json json = objetoRetorno(retorno);
    // 2.
    const net::Json& itens = membroObrigatorio(membroObrigatorio(json, "cart"), "items");
    // The amount is the first item's unit price in cents. An empty list, or a first item without
    // that price, is recorded as 0 instead of failing.
    QString preco = QStringLiteral("0");
    if (itens.is_array() && !itens.empty() && itens.front().is_object() && itens.front().contains("unitPrice"))
        preco = textoMembro(itens.front().at("unitPrice"));
    // 3.
    const net::Json& pagamento = membroObrigatorio(json, "payment");
    const QDateTime evento = dataUtcCheckout(membroObrigatorio(pagamento, "createdDate"));
    // The validity is 360 hours, or 15 days, after the payment's finish time, in UTC digits like
    // the event time.
    const QDateTime vigencia = dataUtcCheckout(membroObrigatorio(pagamento, "finishedDate")).addSecs(360 * 3600);
    const QString textoStatus = textoMembro(membroObrigatorio(pagamento, "status"));
    // Authorisation code and brand are optional: if absent they stay null in the history row and
    // are not an error.
    const QVariant autorizacao =
        pagamento.contains("authorizationCode") ? QVariant(textoMembro(pagamento.at("authorizationCode"))) : QVariant();
    const QVariant bandeira = pagamento.contains("brand") ? QVariant(textoMembro(pagamento.at("brand"))) : QVariant();
    // 4.
    const int codigo = RetornaStatusPagamento(textoStatus);
    EventoCartao e;
    // Paid (2) and authorised (7) set the card situation to "A", denied (3) to "R", and expired,
    // cancelled and chargeback (4, 5, 8) to "C". Pending, unfinished and unknown states return
    // without writing, so a later query can still record the outcome.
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
    // Recording time and event time differ here: the first is this program's clock, the second the
    // payment's creation time from the response.
    e.data = Relogio();
    e.dataEvento = evento;
    e.vigencia = vigencia;
    e.centavos = centavosTexto(preco);
    e.status = codigo;
    e.bandeira = bandeira;
    e.codigoAutorizacao = autorizacao;
    GravaEventoCartao(conexao.FDConnection(), AIdPedido, e);
}

// Translates the service's Portuguese or English status word into the numeric codes used in the
// history, so "paid" and "Pago" both give 2. An unknown word gives 0, which both callers treat as
// undecided. Surrounding blanks are not removed, so the word must match exactly apart from ASCII
// case.
int TCieloCheckout::RetornaStatusPagamento(const QString& status)
{
    struct Codigo {
        int codigo;
        // Rows with fewer than four words leave null pointers behind, which the search skips. A
        // fifth word for one code needs a larger array.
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

// Finds one member anywhere buscaMembroCheckout reaches and gives its text. Malformed JSON, a
// document that is not an object and a missing member all give an empty text, so the caller cannot
// tell them apart and must check for emptiness, as GeraToken does.
QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value)
{
    QString ascii = json;
    // Characters beyond ASCII are replaced before parsing, so a value such as "São" comes back as
    // "S?o". This suits tokens and numbers but not texts meant for display.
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

// Stores the link after its creation, update, query or exclusion. The first three take identifier,
// address and price from the response and fail if one is missing, in which case nothing is
// written.
void TCieloCheckout::GravaLinkPagamento(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno,
                                        const QString& letra)
{
    EventoCartao e;
    e.gravaLink = true;
    e.data = e.dataEvento = Relogio();
    // An exclusion leaves the event's link fields unset while gravaLink is on, so the order loses
    // its stored link. The order's own SITUACAO is not touched, and status 5 is the code
    // RetornaStatusPagamento gives for a cancelled payment.
    if (letra == u"D") {
        e.situacao = QStringLiteral("C");
        e.operacao = QStringLiteral("C");
        e.status = 5;
    } else {
        // 1.
        const net::Json json = objetoRetorno(retorno);
        e.idLink = textoMembro(membroObrigatorio(json, "id"));
        e.urlLink = textoMembro(membroObrigatorio(json, "shortUrl"));
        e.centavos = centavosTexto(textoMembro(membroObrigatorio(json, "price")));
        // Without an expiration in the response, the link counts as valid for 360 hours, or 15
        // days, from now. AutorizacaoVigente later takes the latest of these validities, so
        // another recorded link can extend the period but not shorten it.
        e.vigencia = json.contains("expirationDate") ? dataUtcCheckout(json.at("expirationDate"))
                                                     : e.data.addSecs(360 * 3600);
        // 2. and 3.
        e.situacaoPedido = QStringLiteral("E");
        // The card situation "P" goes with status 1, the code for pending. The "A" below is the
        // history operation that AutorizacaoVigente filters on, so changing it would make links
        // look expired.
        e.situacao = QStringLiteral("P");
        e.operacao = QStringLiteral("A");
        e.status = 1;
        e.notificacao = true;
    }
    GravaEventoCartao(conexao.FDConnection(), AIdPedido, e);
}

// Records the first payment listed for the link and saves its order number in the order. Unlike
// the query by order number it also changes the order's SITUACAO, and it updates the order even if
// the card situation is unchanged.
void TCieloCheckout::GravaPagamentoIDLink(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno)
{
    // 1.
    const net::Json json = objetoRetorno(retorno);
    const net::Json& pedidos = membroObrigatorio(json, "orders");
    // The value is not used; the call just refuses a response that lacks the member.
    membroObrigatorio(json, "productId");
    if (!pedidos.is_array())
        falhaCheckout(QStringLiteral("Membro \"orders\" do retorno da API não é uma lista."));
    // An empty list is a normal answer: nothing is recorded and Executa still returns "OK".
    if (pedidos.empty())
        return;
    // 2.
    const net::Json& primeiro = pedidos.front();
    const QString orderNumber = textoMembro(membroObrigatorio(primeiro, "orderNumber"));
    const net::Json& pagamento = membroObrigatorio(primeiro, "payment");
    EventoCartao e;
    e.dataEvento = dataUtcCheckout(membroObrigatorio(pagamento, "createdDate"));
    const QString textoStatus = textoMembro(membroObrigatorio(pagamento, "status"));
    // Read before the status is judged, so a price that is no whole number of cents is an error
    // even for an undecided payment.
    e.centavos = centavosTexto(textoMembro(membroObrigatorio(pagamento, "price")));
    e.data = Relogio();
    // The 360 hours run from this program's clock here, whereas GravaPagamentoOrderNumber counts
    // them from the payment's finish time.
    e.vigencia = e.data.addSecs(360 * 3600);
    // 3.
    e.status = RetornaStatusPagamento(textoStatus);
    // Paid or authorised sets order and card to "A". Denied cancels the order with "C" but marks
    // the card "R", which keeps a refusal apart from a cancellation. Codes 4, 5 and 8 use "C"
    // throughout; 0, 1 and 6 leave the database as it was, including the order number.
    if (e.status == 2 || e.status == 7) {
        e.situacaoPedido = e.situacao = QStringLiteral("A");
        e.operacao = QStringLiteral("P");
    } else if (e.status == 3) {
        e.situacaoPedido = QStringLiteral("C");
        e.situacao = QStringLiteral("R");
        e.operacao = QStringLiteral("C");
    } else if (e.status == 4 || e.status == 5 || e.status == 8) {
        e.situacaoPedido = e.situacao = e.operacao = QStringLiteral("C");
    } else {
        return;
    }
    // 4.
    e.orderNumber = orderNumber;
    // DATA_ALTERACAO receives the same clock reading as the history row's DATA, so the two records
    // can be matched.
    e.dataAlteracao = true;
    e.replicacao = true;
    GravaEventoCartao(conexao.FDConnection(), AIdPedido, e);
}
