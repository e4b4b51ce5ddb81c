#include "src/purchase/U_OrdemCompraDetalheJustificativa.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(QWidget* owner)
    : TFilter5(owner, QStringLiteral("F_OrdemCompraDetalheJustificativa")), Q_Motivo(db::Data_Base()) {
    SetCaption(QStringLiteral("Justificativa"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(420, 110);
    Q_Motivo.SQL = {QStringLiteral("SELECT /*PRG# 8018*/ ID_MOTIVO_RECLASSIFICACAO, DESCRICAO"),
                    QStringLiteral("  FROM ORBEX_PEC.MOTIVO_RECLASSIFICACAO"),
                    QStringLiteral(" WHERE NVL(ATIVO, 1) = 1"),
                    QStringLiteral(" ORDER BY DESCRICAO")};
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(8, 48, 400, 14);
    Label1->SetCaption(QStringLiteral("Informe a justificativa por modificar o valor unitário"));
    cmbMotivo = new ui::TDBLookupComboBox(this, QStringLiteral("cmbMotivo"));
    cmbMotivo->SetBounds(8, 66, 400, 21);
    cmbMotivo->SetListSource(&DS_Motivo);
    cmbMotivo->SetKeyField(QStringLiteral("ID_MOTIVO_RECLASSIFICACAO"));
    cmbMotivo->SetListField(QStringLiteral("DESCRICAO"));
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

void TF_OrdemCompraDetalheJustificativa::FormShow(ui::TObject*) {
    Q_Motivo.Close();
    Q_Motivo.Open();
    cmbMotivo->SetKeyValue({});
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click(ui::TObject* Sender) {
    if (cmbMotivo->KeyValue().isNull() || cmbMotivo->KeyValue().toString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário informar a Justificativa! "), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    db::Query grava(db::Data_Base());
    grava.SQL = {QStringLiteral("UPDATE /*PRG# 8018*/ ORBEX_PEC.LOTE_ABATE_PRECO"),
                 QStringLiteral("   SET ID_MOTIVO_RECLASSIFICACAO = :MOTIVO"),
                 QStringLiteral(" WHERE ID_LOTE_ABATE_PRECO = :ID_LOTE_ABATE_PRECO")};
    grava.ParamByName(QStringLiteral("MOTIVO")).SetValue(cmbMotivo->KeyValue());
    grava.ParamByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).SetValue(id_lote_abate_preco);
    grava.ExecSQL();
    TFilter5::SpeedButton2Click(Sender);
}
