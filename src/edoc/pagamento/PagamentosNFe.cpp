// The payments that follow the NF-e of a shipping list: a sale paid by card through
// the acquirer's checkout has its pre-authorisation checked before the invoice goes
// out and captured once it is authorised; a client financed through Supplier Pay
// (reached only through the database package ORBEX_VEN.PKG_SUPPLIER_PAY) has its
// pre-authorisation revalidated before sending, its billing and boletos requested once
// the invoice is authorised, and its billing cancelled with the invoice. All steps
// work on the selection in ORBEX.CLAUSULA_IN key 1. A note that a step sets back to
// processing ("P") is consulted again by a later resolve, which then runs the billing,
// boleto and capture steps for it again.

#include "src/edoc/U_eDoc.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/integration/Cielo_API_Checkout.h"

namespace {

// The database's message, translated, of a failed step.
QString mensagemPagamento(const std::exception& e)
{
    // The pointer form of dynamic_cast yields null for any other exception type, so only a
    // database error takes its text from Message(); the rest fall through to what().
    if (const auto* banco = dynamic_cast<const db::EDatabaseError*>(&e))
        return TraduzMensagemErro(banco->Message());
    // The methods below build their runtime_error texts with toStdString, which writes UTF-8, so
    // reading them back as UTF-8 keeps accented letters intact.
    return TraduzMensagemErro(QString::fromUtf8(e.what()));
}

// One call of the Supplier Pay package for a note.
void chamarSupplierPay(const char* rotina, double id_nota_fiscal)
{
    // The routine name is appended to a fixed prefix, so a caller passes only the last part, such
    // as "enviarfaturamento". Refusals are not handled here: an exception from ExecProc reaches
    // the caller, which decides whether the note goes back to processing.
    db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_ven.pkg_supplier_pay__") + QString::fromLatin1(rotina));
    // The id travels through the queries as a double and is cut to a 64-bit integer for the
    // parameter, so it must hold a whole number.
    proc.AddParam(QStringLiteral("p_id_nota_fiscal")).SetAsInteger(static_cast<qint64>(id_nota_fiscal));
    proc.ExecProc();
}

// Two decimals are written even for round values, and thousands are grouped: 1234.5 shows the
// decimals 50 and one grouping mark.
QString valorPagamento(double valor) { return db::FormatFloat(QStringLiteral("#,##0.00"), valor); }

}  // namespace

