#pragma once

// The record editor of a farmer bonus: the loyalty rate and justification of the list's
// current row, and the batch lines with their four rates. A batch line is stored on its
// own as soon as it is posted or deleted; the header is stored by the editor's save.

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_Bonus;

class TF_BonusDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_BonusDetalhe(TF_Bonus* owner);

    db::Query Q_BonusLote;
    db::DataSource DS_BonusLote{&Q_BonusLote};
    db::UpdateSQL Upd_BonusLote;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit1;
    ui::TDBMemo* DBMemo1;
    ui::TGroupBox* GroupBox1;
    ui::TDBGrid* cxGrid1;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void cxGrid1Enter(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void LoteButtonClick(ui::TColumn& Column);
    void Q_BonusLoteAfterOpen(db::DataSet& DataSet);
    void Q_BonusLoteAfterInsert(db::DataSet& DataSet);
    void Q_BonusLoteBeforePost(db::DataSet& DataSet);
    void Q_BonusLoteAfterPost(db::DataSet& DataSet);
    void Q_BonusLoteAfterDelete(db::DataSet& DataSet);

private:
    // A header being altered is stored first, so that its lines refer to a stored row;
    // a header being inserted is left as it is.
    void GravaCabecalhoEmEdicao();
    TF_Bonus* lista_;
};

extern TF_BonusDetalhe* F_BonusDetalhe;
