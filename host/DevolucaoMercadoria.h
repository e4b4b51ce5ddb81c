#pragma once

// "Devolução de Produtos": the stand-in of the surrounding system's goods-return screen.
// The user types the returned order (which fills its company, customer, invoice, value
// and items), picks the return kind, partial or integral and the weight break, trims the
// returned items and starts the goods-return wizard, which reads the return here and
// writes back its id and how it ended.

#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "src/receivables/DevolucaoMercadoria.h"

class TF_DevolucaoMercadoria : public ui::TForm, public TDevolucaoMercadoriaTela {
public:
    explicit TF_DevolucaoMercadoria(QWidget* owner = nullptr);
    ~TF_DevolucaoMercadoria() override;

    // ---- Data ----
    db::MemTable mtWorkItemPedido;
    db::DataSource DS_WorkItemPedido{&mtWorkItemPedido};
    db::Query Q_ParametrosDevolucao{db::Data_Base()};
    db::Query Q_TitulosDevolucao{db::Data_Base()};

    // ---- Components ----
    ui::TLabel* Label_Pedido = nullptr;
    ui::TNumEdit* Edit_Pedido = nullptr;
    ui::TLabel* Lb_Cliente = nullptr;
    ui::TLabel* Label_Empresa = nullptr;
    ui::TNumEdit* Edit_Empresa = nullptr;
    ui::TLabel* Label_Nota = nullptr;
    ui::TNumEdit* Edit_Nota = nullptr;
    ui::TLabel* Label_Cliente = nullptr;
    ui::TNumEdit* Edit_Cliente = nullptr;
    ui::TLabel* Label_Fornecedor = nullptr;
    ui::TNumEdit* Edit_Fornecedor = nullptr;
    ui::TLabel* Label_Valor = nullptr;
    ui::TNumEdit* Edit_Valor = nullptr;
    ui::TCheckBox* CheckBox_Agrupado = nullptr;
    ui::TLabel* Label_Placa = nullptr;
    ui::TEdit* Edit_Placa = nullptr;
    ui::TLabel* Label_Lacre = nullptr;
    ui::TEdit* Edit_Lacre = nullptr;
    ui::TLabel* Label_Transportadora = nullptr;
    ui::TNumEdit* Edit_Transportadora = nullptr;
    ui::TRadioGroup* AdrockRadioGroup1 = nullptr;
    ui::TRadioGroup* AdrockRadioGroup2 = nullptr;
    ui::TCheckBox* CheckBox1 = nullptr;
    ui::TDBGrid* DBGrid_Itens = nullptr;
    ui::TButton* B_RemoveItem = nullptr;
    ui::TButton* B_Assistente = nullptr;
    ui::TButton* B_Sair = nullptr;
    ui::TLabel* Lb_Situacao = nullptr;

    void Edit_PedidoExit(ui::TObject* Sender);
    void B_RemoveItemClick(ui::TObject* Sender);
    void B_AssistenteClick(ui::TObject* Sender);

    // Loads the returned order: its company, customer (and the customer's supplier code
    // by tax number), latest invoice, items at their whole quantity and the value. False
    // when there is no such order.
    bool CarregaPedido(double pedido);

    // ---- The goods return as the wizard reads it ----
    int TipoDevolucao() const override;
    int ParcialIntegral() const override;
    bool QuebraPeso() const override;
    QVariant Empresa() const override;
    double PedidoDevolvido() const override;
    double NotaDevolucao() const override;
    int PedidoAgrupado() const override;
    double Cliente() const override;
    double ClienteFornecedor() const override;
    double ValorDevolucao() const override;
    QString Placa() const override;
    QString Lacre() const override;
    QVariant Transportadora() const override;
    double IdDevolucao() const override { return idDevolucao_; }
    void SetIdDevolucao(double id) override;
    void SetConcluido(bool concluido) override;
    void SetAssistenteExecutando(int executando) override { assistenteExecutando_ = executando; }
    db::DataSet& Q_WorkItemPedido() override { return mtWorkItemPedido; }
    void RemoveItemDevolvido() override;
    db::DataSet& Q_Parametros() override { return Q_ParametrosDevolucao; }
    db::Query& Q_InstrucaoTitulo() override { return Q_TitulosDevolucao; }

    bool Concluido() const { return concluido_; }
    int AssistenteExecutando() const { return assistenteExecutando_; }

private:
    void MostraSituacao();

    double idDevolucao_ = 0;
    bool concluido_ = false;
    int assistenteExecutando_ = 0;
};