// Only names and SQL texts are set here; nothing is opened. It has to run before the other
// methods, since each of them opens one of these member queries and fills in its parameters by
// name.
void TF_eDoc::criaPagamentos()
{
    Q_VendasCartao.Name = QStringLiteral("Q_VendasCartao");
    // DISTINCT works on the whole row, which includes the order number, so a note tied to two
    // orders gives two rows and each order is consulted and captured separately. The selection is
    // read from key 1 when the query opens, so that key must be filled beforehand and must still
    // hold the same notes at the later steps.
    Q_VendasCartao.SQL = {
        QStringLiteral("SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, P.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("       EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND NF.SITUACAO = 'A'"),
        QStringLiteral("   AND EC.TIPO = 'CT'"),
        QStringLiteral("   AND EC.TIPO_INTEGRACAO_API = 1"),
        QStringLiteral(" ORDER BY NF.ID_NOTA_FISCAL"),
    };
    Q_HistoricoTransacaoCartao.Name = QStringLiteral("Q_HistoricoTransacaoCartao");
    // Newest first, with the id breaking ties between equal dates, because
    // consultarPagamentosCartao reads just the first row as the order's current state. Changing
    // this order would change which authorisation is judged. The ELSE branch labels every status
    // outside 1 to 7, a null one included.
    Q_HistoricoTransacaoCartao.SQL = {
        QStringLiteral("SELECT ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS,"),
        QStringLiteral("       CASE STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'"),
        QStringLiteral("                   WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'"),
        QStringLiteral("                   ELSE 'Chargeback' END DESCRICAO_STATUS,"),
        QStringLiteral("       LINK_PREAUTORIZACAO, MOTIVO, BANDEIRA, CODIGO_AUTORIZACAO, DATA_EVENTO"),
        QStringLiteral("  FROM ORBEX_VEN.HISTORICO_TRANSACAO_CARTAO"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral("   AND OPERACAO = 'F'"),
        QStringLiteral(" ORDER BY DATA DESC, ID_HISTORICO_TRANSACAO_CARTAO DESC"),
    };
    Q_SupplierPayClientes.Name = QStringLiteral("Q_SupplierPayClientes");
    // One query serves two uses through :filtrarAutorizada. With 0 the whole bracket is true and
    // all selected Supplier Pay clients come back whatever the note's situation. With 1, a note in
    // 'P' passes only when FORMA_EMISSAO is 5 and the client's SUPPLIER_ENVIO_NFE_FSDA is 1; with
    // that flag at 0 or null it has to be in 'A'. A null FORMA_EMISSAO counts as 1. The LEFT JOIN
    // keeps clients that have no credit analysis type, for whom the flag is null.
    Q_SupplierPayClientes.SQL = {
        QStringLiteral("SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2"),
        QStringLiteral("   AND (:filtrarAutorizada = 0"),
        QStringLiteral("        OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5)"),
        QStringLiteral("        OR (NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0)"),
        QStringLiteral("        OR (NF.SITUACAO IN ('P', 'A') AND NF.FORMA_EMISSAO = 5 AND TA.SUPPLIER_ENVIO_NFE_FSDA = 1))"),
        QStringLiteral(" ORDER BY NF.ID_NOTA_FISCAL"),
    };
    Q_SupplierNotaCancelamento.Name = QStringLiteral("Q_SupplierNotaCancelamento");
    // A row comes back only for a note that already carries its cancellation date, so that date
    // must be written before cancelarFaturamentoSupplier runs. The order needs a Supplier
    // transaction code, and a note whose Supplier cancellation date is filled is left out, which
    // keeps a repeated call from asking twice.
    Q_SupplierNotaCancelamento.SQL = {
        QStringLiteral("SELECT NF.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM ORBEX_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"),
        QStringLiteral("   AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2"),
        QStringLiteral("   AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL"),
        QStringLiteral("   AND NF.DATA_CANCELAMENTO IS NOT NULL"),
        QStringLiteral("   AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL"),
    };
    criaBoletos();
}

// Runs over the whole selection and is all or nothing for the caller: the first refusal leaves the
// loop as an exception, and the notes after it are not validated. No note is set back to
// processing here, unlike in the steps that follow authorisation.
void TF_eDoc::revalidarPreAutorizacoesSupplier()
{
    Q_SupplierPayClientes.Close();
    // Zero switches the situation filter off, since this check comes before the notes are
    // authorised. chamarSupplierPayAutorizadas shares the query and sets 1, so each method must
    // assign the parameter itself before opening.
    Q_SupplierPayClientes.ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(0);
    Q_SupplierPayClientes.Open();
    if (Q_SupplierPayClientes.IsEmpty())
        return;
    try {
        for (Q_SupplierPayClientes.First(); !Q_SupplierPayClientes.Eof(); Q_SupplierPayClientes.Next()) {
            exibirLog(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") +
                          Q_SupplierPayClientes.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                      ui::clBlack);
            chamarSupplierPay("revalidarpreautorizacao",
                              Q_SupplierPayClientes.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
            exibirLog({}, ui::clGreen);
            exibirLog(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), ui::clGreen);
        }
    } catch (const std::exception& e) {
        // The send stops: its handler writes the message.
        throw std::runtime_error(mensagemPagamento(e).toStdString());
    }
}

// Judges each card order on its own: a failed check puts the note back in processing, writes a red
// line and moves on to the next row. Nothing is returned, so the caller sees the outcome only
// through the note's situation and the log.
void TF_eDoc::consultarPagamentosCartao()
{
    Q_VendasCartao.Close();
    Q_VendasCartao.Open();
    if (Q_VendasCartao.IsEmpty())
        return;
    // Created after the empty test, so a selection without card sales never builds the checkout
    // client; one object then serves all rows.
    TCieloCheckout checkout;
    for (Q_VendasCartao.First(); !Q_VendasCartao.Eof(); Q_VendasCartao.Next()) {
        const double id = Q_VendasCartao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const QString pedido = Q_VendasCartao.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
        try {
            // 1.
            exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...") +
                          Q_VendasCartao.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                      ui::clBlack);
            // 2.
            QString retorno;
            // The return value is either "OK" or the text of the failure. Throwing that text sends
            // it through the same handler as a database error, so both end with the note in
            // processing and a red line.
            const QString resultado = checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, retorno);
            if (resultado != u"OK")
                throw std::runtime_error(resultado.toStdString());
            // 3. An order without an 'F' row has no pre-authorisation in force.
            Q_HistoricoTransacaoCartao.Close();
            // The history query is shared by all rows of the loop, so it is closed, given the new
            // order and reopened each time. This comes after the consult, so that the history is
            // read as it stands once the acquirer has answered.
            Q_HistoricoTransacaoCartao.ParamByName(QStringLiteral("sequencial_pedido")).SetAsString(pedido);
            Q_HistoricoTransacaoCartao.Open();
            Q_HistoricoTransacaoCartao.First();
            // A reference to the query's own field, not a copy: the history query has to stay open
            // on this row until the tests below are done.
            const db::Field& vigencia = Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
            const int status = Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("STATUS")).AsInteger();
            // Compared in whole cents, so one centavo above the authorised value fails.
            const qint64 totalNota = Centavos(Q_VendasCartao.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
            // A note of 150.01 becomes 15001 against an authorised 15000 and is refused, while
            // 150.00 against 150.00 passes because the test below is strictly greater. Comparing
            // the doubles directly could refuse equal amounts over a rounding remainder.
            const qint64 autorizado = Centavos(Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("VALOR")).AsFloat());
            // 4.
            if (Q_HistoricoTransacaoCartao.IsEmpty() || vigencia.IsNull() || DataHoraServidor() > vigencia.AsDateTime()) {
                // The conditions are tried from left to right, so a missing row ends here before
                // its values are used. A row without an expiry date is treated as expired. The
                // time comes from DataHoraServidor, and an authorisation is still good at the
                // exact moment of its expiry.
                setarNFeProcessamento(id);
                exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" expirou!"),
                          ui::clRed);
            } else if (status != 2 && status != 7) {
                // 5.
                setarNFeProcessamento(id);
                // Only 2 and 7, 'Pago' and 'Autorizado' in the history query, get past this
                // branch. A status 3 on an unexpired row is reported as "está com status
                // (Negado)". Expiry is tested first, so an expired row is reported as expired
                // whatever its status.
                exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido +
                              QStringLiteral(" está com status (") +
                              Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("DESCRICAO_STATUS")).AsString() + u')',
                          ui::clRed);
            } else if (totalNota > autorizado) {
                // 6.
                setarNFeProcessamento(id);
                // The amounts are converted back from the cents that were compared, so the message
                // shows exactly the two values that decided the refusal.
                exibirLog(QStringLiteral("O Valor da Nota Fiscal (") + valorPagamento(CentavosValor(totalNota)) +
                              QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") +
                              valorPagamento(CentavosValor(autorizado)) + u')',
                          ui::clRed);
            }
        } catch (const db::EAbort&) {
            // Handlers are tried in order, so this one must stay ahead of the general one. An
            // abort ends the whole loop and leaves the current note's situation as it was, rather
            // than being logged as a payment failure.
            throw;
        } catch (const std::exception& e) {
            // 7.
            setarNFeProcessamento(id);
            exibirLog(mensagemPagamento(e), ui::clRed);
        }
    }
}

