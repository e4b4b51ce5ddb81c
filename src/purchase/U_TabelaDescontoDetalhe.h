#pragma once

// The record editor of one discount row on the caller's dataset. From the order's
// editor the row is always altered, so only its percent changes; a new row (the
// company's own discount-table list) also takes its species, classification,
// typification and quality, each looked up as it is left.

#include "platform/data/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TF_TabelaDescontoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_TabelaDescontoDetalhe(QWidget* owner = nullptr);

    db::DataSource DataSource1;
    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBEdit* edtEspecie;
    ui::TSpeedButton* btnEspecie;
    ui::TDBText* txtEspecie;
    ui::TLabel* Label2;
    ui::TDBEdit* edtClassificacao;
    ui::TSpeedButton* btnClassificacao;
    ui::TDBText* txtClassificacao;
    ui::TLabel* Label3;
    ui::TDBEdit* edtTipificacao;
    ui::TSpeedButton* btnTipificacao;
    ui::TDBText* txtTipificacao;
    ui::TLabel* Label4;
    ui::TDBEdit* edtQualidade;
    ui::TSpeedButton* btnQualidade;
    ui::TDBText* txtQualidade;
    ui::TLabel* Label5;
    ui::TDBEdit* edtEmpresa;
    ui::TLabel* Label6;
    ui::TDBEdit* edtPercentual;

    // The company of the row.
    QVariant vCodigoEmpresa;

    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void HabilitaCamposChave();
    void edtEspecieExit(ui::TObject* Sender);
    void edtClassificacaoExit(ui::TObject* Sender);
    void edtTipificacaoExit(ui::TObject* Sender);
    void edtQualidadeExit(ui::TObject* Sender);
    void btnEspecieClick(ui::TObject* Sender);
    void btnClassificacaoClick(ui::TObject* Sender);
    void btnTipificacaoClick(ui::TObject* Sender);
    void btnQualidadeClick(ui::TObject* Sender);

private:
    bool Inserindo() const;
    db::Field& Campo(const char* nome) const;
    // Writes the description of a code left on a new row; a code not found is cleared
    // with its descriptions and keeps the focus.
    void DescreveCodigo(const char* codigo, const QString& tabela, const char* descricao);
    void Pesquisa(ui::TDBEdit* edit, const char* campo, const QString& sql, void (TF_TabelaDescontoDetalhe::*saida)(ui::TObject*));
};
