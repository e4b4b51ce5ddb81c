/*
 * Declares a form that extends the general item editor with the edits, buttons, description texts
 * and tab sheets for the taxes of the line. The exit handlers share one signature, which is also
 * the type of the last parameter of Pesquisa, so a lookup can be told which handler goes with the
 * edit it serves.
 */
#pragma once

// The editor of one species line of an incoming invoice: species, heads, unit value
// and total, and its ICMS, IPI and PIS/COFINS. A line of an invoice already sent as
// NF-e keeps its species, heads and value.

#include "src/incoming/C_NotaEntradaDetalheItem.h"

class TF_NotaEntradaDetalheItemEspecie : public TCF_NotaEntradaDetalheItem {
public:
    explicit TF_NotaEntradaDetalheItemEspecie(QWidget* owner = nullptr);

    // None of these widget pointers has an initialiser, so none may be read before a constructor
    // has assigned it.
    ui::TSpeedButton* SpeedButton2;
    ui::TDBText* DBText3;
    ui::TPageControl* pgcTributacao;
    ui::TTabSheet* tbsSituacaoICMS;
    ui::TTabSheet* tbsSituacaoIPI;
    ui::TTabSheet* tbsSituacaoPisCofins;
    ui::TDBEdit* DBEdit9;
    ui::TSpeedButton* SpeedButton3;
    ui::TDBText* DBText4;
    ui::TDBEdit* dbeAliquota;
    ui::TDBEdit* dbeReducao;
    ui::TDBEdit* dbeSituacaoIPI;
    ui::TSpeedButton* spbSituacaoIPI;
    ui::TDBText* dbtDescricaoSituacaoTributariaIPI;
    ui::TDBEdit* dbeAliquotaIPI;
    ui::TDBEdit* dbeBaseCredito;
    ui::TSpeedButton* b_base_credito;
    ui::TDBText* dbtDescricaoBaseCredito;
    ui::TDBEdit* dbeTipoCredito;
    ui::TSpeedButton* b_tipo_credito;
    ui::TDBText* dbtDescricaoTipoCredito;
    ui::TDBEdit* dbeSituacaoPis;
    ui::TSpeedButton* b_sit_pis_cofins;
    ui::TDBText* dbtDescricaoSituacaoTRibutariaPis;
    ui::TDBEdit* dbeBasePis;
    ui::TDBEdit* dbeAliquotaPis;
    ui::TDBEdit* dbeValorPis;
    ui::TDBEdit* dbeAliquotaCofins;
    ui::TDBEdit* dbeValorCofins;
    ui::TDBEdit* dbeCreditoPresumido;

    void FormShow(ui::TObject* Sender) override;
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void dbeSituacaoIPIExit(ui::TObject* Sender);
    void dbeBaseCreditoExit(ui::TObject* Sender);
    void dbeTipoCreditoExit(ui::TObject* Sender);
    void dbeSituacaoPisExit(ui::TObject* Sender);
    void dbeAliquotaPisExit(ui::TObject* Sender);
    void dbeAliquotaCofinsExit(ui::TObject* Sender);

private:
    void VerificaSituacaoPisCofins(const QString& situacao);
    void HabilitaCampo(ui::TControl* campo, bool habilita);
    // saida is a pointer to a member of this class: a method that takes one ui::TObject* and
    // returns void fits, such as DBEdit9Exit, while a lambda or a free function does not convert
    // to it.
    void Pesquisa(ui::TDBEdit* edit, const QString& sql, bool palavra, const QStringList& campos,
                  void (TF_NotaEntradaDetalheItemEspecie::*saida)(ui::TObject*));
    // The const covers this object alone; the reference is not const, so a caller can change the
    // query through it.
    db::Query& Linha() const;
};

extern TF_NotaEntradaDetalheItemEspecie* F_NotaEntradaDetalheItemEspecie;
