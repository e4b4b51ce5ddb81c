#pragma once

// The billing detail of one cattle purchase order ("Detalhes do Faturamento de
// Entrada"), shown modally by the main window for its current order: the order's
// settlements in Q_Acerto, the single source of the settlement header for every
// settlement form, their new/alter/delete checks and the deletion, the invoices of
// the settlement chosen, and the value and check routines that the settlement forms
// call on the global instance while it is shown.

#include <QString>

#include <optional>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include "src/billing/C_FaturamentoDetalhe.h"

class TF_FaturamentoDetalheObservacao;
class TF_FaturamentoEntrada;
struct EntradaCabecalhoNotaAcerto;

// The next number of an incoming invoice with its series and species.
struct TNotaEntrada {
    QString serie;
    QString especie;
    double numero_nota = 0;
};

// The farmer's own invoice as typed in the settlement detail ("NF de Terceiros"), the
// texts as the controls hold them.
struct NotaTerceirosDigitada {
    QString numero, especie, serie;
    std::optional<double> valor;  // none while the value's box is empty
    bool complemento = false;     // "Complemento"
    QString numeroComplemento, especieComplemento, serieComplemento;
    std::optional<double> valorComplemento;
};

// What the settlement save reads and refreshes of the settlement detail shown over
// the billing detail (TF_ItemFaturamentoDetalhe implements it while it is open).
class TDetalheAcertoGravacao {
public:
    virtual ~TDetalheAcertoGravacao() = default;
    // The state of the settlement's farm (Q_Estado.UF, opened when closed).
    virtual QString UFPropriedade() = 0;
    // The ICMS rate of the calculation: out of the state (Q_ForaDoEstado) and in it (Q_CalculaAcerto).
    virtual double AliquotaICMSForaDoEstado() = 0;
    virtual double AliquotaICMSEstado() = 0;
    virtual NotaTerceirosDigitada NotaTerceiros() = 0;
    // Posts an occurrence left in edit or insert (Q_OcorrenciaAcerto).
    virtual void PostaOcorrenciaPendente() = 0;
    // Reopens Q_Quantidade_Itens for the settlement and batch, and Q_Estado for the farm.
    virtual void ReabreQuantidadeItens(double idAcerto, double idLote, const QVariant& idPropriedade) = 0;
    // The payment line the grid shows (Q_FormaPagamento), and the grid reopened for its
    // invoice line and put on that line (on its first row for a null one).
    virtual QVariant FormaPagamentoAtual() = 0;
    virtual void ReabreFormaPagamento(const QVariant& idAcertoFormaPagamento) = 0;
};

// The tax data a return item copies from the settlement's species items (null when
// the settlement has none).
struct DadosTributacaoDevolucao {
    QVariant vCodigoSituacaoTributaria, vSituacaoTributariaIcms, vSituacaoTributariaIpi, vSituacaoTributariaPis,
        vSituacaoTributariaCofins, vIdClassificacaoFiscal, vCodigoNaturezaOperacao, vAliquotaIcms,
        vAliquotaPercentualPis, vAliquotaPercentualCofins, vCodigoTipoCreditoPisCofins, vCodigoBaseCreditoPisCofins,
        vCredPresumidoPisCofins, V_IcmsDiferido;
};

// A return invoice of a settlement with the situation its returns' checks read.
struct SituacaoNotaDevolucao {
    QString nota;
    QString situacao;
};

class TF_FaturamentoDetalhe : public TCF_FaturamentoDetalhe {
public:
    explicit TF_FaturamentoDetalhe(QWidget* owner = nullptr);

    db::Query Q_Acerto;
    db::DataSource DS_Acerto{&Q_Acerto};
    db::UpdateSQL Upd_Acerto;
    db::Query Q_Parametros;
    db::Query Q_FormaPagamentoOC;
    db::Query Q_Entidade;
    db::Query Q_ValidaICMSNFP;
    db::Query Q_NotaEntrada;
    db::DataSource DS_NotaEntrada{&Q_NotaEntrada};
    db::UpdateSQL Upd_NotaEntrada;
    db::Query Q_NotaEntradaParametro;
    db::Query Q_Parametro;
    db::Query Q_PgtoSEFAZ;
    db::DataSource DS_PgtoSEFAZ{&Q_PgtoSEFAZ};
    db::Query Q_CodSEFAZ;
    db::DataSource DS_CodSEFAZ{&Q_CodSEFAZ};
    db::UpdateSQL UPD_CodSEFAZ;
    db::Query Q_Funcionario;
    db::Query Q_Transacao;
    db::StoredProc SP_DESCRICAO_SITUACAO_TELAS;
    db::Query Q_ExibeNF;
    db::DataSource DsExibeNF{&Q_ExibeNF};
    db::Query Q_VenParametros;