void TF_eDoc::enviarFaturamentoSupplier()
{
    // The final true makes a refusal put the note back in processing, so the billing is attempted
    // again after a later resolve.
    chamarSupplierPayAutorizadas("enviarfaturamento", QStringLiteral("Supplier Pay - Enviando Faturamento ..."),
                                 QStringLiteral("Supplier Pay - Faturamento OK"), true);
}

void TF_eDoc::solicitarBoletosSupplier()
{
    // The final false keeps the note's situation after a refusal: a boleto request that fails does
    // not reopen a note whose billing may already have gone through.
    chamarSupplierPayAutorizadas("solicitarboletos", QStringLiteral("Supplier Pay - Solicitando Boletos ..."),
                                 QStringLiteral("Supplier Pay - Boletos Ok"), false);
}

// Shared loop of the billing and boleto steps. Each note stands alone, so one refusal does not
// stop the others, and a caller gets no result beyond the log and, with voltaProcessamento, the
// changed situation.
void TF_eDoc::chamarSupplierPayAutorizadas(const char* rotina, const QString& inicio, const QString& sucesso,
                                           bool voltaProcessamento)
{
    // Reopened for each step, so a situation changed by an earlier one counts. A note that billing
    // sent back to 'P' is chosen again for the boletos only if it has emission form 5 and the
    // client's flag at 1.
    Q_SupplierPayClientes.Close();
    Q_SupplierPayClientes.ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(1);
    Q_SupplierPayClientes.Open();
    if (Q_SupplierPayClientes.IsEmpty())
        return;
    for (Q_SupplierPayClientes.First(); !Q_SupplierPayClientes.Eof(); Q_SupplierPayClientes.Next()) {
        // Taken before the try block so that the handler can still name the note when the call
        // fails.
        const double id = Q_SupplierPayClientes.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        try {
            exibirLog(inicio + Q_SupplierPayClientes.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), ui::clBlack);
            chamarSupplierPay(rotina, id);
            exibirLog(sucesso, ui::clGreen);
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // A refused billing leaves the note in processing for a later resolve; a
            // refused boleto request is only told.
            if (voltaProcessamento)
                setarNFeProcessamento(id);
            exibirLog(mensagemPagamento(e), ui::clRed);
        }
    }
}

