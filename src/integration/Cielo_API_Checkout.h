#pragma once

// The client of the card acquirer's Checkout REST service for sales orders paid by
// card through a checkout payment link: the capture of an order's pre-authorisation
// for its invoiced value and the query of the order's payment by the checkout's
// order number, each recorded on the order (ORBEX_VEN.PEDIDO.CARTAO_SITUACAO) and in
// its card history (ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO). The service's address,
// credentials, resources and paths are rows of the integration tables, reached
// through one checkout connection module per operation (TalvenorCheckout_API_Conn.h);
// its bearer token is renewed there when it has expired.
//
// Every operation answers "OK" or the failure's message and never raises.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

#include "platform/data/Database.h"
#include "platform/net/Json.h"

class TTalvenorCheckoutConn;

// One recorded event of an order's card payment: the order's card situation (and,
// as the event asks, its link, situation, checkout order number and time of change)
// with one history row, in one transaction of `conexao`; a link's notice is inserted
// with them. With `replicacao` the block runs in the database's replication mode,
// left at its end; a failure rolls everything back, the mode with it.
struct EventoCartao {
    QString situacao;                // CARTAO_SITUACAO
    bool somenteSeDiferente = false; // only an order in another card situation changes
    bool gravaLink = false;          // ID_LINK and URL_LINK take idLink and urlLink
    QVariant idLink;
    QVariant urlLink;                // also the history's LINK_PREAUTORIZACAO
    QVariant situacaoPedido;         // SITUACAO; null: unchanged
    QVariant orderNumber;            // ORDER_NUMBER_LINK; empty: unchanged
    bool dataAlteracao = false;      // DATA_ALTERACAO := data
    bool notificacao = false;
    bool replicacao = false;
    QString operacao;
    QDateTime data;
    QDateTime dataEvento;
    QVariant vigencia;
    QVariant centavos;               // VALOR in cents; null: no amount
    int status = 0;
    QVariant bandeira;
    QVariant codigoAutorizacao;
};
void GravaEventoCartao(db::Database& conexao, const QString& AIdPedido, const EventoCartao& e);

class TCieloCheckout {
public:
    explicit TCieloCheckout(db::Database& dataBase = db::Data_Base());
    ~TCieloCheckout();
    TCieloCheckout(const TCieloCheckout&) = delete;
    TCieloCheckout& operator=(const TCieloCheckout&) = delete;

    // The workstation's clock (token validity, history times); tests fix it.
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };
    // The database server's clock (the validity of a link's authorisation); empty
    // reads the server's own.
    std::function<QDateTime()> RelogioServidor;

    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    // The order's payment link at the checkout: created, updated, deleted, queried,
    // and the payments made through it.
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);

    // The body of a link: its members in order, every value a JSON string.
    struct CorpoLink {
        QString numeroPedido;
        QString descricao;
        qint64 centavos = 0;
        qint64 gramas = 0;
        bool exibeDescricao = false; // "showDescription", only when creating
    };
    static net::Json CorpoLinkPagamento(const CorpoLink& corpo);

    // The text of the first member named `value` (trimmed, ASCII letter case ignored),
    // searched depth-first through objects and the first element of arrays; empty when
    // there is none or the text is no JSON object.
    static QString getCamposJsonString(const QString& json, const QString& value);
    // The code of a checkout status text (1 pending .. 8 charged back, 0 unknown).
    static int RetornaStatusPagamento(const QString& status);

private:
    enum class TipoTransacao { Captura, Cancelamento };
    enum class Operacao {
        Capturar,
        Cancelar,
        ConsultarOrderNumber,
        CriarLink,
        AtualizarLink,
        ExcluirLink,
        ConsultarLink,
        ConsultarPagamentoLink
    };
    // The frame of every operation.
    QString Executa(Operacao operacao, const QString& AIdPedido, QString& AJsonRetorno);
    void AtualizaPercentualPreAutorizacao(TTalvenorCheckoutConn& conexao, const QString& AIdPedido);
    bool AutorizacaoVigente(TTalvenorCheckoutConn& conexao, const QString& AIdPedido);
    void GravaLinkPagamento(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno,
                            const QString& letra);
    void GravaPagamentoIDLink(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno);
    void VerificaToken(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& idApi);
    void GeraToken(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& idApi);
    void GravaTransacao(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno,
                        qint64 centavos, TipoTransacao tipo);
    void GravaPagamentoOrderNumber(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno);

    db::Database& dataBase_;
};
