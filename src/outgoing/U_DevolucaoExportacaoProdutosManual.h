#pragma once

// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and weight of each
// item of the new order of a goods return, typed instead of moving boxes. It offers the
// orders under key 0 of ORBEX.CLAUSULA_IN, where saving the goods return's new order
// puts them; each row the user leaves is written to its order item at once.

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Form.h"

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
public:
    explicit TF_DevolucaoExportacaoProdutosManual(QWidget* owner = nullptr);
    ~TF_DevolucaoExportacaoProdutosManual() override;

    db::Query Q_Item_Pedido{db::Data_Base()};
    db::UpdateSQL Upd_Item{db::Data_Base()};
    db::DataSource DS_Item_Pedido{&Q_Item_Pedido};

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TNumEdit* Edit_Pedido = nullptr;
    ui::TSpeedButton* B_Pedido = nullptr;
    ui::TLabel* Lb_Cliente = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;

    void FormShow(ui::TObject* Sender) override;
    void Edit_PedidoExit(ui::TObject* Sender);
    void B_PedidoClick(ui::TObject* Sender);
    void Q_Item_PedidoAfterInsert(db::DataSet& DataSet);

    // Posts the row still being edited (leaving the order edit, closing the screen).
    void GravaLinha();
};

extern TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual;
