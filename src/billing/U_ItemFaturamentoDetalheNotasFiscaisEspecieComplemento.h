#pragma once

// The species line of a settlement's complement or own invoice ("Detalhes do Acerto -
// Notas Fiscais - Espécie Complementadas"): a species of the settlement's batches (or
// the company's young-animal species), quantity, unit value and total. A complement
// category carries only a total.

#include <memory>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_ItemFaturamentoDetalheNotasFiscais;

class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento : public TF_DetailGrid5 {
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(TF_ItemFaturamentoDetalheNotasFiscais& notas,
                                                                    QWidget* owner = nullptr);

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEditEspecie;
    ui::TSpeedButton* b_especie;
    ui::TDBText* DBText1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEditQuantidade;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEditValorUnitario;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEditValorTotal;

    // The invoice line's category is a complement category.
    bool categoriaComplemento = false;

    void FormShow(ui::TObject* Sender) override;
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void B_GravaClick(ui::TObject* Sender) override;
    void DBEditEspecieExit(ui::TObject* Sender);
    void DBEditEspecieKeyPress(ui::TObject* Sender, QChar& Key);
    void b_especieClick(ui::TObject* Sender);
    void DBEditQuantidadeExit(ui::TObject* Sender);
    void DBEditValorUnitarioExit(ui::TObject* Sender);

    void AtualizaValorTotal(db::DataSet& especies);
    // Species of the settlement's batches and the young-animal species (0: unopened).
    std::unique_ptr<db::Query> qPesquisaEspecie(int especie);
    bool ValidaQuantidade();
    // The invoice dialog's species lines this dialog edits.
    db::Query& Especies() const;

private:

    TF_ItemFaturamentoDetalheNotasFiscais& notas_;
};
