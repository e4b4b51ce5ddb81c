#pragma once

// "Motivo Devolução": the register of the reasons for which customers return goods,
// listed by the active or the inactive ones. The goods-return wizard opens it from its
// reason page; its record editor is TF_MotivoDevolucaoDetalhe, created with the list.

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_EntryGrid2.h"

class TF_MotivoDevolucao : public TF_EntryGrid2 {
public:
    explicit TF_MotivoDevolucao(QWidget* owner = nullptr);

    db::Query Q_MotivoDevolucao;
    db::UpdateSQL UPD_MotivoDevolucao;
    db::DataSource DS_MotivoDevolucao{&Q_MotivoDevolucao};

    ui::TPanel* Panel1 = nullptr;
    ui::TRadioGroup* rdgAtivos = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void DBGrid1DblClick(ui::TObject* Sender);
    void rdgAtivosClick(ui::TObject* Sender);
    void Q_MotivoDevolucaoAfterInsert(db::DataSet& DataSet);
    void Q_MotivoDevolucaoBeforePost(db::DataSet& DataSet);

    // Reopens the list on the view the radio group selects (1 active, 0 inactive).
    void AbreMotivos();
};

extern TF_MotivoDevolucao* F_MotivoDevolucao;
