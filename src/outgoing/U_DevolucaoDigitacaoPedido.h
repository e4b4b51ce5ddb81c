#pragma once

// "Digitação Pedido": the entry of the re-billing order of a goods return, on the
// goods-return wizard's order dataset. The header fields with their lookups, the
// client's credit box, the discount controls, the items of the order (the returned
// products, compositions, grid editing and the price checks) and the close, which
// removes an order left without items or with unpriced items and gives a saved order
// its shipping list.
//
// How a caller opens it:
//   TF_DevolucaoDigitacaoPedido f(regras, devolucao);   // regras installed on Q_Pedido
//   LimpaClausulaIn(0);
//   f.NovoRegistro(regras.Q_Pedido());                  // or AlteraRegistro to read one
//   f.efetivado / regras.pedido                         // the outcome
// The rules object (src/outgoing/PedidoDevolucao.h) holds the order dataset, the key
// of the new order and the entry's state the record checks read.

#include <QString>
#include <QVariant>

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

namespace outgoing {
class RegrasPedidoDevolucao;
}

// What the entry reads of the goods return in progress (the goods-return screen).
struct DevolucaoEmAndamento {
    double codigoEmpresa = 0;       // the return's company
    int tipoDevolucao = -1;         // item index of the return kind; 1 is "Refaturamento"
    double idDevolucaoPedido = 0;   // ID_DEVOLUCAO_PEDIDO of the registered return
    QString placaVeiculo;           // copied into the shipping list
    QString numeroLacre;
    QVariant sequencialTransportadora;
    // The returned products (SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE,
    // QUANTIDADE_CAIXAS, valor_unitario, UNIDADE_MEDIDA_FATURAMENTO,
    // QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO); not owned.
    db::DataSet* Q_WorkItemPedido = nullptr;
};

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
public:
    TF_DevolucaoDigitacaoPedido(outgoing::RegrasPedidoDevolucao& regras, DevolucaoEmAndamento devolucao,
                                QWidget* owner = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    // The order's header controls follow this source (the wizard's order dataset).
    db::DataSource DS_Pedido;

    db::Query Q_Cliente;
    db::DataSource DS_Cliente{&Q_Cliente};
    db::Query Q_Credito_Cliente;
    db::DataSource DS_Credito_Cliente{&Q_Credito_Cliente};
    db::Query Q_VerificaPermissao;
    db::Query Q_Item_Pedido;
    db::UpdateSQL UPD_Item_Pedido;
    db::DataSource DS_Item_Pedido{&Q_Item_Pedido};
    db::Query Q_Peso;
    db::DataSource DS_Peso{&Q_Peso};
    db::Query Q_Composicao;
    db::Query Q_PPL_TABELA_PRECO;
    db::Query Q_TipoComissao;

    // State (zero, false or empty at creation).
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    int especie_pagamento_cliente = 0;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    bool efetivado = false;
    int Historico_Pedido = 0;
    // The history screen's selected receivable title, for "&Devolução".
    QVariant SEQUENCIAL_TITULO_RECEBER;
    // Opens the return details of the order for that title (set by the caller that
    // sets Historico_Pedido; the details screen lives with the return reasons).
    std::function<void(const QVariant& sequencialTituloReceber, double sequencialPedido)> AbreDetalhesDevolucao;

    // Header.
    ui::TPanel* Panel_Cabecalho = nullptr;
    ui::TLabel* Label_Empresa = nullptr;
    ui::TDBEdit* DBEdit_Empresa = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;
    ui::TDBText* DBText_RazaoSocial = nullptr;
    ui::TLabel* Label_Pedido = nullptr;
    ui::TDBText* DBText_NumeroPedido = nullptr;
    ui::TLabel* Label_Emissao = nullptr;
    ui::TDBText* DBText_Emissao = nullptr;
    ui::TCheckBox* CheckBox_DataEntrega = nullptr;
    ui::TDBDateEdit* DBDateEdit_DataEntrega = nullptr;
    ui::TPanel* Panel_Regiao = nullptr;
    ui::TDBEdit* DBEdit_Regiao = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;
    ui::TDBText* DBText_Regiao = nullptr;
    ui::TPanel* Panel_EquipeVenda = nullptr;
    ui::TDBEdit* dbEquipeVenda = nullptr;
    ui::TSpeedButton* b_EquipeVenda = nullptr;
    ui::TDBText* DBText_EquipeVenda = nullptr;
    ui::TDBEdit* DBEdit_Representante = nullptr;
    ui::TSpeedButton* b_representante = nullptr;
    ui::TDBText* DBText_Representante = nullptr;
    ui::TDBEdit* DBEdit_Cliente = nullptr;
    ui::TSpeedButton* B_Cliente = nullptr;
    ui::TDBText* DBText_Cliente = nullptr;
    ui::TPanel* Panel_Secao = nullptr;
    ui::TDBEdit* DBEdit_Secao = nullptr;
    ui::TSpeedButton* b_secao = nullptr;
    ui::TDBText* DBText_Secao = nullptr;
    ui::TDBEdit* DBEdit_Categoria = nullptr;
    ui::TSpeedButton* B_Categoria = nullptr;
    ui::TDBText* DBText_Categoria = nullptr;
    ui::TDBEdit* DBEdit_TabelaPreco = nullptr;
    ui::TSpeedButton* B_TabelaPreco = nullptr;
    ui::TDBText* DBText_TabelaPreco = nullptr;
    ui::TDBEdit* DBEdit_CondicaoPagamento = nullptr;
    ui::TSpeedButton* B_CondicaoPagamento = nullptr;
    ui::TDBText* DBText_CondicaoPagamento = nullptr;
    ui::TDBEdit* DBEdit_EspeciePagamento = nullptr;
    ui::TSpeedButton* B_EspeciePagamento = nullptr;
    ui::TDBText* DBText_EspeciePagamento = nullptr;
    // "Situação do Cliente".
    ui::TGroupBox* GroupBox_Credito = nullptr;
    ui::TDBText* DBText_Situacao = nullptr;
    ui::TDBText* DBText_LimitePedido = nullptr;
    ui::TDBText* DBText_LimiteCredito = nullptr;
    ui::TDBText* DBText_Debito = nullptr;
    ui::TDBText* DBText_Saldo = nullptr;

    // Pages.
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TabSheet_Produtos = nullptr;
    ui::TTabSheet* TabSheet_Descontos = nullptr;
    ui::TTabSheet* TabSheet_Observacoes = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* SpeedButton4 = nullptr;
    ui::TButton* b_adiciona = nullptr;
    ui::TButton* b_Composicao = nullptr;
    ui::TButton* b_devolucao = nullptr;
    ui::TDBText* DBText_ValorTotalPedido = nullptr;
    ui::TDBText* DBText_PesoTotalPedido = nullptr;
    ui::TLabel* Label_DescontoPromocional = nullptr;
    ui::TDBNumEdit* DBEdit_DescontoPromocional = nullptr;
    ui::TLabel* Label_PercPromocional = nullptr;
    ui::TLabel* Label_DescontoFinanceiro = nullptr;
    ui::TDBNumEdit* DBEdit_DescontoFinanceiro = nullptr;
    ui::TLabel* Label_PercFinanceiro = nullptr;
    ui::TLabel* Label_DescontoEspecial = nullptr;
    ui::TDBNumEdit* DBEdit_DescontoEspecial = nullptr;
    ui::TLabel* Label_PercEspecial = nullptr;
    ui::TDBMemo* DBMemo_ObsFaturamento = nullptr;
    ui::TDBMemo* DBMemo_ObsExpedicao = nullptr;
    ui::TMemo* Memo_ObsRomaneio = nullptr;

    // Shows or hides the discount controls for the order's agent and client.
    void Visualiza_Descontos();
    // UTILIZA_TABELA_PRECO of CONFIG_ORBEX is 1.
    bool ValidaTabelaPreco();
    // Reopens the client's situation box for the order's client, company and key.
    void AbreCredito();

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void b_devolucaoClick(ui::TObject* Sender);
    void b_adicionaClick(ui::TObject* Sender);
    void b_ComposicaoClick(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);

    // Field searches (F3) and leave handlers; a leave handler that refuses the value
    // aborts silently.
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void b_EquipeVendaClick(ui::TObject* Sender);
    void b_representanteClick(ui::TObject* Sender);
    void B_ClienteClick(ui::TObject* Sender);
    void b_secaoClick(ui::TObject* Sender);
    void B_CategoriaClick(ui::TObject* Sender);
    void B_TabelaPrecoClick(ui::TObject* Sender);
    void B_CondicaoPagamentoClick(ui::TObject* Sender);
    void B_EspeciePagamentoClick(ui::TObject* Sender);
    void SaiEmpresa();
    void SaiRegiao();
    void SaiEquipeVenda();
    void SaiRepresentante();
    void SaiCliente();
    void SaiSecao();
    void SaiCategoria();
    void SaiTabelaPreco();
    void SaiCondicaoPagamento();
    void SaiEspeciePagamento();

    // Item query events.
    void Q_Item_PedidoBeforePost(db::DataSet& DataSet);
    void Q_Item_PedidoAfterPost(db::DataSet& DataSet);
    void Q_Item_PedidoAfterDelete(db::DataSet& DataSet);

    outgoing::RegrasPedidoDevolucao& Regras() const { return regras_; }
    const DevolucaoEmAndamento& Devolucao() const { return devolucao_; }

    // Set by a caller that switches the controls off to show an order for reading: the
    // enabling rules of the opening then leave them off.
    bool somenteLeitura = false;

private:
    void PreparaConsultas();
    void LigaEventos();
    void AbreItens();
    void AbrePeso();
    void AbreCliente();
    db::Field& Campo(const char* nome) const;
    bool PedidoAlterado() const;
    void PedidoEmEdicao();
    void ExcluiPedido(double chavePedido, bool comItens);
    void CriaRomaneio();
    QVariant Pesquisa(const QString& sql, int resultado);
    void AtualizaEstadoRegras();

    outgoing::RegrasPedidoDevolucao& regras_;
    DevolucaoEmAndamento devolucao_;
};

extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;
