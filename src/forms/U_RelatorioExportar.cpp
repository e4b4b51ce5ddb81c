#include "src/forms/U_RelatorioExportar.h"

#include "platform/ui/Dialogs.h"

#include "src/forms/C_Print_Form5.h"

TF_RelatorioExportar* F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner, const QString& name) : TF_Consult_Form5(owner, name) {
    SetCaption(QStringLiteral("Exportar"));
    SetClientSize(430, 150);
    B_Localiza->SetCaption(QStringLiteral("&Salvar"));
    B_Localiza->SetHint(QStringLiteral("Salvar"));
    b_detalhe->SetVisible(false);
    b_imprime->SetVisible(false);

    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Formato"));
    Label1->SetBounds(12, 58, 60, 13);
    cxComboFormaExportar = new ui::TComboBox(this, QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->SetStyle(ui::csDropDownList);
    cxComboFormaExportar->SetItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    cxComboFormaExportar->SetBounds(12, 74, 121, 21);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Caminho"));
    Label2->SetBounds(12, 100, 60, 13);
    caminho = new ui::TEdit(this, QStringLiteral("caminho"));
    caminho->SetBounds(12, 116, 370, 21);
    b_arquivo = new ui::TButton(this, QStringLiteral("b_arquivo"));
    b_arquivo->SetCaption(QStringLiteral("..."));
    b_arquivo->SetBounds(388, 115, 28, 23);
    Label2->SetFocusControl(caminho);

    b_arquivo->OnClick = [this](ui::TObject* s) { b_arquivoClick(s); };
    cxComboFormaExportar->SetTabOrder(0);
    caminho->SetTabOrder(1);
    b_arquivo->SetTabOrder(2);
}

void TF_RelatorioExportar::FormCreate(ui::TObject* Sender) {
    TF_Consult_Form5::FormCreate(Sender);
    F_Print_Form5 = ui::Create<TF_Print_Form5>(this);
}

void TF_RelatorioExportar::FormDestroy(ui::TObject* Sender) {
    TF_Consult_Form5::FormDestroy(Sender);
    if (F_Print_Form5 != nullptr) {
        F_Print_Form5->Free();
        F_Print_Form5 = nullptr;
    }
}

void TF_RelatorioExportar::FormShow(ui::TObject* Sender) {
    TF_Consult_Form5::FormShow(Sender);
    cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(ui::TObject*) {
    ui::FileDialogOptions opcoes;
    opcoes.defaultExt = QStringLiteral("xlsx");
    const QString arquivo = ui::SaveFileDialog(opcoes);
    if (!arquivo.isEmpty()) caminho->SetText(arquivo);
}

void TF_RelatorioExportar::B_LocalizaClick(ui::TObject* Sender) {
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->Text().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        caminho->SetFocus();
        return;
    }
    if (cxComboFormaExportar->Text() == QLatin1String("PDF"))
        F_Print_Form5->exportar_pdf(ppRelatorio, NomePdfExportacao(caminho->Text()));
    else if (cxComboFormaExportar->Text() == QLatin1String("Excel"))
        F_Print_Form5->exportar_excel2(Q_Registro, caminho->Text());
}
