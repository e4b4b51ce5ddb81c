#pragma once

// Occurrences of a payable title: the record editor of one new occurrence (type with
// its complement rule, observation) and, in the unit's source, the title editor's
// occurrence list with its add and delete rules. Title-updating occurrences form a
// stack per title: only the newest of them may be removed.

#include <QString>
#include <QVariant>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe* owner);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    ui::TLabel* Label1;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* b_ocorrencia;
    ui::TDBText* DBText3;
    ui::TLabel* Label3;
    ui::TMaskEdit* AdrockMaskEdit1;
    ui::TLabel* Label4;
    ui::TDBMemo* DBMemo1;

    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void b_ocorrenciaClick(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit1Exit(ui::TObject* Sender);
    void AdrockMaskEdit1Change(ui::TObject* Sender);

private:
    TF_Titulo_Pagar_Detalhe* detalhe_;
};

// The occurrence type as the editor reads it; `existe` false for an unknown code.
struct TipoOcorrenciaPagar {
    bool existe = false;
    QString descricao;
    int complemento = 0;
    QString tipoComplemento;
    QString campoModificacao;
    int atualizaTitulo = 0;
    bool permitido = false;
};
TipoOcorrenciaPagar LeTipoOcorrenciaPagar(const QVariant& idOcorrenciaPagar);

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;
