// The list's buttons that take invoices back: the cancellation of the current printed
// invoice ("&Cancela") and the undo of the billing of its order ("&Desfazer").

#include "src/outgoing/U_nota_faturada.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaFaturadaCancelamento.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Nota_Fiscal_Cancela.h"

namespace {

QString campoNota(const db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)).AsString(); }

}  // namespace

// The audit entry is written before the dialog opens, so it records the attempt even when the user
// then closes the dialog without cancelling the invoice.
void TF_Nota_Faturada::b_cancelaClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    // 1.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        // This refusal comes before the audit entry and the dialog, so a list with all three
        // settings at 1 leaves no log line and changes nothing.
        ui::MessageDlg(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orbex."), ui::MsgDlgType::Information,
                       ui::mbOK);
        return;
    }
    // 2.
    Log_Orbex = QStringLiteral("(Cancelamento) - Nota Saída: ") + campoNota(Q_Nota_Fiscal, "NOTA_SAIDA") + QStringLiteral(" - Usuário: ") +
                UsuarioBanco() + QStringLiteral(" - Data: ") + DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    GravaLogAuditoria(Log_Orbex, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    // 3.
    F_Nota_Fiscal_Cancela = ui::Create<TF_Nota_Fiscal_Cancela>(this);
    // Frees the dialog on every way out, an exception from the dialog or the reload included, and
    // clears the global so that it doesn't keep pointing at a freed form. As a local of the
    // handler it runs last, after the list and the weight are reopened.
    struct Libera {
        ~Libera() {
            F_Nota_Fiscal_Cancela->Free();
            F_Nota_Fiscal_Cancela = nullptr;
        }
    } libera;
    // The dialog works from these values and not from the list's row, so they must be set before
    // ShowModal.
    F_Nota_Fiscal_Cancela->sequencial_nota_saida = Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    F_Nota_Fiscal_Cancela->sequencial_pedido = Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    F_Nota_Fiscal_Cancela->codigo_empresa = Q_Nota_Fiscal.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    F_Nota_Fiscal_Cancela->nota_saida = campoNota(Q_Nota_Fiscal, "NOTA_SAIDA");
    F_Nota_Fiscal_Cancela->situacao = campoNota(Q_Nota_Fiscal, "SITUACAO");
    F_Nota_Fiscal_Cancela->romaneio_marchant_distribuido = RomaneioCorrente.MarchantOuDistribuido();
    F_Nota_Fiscal_Cancela->ShowModal();
    // The result of ShowModal isn't looked at: list, total and weight are reopened even when
    // nothing was cancelled.
    Ativa_Query(RomaneioDoContexto());
    CalculaPeso();
}

void TF_Nota_Faturada::b_desfazerClick(ui::TObject*) {
    if (!Q_Nota_Fiscal.Active() || Q_Nota_Fiscal.IsEmpty()) return;
    // 1.
    if (ui::MessageDlg(QStringLiteral("Deseja desfazer faturamento?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        db::Abort();
    // 2. In the transaction of the billing screen's session.
    outgoing::DesfazFaturamentoPedido(RomaneioCorrente.Sessao(), RomaneioDoContexto(),
                                      Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(),
                                      Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // 3.
    ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::MsgDlgType::Information, ui::mbOK);
    Ativa_Query(RomaneioDoContexto());
    // Ativa_Query goes back to the invoice that was current; this then moves the list to its last
    // row.
    Q_Nota_Fiscal.Last();
}
