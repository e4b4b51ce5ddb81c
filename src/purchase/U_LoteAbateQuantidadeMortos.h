#pragma once

// "Quantidade Animais Mortos Lote": the dead animals of a slaughter lot, opened by
// the lot closing of the reclassification. The caller fills the counts and weights of
// the lot's dead animals; the user confirms the animals dead in the pens; the save
// checks both counts against the lot's weighings and the heads received, and stores
// them in the lot. `vConfirmado` is True only once that save has committed.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5 {
public:
    explicit TF_LoteAbateQuantidadeMortos(QWidget* owner = nullptr);

    // The lot's record (the editor's MainTable) and its write-back.
    db::Query Q_LoteAbate;
    db::UpdateSQL UPD_MainTable;
    db::DataSource DS_MainTable{&Q_LoteAbate};
    db::Query Q_ValidaDados;

    ui::TPanel* Panel1;
    ui::TDBEdit* DBEdit1;  // QTDE_MORTOS_VIAGEM
    ui::TDBEdit* DBEdit2;  // PESO_MORTOS_VIAGEM
    ui::TDBEdit* DBEdit9;  // QTDE_MORTOS_SEQUESTRO
    ui::TDBEdit* DBEdit4;  // PESO_MORTOS_SEQUESTRO
    ui::TDBEdit* DBEdit5;  // TOTAL_MORTOS
    ui::TDBEdit* DBEdit6;  // PESO_TOTAL_MORTOS

    bool vConfirmado = false;

    // Opens the lot's record and puts it in edit, for the caller to fill.
    void AbreLote(const QVariant& idLoteAbate);

    void FormShow(ui::TObject* Sender) override;
    void DBEdit9Exit(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;
    void Grava() override;
    void MainTableBeforePost(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);
};

extern TF_LoteAbateQuantidadeMortos* F_LoteAbateQuantidadeMortos;
