#include "src/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao")) {
    SetCaption(QStringLiteral("Observação Instrução"));
    SetClientSize(520, 320);
    B_OK->SetCaption(QStringLiteral("&Sair"));
    B_Cancela->SetVisible(false);
    if (F_Titulo_Receber_Novo_Detalhe != nullptr) DS_Instrucao.SetDataSet(&F_Titulo_Receber_Novo_Detalhe->Q_Instrucao);
    Memo1 = new ui::TDBMemo(this, QStringLiteral("Memo1"));
    Memo1->SetAlign(ui::alClient);
    Memo1->SetDataSource(&DS_Instrucao);
    Memo1->SetDataField(QStringLiteral("OBSERVACAO"));
    Memo1->SetMaxLength(1024);
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(ui::TObject*) {
    Memo1->SetScrollBars(Memo1->Text().size() > 500 ? ui::ssVertical : ui::ssNone);
}
