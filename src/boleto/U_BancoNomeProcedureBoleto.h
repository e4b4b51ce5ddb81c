#pragma once

// The name of the routine that prints a bank's boletos on dot-matrix printers, typed
// into the bank record being edited.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace db {
class DataSource;
}

class TF_BancoNomeProcedureBoleto : public ui::TForm {
public:
    TF_BancoNomeProcedureBoleto(QWidget* owner, db::DataSource* banco);

    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TButton* B_Ok;
    ui::TButton* B_Cancela;

    void B_OkClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);

private:
    db::DataSource* banco_;
};
