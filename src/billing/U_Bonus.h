#pragma once

// The farmer bonus of one purchase order: the loyalty rate with its justification,
// listed for the order the main window stands on. Its record editor keeps the rates
// per slaughter batch, each batch line written as soon as it is posted.

#include <QVariant>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

#include "src/forms/C_EntryGrid5.h"

class TF_Bonus : public TF_EntryGrid5 {
public:
    // `principal` is the main window's list of orders; its current "Número Ordem
    // Compra" is the order whose bonus rows are kept.
    TF_Bonus(QWidget* owner, db::DataSet& principal);

    db::Query Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TDBGrid* cxGrid1;

    void FormCreate(ui::TObject* Sender) override;
    void FormDestroy(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender) override;
    void B_ExcluiClick(ui::TObject* Sender) override;
    void MainTableAfterOpen(db::DataSet& DataSet) override;
    void MainTableAfterInsert(db::DataSet& DataSet);
    void MainTableBeforePost(db::DataSet& DataSet);

    // The main window's current order.
    QVariant OrdemCompra() const;

private:
    db::DataSet& principal_;
};

extern TF_Bonus* F_Bonus;
