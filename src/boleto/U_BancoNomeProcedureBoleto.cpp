/*
 * Lets the user type the name of the routine that prints a bank's boletos and posts it into the
 * bank record that the calling editor has open. Ok posts the record and reopens it for editing;
 * Cancela just closes.
 */
#include "src/boleto/U_BancoNomeProcedureBoleto.h"

#include "platform/data/DataSet.h"

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(QWidget* owner, db::DataSource* banco)
    : ui::TForm(owner, QStringLiteral("F_BancoNomeProcedureBoleto")), banco_(banco) {
    SetCaption(QStringLiteral("Impressão de Boletos"));
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsDialog);
    SetClientSize(380, 110);

    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(12, 12, 0, 13);
    Label1->SetCaption(QStringLiteral("Nome do procedimento que imprimirá os Boletos"));
    DBEdit1 = new ui::TDBEdit(this, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(12, 30, 356, 21);
    DBEdit1->SetDataSource(banco);
    DBEdit1->SetDataField(QStringLiteral("PROCEDURE_IMPRIME_BOLETO"));
    Label1->SetFocusControl(DBEdit1);
    B_Ok = new ui::TButton(this, QStringLiteral("B_Ok"));
    B_Ok->SetBounds(192, 70, 84, 28);
    B_Ok->SetCaption(QStringLiteral("&Ok"));
    B_Cancela = new ui::TButton(this, QStringLiteral("B_Cancela"));
    B_Cancela->SetBounds(284, 70, 84, 28);
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));

    B_Ok->OnClick = [this](ui::TObject* s) { B_OkClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
}

void TF_BancoNomeProcedureBoleto::B_OkClick(ui::TObject*) {
    // The name goes into the bank's cached row; the record editor's save writes it.
    db::DataSet& banco = *banco_->GetDataSet();
    // Dropping the active control makes the edit hand over its text first; a Post before that
    // would miss a name still being typed.
    SetActiveControl(nullptr);
    if (banco.State() != db::DataSetState::Browse) banco.Post();
    // The caller goes on editing the same bank after this dialog, so the record is put back into
    // edit state. In browse state there is nothing to post and Edit alone runs.
    banco.Edit();
    Close();
}

// Closes without a Post, so the record stays in whatever state it has at that moment.
void TF_BancoNomeProcedureBoleto::B_CancelaClick(ui::TObject*) { Close(); }
