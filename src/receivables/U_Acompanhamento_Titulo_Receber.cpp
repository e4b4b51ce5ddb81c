#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"

#include "platform/data/Query.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/BaseForms.h"

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Acompanhamento_Titulo_Receber")) {
    SetCaption(QStringLiteral("Acompanhamento de Cobrança"));
    SetClientSize(560, 330);
    auto* corpo = new ui::TPanel(this, QStringLiteral("Panel1"));
    corpo->SetAlign(ui::alClient);
    corpo->SetCaption({});
    QWidget* p = corpo->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Comentários"), 8, 6);
    DBRichEdit1 = new ui::TDBMemo(p, QStringLiteral("DBRichEdit1"));
    DBRichEdit1->SetBounds(8, 22, 540, 220);
    DBRichEdit1->SetDataSource(&DS_Comentario);
    DBRichEdit1->SetDataField(QStringLiteral("COMENTARIO"));
    cbProxAcompanhamento = new ui::TCheckBox(p, QStringLiteral("cbProxAcompanhamento"));
    cbProxAcompanhamento->SetBounds(8, 252, 190, 21);
    cbProxAcompanhamento->SetCaption(QStringLiteral("Próximo Acompanhamento em"));
    DBEDATA_PROX_OCORRENCIA = new ui::TDBDateEdit(p, QStringLiteral("DBEDATA_PROX_OCORRENCIA"));
    DBEDATA_PROX_OCORRENCIA->SetBounds(204, 252, 120, 21);
    DBEDATA_PROX_OCORRENCIA->SetDataSource(&DS_Comentario);
    DBEDATA_PROX_OCORRENCIA->SetDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    FirstTabField = DBRichEdit1;
    cbProxAcompanhamento->OnClick = [this](ui::TObject* s) { cbProxAcompanhamentoClick(s); };
}

void TF_Acompanhamento_Titulo_Receber::NovoRegistro(db::Query& MTable) {
    DS_Comentario.SetDataSet(&MTable);
    TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_Acompanhamento_Titulo_Receber::AlteraRegistro(db::Query& MTable) {
    DS_Comentario.SetDataSet(&MTable);
    TF_DetailGrid5::AlteraRegistro(MTable);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    cbProxAcompanhamento->SetChecked(MainTable != nullptr && !MainTable->FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).IsNull());
    cbProxAcompanhamentoClick(cbProxAcompanhamento);
}

void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(ui::TObject*) {
    // Unchecking keeps a date already typed: the box only locks the edit.
    const bool marcado = cbProxAcompanhamento->Checked();
    DBEDATA_PROX_OCORRENCIA->SetEnabled(marcado);
    DBEDATA_PROX_OCORRENCIA->SetColor(marcado ? ui::clWindow : ui::clBtnFace);
}
