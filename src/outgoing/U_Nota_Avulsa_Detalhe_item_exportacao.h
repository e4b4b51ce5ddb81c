#pragma once

// One export reference of an indirect export ("Detalhes Serviços Exportação"): the
// incoming invoice through which the goods were bought to be exported, the quantity
// exported from it and the export registration (R.E.). It edits the current row of
// the export page's incoming list (its cached query with its update object) and
// saves it at once in its own transaction; the list's record rules (defaults, the
// checks before post) belong to the export page.

#include <QString>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_Nota_Avulsa_Detalhe_item_exportacao : public TF_DetailGrid5 {
public:
    // `referencias`: the source of the incoming list; `item`: the invoice item whose
    // references these are (not owned).
    TF_Nota_Avulsa_Detalhe_item_exportacao(QWidget* owner, db::DataSource* referencias, db::DataSet* item);

    ui::TLabel* Label1 = nullptr;
    ui::TDBEdit* DBEditChaveNotaEntrada = nullptr;
    ui::TSpeedButton* b_nota_entrada = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TDBEdit* DBEditNotaEntrada = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TDBEdit* DBEditSerie = nullptr;
    ui::TLabel* Label4 = nullptr;
    ui::TDBEdit* DBEditDataEntrada = nullptr;
    ui::TLabel* Label5 = nullptr;
    ui::TDBEdit* DBEditFornecedor = nullptr;
    ui::TLabel* Label6 = nullptr;
    ui::TDBEdit* DBEditQuantidadeExportada = nullptr;
    ui::TLabel* Label7 = nullptr;
    ui::TDBEdit* DBEditNumeroRE = nullptr;

    void b_nota_entradaClick(ui::TObject* Sender);
    void DBEditChaveNotaEntradaExit(ui::TObject* Sender);
    void DBEditChaveNotaEntradaKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);

private:
    db::DataSource* referencias_;
    db::DataSet* item_;
};

extern TF_Nota_Avulsa_Detalhe_item_exportacao* F_Nota_Avulsa_Detalhe_item_exportacao;
