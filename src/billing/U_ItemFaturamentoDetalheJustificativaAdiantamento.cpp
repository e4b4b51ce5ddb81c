/*
 * Asks the user for a free-text reason in a small dialog and stores it in
 * ORBEX_PEC.LOG_ADIANTAMENTO against the current settlement. FormShow empties the memo and lowers
 * detalhe_.gravouJustificativa; b_ConfirmarClick checks the text, inserts and commits, then raises
 * the flag and closes. Once the dialog is gone, that flag tells a stored reason from a cancelled
 * one.
 */
#include "src/billing/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/BaseForms.h"

TF_ItemFaturamentoDetalheJustificativaAdiantamento::TF_ItemFaturamentoDetalheJustificativaAdiantamento(
    TF_ItemFaturamentoDetalhe* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ItemFaturamentoDetalheJustificativaAdiantamento")), detalhe_(*owner) {
    SetCaption(QStringLiteral("Justificativa Adiantamento Acerto"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(480, 220);
    B_Sair->SetCaption(QStringLiteral("&Cancelar"));
    b_Confirmar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_Confirmar"), QStringLiteral("C&onfirmar"),
                                        QStringLiteral("Confirma gravação da justificativa"), forms::Glifo::OK,
                                        forms::OrdemSair - 1);
    edtJustificativa = new ui::TMemo(this, QStringLiteral("edtJustificativa"));
    edtJustificativa->SetAlign(ui::alClient);
    edtJustificativa->SetMaxLength(400);
    edtJustificativa->SetScrollBars(ui::ssVertical);
    b_Confirmar->OnClick = [this](ui::TObject* s) { b_ConfirmarClick(s); };
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    edtJustificativa->Clear();
    // Lowered at each showing, so that a reason stored in an earlier showing does not count for
    // this one.
    detalhe_.gravouJustificativa = false;
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::b_ConfirmarClick(ui::TObject*) {
    // "ab" is refused and the dialog stays open with nothing written; "abc" goes on to the insert.
    if (edtJustificativa->Text().length() < 3) {
        ui::MessageBox(QStringLiteral("É necessário informar uma justificativa contendo ao menos 3 caracteres."),
                       QStringLiteral("Atenção!"), ui::MB_ICONWARNING);
        if (edtJustificativa->CanFocus()) edtJustificativa->SetFocus();
        return;
    }
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral(" INSERT /*PRG# 8831*/ INTO ORBEX_PEC.LOG_ADIANTAMENTO ("),
                 QStringLiteral("   ID_LOG_ADIANTAMENTO, ID_ACERTO, JUSTIFICATIVA)"),
                 QStringLiteral(" VALUES (NEXTVAL('ORBEX_PEC.SQ_LOG_ADIANTAMENTO'), :ID_ACERTO, :JUSTIFICATIVA)")};
        // The settlement comes from the current row of Q_Acerto in the billing detail form, so
        // that query must be open and on the right row.
        q.ParamByName(QStringLiteral("ID_ACERTO"))
            .SetValue(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value());
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(edtJustificativa->Text());
        q.ExecSQL();
        // The block ends with COMMIT: whatever the session holds is committed with it.
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
    } catch (const db::EDatabaseError& e) {
        // Rethrown with the same SQLSTATE and statement under a readable message. The throw skips
        // the two lines after the block, so the flag stays false and the dialog stays open.
        throw db::EDatabaseError(QStringLiteral("Erro ao gravar justificativa no banco de dados: \n") + e.Message(),
                                 e.SqlState(), e.Statement());
    }
    detalhe_.gravouJustificativa = true;
    Close();
}