// Reopens the card query instead of reusing the rows of consultarPagamentosCartao, so a note which
// that check set back to processing no longer matches the situation filter and is not captured.
void TF_eDoc::capturarTransacoesCartao()
{
    Q_VendasCartao.Close();
    Q_VendasCartao.Open();
    if (Q_VendasCartao.IsEmpty())
        return;
    TCieloCheckout checkout;
    for (Q_VendasCartao.First(); !Q_VendasCartao.Eof(); Q_VendasCartao.Next()) {
        const double id = Q_VendasCartao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...") +
                          Q_VendasCartao.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                      ui::clBlack);
            QString retorno;
            // As with the consult, any text other than "OK" is the failure message and is thrown
            // to reach the handler below.
            const QString resultado =
                checkout.CapturarTransacao(Q_VendasCartao.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString(), retorno);
            if (resultado != u"OK")
                throw std::runtime_error(resultado.toStdString());
            exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), ui::clGreen);
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The invoice is already authorised at this point, so the failure does not undo it;
            // returning the note to processing is what brings the capture round again in a later
            // resolve.
            setarNFeProcessamento(id);
            exibirLog(mensagemPagamento(e), ui::clRed);
        }
    }
}

// Returns silently when the note has no Supplier billing left to cancel. On failure it both puts
// the note in processing and throws, so the caller must expect an exception, unlike with the
// billing and boleto steps.
void TF_eDoc::cancelarFaturamentoSupplier(double id_nota)
{
    Q_SupplierNotaCancelamento.Close();
    Q_SupplierNotaCancelamento.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota);
    Q_SupplierNotaCancelamento.Open();
    if (Q_SupplierNotaCancelamento.IsEmpty())
        return;
    exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), ui::clBlack);
    try {
        // Inside a caller's transaction the call is one savepoint of it, and the
        // caller's work is neither committed nor rolled back here.
        db::Transaction transacao(db::Data_Base());
        // Declared after the transaction so that it is destroyed first: a savepoint must not
        // outlive the transaction it belongs to.
        std::optional<db::Savepoint> ponto;
        if (!transacao.Owner())
            ponto.emplace(db::Data_Base());
        // If this throws, neither Release nor Commit is reached, and unwinding destroys the
        // savepoint and then the transaction object.
        chamarSupplierPay("cancelarfaturamento", id_nota);
        if (ponto)
            ponto->Release();
        transacao.Commit();
        Q_SupplierNotaCancelamento.Close();
    } catch (const std::exception& e) {
        // Both local objects are already gone when this handler runs, so the change of situation
        // below is not part of the failed step. Inside a caller's transaction it still belongs to
        // that transaction, and the caller's handling of the exception decides whether it lasts.
        const QString mensagem = mensagemPagamento(e);
        setarNFeProcessamento(id_nota);
        throw std::runtime_error(mensagem.toStdString());
    }
    // Written only after the commit call has returned, so the log does not announce a cancellation
    // that failed on the way.
    exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), ui::clGreen);
}
