/*
 * Builds a memo filling the form under a toolbar whose inherited B_Sair is relabelled as the
 * confirm button. The typed text stays in MemoJustificativa for the caller to read.
 */
#include "src/purchase/U_OrdemCompraJustificativaPreco.h"

#include "src/forms/BaseForms.h"

TF_OrdemCompraJustificativaPreco* F_OrdemCompraJustificativaPreco = nullptr;

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_OrdemCompraJustificativaPreco")) {
    SetCaption(QStringLiteral("Justifique Negociação Acima da Tabela de Preços"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(520, 260);
    B_Sair->SetCaption(QStringLiteral("&Confirmar"));
    bCancelar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("bCancelar"), QStringLiteral("C&ancelar"),
                                      QStringLiteral("Fechar a tela"), forms::Glifo::Cancela, forms::OrdemSair + 1);
    MemoJustificativa = new ui::TMemo(this, QStringLiteral("MemoJustificativa"));
    MemoJustificativa->SetAlign(ui::alClient);
    MemoJustificativa->SetScrollBars(ui::ssVertical);
    bCancelar->OnClick = [this](ui::TObject* s) { bCancelarClick(s); };
}

TF_OrdemCompraJustificativaPreco::~TF_OrdemCompraJustificativaPreco() {
    // Another instance may have taken over the global pointer, which then must stay.
    if (F_OrdemCompraJustificativaPreco == this) F_OrdemCompraJustificativaPreco = nullptr;
}

// Closes without clearing the memo, so its text alone doesn't tell a cancel from a confirmation.
void TF_OrdemCompraJustificativaPreco::bCancelarClick(ui::TObject*) { Close(); }
