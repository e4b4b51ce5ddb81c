#pragma once

// "Observação Instrução": the whole remark of a collection instruction of the title.

#include "platform/ui/DBCtrls.h"

#include "src/forms/C_Filter.h"

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
public:
    explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget* owner = nullptr);

    db::DataSource DS_Instrucao;
    ui::TDBMemo* Memo1 = nullptr;

    void FormShow(ui::TObject* Sender);
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao;
