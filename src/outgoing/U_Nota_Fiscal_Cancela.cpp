/*
 * Asks for a reason and cancels an outgoing invoice, together with its order where that applies.
 * After confirmation B_OKClick runs CancelaNota, which does all its database work in one
 * transaction: it locks invoice and order, records the reason, cancels by package or by direct
 * update, verifies the result, releases distributed lots and decides about the order. The caller's
 * fields, such as sequencial_nota_saida, sequencial_pedido and situacao, have to be filled before
 * the dialog is shown.
 */
#include "src/outgoing/U_Nota_Fiscal_Cancela.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaFaturadaCancelamento.h"

TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela = nullptr;

namespace {

// Runs one statement with its parameters bound by name. It uses the shared connection, so when
// called from CancelaNota its changes belong to the transaction opened there.
void executa(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

// Prepares the controls and the query texts; nothing is opened here, because the order's key is
// bound later.
TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Nota_Fiscal_Cancela")), Q_Nota(db::Data_Base()), Q_Distribuicao(db::Data_Base()) {
    SetCaption(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
    SetClientSize(340, 124);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Motivo do Cancelamento"));
    Label1->SetBounds(12, 48, 316, 13);
    Edit_Motivo = new ui::TEdit(this, QStringLiteral("Edit_Motivo"));
    Edit_Motivo->SetBounds(12, 64, 316, 21);
    Edit_Motivo->SetMaxLength(40);
    CheckBox1 = new ui::TCheckBox(this, QStringLiteral("CheckBox1"));
    CheckBox1->SetCaption(QStringLiteral("Gerar uma nova nota para re-impressão"));
    CheckBox1->SetBounds(12, 94, 316, 17);

    Q_Nota.Name = QStringLiteral("Q_Nota");
    // Lists the order's invoices that are not cancelled. NVL is needed because a null SITUACAO
    // compared with 'C' is neither true nor false, and such an invoice would be missed.
    Q_Nota.SQL = {
        QStringLiteral("SELECT /*PRG# 4497*/ SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND NVL(SITUACAO, ' ') <> 'C'"),
    };
    Q_Distribuicao.Name = QStringLiteral("Q_Distribuicao");
    Q_Distribuicao.SQL = {
        QStringLiteral("SELECT /*PRG# 4497*/ * FROM ORBEX_VEN.DISTRIBUICAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

// Runs on each show, so a reprint ticked for one invoice does not carry over to the next. The box
// is available only if the invoice's situation and the billing setting allow a reprint.
void TF_Nota_Fiscal_Cancela::FormShow(ui::TObject*) {
    CheckBox1->SetChecked(false);
    CheckBox1->SetEnabled(
        outgoing::ReimpressaoPermitida(situacao, BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString()));
}

// CancelaNota reports failure by exception, so the success message and the inherited OK handling
// are reached only after it has committed.
void TF_Nota_Fiscal_Cancela::B_OKClick(ui::TObject* Sender) {
    // Not confirmed, the dialog stays open with what was typed.
    if (ui::MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), ui::MsgDlgType::Information, ui::mbYesNo) !=
        ui::mrYes)
        return;
    CancelaNota();
    ui::MessageDlg(QStringLiteral("Cancelamento Concluído!"), ui::MsgDlgType::Information, ui::mbOK);
    TFilter::B_OKClick(Sender);
}

// Carries out the cancellation as a unit: Commit is the last statement, and each failure leaves by
// exception before it. New steps must go between the locks and the Commit. Lots are released only
// on the package path, without a reprint and with romaneio_marchant_distribuido set.
void TF_Nota_Fiscal_Cancela::CancelaNota() {
    db::Database& base = db::Data_Base();
    // A tick counts only while the box is enabled.
    const bool reimprimir = CheckBox1->Enabled() && CheckBox1->Checked();
    const bool pelo_pacote = outgoing::CancelamentoPeloPacote(RamoAtividadeEmpresa(codigo_empresa),
                                                              BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString());
    // Opened before the first FOR UPDATE, because row locks last only as long as their
    // transaction.
    db::Transaction transacao(base);

    // The invoice and its order are locked for the whole cancellation: a second
    // workstation waits and then finds the invoice cancelled, and two invoices of one
    // order cancelled at once both see what the other left of the order.
    db::Query trava(base);
    trava.SQL = {QStringLiteral("SELECT /*PRG# 4497*/ NS.SITUACAO FROM ORBEX_MAT.NOTA_SAIDA NS"),
                 QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA FOR UPDATE")};
    trava.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencial_nota_saida);
    trava.Open();
    // Checked after the lock is obtained, so a workstation that had to wait sees the state the
    // other one left.
    if (trava.IsEmpty() || trava.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"C") {
        ui::MessageDlg(QStringLiteral("A Nota de Saída já está cancelada ou não existe mais."), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // Closing the query does not give up the lock, which belongs to the transaction.
    trava.Close();
    // Read for its lock alone; the value is not used. The invoice is locked first and the order
    // second, an order any other code locking both should follow to avoid a deadlock.
    trava.SQL = {QStringLiteral("SELECT /*PRG# 4497*/ SITUACAO FROM ORBEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO FOR UPDATE")};
    trava.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencial_pedido);
    trava.Open();
    trava.Close();

    // 1.
    executa({QStringLiteral("UPDATE /*PRG# 4497*/ ORBEX_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO"),
             QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")},
            {{"MOTIVO", Edit_Motivo->Text()}, {"SEQUENCIAL_NOTA_SAIDA", sequencial_nota_saida}});

    // 2. The companies the package does not serve have their invoice cancelled here, with
    // the day and the user as the package records them: without it the order below
    // would be cancelled while its invoice stayed valid.
    if (pelo_pacote)
        executa({QStringLiteral("CALL /*PRG# 4497*/ ORBEX_VEN.PKG_PEDIDO__CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, "
                                ":REIMPRIMIR_NOTA)")},
                {{"SEQUENCIAL_PEDIDO", sequencial_pedido}, {"SEQUENCIAL_NOTA_SAIDA", sequencial_nota_saida}, {"REIMPRIMIR_NOTA", reimprimir ? 1 : 0}});
    else
        executa({QStringLiteral("UPDATE /*PRG# 4497*/ ORBEX_MAT.NOTA_SAIDA"),
                 QStringLiteral("   SET SITUACAO = 'C', DATA_CANCELAMENTO = :DATA, USUARIO_CANCELAMENTO = ORBEX.PKG_ORBEX__GET_USUARIO()"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")},
                {{"DATA", DataHoraServidor()}, {"SEQUENCIAL_NOTA_SAIDA", sequencial_nota_saida}});
    // What is reported as cancelled is cancelled.
    db::Query confere(base);
    // Read back in the same transaction, so it sees the change just made. This matters most on the
    // package path, where the call may return without having cancelled the invoice.
    confere.SQL = {QStringLiteral("SELECT /*PRG# 4497*/ SITUACAO FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    confere.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencial_nota_saida);
    confere.Open();
    // The text promises that nothing was changed, which holds because the exception leaves before
    // Commit.
    if (confere.IsEmpty() || confere.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"C")
        throw std::runtime_error(
            QStringLiteral("A Nota de Saída %1 não foi cancelada; nada foi alterado.").arg(nota_saida).toStdString());
    confere.Close();

    // 3.
    if (pelo_pacote && !reimprimir && romaneio_marchant_distribuido)
        executa({QStringLiteral("UPDATE /*PRG# 4497*/ ORBEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"),
                 QStringLiteral(" WHERE DISTRIBUIDO = 1"),
                 QStringLiteral("   AND ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I"),
                 QStringLiteral("                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)")},
                {{"SEQUENCIAL_NOTA_SAIDA", sequencial_nota_saida}});

    // 4.
    bool cancela_pedido = !romaneio_marchant_distribuido && !pelo_pacote;
    // Without the package and without a distributed romaneio the order is cancelled directly.
    // Otherwise it is cancelled only when no valid invoice remains: with invoices 10 and 11,
    // cancelling 10 leaves the order open and cancelling 11 afterwards closes it. The query must
    // follow the cancellation above, or it would still find the current invoice.
    if (!cancela_pedido) {
        Q_Nota.Close();
        Q_Nota.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencial_pedido);
        Q_Nota.Open();
        cancela_pedido = Q_Nota.IsEmpty();
        Q_Nota.Close();
    }
    // REIMPRIMIR_NOTA is written only along with the order's cancellation; an order that stays
    // open keeps its value in this step.
    if (cancela_pedido)
        executa({QStringLiteral("UPDATE /*PRG# 4497*/ ORBEX_VEN.PEDIDO SET SITUACAO = 'C', REIMPRIMIR_NOTA = :REIMPRIMIR_NOTA"),
                 QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")},
                {{"REIMPRIMIR_NOTA", reimprimir ? 1 : 0}, {"SEQUENCIAL_PEDIDO", sequencial_pedido}});

    // 5.
    transacao.Commit();
}
