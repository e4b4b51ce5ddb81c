#pragma once

// "Detalhes da Devolução": for one receivable title that a goods return touched, its
// collection instructions, the products returned on its sales order with their
// discounts and reasons, and the agent's commission account of that order; all
// read-only. From it the title opens read-only, and the order read-only through the
// re-billing order entry.
//
// Two screens show it: the re-billing order entry's "&Devolução" (titulo_historico 1:
// the title of the history screen, the order being typed) and the financial approval
// list of the surrounding system (titulo_historico 0: that list's title and company).

#include <QVariant>

#include <functional>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Consult_Form.h"

// The history screen of the surrounding system: its selected receivable title.
class TelaHistoricoTitulo {
public:
    virtual ~TelaHistoricoTitulo() = default;
    virtual QVariant TituloSelecionado() const = 0;
};

// The financial approval list of the surrounding system ("Aprovação Financeiro"): its
// selected title, that title's company, and its own showing of the title read-only.
class TelaAprovacaoTituloPagar {
public:
    virtual ~TelaAprovacaoTituloPagar() = default;
    virtual QVariant TituloSelecionado() const = 0;
    virtual QVariant EmpresaSelecionada() const = 0;
    virtual void MostraTituloSelecionado() = 0;
};

// Set by the surrounding system while those screens live (not owned).
extern TelaHistoricoTitulo* F_HistoricoTitulo;
extern TelaAprovacaoTituloPagar* F_AprovacaoTituloPagar;

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
public:
    explicit TF_AprovacaoTituloPagarDetalhe(QWidget* owner = nullptr);

    db::Query Q_Detalhes;
    db::DataSource DS_Detalhes{&Q_Detalhes};
    db::Query Q_Instrucao;
    db::DataSource DS_Instrucao{&Q_Instrucao};
    db::Query Q_Comissao;
    db::DataSource DS_Comissao{&Q_Comissao};
    db::Query Q_ContaCorrente;
    db::DataSource DS_ContaCorrente{&Q_ContaCorrente};

    ui::TMenuItem* TituloReceber1 = nullptr;
    ui::TMenuItem* Pedido1 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TDBText* DBTitulo = nullptr;
    ui::TDBText* DBPedido = nullptr;
    ui::TDBText* DBRepresentante = nullptr;
    ui::TDBText* DBNotaSaida = nullptr;
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* tsInstrucoes = nullptr;
    ui::TDBGrid* grdInstrucao = nullptr;
    ui::TTabSheet* tsItensDevolvidos = nullptr;
    ui::TDBGrid* grdComissao = nullptr;
    ui::TTabSheet* tsContaCorrente = nullptr;
    ui::TDBGrid* grdContaCorrente = nullptr;
    ui::TPanel* pnlTotais = nullptr;
    ui::TDBText* DBValorPedido = nullptr;
    ui::TDBText* DBValorComissao = nullptr;
    ui::TDBText* DBExtornoComissao = nullptr;

    // 0 at creation; 1 when the title comes from the history screen.
    int titulo_historico = 0;
    // With titulo_historico 1: the order of the re-billing order entry that shows this
    // screen (its main table's SEQUENCIAL_PEDIDO).
    QVariant pedido_digitacao;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void b_detalheClick(ui::TObject* Sender);
    void b_imprimeClick(ui::TObject* Sender);

    // Reopens each query on its key.
    void AbreDetalhes(const QVariant& sequencialTituloReceber);
    void AbreInstrucoes(const QVariant& sequencialTituloReceber);
    void AbreItensEConta(const QVariant& sequencialPedido);

    // How "&Pedido" shows an order read-only (the owner, the order's key). The re-billing
    // order entry provides it; without it the button stays disabled.
    static std::function<void(QWidget*, const QVariant&)> AbrePedidoConsulta;
};

extern TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe;
