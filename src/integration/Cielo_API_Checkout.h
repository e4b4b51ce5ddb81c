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

#include <functional>

#include "platform/data/Database.h"

class TTalvenorCheckoutConn;

class TCieloCheckout {
public:
    explicit TCieloCheckout(db::Database& dataBase = db::Data_Base());
    ~TCieloCheckout();
    TCieloCheckout(const TCieloCheckout&) = delete;
    TCieloCheckout& operator=(const TCieloCheckout&) = delete;

    // The workstation's clock (token validity, history times); tests fix it.
    std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };

    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);

    // The text of the first member named `value` (trimmed, ASCII letter case ignored),
    // searched depth-first through objects and the first element of arrays; empty when
    // there is none or the text is no JSON object.
    static QString getCamposJsonString(const QString& json, const QString& value);
    // The code of a checkout status text (1 pending .. 8 charged back, 0 unknown).
    static int RetornaStatusPagamento(const QString& status);

private:
    enum class TipoTransacao { Captura, Cancelamento };
    // The frame of every operation; `operacao` names the resource.
    QString Executa(const QString& operacao, const QString& letra, const QString& AIdPedido, QString& AJsonRetorno);
    void VerificaToken(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& idApi);
    void GeraToken(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& idApi);
    void GravaTransacao(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno,
                        qint64 centavos, TipoTransacao tipo);
    void GravaPagamentoOrderNumber(TTalvenorCheckoutConn& conexao, const QString& AIdPedido, const QString& retorno);

    db::Database& dataBase_;
};
