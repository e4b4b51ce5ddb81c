#include "src/edoc/layout/U_eDocValidaNumeroNota.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/Rotinas.h"

TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota = nullptr;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget* owner)
    : TFilter5(owner, QStringLiteral("F_eDocValidaNumeroNota")) {
    SetCaption(QStringLiteral("Formulário de Confirmação"));
    SetClientSize(300, 110);
    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Informe o Número da Nota"));
    GroupBox1->SetBounds(8, 38, 284, 64);
    QWidget* grupo = GroupBox1->ClientWidget();
    Label1 = new ui::TLabel(grupo, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Número"));
    Label1->SetBounds(10, 18, 60, 14);
    edtNumero = new ui::TEdit(grupo, QStringLiteral("edtNumero"));
    edtNumero->SetBounds(76, 14, 190, 21);
    edtNumero->SetMaxLength(12);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(ui::TObject* Sender) {
    const QString digitado = edtNumero->Text().trimmed();
    if (digitado.isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), ui::MsgDlgType::Error, ui::mbOK);
        if (edtNumero->CanFocus()) edtNumero->SetFocus();
        return;
    }
    // Typed as the plant writes numbers ("1.234" and "1234" are the same sheet); text
    // that is no number is refused as not being the expected one.
    const double numero = StrToFloatBR(digitado, -1);
    if (numero != v_numero_nota) {
        ui::MessageDlg(QStringLiteral("O Número de Documento informado (") + digitado +
                           QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                           QString::number(v_numero_nota, 'f', 0) + QStringLiteral("). Por favor, verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        if (edtNumero->CanFocus()) edtNumero->SetFocus();
        return;
    }
    TFilter5::SpeedButton2Click(Sender);
}
