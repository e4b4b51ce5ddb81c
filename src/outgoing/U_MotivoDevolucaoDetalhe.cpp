/*
 * Edits one return reason directly on the list's dataset, with a lookup of occurrence sectors read
 * afresh at each showing. The constructor binds the controls to a data source that is still empty;
 * the list attaches its query to it afterwards. Showing the form decides whether the weight-break
 * box may be changed, and a close that goes through makes the list read its rows again.
 */
#include "src/outgoing/U_MotivoDevolucaoDetalhe.h"

#include "platform/data/Database.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/BaseForms.h"
#include "src/outgoing/U_MotivoDevolucao.h"

TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_MotivoDevolucaoDetalhe")), qrySetorOcorrenciaDevolucao(db::Data_Base()) {
    // The list's button handlers reach the editor through this pointer.
    F_MotivoDevolucaoDetalhe = this;
    SetCaption(QStringLiteral("Motivo Devolução Detalhe"));
    SetClientSize(470, 230);

    qrySetorOcorrenciaDevolucao.Name = QStringLiteral("qrySetorOcorrenciaDevolucao");
    // Only prepared here; FormShow opens it.
    qrySetorOcorrenciaDevolucao.SQL = {
        QStringLiteral("SELECT /*PRG# 5134*/ S.ID_SETOR_OCORRENCIA_DEVOLUCAO, S.DESCRICAO"),
        QStringLiteral("  FROM ORBEX_VEN.SETOR_OCORRENCIA_DEVOLUCAO S"),
        QStringLiteral(" ORDER BY S.DESCRICAO"),
    };

    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    lblCodigo = forms::CriaRotulo(w, QStringLiteral("lblCodigo"), QStringLiteral("Código"), 8, 8);
    dbtCodigo = forms::CriaDBTexto(w, QStringLiteral("dbtCodigo"), QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 8, 26, 80);
    lblDescricao = forms::CriaRotulo(w, QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 100, 8);
    edtDescricao = forms::CriaDBEdit(w, QStringLiteral("edtDescricao"), QStringLiteral("DESCRICAO"), 100, 24, 350);
    // Captions are decoded as UTF-8 because they hold accented letters, as in "Recepção Física";
    // the control and field names are plain ASCII.
    const auto caixa = [w](const char* nome, const char* caption, const char* campo, int top, int width) {
        return forms::CriaDBCheckBox(w, QString::fromLatin1(nome), QString::fromUtf8(caption), QString::fromLatin1(campo), 8, top,
                                     width, 19);
    };
    chkQuebraPeso = caixa("chkQuebraPeso", "Quebra de Peso", "QUEBRA_PESO", 56, 200);
    chkConfirmarMotivo = caixa("chkConfirmarMotivo", "Confirmar Motivo na Recepção Física", "CONFIRMAR_MOTIVO", 80, 300);
    lblSetorOcorrencia = forms::CriaRotulo(w, QStringLiteral("lblSetorOcorrencia"), QStringLiteral("Setor Ocorrência"), 8, 106);
    cbxSetorOcorrencia = new ui::TDBLookupComboBox(w, QStringLiteral("cbxSetorOcorrencia"));
    cbxSetorOcorrencia->SetBounds(8, 122, 442, 21);
    // The chosen sector's key is stored in the reason, while the drop-down shows its description.
    cbxSetorOcorrencia->SetDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cbxSetorOcorrencia->SetListSource(&dsSetorOcorrenciaDevolucao);
    cbxSetorOcorrencia->SetKeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cbxSetorOcorrencia->SetListField(QStringLiteral("DESCRICAO"));
    chkAtivo = caixa("chkAtivo", "Ativo", "ATIVO", 152, 100);
    dbtCodigo->SetDataSource(&DS_MotivoDevolucao);
    edtDescricao->SetDataSource(&DS_MotivoDevolucao);
    chkQuebraPeso->SetDataSource(&DS_MotivoDevolucao);
    chkConfirmarMotivo->SetDataSource(&DS_MotivoDevolucao);
    cbxSetorOcorrencia->SetDataSource(&DS_MotivoDevolucao);
    chkAtivo->SetDataSource(&DS_MotivoDevolucao);
    FirstTabField = edtDescricao;

    // Leaves the pointer null once the form is gone, so the list's null tests hold.
    OnDestroy = [this](ui::TObject*) {
        if (F_MotivoDevolucaoDetalhe == this) F_MotivoDevolucaoDetalhe = nullptr;
    };
}

void TF_MotivoDevolucaoDetalhe::FormShow(ui::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // Once stored as a weight break a reason stays one; a new reason may still become one.
    const bool quebraGravada = MainTable != nullptr && MainTable->State() != db::DataSetState::Insert &&
                               MainTable->FieldByName(QStringLiteral("QUEBRA_PESO")).OldValue().toInt() == 1;
    // The old value is the stored one, so a tick not yet saved does not lock the box: stored 0 and
    // ticked to 1 stays editable, stored 1 is locked. A row being inserted has no stored value,
    // and the state test before it keeps the old value from being read.
    chkQuebraPeso->SetReadOnly(quebraGravada);
    // Reopened at each showing so that sectors added meanwhile appear.
    qrySetorOcorrenciaDevolucao.Close();
    qrySetorOcorrenciaDevolucao.Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // caNone means the close was refused; the form stays in use and still needs its sector list.
    if (Action == ui::caNone) return;
    qrySetorOcorrenciaDevolucao.Close();
    // The list clears its pointer when it is destroyed, so there may be nothing to refresh.
    if (F_MotivoDevolucao == nullptr) return;
    // Rereads the rows under the list's current filter: a reason just made inactive drops out of
    // the active view.
    F_MotivoDevolucao->AbreMotivos();
    if (F_MotivoDevolucao->DBGrid1->CanFocus()) F_MotivoDevolucao->DBGrid1->SetFocus();
}
