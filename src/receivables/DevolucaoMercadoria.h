#pragma once

// The goods-return screen of the surrounding system ("Devolução de Produtos"), which
// holds the return being processed. The module never creates it: the system sets
// F_DevolucaoMercadoria to its screen before it shows the goods-return wizard, and the
// wizard, the re-billing order and its items read the return here and write back the
// return id and how the wizard ended.

#include <QString>
#include <QVariant>

namespace db {
class DataSet;
class Query;
}  // namespace db

class TDevolucaoMercadoriaTela {
public:
    virtual ~TDevolucaoMercadoriaTela() = default;

    // 0 "Devolução", 1 "Refaturamento", 2 "Instruções", 3 "Bonificação", 4 "Retorno de
    // Bonificação", 5 "Devolução Rejeitada", 6 "Classificação", 7 "Devolução com Título a
    // Pagar", 8 "Devolução com Abatimento Outra Venda".
    virtual int TipoDevolucao() const = 0;
    // 0 "Parcial", 1 "Integral".
    virtual int ParcialIntegral() const = 0;
    // "Quebra de Peso".
    virtual bool QuebraPeso() const = 0;
    virtual QVariant Empresa() const = 0;
    // The sales order being returned and its outgoing invoice.
    virtual double PedidoDevolvido() const = 0;
    virtual double NotaDevolucao() const = 0;
    // 1 when the returned order was billed as part of a grouped order.
    virtual int PedidoAgrupado() const = 0;
    virtual double Cliente() const = 0;
    // The customer's code as a supplier (payable titles of the return).
    virtual double ClienteFornecedor() const = 0;
    virtual double ValorDevolucao() const = 0;
    virtual QString Placa() const = 0;
    virtual QString Lacre() const = 0;
    virtual QVariant Transportadora() const = 0;

    // ID_DEVOLUCAO_PEDIDO of the registered return (0 before the registration).
    virtual double IdDevolucao() const = 0;
    virtual void SetIdDevolucao(double id) = 0;
    // True when the wizard ended on "Concluir", false on "Cancelar".
    virtual void SetConcluido(bool concluido) = 0;
    // 1 while the wizard is shown, 0 once it ends on its last "Concluir".
    virtual void SetAssistenteExecutando(int executando) = 0;

    // The returned items: SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA ('U' or 'P'),
    // QUANTIDADE, QUANTIDADE_CAIXAS, DESCONTO, valor_unitario,
    // UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
    // VALOR_UNITARIO_TABELA.
    virtual db::DataSet& Q_WorkItemPedido() = 0;
    // The screen's action that removes the current returned item.
    virtual void RemoveItemDevolvido() = 0;
    // ORBEX_FIN.PARAMETROS of the return's company: codigo_instrucao_parcial,
    // codigo_instrucao_integral, CODIGO_BONIFICACAO, devolucao_outra_venda_s_envio,
    // CLASSIFICACAO_SEM_ENVIO.
    virtual db::DataSet& Q_Parametros() = 0;
    // The receivable titles of an order (parameter SEQUENCIAL_PEDIDO) not yet written
    // off; the instruction screen lists them by its statement.
    virtual db::Query& Q_InstrucaoTitulo() = 0;
};

// The surrounding system's goods-return screen while it is open; null otherwise.
extern TDevolucaoMercadoriaTela* F_DevolucaoMercadoria;
