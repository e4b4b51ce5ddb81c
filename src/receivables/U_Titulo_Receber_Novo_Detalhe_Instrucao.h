#pragma once

// "Detalhes Instrução": the editor of one collection instruction of a receivable title,
// over the detail's instruction dataset (cached updates). A new row takes every field;
// a stored one only its observation. The checks before saving and deleting and the
// dataset's writes belong to the detail, which owns the dataset.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(QWidget* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;

    db::DataSource DS_Instrucao;
    ui::TDBDateEdit* DBDateEdit1 = nullptr;  // DATA
    ui::TDBEdit* DBEdit1 = nullptr;          // CODIGO_INSTRUCAO_COBRANCA
    ui::TSpeedButton* b_instrucao = nullptr;
    ui::TDBText* DBText1 = nullptr;          // DESCRICAO
    ui::TDBEdit* DBEdit2 = nullptr;          // COMPLEMENTO
    ui::TDBMemo* DBMemo1 = nullptr;          // OBSERVACAO

    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void DBEdit1Exit(ui::TObject* Sender);
    void b_instrucaoClick(ui::TObject* Sender);
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;
