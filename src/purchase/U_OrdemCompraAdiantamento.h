#pragma once

// The record editor of one advance of the purchase order, on the order editor's
// advance list: the payee account proposed from the farmer's register, the bank,
// account and company lookups, the ICMS advance filled from the database, the refusal
// of a deactivated account, the optional overwrite of the farmer's supplier bank data
// and the advance sheet.

#include <QString>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"

#include "src/purchase/C_OrdemCompraAdiantamento.h"

class TF_OrdemCompraAdiantamento : public TCF_OrdemCompraAdiantamento {
public:
    explicit TF_OrdemCompraAdiantamento(QWidget* owner = nullptr);
    ~TF_OrdemCompraAdiantamento() override;

    db::Query Q_Especie_Titulo;
    db::DataSource DS_Especie_Titulo{&Q_Especie_Titulo};
    db::Query Q_AdiantamentoICMS;
    db::Query Q_Fornecedor;
    db::UpdateSQL UPD_Fornecedor;
    db::Query Q_Aux;
    report::ReportLayout ppReport1;

    // The configuration's plano_contas_unificado, read at show; 1: the unified chart.
    int plano_contas_unificado = 0;

    void FormShow(ui::TObject* Sender) override;
    // Every save (the save button, "Novo", the question on closing) passes the payee's
    // checks first, after the focused edit has given its value.
    void Grava() override;
    void DBEdit3Exit(ui::TObject* Sender);
    void SpeedButton12Click(ui::TObject* Sender);
    void DBEdit6Exit(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void DBEdit7Exit(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void DBComboBox1Exit(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void B_ImprimirClick(ui::TObject* Sender);
    void rdgTipoFavorecidoClick(ui::TObject* Sender);
    // Lays the advance sheet out on the advance list and the order row.
    void MontaRelatorio();

private:
    db::Query& Adiantamento() const;
    void AtualizaTipoFavorecido();
};

extern TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento;
