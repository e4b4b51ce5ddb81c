#pragma once

// The settlement detail ("Detalhe do Acerto"): the record editor of one farmer
// settlement, opened by the billing detail on its own settlement row Q_Acerto. Around
// that row it gathers the slaughtered batches and runs the settlement calculation,
// lists the farmer's and own invoices, the producer invoices, payment lines, advances,
// occurrences and returns, and applies the levies, the TFSA discount and the
// precocious-animal incentive.

#include <QString>
#include <QVariant>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include "src/billing/C_ItemFaturamentoDetalhe.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "src/billing/U_FaturamentoDetalhe.h"

class TAcertoFormaPagamento;

class TF_ItemFaturamentoDetalhe : public TCF_ItemFaturamentoDetalhe, public TDetalheAcertoGravacao {
public:
    explicit TF_ItemFaturamentoDetalhe(TF_FaturamentoDetalhe* owner);
    ~TF_ItemFaturamentoDetalhe() override;

    // The payment lines of the invoice line selected ("Pagamento").
    std::unique_ptr<TAcertoFormaPagamento> FormaPagamento;

    db::Query Q_LotesAbatidos;
    db::DataSource DS_LotesAbatidos{&Q_LotesAbatidos};
    db::Query Q_TipoEntidade;
    db::Query Q_Entidade;
    db::Query Q_ContaEntidade;
    db::Query Q_ContaPropriedade;
    db::Query Q_ContaLotes;
    db::Query Q_ContaLotesAbatidos;
    db::Query Q_Estado;
    db::Query Q_Adiantamentos;
    db::Query Q_TempAdiantamentoNotaEntrada;
    db::Query Q_CalculaAcerto;
    db::Query Q_ForaDoEstado;
    db::Query Q_CalculaSubTotal;
    db::Query Q_CalculaSubTotalBonus;
    db::Query Q_Bonus;
    db::Query Q_Quantidade_Itens;
    db::Query Q_AdiantamentosNotaEntrada;
    db::DataSource DsAdiantamentosNotaEntrada{&Q_AdiantamentosNotaEntrada};
    db::Query Q_VerificaAdiantamento;
    db::Query Q_OcorrenciaAcerto;
    db::DataSource DsOcorrenciaAcerto{&Q_OcorrenciaAcerto};
    db::Query Q_Devolucao;
    db::DataSource DsDevolucao{&Q_Devolucao};
    db::Query Q_DevolucaoFinanceiraDefault;
    db::DataSource DS_DevolucaoFinanceiraDefault{&Q_DevolucaoFinanceiraDefault};
    db::Query Q_AcertoNotaFiscal;
    db::DataSource DS_AcertoNotaFiscal{&Q_AcertoNotaFiscal};
    db::Query Q_NotaFiscalProdutor;
    db::DataSource DsNotaFiscalProdutor{&Q_NotaFiscalProdutor};
    db::Query Q_NotaEntrada;
    db::Query Q_ValidaExistenciaFormaPagamento;

    // Form state.
    QString situacao_pagamento;
    double despesas_acessorias = 0;
    double subtotal = 0;
    double desconto = 0;
    double adiantamento = 0;
    double subtotal_nota = 0;
    double total_liquido = 0;
    double valor_bruto = 0;
    double aliquota_funrural = 0;
    double deduz_adiantamento = 0;
    double bonus_fidelidade = 0;
    double bonus_qualidade = 0;
    double perc_bonus_fidelidade = 0;
    double perc_bonus_qualidade = 0;
    double vValorDevolucao = 0;
    bool gravouJustificativa = false;

