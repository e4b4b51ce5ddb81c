#pragma once

// The payment lines of a settlement: the lines of the invoice selected in the
// settlement detail, each one payment term with its title species, due date,
// percentage and value and the shares of advances and occurrences deducted from it
// (the database makes each line's payable title). This unit owns the lines' dataset,
// its update object and the rules its events enforce, lays out the detail's payment
// grid, opens the line editor for the detail's payment buttons and checks the order's
// payment terms at the detail's exits. It reads the settlement around it through
// TAcertoFormaPagamentoHost, so the settlement detail wires it in a few lines:
//
//   FormaPagamento = std::make_unique<TAcertoFormaPagamento>(
//       HostDoFaturamento(*F_FaturamentoDetalhe, Q_AcertoNotaFiscal, checks...));
//   FormaPagamento->ConfiguraGrade(DBGrid2);
//   FormaPagamento->LigaBotoes(this, SpeedButton1, SpeedButton5, SpeedButton2, Adiciona1, Modifica1, Exclui1);
//   B_Sair's, B_Grava's and B_Novo's handlers first call FormaPagamento->VerificaFormaPagamento().

#include <QString>
#include <QVariant>

#include <functional>

#include "platform/data/Query.h"

namespace ui {
class TDBGrid;
class TForm;
class TMenuItem;
class TSpeedButton;
}  // namespace ui

class TF_DetalheAcertoFormaPagamento;
class TF_FaturamentoDetalhe;

// What the payment lines read of the settlement around them. The datasets are the
// billing detail's and the settlement detail's own (not owned); a check left empty
// never refuses.
struct TAcertoFormaPagamentoHost {
    // The settlement header (the billing detail's Q_Acerto): ID_ACERTO, DATA,
    // VALOR_LIQUIDO, VALOR_ADIANTAMENTO, ACERTO_PESSOA_JURIDICA, ID_ORDEM_COMPRA_GADO.
    db::DataSet* Q_Acerto = nullptr;
    // The settlement's invoice lines (the settlement detail's Q_AcertoNotaFiscal),
    // positioned on the invoice whose payment lines are shown: ID_ACERTO_NOTA_FISCAL,
    // SEQUENCIAL_NOTA_ENTRADA, VALOR.
    db::DataSet* Q_AcertoNotaFiscal = nullptr;
    // The billing parameters (the billing detail's Q_Parametros):
    // FORMA_CALCULO_VENCIMENTO, EMPENHO_TRANSFERENCIA.
    db::DataSet* Q_Parametros = nullptr;
    // Of the main window's current order: "Data Abate", COMPRA_TRANSFERENCIA and the
    // company (Q_Empresa's CODIGO_EMPRESA).
    std::function<QVariant()> DataAbate;
    std::function<qint64()> CompraTransferencia;
    std::function<QVariant()> CodigoEmpresa;
    // The settlement's occurrence balance (the billing detail's ValorOcorrencia).
    std::function<double(double idAcerto)> ValorOcorrencia;
    // The settlement detail's checks before an edit; true refuses (they told the user).
    std::function<bool()> AcertoEncerradoAlterado;
    std::function<bool()> TituloBaixadoAcerto;
    std::function<bool()> ExisteDevolucao;
    // The invoice lines' handler after a cancelled payment line (applies and commits
    // their cached updates); empty: commits them when they are cached.
    std::function<void()> NotasAposCancelar;
};

// The host filled from the billing detail (settlement header, parameters, occurrence
// balance, paid-title check) and its main window (slaughter date, transfer, company),
// with the settlement detail's invoice lines and checks.
TAcertoFormaPagamentoHost HostDoFaturamento(TF_FaturamentoDetalhe& faturamento, db::DataSet& Q_AcertoNotaFiscal,
                                            std::function<bool()> AcertoEncerradoAlterado,
                                            std::function<bool()> ExisteDevolucao);

class TAcertoFormaPagamento {
public:
    explicit TAcertoFormaPagamento(TAcertoFormaPagamentoHost host);
    ~TAcertoFormaPagamento();
    TAcertoFormaPagamento(const TAcertoFormaPagamento&) = delete;
    TAcertoFormaPagamento& operator=(const TAcertoFormaPagamento&) = delete;

    db::Query Q_FormaPagamento;
    db::DataSource DS_FormaPagamento{&Q_FormaPagamento};
    db::UpdateSQL Upd_FormaPagamento;
    db::Query Q_ValorTotal;
    db::Query Q_PagamentosOC;

    // "N" while a line is added, "A" while one is altered.
    QString situacao_pagamento;
    // The editor of the operation under way (its state feeds the checks before post).
    TF_DetalheAcertoFormaPagamento* Editor = nullptr;
    // The payment grid laid out by AjustaColunasPagamento.
    ui::TDBGrid* DBGrid2 = nullptr;

    const TAcertoFormaPagamentoHost& Host() const { return host_; }

    // Binds the grid to the lines with its nine columns.
    void ConfiguraGrade(ui::TDBGrid* grid);
    // The payment buttons and menu items of the settlement detail (owner of the editor).
    void LigaBotoes(ui::TForm* dono, ui::TSpeedButton* SpeedButton1, ui::TSpeedButton* SpeedButton5,
                    ui::TSpeedButton* SpeedButton2, ui::TMenuItem* Adiciona1, ui::TMenuItem* Modifica1,
                    ui::TMenuItem* Exclui1);
    // Reopens the lines for an invoice line of the settlement.
    void Abre(const QVariant& idAcertoNotaFiscal);
    // Reopens them for the invoice line selected in the host.
    void AbreNotaSelecionada();

    enum class Operacao { Inclui, Altera, Exclui };
    // The one handler of the six payment senders: `habilitado` is SpeedButton1's state.
    void EditaPagamento(Operacao operacao, bool habilitado, ui::TForm* dono);

    // The order has more terms of a type ('PR' or 'VI') than the invoice's lines.
    // Leaves Q_FormaPagamento on its last line.
    bool FormaPagamentoDivergente();
    // The check at the settlement detail's exits: refuses, after its message, with the
    // silent abort.
    void VerificaFormaPagamento();
    void AjustaColunasPagamento();

    void Q_FormaPagamentoAfterInsert(db::DataSet& DataSet);
    void Q_FormaPagamentoBeforePost(db::DataSet& DataSet);
    void Q_FormaPagamentoAfterOpen(db::DataSet& DataSet);
    void Q_FormaPagamentoAfterScroll(db::DataSet& DataSet);
    void Q_FormaPagamentoAfterCancel(db::DataSet& DataSet);

private:
    double BaseTotal() const;
    double Redonda(double valor) const;

    TAcertoFormaPagamentoHost host_;
};
