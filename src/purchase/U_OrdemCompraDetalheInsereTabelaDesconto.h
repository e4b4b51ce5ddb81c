#pragma once

// Attaches the company's discount-table rows to the order of the open editor
// (F_OrdemCompraDetalhe): the rows of the species, classification, typification and
// quality chosen (0: any) that the order does not carry yet, each written and committed
// by itself, with a progress bar.

#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TF_OrdemCompraDetalheInsereTabelaDesconto : public TF_Single_Form5 {
public:
    explicit TF_OrdemCompraDetalheInsereTabelaDesconto(QWidget* owner = nullptr);

    ui::TLabel* Label1;
    ui::TNumEdit* nedtEspecie;
    ui::TSpeedButton* btnEspecie;
    ui::TLabel* lblEspecie;
    ui::TLabel* Label2;
    ui::TNumEdit* nedtClassificacao;
    ui::TSpeedButton* btnClassificacao;
    ui::TLabel* lblClassificacao;
    ui::TLabel* Label3;
    ui::TNumEdit* nedtTipificacao;
    ui::TSpeedButton* btnTipificacao;
    ui::TLabel* lblTipificacao;
    ui::TLabel* Label4;
    ui::TNumEdit* nedtQualidade;
    ui::TSpeedButton* btnQualidade;
    ui::TLabel* lblQualidade;
    ui::TLabel* Label5;
    ui::TEdit* edtEmpresa;
    ui::TSpeedButton* btnConfirma;
    ui::TGauge* ProgressBar1;

    void FormShow(ui::TObject* Sender) override;
    void nedtEspecieExit(ui::TObject* Sender);
    void nedtClassificacaoExit(ui::TObject* Sender);
    void nedtTipificacaoExit(ui::TObject* Sender);
    void nedtQualidadeExit(ui::TObject* Sender);
    void btnEspecieClick(ui::TObject* Sender);
    void btnClassificacaoClick(ui::TObject* Sender);
    void btnTipificacaoClick(ui::TObject* Sender);
    void btnQualidadeClick(ui::TObject* Sender);
    void btnConfirmaClick(ui::TObject* Sender);

private:
    // The description of a filter's code, "< Todas > " for 0; refuses a code not found.
    void DescreveFiltro(ui::TNumEdit* edit, ui::TLabel* descricao, const QString& tabela, const QString& chave);
    void PesquisaFiltro(ui::TNumEdit* edit, const QString& sql, void (TF_OrdemCompraDetalheInsereTabelaDesconto::*saida)(ui::TObject*));
    qint64 Filtro(const ui::TNumEdit* edit) const;
    QVariant Empresa() const;
};