    // Handlers.
    void FormShow(ui::TObject* Sender) override;
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void SpeedButton12Click(ui::TObject* Sender);
    void SpeedButton9Click(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit3Enter(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void SpeedButton6Click(ui::TObject* Sender);
    void B_CalcularTFSAClick(ui::TObject* Sender);
    void btnFundepecClick(ui::TObject* Sender);
    void CheckBox2Click(ui::TObject* Sender);
    void Q_LotesAbatidosAfterOpen(db::DataSet& DataSet);
    void Q_DevolucaoAfterScroll(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalBeforeOpen(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalAfterOpen(db::DataSet& DataSet);
    void Q_NotaFiscalProdutorAfterOpen(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoBeforeOpen(db::DataSet& DataSet);

    // Operations the sibling screens call.
    void AtivaQuery();
    void habilitaTxtTotais();
    void HabilitaBotoesAcerto(bool Value);
    bool AcertoEncerradoAlterado();
    bool ExisteDevolucao(double id_acerto);
    bool PossuiTitulosNota(double sequencial_nota_entrada);
    double ValorFunruralDestacado(double id_acerto);
    bool limpaAcerto();
    double Redonda(int casas, double VR);
    void HabilitaCamposNota(bool ativo);
    void HabilitaCamposComplemento(bool ativo);
    void QueryAfterOpenOriginal(db::DataSet& DataSet);
    void QueryAfterOpenNotaProdutor(db::DataSet& DataSet);

    // Levies, TFSA and the precocious-animal incentive.
    void CalculaFundepec();
    void CalculaFundeinfra();
    void CalculaFundesa();
    void DesfazFundepec();
    void DesfazFundeinfra();
    void DesfazFundesa();
    void GeraItemPrecoce(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate, double vSequencialNota,
                         int vComplemento);
    void RetiraIncentivoPrecoce(double vId_Lote_Abate);
    Incentivo4 BuscaValorIncentivoPrecoce(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate);

    // Advances and occurrences (U_ItemFaturamentoDetalheAdiantamentos.cpp).
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton8Click(ui::TObject* Sender);
    void SpeedButton7Click(ui::TObject* Sender);
    void SpeedButton10Click(ui::TObject* Sender);
    void Q_AdiantamentosNotaEntradaAfterOpen(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoAfterOpen(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoAfterInsert(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoBeforePost(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoAfterPost(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoBeforeDelete(db::DataSet& DataSet);
    void Q_OcorrenciaAcertoAfterDelete(db::DataSet& DataSet);
    void DBGrid4ColExit(ui::TObject* Sender);
    void DBGrid4DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State, ui::TCellStyle& Style);
    void PesquisaOcorrencia();
    void ReabreAdiantamentosNotaEntrada();
    void LigaAdiantamentosOcorrencias();
    db::UpdateSQL UPD_AdiantamentosNotaEntrada{db::Data_Base()};
    db::UpdateSQL UPD_OcorrenciaAcerto{db::Data_Base()};

    // Reopens the payment lines of the selected invoice line.
    void AbrePagamentos();
    void B_NovoClick(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;

    // Read by the billing detail's settlement save while this form is shown.
    QString UFPropriedade() override;
    double AliquotaICMSForaDoEstado() override;
    double AliquotaICMSEstado() override;
    NotaTerceirosDigitada NotaTerceiros() override;
    void PostaOcorrenciaPendente() override;
    void ReabreQuantidadeItens(double idAcerto, double idLote, const QVariant& idPropriedade) override;
    QVariant FormaPagamentoAtual() override;
    void ReabreFormaPagamento(const QVariant& idAcertoFormaPagamento) override;

    // Invoice lines and referenced producer invoices.
    db::UpdateSQL UPD_AcertoNotaFiscal{db::Data_Base()};
    TF_FaturamentoDetalhe& Faturamento() const;
    void SpeedButton17Click(ui::TObject* Sender);
    void SpeedButton19Click(ui::TObject* Sender);
    void SpeedButton18Click(ui::TObject* Sender);
    void SpeedButton20Click(ui::TObject* Sender);
    void Q_AcertoNotaFiscalAfterInsert(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalBeforePost(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalAfterPost(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalAfterScroll(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalBeforeDelete(db::DataSet& DataSet);
    void Q_AcertoNotaFiscalAfterDelete(db::DataSet& DataSet);
    void DBGrid4Exit(ui::TObject* Sender);
    // Returns ("Devoluções"; U_ItemFaturamentoDetalheDevolucoes.cpp).
    db::UpdateSQL UPD_Devolucao{db::Data_Base()};
    void SpeedButton13Click(ui::TObject* Sender);
    void SpeedButton14Click(ui::TObject* Sender);
    void DBGrid5Exit(ui::TObject* Sender);
    void DBGrid5ColExit(ui::TObject* Sender);
    void DBGrid5EditButtonClick(ui::TObject* Sender);
    void Q_DevolucaoBeforeInsert(db::DataSet& DataSet);
    void Q_DevolucaoAfterInsert(db::DataSet& DataSet);
    void Q_DevolucaoAfterOpen(db::DataSet& DataSet);
    void Q_DevolucaoBeforePost(db::DataSet& DataSet);
    void Q_DevolucaoAfterPost(db::DataSet& DataSet);
    void Q_DevolucaoBeforeDelete(db::DataSet& DataSet);
    void Q_DevolucaoAfterDelete(db::DataSet& DataSet);

private:
    void LigaNotasFiscais();
    void CriaConsultaDevolucao();
    void LigaDevolucoes();
    bool AcertoPessoaJuridica() const;
    bool DevolucaoSomaNota() const;
    void DesfazPostagemDevolucao(const QVariant& idAcerto, const QString& situacao);

    void CriaConsultas();
    void CriaConsultasCalculo();
    void CriaConsultasAbas();
    void Liga();
    void ContribuicaoAcerto(const QString& procedimento);
    void VinculaNotasProdutorAcerto(double id_propriedade_rural, double id_nota_fiscal_produtor, double id_acerto,
                                    double id_ordem_compra_gado);
    // The run of the calculation once a batch is chosen (the protected part and what
    // follows it); `removendo` for the removal mode.
    void CalculaLote(const QVariant& lote, bool removendo, Incentivo4& incentivo);
    // Inside the run's transaction: the settlement's row locked and refused when another
    // workstation closed it; in the ordinary mode the batch's row locked and refused
    // when another live settlement already holds it whole.
    void TravaAcertoELote(const QVariant& idAcerto, const QVariant& lote, bool removendo);
    // What a run changes in the billing detail besides the database, put back when the
    // run fails.
    struct EstadoGeracaoAcerto {
        QString situacao;
        double notaEntrada = 0;
        double numeroLote = 0;
        double contaLotes = 0;
        int exclusao = 0;
    };
    EstadoGeracaoAcerto EstadoGeracao() const;
    // After a failed run or batch removal: the whole transaction rolled back, the
    // settlement shown again as it is stored (not the values computed for it) and the
    // billing detail's state as before the attempt.
    void DesfazGeracaoAcerto(const QVariant& idAcerto, const EstadoGeracaoAcerto& antes);
    void geraItemPrecoceETributacao(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate, double vSequencialNota);
    void ZeraResultados();
    void AindaNaoDisponivel();
    void ReabreAcerto(const QVariant& chave);
    bool ForaDoEstado() const;
    bool Inserindo() const;
    bool TemLotes() const { return !Q_LotesAbatidos.IsEmpty(); }
    db::Query& Acerto() const;
    QVariant Ordem() const;
    QVariant Empresa() const;

    TF_FaturamentoDetalhe& detalhe_;
    int possuiLotes = 0;
    // This showing began on a new settlement (the header is saved on the way).
    bool novoAcerto_ = false;
    int geraFinanceiro = 1;
};

extern TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe;
