/*
 * Lets the user type the reason for a cancellation straight into the order's row and stores that
 * row when the exit button, captioned "&Gravar", is clicked. The form doesn't own the data source,
 * which must outlive it.
 */
#include "src/purchase/U_JustificativaOrdemCompraGado.h"

#include "platform/data/Database.h"

#include "src/forms/BaseForms.h"

TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado = nullptr;

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(QWidget* owner, db::DataSource* ordem)
    : TF_Single_Form5(owner, QStringLiteral("F_JustificativaOrdemCompraGado")), ordem_(ordem) {
    SetCaption(QStringLiteral("Justificativa Ordem de Compra Gado"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(520, 260);
    B_Sair->SetCaption(QStringLiteral("&Gravar"));
    DBMemo1 = new ui::TDBMemo(this, QStringLiteral("DBMemo1"));
    DBMemo1->SetAlign(ui::alClient);
    DBMemo1->SetDataSource(ordem);
    DBMemo1->SetDataField(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"));
    DBMemo1->SetScrollBars(ui::ssVertical);
}

TF_JustificativaOrdemCompraGado::~TF_JustificativaOrdemCompraGado() {
    // Cleared only when the global still points to this instance, so destroying an older window
    // can't wipe the pointer to a newer one.
    if (F_JustificativaOrdemCompraGado == this) F_JustificativaOrdemCompraGado = nullptr;
}

void TF_JustificativaOrdemCompraGado::B_SairClick(ui::TObject* Sender) {
    TF_Single_Form5::B_SairClick(Sender);
    // Without a data source or dataset, or with a dataset that isn't a db::Query, the window
    // closes without storing anything, because the save below works on a query.
    if (ordem_ == nullptr || ordem_->GetDataSet() == nullptr) return;
    auto* ordem = dynamic_cast<db::Query*>(ordem_->GetDataSet());
    if (ordem == nullptr) return;
    // The row, with the text, is stored in the session's transaction, as an editor's
    // save stores it, and goes back into edit for the cancellation that follows.
    if (!forms::EmEdicao(*ordem)) ordem->Edit();
    forms::GravaEmTransacao(*ordem, {}, [ordem] { if (!forms::EmEdicao(*ordem)) ordem->Edit(); });
    ordem->Edit();
}
