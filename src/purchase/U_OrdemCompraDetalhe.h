#pragma once

// The record editor of one cattle purchase order. It owns no dataset of the order:
// the order is the current row of the list's MainTable (F_OrdemCompra), which the
// list hands over through NovoRegistro / AlteraRegistro. What the editor owns are the
// order's satellites, its company parameters and the rights of the session user;
// it opens, closes and saves the order, follows its tabs and opens a modification of
// an approved or received order after a re-authentication.

#include <QString>
#include <QVariant>

#include "platform/data/Query.h"

#include "src/purchase/C_OrdemCompraDetalhe.h"

class TF_OrdemCompraDetalhe : public TCF_OrdemCompraDetalhe {
public:
    explicit TF_OrdemCompraDetalhe(QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalhe() override;

    db::Query Q_Parametros;
    db::Query Q_Funcionario;
    db::Query Q_Tipo_Entidade;
    db::Query Q_Entidade;
    db::Query Q_Atualiza_Pesos;
    db::Query Q_Consulta_Acerto;
    db::Query Q_PropriedadeRural;
    db::DataSource DS_PropriedadeRural{&Q_PropriedadeRural};
    db::Query Q_Item_Ordem_Compra_Gado;
    db::DataSource DS_Item_Ordem_Compra_Gado{&Q_Item_Ordem_Compra_Gado};
    db::Query Q_LoteAbate;
    db::DataSource DS_LoteAbate{&Q_LoteAbate};

    // The order's ID_MODIFICA_OC when the editor was shown; the close compares it.
    double v_id_modifica_oc = 0;
    // The broker code the advisor edit held when it was last entered.
    qint64 vAssessorAnterior = 0;
    int gera_faturamento_ordem_compra = 0;
    int digita_funrural_ordem_compra = 0;
    bool forma_pagamento = false;
    bool digita_comissao = false;
    double v_aliquota_funrural = 0;
    double quantidade_inicial = 0;
    double quantidade_anterior = 0;
    bool vLiberandoFaturamento = false;
    bool login_alteracao_LoteAbatePreco = false;
    bool permite_alterar_precos_lote = false;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;
    void PageControl2Change(ui::TObject* Sender);
    void btnModificarClick(ui::TObject* Sender);
    void DBGrid15TitleClick(ui::TColumn* Column);

    // Items of the order, reopened for the row's order.
    void AtivaQuery();
    void AtivaEntidade(double codigo_entidade);
    // The authorisation to change an order's negotiated values and terms: refuses with
    // its message and the silent abort, otherwise true.
    bool ValidaAlteracaoNegociacao();
    void HabilitaDesconsideraDespesaAcessoria(double ordem);

private:
    void CriaConsultas();
    // The lots tab by the session user's right to the order's lots.
    void MostraAbaLotes();
    // Sets the lot-price generation switch of the session.
    void GerarRegistros(int valor);
    void VerificaPesos();
    void AtualizaLista();
    QVariant Ordem() const;
    // A switch of a parameter dataset: on only when its value is 1.
    static bool Ligado(const db::Query& q, const char* campo);
};

// The editor of the current action; no instance outlives the action that created it.
extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;