    // Form state the settlement forms read and write.
    double acerto_forma_pagamento = 0;
    QString vMetodoPisCofins;
    QString situacao_acerto;
    double ValorCalculado = 0;
    double NumeroLote = 0;
    double nota_entrada = 0;
    double nota_entrada_complemento = 0;
    double conta_lotes = 0;
    double desconto_pf = 0;
    double adiantamento = 0;
    double adiantamento_compra = 0;
    double id_acerto = 0;
    int exclusao = 0;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    bool gerando_acerto = false;

    // Handlers.
    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void FormDestroy(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_EncerrarClick(ui::TObject* Sender);
    void SpeedButton15Click(ui::TObject* Sender);
    void btnEnviaEmailPecuaristaClick(ui::TObject* Sender);
    void B_BonusClick(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void SpeedButton8Click(ui::TObject* Sender);
    void edtCategoriaEntradaExit(ui::TObject* Sender);
    void edtCategoriaEntradaKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void spbCategoriaEntradaClick(ui::TObject* Sender);
    void DBLKPgtoSEFAZExit(ui::TObject* Sender);
    void cxDateEdit1Exit(ui::TObject* Sender);
    void DBGrid1DrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State,
                               ui::TCellStyle& Style);
    void DBGridDevolucoesDrawColumnCell(ui::TObject* Sender, ui::TColumn& Column, ui::TGridDrawState State,
                                        ui::TCellStyle& Style);
    void Q_AcertoAfterOpen(db::DataSet& DataSet);
    void Q_AcertoAfterScroll(db::DataSet& DataSet);
    void Q_AcertoNewRecord(db::DataSet& DataSet);
    void Q_AcertoAfterInsert(db::DataSet& DataSet);
    void Q_AcertoBeforeDelete(db::DataSet& DataSet);
    void Q_AcertoAfterDelete(db::DataSet& DataSet);
    void Q_AcertoUpdateError(db::DataSet& DataSet, const db::EDatabaseError& E, db::UpdateKind UpdateKind,
                             db::UpdateAction& UpdateAction);
    void Q_ExibeNFAfterOpen(db::DataSet& DataSet);

    // Operations of the settlement forms.
    void AtivaQueryAcerto();
    void HabilitaBotoes();
    void AtualizaBotaoEncerrar();
    void ExecutaOperacaoAcerto(ui::TObject* Sender);
    bool ValidaCategoriaEntrada();
    bool ValidaCodFormaPgtoSefaz(const QString& vCodPgto, const QString& vNomePgto);
    bool ValidaEmpenhoTransferencia(double CodigoEmpenho);
    void BuscaPgtoSefazCategoria(QString& Codigo, QString& Descricao, double Categoria);
    void BuscaPgtoSefazNota(QString& Codigo, QString& Descricao, double SequencialNotaEntrada);
    bool VerificaDescontoAdiantamento();
    void ExcluiAcerto();
    // Reopens the invoice list for the current settlement.
    void AbreExibeNF();
    // The registration status of a company farmer's CNPJ in its state, as the company
    // registry answers it: 1 not active, -1 unknown (no answer), 0 active.
    int ConsultaCadastroPecuarista(const QString& CNPJ, const QString& UF);

    // Value and check routines.
    double Redonda(int casas, double Valor);
    double ProximoNumeroNF();
    void proximoNumeroNotaEntradaEspecieSerie(TNotaEntrada& Nota);
    int VerificaDestacaFunrural();
    double BuscaAliquotaFunrural();
    double TotalNotasPessoaJuridica(double p_id_acerto);
    double ValorOcorrencia(double ID_Acerto);
    double ValorOcorrenciaNFComplementoDebito(double ID_Acerto);
    double ValorDevolucaoAcerto(double id_acerto);
    double vValorsugeridoNFComplemento(double id_acerto);
    bool VerificarAcertoPessoaJuridica();
    double ContabilizaCategoria();
    bool TituloBaixadoAcerto(double ID_Acerto, int Alertar);
    bool ValidaValorTitulosPagar(double ID_Acerto, int Alertar);
    void inserirObservacoesNota(db::DataSet& DataSet);

    // The main window whose current order this window details.
    TF_FaturamentoEntrada& Principal() const { return principal_; }

    // The settlement save: each post of Q_Acerto writes the settlement's incoming
    // invoice, its items, deducted advances and payment lines.
    db::Query Q_UF_PropriedadeRural;
    db::Query Q_SituacaoLote;
    db::Query Q_ItemNota;
    db::Query Q_NotaFiscalProdutorEspecie;
    db::Query Q_NotaFiscalProdutorICMSFreteRecOrigem;
    db::Query Q_CalculaItensNota;
    db::Query Q_CalculaItensNotaValorUnitario;
    db::Query Q_TempAdiantamentoNotaEntrada;
    // The settlement detail shown, which the save reads; null while none is.
    TDetalheAcertoGravacao* DetalheAcerto = nullptr;
    void Q_AcertoBeforePost(db::DataSet& DataSet);
    void Q_AcertoAfterPost(db::DataSet& DataSet);
    void InsereItensNota();

    // The settlement's return invoices, kept in step with its returns
    // (FaturamentoDetalheDevolucoes.cpp).
    db::Query Q_Devolucoes{db::Data_Base()};
    db::Query Q_NotaEntradaDevolucao{db::Data_Base()};
    db::Query Q_NotaSaidaDevolucao{db::Data_Base()};
    db::Query Q_SituacaoNotasDevolucao{db::Data_Base()};
    void GeraDevolucao();
    void GeraNotaEntradaDevolucao();
    void GeraNotaSaidaDevolucao();
    void ProximoNumeroNFSaida(QString& especie, QString& serie, double& numero, double sequencialNotaSaida);
    void BuscaDadosTributacaoDevolucao(double id_acerto, DadosTributacaoDevolucao& dados);
    bool SomarQuantidadeDevolvidaNotaEntrada();
    void ExcluiNotaDevolucao();
    void ExcluiNotaDevolucaoSaida();
    void ExcluiNotaDevolucaoEntrada();
    // The settlement's return invoices: an incoming one without NF-e counts as printed
    // only when it was printed (the invoice list shows it as emitted from the start).
    std::vector<SituacaoNotaDevolucao> SituacoesNotasDevolucao(double idAcerto);
    // Set while a return's post or deletion runs its change as one transaction.
    bool DevolucaoNumaTransacao = false;

    // Closing and reopening a settlement (FaturamentoDetalheEncerramento.cpp).
    db::Query Q_ValidacaoAdiantamentos{db::Data_Base()};
    db::Query Q_NotaDescontoTFSA{db::Data_Base()};
    // Stops the caller silently (db::Abort) when a check fails.
    void validaDocumentos();
    bool VerificarNotasAutorizadas(double id_acerto, bool mensagem);
    bool DiaAbateFechadoSIGSIF();
    void CalculaTFSA(double p_sequencial_nota_entrada, double p_codigo_empresa);
    void EnviaAcertoWebhook(const QString& idAcerto, const QString& operacao);

private:
    void CriaConsultas();
    void CriaConsultaAcerto();
    void CriaConsultaExibeNF();
    void LigaCabecalho();
    void AbreParametros();
    QVariant Ordem() const;
    QVariant Empresa() const;
    // The settlements of the order that may not be deleted as a whole, with why.
    QString MotivoAcertoNaoExcluivel(double idAcerto, bool encerrado);
    // The settlement save's steps.
    void CriaGravacaoAcerto();
    double GeraFinanceiroCategoria();
    EntradaCabecalhoNotaAcerto EntradaCabecalhoNota(double debito);
    void NovaNotaAcerto(double debito);
    void AlteraNotaAcerto(double debito);
    void ItensNotaAcerto(bool nova, double debito);
    void ExcluiNotaGerada();
    // The invoice's taxes inside the save's transaction, under a savepoint: a failure
    // takes the invoice back out in the same transaction and goes up named by `passo`.
    void GeraTributacaoNotaAcerto(const QString& passo);
    void GravaAdiantamentosNota(double geraFinanceiro);
    void GravaFormaPagamentoAcerto(double geraFinanceiro);
    void ArredondaFormaPagamento(double geraFinanceiro);
    void GravaICMSRecOrigem();
    QStringList sqlNotaFiscalProdutorEspecie_;
    void CriaConsultasDevolucao();
    double IdAcertoDevolucao() const;
    void ComitaBlocoDevolucao();
    void CriaConsultasEncerramento();
    void IniciaTransacaoEncerramento();
    void DesfazTransacaoEncerramento();
    double EmpresaPrincipal() const;
    // True when this call closed it (false when another user had closed it already).
    bool EncerraAcertoAberto(double idAcerto);
    void LiberaAcerto(double idAcerto);
    void GeraDevolucaoNumaTransacao();

    TF_FaturamentoEntrada& principal_;
};

// The settlement screens reach the billing detail shown through this global.
extern TF_FaturamentoDetalhe* F_FaturamentoDetalhe;
