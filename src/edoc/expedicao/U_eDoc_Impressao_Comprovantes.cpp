#include "src/edoc/expedicao/U_eDoc_Impressao_Comprovantes.h"

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget* owner, const QString& name)
    : TF_Print_Form5(owner, name) {
    SetCaption(QStringLiteral("Impressão Comprovantes"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(300, 130);
    B_Imprime->SetCaption(QStringLiteral("Im&prime"));
    cbxComprovanteEntrega = new ui::TCheckBox(this, QStringLiteral("cbxComprovanteEntrega"));
    cbxComprovanteEntrega->SetCaption(QStringLiteral("Comprovante de Entrega"));
    cbxComprovanteEntrega->SetBounds(24, 60, 250, 17);
    cbxComprovanteEntrega->SetChecked(true);
    cbxRelacaoCanhotos = new ui::TCheckBox(this, QStringLiteral("cbxRelacaoCanhotos"));
    cbxRelacaoCanhotos->SetCaption(QStringLiteral("Relação de Canhotos"));
    cbxRelacaoCanhotos->SetBounds(24, 88, 250, 17);
    cbxRelacaoCanhotos->SetChecked(true);
    B_Sair->OnClick = [this](ui::TObject*) {
        SetModalResult(ui::mrCancel);
        Close();
    };
}

void TF_eDoc_Impressao_Comprovantes::FormShow(ui::TObject*) {
    SetModalResult(ui::mrNone);
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::escolhe(bool visualiza) {
    if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
        ui::MessageDlg(QStringLiteral("Não foi selecionado uma opção para impressão!"), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    vVisualiza = visualiza;
    SetModalResult(ui::mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(ui::TObject*) { escolhe(true); }

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(ui::TObject*) { escolhe(false); }
