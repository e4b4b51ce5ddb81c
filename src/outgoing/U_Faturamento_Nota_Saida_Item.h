#pragma once

// The record editor of one item of a shipping-list invoice ("Detalhes Item") with the
// lots (weighings) that make it up. Its controls follow the invoice editor's item
// dataset, so the item rules of that editor run inside every save; the lots posted in
// its grid are applied inside the item's save, and every lot change sets the invoice's
// net weight to the sum of its lots.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
public:
    explicit TF_Faturamento_Nota_Saida_Item(QWidget* owner = nullptr);

    db::Query Q_Item_Lote;
    db::UpdateSQL Upd_Item_Lote;
    db::DataSource DS_Item_Lote{&Q_Item_Lote};

    ui::TPanel* Panel1 = nullptr;
    ui::TDBEdit* DBEditCodigoProduto = nullptr;
    ui::TSpeedButton* b_produto = nullptr;
    ui::TDBEdit* DBEditDescricaoProduto = nullptr;
    ui::TDBEdit* DBEditQuantidade = nullptr;
    ui::TDBEdit* DBEditValorUnitario = nullptr;
    ui::TLabel* LabelDesconto = nullptr;
    ui::TDBEdit* DBEditDesconto = nullptr;
    ui::TLabel* LabelPercentual = nullptr;
    ui::TDBEdit* DBEditValorTotal = nullptr;
    ui::TDBEdit* DBEditPeso = nullptr;
    ui::TDBEdit* DBEditValorPauta = nullptr;
    ui::TDBRadioGroup* DBRadioTipoUnidade = nullptr;
    ui::TGroupBox* GroupBoxPesagens = nullptr;
    ui::TPanel* PanelLotes = nullptr;
    ui::TSpeedButton* B_Adiciona_Lote = nullptr;
    ui::TSpeedButton* B_Modifica_Lote = nullptr;
    ui::TSpeedButton* B_Exclui_Lote = nullptr;
    ui::TDBGrid* DBGridLotes = nullptr;
    ui::TPopupMenu* PopupMenuLotes = nullptr;
    ui::TMenuItem* AdicionaLote1 = nullptr;
    ui::TMenuItem* ModificaLote1 = nullptr;
    ui::TMenuItem* ExcluiLote1 = nullptr;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void Grava() override;

    void Valor_Total();
    // Refuses, with its message, lots that do not make up the item's quantity.
    void Verifica_Pesagens();
    void DBEditCodigoProdutoExit(ui::TObject* Sender);
    void b_produtoClick(ui::TObject* Sender);

    void B_Adiciona_LoteClick(ui::TObject* Sender);
    void B_Modifica_LoteClick(ui::TObject* Sender);
    void B_Exclui_LoteClick(ui::TObject* Sender);
    void Q_Item_LoteAfterInsert(db::DataSet& DataSet);
    void Q_Item_LoteAfterPost(db::DataSet& DataSet);
    void Q_Item_LoteAfterDelete(db::DataSet& DataSet);
    void AbreLotes();
    // The invoice's net weight as the sum of its lots: those stored for its other items
    // and those of this item as the grid holds them.
    void AtualizaPesoLiquido();

private:
    void PostaLoteEmEdicao();
    void GravaLotes(bool exclusao);
    int alturaNormal_ = 0;
};

extern TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;
