#include "src/edoc/cancel/U_eDocCancelamento.h"

#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/forms/BaseForms.h"

TF_eDocCancelamento::TF_eDocCancelamento(TF_eDoc* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_eDocCancelamento")), console_(*owner) {
    SetCaption(QStringLiteral("Cancelamento"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(520, 250);
    // The toolbar's first button confirms; the second leaves.
    B_Sair->SetCaption(QStringLiteral("&OK"));
    B_Sair->SetHint(QStringLiteral("Confirma os dados"));
    SpeedButton3 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Sair"),
                                         QStringLiteral("Fecha a tela"), forms::Glifo::Sair, forms::OrdemSair + 1);
    B_Sair->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { B_SairClick(s); };

    auto* painel = new ui::TPanel(this, QStringLiteral("pnlJustificativa"));
    painel->SetAlign(ui::alClient);
    painel->SetBevelOuter(ui::bvNone);
    painel->SetCaption({});
    LabelJustificativa = new ui::TLabel(painel, QStringLiteral("LabelJustificativa"));
    LabelJustificativa->SetBounds(8, 6, 0, 13);
    LabelJustificativa->SetCaption(QStringLiteral("Justificativa"));
    MemoJustificativaCancelamento = new ui::TMemo(painel, QStringLiteral("MemoJustificativaCancelamento"));
    MemoJustificativaCancelamento->SetBounds(8, 22, 504, 170);
    MemoJustificativaCancelamento->SetScrollBars(ui::ssVertical);
}

bool TF_eDocCancelamento::validaJustificativa(const QString& justificativa) {
    if (justificativa.size() < 15) {
        ui::MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), ui::MsgDlgType::Error, ui::mbOK);
        return false;
    }
    return true;
}

void TF_eDocCancelamento::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    vConfirma = false;
    // 1.1 and 1.3
    vExistePedidoItensLeitor = false;
    db::Query& selecao = console_.Q_NFeSelecionada;
    if (selecao.Active())
        for (selecao.First(); !selecao.Eof() && !vExistePedidoItensLeitor; selecao.Next())
            vExistePedidoItensLeitor = selecao.FieldByName(QStringLiteral("QTD_ITENS_LEITOR")).AsInteger() > 0;
    vNotaFaturamento = console_.TabSheetRomaneio->TabVisible();
    if (MemoJustificativaCancelamento->CanFocus()) MemoJustificativaCancelamento->SetFocus();
}

void TF_eDocCancelamento::SpeedButton3Click(ui::TObject*) {
    // 13.1
    if (!validaJustificativa(MemoJustificativaCancelamento->Text())) return;
    // The reason, the reception and the destination of notes shipped with the reader
    // are not asked yet: such a note is not cancelled without them.
    if (vNotaFaturamento && vExistePedidoItensLeitor) {
        TF_eDoc::faltaDesenvolver();
        return;
    }
    // 13.4
    imprime = 0;
    console_.dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, imprime, vRecepcaoFisica,
                               vPedidoDestino, true);
    vConfirma = true;
    Close();
}

void TF_eDocCancelamento::B_SairClick(ui::TObject*) {
    // 14.
    console_.dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, 0, vRecepcaoFisica,
                               vPedidoDestino, false);
    Close();
}

void TF_eDocCancelamento::Sair1Click(ui::TObject*) { SpeedButton3->Click(); }
