/*
 * Lays out a form with two memos over one record of the billing detail and has that detail fill in
 * observations when the form is shown. Both memos write through the detail's DS_NotaEntrada, so
 * the form holds no text of its own. The owner is kept as a reference and must outlive the form.
 */
#include "src/billing/U_FaturamentoDetalheObservacao.h"

#include "src/billing/U_FaturamentoDetalhe.h"

TF_FaturamentoDetalheObservacao* F_FaturamentoDetalheObservacao = nullptr;

TF_FaturamentoDetalheObservacao::TF_FaturamentoDetalheObservacao(TF_FaturamentoDetalhe* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_FaturamentoDetalheObservacao")), detalhe_(*owner) {
    SetCaption(QStringLiteral("Faturamento Detalhe Observações"));
    SetClientSize(620, 330);
    B_Novo->SetVisible(false);

    auto* painel = new ui::TPanel(this, QStringLiteral("Panel1"));
    painel->SetAlign(ui::alClient);
    painel->SetBevelOuter(ui::bvNone);
    painel->SetCaption({});
    Label1 = new ui::TLabel(painel, QStringLiteral("Label1"));
    Label1->SetBounds(8, 6, 0, 13);
    Label1->SetCaption(QStringLiteral("Observações Adicionais de Interesse do Fisco"));
    DBMemo1 = new ui::TDBMemo(painel, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 22, 604, 116);
    DBMemo1->SetDataSource(&detalhe_.DS_NotaEntrada);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));
    Label2 = new ui::TLabel(painel, QStringLiteral("Label2"));
    Label2->SetBounds(8, 146, 0, 13);
    Label2->SetCaption(QStringLiteral("Observações Adicionais"));
    DBMemo2 = new ui::TDBMemo(painel, QStringLiteral("DBMemo2"));
    DBMemo2->SetBounds(8, 162, 604, 116);
    DBMemo2->SetDataSource(&detalhe_.DS_NotaEntrada);
    DBMemo2->SetDataField(QStringLiteral("OBSERVACOES_ADICIONAIS"));
    FirstTabField = DBMemo1;
}

// The base handler runs first. MainTable is tested only afterwards, and without one nothing is
// filled in and the memos show the record as it stands.
void TF_FaturamentoDetalheObservacao::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    if (MainTable != nullptr) detalhe_.inserirObservacoesNota(*MainTable);
}
